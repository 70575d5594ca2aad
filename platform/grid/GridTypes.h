#pragma once
// Plain value types of the grid: cell kinds, styles, blocks, sort keys and the
// event records handed to handlers (by pointer where a handler may change them).

#include <QChar>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <optional>

namespace grid {

class Grid;

// Cell kinds. The numbers of the edit cell (1) and the check box (10) are the
// codes the screens pass to the column-type helper.
enum class CellKind { Text = 1, Integer = 2, Float = 3, Date = 4, Time = 5, Check = 10, Combo = 11, Button = 12, Label = 13 };

enum class Align { Left = 1, Center = 2, Right = 3 };

// A colour value that means "not set" (grid-wide lock colours until a screen sets them).
inline constexpr quint32 kNoColor = 0xFFFFFFFFu;

struct FontSpec {
    QString family;        // empty: the grid default
    double pointSize = 0;  // 0: the grid default
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// One layer of style. Unset fields fall through: cell -> row -> column -> grid.
struct CellStyle {
    std::optional<CellKind> kind;
    std::optional<int> maxLen;           // typing only; code writes are stored whole
    std::optional<bool> digitsOnly;      // edit cell taking digits only
    std::optional<bool> multiLine;
    std::optional<bool> password;        // echo as bullets
    std::optional<bool> locked;
    std::optional<bool> thousands;       // float cells: group separator in the text
    std::optional<bool> comboEditable;   // combo accepts typed text
    std::optional<double> min, max;      // integer and float input range
    std::optional<int> decimals;         // float cells
    std::optional<QStringList> items;    // combo list (also kept on other kinds)
    std::optional<quint32> back, fore, border;  // VB colours &HBBGGRR
    std::optional<FontSpec> font;
    std::optional<QString> buttonCaption;
    std::optional<Align> align;

    // Takes every field that o has set.
    void mergeFrom(const CellStyle& o);
    bool isEmpty() const;
};

// A rectangle of cells. -1 in a row field means all rows, in a column field all columns.
struct Block {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    bool contains(int r, int c) const { return r >= row1 && r <= row2 && c >= col1 && c <= col2; }
    bool operator==(const Block&) const = default;
};

// Where a style setting applies.
struct Scope {
    enum Level { Cell, Row, Column, All } level = All;
    int row = 0, col = 0;
    static Scope cell(int r, int c) { return {Cell, r, c}; }
    static Scope ofRow(int r) { return {Row, r, 0}; }
    static Scope column(int c) { return {Column, 0, c}; }
    static Scope all() { return {All, 0, 0}; }
    // The VB convention: row -1 = every row of the column, col -1 = every column of the row.
    static Scope of(int r, int c)
    {
        if (r < 0 && c < 0) return all();
        if (r < 0) return column(c);
        if (c < 0) return ofRow(r);
        return cell(r, c);
    }
};

enum class Compare { Auto, Text, Number };

struct SortKey {
    int col = 1;
    int order = 1;  // 1 ascending, 2 descending
    Compare compare = Compare::Auto;
    bool operator==(const SortKey&) const = default;
};

enum class OperationMode { Normal = 0, Row = 2 };
enum class EnterAction { None, Down, Right };

// Keystrokes sent by code (queued to one grid). None opens a cell's list:
// a list opens only on the user's own Alt+Down, F4 or click, never as the
// caret arrives, where it would take the arrows and typing meant for the grid.
enum class GridKey { Down, Up, Left, Right, Enter, Tab, CtrlHome, CtrlEnd };

// VB shift state bits of key and mouse events.
enum ShiftBits { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

struct ClickEvent {
    int col = 0, row = 0;
    Qt::MouseButton button = Qt::LeftButton;
    bool toggledCheck = false;  // this click already toggled the tick of a check cell
};

struct LeaveCellEvent {
    int oldCol = 0, oldRow = 0, newCol = 0, newRow = 0;  // new = (-1,-1) when the focus leaves
    bool cancel = false;
};

struct KeyDownEvent {
    int vk = 0;     // set to 0 to consume the key
    int shift = 0;
};

struct KeyPressEvent {
    QChar ch;       // change it, or set it to QChar() (0) to drop the key
    int col = 0, row = 0;
};

struct MouseEvent {
    Qt::MouseButton button = Qt::LeftButton;
    int shift = 0;
    QPointF pos;
    int col = 0, row = 0;
};

struct DragEvent {
    Grid* source = nullptr;
    int sourceRow = 0;
    int col = 0, row = 0;  // cell under the pointer in the target
    QPointF pos;
};

// A span in the header rows (two-row headers): rows are -1 (upper) or 0 (lower).
struct HeaderSpan {
    int row = -1, col = 1, rowSpan = 1, colSpan = 1;
    QString text;
    bool operator==(const HeaderSpan&) const = default;
};

// What is left of a key after the handlers and the default action.
enum class KeyOutcome {
    Consumed,       // a handler or the default action used it
    ToEditor,       // the open cell editor should take it (caret moves, typing)
    NotHandled      // nobody wanted it (Escape outside editing goes on to the dialog)
};

}  // namespace grid
