#pragma once
// The grid on screen: paints a Grid, turns mouse and keyboard into the
// model's user-input calls and mirrors its edit session with an editor widget.
// Everything a screen reads or writes goes through grid(); the view adds
// geometry (cell rectangles for controls laid over cells), scrolling and
// dragging rows between grids.

#include "platform/grid/Grid.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMimeData;

namespace grid {

class GridComboPopup;

class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);             // with its own grid
    explicit GridView(Grid* model, QWidget* parent = nullptr); // over a grid owned elsewhere
    ~GridView() override;

    Grid* grid() const { return g_; }

    // Units of this view.
    double charWidthPx() const;
    int colWidthPx(int c) const;      // 0 when invisible
    // r = 0: one header row, as tall as the longest caption needs (and at
    // least as the grid's header height says).
    int rowHeightPx(int r) const;
    int headerHeightPx() const;       // all header rows
    int rowHeaderWidthPx() const;
    // The width the view needs to show every column without scrolling
    // sideways: the row header, the columns, the frame and a vertical
    // scroll bar.
    int widthForAllColumns() const;
    // Twips (1/1440 in) and points (1/72 in) in pixels of this view's screen.
    double twipsToPx(double twips) const { return twips * logicalDpiX() / 1440.0; }
    double pointsToPx(double points) const { return points * logicalDpiY() / 72.0; }
    // True when a viewport point lies on the header band (any header row).
    bool isOnHeaderBand(const QPoint& viewportPos) const { return viewportPos.y() >= 0 && viewportPos.y() < headerHeightPx(); }

    // Geometry in viewport coordinates; an empty rect when the cell is not shown.
    QRect cellRect(int r, int c) const;
    QRect blockRect(const Block& b) const;
    QRect cellRectIn(const QWidget* other, int r, int c) const;
    // {row, col} under a viewport point: 0 for headers (row <= 0 on any header
    // row), -1 below the last row / right of the last column or outside.
    std::pair<int, int> cellAt(const QPoint& viewportPos) const;
    int rowAt(const QPoint& viewportPos) const { return cellAt(viewportPos).first; }

    // Scrolling.
    void showCell(int r, int c);      // the cell at the top left
    void ensureVisible(int r, int c);
    int topRow() const;
    int leftCol() const;

    void beginUpdate();
    void endUpdate();

    // Ends a cell edit still being typed, as leaving the grid would. A
    // closing screen calls it (by name: the forms layer knows no grids) so
    // that its save question sees the text and a save stores it. False when
    // the grid refused the text.
    Q_INVOKABLE bool finishEdit();

    // Row drag: a press and move over a filled row starts it when enabled;
    // code may start it as well. Targets get dragOver/dropped on their grid.
    void setRowDragEnabled(bool on);
    bool rowDragEnabled() const { return rowDrag_; }
    void startRowDrag(int row);
    QMimeData* rowDragMimeData(int row) const;
    static constexpr const char* kRowMime = "application/x-konaklik-grid-row";

    QWidget* editorWidget() const;

    // The buttons that move the active row up and down (pictures, no
    // caption to carry an access key): Ctrl+Up and Ctrl+Down in the grid
    // press them, and their tips name the keys.
    void setRowMoveButtons(QAbstractButton* up, QAbstractButton* down);

    // The balloon that carries a list cell's word (a text no item begins
    // with), shown clear of every cell; null until the first word.
    QWidget* wordBalloon() const;

signals:
    void geometryChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void init();
    void fitColumns();
    void contentsChangedByCode();
    void ensureLayout() const;
    void updateScrollBars();
    void openEditor();
    void closeEditor();
    void placeEditor();
    void openComboPopup(int col, int row);
    void closeComboPopup();
    bool handleKey(QKeyEvent* e, bool fromEditor);
    void showWord(int col, const QString& text);
    void hideWord();
    bool focusStaysInside() const;
    void modelFocusOut();
    bool windowHasDefaultButton() const;
    // Moves the focus from the grid to the next (previous) control of the window.
    void leaveGrid(bool next);
    QFont gridFont() const;
    int setRowHeightPx(int r) const;  // the height the grid sets, in pixels
    int dataTop() const { return headerHeightPx(); }
    DragEvent dragEventAt(const QMimeData* mime, const QPoint& pos) const;

    Grid* g_ = nullptr;
    bool ownsGrid_ = false;
    bool columnsFitted_ = false;   // shown and fitted since the rows last changed
    bool fitting_ = false;         // the fit's own width changes start no other fit
    bool fitPending_ = false;      // a fit is queued for the writes of a fill
    bool rowDrag_ = false;
    int updateLock_ = 0;

    mutable bool layoutDirty_ = true;
    mutable std::vector<int> colX_;  // content x of data column c (index c, 1..n), without the row header
    mutable std::vector<int> rowY_;  // content y of data row r (index r, 1..n; [n+1] = total)
    mutable int totalW_ = 0, totalH_ = 0;
    mutable double charW_ = 0;
    mutable int headerOne_ = 0;      // one header row

    QPointer<QLineEdit> editor_;
    QPointer<GridComboPopup> combo_;
    QPointer<QLabel> word_;
    int comboRow_ = 0, comboCol_ = 0;  // the cell whose list is open
    bool settingEditorText_ = false;
    bool forwarding_ = false;

    QPoint pressPos_;
    std::pair<int, int> pressCell_{-1, -1};
    Qt::MouseButton pressButton_ = Qt::NoButton;
    bool dragStarted_ = false;
};

}  // namespace grid
