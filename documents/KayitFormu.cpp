/*
 * Reads students with their boarding row and school into the grids of the two document kinds,
 * KutukDefteri and KayitZarfi. A student travels as a QStringList whose entry i belongs to grid
 * column i + 2, column 1 being the tick. KayitListesiniAc reads just the columns shown, and
 * IsaretlilerinKayitlariniDoldur later adds the hidden working columns and fills them for the
 * ticked rows; KayitListesiniDoldur reads full rows in one pass instead. Both ways build full rows
 * with KutukSatiri or ZarfSatiri, whose order of entries is the order of the columns.
 */
#include "documents/KayitFormu.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "core/Hata.h"
#include "core/KodAciklamasi.h"
#include "core/Tarih.h"
#include "documents/SatirBolme.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/text/JoinPresent.h"

#include <QHash>
#include <optional>

namespace documents {

namespace {

// Students of the year file with their boarding row and school, looked up
// so that a missing one leaves its values empty instead of dropping him:
// every student, or those of a list of boarding numbers.
const char* kOgrenciKayitlari =
    "SELECT OgrenciGenel.*, OgrenciKonaklik.*, Okul.Okul_Adi "
    "FROM (OgrenciGenel LEFT JOIN OgrenciKonaklik ON OgrenciGenel.Ogr_Konaklik_No = OgrenciKonaklik.A_Ogr_Konaklik_No) "
    "LEFT JOIN Okul ON Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No ";
// The comparison drops a Null boarding number along with 0 and less, as a test against Null is not
// true in SQL.
const char* kHerOgrenci = "WHERE OgrenciGenel.Ogr_Konaklik_No > 0 ORDER BY OgrenciGenel.Ogr_Konaklik_No";
// The one ? is bound to a whole group of numbers, not to a single one. There is no ORDER BY
// because the caller finds the rows of each record by its boarding number.
const char* kNumaralarla = "WHERE OgrenciGenel.Ogr_Konaklik_No > 0 AND OgrenciGenel.Ogr_Konaklik_No IN (?)";
// The same students with only what the list shows (columns 2 to 8).
const char* kListe =
    "SELECT OgrenciGenel.Ogr_Konaklik_No, OgrenciGenel.Ogr_Numarasi, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
    "OgrenciGenel.Ogr_Sinif, OgrenciKonaklik.A_Ogr_Oda_No, OgrenciKonaklik.A_Ogr_Yatak_No "
    "FROM OgrenciGenel LEFT JOIN OgrenciKonaklik ON OgrenciGenel.Ogr_Konaklik_No = OgrenciKonaklik.A_Ogr_Konaklik_No "
    "WHERE OgrenciGenel.Ogr_Konaklik_No > 0 ORDER BY OgrenciGenel.Ogr_Konaklik_No";
// Boarding numbers a query of the chosen students binds at most: a whole
// year in a few statements, far below the engine's limit of parameters.
constexpr int kNumaraGrubu = 500;

// Holds only a reference and reads whichever row the recordset stands on at the call. It is made
// anew for each record here; one kept past moveNext would show the next student.
struct Kayit {
    const db::Recordset& rs;
    QString operator()(const char* ad) const { return core::NZ(rs.fields(QLatin1String(ad)).toVariant()); }
    qint64 sayi(const char* ad) const { return qint64(core::N_TVAL(rs.fields(QLatin1String(ad)).toVariant())); }
    QString tarih(const char* ad) const { return core::TarihDuzenle((*this)(ad)); }
    // A stored value as it stands (an address keeps the padding of its
    // lines, by which its lines are known), Null as "".
    QString ham(const char* ad) const
    {
        const QVariant v = rs.fields(QLatin1String(ad)).toVariant();
        return v.isNull() ? QString() : v.toString();
    }
    QString kimlikNo() const { return core::NZ(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_MernisNo")).toVariant()); }
};

// Columns 2 to 8, the same on both screens.
QStringList IlkKolonlar(const Kayit& k)
{
    // ListeSatirlari builds its rows here too, from the shorter query kListe, so a field added to
    // this list must also be selected there. The order is that of grid columns 2 to 8.
    return {QString::number(k.sayi("Ogr_Konaklik_No")), QString::number(k.sayi("Ogr_Numarasi")), k("Ogr_Adi"),
            k("Ogr_Soyadi"), k("Ogr_Sinif"), k("A_Ogr_Oda_No"), k("A_Ogr_Yatak_No")};
}

// Names of a school's departments or fields by (school, number).
using Adlar = QHash<QPair<qint64, qint64>, QString>;
// The fields are read by position, so the query must give school, number and name in this order.
// The school is part of the key, so the same number can carry another name in another school.
Adlar AdlariOku(db::Database& v, const QString& sql)
{
    Adlar a;
    for (db::Recordset rs = v.query(sql); !rs.eof(); rs.moveNext()) {
        const QPair<qint64, qint64> anahtar(qint64(core::N_TVAL(rs.fields(0).toVariant())),
                                            qint64(core::N_TVAL(rs.fields(1).toVariant())));
        // The first name read for a pair stays; a later duplicate is passed over.
        if (!a.contains(anahtar)) a.insert(anahtar, core::NZ(rs.fields(2).toVariant()));
    }
    return a;
}

QString Kod(const char* kolon, const QString& kod)
{
    QString k = QString::fromLatin1(kolon);
    return core::KodAciklamasi(k, kod);
}

}  // namespace

int KayitKolonSayisi(KayitFormuTuru tur)
{
    return tur == KayitFormuTuru::KutukDefteri ? kKutukKolonSayisi : kZarfKolonSayisi;
}

IsaretAyarlari KayitIsaretAyarlari()
{
    // The settings do not depend on the document kind, so both lists tick alike. Fields not set
    // here keep the defaults of IsaretAyarlari.
    IsaretAyarlari a;
    a.isaretleYazisi = QStringLiteral("Tüm Öğrenciler İş&aretli");
    a.kaldirYazisi = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
    a.ilkBasisKaldirir = false;
    a.isaretsizDeger = QStringLiteral("0");
    a.bosIzgaradaYaziDegisir = true;
    a.satirTiklamasi = SatirTiklamasi::IsaretliIseKaldir;
    a.siralama = SiralamaTuru::Degisen;
    return a;
}

void KayitListeGridiniHazirla(grid::Grid& g, KayitFormuTuru tur)
{
    const bool zarf = tur == KayitFormuTuru::KayitZarfi;
    // One layout of the shown grid for all the settings, not one each.
    g.beginUpdate();
    // Setting the count back also drops working columns added earlier, so a grid prepared again
    // starts from the eight shown ones.
    g.setMaxCols(kKayitYatak);
    g.setMaxRows(0);
    const QStringList basliklar = {QStringLiteral("Seç"),         QStringLiteral("Kons. No"),
                                   QStringLiteral("Okul No"),     QStringLiteral("Öğrenci Adı"),
                                   QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Sınıf"),
                                   QStringLiteral("Oda No"),      QStringLiteral("Yatak No")};
    // Widths of columns 1 to 8 in the order of the captions above, one set for each document kind.
    const double kutuk[8] = {4.25, 10, 10, 20, 20, 8, 8, 8};
    const double zarfGen[8] = {5.12, 7, 7, 20, 20, 10, 10, 10};
    for (int c = 1; c <= 8; ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        g.setColWidth(c, zarf ? zarfGen[c - 1] : kutuk[c - 1]);
    }
    // Every cell is display only: the row click is the one toggle of a tick.
    g.setLocked(-1, -1, true);
    // There are no rows yet: row -1 sets the kind for the column as a whole, so that it holds for
    // the rows made when the list is filled.
    g.setKind(-1, kKayitTik, grid::CellKind::Check);
    g.setKind(-1, kKayitKonaklikNo, grid::CellKind::Integer);
    g.setKind(-1, kKayitOkulNo, grid::CellKind::Integer);
    g.endUpdate();
}

namespace {

// The working columns carry what the documents print; the user does not
// work with them, so they are not shown (and need no caption).
void CalismaKolonlariniEkle(grid::Grid& g, KayitFormuTuru tur)
{
    const int ilk = g.maxCols() + 1;
    // Makes repeated calls harmless to the layout: with the eight shown columns `ilk` is 9 and the
    // rest is added, while on the next call `ilk` lies past the last column and nothing changes.
    if (ilk > KayitKolonSayisi(tur)) return;
    g.beginUpdate();
    g.setMaxCols(KayitKolonSayisi(tur));
    for (int c = ilk; c <= g.maxCols(); ++c) {
        g.setHeaderText(c, QStringLiteral(" "));
        g.setColHidden(c, true);
    }
    g.endUpdate();
}

}  // namespace

void KayitGridiniHazirla(grid::Grid& g, KayitFormuTuru tur)
{
    // This must come first: it sets the column count back to eight and would cut off working
    // columns added before it.
    KayitListeGridiniHazirla(g, tur);
    CalismaKolonlariniEkle(g, tur);
}

namespace {

QStringList KutukSatiri(const Kayit& k)
{
    // These are entries 0 to 6, so the first value appended below is entry 7 and lands in column
    // 9, where the numbers at the line ends begin.
    QStringList s = IlkKolonlar(k);
    const QString dogum = k("Ogr_Nufus_Dogum_Yeri") + QLatin1Char(' ') + k.tarih("Ogr_Nufus_Dogum_Tarih");
    // The school number 0 is no number: "9-A", never "9-A - 0".
    const qint64 no = k.sayi("Ogr_Numarasi");
    // Number 125 in class 9-A gives "9-A - 125" in column 31; the empty text for 0 makes
    // joinPresent leave out the separator as well.
    const QString numara = no == 0 ? QString() : QString::number(no);
    const QString okul = k("Okul_Adi");
    // Some values come twice on purpose of position: the school in 29 and 33, Ogr_Turu in 38 and
    // 39, Ogr_Bolumu in 30 and 40, the registration date formatted in 26 and as a bare number in
    // 32. Leaving one out would shift all later values by a column.
    s << k("Ogr_Soyadi") << k("Ogr_Adi") << k("Ogr_Nufus_Baba_Adi") << k("Ogr_Nufus_Ana_Adi") << dogum  // 9-13
      << k("Ogr_Nufus_Ili") << k("Ogr_Nufus_Ilce") << k("Ogr_Nufus_Mahalle_Koy") << k("Ogr_Nufus_Cilt")  // 14-17
      << k("Ogr_Nufus_Sira_No") << k("Ogr_Nufus_Aile_Sira_No") << k("Ogr_Nufus_Verildigi_Nufus")       // 18-20
      << k("Ogr_Nufus_Verilis_Nedeni") << k("Ogr_Nufus_Kayit_No") << k.tarih("Ogr_Nufus_Veris_Tarihi")  // 21-23
      << k.kimlikNo() << KanGrubuMetni(k("Ogr_Nufus_Kan_grubu")) << k.tarih("Ogr_Kayit_Tarih")     // 24-26
      << core::AdresMetni(k.ham("Ogr_Veli_Ev_Adresi")) << k("Ogr_Veli_Ev_Telefon") << okul              // 27-29
      << k("Ogr_Bolumu")                                                                               // 30
      << text::joinPresent({k("Ogr_Sinif"), numara}, u" - ")                                          // 31
      << QString::number(k.sayi("Ogr_Kayit_Tarih")) << okul                                            // 32-33
      << k("Basari_Don_1") << k("Basari_Don_2") << k("OdulCeza_Don_1") << k("OdulCeza_Don_2")           // 34-37
      << k("Ogr_Turu") << k("Ogr_Turu") << k("Ogr_Bolumu") << k("Ogr_Nufus_Cuzdan_Seri_No");          // 38-41
    return s;
}

// The envelope's school departments and fields, read once for all students.
struct ZarfAdlari {
    Adlar alanlar, bolumler;
    // Runs one query for each table. A single object serves a whole read, so naming a student's
    // department takes a hash lookup instead of a query.
    explicit ZarfAdlari(db::Database& v)
        : alanlar(AdlariOku(v, QStringLiteral("SELECT LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA FROM ALANLAR"))),
          bolumler(AdlariOku(v, QStringLiteral("SELECT LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA FROM BOLUMLER")))
    {
    }
};

QStringList ZarfSatiri(const Kayit& k, const ZarfAdlari& adlar)
{
    const Adlar& alanlar = adlar.alanlar;
    const Adlar& bolumler = adlar.bolumler;
    QStringList s = IlkKolonlar(k);
    const QString okul = k("Okul_Adi");
    const qint64 okulNo = k.sayi("A_Ogr_Okul_No");
    // The home-leave address is three lines of its own, each typed whole.
    const QString evci = core::AdresMetni(QStringList{k("A_Ogr_Evci_Adres_1"), k("A_Ogr_Evci_Adres_2"),
                                                      k("A_Ogr_Evci_Adres_3")});
    const QString kayit = core::TarihDuzenle(QString::number(k.sayi("Ogr_Kayit_Tarih")));
    // Column 11 has the school number as its text, whereas column 3 has it passed through a
    // number. The school's name appears at 9, 33 and 48, and each place counts for the columns
    // after it.
    s << okul << k("Ogr_Sinif") << k("Ogr_Numarasi") << kayit                                          // 9-12
      << k("Ogr_Adi") << k("Ogr_Soyadi") << k("Ogr_Baba_Adi") << k("Ogr_Anne_Adi")                       // 13-16
      << k("Ogr_Nufus_Dogum_Yeri") << k.tarih("Ogr_Nufus_Dogum_Tarih") << k("Ogr_Nufus_Medeni_Hali")     // 17-19
      << KisaKanGrubuMetni(k("Ogr_Nufus_Kan_grubu")) << k("Ogr_Nufus_Cinsiyet")                         // 20-21
      << k("Ogr_Nufus_Ili") << k("Ogr_Nufus_Ilce") << k("Ogr_Nufus_Mahalle_Koy")                       // 22-24
      << k("Ogr_Nufus_Verildigi_Nufus")                                                                // 25
      << k("Ogr_Nufus_Cilt") << k("Ogr_Nufus_Aile_Sira_No") << k("Ogr_Nufus_Sira_No")                    // 26-28
      << k("Ogr_Nufus_Cuzdan_Seri_No") << k("Ogr_Nufus_Verilis_Nedeni") << k("Ogr_Nufus_Kayit_No")      // 29-31
      << k.tarih("Ogr_Nufus_Veris_Tarihi") << okul                                                     // 32-33
      << (k("Ogr_Veli_Adi") + QLatin1Char(' ') + k("Ogr_Veli_Soyadi")) << k("Ogr_Veli_Yakinlik")        // 34-35
      << core::AdresMetni(k.ham("Ogr_Veli_Is_Adresi")) << core::AdresMetni(k.ham("Ogr_Veli_Ev_Adresi"))  // 36-37
      << evci                                                                                          // 38
      << k("Ogr_Veli_Ev_Telefon") << k("Ogr_Veli_Is_Telefon") << k("Ogr_Evci_TelNo");                  // 39-41
    // The document the registration rests on: the school the student
    // came from.
    if (k("Ogr_Geldigi_Okul").isEmpty())
        s << QString() << QString() << QString() << QString();
    else
        s << k("Ogr_Geldigi_Okul") << k.tarih("Ogr_Geldigi_Tarih") << k("Ogr_Geldigi_Sayi")
          << k("Ogr_Geldigi_Belge");  // 42-45
    // Both branches above append four entries, so this part starts at column 46 with or without a
    // former school. A number of 0 means none and gives an empty text without a lookup; a number
    // that has no name gives an empty text as well, through QHash::value.
    const qint64 alan = k.sayi("Ogr_AlanNo"), bolum = k.sayi("Ogr_BolumNo");
    s << k.kimlikNo() << (alan ? alanlar.value({okulNo, alan}) : QString()) << okul            // 46-48
      << (bolum ? bolumler.value({okulNo, bolum}) : QString()) << k("Ogr_Nufus_Uyrugu")             // 49-50
      // The card breaks these addresses into its own lines: kept as stored.
      << k("Ogr_Telefon") << k.ham("Ogr_Adres") << k("Ogr_Semt") << k("ogr_il") << k("Ogr_Adres_PostaKodu") // 51-55
      << k("Ogr_Baba_Meslek") << k.ham("Ogr_Baba_Is_Adresi") << k("Ogr_Baba_IsAdres_PostaKodu")            // 56-58
      << k("Ogr_Anne_Meslek") << k.ham("Ogr_Anne_Is_Adresi") << k("Ogr_Anne_IsAdres_PostaKodu")            // 59-61
      << k("A_Ogr_Kat_No");                                                                            // 62
    return s;
}

}  // namespace

void KutukSatirlari(db::Database& v, const KayitSatiri& ekle)
{
    // Stays open until the last row is handed over, so `ekle` runs inside the read transaction.
    // The fill below therefore only collects rows in it and touches the grid afterwards.
    db::Transaction tx(v, db::Transaction::Read);
    const QString sql = QString::fromLatin1(kOgrenciKayitlari) + QLatin1String(kHerOgrenci);
    for (db::Recordset rs = v.query(sql); !rs.eof(); rs.moveNext())
        ekle(KutukSatiri(Kayit{rs}));
}

void ZarfSatirlari(db::Database& v, const KayitSatiri& ekle)
{
    db::Transaction tx(v, db::Transaction::Read);
    // Read ahead of the students and within the same transaction, then shared by all rows of the
    // loop.
    const ZarfAdlari adlar(v);
    const QString sql = QString::fromLatin1(kOgrenciKayitlari) + QLatin1String(kHerOgrenci);
    for (db::Recordset rs = v.query(sql); !rs.eof(); rs.moveNext())
        ekle(ZarfSatiri(Kayit{rs}, adlar));
}

void ListeSatirlari(db::Database& v, const KayitSatiri& ekle)
{
    db::Transaction tx(v, db::Transaction::Read);
    for (db::Recordset rs = v.query(QString::fromLatin1(kListe)); !rs.eof(); rs.moveNext())
        ekle(IlkKolonlar(Kayit{rs}));
}

bool KayitListesiniDoldur(db::Database& v, grid::Grid& g, KayitFormuTuru tur)
{
    // Only chooses the reader; clearing, failure handling and filling are the work of the overload
    // that takes `oku`. The lambda holds the database by reference, which is enough because it is
    // called before that overload returns.
    return KayitListesiniDoldur(g, tur, [&v, tur](const KayitSatiri& ekle) {
        if (tur == KayitFormuTuru::KutukDefteri)
            KutukSatirlari(v, ekle);
        else
            ZarfSatirlari(v, ekle);
    });
}

bool KayitListesiniAc(db::Database& v, grid::Grid& g, KayitFormuTuru tur)
{
    // Fills columns 2 to 8 only. What the documents need beyond them comes from
    // IsaretlilerinKayitlariniDoldur, for the ticked rows alone.
    return KayitListesiniDoldur(g, tur, [&v](const KayitSatiri& ekle) { ListeSatirlari(v, ekle); });
}

bool IsaretlilerinKayitlariniDoldur(db::Database& v, grid::Grid& g, KayitFormuTuru tur)
{
    // The rows a layout prints, by their student's boarding number; a
    // student listed twice fills both rows.
    QHash<qint64, QList<int>> satirlar;
    // Each number once, in the order of the rows, so a student on two rows is asked for once.
    QList<qint64> numaralar;
    int sayac = 0;
    // The walk gives 0 after the last ticked row, which ends the loop.
    while (const int r = SonrakiIsaretliSatir(g, sayac, kKayitTik)) {
        const qint64 no = qint64(core::N_TVAL(g.text(r, kKayitKonaklikNo)));
        // operator[] creates an empty list for a number not met before, and that emptiness is what
        // tells a first sight from a repeat.
        auto& l = satirlar[no];
        if (l.isEmpty()) numaralar << no;
        l << r;
    }
    const int kolonlar = KayitKolonSayisi(tur);
    g.beginUpdate();
    // The working columns have to exist before the clearing below writes to them.
    CalismaKolonlariniEkle(g, tur);
    // What an earlier print filled never stands for a student read no more.
    for (auto it = satirlar.cbegin(); it != satirlar.cend(); ++it)
        for (int r : it.value())
            for (int c = kKayitYatak + 1; c <= kolonlar; ++c) g.setText(r, c, QString());
    // A failure comes back as false instead of leaving the function, so endUpdate is reached
    // either way. Rows written by then keep their values and the other ticked ones stay empty from
    // the clearing above.
    const bool tamam = core::KorunanAdim(QStringLiteral("Ogrenci Kayitlarini Oku"), core::HataSonrasi::Birak, [&] {
        db::Transaction tx(v, db::Transaction::Read);
        // Filled for KayitZarfi only; whether it holds a value also decides below between
        // ZarfSatiri and KutukSatiri.
        std::optional<ZarfAdlari> adlar;
        if (tur == KayitFormuTuru::KayitZarfi) adlar.emplace(v);
        const QString sql = QString::fromLatin1(kOgrenciKayitlari) + QLatin1String(kNumaralarla);
        // 1200 different numbers make three statements, of 500, 500 and 200, as mid() cuts the
        // last group short. With nothing ticked no statement runs.
        for (qsizetype ilk = 0; ilk < numaralar.size(); ilk += kNumaraGrubu) {
            const db::Value grup(numaralar.mid(ilk, kNumaraGrubu));
            for (db::Recordset rs = v.query(sql, {grup}); !rs.eof(); rs.moveNext()) {
                const Kayit k{rs};
                const QStringList s = adlar ? ZarfSatiri(k, *adlar) : KutukSatiri(k);
                // Starts at entry 7, which goes to column 9: the seven shown values, among them
                // the number the row was found by, are left untouched. The second bound keeps the
                // writing within the columns of this document kind.
                for (int r : satirlar.value(k.sayi("Ogr_Konaklik_No")))
                    for (int i = kKayitYatak - 1; i < s.size() && i + 2 <= kolonlar; ++i)
                        g.setText(r, i + 2, s.at(i));
            }
        }
    });
    g.endUpdate();
    return tamam;
}

bool KayitListesiniDoldur(grid::Grid& g, KayitFormuTuru tur, const std::function<void(const KayitSatiri&)>& oku)
{
    // Emptied before the reading, so after a failure the old list cannot be taken for the new one.
    g.setMaxRows(0);
    const int kolonlar = KayitKolonSayisi(tur);
    // A failure stops the fill once; what was read stays listed. The rows
    // are made in one step, after the reading.
    QList<QStringList> satirlar;
    // `oku` must hand over its rows before it returns, since the function it is given writes to a
    // list that lives only in this call.
    const bool tamam = core::KorunanAdim(QStringLiteral("Ogrenci Listesini Doldur"), core::HataSonrasi::Birak,
                                         [&] { oku([&satirlar](const QStringList& s) { satirlar << s; }); });
    g.beginUpdate();
    g.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= g.maxRows(); ++r) {
        // Grid rows count from 1 and the list from 0. Entry 0 goes to column 2, so the tick column
        // is not written.
        const QStringList& s = satirlar.at(r - 1);
        for (int i = 0; i < s.size() && i + 2 <= kolonlar; ++i)
            g.setText(r, i + 2, s.at(i));
    }
    g.endUpdate();
    return tamam;
}

bool SeciliOgrenciVarmi(const grid::Grid& g)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.isChecked(r, kKayitTik)) return true;
    return false;
}

