/*
 * Keeps a grid's cells, layered styles and cursors, and turns keys, clicks and program calls into
 * changes that it tells to a view or a screen through signals. Contents live in GridData (`d`),
 * the passing state of the session, such as the open edit, the active cell and the selection, in
 * Runtime (`rt`). A key passes through key() and its handlers to defaultAction(), which moves the
 * caret, types or commits; commitEdit() checks the typed text, stores it and lets a handler of
 * changed() refuse it. Rows and columns count from 1, with row 0 the header and column 0 the row
 * headers. Between beginUpdate() and endUpdate() repaint signals are only noted, then sent once.
 */
#include "platform/grid/Grid.h"

#include "platform/grid/GridData.h"
#include "platform/grid/TypeAhead.h"
#include "platform/grid/VirtualKeys.h"
#include "platform/text/TurkishText.h"
#include "platform/text/Vb.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace grid {

// ---------------------------------------------------------------------------
// CellStyle

void CellStyle::mergeFrom(const CellStyle& o)
{
    // The tests ask whether a member is set, not what it holds: locked = false in `o` still
    // replaces locked = true here. A member unset in `o` leaves this one alone, so a merge cannot
    // clear a setting; resetStyle() drops a whole layer for that.
    if (o.kind) kind = o.kind;
    if (o.maxLen) maxLen = o.maxLen;
    if (o.digitsOnly) digitsOnly = o.digitsOnly;
    if (o.multiLine) multiLine = o.multiLine;
    if (o.password) password = o.password;
    if (o.locked) locked = o.locked;
    if (o.thousands) thousands = o.thousands;
    if (o.comboEditable) comboEditable = o.comboEditable;
    if (o.min) min = o.min;
    if (o.max) max = o.max;
    if (o.decimals) decimals = o.decimals;
    if (o.items) items = o.items;
    if (o.back) back = o.back;
    if (o.fore) fore = o.fore;
    if (o.border) border = o.border;
    if (o.font) font = o.font;
    if (o.buttonCaption) buttonCaption = o.buttonCaption;
    if (o.align) align = o.align;
}

bool CellStyle::isEmpty() const
{
    // Presence counts, not value: a style that only says locked = false is not empty, since it
    // still overrides a less specific layer.
    return !kind && !maxLen && !digitsOnly && !multiLine && !password && !locked && !thousands && !comboEditable
        && !min && !max && !decimals && !items && !back && !fore && !border && !font && !buttonCaption && !align;
}

// ---------------------------------------------------------------------------
// helpers

namespace {

// The layers of one cell, most specific first.
struct Layers {
    // Slots stay null where a layer has no style; get() skips them, so a cell without any style
    // falls through to the default its caller gives.
    const CellStyle* l[4] = {nullptr, nullptr, nullptr, nullptr};
    template <class T>
    std::optional<T> get(std::optional<T> CellStyle::*m) const
    {
        // The first layer that sets the member wins. With decimals unset in cell and row, 3 in the
        // column and 0 in the grid, the cell gets 3.
        for (const CellStyle* s : l)
            if (s && (s->*m)) return s->*m;
        return std::nullopt;
    }
};

// Gives `p` a style that nobody else holds before it is written to. Rows copied by copyRow() or
// added from one blank row share their styles; written in place, a colour set on one cell would
// show in the others too.
void ensureOwn(std::shared_ptr<CellStyle>& p)
{
    if (!p)
        p = std::make_shared<CellStyle>();
    else if (p.use_count() > 1)
        p = std::make_shared<CellStyle>(*p);
}

// Reads a number typed or written with either decimal mark.
std::optional<double> parseNumber(QString t, QChar dp, QChar gs)
{
    // `dp` and `gs` are the grid's own decimal mark and group separator. Values in the stored
    // form, always with a dot, come through here as well (sort() passes them), so a dot has to be
    // readable in a grid that shows commas.
    t = t.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Matches one to three digits followed by groups of exactly three. "1,234,567" fits and has
    // two commas, so they are removed; "1,234" fits too but has only one, which is read as the
    // decimal mark and gives 1.234.
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}([,.]\\d{3})+([.,]\\d*)?$"));
    // Group separators go only when the decimal mark is there as well. With a comma as decimal
    // mark and a dot for groups, "1.234,5" becomes "1234,5" and then 1234.5, while a stored
    // "12.50" keeps its dot.
    if (t.contains(dp) && gs != dp && t.contains(gs)) {
        t.remove(gs);
    } else if (dp == QLatin1Char('.') && t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('.'))) {
        // "12,5" is a decimal comma; "1,234,567" is grouping.
        if (grouped.match(t).hasMatch() && t.count(QLatin1Char(',')) > 1)
            t.remove(QLatin1Char(','));
        else
            t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (dp != QLatin1Char('.')) t.replace(dp, QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Formats for display. -1234567.891 with two decimals, thousands, a dot and a comma: the digits
// become "1234567.89", commas go in at positions 4 and 1, and the sign comes last, giving
// "-1,234,567.89".
QString formatFloat(double v, int decimals, bool thousands, QChar dp, QChar gs)
{
    // The sign is left out here so that the grouping below counts digits only.
    QString s = QString::number(std::fabs(v), 'f', decimals);
    QString intPart = s, frac;
    const int dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        intPart = s.left(dot);
        frac = s.mid(dot + 1);
    }
    if (thousands)
        for (int i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, gs);
    // A value that rounds to zero loses its minus: -0.004 with two decimals shows as 0.00.
    QString out = (v < 0 && s.toDouble() != 0) ? QStringLiteral("-") : QString();
    out += intPart;
    if (!frac.isEmpty()) out += dp + frac;
    return out;
}

bool isDigits(const QString& t)
{
    // Empty text passes, so a digits-only cell can be emptied.
    for (QChar ch : t)
        if (!ch.isDigit()) return false;
    return true;
}

// Both ends are included. normDate() treats a date outside them like one it cannot read.
const QDate kMinDate(1990, 1, 1);
const QDate kMaxDate(2100, 12, 31);

QString normDate(const QString& t)
{
    // One or two digits are taken for day and month, but the result always has two: "5.3.2024"
    // gives "05.03.2024", the form dateKey() expects when sorting. A day that does not exist, such
    // as 31.2.2024, gives empty text.
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!d.isValid() || d < kMinDate || d > kMaxDate) return {};
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString normTime(const QString& t)
{
    // "7:05" becomes "07:05", the form sort() reads back; "24:05" is no valid time and gives empty
    // text.
    const QTime tm = QTime::fromString(t.trimmed(), QStringLiteral("H:mm"));
    if (!tm.isValid()) return {};
    return tm.toString(QStringLiteral("HH:mm"));
}

}  // namespace

// ---------------------------------------------------------------------------
// runtime state (not saved with the grid)

// Rows the user adds at the end (setRowAdder, markNewRow): kept apart, so
// that a grid without them costs one pointer.
struct NewRows {
    // Called when Enter finds no further entry cell in the last row, unless that row is a new one
    // still untouched.
    std::function<void()> adder;
    int row = 0;          // the added row while untouched (0: none)
    QStringList texts;    // what it held when added
};

// The state of the session. replaceData() puts other contents under it and keeps it, closing the
// edit and pulling the cursors back into the grid.
struct Grid::Runtime {
    // The block that program code addresses. It is separate from the active cell: setting it
    // neither moves the caret nor emits a signal.
    int curRow = 1, curCol = 1, row2 = 1, col2 = 1;
    // The cell the user is on. Both stay at 1 when the grid has no rows or columns, so code that
    // reaches for the cell checks the range first.
    int activeRow = 1, activeCol = 1;
    std::optional<Block> selection;
    OperationMode opMode = OperationMode::Normal;
    EnterAction enter = EnterAction::None;
    bool editModePermanent = false;
    bool editing = false;
    bool editSelected = false;  // the open edit has text selected (see caret below)
    // They mean something only while `editing` is set; the last values remain after the edit has
    // closed.
    int editRow = 0, editCol = 0;
    // The text as typed so far and as it was when the edit opened. While they are equal there is
    // nothing to store and a commit reports no change.
    QString editText, editOrig;
    bool focus = false;
    // With a widget attached, key() answers ToEditor and leaves the text to it; without one it
    // edits `editText` itself.
    bool editorAttached = false;
    int pageRows = 10;
    // The keys last passed to sort(), used again when it is called without any.
    QList<SortKey> lastKeys;
    // How many beginUpdate() calls are still open.
    int suspend = 0;
    bool dirtyContent = false, dirtyStructure = false;
    // Set while leaveCell is emitted; moveActive() then only notes its target in `pendingMove`,
    // where a later request replaces an earlier one.
    bool inLeaveCell = false;
    // While changed() is emitted: 1, and 2 once the handler refused it.
    char refusal = 0;
    std::optional<std::pair<int, int>> pendingMove;
    std::unique_ptr<NewRows> added;
    // What has been typed into the active list cell, until it is left.
    TypeAhead typeAhead;
    // Where the caret of the open edit stands (-1: after the last character);
    // the view reports its editor's caret and selection before every key,
    // without a view the model keeps them itself. Kept last, in the room the
    // struct's alignment leaves, so that a grid costs no more memory.
    int caret = -1;
};

Grid::Grid(QObject* parent) : QObject(parent), d(std::make_unique<GridData>()), rt(std::make_unique<Runtime>()) {}
// Defaulted here, where Runtime is complete: std::unique_ptr cannot delete a type that is only
// declared.
Grid::~Grid() = default;

// ---------------------------------------------------------------------------
// access

CellData* Grid::cellAt(int r, int c)
{
    // Header cells live with the columns, whose list starts with the row header column and so is
    // indexed by `c` itself. Body cells are stored from 0, hence the minus ones below. Column 0 of
    // a body row has no CellData and gives null. The pointer must not be kept across a change of
    // rows or columns.
    if (r == 0 && c >= 0 && c <= maxCols()) return &d->cols[c].header;
    if (r < 1 || r > maxRows() || c < 1 || c > maxCols()) return nullptr;
    return &d->rows[r - 1].cells[c - 1];
}

const CellData* Grid::cellAt(int r, int c) const { return const_cast<Grid*>(this)->cellAt(r, c); }

// Finds the style that a scope names. Null means that the scope lies outside the grid or, with
// `create` off, that no style has been set there yet.
CellStyle* Grid::layerFor(const Scope& s, bool create)
{
    std::shared_ptr<CellStyle>* p = nullptr;
    switch (s.level) {
    case Scope::All:
        // The grid's own style is a plain member, shared with nothing, so it always exists and
        // needs no copy before writing.
        return &d->gridStyle;
    case Scope::Column:
        if (s.col < 0 || s.col > maxCols()) return nullptr;
        p = &d->cols[s.col].style;
        break;
    case Scope::Row:
        if (s.row < 1 || s.row > maxRows()) return nullptr;
        p = &d->rows[s.row - 1].style;
        break;
    case Scope::Cell: {
        CellData* cell = cellAt(s.row, s.col);
        if (!cell) return nullptr;
        p = &cell->style;
        break;
    }
    }
    // Has to come before the pointer is handed out, because the caller writes through it.
    if (create) ensureOwn(*p);
    return p->get();
}

