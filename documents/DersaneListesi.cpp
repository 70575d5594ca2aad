/*
 * Reads the boarders whose tutoring tick is set and writes them to a grid with fixed column
 * numbers. The grid has to be laid out first, since the writer sets only the row count and the
 * texts of the four visible columns.
 */
#include "documents/DersaneListesi.h"

#include "core/Degerler.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

namespace documents {

std::vector<DersaneSatiri> DersaneyeGidenler(db::Database& v)
{
    std::vector<DersaneSatiri> out;
    db::Recordset rs = v.query(QStringLiteral(
        "SELECT A_Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, A_Ogr_Gittigi_Dershane FROM OgrenciKonaklik, OgrenciGenel "
        "WHERE Ogr_Konaklik_No = A_Ogr_Konaklik_No AND A_Ogr_Dershane = '1' ORDER BY A_Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) {
        DersaneSatiri s;
        s.konaklikNo = rs.fields(0).asInt();
        s.adi = core::NZ(rs.fields(1).toVariant());
        s.soyadi = core::NZ(rs.fields(2).toVariant());
        s.dershane = core::NZ(rs.fields(3).toVariant());
        out.push_back(std::move(s));
    }
    return out;
}

void DersaneGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(5);
    g.setMaxRows(0);
    const QStringList basliklar = {QStringLiteral("Konaklik No'su"), QStringLiteral("Öğrenci Adı"),
                                   QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Dershane Adı"),
                                   QStringLiteral("Evci Adresi 2")};
    // Widths pair with the captions by position, column c taking index c - 1, so a new column
    // needs an entry in both and a higher column count.
    const double genislik[5] = {8.08, 20, 20, 39, 0};
    for (int c = 1; c <= 5; ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setColHidden(5, true);
    g.setRowHeight(0, 24);
    g.setLocked(-1, -1, true);
}

void DersaneGrideYaz(grid::Grid& g, const std::vector<DersaneSatiri>& satirlar)
{
    g.beginUpdate();
    // Seven students give seven rows and none still gives one, so a report that walks the grid up
    // to its row count gets a record either way.
    g.setMaxRows(std::max<int>(1, int(satirlar.size())));
    int r = 0;
    for (const DersaneSatiri& s : satirlar) {
        // Raised before the first write, because row 0 is the header.
        ++r;
        g.setText(r, 1, QString::number(s.konaklikNo));
        g.setText(r, 2, s.adi);
        g.setText(r, 3, s.soyadi);
        g.setText(r, 4, s.dershane);
    }
    g.endUpdate();
}

}  // namespace documents
