/*
 * Prepares and fills the two student grids, by boarding type and by gender, and supplies the tick
 * settings and the check made before printing. For each list one function sets up the columns and
 * another empties the grid and refills it from a query, adding rows without a tick. Query fields
 * are read by their position in the SELECT and written to the column constants of the list's own
 * namespace, so a change to a SELECT list must be carried into the numbers in its loop. The fill
 * functions set no captions or widths, so the grid has to be prepared first.
 */
#include "documents/OgrenciListesi.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/KodAciklamasi.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

namespace documents {

namespace {

QString metin(const db::Field& f) { return core::NZ(f.toVariant()); }
// An address as stored (the padding of its lines tells them apart), printed.
QString adres(const db::Field& f)
{
    const QVariant v = f.toVariant();
    return core::AdresMetni(v.isNull() ? QString() : v.toString());
}

// no is the grid column number, so the entries of a list may stand in any order.
struct Kolon {
    int no;
    const char* baslik;
    double genislik;
};

// Shared setup of both grids: sets the column count, drops all rows, then writes captions and
// widths. Row 0 is the caption row; data rows count from 1.
void gridiHazirla(grid::Grid& g, int kolonSayisi, std::initializer_list<Kolon> kolonlar)
{
    g.setMaxCols(kolonSayisi);
    g.setMaxRows(0);
    for (const Kolon& k : kolonlar) {
        g.setHeaderText(k.no, QString::fromUtf8(k.baslik));
        g.setColWidth(k.no, k.genislik);
    }
    g.setRowHeight(0, 24);  // two-line captions
    // The tick cell is locked: a click on the row is the one toggle.
    g.setKind(-1, 1, grid::CellKind::Check);
    // Locks the whole grid, not just the tick column: -1 stands for every row and every column.
    g.setLocked(-1, -1, true);
}

// Ticks are empty when a row is made.
int satirAc(grid::Grid& g)
{
    // On an empty grid this gives row 1. The row must exist before its cells are written, so the
    // count is raised first.
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, 1, QString());
    return r;
}

}  // namespace

IsaretAyarlari OgrenciListesiIsaretAyarlari()
{
    IsaretAyarlari a;
    a.isaretleYazisi = QStringLiteral("Tüm Öğrenciler İş&aretli");
    a.kaldirYazisi = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
    a.ilkBasisKaldirir = false;
    // An unticked row can therefore hold either "0", after its tick was cleared, or empty text, as
    // satirAc leaves it; code that tests ticks must accept both as unticked.
    a.isaretsizDeger = QStringLiteral("0");
    a.bosIzgaradaYaziDegisir = false;
    a.satirTiklamasi = SatirTiklamasi::IsaretliIseKaldir;
    a.siralama = SiralamaTuru::Degisen;
    // Must stay equal to Secim in both column namespaces and to the column made a check cell in
    // gridiHazirla.
    a.isaretKolonu = 1;
    return a;
}

SeciliKayit SeciliKayitVarmi(const grid::Grid& g)
{
    // Tested first because the search below also answers 0 for an empty grid, and the caller has
    // to tell the two cases apart.
    if (g.maxRows() < 1)
        return SeciliKayit::BosIzgara;
    // A cursor of its own, starting before the first row, so the check looks through the whole
    // grid and leaves a report's position alone.
    int sayac = 0;
    return SonrakiIsaretliSatir(g, sayac) != 0 ? SeciliKayit::Var : SeciliKayit::IsaretYok;
}

// The comparison is exact: "e", a blank or a missing code all give empty text.
QString ListeCinsiyetYazisi(const QString& kod)
{
    if (kod == u"E")
        return QStringLiteral("ERKEK");
    if (kod == u"K")
        return QStringLiteral("KADIN");
    return {};
}

