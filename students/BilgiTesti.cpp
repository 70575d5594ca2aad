/*
 * Scans stored student records for missing values and returns the findings as grid rows. Both
 * scans begin with one empty row and share two helpers: OgrenciSatiri supplies the row a student
 * is written to, and MesajlariYaz then adds a message for each ticked field that DegerEksik finds
 * missing. The row list carries the state between them, since its last row is where the next write
 * goes, so a student's columns must be filled before his messages. The fixed scan reads a join and
 * filters each student with AraliktaMi, while the chosen-field scan seeks in an index and stops at
 * the end key. BilgiKontrolListesi afterwards thins out the five-column result for display.
 */
#include "students/BilgiTesti.h"

#include "core/Degerler.h"
#include "platform/text/TurkishText.h"

#include <algorithm>

namespace students {

namespace {

// The literals are decoded as UTF-8, so this source must stay saved in that encoding or the
// Turkish captions and messages come out garbled.
TestAlani A(const char* baslik, const char* kolon, const char* mesaj)
{
    return {QString::fromUtf8(baslik), QString::fromUtf8(kolon), QString::fromUtf8(mesaj)};
}

// Cuts the fraction toward zero, 12.7 becoming 12. Going through an integer also matters for
// display: QString::number on a double keeps six significant digits by default and would turn
// 1234567 into 1.23457e+06.
qint64 Tam(double d) { return qint64(d); }

// Appends the student's messages: the first on his own row, each further one
// on a row of its own, and after the last an empty row the next student takes.
void MesajlariYaz(TestSatirlari& satirlar, const db::Recordset& rs, const QVector<TestAlani>& alanlar,
                  const QVector<bool>& isaretli, int mesajSutunu)
{
    // The position k ties a tick to its field, so `isaretli` must be in the order of `alanlar`.
    for (int k = 0; k < alanlar.size(); ++k) {
        // A tick list shorter than the field list is accepted; the fields beyond its end count as
        // not ticked.
        if (k >= isaretli.size() || !isaretli[k])
            continue;
        if (!DegerEksik(rs.fields(alanlar[k].kolon).value()))
            continue;
        satirlar.last()[mesajSutunu] = alanlar[k].mesaj;
        // The append moves last() on, so the next message lands on a fresh row. A student with two
        // missing fields turns his one row into three: his columns with the first message, a row
        // holding only the second, and an empty one. The append may also reallocate the list, so a
        // row reference taken earlier is no longer valid.
        satirlar.append(QStringList(mesajSutunu + 1));
    }
}

// The current row is the last; a filled one gets a new row below it.
QStringList& OgrenciSatiri(TestSatirlari& satirlar, int sutunSayisi)
{
    // The list must already hold a row, because last() on an empty list is invalid; both scans
    // start with one. Column 0 tells the cases apart: a student without messages leaves his own
    // filled row at the end, one with messages leaves an empty row that is reused here.
    if (!satirlar.last()[0].trimmed().isEmpty())
        satirlar.append(QStringList(sutunSayisi));
    return satirlar.last();
}

QString Metin(const db::Recordset& rs, const QString& kolon) { return core::NZ(rs.fields(kolon).toVariant()); }

}  // namespace

// Built once, on the first call. The order is part of the contract with the caller's ticks:
// inserting or moving an entry shifts which tick governs which field. Each column must be present
// in the joined result that BilgiKontrolTara reads.
const QVector<TestAlani>& BilgiTestAlanlari()
{
    static const QVector<TestAlani> alanlar = {
        A("Okul Numarası", "Ogr_Numarasi", "Öğrenci Numarası Bulunamadı"),
        A("Ad Bilgisi", "Ogr_Adi", "Adı Bulunamadı"),
        A("Soyad Bilgisi", "Ogr_Soyadi", "Soyadi Bulunamadı"),
        A("Sınıf Bilgisi", "Ogr_Sinif", "Sınıfı Bulunamadı"),
        A("Adres Bilgisi", "Ogr_Adres", "Adres Bulunamadı"),
        A("Semt Bilgisi", "Ogr_Semt", "Semt Bulunamadı"),
        A("İl Bilgisi", "Ogr_Il", "İl Bulunamadı"),
        A("Telefon Bilgisi", "Ogr_Telefon", "Telefon No Bulunamadı"),
        A("Veli Ad Bilgisi", "Ogr_Veli_Adi", "Veli Adı Bulunamadı"),
        A("Veli Soyad Bilgisi", "Ogr_Veli_Soyadi", "Veli Soyadı Bulunamadı"),
        A("Veli Ev Telefon Bilgisi", "Ogr_Veli_Ev_Telefon", "Veli Ev Telefonu Bulunamadı"),
        A("Veli İş Telefon Bilgisi", "Ogr_Veli_Is_Telefon", "Veli İş Telefonu Bulunamadı"),
        A("Baba Ad Bilgisi", "Ogr_Nufus_Baba_Adi", "Baba Adı Bulunamadı"),
        A("Anne Ad Bilgisi", "Ogr_Nufus_Ana_Adi", "Anne Adı Bulunamadı"),
        A("Cinsiyet Bilgisi", "Ogr_Nufus_Cinsiyet", "Cinsiyet Bilgisi Bulunamadı"),
        A("Bina Bilgisi", "A_Ogr_Bina_No", "Bina Bilgisi Bulunamadı"),
        A("Kat Bilgisi", "A_Ogr_Kat_No", "Kat Bilgisi Bulunamadı"),
        A("Oda Bilgisi", "A_Ogr_Oda_No", "Oda Bilgisi Bulunamadı"),
        A("Yatak No Bilgisi", "A_Ogr_Yatak_No", "Yatak No Bilgisi Bulunamadı"),
        A("Dolap No Bilgisi", "A_Ogr_Dolap_No", "Dolap No Bilgisi Bulunamadı"),
        A("Okul Bilgisi", "A_Ogr_Okul_No", "Okul No Bilgisi Bulunamadı"),
    };
    return alanlar;
}

// The same order rule holds here, but these columns are read from OgrenciGenel alone, so a column
// of OgrenciKonaklik cannot be added without changing the scan.
const QVector<TestAlani>& KontrolAlanlari()
{
    static const QVector<TestAlani> alanlar = {
        A("Okul Numarası", "Ogr_Numarasi", "Öğrenci Okul Numarası Bulunamadı"),
        A("Ogrenci Telefon", "Ogr_Telefon", "Öğrenci Telefon Numarası Bulunamadı"),
        A("Doğum Yeri", "Ogr_Nufus_Dogum_Yeri", "Dogum Yeri Bulunamadı"),
        A("Doğum Tarihi", "Ogr_Nufus_Dogum_Tarih", "Dogum Tarihi Bulunamadi"),
        A("Medeni Hali", "Ogr_Nufus_Medeni_Hali", "Medeni Hali Bulunamadı"),
        A("Dini", "Ogr_Nufus_Dini", "Din Bilgisi Bulunamadı"),
        A("Cinsiyeti", "Ogr_Nufus_Cinsiyet", "Cinsiyet Bilgisi Bulunamadı"),
        A("Yatılı", "Ogr_Turu", "Yatılı Olup Olmadığı Bilgisi Bulunamadı"),
        A("Yabancı Dil", "Ogr_YabanciDil", "Yabanci Dil Bilgisi Bulunamadı"),
        A("Adres", "Ogr_Adres", "Adres Bilgisi Bulunamadı"),
        A("Baba Adı", "Ogr_Nufus_Baba_Adi", "Baba Adı Bulunamadı"),
        A("Baba Soyadı", "Ogr_Baba_Soyadi", "Baba Soyadı Girilmemiş"),
        A("Baba İş Telefon", "Ogr_Baba_Is_Telefon", "Baba İş Telefonu Bulunamadı"),
        A("Baba Cep Telefon", "Ogr_Baba_Cep_Telefon", "Baba Cep Telefonu Bulunamadı"),
        A("Baba Meslek", "Ogr_Baba_Meslek", "Baba Meslek Bilgisi Bulunamadı"),
        A("Anne Adı", "Ogr_Anne_Adi", "Anne Adı Bulunamadı"),
        A("Anne Soyadı", "Ogr_Anne_Soyadi", "Anne Soyadı Bulunamadı"),
        A("Anne İş Telefon", "Ogr_Anne_Is_Telefon", "Anne İş Telefonu Bulunamadı"),
        A("Anne Cep Telefon", "Ogr_Anne_Cep_Telefon", "Anne Cep Telefonu Bulunamadı"),
        A("Anne Meslek", "Ogr_Anne_Meslek", "Anne Meslek Bilgisi Bulunamadı"),
        A("Veli Adı", "Ogr_Veli_Adi", "Veli Adı Bulunamadı"),
        A("Veli Soyadı", "Ogr_Veli_Soyadi", "Veli Soyadı Bulunamadı"),
        A("Veli İş Telefonu", "Ogr_Veli_Is_Telefon", "Veli İş Telefonu Bulunamadı"),
        A("Veli Cep Telefonu", "Ogr_Veli_CepTelefon", "Veli Cep Telefonu Bulunamadı"),
        A("Veli Ev Adresi", "Ogr_Veli_Ev_Adresi", "Veli Ev Adresi Bulunamadı"),
    };
    return alanlar;
}

bool DegerEksik(const db::Value& deger) { return deger.isNull() || deger.asString().trimmed().isEmpty(); }

QString AnahtarEtiketi(TestAnahtari a)
{
    switch (a) {
    case TestAnahtari::Numara: return QStringLiteral("Numara");
    case TestAnahtari::Adi: return QStringLiteral("Adı");
    case TestAnahtari::Soyadi: return QStringLiteral("Soyadı");
    case TestAnahtari::Sinif: return QStringLiteral("Sınıf");
    }
    return {};
}

// Both bounds are inclusive, and a blank one leaves its side open.
bool AraliktaMi(const TestAraligi& r, const db::Value& anahtar)
{
    const QString bas = r.baslangic.trimmed();
    const QString son = r.bitis.trimmed();
    if (r.anahtar == TestAnahtari::Numara) {
        const double no = core::N_TVAL(anahtar.toVariant());
        if (!bas.isEmpty() && no < core::N_TVAL(bas))
            return false;
        return son.isEmpty() || no <= core::N_TVAL(son);
    }
    const QString metin = core::NZ(anahtar.toVariant());
    if (!bas.isEmpty() && text::turkishCompare(metin, bas) < 0)
        return false;
    // The key is cut to the length of the end bound before comparing. With the end "BA", BARIŞ is
    // compared as "BA" and stays in, while BEKİR is compared as "BE" and falls out. A key shorter
    // than the bound is compared whole.
    return son.isEmpty() || text::turkishCompare(QStringView(metin).left(son.size()), son) <= 0;
}

TestSatirlari BilgiKontrolTara(db::Database& v, const QVector<bool>& isaretli, const TestAraligi& aralik)
{
    // Indexed by the enum's numeric value, so this list must keep the order of TestAnahtari.
    static const char* const kAnahtar[] = {"Ogr_Konaklik_No", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif"};
    const QString anahtar = QString::fromLatin1(kAnahtar[int(aralik.anahtar)]);
    TestSatirlari satirlar{QStringList(5)};
    db::Transaction okuma(v, db::Transaction::Read);
    // The join yields only students with a row in both tables; one lacking either row is not
    // tested at all.
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM OgrenciGenel, OgrenciKonaklik "
                                              "WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No ORDER BY A_Ogr_Konaklik_No"));
    // The walk follows the boarding number whatever the key: every student
    // is tested against the range, none ends it.
    for (; !rs.eof(); rs.moveNext()) {
        if (!AraliktaMi(aralik, rs.fields(anahtar).value()))
            continue;
        // This reference holds only until MesajlariYaz appends a row, so all columns are written
        // before that call and `s` is not used after it.
        QStringList& s = OgrenciSatiri(satirlar, 5);
        s[0] = QString::number(Tam(core::N_TVAL(rs.fields(QStringLiteral("Ogr_Konaklik_No")).toVariant())));
        s[1] = Metin(rs, QStringLiteral("Ogr_Adi"));
        s[2] = Metin(rs, QStringLiteral("Ogr_Soyadi"));
        s[3] = Metin(rs, QStringLiteral("Ogr_Sinif"));
        MesajlariYaz(satirlar, rs, BilgiTestAlanlari(), isaretli, 4);
    }
    return satirlar;
}

