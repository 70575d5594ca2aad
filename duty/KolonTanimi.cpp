/*
 * Turns a column table into grid settings; the grid gets as many columns as the highest number
 * listed, so the entries may stand in any order.
 */
#include "duty/KolonTanimi.h"

#include "platform/grid/Grid.h"

#include <algorithm>

namespace duty {

void KolonlariKur(grid::Grid& g, std::initializer_list<KolonTanimi> kolonlar)
{
    int son = 0;
    for (const KolonTanimi& k : kolonlar) son = std::max(son, k.sutun);
    g.setMaxRows(0);
    g.setMaxCols(son);
    for (const KolonTanimi& k : kolonlar) {
        g.setHeaderText(k.sutun, QString::fromUtf8(k.baslik));
        g.setColWidth(k.sutun, k.genislik);
        g.setKind(-1, k.sutun, k.tur);
    }
}

}  // namespace duty