QString KanGrubuMetni(const QString& kod)
{
    // Only the eight codes: "0", "" and "01" are no blood group.
    static const QStringList kodlar = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // The code is trimmed for the test and for the lookup alike, so " 3 " counts as "3".
    return kodlar.contains(kod.trimmed()) ? Kod("Ogr_Nufus_Kan_grubu", kod.trimmed()) : QString();
}

// Takes out all blanks of the description; a code that is no blood group stays an empty text.
QString KisaKanGrubuMetni(const QString& kod) { return KanGrubuMetni(kod).remove(QLatin1Char(' ')); }

// No list of codes guards this one or the next: whatever code is stored goes to KodAciklamasi, and
// its answer is returned as it is.
QString CinsiyetKelimesi(const QString& kod) { return Kod("Ogr_Nufus_Cinsiyet", kod.trimmed()); }

QString MedeniHalKelimesi(const QString& kod) { return Kod("Ogr_Nufus_Medeni_Hali", kod.trimmed()); }

QString OgrenciTuruKelimesi(const QString& kod)
{
    static const QStringList kodlar = {"0", "1", "2", "3"};
    // Turkish capitals need a function of their own: i becomes İ, where QString::toUpper would
    // give I. A code outside the four gives an empty text without a lookup.
    return kodlar.contains(kod.trimmed()) ? core::TurkceBuyukHarf(Kod("Ogr_Turu", kod.trimmed())) : QString();
}

QString EvAdresi(const QString& adres, const QString& postaKodu, const QString& semt, const QString& il)
{
    // The stored address is first made into one text and then joined, as the first of four parts,
    // with the postal code, the district and the province.
    return core::AdresMetni(QStringList{core::AdresMetni(adres), core::PostaKodu(postaKodu), semt, il});
}

std::pair<QString, QString> AdresSatirlari(const QString& adres, const QString& postaKodu, int uzunluk)
{
    QString s = adres.trimmed();
    // Added before the breaking, so the code counts towards the length of the lines: "Cad. 5" with
    // code 12345 is broken as "Cad. 5 P.K:12345". A blank code adds nothing, not even the "P.K:".
    if (!postaKodu.trimmed().isEmpty()) s += QStringLiteral(" P.K:") + postaKodu.trimmed();
    const QStringList satirlar = SozcukSinirindaBol(s, uzunluk, 2);
    // Both at() calls need the two entries asked for above to be there, even when the text fits on
    // one line.
    return {satirlar.at(0), satirlar.at(1)};
}

}  // namespace documents
