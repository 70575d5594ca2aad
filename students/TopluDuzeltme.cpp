/*
 * Lists students by a range and writes one set of filled fields to many of them at once.
 * DuzeltmeListele can keep each listed student's rows as loaded, and DuzeltmeKaydet compares
 * against those rows to tell the clerk's changes from another copy's. The save checks the values,
 * the school and the places first, then collects one edit per student row in a single plan and
 * writes the plan in one go, so a refusal in the checks leaves the data untouched. Which column a
 * field goes to, and when it is left alone, is decided by the table in alanTablosu, which both the
 * check and the save walk.
 */
#include "students/TopluDuzeltme.h"

#include "core/MetinIslemleri.h"
#include "core/Degerler.h"
#include "platform/text/TurkishText.h"
#include "rooms/OdaDegistirme.h"
#include "rooms/OdaTablosu.h"
#include "rooms/YerlesimKurali.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <map>
#include <memory>

namespace students {

namespace {

// Returns the texts of the first column in query order, without Nulls and exact repeats. Texts
// differing only in case both stay, so callers that want them merged filter again with
// turkishEquals.
QStringList tekKolon(db::Database& v, const QString& sql, const db::Params& p = {})
{
    QStringList l;
    db::Recordset rs = v.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value d = rs.fields(0).value();
        if (d.isNull())
            continue;
        const QString s = core::Metin(d);
        if (!l.contains(s))
            l << s;
    }
    return l;
}

// Decides for the whole save whether a field was filled. A field of blanks counts as not filled
// and leaves the column as it is, so a column cannot be emptied through a text field.
bool dolu(const QString& s) { return !s.trimmed().isEmpty(); }

// Whatever is not Isaretli becomes "0", Dokunma included, so a caller has to sort out Dokunma
// first, as uc does.
QString ucDeger(UcDurum d) { return d == UcDurum::Isaretli ? QStringLiteral("1") : QStringLiteral("0"); }

// One column the save may write: its table, the field's caption for messages,
// whether the user's text goes in (its length then checked against the
// column) and the value, or an unset optional when the field leaves the
// column alone.
struct Yazilacak {
    // True sends the column to OgrenciGenel, false to OgrenciKonaklik. The length check and the
    // save both choose by this flag, so a wrong flag would look the column up in the wrong table.
    bool genel;
    const char* kolon;
    // Holds UTF-8 text with Turkish letters and has to be read with fromUtf8, while kolon is plain
    // Latin-1.
    const char* alan;
    bool metinMi;
    std::function<std::optional<db::Value>(const DuzeltmeAlanlari&)> deger;
};

// Builds the reader of one text field. It holds only the member pointer and the trim flag, so the
// same reader serves whichever DuzeltmeAlanlari is passed later. Without kirp the text is stored
// with its outer blanks.
std::function<std::optional<db::Value>(const DuzeltmeAlanlari&)> metin(QString DuzeltmeAlanlari::*m, bool kirp = false)
{
    return [m, kirp](const DuzeltmeAlanlari& a) -> std::optional<db::Value> {
        const QString& s = a.*m;
        if (!dolu(s))
            return std::nullopt;
        return db::Value(kirp ? s.trimmed() : s);
    };
}

// Builds the reader of a choice stored by its position in a list. Position 0 is the empty entry
// and leaves the column alone. With eksi 1, position 3 is stored as "2"; with eksi 0 it is stored
// as "3".
std::function<std::optional<db::Value>(const DuzeltmeAlanlari&)> konum(int DuzeltmeAlanlari::*m, int eksi = 0)
{
    return [m, eksi](const DuzeltmeAlanlari& a) -> std::optional<db::Value> {
        if (a.*m <= 0)
            return std::nullopt;
        return db::Value(QString::number(a.*m - eksi));
    };
}

// The third state, Dokunma, is what lets a save over many students leave a tick box column as each
// of them has it.
std::function<std::optional<db::Value>(const DuzeltmeAlanlari&)> uc(UcDurum DuzeltmeAlanlari::*m)
{
    return [m](const DuzeltmeAlanlari& a) -> std::optional<db::Value> {
        if (a.*m == UcDurum::Dokunma)
            return std::nullopt;
        return db::Value(ucDeger(a.*m));
    };
}

// The field table, in the order the columns are written. The number fields
// (aid amount, years of stay) and the school are read before this table is
// used: their values here are already checked.
const std::vector<Yazilacak>& alanTablosu()
{
    using A = DuzeltmeAlanlari;
    static const std::vector<Yazilacak> t = {
        {true, "Ogr_Semt", "Semt", true, metin(&A::semt)},
        {true, "Ogr_Nufus_Ili", "Nüfus İli", true, metin(&A::nufusIl)},
        {true, "Ogr_Nufus_Ilce", "Nüfus İlçesi", true, metin(&A::nufusIlce)},
        {true, "Ogr_Nufus_Cinsiyet", "Cinsiyet", false,
         [](const A& a) -> std::optional<db::Value> {
             // Any filled text other than exactly "Erkek" is stored as "K", so the wording offered
             // by DuzeltmeCinsiyetler and the one compared here have to stay the same.
             if (!dolu(a.cinsiyet))
                 return std::nullopt;
             return db::Value(a.cinsiyet == QLatin1String("Erkek") ? QStringLiteral("E") : QStringLiteral("K"));
         }},
        {true, "Ogr_Nufus_Uyrugu", "Uyruğu", true, metin(&A::uyruk)},
        {true, "Ogr_Nufus_Kan_grubu", "Kan Grubu", false, konum(&A::kanGrubu)},
        {true, "Ogr_Nufus_Dini", "Dini", false, konum(&A::dini)},
        {true, "Ogr_Turu", "Öğrenci Türü", false, konum(&A::ogrenciTuru, 1)},
        {true, "Ogr_Yemek", "Yemek", false, uc(&A::yemek)},
        {true, "Ogr_Servis", "Servis", false, uc(&A::servis)},
        {true, "Ogr_Adres_PostaKodu", "Posta Kodu", true, metin(&A::postaKodu)},
        {true, "Ogr_Veli_Isi", "Veli Mesleği", true, metin(&A::veliMeslegi)},
        {true, "Ogr_Anne_Meslek", "Anne Mesleği", true, metin(&A::anneMeslegi)},
        {true, "Ogr_Baba_Meslek", "Baba Mesleği", true, metin(&A::babaMeslegi)},
        {true, "Ogr_Il", "Şehir", true, metin(&A::sehir)},
        {false, "A_Ogr_Yardim", "Yardım", false, uc(&A::yardim)},
        {false, "A_Ogr_Evci", "Evci", false, uc(&A::evci)},
        // Home leave from Friday, back on Sunday, with the box; nothing without it.
        {false, "A_Ogr_EvciCikis", "Evci", false, uc(&A::evci)},
        {false, "A_Ogr_EvciDonus", "Evci", false, uc(&A::evci)},
        {false, "A_Ogr_Saglik_Aciklama", "Sağlık Açıklaması", true, metin(&A::saglik, true)},
        {false, "A_Ogr_Penisilin", "Pensilin Açıklaması", true, metin(&A::penisilin, true)},
        {false, "A_Ogr_Bedensel_Ozur", "Bedensel Özür", true, metin(&A::bedensel, true)},
        {false, "A_Ogr_Aldigi_Yardim", "Yardım Açıklaması", true, metin(&A::yardimAciklama)},
        {false, "A_Ogr_Yardim_Miktari", "Yardım Miktarı", false,
         [](const A& a) -> std::optional<db::Value> {
             if (!dolu(a.yardimMiktari))
                 return std::nullopt;
             return db::Value(rooms::OndalikOku(a.yardimMiktari.trimmed()));
         }},
        {false, "A_Ogr_Okul_No", "Okul Adı", false,
         [](const A& a) -> std::optional<db::Value> {
             if (!dolu(a.okulNo))
                 return std::nullopt;
             return db::Value(core::SayiOku(a.okulNo.trimmed()));
         }},
        {false, "A_Ogr_Gittigi_Dershane", "Gittiği Dershane", true, metin(&A::dershaneAdi)},
        {false, "A_Ogr_Dershane", "Dershane", false,
         [](const A& a) -> std::optional<db::Value> {
             // The box can only set the column: ticked writes "1", unticked leaves what is stored
             // and does not write "0".
             if (!a.dershane)
                 return std::nullopt;
             return db::Value(QStringLiteral("1"));
         }},
        {false, "A_Ogr_Kaldigi_Yil", "Konaklıkta Kaçıncı Yılı", false,
         [](const A& a) -> std::optional<db::Value> {
             if (!dolu(a.kacinciYil))
                 return std::nullopt;
             return db::Value(core::SayiOku(a.kacinciYil.trimmed()));
         }},
        {false, "A_Ogr_Bina_No", "Bina No", true, metin(&A::bina)},
        {false, "A_Ogr_Kat_No", "Kat No", true, metin(&A::kat)},
        {false, "A_Ogr_Oda_No", "Oda No", true, metin(&A::oda)},
    };
    return t;
}

// Names a student for messages. Number 123 without any name gives "123 numaralı öğrenci"; with a
// name, the number follows it in brackets.
QString ogrenciAdi(qint64 no, const QString& adi, const QString& soyadi)
{
    const QString ad = (adi + u' ' + soyadi).trimmed();
    return ad.isEmpty() ? QStringLiteral("%1 numaralı öğrenci").arg(no) : QStringLiteral("%1 (%2)").arg(ad).arg(no);
}

// What the place check knows of one ticked student. The place fields hold where he is stored now,
// and cinsiyet may be replaced by the gender being saved.
struct Yer {
    QString bina, kat, oda, cinsiyet, adi, soyadi;
    bool konaklikVar = false;
    bool tasinir = false;  // goes to another room: his bed and locker stay behind
};

// The longest text each column of the table takes, as the file defines it.
std::map<QString, int> kolonBoylari(db::Database& v, const char* tablo)
{
    std::map<QString, int> m;
    // The condition 1=0 returns no rows, but the result still describes its columns, and the sizes
    // are read from that description.
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(tablo)));
    for (int i = 0; i < rs.fieldCount(); ++i)
        m[rs.fields(i).name()] = rs.fields(i).size();
    return m;
}

