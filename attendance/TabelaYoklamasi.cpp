/*
 * Counts two groups of students and shows them in a grid of three meals by seven columns.
 * TabelaGridiniHazirla must run first, since it sets the size, headings and locks that
 * TabelaGrideYaz relies on. The same two counts go into every meal row.
 */
#include "attendance/TabelaYoklamasi.h"

#include "platform/grid/Grid.h"

namespace attendance {

TabelaSayilari TabelaSay(db::Database& v)
{
    TabelaSayilari s;
    // The join counts only numbers present in both tables, once per matching pair of rows, as
    // COUNT is not distinct here.
    s.parali = v.scalar(QStringLiteral("SELECT COUNT(K.A_Ogr_Konaklik_No) FROM OgrenciKonaklik AS K INNER JOIN "
                                       "OgrenciGenel AS G ON G.Ogr_Konaklik_No = K.A_Ogr_Konaklik_No WHERE "
                                       "G.Ogr_Turu = '1'"))
                   .asInt();
    // The parentheses are needed: AND binds tighter than OR, so without them type '0' students
    // lacking an Ogr_Numarasi would be counted too.
    s.parasiz = v.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciGenel WHERE (Ogr_Turu = '0' OR Ogr_Turu = '2') "
                                        "AND Ogr_Numarasi IS NOT NULL"))
                    .asInt();
    return s;
}

void TabelaGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(7);
    g.setMaxRows(3);
    const char* const basliklar[] = {"ZAMAN",
                                     "Yatılı Öğr. Sayısı",
                                     "Paralı Yemek Yiyen Öğr. Say.",
                                     "İdareci",
                                     "Nöbetçi Belletici",
                                     "Paralı Yemek Yiyen Per. Say.",
                                     "Parasız Yemek Yiyen Per. Say.",
                                     "Toplam"};
    // Column 0 is the row-header column, hence eight texts for seven columns.
    for (int c = 0; c <= 7; ++c) g.setHeaderText(c, QString::fromUtf8(basliklar[c]));
    const char* const ogunler[] = {"SABAH", "ÖĞLE", "AKŞAM"};
    for (int r = 1; r <= 3; ++r) {
        g.setRowHeaderText(r, QString::fromUtf8(ogunler[r - 1]));
        // Columns 1 and 2 are locked because TabelaGrideYaz fills them from the counts.
        g.setLocked(r, 1, true);
        g.setLocked(r, 2, true);
    }
}

void TabelaGrideYaz(grid::Grid& g, const TabelaSayilari& s)
{
    for (int r = 1; r <= 3; ++r) {
        g.setText(r, 2, QString::number(s.parali));
        g.setText(r, 1, QString::number(s.parasiz));
    }
}

}  // namespace attendance
