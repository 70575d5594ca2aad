#pragma once
// Typing into a list cell, as a list box's type-ahead does: the keys typed
// one after another make a text, and the cell takes the item that begins
// with it ("1", "10", "101" choose room 101 among 101, 102, 110). A text
// no item begins with is refused: the cell keeps what it held and the key
// is not part of the text, so the next key goes on from the last good one.
// A pause longer than the desktop's key interval starts a new text.
//
// Kept apart from the grid, without a clock of its own: the grid gives the
// time of each key, tests give any time.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace grid {

// The item the typed text chooses: one whose whole text is the typed text,
// else the first that begins with it (letter case by Turkish rules, blanks
// before and after an item not counted); -1 when none begins with it.
int typeAheadMatch(const QStringList& items, QStringView typed);

// What the clerk is told when no item begins with the typed text.
QString typeAheadRefusedText(const QString& typed);

class TypeAhead {
public:
    enum class Outcome {
        Chosen,   // index: the item to take
        Refused,  // no item begins with `text`; the cell keeps its value
        Kept,     // the key was taken and chooses nothing: the cell keeps its value
        Ignored,  // the key starts or takes back nothing: the grid's own handling goes on
    };
    struct Result {
        Outcome outcome = Outcome::Ignored;
        int index = -1;
        QString text;  // the typed text the key made (refused: with the refused key)
    };

    // A character typed into the list cell (row, col) at `ms` (any steady
    // clock, in milliseconds). A pause over `intervalMs`, or another cell,
    // starts a new text. A blank before anything is typed is ignored.
    Result type(const QStringList& items, int row, int col, QChar ch, qint64 ms, int intervalMs);
    // Backspace: takes back the last key of the text typed just now and
    // chooses by what is left; with nothing typed just now it is ignored.
    // The text emptied is Kept: the cell stays as it is.
    Result back(const QStringList& items, int row, int col, qint64 ms, int intervalMs);
    // The caret left the cell, the grid lost the focus, the list opened.
    void reset();
    QString text() const { return text_; }

private:
    bool current(int row, int col, qint64 ms, int intervalMs) const;

    QString text_;
    int row_ = 0, col_ = 0;
    qint64 last_ = 0;
};

}  // namespace grid