// Expects five-column rows, where column 4 is the message; in the six-column rows of the other
// scan that position holds the class.
TestSatirlari BilgiKontrolListesi(const TestSatirlari& sonuc, bool sadeceHatalilar)
{
    TestSatirlari liste;
    for (int i = 0; i < sonuc.size(); ++i) {
        const QStringList& s = sonuc[i];
        const bool bos = std::all_of(s.begin(), s.end(), [](const QString& h) { return h.trimmed().isEmpty(); });
        // With only faulty rows wanted, continuation rows stay because they carry a message.
        // Otherwise just a blank last row is dropped, and not when it is the sole row: a scan that
        // matched nobody gives one blank row here, but an empty list in the faulty-only case.
        if (sadeceHatalilar ? s.value(4).isEmpty() : (bos && i == sonuc.size() - 1 && i > 0))
            continue;
        liste.append(s);
    }
    return liste;
}

QString SiraIndeksi(TestSirasi s)
{
    switch (s) {
    case TestSirasi::KonsNo: return QStringLiteral("PrimaryKey");
    case TestSirasi::OkulNo: return QStringLiteral("Idx_Ogr_Numarasi");
    case TestSirasi::Adi: return QStringLiteral("ogr_key_Ad");
    case TestSirasi::Soyadi: return QStringLiteral("ogr_key_Soyad");
    case TestSirasi::Sinif: return QStringLiteral("ogr_key_Sinif_Numara");
    }
    return {};
}