// Every checked field value first: nothing is written when one is wrong.
QString alanlariDenetle(db::Database& v, const DuzeltmeAlanlari& a)
{
    // The two number fields are tried out here with the same readers alanTablosu uses later. The
    // table's readers ignore a failed reading, so a bad text has to be stopped at this point.
    bool ok = true;
    if (dolu(a.yardimMiktari)) {
        rooms::OndalikOku(a.yardimMiktari.trimmed(), &ok);
        if (!ok)
            return QStringLiteral("Yardım Miktarı bir sayı olmalıdır (örnek: 150,50).");
    }
    if (dolu(a.kacinciYil)) {
        const qint64 n = core::SayiOku(a.kacinciYil.trimmed(), &ok);
        // The upper limit is the largest signed 32-bit number; a longer run of digits is refused
        // with the same message.
        if (!ok || n > 2147483647)
            return QStringLiteral("Konaklıkta Kaçıncı Yılı yalnız rakamlardan oluşmalıdır.");
    }
    // Index 0 is the boarding table and index 1 the general one, matching the y.genel ? 1 : 0 used
    // below.
    const std::map<QString, int> boylar[2] = {kolonBoylari(v, "OgrenciKonaklik"), kolonBoylari(v, "OgrenciGenel")};
    for (const Yazilacak& y : alanTablosu()) {
        if (!y.metinMi)
            continue;
        const std::optional<db::Value> d = y.deger(a);
        const auto it = boylar[y.genel ? 1 : 0].find(QLatin1String(y.kolon));
        // A field left empty, a column the table does not have and a column reporting no positive
        // size are passed without a length check.
        if (!d || it == boylar[y.genel ? 1 : 0].end() || it->second <= 0)
            continue;
        // A text exactly as long as the column passes: with size 20, 20 characters are accepted
        // and 21 are refused.
        if (d->asString().size() > it->second)
            return QStringLiteral("%1 en çok %2 karakter olabilir.").arg(QString::fromUtf8(y.alan)).arg(it->second);
    }
    return {};
}

}  // namespace