void OgrenciListesiGridiniHazirla(grid::Grid& g)
{
    using namespace ogrenciliste;
    gridiHazirla(g, KolonSayisi,
                 {{Secim, "Seçim", 5.2},  // wide enough for its caption, taken from the name
                  {KonaklikNo, "Kon. Sno.", 7},
                  {AdiSoyadi, "Adı Soyadı", 21.3},
                  {OkulNo, "Okul No", 7},
                  {OkulAdi, "OKUL ADI", 24},
                  {Sinifi, "Sınıfı", 7},
                  {Bolumu, "Bölümü", 18},
                  {YatakNo, "YatakNo", 7},
                  {OdaNo, "OdaNo", 7},
                  {YatiliDurumu, "Yatılı Durumu", 13},
                  {VeliAdresi, "Veli Adresi", 30},
                  {Cinsiyet, "Cinsiyet", 8}});
}

void OgrenciListesiniDoldur(db::Database& v, grid::Grid& g, bool parali, bool parasiz)
{
    using namespace ogrenciliste;
    // Old rows go before the query runs, so a query that finds nobody leaves an empty grid.
    g.setMaxRows(0);
    // The LEFT JOINs keep students without an OgrenciKonaklik row. School and department are both
    // reached through that row's school number, so for such a student they are empty along with
    // bed and room.
    QString sql = QStringLiteral(
        "SELECT OgrenciGenel.Ogr_Konaklik_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
        "OgrenciGenel.Ogr_Numarasi, Okul.Okul_Adi, OgrenciGenel.Ogr_Sinif, BOLUMLER.TXTBOLUMACIKLAMA, "
        "OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_Ogr_Oda_No, OgrenciGenel.Ogr_Turu, "
        "OgrenciGenel.Ogr_Veli_Ev_Adresi, OgrenciGenel.Ogr_Nufus_Cinsiyet "
        "FROM ((OgrenciGenel LEFT JOIN OgrenciKonaklik "
        "ON OgrenciGenel.Ogr_Konaklik_No = OgrenciKonaklik.A_Ogr_Konaklik_No) "
        "LEFT JOIN Okul ON Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No) "
        "LEFT JOIN BOLUMLER ON BOLUMLER.LNGOKULNO = OgrenciKonaklik.A_Ogr_Okul_No "
        "AND BOLUMLER.LNGBOLUMSIRA = OgrenciGenel.Ogr_BolumNo");
    db::Params p;
    // Each branch must supply as many parameters as its text has question marks. Both boxes ticked
    // is not the same as neither: IN ('1','0') drops students whose type is something else or
    // null, while no WHERE clause lists them too.
    if (parali && parasiz) {
        sql += QStringLiteral(" WHERE OgrenciGenel.Ogr_Turu IN (?,?)");
        p = {QStringLiteral("1"), QStringLiteral("0")};
    } else if (parali || parasiz) {
        sql += QStringLiteral(" WHERE OgrenciGenel.Ogr_Turu = ?");
        // Reached with exactly one box ticked, so a false parali means the free boarders.
        p = {parali ? QStringLiteral("1") : QStringLiteral("0")};
    }
    // The last key, Ogr_Konaklik_No, settles the order of students who are equal in all the
    // others.
    sql += QStringLiteral(
        " ORDER BY OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
        "OgrenciGenel.Ogr_Sinif, OgrenciKonaklik.A_Ogr_Okul_No, OgrenciGenel.Ogr_Konaklik_No");
    QString turKolonu = QStringLiteral("Ogr_Turu");
    g.beginUpdate();
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext()) {
        const int r = satirAc(g);
        g.setText(r, KonaklikNo, metin(rs.fields(0)));
        // Trimming removes the joining blank when the first name or the surname is missing.
        g.setText(r, AdiSoyadi, (metin(rs.fields(1)) + u' ' + metin(rs.fields(2))).trimmed());
        g.setText(r, OkulNo, metin(rs.fields(3)));
        g.setText(r, OkulAdi, metin(rs.fields(4)));
        g.setText(r, Sinifi, metin(rs.fields(5)));
        g.setText(r, Bolumu, metin(rs.fields(6)));
        g.setText(r, YatakNo, metin(rs.fields(7)));
        g.setText(r, OdaNo, metin(rs.fields(8)));
        // The column name tells KodAciklamasi which code is meant; field 9 is that same Ogr_Turu.
        g.setText(r, YatiliDurumu, core::KodAciklamasi(turKolonu, metin(rs.fields(9))));
        g.setText(r, VeliAdresi, adres(rs.fields(10)));
        g.setText(r, Cinsiyet, ListeCinsiyetYazisi(metin(rs.fields(11))));
    }
    g.endUpdate();
}

