/*
 * Collects the data of the information form and keeps its editable texts in files. Schools are
 * read from the database into one grid, the students of the ticked schools are then collected into
 * a second, and the print walks both grids through the two functions that find the next ticked
 * row. A student row remembers its school by the row number in the school grid, so that grid must
 * not be refilled or reordered between collecting and printing. The title lines and the notes are
 * independent of this path and are read and written on their own.
 */
#include "documents/OgrenciBilgiFormu.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/PathResolver.h"
#include "platform/text/JoinPresent.h"
#include "settings/SabitBilgiler.h"
#include "students/FormListeleri.h"

namespace documents {

namespace {

QString metin(const db::Field& v) { return core::NZ(v.toVariant()); }
// Goes through a floating-point number and drops any fraction.
int sayi(const db::Field& v) { return int(core::N_TVAL(v.toVariant())); }

// One pass over the school's boarding rows counts every figure; a school
// without students joins no row and counts 0.
const char* kOkulSorgusu =
    "SELECT Okul.Okul_No, Okul.Okul_Adi, Okul.Okul_Il, Okul.Okul_Ilce, Okul.E_Posta, Okul.Telefon, "
    "SUM(CASE WHEN OgrenciGenel.Ogr_Nufus_Cinsiyet = 'K' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN OgrenciGenel.Ogr_Nufus_Cinsiyet = 'E' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN OgrenciGenel.Ogr_Nufus_Cinsiyet = 'K' AND OgrenciGenel.Ogr_Turu = '0' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN OgrenciGenel.Ogr_Nufus_Cinsiyet = 'E' AND OgrenciGenel.Ogr_Turu = '0' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN OgrenciGenel.Ogr_Nufus_Cinsiyet = 'K' AND OgrenciGenel.Ogr_Turu = '1' THEN 1 ELSE 0 END), "
    "SUM(CASE WHEN OgrenciGenel.Ogr_Nufus_Cinsiyet = 'E' AND OgrenciGenel.Ogr_Turu = '1' THEN 1 ELSE 0 END) "
    "FROM Okul LEFT JOIN (OgrenciKonaklik LEFT JOIN OgrenciGenel "
    "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No) "
    "ON Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No "
    "GROUP BY Okul.Okul_No, Okul.Okul_Adi, Okul.Okul_Il, Okul.Okul_Ilce, Okul.E_Posta, Okul.Telefon "
    "ORDER BY Okul.Okul_No";

// BilgiOgrencileri reads the selected columns by position, 0 to 10, so a new column belongs at the
// end. Both joins are left joins: a boarding row without a general record or a department is still
// returned, with nulls in those columns. The boarding number comes last in the order so that
// students equal in everything before it keep a fixed sequence.
const char* kOgrenciSorgusu =
    "SELECT OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
    "OgrenciGenel.Ogr_Baba_Adi, OgrenciGenel.Ogr_Sinif, OgrenciGenel.Ogr_Nufus_Cinsiyet, "
    "OgrenciKonaklik.A_DPYHakTipi, OgrenciGenel.Ogr_Nufus_Dogum_Yeri, OgrenciGenel.Ogr_Nufus_Dogum_Tarih, "
    "BOLUMLER.TXTBOLUMACIKLAMA, OgrenciGenel.Ogr_Turu "
    "FROM (OgrenciKonaklik LEFT JOIN OgrenciGenel ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No) "
    "LEFT JOIN BOLUMLER ON BOLUMLER.LNGOKULNO = OgrenciKonaklik.A_Ogr_Okul_No "
    "AND BOLUMLER.LNGBOLUMSIRA = OgrenciGenel.Ogr_BolumNo "
    "WHERE OgrenciKonaklik.A_Ogr_Okul_No = ? "
    "ORDER BY OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, OgrenciGenel.Ogr_Baba_Adi, "
    "OgrenciGenel.Ogr_Baba_Soyadi, OgrenciGenel.Ogr_Sinif, OgrenciGenel.Ogr_Nufus_Cinsiyet, "
    "OgrenciKonaklik.A_DPYHakTipi, OgrenciGenel.Ogr_Nufus_Dogum_Yeri, OgrenciGenel.Ogr_Nufus_Dogum_Tarih, "
    "OgrenciGenel.Ogr_BolumNo, OgrenciGenel.Ogr_Turu, OgrenciKonaklik.A_Ogr_Konaklik_No";

// Both lists are read by the same index, so there must be a width for each heading; a shorter
// width list would be read past its end.
void BasliklariYaz(grid::Grid& g, const QStringList& basliklar, const QList<double>& genislikler)
{
    g.setMaxCols(int(basliklar.size()));
    // Drops the rows of an earlier fill; the callers set up the columns here and add rows later.
    g.setMaxRows(0);
    g.setRowHeight(0, 36);  // room for three-line headers
    for (int c = 1; c <= basliklar.size(); ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        g.setColWidth(c, genislikler.at(c - 1));
        // Row -1 addresses the whole column. There are no data rows at this point, so the lock is
        // set for the column and not cell by cell.
        g.setLocked(-1, c, true);
    }
    // The tick cell is locked too: a click on it is the one toggle.
    g.setKind(-1, 1, grid::CellKind::Check);
}

}  // namespace

FizikiKapasite FizikiKapasiteOku()
{
    // The zeros are the fallback for every failure, so a caller cannot tell an unset capacity from
    // a stored 0.
    FizikiKapasite k;
    try {
        // The row is looked up by the school year of the session. Each value falls back on its
        // own: a year with only the girls' figure stored still returns that figure, with 0 for the
        // boys.
        if (const auto a = settings::AyarServisi::yilAyarlari(core::oturum().OgretimYili)) {
            k.kiz = a->barinKiz.value_or(0);
            k.erkek = a->barinErkek.value_or(0);
        }
    } catch (const std::exception&) {
        // No settings file to read: the capacities print empty.
    }
    return k;
}

QList<BilgiOkulu> BilgiOkullari(db::Database& v)
{
    QList<BilgiOkulu> out;
    for (db::Recordset rs = v.query(QString::fromUtf8(kOkulSorgusu)); !rs.eof(); rs.moveNext()) {
        BilgiOkulu o;
        // The indexes 0 to 11 follow the select list of kOkulSorgusu; changing the order there
        // means changing it here.
        o.no = qint64(core::N_TVAL(rs.fields(0).toVariant()));
        o.adi = metin(rs.fields(1));
        o.il = metin(rs.fields(2));
        o.ilce = metin(rs.fields(3));
        o.ePosta = metin(rs.fields(4));
        o.telefon = metin(rs.fields(5));
        // The bed counts look at gender alone, so they need not equal free plus paying boarders.
        // Three girls of types '0', '1' and '2' give yatakKiz 3, dpyKiz 1 and paraliKiz 1.
        o.yatakKiz = sayi(rs.fields(6));
        o.yatakErkek = sayi(rs.fields(7));
        o.dpyKiz = sayi(rs.fields(8));
        o.dpyErkek = sayi(rs.fields(9));
        o.paraliKiz = sayi(rs.fields(10));
        o.paraliErkek = sayi(rs.fields(11));
        out << o;
    }
    return out;
}

// Hands over the students one at a time while the query is still being read. The record passed to
// the callback is a local of the loop, so the callback must copy what it wants to keep.
void BilgiOgrencileri(db::Database& v, qint64 okulNo, const std::function<void(const BilgiOgrencisi&)>& ekle)
{
    for (db::Recordset rs = v.query(QString::fromUtf8(kOgrenciSorgusu), {okulNo}); !rs.eof(); rs.moveNext()) {
        BilgiOgrencisi o;
        o.konaklikNo = qint64(core::N_TVAL(rs.fields(0).toVariant()));
        o.adi = metin(rs.fields(1));
        o.soyadi = metin(rs.fields(2));
        o.babaAdi = metin(rs.fields(3));
        o.sinif = metin(rs.fields(4));
        o.cinsiyet = metin(rs.fields(5));
        o.hakTipi = metin(rs.fields(6));
        o.dogumYeri = metin(rs.fields(7));
        o.dogumTarihi = metin(rs.fields(8));
        o.bolumAdi = metin(rs.fields(9));
        o.turu = metin(rs.fields(10));
        ekle(o);
    }
}

QString HakTipiMetni(const QString& kod)
{
    // The code's decimal text picks the text; anything else prints empty.
    const QStringList& sekiller = students::DpyHakKazanmaSekilleri();
    // The length is tested first because the first character of an empty code must not be read.
    // With five texts in the list "4" picks the last one, while "5", "12" and "x" give an empty
    // text; a single digit also means that no entry beyond index 9 can be reached.
    if (kod.size() != 1 || kod[0] < u'0' || kod[0].unicode() - u'0' >= sekiller.size()) return QString();
    return sekiller.at(kod[0].unicode() - u'0');
}

QString BilgiCinsiyetMetni(const QString& kod)
{
    if (kod == u"E") return QStringLiteral("Erkek");
    if (kod == u"K") return QStringLiteral("Kız");
    return QString();
}

QString DogumYeriYili(const QString& yer, const QString& tarih)
{
    // The year is cut off as the last four characters, which relies on TarihDuzenle putting the
    // year at the end. A birthplace Ankara and a date in 1999 give "Ankara-1999".
    return text::joinPresent({yer, core::TarihDuzenle(tarih).right(4)}, u"-");
}

QString SifirsizSayi(const QString& s)
{
    // The comparison is made on the text and not on its value: " 0 " becomes empty and " 12 "
    // becomes "12", but "00" stays "00".
    const QString t = s.trimmed();
    return t == u"0" ? QString() : t;
}

// Headings and widths are listed in the order of the bilgiokul constants, which the other
// functions use to address the cells. The ninth entry has no heading and no width because it
// belongs to the hidden school number.
void BilgiOkulGridiniHazirla(grid::Grid& g)
{
    BasliklariYaz(g,
                  {QStringLiteral("Seçim"), QStringLiteral("Okul Adı"), QStringLiteral("Konaklığın Fiz.Kapasitesi Kız"),
                   QStringLiteral("Konaklığın Fiz.Kapasitesi Erkek"), QStringLiteral("Kullanılan Yatak Sayısı Kız"),
                   QStringLiteral("Kullanılan Yatak Sayısı Erkek"), QStringLiteral("DPY Öğr.Sayısı Kız"),
                   QStringLiteral("DPY Öğr.Sayısı Erkek"), QString(), QStringLiteral("İL"), QStringLiteral("İLÇE"),
                   QStringLiteral("Paralı Yatılı Kız"), QStringLiteral("Paralı Yatılı Erkek"),
                   QStringLiteral("E Posta"), QStringLiteral("Telefon")},
                  // The capacity columns as wide as "Fiz.Kapasitesi", taken from the school name.
                  {5, 24.6, 10.7, 10.7, 10, 10, 9, 9, 0, 12, 12, 9, 9, 20, 14});
    // Hidden but needed: BilgiOgrencileriniTopla reads the school number from this column to query
    // the students.
    g.setColHidden(bilgiokul::No, true);
}

// The capacity belongs to the house and not to a school, so each row gets the same two figures.
void BilgiOkullariniYaz(grid::Grid& g, const QList<BilgiOkulu>& okullar, FizikiKapasite k)
{
    using namespace bilgiokul;
    g.setMaxRows(int(okullar.size()));
    for (int r = 1; r <= okullar.size(); ++r) {
        const BilgiOkulu& o = okullar.at(r - 1);
        // Ticks are written like the other cells, so a refill does not carry over the choice made
        // on earlier rows.
        g.setText(r, Tik, QStringLiteral("0"));
        g.setText(r, Adi, o.adi);
        g.setText(r, KapasiteKiz, QString::number(k.kiz));
        g.setText(r, KapasiteErkek, QString::number(k.erkek));
        g.setText(r, YatakKiz, QString::number(o.yatakKiz));
        g.setText(r, YatakErkek, QString::number(o.yatakErkek));
        g.setText(r, DpyKiz, QString::number(o.dpyKiz));
        g.setText(r, DpyErkek, QString::number(o.dpyErkek));
        g.setText(r, No, QString::number(o.no));
        g.setText(r, Il, o.il);
        g.setText(r, Ilce, o.ilce);
        g.setText(r, ParaliKiz, QString::number(o.paraliKiz));
        g.setText(r, ParaliErkek, QString::number(o.paraliErkek));
        g.setText(r, EPosta, o.ePosta);
        g.setText(r, Telefon, o.telefon);
    }
}

void BilgiOgrenciGridiniHazirla(grid::Grid& g)
{
    BasliklariYaz(g,
                  {QStringLiteral("Seçim"), QStringLiteral("Adı Soyadı"), QStringLiteral("Baba Adı"),
                   QStringLiteral("Doğum Yeri ve Yılı"), QStringLiteral("Bölümü"), QStringLiteral("Sınıfı"),
                   QStringLiteral("Cinsiyeti (K/E)"), QStringLiteral("Açıklamalar"), QString()},
                  {5, 24, 14, 17, 20, 7, 9, 28, 0});
    // The hidden column holds the link back to the school grid, which SonrakiOgrenciSatiri
    // compares during the print.
    g.setColHidden(bilgiogr::OkulSatiri, true);
}

void BilgiOgrencileriniTopla(db::Database& v, const grid::Grid& okullar, grid::Grid& ogrenciler, bool paraliGosterme)
{
    using namespace bilgiogr;
    // Collecting starts from nothing, so student ticks set before are lost and repeated calls do
    // not add the same students twice.
    ogrenciler.setMaxRows(0);
    for (int i = 1; i <= okullar.maxRows(); ++i) {
        if (!okullar.isChecked(i, bilgiokul::Tik)) continue;
        // The leading zero gives an empty cell a number to read: "" becomes "0", while "123"
        // becomes "0123" and still reads as 123.
        const qint64 okulNo = qint64(core::N_TVAL(QStringLiteral("0") + okullar.text(i, bilgiokul::No)));
        BilgiOgrencileri(v, okulNo, [&](const BilgiOgrencisi& o) {
            // Leaves the callback only, so this student is skipped and the loop goes on with the
            // next. Every type other than "1", an empty one included, stays in the list.
            if (paraliGosterme && o.turu == u"1") return;
            // Rows are appended after those of the schools handled before, which keeps the
            // students of one school together.
            const int r = ogrenciler.maxRows() + 1;
            ogrenciler.setMaxRows(r);
            ogrenciler.setText(r, Tik, QStringLiteral("0"));
            ogrenciler.setText(r, AdiSoyadi, o.adi + u' ' + o.soyadi);
            ogrenciler.setText(r, BabaAdi, o.babaAdi);
            ogrenciler.setText(r, Dogum, DogumYeriYili(o.dogumYeri, o.dogumTarihi));
            ogrenciler.setText(r, Bolumu, o.bolumAdi);
            ogrenciler.setText(r, Sinifi, o.sinif);
            ogrenciler.setText(r, Cinsiyeti, BilgiCinsiyetMetni(o.cinsiyet));
            ogrenciler.setText(r, Aciklama, HakTipiMetni(o.hakTipi));
            // This is the row in the school grid and not the school number: a school numbered 500
            // in row 3 is stored as "3".
            ogrenciler.setText(r, OkulSatiri, QString::number(i));
        });
    }
}

bool IsaretliOgrenciVarmi(const grid::Grid& ogrenciler)
{
    for (int r = 1; r <= ogrenciler.maxRows(); ++r)
        if (ogrenciler.isChecked(r, bilgiogr::Tik)) return true;
    return false;
}

// The search starts after the given row, so the caller begins with 0 and passes each result back
// in. With ticked rows 2, 5 and 7 for a school, the results are 2, 5, 7 and then 0.
int SonrakiOgrenciSatiri(const grid::Grid& ogrenciler, int okulSatiri, int ogrenciSatiri)
{
    const QString okul = QString::number(okulSatiri);
    for (int r = ogrenciSatiri + 1; r <= ogrenciler.maxRows(); ++r)
        if (ogrenciler.isChecked(r, bilgiogr::Tik) && ogrenciler.text(r, bilgiogr::OkulSatiri).trimmed() == okul)
            return r;
    return 0;
}

int SonrakiOkulSatiri(const grid::Grid& okullar, const grid::Grid& ogrenciler, int okulSatiri)
{
    // A ticked school without a ticked student is passed over, so it yields no form without names.
    // A school unticked after collecting is skipped as well, even if its students are still listed
    // and ticked.
    for (int r = okulSatiri + 1; r <= okullar.maxRows(); ++r)
        if (okullar.isChecked(r, bilgiokul::Tik) && SonrakiOgrenciSatiri(ogrenciler, r, 0) != 0) return r;
    return 0;
}

QString BaslikDosyasi()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/BFBaslik.txt"));
}