QString DuzeltmeSonucu::mesaj() const
{
    // An error stands alone. Otherwise the room notice and the plan's message can both appear, one
    // per line, and a save with neither gives an empty text.
    if (!hata.isEmpty())
        return hata;
    QStringList m;
    if (odaDegisen > 0)
        m << QStringLiteral("%1 öğrencinin bilgileri kaydedildi. Odası değişen %2 öğrencinin yatak ve dolap "
                            "bilgileri silindi; yeni yatak ve dolaplarını öğrenci formundan veriniz.")
                 .arg(ogrenci)
                 .arg(odaDegisen);
    if (!planMesaji.isEmpty())
        m << planMesaji;
    return m.join(u'\n');
}

DuzeltmeListesi DuzeltmeListele(db::Database& v, DuzeltmeAnahtari anahtar, const QString& baslangic,
                                const QString& bitis, DuzeltmeYuklenenleri* yuklenen)
{
    // Emptied before the range is checked, so after a refused range no rows of an earlier listing
    // remain to be compared against.
    if (yuklenen) {
        yuklenen->genel.temizle();
        yuklenen->konaklik.temizle();
    }
    static const char* const kKolon[] = {"Ogr_Konaklik_No", "Ogr_Numarasi", "Ogr_Soyadi", "Ogr_Adi"};
    static const char* const kEtiket[] = {"Öğr. Başlangıç", "Öğr. Bitiş"};
    // The enum value is the index into kKolon, so the order of the names there must follow
    // DuzeltmeAnahtari. The column name enters the SQL text from this fixed list, while the limits
    // are bound.
    const QString kolon = QString::fromLatin1(kKolon[int(anahtar)]);
    const bool sayisal = anahtar == DuzeltmeAnahtari::KonaklikNo || anahtar == DuzeltmeAnahtari::OkulNo;
    DuzeltmeListesi sonuc;
    QString sql = QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi FROM OgrenciGenel, "
                                 "OgrenciKonaklik WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No");
    db::Params p;
    const QString sinirlar[2] = {baslangic.trimmed(), bitis.trimmed()};
    // Index 0 is the lower limit and 1 the upper, for the operator as well as the caption. With
    // KonaklikNo, an empty start and the end "250", only " AND Ogr_Konaklik_No<=?" is added, with
    // 250 bound.
    for (int i = 0; i < 2; ++i) {
        if (sinirlar[i].isEmpty())
            continue;
        sql += QStringLiteral(" AND %1%2?").arg(kolon, i == 0 ? QStringLiteral(">=") : QStringLiteral("<="));
        if (sayisal) {
            bool ok = false;
            const qint64 n = core::SayiOku(sinirlar[i], &ok);
            if (!ok) {
                sonuc.hata = QStringLiteral("%1 yalnız rakamlardan oluşmalıdır.").arg(QString::fromUtf8(kEtiket[i]));
                return sonuc;
            }
            p.push_back(n);
        } else {
            p.push_back(sinirlar[i]);
        }
    }
    sql += QStringLiteral(" ORDER BY Ogr_Konaklik_No");
    // One read transaction covers the listing and the rows loaded after it, so both describe the
    // same state of the data.
    db::Transaction okuma(v, db::Transaction::Read);
    QList<qint64> nolar;
    {
        db::Recordset rs = v.query(sql, p);
        for (; !rs.eof(); rs.moveNext()) {
            DuzeltmeOgrencisi o;
            o.konaklikNo = core::NZ(rs.fields(0).toVariant());
            o.adi = core::NZ(rs.fields(1).toVariant());
            o.soyadi = core::NZ(rs.fields(2).toVariant());
            o.okulNo = core::NZ(rs.fields(3).toVariant());
            sonuc.ogrenciler << o;
            nolar << rs.fields(0).asInt();
        }
    }
    // The rows are loaded from the collected numbers after the listing's recordset has gone out of
    // scope. A caller that passes no yuklenen gets the list alone.
    if (yuklenen)
        for (const qint64 no : std::as_const(nolar)) {
            yuklenen->genel.oku(v, {no});
            yuklenen->konaklik.oku(v, {no});
        }
    okuma.commit();
    return sonuc;
}