TestSatirlari OgrBilgiTestTara(db::Database& v, const QVector<bool>& isaretli, TestSirasi sira,
                               const QString& baslangic, const QString& bitis)
{
    // Follows the order of TestSirasi, and each column must be the leading key of the index
    // SiraIndeksi names for the same value, since the end check relies on this column ascending
    // during the walk.
    static const char* const kKolon[] = {"Ogr_Konaklik_No", "Ogr_Numarasi", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif"};
    const QString kolon = QString::fromLatin1(kKolon[int(sira)]);
    const bool sayisal = sira == TestSirasi::KonsNo || sira == TestSirasi::OkulNo;
    TestSatirlari satirlar{QStringList(6)};
    db::Transaction okuma(v, db::Transaction::Read);
    db::Recordset t = v.openRecordset(QStringLiteral("OgrenciGenel"), db::RsType::Table);
    // Chosen before the seek, which searches the current index; the same index then sets the order
    // of the walk.
    t.setIndex(SiraIndeksi(sira));
    const QString bas = baslangic.trimmed();
    if (!bas.isEmpty()) {
        // A start that is no number for a number key is not sought: the walk
        // starts at the first record.
        if (!sayisal)
            t.seek(QStringLiteral(">="), {db::Value(bas)});
        else if (core::SayiMi(bas))
            t.seek(QStringLiteral(">="), {db::Value(Tam(core::N_TVAL(bas)))});
    }
    const QString son = bitis.trimmed();
    const double sonSayi = core::Val(son);
    for (; !t.eof(); t.moveNext()) {
        if (!son.isEmpty()) {
            // The walk follows the key, so the first record beyond the end
            // ends it; text keys compare in the index's own Turkish order.
            const db::Value k = t.fields(kolon).value();
            // Strictly beyond the end is what stops the walk: with the end 120, number 120 is
            // still listed and 121 ends it. Text is compared in full, unlike in AraliktaMi, so the
            // end "B" already stops at BARIŞ.
            const bool otede = sayisal ? sonSayi < core::N_TVAL(k.toVariant())
                                       : text::turkishCompare(core::NZ(k.toVariant()), son) > 0;
            if (otede)
                break;
        }
        QStringList& s = OgrenciSatiri(satirlar, 6);
        s[0] = Metin(t, QStringLiteral("Ogr_Konaklik_No"));
        // An empty school number is shown as 0, yet it still gets its message when ticked, because
        // MesajlariYaz looks at the stored value and not at this text.
        s[1] = QString::number(Tam(core::N_TVAL(t.fields(QStringLiteral("Ogr_Numarasi")).toVariant())));
        s[2] = Metin(t, QStringLiteral("Ogr_Adi"));
        s[3] = Metin(t, QStringLiteral("Ogr_Soyadi"));
        s[4] = Metin(t, QStringLiteral("Ogr_Sinif"));
        MesajlariYaz(satirlar, t, KontrolAlanlari(), isaretli, 5);
    }
    return satirlar;
}

QString AlanSecilmediMesaji() { return QStringLiteral("Kontrol Edilecek Bilgi seçmelisiniz."); }
QString HataliOgrenciYokMesaji() { return QStringLiteral("Hatalı bilgiye sahip öğrenci bulunamadı."); }

}  // namespace students