void CinsiyetListesiGridiniHazirla(grid::Grid& g)
{
    using namespace cinsiyetliste;
    // Here the school number comes first and Konaklik No ninth, so the column constants of the two
    // lists are not interchangeable.
    gridiHazirla(g, KolonSayisi,
                 {{Secim, "Seçim", 5.2},  // wide enough for its caption, taken from the name
                  {OkulNo, "Okul No", 7},
                  {AdiSoyadi, "Adı Soyadı", 21.3},
                  {Cinsiyet, "Cinsiyet", 8},
                  {BinaNo, "Bina No", 7},
                  {KatNo, "Kat No", 6},
                  {OdaNo, "Oda No", 6},
                  {YatakNo, "Yatak No", 7},
                  {KonaklikNo, "Konaklik No", 9},
                  {VeliAdresi, "Veli Adresi", 30}});
}

// Works like OgrenciListesiniDoldur, but with one fixed condition. The gender is compared as a
// bound parameter, so students with a null gender appear in neither list.
void CinsiyetListesiniDoldur(db::Database& v, grid::Grid& g, const QString& cinsiyet)
{
    using namespace cinsiyetliste;
    g.setMaxRows(0);
    // Only OgrenciKonaklik is joined, since this grid shows neither school name nor department; a
    // student without a row there gets empty building, floor, room and bed cells.
    const QString sql = QStringLiteral(
        "SELECT OgrenciGenel.Ogr_Numarasi, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
        "OgrenciGenel.Ogr_Nufus_Cinsiyet, OgrenciKonaklik.A_Ogr_Bina_No, OgrenciKonaklik.A_Ogr_Kat_No, "
        "OgrenciKonaklik.A_Ogr_Oda_No, OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciGenel.Ogr_Konaklik_No, "
        "OgrenciGenel.Ogr_Veli_Ev_Adresi "
        "FROM OgrenciGenel LEFT JOIN OgrenciKonaklik "
        "ON OgrenciGenel.Ogr_Konaklik_No = OgrenciKonaklik.A_Ogr_Konaklik_No "
        "WHERE OgrenciGenel.Ogr_Nufus_Cinsiyet = ? "
        "ORDER BY OgrenciGenel.Ogr_Numarasi, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
        "OgrenciGenel.Ogr_Konaklik_No");
    g.beginUpdate();
    for (db::Recordset rs = v.query(sql, {cinsiyet}); !rs.eof(); rs.moveNext()) {
        const int r = satirAc(g);
        // The positions follow this SELECT, not the one of the other list: field 0 is the school
        // number here and Konaklik No is field 8.
        g.setText(r, OkulNo, metin(rs.fields(0)));
        g.setText(r, AdiSoyadi, (metin(rs.fields(1)) + u' ' + metin(rs.fields(2))).trimmed());
        g.setText(r, Cinsiyet, ListeCinsiyetYazisi(metin(rs.fields(3))));
        g.setText(r, BinaNo, metin(rs.fields(4)));
        g.setText(r, KatNo, metin(rs.fields(5)));
        g.setText(r, OdaNo, metin(rs.fields(6)));
        g.setText(r, YatakNo, metin(rs.fields(7)));
        g.setText(r, KonaklikNo, metin(rs.fields(8)));
        g.setText(r, VeliAdresi, adres(rs.fields(9)));
    }
    g.endUpdate();
}

}  // namespace documents