// With `create` off the lookup makes and copies nothing, which is what permits the cast.
const CellStyle* Grid::layerFor(const Scope& s) const { return const_cast<Grid*>(this)->layerFor(s, false); }

// Collects the styles that apply to one cell without copying them; the pointers go into `d` and
// serve only until it changes.
static Layers layersOf(const GridData& d, int r, int c)
{
    Layers L;
    if (r == 0) {
        // A header cell has just its own style: neither the column's nor the grid's reaches it.
        if (c >= 0 && c <= d.maxCols()) L.l[0] = d.cols[c].header.style.get();
        return L;
    }
    // Column 0 of a body row ends up here too, so row headers take the defaults of whoever asks.
    if (r < 1 || r > d.maxRows() || c < 1 || c > d.maxCols()) return L;
    const RowData& row = d.rows[r - 1];
    L.l[0] = row.cells[c - 1].style.get();
    L.l[1] = row.style.get();
    L.l[2] = d.cols[c].style.get();
    L.l[3] = &d.gridStyle;
    return L;
}

int Grid::maxRows() const { return d->maxRows(); }
int Grid::maxCols() const { return d->maxCols(); }

// ---------------------------------------------------------------------------
// structure

void Grid::setMaxRows(int n)
{
    n = std::max(0, n);
    if (n == maxRows()) return;
    // The mark names a row by its number and counts only while that row is the last, so it does
    // not outlive a change of the row count.
    forgetNewRow();
    rt->typeAhead.reset();
    if (n < maxRows()) {
        d->rows.resize(n);
    } else {
        RowData blank;
        // Each row must hold a cell for every column: cellAt() checks against maxCols(), not
        // against the row's own list.
        blank.cells.resize(maxCols());
        d->rows.resize(n, blank);
    }
    // Before the signal, so that listeners already find the cursors within the grid.
    clampCursors();
    notifyStructure();
}

void Grid::setMaxCols(int n)
{
    n = std::max(0, n);
    if (n == maxCols()) return;
    // One more than `n`, for the row header column at index 0.
    d->cols.resize(n + 1);
    for (RowData& row : d->rows) row.cells.resize(n);
    // Only the first column of a span is looked at; one that starts within the remaining columns
    // stays as it is.
    d->spans.removeIf([n](const HeaderSpan& s) { return s.col > n; });
    clampCursors();
    notifyStructure();
}

void Grid::insertRows(int at, int n)
{
    // `at` may be one past the last row, which appends. Row `at` and those below it move down by
    // `n`.
    if (n <= 0 || at < 1 || at > maxRows() + 1) return;
    forgetNewRow();
    rt->typeAhead.reset();
    RowData blank;
    blank.cells.resize(maxCols());
    d->rows.insert(d->rows.begin() + (at - 1), n, blank);
    notifyStructure();
}

void Grid::deleteRows(int at, int n)
{
    if (n <= 0 || at < 1 || at > maxRows()) return;
    forgetNewRow();
    rt->typeAhead.reset();
    // A count that runs past the end is cut: with 10 rows, at = 8 and n = 5 delete rows 8 to 10.
    n = std::min(n, maxRows() - at + 1);
    d->rows.erase(d->rows.begin() + (at - 1), d->rows.begin() + (at - 1 + n));
    // An edit in or below the deleted rows is dropped, not stored, because its row number may now
    // name another row. One above them goes on.
    if (rt->editing && rt->editRow >= at) cancelEdit();
    clampCursors();
    notifyStructure();
}

void Grid::insertCols(int at, int n)
{
    if (n <= 0 || at < 1 || at > maxCols() + 1) return;
    // Column `at` has index `at` here, after the row header column, but index at - 1 in the cells
    // of a row.
    d->cols.insert(d->cols.begin() + at, n, ColData());
    for (RowData& row : d->rows) row.cells.insert(row.cells.begin() + (at - 1), n, CellData());
    // Spans that start at or right of the new columns move along: with at = 3 and n = 2 a span at
    // column 4 goes to 6.
    for (HeaderSpan& s : d->spans)
        if (s.col >= at) s.col += n;
    notifyStructure();
}

void Grid::deleteCols(int at, int n)
{
    if (n <= 0 || at < 1 || at > maxCols()) return;
    n = std::min(n, maxCols() - at + 1);
    d->cols.erase(d->cols.begin() + at, d->cols.begin() + at + n);
    for (RowData& row : d->rows) row.cells.erase(row.cells.begin() + (at - 1), row.cells.begin() + (at - 1 + n));
    // Spans in the deleted columns go before the others are shifted. The other way round, with at
    // = 2 and n = 2, a span at 5 would shift to 3 and then be taken for a deleted one.
    d->spans.removeIf([at, n](const HeaderSpan& s) { return s.col >= at && s.col < at + n; });
    for (HeaderSpan& s : d->spans)
        if (s.col >= at + n) s.col -= n;
    if (rt->editing && rt->editCol >= at) cancelEdit();
    clampCursors();
    notifyStructure();
}

void Grid::copyRow(int from, int to)
{
    if (from < 1 || from > maxRows() || to < 1 || to > maxRows() || from == to) return;
    // Texts, styles and height all go along; a row header text is stored by row number, outside
    // RowData, and stays behind.
    d->rows[to - 1] = d->rows[from - 1];  // styles are shared copy-on-write
    notifyContent();
}

void Grid::swapRange(const Block& a, const Block& b)
{
    // Blocks of different size, or with their ends reversed, are left untouched.
    const int h = a.row2 - a.row1, w = a.col2 - a.col1;
    if (h != b.row2 - b.row1 || w != b.col2 - b.col1 || h < 0 || w < 0) return;
    for (int i = 0; i <= h; ++i)
        for (int j = 0; j <= w; ++j) {
            CellData* x = cellAt(a.row1 + i, a.col1 + j);
            CellData* y = cellAt(b.row1 + i, b.col1 + j);
            // Each pair is judged by itself: one with a cell outside the grid or in the header row
            // is skipped, the rest still change places, styles included.
            if (x && y && a.row1 + i > 0 && b.row1 + i > 0) std::swap(*x, *y);
        }
    notifyContent();
}

void Grid::clearRange(const Block& b)
{
    // A negative bound means the whole extent on its side, any other is cut to the grid. With 20
    // rows, -1 and -1 give 1 to 20.
    const int r1 = b.row1 < 0 ? 1 : std::max(1, b.row1), r2 = b.row2 < 0 ? maxRows() : std::min(b.row2, maxRows());
    const int c1 = b.col1 < 0 ? 1 : std::max(1, b.col1), c2 = b.col2 < 0 ? maxCols() : std::min(b.col2, maxCols());
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            CellData& cell = d->rows[r - 1].cells[c - 1];
            cell.text.clear();
            // The index goes with the text, because text() shows the item of the index first.
            // Styles and notes stay.
            cell.comboIndex = -1;
        }
    notifyContent();
}

// ---------------------------------------------------------------------------
// content

CellKind Grid::kind(int r, int c) const
{
    // Headers are labels whatever style they carry, so they never open an edit.
    if (r == 0 || c == 0) return CellKind::Label;
    return layersOf(*d, r, c).get(&CellStyle::kind).value_or(CellKind::Text);
}

// What the user sees; value() gives what the cell stores.
QString Grid::text(int r, int c) const
{
    if (r == 0) return headerText(c);
    if (c == 0) return (r >= 1 && r <= maxRows()) ? rowHeaderText(r) : QString();
    const CellData* cell = cellAt(r, c);
    if (!cell) return {};
    const Layers L = layersOf(*d, r, c);
    switch (L.get(&CellStyle::kind).value_or(CellKind::Text)) {
    case CellKind::Float: {
        if (cell->text.isEmpty()) return {};
        // The stored text has a dot and no groups and is formatted on each reading, so
        // setNumberFormat() needs to rewrite no cell.
        return formatFloat(cell->text.toDouble(), L.get(&CellStyle::decimals).value_or(2),
                           L.get(&CellStyle::thousands).value_or(false), d->decimalPoint, d->groupSeparator);
    }
    case CellKind::Combo: {
        const QStringList items = L.get(&CellStyle::items).value_or(QStringList());
        // The chosen item comes before the text. An index beyond a list that has become shorter
        // falls back to the text.
        if (cell->comboIndex >= 0 && cell->comboIndex < items.size()) return items.at(cell->comboIndex);
        return cell->text;
    }
    case CellKind::Button:
        return cell->text.isEmpty() ? L.get(&CellStyle::buttonCaption).value_or(QString()) : cell->text;
    default:
        return cell->text;
    }
}

QString Grid::value(int r, int c) const
{
    if (r < 1 || c < 1) return text(r, c);
    const CellData* cell = cellAt(r, c);
    if (!cell) return {};
    switch (kind(r, c)) {
    case CellKind::Check:
        // Anything but "1" counts as not ticked, empty text included.
        return cell->text == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    case CellKind::Combo:
        // The index, not the item. Empty means that nothing is chosen or that the cell holds free
        // text, which text() returns.
        return cell->comboIndex >= 0 ? QString::number(cell->comboIndex) : QString();
    default:
        return cell->text;
    }
}

// Brings a text into the form the cell stores. An empty text is fine and stays empty; one the kind
// cannot hold gives an empty result with `ok` false. Ranges are not checked here: they bind the
// user, in userInputFor(), not program code.
QString Grid::normalizeForKind(int r, int c, const QString& t, bool* ok) const
{
    *ok = true;
    const Layers L = layersOf(*d, r, c);
    switch (L.get(&CellStyle::kind).value_or(CellKind::Text)) {
    case CellKind::Integer: {
        if (t.trimmed().isEmpty()) return {};
        bool good = false;
        // Tried first so that long whole numbers keep all their digits, which a detour through
        // double would not ensure.
        const qlonglong v = t.trimmed().toLongLong(&good);
        if (good) return QString::number(v);
        // A number with decimals is rounded to a whole one: "12,7" gives 13.
        if (auto dv = parseNumber(t, d->decimalPoint, d->groupSeparator)) return QString::number(std::llround(*dv));
        *ok = false;
        return {};
    }
    case CellKind::Float: {
        auto v = parseNumber(t, d->decimalPoint, d->groupSeparator);
        if (!v) {
            *ok = t.trimmed().isEmpty();
            return {};
        }
        const int dec = L.get(&CellStyle::decimals).value_or(2);
        // Always written with the full count of decimals, 5 as "5.00" with two of them, so that
        // equal values are equal texts.
        return QString::number(vb::round(*v, dec), 'f', dec);
    }
    case CellKind::Date: {
        if (t.trimmed().isEmpty()) return {};
        const QString n = normDate(t);
        *ok = !n.isEmpty();
        return n;
    }
    case CellKind::Time: {
        if (t.trimmed().isEmpty()) return {};
        const QString n = normTime(t);
        *ok = !n.isEmpty();
        return n;
    }
    default:
        return t;
    }
}