// The position in this list decides the stored value, one less than the position: "Burslu" at 3 is
// saved as "2". Putting an entry in between would change the meaning of values already stored.
QStringList DuzeltmeOgrenciTurleri()
{
    return {QString(), QStringLiteral("Parasız Yatılı"), QStringLiteral("Paralı Yatılı"), QStringLiteral("Burslu"),
            QStringLiteral("Gündüzlü")};
}

// Saved by position without any shift, so "B (Rh+)" at 3 is stored as "3". New entries can only go
// at the end without disturbing stored values.
QStringList DuzeltmeKanGruplari()
{
    return {QString(),           QStringLiteral("A (Rh+)"), QStringLiteral("A (Rh-)"),
            QStringLiteral("B (Rh+)"), QStringLiteral("B (Rh-)"), QStringLiteral("AB(Rh+)"),
            QStringLiteral("AB(Rh-)"), QStringLiteral("0 (Rh+)"), QStringLiteral("0 (Rh-)")};
}

QStringList DuzeltmeDinler()
{
    return {QString(), QStringLiteral("İslam"), QStringLiteral("Hristiyan"), QStringLiteral("Musevi"),
            QStringLiteral("Diğer")};
}

// The first entry is six blanks, which dolu treats as not filled, so leaving it selected keeps
// each student's gender.
QStringList DuzeltmeCinsiyetler() { return {QString(6, u' '), QStringLiteral("Erkek"), QStringLiteral("Kız")}; }

// Of names that are equal under the Turkish case rules only the first by Okul_No is offered.
// DuzeltmeOkulNo searches in the same order.
QStringList DuzeltmeOkullari(db::Database& v)
{
    QStringList l;
    for (const QString& s : tekKolon(v, QStringLiteral("SELECT Okul_Adi FROM Okul ORDER BY Okul_No")))
        if (std::none_of(l.begin(), l.end(), [&](const QString& x) { return text::turkishEquals(x, s); }))
            l << s;
    return l;
}

