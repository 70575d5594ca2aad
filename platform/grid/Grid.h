#pragma once
// The spreadsheet-like grid, without any window: cells, styles, cursors, the
// edit session, the key pipeline, events, sorting. A GridView paints it and
// turns mouse and keyboard into calls of the "user input" section; report
// layouts and helpers read it directly, also when nobody shows it.
//
// Addressing: rows and columns count from 1; row 0 is the column header row,
// column 0 the row header column, (0,0) the corner. Reads outside the grid
// give "" and writes there are ignored.

#include "platform/grid/GridTypes.h"
#include "platform/grid/TypeAhead.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace grid {

struct GridData;
struct CellData;

class Grid : public QObject {
    Q_OBJECT
public:
    explicit Grid(QObject* parent = nullptr);
    ~Grid() override;

    // ---- structure -------------------------------------------------------
    int maxRows() const;
    int maxCols() const;
    // Growing adds empty rows/columns; shrinking drops those beyond n and keeps
    // rows 1..n as they are.
    void setMaxRows(int n);
    void setMaxCols(int n);
    void insertRows(int at, int n = 1);
    void deleteRows(int at, int n = 1);
    void insertCols(int at, int n = 1);
    void deleteCols(int at, int n = 1);
    // Texts, combo state, cell styles, row style and height.
    void copyRow(int from, int to);
    // Swaps the cells of two blocks of the same size.
    void swapRange(const Block& a, const Block& b);
    // Empties texts and combo choices of a block, keeps styles.
    void clearRange(const Block& b);

    // ---- content ---------------------------------------------------------
    QString text(int r, int c) const;   // display text
    QString value(int r, int c) const;  // unformatted ("." decimal point; check "1"/"0"; combo index)
    // Code writes: never fire Change, never move the caret, work on locked cells.
    void setText(int r, int c, const QString& t);
    void setInteger(int r, int c, qint64 v);
    void setDouble(int r, int c, double v);
    void setValueAsIs(int r, int c, const QVariant& v);
    int comboIndex(int r, int c) const;
    void setComboIndex(int r, int c, int index);
    bool isChecked(int r, int c) const { return text(r, c) == QLatin1String("1"); }
    QString cellNote(int r, int c) const;
    void setCellNote(int r, int c, const QString& note);

    // Header texts. Row 0 is the ordinary header row; with two header rows the
    // upper one is row -1. Unset column headers read as the letters A, B, … AA.
    QString headerText(int col, int headerRow = 0) const;
    void setHeaderText(int col, const QString& t, int headerRow = 0);
    QString rowHeaderText(int row) const;  // custom text or the row number
    void setRowHeaderText(int row, const QString& t);
    int headerRowCount() const;
    void setHeaderRowCount(int n);  // 1 or 2
    void addHeaderSpan(const HeaderSpan& s);
    QList<HeaderSpan> headerSpans() const;
    void clearHeaderSpans();
    static QString columnLetters(int col);

    // ---- styles ----------------------------------------------------------
    void setStyle(const Scope& s, const CellStyle& st);  // merges the set fields
    void resetStyle(const Scope& s);                      // drops that layer
    CellStyle style(const Scope& s) const;                // that layer only
    CellStyle effectiveStyle(int r, int c) const;
    CellKind kind(int r, int c) const;

    // Shorthands taking (r, c) with -1 = all rows / all columns.
    void setKind(int r, int c, CellKind k);
    void setLocked(int r, int c, bool on);
    void setMaxLength(int r, int c, int n);
    void setItems(int r, int c, const QStringList& items);  // combo list of a cell, row or column
    QStringList items(int r, int c) const;
    void setBackColor(int r, int c, quint32 vb);
    void setForeColor(int r, int c, quint32 vb);
    void setBorderColor(int r, int c, quint32 vb);
    void setFont(int r, int c, const FontSpec& f);
    void setAlignment(int r, int c, Align a);
    bool isLocked(int r, int c) const;
    bool isRowLocked(int r) const;  // the row style is locked, or every cell of it
    quint32 backColor(int r, int c) const;   // exactly as set; header cells default to ShadowColor
    quint32 foreColor(int r, int c) const;
    quint32 borderColor(int r, int c) const;  // kNoColor when none

    // Grid-wide colours (VB values).
    quint32 shadowColor() const;
    void setShadowColor(quint32 v);
    quint32 selBackColor() const;
    void setSelBackColor(quint32 v);
    quint32 selForeColor() const;
    void setSelForeColor(quint32 v);
    quint32 lockBackColor() const;  // kNoColor until set
    void setLockBackColor(quint32 v);
    quint32 lockForeColor() const;
    void setLockForeColor(quint32 v);
    quint32 gridLineColor() const;
    void setGridLineColor(quint32 v);
    bool gridLines() const;
    void setGridLines(bool on);

    FontSpec defaultFont() const;
    void setDefaultFont(const FontSpec& f);
    // The program's number settings used by float cells.
    QChar decimalPoint() const;
    QChar groupSeparator() const;
    void setNumberFormat(QChar decimalPoint, QChar groupSeparator);
    QString toolTip() const;
    void setToolTip(const QString& t);