// The common way in for texts written by program code and for what is typed into an editable list.
// It emits no changed(), which is left to the callers that act for the user.
void Grid::storeText(int r, int c, const QString& t)
{
    CellData* cell = cellAt(r, c);
    if (!cell) return;
    // Header texts have no kind and are stored as given.
    if (r == 0) {
        cell->text = t;
        notifyStructure();
        return;
    }
    if (kind(r, c) == CellKind::Combo) {
        const Layers L = layersOf(*d, r, c);
        const QStringList items = L.get(&CellStyle::items).value_or(QStringList());
        // The match is exact, case included; of equal items the first is taken.
        const int i = items.indexOf(t);
        if (i >= 0) {
            cell->comboIndex = i;
            cell->text.clear();
        } else if (t.isEmpty()) {
            cell->comboIndex = -1;
            cell->text.clear();
        } else if (L.get(&CellStyle::comboEditable).value_or(false)) {
            cell->comboIndex = -1;
            cell->text = t;
        }  // a fixed list keeps its choice
    } else {
        bool ok = true;
        // `ok` is not asked: a text the kind cannot hold comes back empty, and so it empties the
        // cell.
        cell->text = normalizeForKind(r, c, t, &ok);
    }
    restartEditAfterWrite(r, c);
    notifyContent();
}

void Grid::setText(int r, int c, const QString& t)
{
    // Column 0 has no cells; its texts are kept by row number.
    if (c == 0 && r >= 1) {
        setRowHeaderText(r, t);
        return;
    }
    storeText(r, c, t);
}

void Grid::setInteger(int r, int c, qint64 v)
{
    // In a list cell the number is looked up as the text of an item, not as an index;
    // setComboIndex() takes an index.
    if (kind(r, c) == CellKind::Float)
        setDouble(r, c, double(v));
    else
        setText(r, c, QString::number(v));
}

void Grid::setDouble(int r, int c, double v)
{
    switch (kind(r, c)) {
    case CellKind::Float: {
        CellData* cell = cellAt(r, c);
        // Infinity and NaN leave the cell as it is. A finite value is written directly, without a
        // detour through text and the grid's decimal mark.
        if (!cell || !std::isfinite(v)) return;
        const int dec = layersOf(*d, r, c).get(&CellStyle::decimals).value_or(2);
        cell->text = QString::number(vb::round(v, dec), 'f', dec);
        restartEditAfterWrite(r, c);
        notifyContent();
        return;
    }
    case CellKind::Integer:
        // llround() takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        setText(r, c, QString::number(std::llround(v)));
        return;
    default:
        // Fifteen significant digits hide the binary remainder: the sum of 0.1 and 0.2 is written
        // as 0.3.
        setText(r, c, QString::number(v, 'g', 15));
    }
}

