#include "platform/grid/AddedRow.h"

#include "platform/grid/GridView.h"

#include <algorithm>

namespace grid {

namespace {

int firstEntryCell(const Grid& g, int r, int from)
{
    for (int c = std::max(from, 1); c <= g.maxCols(); ++c)
        if (g.isEntryCell(r, c)) return c;
    return 0;
}

}  // namespace

void caretToAddedRow(GridView& view, int r, int from)
{
    Grid& g = *view.grid();
    if (r < 1 || r > g.maxRows() || g.maxCols() < 1) return;
    int c = firstEntryCell(g, r, from);
    if (c == 0) c = firstEntryCell(g, r, 1);
    if (c == 0) c = std::clamp(from, 1, g.maxCols());
    view.setFocus(Qt::OtherFocusReason);
    // Code reading the grid "through the current cell" finds the new row too.
    g.setCurrent(r, c);
    g.setActiveCell(r, c);
    view.ensureVisible(r, c);
    g.markNewRow(r);
}

}  // namespace grid