    // Columns (widths in character units; 0 hides) and rows (heights in points; -1 default).
    double colWidth(int c) const;           // c = 0: the row header column
    void setColWidth(int c, double w);      // c = -1: every data column
    bool isColHidden(int c) const;
    void setColHidden(int c, bool on);
    bool isColVisible(int c) const { return !isColHidden(c) && colWidth(c) > 0; }
    double rowHeight(int r) const;          // r = 0: header row(s)
    void setRowHeight(int r, double points); // r = -1: every data row

    // ---- cursors ---------------------------------------------------------
    // The current cell (Row/Col) and block (Row2/Col2): where code reads and
    // writes "through the grid". It never moves the caret.
    int currentRow() const;
    int currentCol() const;
    void setCurrent(int r, int c);
    void setRow(int r);
    void setCol(int c);
    Block currentBlock() const;
    void setCurrentBlock(const Block& b);
    // Reads and writes "through" the current cell.
    QString currentText() const { return text(currentRow(), currentCol()); }
    QString currentValue() const { return value(currentRow(), currentCol()); }
    void setCurrentText(const QString& t) { setText(currentRow(), currentCol(), t); }

    // The active cell: where the caret stands.
    int activeRow() const;
    int activeCol() const;
    // Moves the caret from code: LeaveCell (cancellable) and LeaveRow fire.
    bool setActiveCell(int r, int c);
    bool makeCurrentActive() { return setActiveCell(currentRow(), currentCol()); }

    std::optional<Block> selection() const;
    void setSelection(const Block& b);
    void selectRow(int r);
    void clearSelection();

    OperationMode operationMode() const;
    void setOperationMode(OperationMode m);
    EnterAction enterAction() const;
    void setEnterAction(EnterAction a);
    bool editModePermanent() const;
    void setEditModePermanent(bool on);
    int pageRows() const;          // rows per page for PgUp/PgDn (the view keeps it up to date)
    void setPageRows(int n);
    bool hasFocus() const;

    // ---- edit session ----------------------------------------------------
    bool editMode() const;
    void setEditMode(bool on);  // code: true opens the active cell, false commits
    int editRow() const;
    int editCol() const;
    QString editText() const;
    bool beginEdit();
    void setEditText(const QString& t);  // a user keystroke in the editor
    bool commitEdit();  // false when the input was refused (old text kept)
    void cancelEdit();
    // Called from a changed() handler: the screen did not store the change
    // (the file was busy, the record is gone). The cell gets back what it
    // held; typing stays in the edit, opened again on the cell, so that the
    // keyboard is there and Enter tries again; the move that ended the edit
    // does not happen (commitEdit() answers false), and a picked list item
    // or tick goes back. Elsewhere it does nothing.
    void refuseChange();
    // An open edit, or a list cell's typed text, holds typing that is not in
    // its cell. commitEdit() stores both.
    bool editPending() const;
    // A list cell's typed text (empty: none): kept until the cell is left,
    // the typing stored (commitEdit) or Escape takes it back; the cell shows
    // it with the first item it begins completed after it
    // (typeAheadCompletion), and stores that item as it is left.
    QString typedText(int r, int c) const;
    // Tells the model a widget editor takes caret keys and typing. Without one
    // (no view, tests) the model applies typed characters to the edit text itself.
    void setEditorAttached(bool on);
    // The editor's caret and whether it has text selected, told by the view
    // before each key: Left and Right leave the cell only from the text's edge.
    void setEditorCaret(int position, bool selection);
    // The open edit's text is selected whole (an edit opened as the caret
    // arrived in permanent edit mode): typing replaces it.
    bool editTextSelected() const;

    // A cell the user types a value into: shown, not locked, and not a tick,
    // button or label. Enter walks these cells.
    bool isEntryCell(int r, int c) const;
    // The entry cell after (r, c) in reading order, if any.
    std::optional<std::pair<int, int>> nextEntryCell(int r, int c) const;
    // The tick cell of row r that Space acts on: the active cell when it is
    // a tick, else the row's first shown tick; 0 when the row has none.
    int tickColumn(int r) const;

    // ---- rows the user adds ----------------------------------------------
    // A grid whose rows the user adds at its end (an add command of the
    // screen): Enter past the last entry cell of the last row runs `adder`
    // (that command) instead of leaving the grid, so the typing goes on in a
    // new row. Enter at the end of a new row still untouched adds no second
    // one. An empty function ends this.
    void setRowAdder(std::function<void()> adder);
    // Row `r` was just added at the end by the user's command (the adder or
    // a button of the screen): while it is the last row and holds what it
    // held now, Escape takes it back (a cell opened on it with nothing typed
    // is closed first) and rowTakenBack() tells the screen. A change of the
    // rows by code forgets it.
    void markNewRow(int r);
    // Whether row `r` is the added row, untouched since.
    bool isUntouchedNewRow(int r) const;