void Grid::setValueAsIs(int r, int c, const QVariant& v)
{
    // A null value empties the cell instead of writing a 0.
    if (v.isNull() || !v.isValid()) {
        setText(r, c, QString());
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        setDouble(r, c, v.toDouble());
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        setInteger(r, c, v.toLongLong());
        return;
    case QMetaType::Bool:
        // The form that check cells hold; QVariant would turn a bool into "true" or "false".
        setText(r, c, v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    default:
        setText(r, c, v.toString());
    }
}

int Grid::comboIndex(int r, int c) const
{
    const CellData* cell = cellAt(r, c);
    // Header cells are CellData too, so row 0 is ruled out by hand.
    return cell && r >= 1 ? cell->comboIndex : -1;
}

void Grid::setComboIndex(int r, int c, int index)
{
    CellData* cell = cellAt(r, c);
    if (!cell || r < 1) return;
    const int n = items(r, c).size();
    // An index outside the list clears the choice. The text is emptied as well, or text() would go
    // on showing it.
    cell->comboIndex = (index >= 0 && index < n) ? index : -1;
    cell->text.clear();
    restartEditAfterWrite(r, c);
    notifyContent();
}

QString Grid::cellNote(int r, int c) const
{
    const CellData* cell = cellAt(r, c);
    return cell ? cell->note : QString();
}

void Grid::setCellNote(int r, int c, const QString& note)
{
    if (CellData* cell = cellAt(r, c)) cell->note = note;
}

QString Grid::columnLetters(int col)
{
    QString s;
    // Letters have no zero, so one is taken off before each step: 28 becomes 27, gives B and
    // leaves 1, which becomes 0 and gives A: "AB". Zero and below give empty text.
    while (col > 0) {
        --col;
        s.prepend(QChar(u'A' + col % 26));
        col /= 26;
    }
    return s;
}

QString Grid::headerText(int col, int headerRow) const
{
    if (col < 0 || col > maxCols()) return {};
    // A negative header row names the upper of the two header lines.
    if (headerRow < 0) return d->cols[col].upperHeader;
    const QString& t = d->cols[col].header.text;
    // A column without header text shows its letters; the corner above the row headers stays
    // empty.
    if (t.isEmpty() && col > 0) return columnLetters(col);
    return t;
}

void Grid::setHeaderText(int col, const QString& t, int headerRow)
{
    if (col < 0 || col > maxCols()) return;
    if (headerRow < 0)
        d->cols[col].upperHeader = t;
    else
        d->cols[col].header.text = t;
    notifyStructure();
}

QString Grid::rowHeaderText(int row) const
{
    if (row == 0) return d->cols[0].header.text;
    auto it = d->rowHeaderTexts.find(row);
    // A text that was set wins even if empty; only a row without an entry shows its number. The
    // entries belong to row numbers, so sorting leaves them in place.
    if (it != d->rowHeaderTexts.end()) return it->second;
    return (row >= 1 && row <= maxRows()) ? QString::number(row) : QString();
}

void Grid::setRowHeaderText(int row, const QString& t)
{
    if (row == 0) {
        setHeaderText(0, t);
        return;
    }
    // Rows beyond the last are accepted, so a header can be set before its row exists.
    if (row < 1) return;
    d->rowHeaderTexts[row] = t;
    notifyContent();
}

int Grid::headerRowCount() const { return d->headerRowCount; }
void Grid::setHeaderRowCount(int n)
{
    // A column stores two header texts at most, the normal and the upper one.
    d->headerRowCount = std::clamp(n, 1, 2);
    notifyStructure();
}
void Grid::addHeaderSpan(const HeaderSpan& s)
{
    d->spans.append(s);
    notifyStructure();
}
QList<HeaderSpan> Grid::headerSpans() const { return d->spans; }
void Grid::clearHeaderSpans()
{
    d->spans.clear();
    notifyStructure();
}

// ---------------------------------------------------------------------------
// styles

void Grid::setStyle(const Scope& s, const CellStyle& st)
{
    if (CellStyle* L = layerFor(s, true)) {
        // Merged, not replaced: settings made earlier remain unless `st` sets them too.
        L->mergeFrom(st);
        notifyContent();
    }
}

void Grid::resetStyle(const Scope& s)
{
    switch (s.level) {
    case Scope::All:
        d->gridStyle = CellStyle();
        break;
    case Scope::Column:
        // Only this column's hold on the style is let go; others that share it keep it.
        if (s.col >= 0 && s.col <= maxCols()) d->cols[s.col].style.reset();
        break;
    case Scope::Row:
        if (s.row >= 1 && s.row <= maxRows()) d->rows[s.row - 1].style.reset();
        break;
    case Scope::Cell:
        if (CellData* c = cellAt(s.row, s.col)) c->style.reset();
        break;
    }
    notifyContent();
}

CellStyle Grid::style(const Scope& s) const
{
    // Just this one layer, as a copy. effectiveStyle() tells what a cell ends up with.
    const CellStyle* L = layerFor(s);
    return L ? *L : CellStyle();
}

CellStyle Grid::effectiveStyle(int r, int c) const
{
    const Layers L = layersOf(*d, r, c);
    CellStyle out;
    // From the grid's style up to the cell's, so that the more specific merge comes last and wins,
    // as it does in Layers::get().
    for (int i = 3; i >= 0; --i)
        if (L.l[i]) out.mergeFrom(*L.l[i]);
    return out;
}

// Lets `f` set one member in the layer that the pair (r, c) names, after making sure the layer
// exists and is not shared. The setters below all go through here, so each ends with a content
// signal.
template <class F>
void Grid::editLayer(int r, int c, F f)
{
    // There is no common layer for headers, so each of them gets the setting, the corner included.
    if (r == 0 && c < 0) {  // every header cell
        for (int k = 0; k <= maxCols(); ++k) {
            ensureOwn(d->cols[k].header.style);
            f(*d->cols[k].header.style);
        }
    } else if (CellStyle* L = layerFor(Scope::of(r, c), true)) {
        f(*L);
    }
    notifyContent();
}

void Grid::setKind(int r, int c, CellKind k)
{
    editLayer(r, c, [k](CellStyle& s) { s.kind = k; });
}
void Grid::setLocked(int r, int c, bool on)
{
    editLayer(r, c, [on](CellStyle& s) { s.locked = on; });
}
void Grid::setMaxLength(int r, int c, int n)
{
    editLayer(r, c, [n](CellStyle& s) { s.maxLen = n; });
}
void Grid::setItems(int r, int c, const QStringList& items)
{
    editLayer(r, c, [&items](CellStyle& s) { s.items = items; });
}
QStringList Grid::items(int r, int c) const
{
    // A negative row asks for the column's own list, without falling back on the grid's style.
    if (r < 0 && c >= 0) {
        const CellStyle* L = layerFor(Scope::column(c));
        return L && L->items ? *L->items : QStringList();
    }
    return layersOf(*d, r, c).get(&CellStyle::items).value_or(QStringList());
}
void Grid::setBackColor(int r, int c, quint32 vb)
{
    editLayer(r, c, [vb](CellStyle& s) { s.back = vb; });
}
void Grid::setForeColor(int r, int c, quint32 vb)
{
    editLayer(r, c, [vb](CellStyle& s) { s.fore = vb; });
}
void Grid::setBorderColor(int r, int c, quint32 vb)
{
    editLayer(r, c, [vb](CellStyle& s) { s.border = vb; });
}
void Grid::setFont(int r, int c, const FontSpec& f)
{
    editLayer(r, c, [&f](CellStyle& s) { s.font = f; });
}
void Grid::setAlignment(int r, int c, Align a)
{
    editLayer(r, c, [a](CellStyle& s) { s.align = a; });
}

bool Grid::isLocked(int r, int c) const
{
    // Headers count as locked. A body position outside the grid has no layers and gives false, so
    // callers check the range themselves.
    if (r < 1 || c < 1) return true;
    return layersOf(*d, r, c).get(&CellStyle::locked).value_or(false);
}

bool Grid::isRowLocked(int r) const
{
    if (r < 1 || r > maxRows()) return false;
    const RowData& row = d->rows[r - 1];
    // The row's own setting decides at once, even where a single cell overrides it. Without one,
    // every cell must be locked, those in hidden columns included.
    if (row.style && row.style->locked) return *row.style->locked;
    for (int c = 1; c <= maxCols(); ++c)
        if (!isLocked(r, c)) return false;
    // A row without any cells is not called locked.
    return maxCols() > 0;
}

quint32 Grid::backColor(int r, int c) const
{
    const Layers L = layersOf(*d, r, c);
    if (r == 0 || c == 0) return L.get(&CellStyle::back).value_or(d->shadowColor);
    return L.get(&CellStyle::back).value_or(0xFFFFFFu);
}
quint32 Grid::foreColor(int r, int c) const { return layersOf(*d, r, c).get(&CellStyle::fore).value_or(0u); }
quint32 Grid::borderColor(int r, int c) const { return layersOf(*d, r, c).get(&CellStyle::border).value_or(kNoColor); }

quint32 Grid::shadowColor() const { return d->shadowColor; }
void Grid::setShadowColor(quint32 v)
{
    d->shadowColor = v;
    notifyContent();
}
quint32 Grid::selBackColor() const { return d->selBackColor; }
void Grid::setSelBackColor(quint32 v)
{
    d->selBackColor = v;
    notifyContent();
}
quint32 Grid::selForeColor() const { return d->selForeColor; }
void Grid::setSelForeColor(quint32 v)
{
    d->selForeColor = v;
    notifyContent();
}
quint32 Grid::lockBackColor() const { return d->lockBackColor; }
void Grid::setLockBackColor(quint32 v)
{
    d->lockBackColor = v;
    notifyContent();
}
quint32 Grid::lockForeColor() const { return d->lockForeColor; }
void Grid::setLockForeColor(quint32 v)
{
    d->lockForeColor = v;
    notifyContent();
}
quint32 Grid::gridLineColor() const { return d->gridLineColor; }
void Grid::setGridLineColor(quint32 v)
{
    d->gridLineColor = v;
    notifyContent();
}
bool Grid::gridLines() const { return d->gridLines; }
void Grid::setGridLines(bool on)
{
    d->gridLines = on;
    notifyContent();
}
FontSpec Grid::defaultFont() const { return d->font; }
void Grid::setDefaultFont(const FontSpec& f)
{
    d->font = f;
    notifyStructure();
}
QChar Grid::decimalPoint() const { return d->decimalPoint; }
QChar Grid::groupSeparator() const { return d->groupSeparator; }
void Grid::setNumberFormat(QChar dp, QChar gs)
{
    d->decimalPoint = dp;
    d->groupSeparator = gs;
    notifyContent();
}
QString Grid::toolTip() const { return d->toolTip; }
void Grid::setToolTip(const QString& t) { d->toolTip = t; }

double Grid::colWidth(int c) const { return (c >= 0 && c <= maxCols()) ? d->cols[c].width : 0; }
void Grid::setColWidth(int c, double w)
{
    // A negative column sets all of them except the row header column, which has to be named as 0.
    w = std::max(0.0, w);
    if (c < 0)
        for (int k = 1; k <= maxCols(); ++k) d->cols[k].width = w;
    else if (c <= maxCols())
        d->cols[c].width = w;
    clampCursors();
    notifyStructure();
}
// A column outside the grid counts as hidden.
bool Grid::isColHidden(int c) const { return (c >= 0 && c <= maxCols()) ? d->cols[c].hidden : true; }
void Grid::setColHidden(int c, bool on)
{
    if (c < 0 || c > maxCols()) return;
    d->cols[c].hidden = on;
    clampCursors();
    notifyStructure();
}
double Grid::rowHeight(int r) const
{
    if (r == 0) return d->headerHeight;
    if (r < 1 || r > maxRows()) return d->defaultRowHeight;
    const double h = d->rows[r - 1].height;
    // A negative height means that the row follows the default.
    return h >= 0 ? h : d->defaultRowHeight;
}
void Grid::setRowHeight(int r, double points)
{
    if (r == 0)
        d->headerHeight = points;
    else if (r < 0) {
        // A new default also clears the heights set on single rows, so that all of them follow it.
        d->defaultRowHeight = points;
        for (RowData& row : d->rows) row.height = -1;
    } else if (r <= maxRows())
        d->rows[r - 1].height = points;
    notifyStructure();
}

// ---------------------------------------------------------------------------
// cursors

int Grid::currentRow() const { return rt->curRow; }
int Grid::currentCol() const { return rt->curCol; }
void Grid::setCurrent(int r, int c)
{
    // Naming one cell shrinks the block to that cell; setCurrentBlock() gives it a second corner.
    rt->curRow = rt->row2 = r;
    rt->curCol = rt->col2 = c;
}
void Grid::setRow(int r) { rt->curRow = rt->row2 = r; }
void Grid::setCol(int c) { rt->curCol = rt->col2 = c; }
Block Grid::currentBlock() const { return {rt->curRow, rt->curCol, rt->row2, rt->col2}; }
void Grid::setCurrentBlock(const Block& b)
{
    rt->curRow = b.row1;
    rt->curCol = b.col1;
    rt->row2 = b.row2;
    rt->col2 = b.col2;
}

int Grid::activeRow() const { return rt->activeRow; }
int Grid::activeCol() const { return rt->activeCol; }

bool Grid::setActiveCell(int r, int c) { return moveActive(r, c); }

namespace {

// The caret never rests on a hidden column: a list whose hidden key column
// is its first would take the keys with no caret to show. Column `c`, or
// the shown column nearest it (to its right first) when it is hidden; `c`
// when no column shows.
int shownColNear(const Grid& g, int c)
{
    // Column 0 and columns outside the grid come back unchanged. With columns 2 and 3 of four
    // hidden, column 3 gives 4, not 1.
    if (c < 1 || c > g.maxCols() || g.isColVisible(c)) return c;
    for (int k = c + 1; k <= g.maxCols(); ++k)
        if (g.isColVisible(k)) return k;
    for (int k = c - 1; k >= 1; --k)
        if (g.isColVisible(k)) return k;
    return c;
}

}  // namespace

// Moves the caret in a fixed order: store the open edit, ask through leaveCell, set the new cell,
// then tell leaveRow and activeCellChanged. Returns false for a target outside the grid, a refused
// change or a cancelled leaveCell; column 0 is allowed.
bool Grid::moveActive(int r, int c)
{
    if (r < 1 || r > maxRows() || c < 0 || c > maxCols()) return false;
    c = shownColNear(*this, c);
    if (rt->inLeaveCell) {  // a move made by a LeaveCell handler runs after it returns
        // Answered with true though nothing has moved yet. Started at once, the move would run in
        // the middle of the one that is asking.
        rt->pendingMove = std::make_pair(r, c);
        return true;
    }
    // Already there: no signals, but a grid always in edit mode opens its edit if it has closed.
    if (r == rt->activeRow && c == rt->activeCol) {
        if (rt->focus && rt->editModePermanent && !rt->editing) beginEditSelected();
        return true;
    }
    // A change the screen refused keeps its cell (the typing waits there).
    if (!commitEdit() && (rt->editing || rt->typeAhead.pending())) return false;
    // Text that failed its check does not hold the caret: commitEdit() has dropped it and closed
    // the edit. Only typing that is still waiting stops the move above.
    LeaveCellEvent ev{rt->activeCol, rt->activeRow, c, r, false};
    rt->inLeaveCell = true;
    emit leaveCell(&ev);
    rt->inLeaveCell = false;
    if (!ev.cancel) {
        const int oldRow = rt->activeRow;
        // Set before the signals, so that their handlers find the new cell active.
        rt->activeRow = r;
        rt->activeCol = c;
        if (oldRow != r) emit leaveRow(oldRow, r);
        emit activeCellChanged(r, c);
        if (rt->focus && rt->editModePermanent) beginEditSelected();
    }
    if (rt->pendingMove) {
        const auto p = *rt->pendingMove;
        // Cleared before the call, because that move may leave another one pending. It also runs
        // after a cancel, so a handler can forbid the move and send the caret elsewhere.
        rt->pendingMove.reset();
        moveActive(p.first, p.second);
    }
    return !ev.cancel;
}

std::optional<Block> Grid::selection() const { return rt->selection; }
void Grid::setSelection(const Block& b)
{
    rt->selection = b;
    notifyContent();
}
void Grid::selectRow(int r) { setSelection({r, 1, r, maxCols()}); }
void Grid::clearSelection()
{
    rt->selection.reset();
    notifyContent();
}

OperationMode Grid::operationMode() const { return rt->opMode; }
void Grid::setOperationMode(OperationMode m)
{
    rt->opMode = m;
    notifyContent();
}
EnterAction Grid::enterAction() const { return rt->enter; }
void Grid::setEnterAction(EnterAction a) { rt->enter = a; }
bool Grid::editModePermanent() const { return rt->editModePermanent; }
void Grid::setEditModePermanent(bool on) { rt->editModePermanent = on; }
int Grid::pageRows() const { return rt->pageRows; }
// At least one row, so that the page keys still move.
void Grid::setPageRows(int n) { rt->pageRows = std::max(1, n); }
bool Grid::hasFocus() const { return rt->focus; }

void Grid::clampCursors()
{
    // Never below 1, even in a grid without rows.
    if (rt->activeRow > maxRows()) rt->activeRow = std::max(1, maxRows());
    if (rt->activeCol > maxCols()) rt->activeCol = std::max(1, maxCols());
    // A column hidden under the caret hands it to the nearest shown one (an
    // open edit keeps its cell until it ends).
    if (!rt->editing) rt->activeCol = shownColNear(*this, rt->activeCol);
    // The cell is gone, so there is nothing to commit to.
    if (rt->editing && (rt->editRow > maxRows() || rt->editCol > maxCols())) cancelEdit();
}

// ---------------------------------------------------------------------------
// edit session

bool Grid::editMode() const { return rt->editing; }
int Grid::editRow() const { return rt->editRow; }
int Grid::editCol() const { return rt->editCol; }
QString Grid::editText() const { return rt->editText; }
void Grid::setEditorAttached(bool on) { rt->editorAttached = on; }

void Grid::setEditMode(bool on)
{
    if (on)
        beginEdit();
    else
        commitEdit();
}

bool Grid::beginEdit()
{
    // An edit already open stays as it is, typing included.
    if (rt->editing) return true;
    const int r = rt->activeRow, c = rt->activeCol;
    if (r < 1 || r > maxRows() || c < 1 || c > maxCols() || isLocked(r, c)) return false;
    const CellKind k = kind(r, c);
    // These kinds take clicks or the space bar, not text.
    if (k == CellKind::Check || k == CellKind::Button || k == CellKind::Label) return false;
    // A fixed list is typed into by type-ahead, without an edit session.
    if (k == CellKind::Combo && !layersOf(*d, r, c).get(&CellStyle::comboEditable).value_or(false)) return false;
    rt->editing = true;
    rt->editRow = r;
    rt->editCol = c;
    rt->editOrig = rt->editText = editFormOf(r, c);
    rt->caret = -1;
    rt->editSelected = false;
    // Column first, then row. The third argument is 1 for an edit that opens and 0 for one that
    // closes; the last is true only when a commit changed the cell.
    emit editModeChanged(c, r, 1, false);
    return true;
}

bool Grid::beginEditSelected()
{
    // A cell whose edit opens as the caret arrives (permanent edit mode)
    // shows its text selected: what the user types replaces it.
    if (rt->editing) return true;
    if (!beginEdit()) return false;
    // With empty text there is nothing to select, and no signal goes out.
    rt->editSelected = !rt->editText.isEmpty();
    if (rt->editSelected) emit editSelectAll();
    return true;
}

bool Grid::editTextSelected() const { return rt->editing && rt->editSelected; }

void Grid::setEditorCaret(int position, bool selection)
{
    rt->caret = position;
    rt->editSelected = selection;
}

// A cell that Enter stops at: shown, unlocked and filled by typing. Fixed lists belong to them, as
// type-ahead fills them.
bool Grid::isEntryCell(int r, int c) const
{
    if (r < 1 || r > maxRows() || c < 1 || c > maxCols() || !isColVisible(c) || isLocked(r, c)) return false;
    switch (kind(r, c)) {
    case CellKind::Check:
    case CellKind::Button:
    case CellKind::Label: return false;
    default: return true;
    }
}

std::optional<std::pair<int, int>> Grid::nextEntryCell(int r, int c) const
{
    // Begins right of `c` in row `r` and at column 1 in the rows after it. From (2, 3) in a grid
    // of four columns it tries (2, 4), then (3, 1).
    for (int rr = std::max(1, r); rr <= maxRows(); ++rr)
        for (int cc = (rr == r ? c : 0) + 1; cc <= maxCols(); ++cc)
            if (isEntryCell(rr, cc)) return std::make_pair(rr, cc);
    return std::nullopt;
}

int Grid::tickColumn(int r) const
{
    if (r < 1 || r > maxRows()) return 0;
    // The column under the caret goes first, then the first shown one with a tick. Locked tick
    // cells count too; 0 means that the row has none.
    if (kind(r, rt->activeCol) == CellKind::Check && isColVisible(rt->activeCol)) return rt->activeCol;
    for (int c = 1; c <= maxCols(); ++c)
        if (isColVisible(c) && kind(r, c) == CellKind::Check) return c;
    return 0;
}

bool Grid::rowHasEntryCell(int r) const
{
    for (int c = 1; c <= maxCols(); ++c)
        if (isEntryCell(r, c)) return true;
    return false;
}

void Grid::setRowAdder(std::function<void()> adder)
{
    // Taking away an adder that was never set costs no memory.
    if (!adder && !rt->added) return;
    if (!rt->added) rt->added = std::make_unique<NewRows>();
    rt->added->adder = std::move(adder);
}

void Grid::markNewRow(int r)
{
    if (r < 1 || r > maxRows()) return;
    if (!rt->added) rt->added = std::make_unique<NewRows>();
    // To be called after the row has been added and given its first contents: setMaxRows() and
    // insertRows() drop the mark, and the texts read here are what "untouched" is measured
    // against.
    rt->added->row = r;
    rt->added->texts = rowTexts(r);
}

void Grid::forgetNewRow()
{
    // The adder stays; only the mark goes.
    if (rt->added) rt->added->row = 0;
}

QStringList Grid::rowTexts(int r) const
{
    QStringList l;
    for (int c = 1; c <= maxCols(); ++c) l << text(r, c);
    return l;
}

bool Grid::isUntouchedNewRow(int r) const
{
    // Compares the texts shown, so a row that was changed and then changed back counts as
    // untouched. It must still be the last row.
    return rt->added && r >= 1 && rt->added->row == r && r == maxRows() && rowTexts(r) == rt->added->texts;
}

bool Grid::takeBackNewRow()
{
    const int r = rt->activeRow;
    // What is being typed into the new row is not stored yet: it goes with
    // the row.
    if (rt->editing && rt->editRow != r) return false;
    if (!isUntouchedNewRow(r)) return false;
    // Before the row goes, so that the edit closes on a cell that still exists.
    if (rt->editing) cancelEdit();
    setMaxRows(r - 1);
    // setMaxRows() has already pulled the caret up to this row; the call opens the edit there when
    // the grid is always in edit mode.
    if (r - 1 >= 1) moveActive(r - 1, rt->activeCol);
    emit rowTakenBack(r);
    return true;
}

QString Grid::editFormOf(int r, int c) const
{
    if (kind(r, c) != CellKind::Float) return text(r, c);
    // Without group separators, which would be in the way while typing: a stored 1234.50 opens as
    // "1234,50" where the comma is the decimal mark.
    QString t = value(r, c);  // unformatted, in the program's decimal mark
    t.replace(QLatin1Char('.'), d->decimalPoint);
    return t;
}

void Grid::restartEditAfterWrite(int r, int c)
{
    // Code wrote the cell that is being edited (a KeyPress handler in
    // permanent edit mode does): the editor shows the new content at once, and
    // the edit starts again from it, so that its commit cannot put the text
    // typed before over what the code wrote.
    if (!rt->editing || r != rt->editRow || c != rt->editCol) return;
    const QString t = editFormOf(r, c);
    rt->editOrig = rt->editText = t;
    rt->caret = -1;
    rt->editSelected = false;
    emit editorTextChanged(t);
}

// Takes the whole text from the editor after each change, or from key() when there is no editor,
// and cuts or refuses it before it becomes the edit's text.
void Grid::setEditText(const QString& t0)
{
    if (!rt->editing) return;
    QString t = t0;
    const Layers L = layersOf(*d, rt->editRow, rt->editCol);
    // A limit of 0 or less means none.
    if (auto n = L.get(&CellStyle::maxLen); n && *n > 0 && t.size() > *n) t.truncate(*n);
    // One character that is no digit refuses the whole new text, not just that character.
    if (L.get(&CellStyle::digitsOnly).value_or(false) && !isDigits(t)) t = rt->editText;
    if (t == rt->editText) {
        // The editor shows `t0` and has to be put right even though the edit's text stays. With a
        // limit of 3, "abcd" typed over "abc" ends here, without editChanged.
        if (t != t0) emit editorTextChanged(t);
        return;
    }
    rt->editText = t;
    if (t != t0) emit editorTextChanged(t);
    emit editChanged(rt->editCol, rt->editRow);
}

// Stricter than normalizeForKind(), which serves program code: a whole number with decimals is
// refused instead of rounded, and min and max apply. Empty text is accepted for numbers even where
// a minimum is set.
QString Grid::userInputFor(int r, int c, const QString& typed, bool* ok) const
{
    *ok = true;
    const Layers L = layersOf(*d, r, c);
    const CellKind k = L.get(&CellStyle::kind).value_or(CellKind::Text);
    const auto mn = L.get(&CellStyle::min), mx = L.get(&CellStyle::max);
    // Both limits are included, and a missing one does not bind.
    auto inRange = [&](double v) { return (!mn || v >= *mn) && (!mx || v <= *mx); };
    switch (k) {
    case CellKind::Integer: {
        const QString t = typed.trimmed();
        if (t.isEmpty()) return {};
        // toLongLong() would also take a leading plus; the pattern does not. A number too long for
        // 64 bits matches the pattern and is caught by `good`.
        static const QRegularExpression re(QStringLiteral("^-?\\d+$"));
        bool good = false;
        const qlonglong v = t.toLongLong(&good);
        if (!re.match(t).hasMatch() || !good || !inRange(double(v))) {
            *ok = false;
            return {};
        }
        return QString::number(v);
    }
    case CellKind::Float: {
        if (typed.trimmed().isEmpty()) return {};
        auto v = parseNumber(typed, d->decimalPoint, d->groupSeparator);
        // The range is checked before rounding: with a maximum of 10, 10.004 is refused though it
        // would be stored as 10.00.
        if (!v || !inRange(*v)) {
            *ok = false;
            return {};
        }
        const int dec = L.get(&CellStyle::decimals).value_or(2);
        return QString::number(vb::round(*v, dec), 'f', dec);
    }
    case CellKind::Text:
        if (L.get(&CellStyle::digitsOnly).value_or(false) && !isDigits(typed)) {
            *ok = false;
            return {};
        }
        return typed;
    default:
        return normalizeForKind(r, c, typed, ok);
    }
}

// Ends typing of either sort, the type-ahead first and then the open edit. On false, callers look
// at `editing`: still set, the screen refused and the typing waits; cleared, the text did not fit
// the cell's kind and was dropped.
bool Grid::commitEdit()
{
    if (!commitTyped()) return false;
    if (!rt->editing) return true;
    // Cleared before anything is stored or emitted. Otherwise storeText() would restart this edit
    // through restartEditAfterWrite(), and a handler that moves the caret would commit it a second
    // time.
    rt->editing = false;
    const int r = rt->editRow, c = rt->editCol;
    const QString typed = rt->editText;
    // Nothing typed, or the cell no longer exists: the edit closes without storing.
    if (rt->editText == rt->editOrig || r > maxRows() || c > maxCols()) {
        emit editModeChanged(c, r, 0, false);
        return true;
    }
    const QString before = text(r, c);
    bool ok = true;
    if (kind(r, c) == CellKind::Combo) {
        // storeText() decides between an item of the list and free text.
        storeText(r, c, rt->editText);
    } else {
        const QString v = userInputFor(r, c, rt->editText, &ok);
        if (ok) {
            // `v` already has the stored form, so it does not go through storeText() again.
            cellAt(r, c)->text = v;
            notifyContent();
        }
    }
    if (!ok) {  // refused: the old text comes back, no Change
        notifyContent();
        emit editModeChanged(c, r, 0, false);
        return false;
    }
    // Judged by what is shown: typing 5 over 5.00 stores the same text and reports no change.
    const bool changedNow = text(r, c) != before;
    emit editModeChanged(c, r, 0, changedNow);
    if (changedNow && !emitChanged(c, r)) {
        // Refused by the screen: the cell shows what it held, the typing
        // waits in the edit opened again (unless the handler opened another).
        if (r <= maxRows() && c <= maxCols()) {
            cellAt(r, c)->text = before;
            notifyContent();
            if (!rt->editing) {
                rt->editing = true;
                rt->editRow = r;
                rt->editCol = c;
                rt->editOrig = editFormOf(r, c);
                // The typing differs from `editOrig`, so the next commit tries it again instead of
                // taking the edit for unchanged.
                rt->editText = typed;
                rt->caret = -1;
                rt->editSelected = false;
                emit editModeChanged(c, r, 1, false);
            }
        }
        return false;
    }
    return true;
}

bool Grid::emitChanged(int c, int r)
{
    // Saved and put back because a handler may cause another changed(); each emission then gets an
    // answer of its own. The answer is read right after the emit, so a handler that refuses must
    // be connected directly, not queued.
    const char outer = rt->refusal;
    rt->refusal = 1;
    emit changed(c, r);
    const bool refused = rt->refusal == 2;
    rt->refusal = outer;
    return !refused;
}

void Grid::refuseChange()
{
    // Does nothing outside changed(), and a second call changes nothing.
    if (rt->refusal == 1) rt->refusal = 2;
}

bool Grid::editPending() const { return (rt->editing && rt->editText != rt->editOrig) || rt->typeAhead.pending(); }

QString Grid::typedText(int r, int c) const { return rt->typeAhead.pending(r, c) ? rt->typeAhead.text() : QString(); }

// Turns what was typed into a fixed list into a choice. Only a refusal by the screen gives false;
// text that matches no item is reported and dropped.
bool Grid::commitTyped()
{
    if (!rt->typeAhead.pending()) return true;
    const int r = rt->typeAhead.row(), c = rt->typeAhead.col();
    const QString typed = rt->typeAhead.text();
    // Cleared before the item is picked, so that a commit started by a handler does not find the
    // same text again.
    rt->typeAhead.reset();
    notifyContent();
    // The cell may have been locked, given another kind or removed since the typing.
    if (!isTypeAheadCell(r, c)) return true;
    const int i = typeAheadMatch(items(r, c), typed);
    if (i < 0) {
        // Never another item, and never silently: the cell keeps its value.
        emit typeAheadRefused(c, r, typeAheadKeptText(typed, text(r, c)));
        return true;
    }
    // pickComboItem() also returns false when nothing changed; the index tells that case, the item
    // already chosen, from a refusal.
    if (pickComboItem(r, c, i) || comboIndex(r, c) == i) return true;
    // Refused by the screen (with its own word): the typing waits in the
    // cell, where Enter tries again and Escape takes it back.
    if (isTypeAheadCell(r, c)) {
        rt->typeAhead.set(r, c, typed);
        notifyContent();
    }
    return false;
}

void Grid::cancelEdit()
{
    if (!rt->editing) return;
    // The cell was never written during the edit, so clearing the flag is enough to throw the
    // typing away.
    rt->editing = false;
    notifyContent();
    emit editModeChanged(rt->editCol, rt->editRow, 0, false);
}

// ---------------------------------------------------------------------------
// keyboard

void Grid::keyOf(GridKey k, int* vk, int* shift, QChar* ch)
{
    *shift = 0;
    *ch = QChar();
    // Windows virtual key codes, which key() and defaultAction() compare with: End is 35, Home 36
    // and the arrows are 37 to 40. Only Enter brings a character, so only Enter raises
    // keyPressEvent.
    switch (k) {
    case GridKey::Down: *vk = 40; break;
    case GridKey::Up: *vk = 38; break;
    case GridKey::Left: *vk = 37; break;
    case GridKey::Right: *vk = 39; break;
    case GridKey::Enter:
        *vk = 13;
        *ch = QChar(13);
        break;
    case GridKey::Tab: *vk = 9; break;
    case GridKey::CtrlHome:
        *vk = 36;
        *shift = CtrlKey;
        break;
    case GridKey::CtrlEnd:
        *vk = 35;
        *shift = CtrlKey;
        break;
    }
}

void Grid::postKey(GridKey k)
{
    // Queued, so the key is handled from the event loop after the current handler has returned. If
    // the grid is destroyed before that, Qt drops the call.
    QMetaObject::invokeMethod(
        this,
        [this, k] {
            int vk, shift;
            QChar ch;
            keyOf(k, &vk, &shift, &ch);
            key(vk, shift, ch);
        },
        Qt::QueuedConnection);
}

// Takes a key through four stations: Escape for unstored typing, keyDownEvent, keyPressEvent when
// there is a character, then the default action. The result tells the view whether the key is used
// up, belongs to its editor or goes on to the form.
KeyOutcome Grid::key(int vk, int shift, QChar ch, QChar* finalCh)
{
    // Set ahead of the early returns, and again further down when handlers have replaced the
    // character.
    if (finalCh) *finalCh = ch;
    // Escape takes back what is not stored, before the screen's own Escape
    // (which may step out of the grid, storing what the cell holds as the
    // grid loses the focus, or close the screen): a row the user has just
    // added goes, with what is being typed into it; elsewhere what is being
    // typed into the cell. Escape with nothing to take back goes on.
    if (vk == 27 && shift == 0) {
        if (rt->typeAhead.pending()) {
            rt->typeAhead.reset();
            notifyContent();
            return KeyOutcome::Consumed;
        }
        if (takeBackNewRow()) return KeyOutcome::Consumed;
        if (rt->editing && rt->editText != rt->editOrig) {
            cancelEdit();
            // A grid always in edit mode stays so.
            if (rt->editModePermanent && rt->focus) beginEditSelected();
            return KeyOutcome::Consumed;
        }
    }
    // A handler may put another key in place of this one, or 0 to swallow it, in which case
    // keyPressEvent is not raised either.
    KeyDownEvent kd{vk, shift};
    emit keyDownEvent(&kd);
    if (kd.vk == 0 && vk != 0) return KeyOutcome::Consumed;
    vk = kd.vk;
    if (!ch.isNull()) {
        KeyPressEvent kp{ch, rt->activeCol, rt->activeRow};
        emit keyPressEvent(&kp);
        if (kp.ch.isNull()) return KeyOutcome::Consumed;
        if (kp.ch != ch) {
            ch = kp.ch;
            // The key code has to follow the new character, because defaultAction() decides by the
            // code first. A handler that turns Enter into 9 makes it a Tab.
            const ushort u = ch.unicode();
            if (u == 13 || u == 8 || u == 27)
                vk = u;
            else if (u == 9)
                vk = 9;
            else if (vk == 13 || vk == 8 || vk == 27)
                vk = 0;  // a control key turned into a character
        }
    }
    if (finalCh) *finalCh = ch;
    KeyOutcome out = KeyOutcome::NotHandled;
    defaultAction(vk, shift, ch, &out);
    if (out == KeyOutcome::ToEditor && !rt->editorAttached && rt->editing) {
        // No widget editor: the model keeps the caret and a whole-text selection.
        const int len = int(rt->editText.size());
        // -1 stands for the end; a position past the end, left by a text that has become shorter,
        // is pulled back.
        int pos = rt->caret < 0 ? len : std::min(rt->caret, len);
        const bool all = rt->editSelected;
        if (vk == 37 || vk == 39 || vk == 36 || vk == 35) {
            if (vk == 36 || (vk == 37 && all)) pos = 0;
            else if (vk == 35 || (vk == 39 && all)) pos = len;
            else pos = std::clamp(pos + (vk == 39 ? 1 : -1), 0, len);
            rt->editSelected = false;
            rt->caret = pos;
        } else if (vk == 8 || (!ch.isNull() && ch.unicode() >= 32)) {
            // With "12" and the caret at 1, typing 5 gives "152" and caret 2; Backspace then
            // removes at 1 and gives "12" and caret 1. With everything selected the text is
            // emptied first.
            QString t = rt->editText;
            if (all) {
                t.clear();
                pos = 0;
            } else if (vk == 8 && pos > 0) {
                t.remove(--pos, 1);
            }
            if (vk != 8) t.insert(pos++, ch);
            rt->editSelected = false;
            setEditText(t);
            // setEditText() may have cut or refused the text, so the caret is held within what
            // remains.
            rt->caret = std::min(pos, int(rt->editText.size()));
        }
        out = KeyOutcome::Consumed;
    }
    return out;
}

void Grid::keyUp(int vk, int shift) { emit keyUpEvent(vk, shift); }

void Grid::typeText(const QString& s)
{
    for (QChar ch : s) {
        key(vkFromQt(0, Qt::NoModifier, QStringView(&ch, 1)), 0, ch);
    }
}

// Looks at the single character, not at its place: "5-" gets through here and is refused by
// userInputFor() on commit.
bool Grid::charAllowed(int r, int c, QChar ch) const
{
    const Layers L = layersOf(*d, r, c);
    switch (L.get(&CellStyle::kind).value_or(CellKind::Text)) {
    case CellKind::Integer: {
        const auto mn = L.get(&CellStyle::min);
        // A minus is of use only where negative values are allowed.
        return ch.isDigit() || (ch == QLatin1Char('-') && (!mn || *mn < 0));
    }
    case CellKind::Float:
        // Both marks are let in whatever the grid shows, since parseNumber() reads both.
        return ch.isDigit() || ch == QLatin1Char('-') || ch == QLatin1Char('.') || ch == QLatin1Char(',')
            || ch == d->decimalPoint;
    case CellKind::Date:
        return ch.isDigit() || ch == QLatin1Char('.');
    case CellKind::Time:
        return ch.isDigit() || ch == QLatin1Char(':');
    case CellKind::Text:
        return !L.get(&CellStyle::digitsOnly).value_or(false) || ch.isDigit();
    default:
        return true;
    }
}

int Grid::firstVisibleCol() const
{
    // 0 means that no column shows; callers test for it where 0 would name the row headers.
    for (int c = 1; c <= maxCols(); ++c)
        if (isColVisible(c)) return c;
    return 0;
}
int Grid::lastVisibleCol() const
{
    for (int c = maxCols(); c >= 1; --c)
        if (isColVisible(c)) return c;
    return 0;
}
int Grid::nextVisibleCol(int c, int dir) const
{
    // `dir` must be 1 or -1: with 0 the loop would not end on a hidden column.
    for (int k = c + dir; k >= 1 && k <= maxCols(); k += dir)
        if (isColVisible(k)) return k;
    return 0;
}

bool Grid::isTypeAheadCell(int r, int c) const
{
    // An unlocked cell with a fixed list. Editable lists use the edit session instead.
    return r >= 1 && r <= maxRows() && c >= 1 && c <= maxCols() && kind(r, c) == CellKind::Combo && !isLocked(r, c)
        && !layersOf(*d, r, c).get(&CellStyle::comboEditable).value_or(false);
}

void Grid::moveBy(int dr, int dc)
{
    int r = rt->activeRow, c = rt->activeCol;
    if (maxRows() < 1) return;
    // Held at the first and last row, so a page step near the edge goes as far as it can.
    if (dr) r = std::clamp(r + dr, 1, maxRows());
    if (dc) {
        const int n = nextVisibleCol(c, dc);
        // With no shown column on that side the caret keeps its column.
        if (n) c = n;
    }
    moveActive(r, c);
}

// What a key does once the handlers have let it through. `out` starts as consumed, and each branch
// that leaves the key to the editor or the form says so. An open edit is dealt with first, since
// there the arrows, Enter and Escape mean something else.
void Grid::defaultAction(int vk, int shift, QChar ch, KeyOutcome* out)
{
    const bool ctrl = shift & CtrlKey, alt = shift & AltKey, sh = shift & ShiftKey;
    const int r = rt->activeRow, c = rt->activeCol;
    *out = KeyOutcome::Consumed;

    // Enter walks the entry cells in reading order: on to the next one in the
    // row, else to the first one of a later row; past the last one it is left
    // to the form, which moves the focus on. A grid set to go down keeps going
    // down.
    auto enterMove = [&] {
        // Read afresh, not taken from `r` and `c`: handlers run by the commit may have moved the
        // caret.
        const int rr = rt->activeRow, cc = rt->activeCol;
        if (rt->enter == EnterAction::Down) {
            if (rr < maxRows()) moveActive(rr + 1, cc);
        } else if (const auto n = nextEntryCell(rr, cc)) {
            moveActive(n->first, n->second);
        } else if (rt->added && rt->added->adder && rr == maxRows()) {
            // A grid the user adds rows to keeps Enter: a new row, unless
            // this one is a new row still untouched.
            if (!isUntouchedNewRow(rr)) rt->added->adder();
        } else {
            *out = KeyOutcome::NotHandled;
        }
    };
    // Tab walks the cells; past the last (or before the first) one it is left
    // to the form, which moves the focus on.
    auto tabMove = [&] {
        const int rr = rt->activeRow, cc = rt->activeCol;
        // A grid without rows, and a list (a row the user types nothing
        // into), are left at once: Tab never walks onto another row of a
        // list, which would choose it.
        if (maxRows() < 1 || !rowHasEntryCell(rr)) {
            *out = KeyOutcome::NotHandled;
            return;
        }
        if (const int n = nextVisibleCol(cc, sh ? -1 : 1))
            moveActive(rr, n);
        else if (!sh && rr < maxRows())
            moveActive(rr + 1, firstVisibleCol());
        else if (sh && rr > 1)
            moveActive(rr - 1, lastVisibleCol());
        else
            *out = KeyOutcome::NotHandled;
    };

    // F4 opens the list of a list cell, as Alt+Down does (and as F4 opens a
    // drop-down list anywhere else).
    if (vk == 115 && shift == 0 && kind(r, c) == CellKind::Combo && !isLocked(r, c)) {
        // A refused commit ends the key here and the list stays closed.
        if (rt->editing && !commitEdit()) return;
        openComboDropDown();
        return;
    }

    if (rt->editing) {
        switch (vk) {
        case 13:
            // Enter stays in the cell on any failure, also when the text did not fit and was
            // dropped, so that the user sees the old value back.
            if (commitEdit()) enterMove();
            return;
        case 27:
            // Nothing typed (key() took typing back before): the open cell
            // closes and Escape goes on to the screen.
            cancelEdit();
            *out = KeyOutcome::NotHandled;
            return;
        case 37:
        case 39: {
            // Inside the text Left and Right move the caret; at its edge,
            // with nothing selected, they leave for the neighbouring cell, so
            // that what is typed next never lands at the end of this one.
            const int len = int(rt->editText.size());
            const int pos = rt->caret < 0 ? len : std::min(rt->caret, len);
            const int dir = vk == 39 ? 1 : -1;
            const int n = nextVisibleCol(rt->editCol, dir);
            // With "abc" and the caret at 3, Right leaves for the next shown column; at 2, or with
            // Shift held, the key goes to the editor. Without a column on that side it goes there
            // too.
            if (!sh && !rt->editSelected && n && (dir > 0 ? pos >= len : pos <= 0)) {
                if (commitEdit()) moveBy(0, dir);
                return;
            }
            *out = KeyOutcome::ToEditor;
            return;
        }
        case 9:
            // Unlike Enter, Tab goes on when the text was merely dropped; only typing that waits
            // in a reopened edit holds it.
            if (!commitEdit() && rt->editing) return;
            tabMove();
            return;
        case 38:
        case 40:
        case 33:
        case 34:
            if (vk == 40 && alt) {
                openComboDropDown();
                return;
            }
            if (!commitEdit() && rt->editing) return;
            moveBy(vk == 38 ? -1 : vk == 40 ? 1 : vk == 33 ? -rt->pageRows : rt->pageRows, 0);
            return;
        default:
            // A character the kind cannot take is used up here and does not reach the editor.
            if (!ch.isNull() && ch.unicode() >= 32 && !charAllowed(rt->editRow, rt->editCol, ch)) return;
            *out = KeyOutcome::ToEditor;
            return;
        }
    }

    switch (vk) {
    case 13:
        // The item typed is stored before Enter moves on (or is left to the form).
        if (!commitTyped()) return;
        // On a cell nobody types into, Enter belongs to the form, unless the grid has an Enter
        // action of its own.
        if (rt->enter == EnterAction::None && !isEntryCell(r, c)) {
            *out = KeyOutcome::NotHandled;
            return;
        }
        enterMove();
        return;
    case 27:
        *out = KeyOutcome::NotHandled;
        return;
    case 9:
        tabMove();
        return;
    case 37: moveBy(0, -1); return;
    case 39: moveBy(0, 1); return;
    case 38: moveBy(-1, 0); return;
    case 40:
        if (alt)
            openComboDropDown();
        else
            moveBy(1, 0);
        return;
    case 33: moveBy(-rt->pageRows, 0); return;
    case 34: moveBy(rt->pageRows, 0); return;
    case 36:
        if (ctrl)
            moveActive(1, firstVisibleCol());
        else if (firstVisibleCol())
            moveActive(r, firstVisibleCol());
        return;
    case 35:
        if (ctrl)
            moveActive(maxRows(), lastVisibleCol());
        else if (lastVisibleCol())
            moveActive(r, lastVisibleCol());
        return;
    case 113:
        beginEdit();
        return;
    case 8:
        // Backspace takes back the last character typed into the list cell.
        if (shift == 0 && rt->typeAhead.pending(r, c) && rt->typeAhead.back()) {
            notifyContent();
            return;
        }
        break;
    default:
        break;
    }

    // Keys without a character and control characters, 127 (delete) among them, are not typing.
    if (ch.isNull() || ch.unicode() < 32 || ch.unicode() == 127) {
        *out = KeyOutcome::NotHandled;
        return;
    }
    if (r < 1 || r > maxRows() || c < 1 || c > maxCols()) {
        *out = KeyOutcome::NotHandled;
        return;
    }
    const CellKind k = kind(r, c);
    if (k == CellKind::Button) {
        // Other characters are swallowed on a button, so they do not reach the form.
        if (ch == QLatin1Char(' ') && !isLocked(r, c)) pressButton(r, c);
        return;
    }
    const bool typable = k != CellKind::Check && k != CellKind::Label && !isLocked(r, c);
    if (ch == QLatin1Char(' ') && !typable) {
        // Space ticks the row: it acts as a click on the row's tick cell, so
        // a screen that ticks its rows on a click (a locked tick column) and
        // a tick cell the user may change both answer it.
        if (const int tc = tickColumn(r)) click(tc, r);
        return;
    }
    if (!typable) return;
    if (isTypeAheadCell(r, c)) {
        if (!rt->typeAhead.type(r, c, ch)) return;
        notifyContent();
        // Told at once, the key still typed: Backspace takes it back.
        if (typeAheadMatch(items(r, c), rt->typeAhead.text()) < 0)
            emit typeAheadRefused(c, r, typeAheadRefusedText(rt->typeAhead.text()));
        return;
    }
    if (!charAllowed(r, c, ch)) return;
    if (!beginEdit()) return;
    // Typing replaces the text.
    rt->editText.clear();
    setEditText(QString(ch));
    rt->caret = -1;
    rt->editSelected = false;
    // An attached editor learns only from this signal that its text has been replaced.
    emit editorTextChanged(rt->editText);
}

// ---------------------------------------------------------------------------
// mouse, focus, check boxes, combos, buttons

void Grid::click(int col, int row, Qt::MouseButton button, int)
{
    // While a refused change waits in another cell the click is ignored altogether, clicked()
    // included.
    if (rt->editing && (row != rt->editRow || col != rt->editCol) && !commitEdit() && rt->editing) return;
    bool toggled = false;
    if (row >= 1 && row <= maxRows() && col >= 0 && col <= maxCols()) {
        // A click on a row header goes to that row and keeps the column; the caret itself may
        // stand in column 0, hence the lower limit.
        const int target = col == 0 ? std::max(1, rt->activeCol) : col;
        const bool moved = moveActive(row, target);
        // A cell acts only if the caret could go there, so a cancelled leaveCell also stops the
        // tick or the button. clicked() is emitted in either case and says whether a tick changed.
        if (moved && col >= 1 && button == Qt::LeftButton && !isLocked(row, col)) {
            const CellKind k = kind(row, col);
            if (k == CellKind::Check)
                toggled = toggleCheck(row, col);
            else if (k == CellKind::Button)
                pressButton(row, col);
        }
    }
    ClickEvent ev{col, row, button, toggled};
    emit clicked(&ev);
}

void Grid::dblClick(int col, int row)
{
    emit doubleClicked(col, row);
    // If the move to the cell was cancelled, another cell is active and no edit opens.
    if (row == rt->activeRow && col == rt->activeCol) beginEdit();
}

void Grid::focusIn()
{
    if (rt->focus) return;
    // Set before gotFocus(), so that a handler that moves the caret gets the edit opened in
    // permanent edit mode.
    rt->focus = true;
    notifyContent();
    emit gotFocus();
    if (rt->editModePermanent) beginEditSelected();
}

void Grid::focusOut()
{
    if (!rt->focus) {
        rt->typeAhead.reset();
        return;
    }
    // A change the screen refused keeps the focus in its cell, with the typing.
    if (!commitEdit() && (rt->editing || rt->typeAhead.pending())) return;
    // -1 for both targets means that the focus leaves the grid. `cancel` is not looked at here.
    LeaveCellEvent ev{rt->activeCol, rt->activeRow, -1, -1, false};
    rt->inLeaveCell = true;
    emit leaveCell(&ev);
    rt->inLeaveCell = false;
    rt->focus = false;
    notifyContent();
    emit lostFocus();
    if (rt->pendingMove) {
        // Runs with the focus flag already cleared, so the move opens no edit.
        const auto p = *rt->pendingMove;
        rt->pendingMove.reset();
        moveActive(p.first, p.second);
    }
}

bool Grid::toggleCheck(int r, int c)
{
    CellData* cell = cellAt(r, c);
    if (!cell || r < 1 || kind(r, c) != CellKind::Check || isLocked(r, c)) return false;
    const QString before = cell->text;
    cell->text = before == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    notifyContent();
    const bool kept = emitChanged(c, r);
    cell = cellAt(r, c);  // the handler may have changed the rows
    if (!cell) return kept;
    if (!kept) {  // refused: the tick goes back
        cell->text = before;
        notifyContent();
        return false;
    }
    // Only after the change was kept, with 1 for ticked and 0 for not ticked.
    emit buttonClicked(c, r, cell->text == QLatin1String("1") ? 1 : 0);
    return true;
}

// Chooses an item on behalf of the user, with a changed() that may be refused. True only if the
// cell changed and the change was kept; choosing the same item again gives false.
bool Grid::pickComboItem(int r, int c, int index)
{
    CellData* cell = cellAt(r, c);
    if (!cell || r < 1 || isLocked(r, c)) return false;
    // Index and text are both remembered, because an editable list may hold either.
    const int before = cell->comboIndex;
    const QString beforeText = cell->text;
    setComboIndex(r, c, index);
    const bool changedNow = cell->comboIndex != before || cell->text != beforeText;
    if (changedNow && !emitChanged(c, r)) {
        if (CellData* back = cellAt(r, c)) {  // refused: the item picked before
            back->comboIndex = before;
            back->text = beforeText;
            notifyContent();
        }
        return false;
    }
    return changedNow;
}

void Grid::pressButton(int r, int c)
{
    if (kind(r, c) != CellKind::Button || isLocked(r, c)) return;
    emit buttonClicked(c, r, 0);
}

void Grid::openComboDropDown()
{
    const int r = rt->activeRow, c = rt->activeCol;
    if (kind(r, c) != CellKind::Combo || isLocked(r, c)) return;
    // The list opens on the item typed (the open list has a search of its own).
    if (!commitTyped()) return;
    emit comboDropDown(c, r);
}

void Grid::comboClosed(bool selChanged) { emit comboCloseUp(rt->activeCol, rt->activeRow, selChanged); }

// ---------------------------------------------------------------------------
// sorting

namespace {

// One sort key of one row, worked out beforehand. A null `txt` marks a key compared by number.
struct KeyVal {
    int cls = 0;     // 0 empty, 1 number/text, 2 not a number under a number compare
    double num = 0;
    QString txt;
};

int dateKey(const QString& t)
{
    const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    // Puts the year first so that plain numbers sort by date: 05.03.2024 gives 20240305. An
    // unreadable date gives 0 and comes before all others.
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

}  // namespace

void Grid::sortAll(const QList<SortKey>& keys) { sort({1, 1, maxRows(), maxCols()}, keys); }

// Sorts rows r1 to r2 of the block by the keys in turn; rows equal in all of them keep their
// order. Key columns may lie outside the block.
void Grid::sort(const Block& b, QList<SortKey> keys)
{
    // No keys means those of the last sort. They are remembered as given, before keys outside the
    // grid are removed.
    if (keys.isEmpty())
        keys = rt->lastKeys;
    else
        rt->lastKeys = keys;
    rt->typeAhead.reset();
    const int r1 = b.row1 < 1 ? 1 : b.row1;  // the header row never moves
    const int r2 = b.row2 < 0 ? maxRows() : std::min(b.row2, maxRows());
    const int c1 = b.col1 < 1 ? 1 : b.col1;
    const int c2 = b.col2 < 0 ? maxCols() : std::min(b.col2, maxCols());
    keys.removeIf([&](const SortKey& k) { return k.col < 1 || k.col > maxCols(); });
    // The block becomes the current one even if there turns out to be nothing to sort.
    setCurrentBlock({r1, c1, r2, c2});
    if (keys.isEmpty() || r2 - r1 < 1 || c1 > c2) return;

    const int n = r2 - r1 + 1, nk = int(keys.size());
    // All keys are read and parsed once, since a sort compares each row many times. Key k of row i
    // stands at i * nk + k.
    std::vector<KeyVal> kv(size_t(n) * nk);
    std::vector<char> numeric(nk);
    for (int k = 0; k < nk; ++k) {
        const SortKey& key = keys[k];
        for (int i = 0; i < n; ++i) {
            const int r = r1 + i;
            KeyVal& v = kv[size_t(i) * nk + k];
            const CellKind kind = this->kind(r, key.col);
            const QString t = text(r, key.col);
            // Empty cells keep class 0: they come first in ascending order and last in descending.
            if (t.trimmed().isEmpty()) continue;
            Compare cmp = key.compare;
            if (cmp == Compare::Auto) {
                if (kind == CellKind::Integer || kind == CellKind::Float) cmp = Compare::Number;
            }
            if (cmp == Compare::Number) {
                // Number cells give their stored value, because the shown text may carry group
                // separators and fewer of the clues parseNumber() needs.
                const QString raw = (kind == CellKind::Integer || kind == CellKind::Float) ? value(r, key.col) : t;
                if (auto dv = parseNumber(raw, d->decimalPoint, d->groupSeparator)) {
                    v.cls = 1;
                    v.num = *dv;
                } else {
                    // Text among numbers sorts after all of them and by its letters among its own
                    // kind.
                    v.cls = 2;
                    v.txt = t;
                }
            } else if (key.compare == Compare::Auto && kind == CellKind::Date) {
                // Dates and times are compared as such only when the key leaves the choice open;
                // any other compare but Number takes them as text.
                v.cls = 1;
                v.num = dateKey(t);
            } else if (key.compare == Compare::Auto && kind == CellKind::Time) {
                v.cls = 1;
                v.num = QTime::fromString(t, QStringLiteral("HH:mm")).msecsSinceStartOfDay();
            } else {
                v.cls = 1;
                v.txt = t;
            }
        }
    }
    // Row numbers are sorted first and the rows moved once afterwards. An order of 2, 0, 1 means
    // that the third row of the block comes first.
    std::vector<int> idx(n);
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b2) {
        for (int k = 0; k < nk; ++k) {
            const KeyVal& x = kv[size_t(a) * nk + k];
            const KeyVal& y = kv[size_t(b2) * nk + k];
            int c = 0;
            if (x.cls != y.cls)
                c = x.cls < y.cls ? -1 : 1;
            else if (x.cls == 0)
                c = 0;
            else if (!x.txt.isNull() || !y.txt.isNull()) {
                c = text::turkishCompare(x.txt, y.txt);
                // Texts that are equal by the Turkish order are still told apart by their
                // characters, so that the outcome is definite.
                if (c == 0) c = x.txt.compare(y.txt);
            } else
                c = x.num < y.num ? -1 : (x.num > y.num ? 1 : 0);
            // 2 is descending, anything else ascending. Equal keys fall through to the next one,
            // and false at the end says "not before", which the sort needs for equal rows.
            if (c != 0) return keys[k].order == 2 ? c > 0 : c < 0;
        }
        return false;
    });

    // A sort over all columns moves whole rows, with their styles and heights. In a narrower block
    // only the cells move and the rows keep theirs.
    const bool wholeRows = c1 == 1 && c2 == maxCols();
    if (wholeRows) {
        std::vector<RowData> moved;
        moved.reserve(n);
        // Moved out to a buffer first: put straight into place, a row would overwrite one that is
        // still to be moved.
        for (int i = 0; i < n; ++i) moved.push_back(std::move(d->rows[r1 - 1 + idx[i]]));
        for (int i = 0; i < n; ++i) d->rows[r1 - 1 + i] = std::move(moved[i]);
    } else {
        std::vector<CellData> moved;
        moved.reserve(size_t(n) * (c2 - c1 + 1));
        for (int i = 0; i < n; ++i)
            for (int c = c1; c <= c2; ++c) moved.push_back(std::move(d->rows[r1 - 1 + idx[i]].cells[c - 1]));
        size_t m = 0;
        for (int i = 0; i < n; ++i)
            for (int c = c1; c <= c2; ++c) d->rows[r1 - 1 + i].cells[c - 1] = std::move(moved[m++]);
    }
    // The edit's row number may now name another row.
    if (rt->editing) cancelEdit();
    notifyStructure();
}

