#pragma once
// Column widths were planned in characters of another platform's font; with
// ours the columns of a grid meant to show them all may need more than its
// width. This helper gives the room back from one column.

namespace grid {

class GridView;

// Narrows column `giver` of `v` so that all shown columns fit the view's
// width, with room kept for a vertical scroll bar: a grid whose columns were
// meant to be shown whole then needs no sideways scrolling. The column keeps
// at least the longest word of its header. Returns the pixels it gave.
int fitColumnsToView(GridView& v, int giver);

}  // namespace grid
