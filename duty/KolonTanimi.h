#pragma once
// The columns of a duty grid as one table: heading, width (character units;
// 0 hides) and cell kind per column.

#include "platform/grid/GridTypes.h"

#include <initializer_list>

namespace duty {

struct KolonTanimi {
    int sutun;
    const char* baslik;  // UTF-8
    double genislik;
    grid::CellKind tur;
};

// Empties the grid (no rows), gives it the table's columns and sets each
// column's heading, width and kind.
void KolonlariKur(grid::Grid& g, std::initializer_list<KolonTanimi> kolonlar);

}  // namespace duty