QStringList DuzeltmeBinalari(db::Database& v)
{
    return tekKolon(v, QStringLiteral("SELECT ODA_Bina_No FROM Oda GROUP BY ODA_Bina_No ORDER BY ODA_Bina_No"));
}

// The floors depend on the building, so the list has to be fetched again when another building is
// chosen.
QStringList DuzeltmeKatlari(db::Database& v, const QString& bina)
{
    return tekKolon(v, QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? GROUP BY ODA_Kat_No ORDER BY ODA_Kat_No"),
                    {bina.trimmed()});
}

QStringList DuzeltmeOdalari(db::Database& v, const QString& bina, const QString& kat)
{
    // Only dormitory rooms: the save refuses any other kind.
    return tekKolon(v,
                    QStringLiteral("SELECT ODA_Oda_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Turu='Y' "
                                   "GROUP BY ODA_Oda_No ORDER BY ODA_Oda_No"),
                    {bina.trimmed(), kat.trimmed()});
}

QStringList DuzeltmeDegerleri(db::Database& v, const QString& kolon)
{
    // A column name cannot be bound as a parameter and goes into the SQL text, so only these names
    // are let through. Another name gives an empty list without a query.
    static const QStringList izinli = {QStringLiteral("Ogr_Nufus_Ili"),   QStringLiteral("Ogr_Nufus_Ilce"),
                                       QStringLiteral("Ogr_Adres_PostaKodu"), QStringLiteral("Ogr_Il"),
                                       QStringLiteral("Ogr_Veli_Isi"),    QStringLiteral("Ogr_Anne_Meslek"),
                                       QStringLiteral("Ogr_Baba_Meslek")};
    if (!izinli.contains(kolon))
        return {};
    QStringList l;
    for (const QString& s :
         tekKolon(v, QStringLiteral("SELECT %1 FROM OgrenciGenel GROUP BY %1 ORDER BY %1").arg(kolon)))
        if (!s.isEmpty() && std::none_of(l.begin(), l.end(), [&](const QString& x) { return text::turkishEquals(x, s); }))
            l << s;
    return l;
}

QString DuzeltmeOkulNo(db::Database& v, const QString& okulAdi)
{
    const QString ad = okulAdi.trimmed();
    if (ad.isEmpty())
        return {};
    // The names are compared in code and not in the WHERE clause, so that turkishEquals decides.
    // The first match in number order wins, and a school without a number is passed over.
    db::Recordset rs = v.query(QStringLiteral("SELECT Okul_No, Okul_Adi FROM Okul ORDER BY Okul_No"));
    for (; !rs.eof(); rs.moveNext())
        if (!rs.fields(0).value().isNull() && text::turkishEquals(core::NZ(rs.fields(1).toVariant()), ad))
            return core::NZ(rs.fields(0).toVariant());
    return {};
}