    // ---- user input (called by the view; tests call them directly) -------
    // KeyDown -> KeyPress -> default action. finalCh receives the character a
    // KeyPress handler left (the editor must type that one).
    KeyOutcome key(int vk, int shift = 0, QChar ch = QChar(), QChar* finalCh = nullptr);
    void keyUp(int vk, int shift = 0);
    void typeText(const QString& s);  // a key per character, as a user would type
    void click(int col, int row, Qt::MouseButton button = Qt::LeftButton, int shift = 0);
    void dblClick(int col, int row);
    void focusIn();
    void focusOut();
    bool toggleCheck(int r, int c);                // a user toggle; false when locked or not a check cell
    bool pickComboItem(int r, int c, int index);   // a user pick from the drop-down
    void pressButton(int r, int c);                // a user press on a button cell
    void openComboDropDown();                      // opens the list of the active cell (Alt+Down)
    void comboClosed(bool selChanged);
    void mousePress(MouseEvent* e) { emit mousePressed(e); }
    void mouseRelease(MouseEvent* e) { emit mouseReleased(e); }
    void dragOverAt(DragEvent* e) { emit dragOver(e); }
    void dropAt(DragEvent* e) { emit dropped(e); }

    // A keystroke from code, queued: it runs after the current event through
    // the same KeyDown/KeyPress/default path, and always on this grid.
    void postKey(GridKey k);
    static void keyOf(GridKey k, int* vk, int* shift, QChar* ch);

    // ---- sorting ---------------------------------------------------------
    // Sorts the rows of the block (the header row never moves). No keys: the
    // last keys given are used again.
    void sort(const Block& b, QList<SortKey> keys = {});
    void sortAll(const QList<SortKey>& keys);
    QList<SortKey> lastSortKeys() const;

    // ---- repaint control -------------------------------------------------
    void beginUpdate();
    void endUpdate();
    bool updatesSuspended() const;

    // Used by the file format: whole state in and out.
    const GridData& data() const { return *d; }
    void replaceData(std::unique_ptr<GridData> nd);

signals:
    void clicked(grid::ClickEvent* e);
    void doubleClicked(int col, int row);
    void changed(int col, int row);
    void editChanged(int col, int row);
    void editModeChanged(int col, int row, int mode, bool changeMade);
    void leaveCell(grid::LeaveCellEvent* e);
    void leaveRow(int oldRow, int newRow);
    void keyDownEvent(grid::KeyDownEvent* e);
    void keyPressEvent(grid::KeyPressEvent* e);
    void keyUpEvent(int vk, int shift);
    void buttonClicked(int col, int row, int state);
    void comboDropDown(int col, int row);
    void comboCloseUp(int col, int row, bool selChanged);
    void mousePressed(grid::MouseEvent* e);
    void mouseReleased(grid::MouseEvent* e);
    void gotFocus();
    void lostFocus();
    // Escape took back the untouched new row `row` (see markNewRow).
    void rowTakenBack(int row);
    // The text typed into a list cell is one no item begins with (`word`
    // says so: typeAheadRefusedText as it is typed, typeAheadKeptText as the
    // cell is left keeping its value).
    void typeAheadRefused(int col, int row, const QString& word);
    void dragOver(grid::DragEvent* e);
    void dropped(grid::DragEvent* e);

    // For views.
    void contentChanged();    // texts, styles, colours
    void structureChanged();  // rows, columns, widths, heights, headers
    void activeCellChanged(int row, int col);
    void editorTextChanged(const QString& t);  // the model changed the edit text itself
    void editSelectAll();                      // the open edit's text is to be shown selected

private:
    CellData* cellAt(int r, int c);
    const CellData* cellAt(int r, int c) const;
    CellStyle* layerFor(const Scope& s, bool create);
    const CellStyle* layerFor(const Scope& s) const;
    template <class F> void editLayer(int r, int c, F f);
    void storeText(int r, int c, const QString& t);
    QString normalizeForKind(int r, int c, const QString& t, bool* ok) const;
    QString userInputFor(int r, int c, const QString& typed, bool* ok) const;
    QString editFormOf(int r, int c) const;  // the text an edit of the cell starts from
    bool beginEditSelected();
    void restartEditAfterWrite(int r, int c);
    bool emitChanged(int c, int r);  // false: the handler refused the change
    bool moveActive(int r, int c);
    bool takeBackNewRow();
    bool rowHasEntryCell(int r) const;
    void forgetNewRow();
    QStringList rowTexts(int r) const;
    void defaultAction(int vk, int shift, QChar ch, KeyOutcome* out);
    // A fixed list cell the user may change: typing chooses its items.
    bool isTypeAheadCell(int r, int c) const;
    // Stores the item the list cell's typed text begins (none: the cell
    // keeps its value and typeAheadRefused says so); false when the screen
    // refused the item, the typing then waiting in the cell.
    bool commitTyped();
    bool charAllowed(int r, int c, QChar ch) const;
    void moveBy(int dr, int dc);
    int firstVisibleCol() const;
    int lastVisibleCol() const;
    int nextVisibleCol(int c, int dir) const;
    void notifyContent();
    void notifyStructure();
    void clampCursors();

    std::unique_ptr<GridData> d;
    struct Runtime;
    std::unique_ptr<Runtime> rt;
};

}  // namespace grid
