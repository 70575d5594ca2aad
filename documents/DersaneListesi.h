#pragma once
// The tutoring-centre list: every boarding student whose tutoring tick is
// set, with the centre's name, in the screen's grid that ar_dershane prints
// row by row. No windows.

#include "platform/db/Database.h"

#include <vector>

namespace grid { class Grid; }

namespace documents {

struct DersaneSatiri {
    qint64 konaklikNo = 0;
    QString adi, soyadi, dershane;
};

// Students with both rows and A_Ogr_Dershane "1" (a centre name without the
// tick does not count), by boarding number.
std::vector<DersaneSatiri> DersaneyeGidenler(db::Database& v);

// Grid columns: boarding number, first name, surname, centre, a hidden one.
void DersaneGridiniHazirla(grid::Grid& g);
// Writes the rows; an empty list leaves one empty row.
void DersaneGrideYaz(grid::Grid& g, const std::vector<DersaneSatiri>& satirlar);

}  // namespace documents