// Works in stages whose order matters: field values, school, places, the plan, then the write. The
// stages before the write only read, which is why they can return at any point with just a
// message. What the plan passes over or leaves unsaved is counted at the end.
DuzeltmeSonucu DuzeltmeKaydet(db::Database& v, const QList<qint64>& konaklikNolari, const DuzeltmeAlanlari& girilen,
                              DuzeltmeYuklenenleri* yuklenen, const core::DegisiklikSorucu& sor)
{
    DuzeltmeSonucu sonuc;
    if (konaklikNolari.isEmpty())
        return sonuc;
    // Worked on as a copy, because a school number found from the typed name is filled in below
    // and the caller's fields stay as entered.
    DuzeltmeAlanlari a = girilen;
    if (QString m = alanlariDenetle(v, a); !m.isEmpty()) {
        sonuc.hata = m;
        return sonuc;
    }
    // The school goes by its number; a name typed instead of picked is
    // looked up, and one that names no school is refused.
    if (dolu(a.okulAdi) && !dolu(a.okulNo)) {
        a.okulNo = DuzeltmeOkulNo(v, a.okulAdi);
        if (a.okulNo.isEmpty()) {
            sonuc.hata = QStringLiteral("Okul Adı: \"%1\" adlı bir okul kayıtlı değil. Listeden bir okul seçiniz.")
                             .arg(a.okulAdi.trimmed());
            return sonuc;
        }
    }

    // Each student's rows as listed; without the listing's, as stored now.
    DuzeltmeYuklenenleri yerel;
    // With rows read only now, changes made by another copy between the listing and this point
    // cannot be noticed. The pointer is aimed at the local object, which lives as long as this
    // call.
    if (!yuklenen) {
        db::Transaction okuma(v, db::Transaction::Read);
        for (const qint64 no : konaklikNolari) {
            yerel.genel.oku(v, {no});
            yerel.konaklik.oku(v, {no});
        }
        okuma.commit();
        yuklenen = &yerel;
    }

    // One filled part is enough to need the check, as it combines with the parts the student
    // already has. With only room "12" filled, a student in building A, floor 2 is checked for A,
    // 2, 12.
    const bool yerDegisir = dolu(a.bina) || dolu(a.kat) || dolu(a.oda);
    std::map<qint64, Yer> yerler;
    if (yerDegisir) {
        // The query reads all students and the ticked ones are picked out in code. The LEFT JOIN
        // keeps a student without a boarding row in the result, marked by konaklikVar.
        const QSet<qint64> isaretli(konaklikNolari.begin(), konaklikNolari.end());
        // The place each student would be left in must be a dormitory room
        // of his gender.
        db::Recordset rs = v.query(QStringLiteral(
            "SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cinsiyet, A_Ogr_Konaklik_No, A_Ogr_Bina_No, "
            "A_Ogr_Kat_No, A_Ogr_Oda_No FROM OgrenciGenel LEFT JOIN OgrenciKonaklik "
            "ON OgrenciGenel.Ogr_Konaklik_No = OgrenciKonaklik.A_Ogr_Konaklik_No"));
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 no = rs.fields(0).asInt();
            if (!isaretli.contains(no))
                continue;
            Yer y;
            y.adi = core::Metin(rs.fields(1).value());
            y.soyadi = core::Metin(rs.fields(2).value());
            y.cinsiyet = text::turkishUpper(core::Metin(rs.fields(3).value()));
            y.konaklikVar = !rs.fields(4).value().isNull();
            y.bina = core::Metin(rs.fields(5).value());
            y.kat = core::Metin(rs.fields(6).value());
            y.oda = core::Metin(rs.fields(7).value());
            yerler[no] = y;
        }
        // The gender being saved counts for the room check, not the stored one. A student stored
        // as "E" and saved as "Kız" is therefore checked as "K" against the room.
        if (dolu(a.cinsiyet)) {
            const QString yeni = a.cinsiyet == QLatin1String("Erkek") ? QStringLiteral("E") : QStringLiteral("K");
            for (auto& [no, y] : yerler)
                y.cinsiyet = yeni;
        }
        // A QHash keeps no order, so cinsiyetSirasi remembers in which order the reasons first
        // appeared.
        QHash<QString, QStringList> cinsiyetRedleri;
        QStringList cinsiyetSirasi;
        for (auto& [no, y] : yerler) {
            // Without a boarding row there is no place to change, so the student is left out of
            // the room check and tasinir stays false.
            if (!y.konaklikVar)
                continue;
            // A part filled with the value the student was listed with is
            // not the clerk's change and is not written: there he stays
            // where he is now (another copy may have moved him meanwhile).
            const QHash<QString, db::Value>* yuklu = yuklenen->konaklik.degerler({no});
            // Suppose a student was listed in building A and another copy has since moved him to
            // B. If the clerk fills building A and a new room, A equals the listed value, so the
            // check uses B with the new room. The column names are in lower case because the
            // loaded rows are looked up that way here.
            const auto parca = [&](const QString& girilen, QLatin1String kolon, const QString& simdiki) {
                if (!dolu(girilen) || (yuklu && core::AyniGorunen(yuklu->value(kolon), db::Value(girilen))))
                    return simdiki;
                return girilen.trimmed();
            };
            const QString bina = parca(a.bina, QLatin1String("a_ogr_bina_no"), y.bina);
            const QString kat = parca(a.kat, QLatin1String("a_ogr_kat_no"), y.kat);
            const QString oda = parca(a.oda, QLatin1String("a_ogr_oda_no"), y.oda);
            const QString yer = QStringLiteral("Bina: %1, Kat: %2, Oda: %3").arg(bina, kat, oda);
            db::Recordset o = v.query(QStringLiteral("SELECT ODA_Turu, ODA_CINSIYET FROM Oda WHERE ODA_Bina_No=? AND "
                                                     "ODA_Kat_No=? AND ODA_Oda_No=?"),
                                      {bina, kat, oda});
            // A place with no row in Oda and a room of another kind give the same message. The
            // first such student ends the save at once, unlike the gender refusals, which are
            // collected over all students.
            if (o.eof() || core::Metin(o.fields(0).value()) != QLatin1String("Y")) {
                sonuc.hata = QStringLiteral("%1 için seçilen yer (%2) bir yatakhane odası değil; hiçbir öğrencinin "
                                            "bilgisi değiştirilmedi.")
                                 .arg(ogrenciAdi(no, y.adi, y.soyadi), yer);
                return sonuc;
            }
            const rooms::TasimaSonucu s =
                rooms::CinsiyetKurali(rooms::OdaCinsiyetKodu(o.fields(1).value()), y.cinsiyet);
            if (s != rooms::TasimaSonucu::Tasindi && s != rooms::TasimaSonucu::Yok) {
                // Every refused student is named, not only the first: with a
                // hundred ticked, one name a save would mean a hundred saves.
                const QString neden = QStringLiteral("%1 (%2)").arg(rooms::TasimaMesaji(s), yer);
                // The reason includes the place, so students refused for the same rule in the same
                // room share one line, while another room gets its own.
                if (!cinsiyetRedleri.contains(neden)) cinsiyetSirasi << neden;
                cinsiyetRedleri[neden] << ogrenciAdi(no, y.adi, y.soyadi);
                continue;
            }
            // Compared under the Turkish case rules, so a room typed in other letter case is still
            // the same room and the student keeps his bed and locker.
            const bool ayniOda = text::turkishEquals(bina, y.bina) && text::turkishEquals(kat, y.kat) &&
                                 text::turkishEquals(oda, y.oda);
            y.tasinir = !ayniOda;
        }
        if (!cinsiyetSirasi.isEmpty()) {
            constexpr int kEnCokAd = 10;
            QStringList satirlar;
            for (const QString& neden : cinsiyetSirasi) {
                const QStringList& adlar = cinsiyetRedleri[neden];
                // With 13 students under one reason, 10 names are written, followed by " ve 3
                // öğrenci daha (toplam 13)".
                QString kimler = adlar.mid(0, kEnCokAd).join(QStringLiteral(", "));
                if (adlar.size() > kEnCokAd)
                    kimler += QStringLiteral(" ve %1 öğrenci daha (toplam %2)").arg(adlar.size() - kEnCokAd).arg(adlar.size());
                satirlar << QStringLiteral("%1: %2").arg(kimler, neden);
            }
            sonuc.hata = satirlar.join(u'\n') + QStringLiteral(" Hiçbir öğrencinin bilgisi değiştirilmedi.");
            return sonuc;
        }
    }

    // Per student the fields filled; a field the student holds already is
    // not his change and is left to the plan to take out.
    QList<core::YazilacakAlan> genelAlanlar, konaklikAlanlar;
    for (const Yazilacak& y : alanTablosu()) {
        // The values are the same for all ticked students, so they are worked out once here and
        // only the captions are adapted per student later.
        std::optional<db::Value> d = y.deger(a);
        if (!d)
            continue;
        (y.genel ? genelAlanlar : konaklikAlanlar)
            .append({QString::fromLatin1(y.kolon), *d, QString::fromUtf8(y.alan)});
    }
    // Each student's two rows are rows of two lists that only edit: a row
    // whose filled fields he holds already makes no record (another copy's
    // change to it survives), one another copy deleted is passed over and
    // named by the plan's result.
    core::KayitPlani plan;
    core::ListePlani genelListe(plan, yuklenen->genel, core::Politika::Atla());
    core::ListePlani konaklikListe(plan, yuklenen->konaklik, core::Politika::Atla());
    struct Ogrenci {
        // Stays true when the plan makes no record because he holds the values already. The count
        // at the end relies on this difference.
        bool alanVar = false;   // a filled field applies to him
        QList<int> kayitlar;    // his records in the plan
        // The value -1 means that no boarding record was made, and then he cannot count as having
        // changed rooms.
        int konaklik = -1;      // ... that of his boarding row
        bool tasinir = false;
    };
    QList<Ogrenci> ogrenciler;
    QList<std::shared_ptr<rooms::YerlesimDenetimi>> odaDenetimleri;
    for (const qint64 no : konaklikNolari) {
        Ogrenci o;
        // Null when his general row was not loaded. The messages then name him by his number
        // alone.
        const QHash<QString, db::Value>* g = yuklenen->genel.degerler({no});
        const bool konaklikYuklu = yuklenen->konaklik.iceriyor({no});
        const QString ad = g ? ogrenciAdi(no, core::Metin(g->value(QStringLiteral("ogr_adi"))),
                                          core::Metin(g->value(QStringLiteral("ogr_soyadi"))))
                             : ogrenciAdi(no, QString(), QString());
        // Takes the list by value, so the captions shared by all students stay as they are. "Bina
        // No" becomes the student's name and number followed by ", Bina No", which tells in a
        // message whose field is meant.
        const auto etiketli = [&](QList<core::YazilacakAlan> alanlar) {
            for (core::YazilacakAlan& f : alanlar)
                f.ad = QStringLiteral("%1, %2").arg(ad, f.ad);
            return alanlar;
        };
        // A copy per student, because the two fields added below apply only to those who change
        // rooms.
        QList<core::YazilacakAlan> k = konaklikAlanlar;
        const auto it = yerler.find(no);
        if (it != yerler.end() && it->second.tasinir) {
            // The empty values clear bed and locker, which belong to the room he leaves.
            k.append({QStringLiteral("A_Ogr_Yatak_No"), db::Value(), QStringLiteral("Yatak No")});
            k.append({QStringLiteral("A_Ogr_Dolap_No"), db::Value(), QStringLiteral("Dolap No")});
            o.tasinir = true;
            // The room he goes to, checked again inside the write by the
            // placing conditions: another copy may delete it, change its
            // kind or reserve it for the other gender after the check above.
            const Yer& y = it->second;
            odaDenetimleri.append(std::make_shared<rooms::YerlesimDenetimi>());
            plan.kosulEkle(rooms::YerlesimKosulu(no, {y.bina, y.kat, y.oda, {}, {}}, {},
                                                 odaDenetimleri.back()));
        }
        // A student neither of whose rows is known (stored no more when the
        // save read them) still gets his edit: the plan finds him gone and
        // names him with the others.
        const bool hicYuklu = !g && !konaklikYuklu;
        const bool genelYazilir = !genelAlanlar.isEmpty() && (g || hicYuklu);
        // If neither row is known, a single edit is enough to have him named: the general one when
        // there are general fields, otherwise the boarding one. If only his general row is known,
        // the boarding fields are not written for him.
        const bool konaklikYazilir = !k.isEmpty() && (konaklikYuklu || (hicYuklu && genelAlanlar.isEmpty()));
        o.alanVar = genelYazilir || konaklikYazilir;
        if (genelYazilir)
            if (const int i = genelListe.duzenle({no}, etiketli(genelAlanlar), ad); i >= 0)
                o.kayitlar << i;
        if (konaklikYazilir)
            if (const int i = konaklikListe.duzenle({no}, etiketli(k), ad); i >= 0)
                o.kayitlar << (o.konaklik = i);
        ogrenciler << o;
    }
    try {
        const core::KayitSonucu r = plan.kaydet(v, sor);
        // Nothing is counted on this path: the result carries only the message, and ogrenci and
        // odaDegisen stay at their starting values.
        if (!r.kaydedildi()) {
            sonuc.hata = r.mesaj(plan);
            if (r.tur == core::KayitSonucu::KosulBozuk)
                for (const auto& d : std::as_const(odaDenetimleri))
                    if (!d->tutuyor()) {
                        sonuc.hata += u'\n' + d->mesaj();
                        break;
                    }
            return sonuc;
        }
        sonuc.hayirIleKalan = r.hayirIleKalan;
        const QSet<int> atlanan(r.atlananlar.cbegin(), r.atlananlar.cend());
        // A student's two rows passed over are one student to name.
        core::KayitSonucu ozet = r;
        // Refilled with at most one record per student. If both rows of one student were passed
        // over, the plan's message would otherwise name him twice.
        ozet.atlananlar.clear();
        for (const Ogrenci& o : std::as_const(ogrenciler)) {
            if (!o.alanVar)
                continue;
            const auto gitti = std::find_if(o.kayitlar.cbegin(), o.kayitlar.cend(),
                                            [&](int i) { return atlanan.contains(i); });
            if (gitti != o.kayitlar.cend()) {
                sonuc.gidenler << plan.kayit(*gitti).ad;
                ozet.atlananlar << *gitti;
            }
            // The test for an empty list is needed because all_of is true for one, and a student
            // who already held every value would be left out. He counts as saved, and so does a
            // student with only one of two records passed over, though he is also in gidenler.
            if (!o.kayitlar.isEmpty() && std::all_of(o.kayitlar.cbegin(), o.kayitlar.cend(),
                                                     [&](int i) { return atlanan.contains(i); }))
                continue;
            ++sonuc.ogrenci;
            // Counted only if his boarding record was not passed over, since the bed and locker
            // are cleared through that record.
            if (o.tasinir && o.konaklik >= 0 && !atlanan.contains(o.konaklik))
                ++sonuc.odaDegisen;
        }
        sonuc.planMesaji = ozet.mesaj(plan);
    } catch (const db::Error& e) {
        // The transaction is rolled back: nothing of the save stays.
        sonuc = DuzeltmeSonucu();
        sonuc.hata = core::MesgulMu(e) ? core::MesgulMesaji(v)
                                       : QStringLiteral("Bilgiler kaydedilemedi (öğrenci kayıtları kullanımda olabilir); "
                                                        "hiçbir öğrencinin bilgisi değiştirilmedi.");
    }
    return sonuc;
}

}  // namespace students
