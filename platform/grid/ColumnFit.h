#pragma once
// Column widths were planned in characters of another platform's font; with
// ours a column may need more than its planned width to show its header, what
// it holds or the choices of its pick list, and the columns of a grid meant to
// show them all may need more than its width. These helpers fit them.

namespace grid {

class GridView;

// Narrows column `giver` of `v` so that all shown columns fit the view's
// width, with room kept for a vertical scroll bar: a grid whose columns were
// meant to be shown whole then needs no sideways scrolling. The column keeps
// at least the longest word of its header. Returns the pixels it gave.
int fitColumnsToView(GridView& v, int giver);

// Widens each shown column that cuts the longest word of its header, a text
// it holds (one line) or a choice of its pick list: into the room the view
// leaves right of its last column (a vertical scroll bar's room kept), then
// with what the locked columns (shown, never typed into) hold beyond their
// contents and their header on one line. The columns keep their order, an
// entry column keeps its planned width, and nothing comes to scroll sideways.
// Columns are served from left to right while room lasts. Returns the pixels
// the columns grew.
int growColumnsToContents(GridView& v);

// What column `c` needs to show the longest word of its header, each text it
// holds on one line and each choice of its pick list (with the list's arrow),
// in pixels.
int columnNeedPx(const GridView& v, int c);

}  // namespace grid
