/*
 * Fills two tick grids, the second built from the first. Both are prepared first, then the halls
 * are loaded, and only then the students, because the student load takes its halls, their order
 * and their ticks from the hall grid and not from the database. The hall's label and its building,
 * floor and room are copied into each student row, so a reader of that list can group it by hall
 * without the hall grid. Nothing is kept between calls; the grids hold all the state.
 */
#include "attendance/EtutListesi.h"

#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

namespace attendance {

namespace {

// Dropping the rows first makes a grid that is prepared again start empty. Row -1 addresses a
// whole column, so the locks and the check kind are set once here and not per row; only the tick
// column stays open to the user.
void sutunlariKur(grid::Grid& g, std::initializer_list<std::pair<const char*, double>> sutunlar)
{
    g.setMaxRows(0);
    g.setMaxCols(int(sutunlar.size()));
    int c = 0;
    for (const auto& [baslik, genislik] : sutunlar) {
        ++c;
        // The tick column has no heading (a blank, not the column letter).
        g.setHeaderText(c, *baslik ? QString::fromUtf8(baslik) : QStringLiteral(" "));
        g.setColWidth(c, genislik);
        g.setLocked(-1, c, c != 1);
    }
    g.setKind(-1, 1, grid::CellKind::Check);
    g.setRowHeight(0, 22);  // two-line headings
}

// Returns the new row's index, counted from 1: an empty grid has maxRows() 0, so its first row is
// 1.
int satirEkle(grid::Grid& g)
{
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, 1, QStringLiteral("1"));
    return r;
}

}  // namespace

void EtutSalonGridiniHazirla(grid::Grid& g)
{
    // The tick columns are named as the other lists name theirs.
    sutunlariKur(g, {{"Seç", 3.8}, {"Bina", 6}, {"Kat", 6}, {"Oda", 6}, {"Etüt Açıklama", 14}, {"Bina/Kat/Oda/Açıklama", 28}});
}

void EtutOgrenciGridiniHazirla(grid::Grid& g)
{
    sutunlariKur(g, {{"Seç", 3.8},
                     {"Konaklik No", 9},
                     {"Adı Soyadı", 22},
                     {"Sınıfı", 7},
                     {"Bina", 5},
                     {"Kat", 5},
                     {"Oda", 5},
                     {"Etüt Açıklama", 30},
                     {"Etüt Bina", 7},
                     {"Etüt Kat", 7},
                     {"Etüt Oda", 7}});
    g.setAlignment(-1, kListeNo, grid::Align::Right);
}

void EtutSalonlariniYukle(db::Database& v, grid::Grid& salonlar)
{
    salonlar.setMaxRows(0);
    db::Recordset rs = v.query(u"SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Aciklama FROM Oda WHERE ODA_Turu='E' "
                               u"ORDER BY ODA_Bina_No, ODA_Kat_No, ODA_Oda_No");
    salonlar.beginUpdate();
    for (; !rs.eof(); rs.moveNext()) {
        const QString bina = core::Metin(rs.fields(0).value()), kat = core::Metin(rs.fields(1).value()),
                      oda = core::Metin(rs.fields(2).value()), aciklama = core::Metin(rs.fields(3).value());
        const int r = satirEkle(salonlar);
        salonlar.setText(r, kSalonBina, bina);
        salonlar.setText(r, kSalonKat, kat);
        salonlar.setText(r, kSalonOda, oda);
        salonlar.setText(r, kSalonAciklama, aciklama);
        salonlar.setText(r, kSalonEtiket, rooms::YerEtiketi(aciklama, bina, kat, oda));
    }
    salonlar.endUpdate();
}

void EtutOgrencileriniYukle(db::Database& v, const grid::Grid& salonlar, grid::Grid& liste)
{
    liste.setMaxRows(0);
    liste.beginUpdate();
    // One read transaction spans the seat query of each ticked hall and the lookup of each
    // student.
    db::Transaction okuma(v, db::Transaction::Read);
    for (int s = 1; s <= salonlar.maxRows(); ++s) {
        if (!salonlar.isChecked(s, kSalonTik)) continue;
        const QString bina = salonlar.text(s, kSalonBina), kat = salonlar.text(s, kSalonKat),
                      oda = salonlar.text(s, kSalonOda), etiket = salonlar.text(s, kSalonEtiket);
        db::Recordset rs = v.query(u"SELECT Etud_Konaklik_No FROM EtutOgrencileri WHERE Etud_Bina_No=? AND "
                                   u"Etud_Kat_No=? AND Etud_Oda_No=? ORDER BY Etud_Sira",
                                   {bina, kat, oda});
        for (; !rs.eof(); rs.moveNext()) {
            const rooms::OgrenciYeri y = rooms::OgrenciYeriOku(v, rs.fields(0).asInt());
            // Tested before satirEkle, so a seat that is left out leaves no blank row behind.
            if (y.konaklikNo < 1) continue;
            const int r = satirEkle(liste);
            // The order must follow the column enum from kListeNo to kListeEtutOda, since a cell
            // is found by c - kListeNo: column 2 takes entry 0 and column 11 entry 9. y.bina,
            // y.kat and y.oda are the student's own room; the plain bina, kat and oda are the
            // study hall.
            const QString hucreler[] = {QString::number(y.konaklikNo),
                                        y.adi.isEmpty() && y.soyadi.isEmpty() ? QString() : y.adi + u' ' + y.soyadi,
                                        y.sinif, y.bina, y.kat, y.oda, etiket, bina, kat, oda};
            for (int c = kListeNo; c <= kListeEtutOda; ++c) liste.setText(r, c, hucreler[c - kListeNo]);
        }
    }
    liste.endUpdate();
}

// Works on both grids because the tick is column 1 in each.
void TumunuIsaretle(grid::Grid& g, bool isaretli)
{
    g.beginUpdate();
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
    g.endUpdate();
}

}  // namespace attendance
