/*
 * Reads the choices for the filter lists and fills the attendance grid from the year's student and
 * placement tables. The grid's columns are set up first; each later fill empties the rows and
 * writes them anew from one query, whose conditions and order follow the filter. Column positions
 * are shared by the setup and the fill, so a change in one must be made in the other.
 */
#include "attendance/DefterOgrencileri.h"

#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

namespace attendance {

namespace {

// Returns the first column of every row, so a query passed here should select just the one value
// it lists.
QStringList liste(db::Database& v, const QString& sql, const db::Params& p = {})
{
    QStringList out;
    db::Recordset rs = v.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value()).trimmed();
    return out;
}

}  // namespace

QStringList DefterSiniflari(db::Database& v)
{
    return liste(v, QStringLiteral("SELECT Ogr_Sinif FROM OgrenciGenel GROUP BY Ogr_Sinif"));
}

QStringList DefterBinalari(db::Database& v)
{
    return liste(v, QStringLiteral("SELECT ODA_Bina_No FROM Oda GROUP BY ODA_Bina_No"));
}

QStringList DefterKatlari(db::Database& v, const QString& bina)
{
    return liste(v, QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? GROUP BY ODA_Kat_No"),
                 {bina.trimmed()});
}

QStringList DefterOdalari(db::Database& v, const QString& bina, const QString& kat)
{
    return liste(v,
                 QStringLiteral("SELECT ODA_Oda_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? GROUP BY ODA_Oda_No"),
                 {bina.trimmed(), kat.trimmed()});
}

void DefterGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(9);
    g.setMaxRows(0);
    const char* basliklar[9] = {"Seç", "Konaklik No'su", "Okul No'su", "Öğrenci Adı", "Öğrenci Soyadı",
                                "Oda_Kat-Bina", "Bina", "Kat", "Oda"};
    const double genislikler[9] = {3.75, 7.5, 7.4, 18, 18, 0, 0, 0, 0};
    for (int c = 1; c <= 9; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislikler[c - 1]);
        // Columns 6 to 9 stay hidden whatever the filter says; they only carry the placement that
        // the fill writes into them.
        g.setColHidden(c, c >= 6);
    }
    g.setKind(-1, 1, grid::CellKind::Check);
}

void DefterOgrencileriniYaz(grid::Grid& g, db::Database& v, const DefterFiltresi& f)
{
    g.setMaxRows(0);
    // The join lists only students who have a placement row. The text already ends in a WHERE
    // condition, which lets every later condition start with AND.
    QString sql = QStringLiteral(
        "SELECT A_Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No "
        "FROM OgrenciKonaklik, OgrenciGenel WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No");
    db::Params p;
    // Adds the condition and its value together: the placeholders are matched by position, so the
    // values must be pushed in the order their question marks appear in the text.
    auto kosul = [&](const QString& deger, const char* ifade) {
        if (deger.isEmpty()) return;
        sql += QString::fromLatin1(ifade);
        p.push_back(deger);
    };
    kosul(f.bina.trimmed(), " AND A_Ogr_Bina_No=?");
    kosul(f.kat.trimmed(), " AND A_Ogr_Kat_No=?");
    kosul(f.oda.trimmed(), " AND A_Ogr_Oda_No=?");
    kosul(f.sinif, " AND Ogr_Sinif=?");
    // Both bounds are inclusive and independent: 100 and 120 give the numbers 100 to 120, while
    // 100 and 0 give everything from 100 up.
    if (f.baslangic > 0) {
        sql += QStringLiteral(" AND Ogr_Konaklik_No>=?");
        p.push_back(f.baslangic);
    }
    if (f.bitis > 0) {
        sql += QStringLiteral(" AND Ogr_Konaklik_No<=?");
        p.push_back(f.bitis);
    }
    // A page per room needs the students of a room next to each other, so the placement order
    // overrides the chosen sort; within a room they go by number.
    if (f.sayfaBasi)
        sql += QStringLiteral(" ORDER BY A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, Ogr_Konaklik_No");
    else if (f.sira == DefterSirasi::Soyad)
        sql += QStringLiteral(" ORDER BY Ogr_Soyadi");
    else if (f.sira == DefterSirasi::Ad)
        sql += QStringLiteral(" ORDER BY Ogr_Adi");
    else
        sql += QStringLiteral(" ORDER BY Ogr_Konaklik_No");
    db::Recordset rs = v.query(sql, p);
    for (int r = 1; !rs.eof(); rs.moveNext(), ++r) {
        g.setMaxRows(r);
        const QString bina = core::Metin(rs.fields(4).value()).trimmed();
        const QString kat = core::Metin(rs.fields(5).value()).trimmed();
        const QString oda = core::Metin(rs.fields(6).value()).trimmed();
        // A zero is put before the school number, so 123 is shown as 0123 and an empty one as 0.
        // Column 6 joins the placement without separators: building A, floor 2, room 15 gives
        // A215.
        const QString hucreler[9] = {QStringLiteral("1"),
                                     core::Metin(rs.fields(0).value()).trimmed(),
                                     u'0' + core::Metin(rs.fields(1).value()).trimmed(),
                                     core::Metin(rs.fields(2).value()),
                                     core::Metin(rs.fields(3).value()),
                                     f.sayfaBasi ? bina + kat + oda : QString(),
                                     f.sayfaBasi ? bina : QString(),
                                     f.sayfaBasi ? kat : QString(),
                                     f.sayfaBasi ? oda : QString()};
        for (int c = 1; c <= 9; ++c) g.setText(r, c, hucreler[c - 1]);
    }
}

}  // namespace attendance
