/*
 * Picks the column where typing starts in a new row, then moves focus and caret there; a row out
 * of range changes nothing.
 */
#include "platform/grid/AddedRow.h"

#include "platform/grid/GridView.h"

#include <QTableWidget>

#include <algorithm>

namespace grid {

namespace {

// Returns 0 for none, as columns count from 1.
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
    // A row without entry cells still gets the caret: from 9 in a grid of 6 columns gives 6.
    if (c == 0) c = std::clamp(from, 1, g.maxCols());
    view.setFocus(Qt::OtherFocusReason);
    // Code reading the grid "through the current cell" finds the new row too.
    g.setCurrent(r, c);
    g.setActiveCell(r, c);
    view.ensureVisible(r, c);
    g.markNewRow(r);
}

void caretToAddedRow(QTableWidget& table, int r, int from)
{
    if (r < 0 || r >= table.rowCount() || table.columnCount() < 1) return;
    const int c = std::clamp(from, 0, table.columnCount() - 1);
    table.setFocus(Qt::OtherFocusReason);
    table.setCurrentCell(r, c);
    // A cell without an item gets the caret but no editor.
    if (table.currentRow() == r && table.item(r, c)) table.editItem(table.item(r, c));
}

}  // namespace grid