QList<SortKey> Grid::lastSortKeys() const { return rt->lastKeys; }

// ---------------------------------------------------------------------------
// repaint control

void Grid::beginUpdate() { ++rt->suspend; }

void Grid::endUpdate()
{
    // Only the call that closes the outermost beginUpdate() emits; one without a matching
    // beginUpdate() is ignored.
    if (rt->suspend == 0 || --rt->suspend > 0) return;
    if (rt->dirtyStructure) emit structureChanged();
    // A change of structure always brings a content signal after it, as in notifyStructure().
    if (rt->dirtyContent || rt->dirtyStructure) emit contentChanged();
    rt->dirtyContent = rt->dirtyStructure = false;
}

bool Grid::updatesSuspended() const { return rt->suspend > 0; }

void Grid::notifyContent()
{
    if (rt->suspend)
        rt->dirtyContent = true;
    else
        emit contentChanged();
}

void Grid::notifyStructure()
{
    if (rt->suspend)
        rt->dirtyStructure = true;
    else {
        emit structureChanged();
        emit contentChanged();
    }
}

void Grid::replaceData(std::unique_ptr<GridData> nd)
{
    // Null leaves the present data in place.
    if (!nd) return;
    // Before the exchange, while the edit's cell still belongs to the data it was opened on.
    cancelEdit();
    rt->typeAhead.reset();
    d = std::move(nd);
    // The new data may have fewer rows or columns, or other hidden ones, than the cursors were set
    // for.
    clampCursors();
    notifyStructure();
}

}  // namespace grid
