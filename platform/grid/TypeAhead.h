#pragma once
// Typing into a list cell, as into a combo box that takes only its items:
// the keys typed make the cell's typed text, which stays until the cell is
// left or Escape takes it back (no timer: a clerk typing one digit at a time
// gets the item he typed). The cell shows the text with the first item it
// begins completed after it; leaving the cell stores that item, and a text
// no item begins with stores nothing (the cell keeps its value, and the
// clerk is told). Backspace takes back the last character typed, whether
// an item began with it or not.
//
// Kept apart from the grid, without a window.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace grid {

// The item the typed text chooses: one whose whole text is the typed text,
// else the first that begins with it (letter case by Turkish rules, blanks
// before and after an item not counted); -1 when none begins with it.
int typeAheadMatch(const QStringList& items, QStringView typed);

// What the cell shows after the typed text: the rest of the item it
// chooses ("10" among 101, 102: "1"); empty when none begins with it.
QString typeAheadCompletion(const QStringList& items, QStringView typed);

// What the clerk is told when no item begins with the typed text.
QString typeAheadRefusedText(const QString& typed);
// What the clerk is told when the cell was left with such a text: the cell
// kept `kept` (its value before the typing; empty: nothing).
QString typeAheadKeptText(const QString& typed, const QString& kept);

class TypeAhead {
public:
    // A character typed into the list cell (row, col); another cell's text
    // is dropped first. A blank before anything is typed is not taken
    // (false): the grid's own handling goes on.
    bool type(int row, int col, QChar ch);
    // Backspace: takes back the last character typed; false when nothing
    // is typed (the grid's own handling goes on).
    bool back();
    // Escape, the text stored, the list opened, the rows changed.
    void reset() { text_.clear(); }
    // The text of (row, col) back as it was (a store the screen refused).
    void set(int row, int col, const QString& text)
    {
        row_ = row;
        col_ = col;
        text_ = text;
    }

    // Whether (row, col) holds typed text.
    bool pending(int row, int col) const { return !text_.isEmpty() && row == row_ && col == col_; }
    bool pending() const { return !text_.isEmpty(); }
    QString text() const { return text_; }
    int row() const { return row_; }
    int col() const { return col_; }

private:
    QString text_;
    int row_ = 0, col_ = 0;
};

}  // namespace grid
