#pragma once
// The row a screen's add command ("Satır Ekle", "Malzeme Ekle", "Bina Ekle",
// …) just made is where the clerk types next: the keyboard leaves the
// button that added it, so that what is typed fills the row instead of
// pressing the button again or another one. Every screen with such a
// command goes through this one helper.

class QTableWidget;

namespace grid {

class GridView;

// Row `r` of `view`'s grid was just added by the clerk's command: the
// keyboard goes to the grid, the caret to the row's first entry cell at or
// after column `from` (the row's first entry cell when none is there),
// shown. While the row stays as it was added, Escape takes it back and
// Enter at its end adds no second row (Grid::markNewRow), so mark it after
// the screen filled what a new row starts with.
void caretToAddedRow(GridView& view, int r, int from = 1);

// The same for a plain table (rows and columns from 0): the keyboard to the
// table, the caret to column `from` of row `r`, opened for typing. A table
// whose screen keeps the caret where it was (a refused save of the row
// left) opens nothing.
void caretToAddedRow(QTableWidget& table, int r, int from = 0);

}  // namespace grid