QString AltBaslikDosyasi()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/OgrenciBilgiAltBAslik.sp"));
}

// The limit is applied twice, in the read and on its result, so callers get no more than two lines
// even from a longer file.
QStringList BaslikOku()
{
    // A short file (or none) leaves the missing lines empty.
    return ini::readLines(BaslikDosyasi(), 2).mid(0, 2);
}

bool BaslikKaydet(const QString& baslik1, const QString& baslik2)
{
    // The order is fixed, first title then second, because BaslikOku returns them by position.
    return ini::writeLines(BaslikDosyasi(), {baslik1.trimmed(), baslik2.trimmed()});
}

// The list must hold kAltBaslikSatirSayisi entries, since AltBaslikGridiniHazirla reads that many
// by index. The first entry is written as two adjoining literals but is one line.
QStringList VarsayilanAltBaslik()
{
    // Nine spaces indent the second to fifth lines beneath the first, which opens with "Not :".
    const QString girinti(9, u' ');
    return {QStringLiteral("Not : 1- Bu form üç nüsha doldurularak, birer örneği Milli Eğitim Müdürlüğüne ve en geç "
                           "........... / ............. / ........... tarihinde Bakanlıkta "),
            girinti + QStringLiteral("bulunacak sekilde doğrudan Erkek Teknik Öğretim Müdürlüğüne fönderilecek, bir "
                                     "öğneği de okulda saklanacaktır."),
            girinti + QStringLiteral("2- Lise, Son sınıf öğrencilerinden başlayarak sınıf sırasına göre yazılacaktır."),
            girinti + QStringLiteral("3- Açıklamalar sütununa, öğrencinin merkezi sistemle, mahalli sınavla, öğrenmen "
                                     "çocuğu veya YİBO-PİO kontenjanından mı"),
            girinti + QStringLiteral("parasız yatılılığa girmeye hak kazandığı yazılacaktır.")};
}

// Call this before AltBaslikOku: it creates the rows and the default texts that remain when no
// stored notes can be loaded.
void AltBaslikGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(1);
    g.setMaxRows(kAltBaslikSatirSayisi);
    g.setColWidth(1, 150);
    // Row -1 addresses all rows, so the general height comes first and the header's 0 after it,
    // where it cannot be replaced.
    g.setRowHeight(-1, 12);
    g.setRowHeight(0, 0);  // five lines of notes: no column header over them
    const QStringList satirlar = VarsayilanAltBaslik();
    for (int r = 1; r <= kAltBaslikSatirSayisi; ++r) g.setText(r, 1, satirlar.at(r - 1));
}

bool AltBaslikOku(grid::Grid& g)
{
    const bool okundu = grid::loadGrid(g, AltBaslikDosyasi());
    // Done whether or not the load worked; the result is kept above so that it can still be
    // returned.
    g.setRowHeight(0, 0);  // whatever header the saving run had
    return okundu;
}

bool AltBaslikKaydet(const grid::Grid& g)
{
    // Writes to the same path that AltBaslikOku loads from, so saved notes replace the defaults
    // the next time they are read.
    return grid::saveGrid(g, AltBaslikDosyasi(), grid::FileMode::Full);
}

QStringList AltBaslikSatirlari(const grid::Grid& g)
{
    QStringList out;
    // The count is fixed and does not follow the grid's row count, so the result has five entries
    // and blank notes keep their place.
    for (int r = 1; r <= kAltBaslikSatirSayisi; ++r) out << g.text(r, 1);
    return out;
}

}  // namespace documents
