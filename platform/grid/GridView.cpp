#include "platform/grid/GridView.h"

#include "platform/grid/ColumnFit.h"

#include "platform/grid/GridPainter.h"
#include "platform/grid/VbColor.h"
#include "platform/grid/VirtualKeys.h"
#include "platform/sys/Beeper.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace grid {

// The drop-down list of a combo cell: a combo box laid over the cell whose
// popup closing is reported. It never takes the keyboard itself: with its
// list closed the keys belong to the grid.
class GridComboPopup : public QComboBox {
    Q_OBJECT
public:
    explicit GridComboPopup(QWidget* parent) : QComboBox(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        view()->installEventFilter(this);
        view()->window()->installEventFilter(this);
    }
    void showPopup() override
    {
        QComboBox::showPopup();
        // Across, the list stays where the style put it beside the cell.
        listLeft_ = view()->window()->x() - mapToGlobal(QPoint(0, 0)).x();
        hangUnderCell();
        // A window manager may still be placing the screen (its frame put
        // round it) when a list opens at once: the screen then moves under
        // the list, which follows it.
        if (!followsWindow_ && window()) {
            window()->installEventFilter(this);
            followsWindow_ = true;
        }
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        reportClosed();
    }
    // The item was taken with Enter (not with the mouse).
    bool takenByEnter() const { return enter_; }
signals:
    void closed();

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The list takes Enter as a shortcut override, before the press.
        if (o == view() && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) enter_ = true;
        }
        // The list of a cell not filled yet opens with no item chosen, though
        // the list makes its first item current as it takes the keyboard: the
        // first arrow chooses that item, not the one after it.
        if (o == view() && e->type() == QEvent::KeyPress && currentIndex() < 0
            && !view()->selectionModel()->hasSelection()) {
            const auto* ke = static_cast<QKeyEvent*>(e);
            if ((ke->key() == Qt::Key_Down || ke->key() == Qt::Key_Up) && !(ke->modifiers() & Qt::AltModifier)) {
                QModelIndex i = view()->currentIndex();
                if (!i.isValid()) i = model()->index(0, modelColumn(), rootModelIndex());
                if (i.isValid()) {
                    view()->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
                    return true;
                }
            }
        }
        // The list's window closed some other way (a box of the screen
        // came up over it): closed all the same.
        if (o == view()->window() && o != window() && e->type() == QEvent::Hide) reportClosed();
        if (o == window() && o != view()->window() && e->type() == QEvent::Move) hangUnderCell();
        return QComboBox::eventFilter(o, e);
    }

private:
    // The list hangs under its cell (above it where the screen ends),
    // whatever the style: one that lays the list over the box, its chosen
    // item on the cell, would draw it beside the rows above.
    void hangUnderCell()
    {
        QWidget* list = view()->window();
        if (list == window() || !list->isVisible()) return;
        const QRect room = screen() ? screen()->availableGeometry() : QRect();
        QPoint at(mapToGlobal(QPoint(0, 0)).x() + listLeft_, mapToGlobal(QPoint(0, height())).y());
        if (room.isValid() && at.y() + list->height() > room.bottom() + 1)
            at.setY(mapToGlobal(QPoint(0, 0)).y() - list->height());
        list->move(at);
    }
    int listLeft_ = 0;
    bool followsWindow_ = false;
    void reportClosed()
    {
        if (closed_) return;
        closed_ = true;
        emit closed();
    }
    bool enter_ = false;
    bool closed_ = false;
};

namespace {

// Live views, so a dropped row names a source that still exists.
QList<QPointer<GridView>>& liveViews()
{
    static QList<QPointer<GridView>> views;
    return views;
}

}  // namespace

GridView::GridView(QWidget* parent) : QAbstractScrollArea(parent), g_(new Grid(this)), ownsGrid_(true) { init(); }

GridView::GridView(Grid* model, QWidget* parent) : QAbstractScrollArea(parent), g_(model) { init(); }

GridView::~GridView()
{
    if (editor_) {
        editor_->removeEventFilter(this);
        delete editor_.data();
    }
    liveViews().removeAll(QPointer<GridView>(this));
    liveViews().removeAll(QPointer<GridView>());
    if (g_ && !ownsGrid_) g_->setEditorAttached(false);
}

void GridView::init()
{
    liveViews().append(this);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAcceptDrops(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g_->setEditorAttached(true);
    connect(g_, &Grid::contentChanged, this, [this] {
        contentsChangedByCode();
        if (!updateLock_) viewport()->update();
    });
    connect(g_, &Grid::structureChanged, this, [this] {
        layoutDirty_ = true;
        contentsChangedByCode();
        if (combo_ && (comboRow_ > g_->maxRows() || comboCol_ > g_->maxCols())) closeComboPopup();
        if (updateLock_) return;
        updateScrollBars();
        placeEditor();
        viewport()->update();
        emit geometryChanged();
    });
    connect(g_, &Grid::activeCellChanged, this, [this](int r, int c) {
        // An open list belongs to its cell: the caret leaving it closes it.
        if (combo_ && (r != comboRow_ || c != comboCol_)) closeComboPopup();
        ensureVisible(r, c);
        viewport()->update();
    });
    connect(g_, &Grid::editModeChanged, this, [this](int, int, int mode, bool) {
        if (mode == 1)
            openEditor();
        else
            closeEditor();
    });
    connect(g_, &Grid::editorTextChanged, this, [this](const QString& t) {
        if (editor_ && editor_->text() != t) {
            settingEditorText_ = true;
            editor_->setText(t);
            editor_->end(false);
            settingEditorText_ = false;
        }
    });
    connect(g_, &Grid::editSelectAll, this, [this] {
        if (editor_) editor_->selectAll();
    });
    connect(g_, &Grid::comboDropDown, this, &GridView::openComboPopup);
    // A text typed into a list cell that no item begins with: a beep and a
    // word, as a box says it takes no more.
    connect(g_, &Grid::typeAheadRefused, this, [this](int c, int, const QString& word) {
        sys::beep();
        showWord(c, word);
    });
}

QFont GridView::gridFont() const
{
    GridPainter p(*g_);
    return p.font(FontSpec{});
}

// ---------------------------------------------------------------------------
// units and layout

double GridView::charWidthPx() const
{
    ensureLayout();
    return charW_;
}

int GridView::colWidthPx(int c) const
{
    if (!g_->isColVisible(c)) return 0;
    ensureLayout();
    return std::max(1, int(std::lround(g_->colWidth(c) * charW_)));
}

int GridView::rowHeightPx(int r) const
{
    if (r == 0) {
        ensureLayout();
        return headerOne_;
    }
    return setRowHeightPx(r);
}

int GridView::setRowHeightPx(int r) const
{
    const double pts = g_->rowHeight(r);
    if (pts >= 0) return std::max(1, int(std::lround(pts * logicalDpiY() / 72.0)));
    const QFontMetrics fm(gridFont());
    return fm.height() + 5;
}

int GridView::headerHeightPx() const { return rowHeightPx(0) * g_->headerRowCount(); }

int GridView::rowHeaderWidthPx() const { return g_->isColVisible(0) ? colWidthPx(0) : 0; }

int GridView::widthForAllColumns() const
{
    ensureLayout();
    return rowHeaderWidthPx() + totalW_ + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void GridView::ensureLayout() const
{
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    const QFontMetricsF fm(gridFont());
    charW_ = std::max(fm.averageCharWidth(), fm.horizontalAdvance(QLatin1Char('0'))) + 0.5;
    const int nc = g_->maxCols(), nr = g_->maxRows();
    colX_.assign(size_t(nc) + 2, 0);
    int x = 0;
    for (int c = 1; c <= nc; ++c) {
        colX_[c] = x;
        x += colWidthPx(c);
    }
    colX_[nc + 1] = x;
    totalW_ = x;
    // A header row is as tall as its longest caption: the height the screen
    // set is the least it gets (a height of 0 hides the header strip).
    headerOne_ = g_->rowHeight(0) == 0 ? 0 : setRowHeightPx(0);
    if (g_->rowHeight(0) != 0) {
        const auto width = [&](int c) { return c == 0 ? colWidthPx(0) : colX_[c + 1] - colX_[c]; };
        headerOne_ = std::max(headerOne_, GridPainter(*g_).headerRowNeed(width));
    }
    rowY_.assign(size_t(nr) + 2, 0);
    const int defH = rowHeightPx(-1);
    int y = 0;
    for (int r = 1; r <= nr; ++r) {
        rowY_[r] = y;
        const double pts = g_->rowHeight(r);
        y += pts >= 0 ? std::max(1, int(std::lround(pts * logicalDpiY() / 72.0))) : defH;
    }
    rowY_[nr + 1] = y;
    totalH_ = y;
}

void GridView::updateScrollBars()
{
    ensureLayout();
    const int w = viewport()->width() - rowHeaderWidthPx();
    const int h = viewport()->height() - headerHeightPx();
    horizontalScrollBar()->setRange(0, std::max(0, totalW_ - w));
    horizontalScrollBar()->setPageStep(std::max(1, w));
    horizontalScrollBar()->setSingleStep(std::max(1, int(charW_ * 4)));
    verticalScrollBar()->setRange(0, std::max(0, totalH_ - h));
    verticalScrollBar()->setPageStep(std::max(1, h));
    verticalScrollBar()->setSingleStep(std::max(1, rowHeightPx(-1)));
    g_->setPageRows(std::max(1, h / std::max(1, rowHeightPx(-1))));
}

QRect GridView::cellRect(int r, int c) const
{
    ensureLayout();
    const int hx = horizontalScrollBar()->value(), vy = verticalScrollBar()->value();
    const int rhw = rowHeaderWidthPx(), hh = headerHeightPx();
    int x, w, y, h;
    if (c == 0) {
        x = 0;
        w = rhw;
    } else if (c >= 1 && c <= g_->maxCols()) {
        x = rhw + colX_[c] - hx;
        w = colWidthPx(c);
    } else
        return {};
    if (r <= 0) {
        const int rows = g_->headerRowCount();
        const int one = rowHeightPx(0);
        if (r < -(rows - 1)) return {};
        y = (rows - 1 + r) * one;
        h = one;
    } else if (r <= g_->maxRows()) {
        y = hh + rowY_[r] - vy;
        h = rowY_[r + 1] - rowY_[r];
    } else
        return {};
    if (w <= 0 || h <= 0) return {};
    return QRect(x, y, w, h);
}

QRect GridView::blockRect(const Block& b) const
{
    const QRect a = cellRect(b.row1, b.col1), z = cellRect(b.row2, b.col2);
    if (a.isNull() || z.isNull()) return {};
    return a.united(z);
}

QRect GridView::cellRectIn(const QWidget* other, int r, int c) const
{
    const QRect rc = cellRect(r, c);
    if (rc.isNull() || !other) return rc;
    const QPoint tl = other->mapFromGlobal(viewport()->mapToGlobal(rc.topLeft()));
    return QRect(tl, rc.size());
}

std::pair<int, int> GridView::cellAt(const QPoint& pos) const
{
    ensureLayout();
    if (!viewport()->rect().contains(pos)) return {-1, -1};
    const int rhw = rowHeaderWidthPx(), hh = headerHeightPx();
    int col;
    if (pos.x() < rhw)
        col = 0;
    else {
        const int cx = pos.x() - rhw + horizontalScrollBar()->value();
        if (cx >= totalW_)
            col = -1;
        else {
            auto it = std::upper_bound(colX_.begin() + 1, colX_.begin() + g_->maxCols() + 1, cx);
            col = int(it - colX_.begin()) - 1;
            while (col > 1 && colWidthPx(col) == 0) --col;
        }
    }
    int row;
    if (pos.y() < hh) {
        const int one = std::max(1, rowHeightPx(0));
        row = pos.y() / one - (g_->headerRowCount() - 1);
    } else {
        const int cy = pos.y() - hh + verticalScrollBar()->value();
        if (cy >= totalH_)
            row = -1;
        else {
            auto it = std::upper_bound(rowY_.begin() + 1, rowY_.begin() + g_->maxRows() + 1, cy);
            row = int(it - rowY_.begin()) - 1;
        }
    }
    return {row, col};
}

int GridView::topRow() const
{
    ensureLayout();
    const int vy = verticalScrollBar()->value();
    auto it = std::upper_bound(rowY_.begin() + 1, rowY_.begin() + g_->maxRows() + 1, vy);
    return std::max(1, int(it - rowY_.begin()) - 1);
}

int GridView::leftCol() const
{
    ensureLayout();
    const int hx = horizontalScrollBar()->value();
    auto it = std::upper_bound(colX_.begin() + 1, colX_.begin() + g_->maxCols() + 1, hx);
    return std::max(1, int(it - colX_.begin()) - 1);
}

void GridView::showCell(int r, int c)
{
    ensureLayout();
    updateScrollBars();
    if (r >= 1 && r <= g_->maxRows()) verticalScrollBar()->setValue(rowY_[r]);
    if (c >= 1 && c <= g_->maxCols()) horizontalScrollBar()->setValue(colX_[c]);
}

void GridView::ensureVisible(int r, int c)
{
    ensureLayout();
    updateScrollBars();
    const int w = viewport()->width() - rowHeaderWidthPx();
    const int h = viewport()->height() - headerHeightPx();
    if (r >= 1 && r <= g_->maxRows()) {
        QScrollBar* v = verticalScrollBar();
        if (rowY_[r] < v->value())
            v->setValue(rowY_[r]);
        else if (rowY_[r + 1] > v->value() + h)
            v->setValue(rowY_[r + 1] - h);
    }
    if (c >= 1 && c <= g_->maxCols()) {
        QScrollBar* hs = horizontalScrollBar();
        if (colX_[c] < hs->value())
            hs->setValue(colX_[c]);
        else if (colX_[c + 1] > hs->value() + w)
            hs->setValue(std::min(colX_[c], colX_[c + 1] - w));
    }
}

void GridView::beginUpdate()
{
    ++updateLock_;
    g_->beginUpdate();
}

void GridView::endUpdate()
{
    if (updateLock_ == 0) return;
    --updateLock_;
    g_->endUpdate();
    if (!updateLock_) {
        layoutDirty_ = true;
        updateScrollBars();
        placeEditor();
        viewport()->update();
        emit geometryChanged();
    }
}

void GridView::setRowMoveButtons(QAbstractButton* up, QAbstractButton* down)
{
    const QPointer<QAbstractButton> yukari(up), asagi(down);
    const auto ipucu = [](QAbstractButton* b, const QString& ne, const QString& tus) {
        if (b) b->setToolTip((b->toolTip().isEmpty() ? ne : b->toolTip()) + QStringLiteral(" (") + tus + u')');
    };
    ipucu(up, QStringLiteral("Yukarı taşı"), QStringLiteral("Ctrl+Yukarı ok"));
    ipucu(down, QStringLiteral("Aşağı taşı"), QStringLiteral("Ctrl+Aşağı ok"));
    connect(g_, &Grid::keyDownEvent, this, [yukari, asagi](KeyDownEvent* e) {
        if (e->shift != CtrlKey || (e->vk != 38 && e->vk != 40)) return;
        QAbstractButton* b = e->vk == 38 ? yukari.data() : asagi.data();
        if (!b || !b->isEnabled()) return;
        e->vk = 0;
        b->click();
    });
}

bool GridView::finishEdit()
{
    if (!g_->editMode() && !g_->editPending()) return true;
    const bool ok = g_->commitEdit();
    // A grid always in edit mode stays so when the screen is kept open.
    if (g_->editModePermanent() && g_->hasFocus()) g_->beginEdit();
    return ok;
}

// ---------------------------------------------------------------------------
// painting

void GridView::paintEvent(QPaintEvent*)
{
    ensureLayout();
    QPainter p(viewport());
    const GridPainter gp(*g_, palette());
    const QRect vr = viewport()->rect();
    p.fillRect(vr, palette().color(QPalette::Window));
    const int rhw = rowHeaderWidthPx(), hh = headerHeightPx();
    const int nr = g_->maxRows(), nc = g_->maxCols();
    const int ar = g_->activeRow(), ac = g_->activeCol();
    const auto sel = g_->selection();
    const bool rowMode = g_->operationMode() == OperationMode::Row;
    const bool focused = g_->hasFocus();

    // Visible ranges.
    const int vy = verticalScrollBar()->value(), hx = horizontalScrollBar()->value();
    int r1 = int(std::upper_bound(rowY_.begin() + 1, rowY_.begin() + nr + 1, vy) - rowY_.begin()) - 1;
    r1 = std::max(1, r1);
    int c1 = int(std::upper_bound(colX_.begin() + 1, colX_.begin() + nc + 1, hx) - colX_.begin()) - 1;
    c1 = std::max(1, c1);

    // Data cells.
    p.save();
    p.setClipRect(QRect(rhw, hh, vr.width() - rhw, vr.height() - hh));
    for (int r = r1; r <= nr; ++r) {
        const int y = hh + rowY_[r] - vy;
        if (y > vr.bottom()) break;
        const int h = rowY_[r + 1] - rowY_[r];
        for (int c = c1; c <= nc; ++c) {
            const int x = rhw + colX_[c] - hx;
            if (x > vr.right()) break;
            const int w = colX_[c + 1] - colX_[c];
            if (w <= 0) continue;
            CellPaintState st;
            st.active = r == ar && c == ac;
            st.focused = focused;
            st.selected = (sel && sel->contains(r, c)) || (rowMode && r == ar);
            gp.paintCell(p, QRectF(x, y, w, h), r, c, st);
        }
    }
    // A grid that picks whole rows has no cell caret: while it takes the
    // keys its row is edged with a dotted frame, so that of two lists the
    // one the keys go to is the one framed (a list without the focus keeps
    // its row's highlight only).
    if (focused && rowMode && ar >= 1 && ar <= nr && nc >= 1) {
        const int y = hh + rowY_[ar] - vy, h = rowY_[ar + 1] - rowY_[ar];
        const int x = rhw + colX_[1] - hx, w = colX_[nc + 1] - colX_[1];
        if (h > 0 && w > 0) {
            p.setPen(QPen(vbToColor(g_->selForeColor(), palette()), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(x + 1, y + 1, w - 3, h - 3));
        }
    }
    p.restore();

    // Column headers (and spans of two header rows).
    const QFont hf = gridFont();
    const int one = rowHeightPx(0);
    const int rows = g_->headerRowCount();
    p.save();
    p.setClipRect(QRect(rhw, 0, vr.width() - rhw, hh));
    for (int c = c1; c <= nc; ++c) {
        const int x = rhw + colX_[c] - hx;
        if (x > vr.right()) break;
        const int w = colX_[c + 1] - colX_[c];
        if (w <= 0) continue;
        gp.paintCell(p, QRectF(x, (rows - 1) * one, w, one), 0, c, {});
        if (rows > 1) gp.paintHeaderBox(p, QRectF(x, 0, w, one), g_->headerText(c, -1), g_->shadowColor(), hf);
    }
    for (const HeaderSpan& s : g_->headerSpans()) {
        if (s.col < 1 || s.col > nc) continue;
        const int last = std::min(nc, s.col + s.colSpan - 1);
        const int x = rhw + colX_[s.col] - hx, w = colX_[last + 1] - colX_[s.col];
        const int top = (rows - 1 + std::max(-(rows - 1), s.row)) * one;
        const int h = std::clamp(s.rowSpan, 1, rows) * one;
        if (w > 0) gp.paintHeaderBox(p, QRectF(x, top, w, h), s.text, g_->shadowColor(), hf);
    }
    p.restore();

    // Row headers and the corner.
    if (rhw > 0) {
        p.save();
        p.setClipRect(QRect(0, hh, rhw, vr.height() - hh));
        for (int r = r1; r <= nr; ++r) {
            const int y = hh + rowY_[r] - vy;
            if (y > vr.bottom()) break;
            gp.paintCell(p, QRectF(0, y, rhw, rowY_[r + 1] - rowY_[r]), r, 0, {});
        }
        p.restore();
        gp.paintCell(p, QRectF(0, 0, rhw, hh), 0, 0, {});
    }

    // A grid without rows shows no active cell: a dotted frame shows that
    // it has the focus (Tab leaves it again).
    if (focused && nr == 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(vr.adjusted(1, 1, -2, -2));
    }
}

void GridView::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    if (columnsFitted_)
        return;
    columnsFitted_ = true;
    fitColumns();
}

void GridView::contentsChangedByCode()
{
    // Rows a screen loads after the first show are fitted too, once the
    // writes of the fill are done (one fit for a fill of any size).
    if (!columnsFitted_ || fitting_)
        return;
    if (!isVisible()) {
        columnsFitted_ = false;  // the next show fits
        return;
    }
    if (fitPending_)
        return;
    fitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitPending_ = false;
            if (!isVisible())
                columnsFitted_ = false;
            else if (!updateLock_ && !g_->updatesSuspended())
                fitColumns();
            // A fill still under way is fitted when it ends: its end tells the view.
        },
        Qt::QueuedConnection);
}

void GridView::fitColumns()
{
    fitting_ = true;
    // A column cut short of its header's words, what it holds or a choice of
    // its pick list grows into the room right of the last column.
    growColumnsToContents(*this);
    // Column widths were planned in characters of another platform's font:
    // columns meant to show whole (the grid would scroll sideways for less
    // than its narrowest or its last column, once a vertical scroll bar
    // shows) may need a little more than the grid's width with ours. The
    // widest column gives that room back, so that no heading is cut and
    // nothing scrolls sideways for a few pixels.
    const Grid& g = *grid();
    int widest = 0, widestPx = 0, narrowest = 0, last = 0, shown = 0, total = rowHeaderWidthPx();
    for (int c = 1; c <= g.maxCols(); ++c) {
        const int w = colWidthPx(c);
        if (w <= 0)
            continue;
        total += w;
        ++shown;
        last = w;
        narrowest = narrowest == 0 ? w : std::min(narrowest, w);
        if (w > widestPx) {
            widestPx = w;
            widest = c;
        }
    }
    const int room = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int over = total - room;
    if (shown > 1 && over > 0 && (over < narrowest || over < last))
        fitColumnsToView(*this, widest);
    fitting_ = false;
}

void GridView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
    placeEditor();
    emit geometryChanged();
}

void GridView::scrollContentsBy(int, int)
{
    placeEditor();
    viewport()->update();
    emit geometryChanged();
}

// ---------------------------------------------------------------------------
// editors

QWidget* GridView::editorWidget() const
{
    if (editor_) return editor_;
    return combo_;
}

void GridView::openEditor()
{
    closeEditor();
    const int r = g_->editRow(), c = g_->editCol();
    const CellStyle s = g_->effectiveStyle(r, c);
    auto* ed = new QLineEdit(viewport());
    ed->setFrame(false);
    GridPainter gp(*g_, palette());
    ed->setFont(gp.cellFont(r, c));
    if (s.maxLen && *s.maxLen > 0) ed->setMaxLength(*s.maxLen);
    if (s.password.value_or(false)) ed->setEchoMode(QLineEdit::Password);
    const CellKind k = s.kind.value_or(CellKind::Text);
    if (k == CellKind::Integer || k == CellKind::Float) ed->setAlignment(Qt::AlignRight);
    QPalette pal = ed->palette();
    pal.setColor(QPalette::Base, vbToColor(s.back.value_or(0xFFFFFF), palette()));
    pal.setColor(QPalette::Text, vbToColor(s.fore.value_or(0), palette()));
    ed->setPalette(pal);
    settingEditorText_ = true;
    ed->setText(g_->editText());
    settingEditorText_ = false;
    if (g_->editTextSelected()) ed->selectAll();
    ed->installEventFilter(this);
    connect(ed, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!settingEditorText_) g_->setEditText(t);
    });
    editor_ = ed;
    placeEditor();
    ed->show();
    if (hasFocus() || g_->hasFocus()) ed->setFocus(Qt::OtherFocusReason);
}

void GridView::closeEditor()
{
    if (!editor_) return;
    QLineEdit* ed = editor_;
    editor_ = nullptr;
    const bool hadFocus = ed->hasFocus();
    ed->removeEventFilter(this);
    ed->hide();
    ed->deleteLater();
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void GridView::placeEditor()
{
    if (editor_) {
        const QRect rc = cellRect(g_->editRow(), g_->editCol());
        if (rc.isNull())
            editor_->hide();
        else {
            editor_->setGeometry(rc.adjusted(1, 1, -1, -1));
            editor_->show();
        }
    }
    if (combo_) {
        const QRect rc = cellRect(comboRow_, comboCol_);
        if (!rc.isNull()) combo_->setGeometry(rc);
    }
}

void GridView::openComboPopup(int col, int row)
{
    closeComboPopup();
    if (!isVisible() || row != g_->activeRow() || col != g_->activeCol()) return;
    auto* cb = new GridComboPopup(viewport());
    GridPainter gp(*g_, palette());
    cb->setFont(gp.cellFont(row, col));
    cb->addItems(g_->items(row, col));
    cb->setCurrentIndex(g_->comboIndex(row, col));
    const int before = g_->comboIndex(row, col);
    combo_ = cb;
    comboRow_ = row;
    comboCol_ = col;
    placeEditor();
    cb->show();
    connect(cb, &QComboBox::activated, this, [this, cb, row, col](int i) {
        // A pick the screen refused goes back, and the caret stays with it.
        const bool kept = g_->pickComboItem(row, col, i) || g_->comboIndex(row, col) == i;
        // Enter in the list takes the item and moves on, as Enter on the
        // cell does: what is typed next goes to the next cell, not into
        // this one's type-ahead.
        if (kept && cb->takenByEnter() && g_->activeRow() == row && g_->activeCol() == col)
            g_->key(13, 0, QChar(13));
    });
    connect(cb, &GridComboPopup::closed, this, [this, cb, row, col, before] {
        if (combo_ == cb) combo_ = nullptr;
        cb->hide();
        cb->deleteLater();
        g_->comboClosed(g_->comboIndex(row, col) != before);
        // The keyboard is the grid's again (the window's, if a box of the
        // screen has it now: it comes back here when the box goes).
        if (isVisible() && !(editor_ && editor_->isVisible())) setFocus(Qt::OtherFocusReason);
    });
    cb->showPopup();
}

void GridView::closeComboPopup()
{
    GridComboPopup* cb = combo_;
    if (!cb) return;
    if (cb->view()->isVisible())
        cb->hidePopup();   // reports the close
    if (combo_ == cb) {   // the list was never up: only the box goes
        combo_ = nullptr;
        cb->hide();
        cb->deleteLater();
    }
}

// ---------------------------------------------------------------------------
// keyboard

bool GridView::handleKey(QKeyEvent* e, bool fromEditor)
{
    // A key handed on to the cell editor that the editor leaves alone (F2,
    // F5, Pause, ...) comes back up to the grid as the editor's parent: the
    // grid has answered it already, and handing it on again would never end.
    if (forwarding_) return true;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        // Ctrl+Tab leaves the grid from any cell, for the next (or, with
        // Shift, the previous) control of the window; what is being typed
        // is finished as the grid loses the focus.
        if (e->modifiers() & Qt::ControlModifier) {
            leaveGrid(!back);
            return true;
        }
    }
    const int vk = vkFromQt(e->key(), e->modifiers(), e->text());
    const int shift = shiftFromQt(e->modifiers());
    // Alt with a letter is a command of the window (an access key), never a
    // character for the cell: the grid's key-down still sees it.
    const bool command = (e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier);
    const QChar ch = command ? QChar() : keyPressChar(e->key(), e->text());
    if (vk == 16 || vk == 17 || vk == 18) return false;  // lone modifiers
    hideWord();  // the word was for the key before
    QChar finalCh;
    if (editor_) g_->setEditorCaret(editor_->cursorPosition(), editor_->hasSelectedText());
    const KeyOutcome out = g_->key(vk, shift, ch, &finalCh);
    if (out == KeyOutcome::ToEditor && command && !e->text().isEmpty() && e->text().at(0).isPrint())
        return true;
    if (out == KeyOutcome::ToEditor) {
        if (fromEditor && editor_ && !finalCh.isNull() && finalCh != ch && finalCh.unicode() >= 32) {
            editor_->insert(QString(finalCh));  // a KeyPress handler changed the character
            return true;
        }
        if (!fromEditor && editor_) {  // the editor lost the focus for a moment: hand it the key
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
            forwarding_ = true;
            QApplication::sendEvent(editor_, &copy);
            forwarding_ = false;
        }
        return !fromEditor;  // the editor types it
    }
    if (out == KeyOutcome::NotHandled && vk == 9) {
        // Tab past the last cell (Shift+Tab before the first): the focus
        // moves on from the grid itself, wherever the key was typed.
        leaveGrid(!(e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier)));
        return true;
    }
    if (out == KeyOutcome::NotHandled && (vk == 13) && !(e->modifiers() & ~Qt::KeypadModifier)
        && g_->isEntryCell(g_->activeRow(), g_->activeCol()) && !windowHasDefaultButton()) {
        // Enter past the last entry cell: the focus moves on to the next box,
        // as Tab past the last cell does.
        focusNextPrevChild(true);
        return true;
    }
    return out == KeyOutcome::Consumed;
}

void GridView::showWord(int col, const QString& text)
{
    if (!word_) {
        word_ = new QLabel(this, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
        word_->setObjectName(QStringLiteral("IzgaraSozu"));
        word_->setAttribute(Qt::WA_ShowWithoutActivating);
        word_->setForegroundRole(QPalette::ToolTipText);
        word_->setBackgroundRole(QPalette::ToolTipBase);
        word_->setAutoFillBackground(true);
        word_->setFrameStyle(QFrame::Box | QFrame::Plain);
        word_->setMargin(3);
        auto* timer = new QTimer(word_);
        timer->setObjectName(QStringLiteral("IzgaraSozuSuresi"));
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, word_, &QWidget::hide);
    }
    word_->setText(text);
    word_->adjustSize();
    // Clear of every cell: under the grid's frame (over the header band, or
    // else to its side, when the screen has no room below), at the column
    // typed into.
    const QRect grid(mapToGlobal(QPoint(0, 0)), size());
    const QRect cell = cellRect(g_->activeRow(), col);
    int x = cell.isNull() ? grid.left() : viewport()->mapToGlobal(cell.topLeft()).x();
    QRect room = QRect(grid.left(), grid.top(), 1 << 20, 1 << 20);
    if (const QScreen* sc = screen()) room = sc->availableGeometry();
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() - word_->width()));
    QPoint at(x, grid.bottom() + 2);
    if (at.y() + word_->height() > room.bottom()) {
        if (grid.top() - word_->height() - 2 >= room.top())
            at.setY(grid.top() - word_->height() - 2);
        else
            at = QPoint(std::max(room.left(), grid.left() - word_->width() - 2), grid.top());
    }
    word_->move(at);
    word_->show();
    word_->raise();
    // The next key takes it away, or a few seconds.
    if (auto* timer = word_->findChild<QTimer*>(QStringLiteral("IzgaraSozuSuresi"))) timer->start(8000);
}

void GridView::hideWord()
{
    if (word_) word_->hide();
}

void GridView::hideEvent(QHideEvent* e)
{
    hideWord();  // a window of its own: it goes with the grid
    QAbstractScrollArea::hideEvent(e);
}

QWidget* GridView::wordBalloon() const { return word_; }

void GridView::leaveGrid(bool next)
{
    // The walk starts from the grid's own place in the focus order, not from
    // a cell editor made after every other control of the window, and passes
    // the grid's own parts.
    QWidget* w = this;
    for (int guard = 0; guard < 100000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == this)
            return;
        if (isAncestorOf(w) || w->window() != window() || w->focusProxy())
            continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool GridView::windowHasDefaultButton() const
{
    const auto buttons = window()->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QPushButton* b) { return b->isDefault() && b->isVisible() && b->isEnabled(); });
}

bool GridView::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {  // Tab moves between cells
            if (handleKey(ke, false)) return true;
            return QAbstractScrollArea::event(e);  // past the last cell: the focus moves on
        }
    }
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Escape && (g_->editMode() || g_->editPending())) {
            e->accept();
            return true;
        }
        // A command of the window (an access key, a shortcut, a function
        // key) acts on what the cells hold: the item typed into a list cell
        // is stored first, as leaving the cell would.
        const int k = ke->key();
        const bool modifierOnly = k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt
                                  || k == Qt::Key_AltGr || k == Qt::Key_Meta;
        const bool command = (ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
                             || (k >= Qt::Key_F1 && k <= Qt::Key_F35);
        if (command && !modifierOnly && !g_->editMode() && g_->editPending()) g_->commitEdit();
    }
    return QAbstractScrollArea::event(e);
}

void GridView::keyPressEvent(QKeyEvent* e)
{
    if (handleKey(e, false))
        e->accept();
    else
        e->ignore();
}

void GridView::keyReleaseEvent(QKeyEvent* e)
{
    if (!e->isAutoRepeat()) g_->keyUp(vkFromQt(e->key(), e->modifiers(), e->text()), shiftFromQt(e->modifiers()));
    e->accept();
}

bool GridView::eventFilter(QObject* o, QEvent* e)
{
    if (o == editor_ && !forwarding_) {
        switch (e->type()) {
        case QEvent::ShortcutOverride: {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                e->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent*>(e), true);
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (!ke->isAutoRepeat()) g_->keyUp(vkFromQt(ke->key(), ke->modifiers(), ke->text()), shiftFromQt(ke->modifiers()));
            break;
        }
        case QEvent::FocusOut:
            modelFocusOut();
            break;
        default:
            break;
        }
    }
    return QAbstractScrollArea::eventFilter(o, e);
}

bool GridView::focusStaysInside() const
{
    const QWidget* fw = QApplication::focusWidget();
    if (!fw) return false;
    return fw == this || fw == viewport() || fw == editor_.data() || fw == combo_.data()
        || (combo_ && combo_->isAncestorOf(fw));
}

void GridView::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    g_->focusIn();
    if (editor_) editor_->setFocus(Qt::OtherFocusReason);
}

void GridView::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason) return;
    modelFocusOut();
}

void GridView::modelFocusOut()
{
    if (focusStaysInside()) return;
    g_->focusOut();
    // A change the screen refused as the focus left keeps the grid focused,
    // its typing waiting in the cell: the keyboard comes back to it once the
    // click or key that took it has been handled, so that what is typed next
    // goes there and not into the control clicked.
    if (g_->hasFocus() && g_->editMode())
        QTimer::singleShot(0, this, [this] {
            if (!g_->hasFocus() || !g_->editMode() || !isVisible()) return;
            if (editor_)
                editor_->setFocus(Qt::OtherFocusReason);
            else
                setFocus(Qt::OtherFocusReason);
        });
}

// ---------------------------------------------------------------------------
// mouse

bool GridView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        if (!g_->toolTip().isEmpty())
            QToolTip::showText(he->globalPos(), g_->toolTip(), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void GridView::mousePressEvent(QMouseEvent* e)
{
    pressPos_ = e->position().toPoint();
    pressCell_ = cellAt(pressPos_);
    pressButton_ = e->button();
    dragStarted_ = false;
    if (!hasFocus() && !(editor_ && editor_->hasFocus())) setFocus(Qt::MouseFocusReason);
    MouseEvent me{e->button(), shiftFromQt(e->modifiers()), e->position(), pressCell_.second, pressCell_.first};
    g_->mousePress(&me);
    e->accept();
}

void GridView::mouseMoveEvent(QMouseEvent* e)
{
    if (!rowDrag_ || dragStarted_ || !(e->buttons() & Qt::LeftButton)) return;
    if ((e->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    const int row = pressCell_.first;
    if (row < 1 || row > g_->maxRows()) return;
    dragStarted_ = true;
    startRowDrag(row);
}

void GridView::mouseReleaseEvent(QMouseEvent* e)
{
    const auto cell = cellAt(e->position().toPoint());
    if (!dragStarted_ && pressButton_ == e->button()) {
        const auto [row, col] = pressCell_;
        const bool wasActive = row == g_->activeRow() && col == g_->activeCol();
        g_->click(col, row, e->button(), shiftFromQt(e->modifiers()));
        // A click on the arrow of a combo cell, or on an active one, opens its list.
        if (e->button() == Qt::LeftButton && row >= 1 && col >= 1 && g_->kind(row, col) == CellKind::Combo
            && row == g_->activeRow() && col == g_->activeCol()) {
            const QRect rc = cellRect(row, col);
            const bool onArrow = e->position().x() >= rc.right() - std::min(rc.height(), 16);
            if (onArrow || wasActive) g_->openComboDropDown();
        }
    }
    MouseEvent me{e->button(), shiftFromQt(e->modifiers()), e->position(), cell.second, cell.first};
    g_->mouseRelease(&me);
    dragStarted_ = false;
    pressButton_ = Qt::NoButton;
    e->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    const auto [row, col] = cellAt(e->position().toPoint());
    g_->dblClick(col, row);
    pressButton_ = Qt::NoButton;  // the release of a double click is no second click
    e->accept();
}

// ---------------------------------------------------------------------------
// drag and drop

void GridView::setRowDragEnabled(bool on) { rowDrag_ = on; }

QMimeData* GridView::rowDragMimeData(int row) const
{
    auto* m = new QMimeData;
    m->setData(kRowMime, QByteArray::number(quintptr(this)) + ':' + QByteArray::number(row));
    return m;
}

void GridView::startRowDrag(int row)
{
    if (row < 1 || row > g_->maxRows()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(rowDragMimeData(row));
    int c = 1;  // the drag image stands over the row's first shown cell
    while (c < g_->maxCols() && !g_->isColVisible(c)) ++c;
    QRect rc = cellRect(row, c);
    if (!rc.isNull()) {
        QPixmap pm(rc.size());
        pm.fill(Qt::white);
        QPainter p(&pm);
        GridPainter(*g_, palette()).paintCell(p, QRectF(0, 0, rc.width(), rc.height()), row, c, {});
        p.end();
        drag->setPixmap(pm);
        drag->setHotSpot(pressPos_ - rc.topLeft());
    }
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

DragEvent GridView::dragEventAt(const QMimeData* mime, const QPoint& pos) const
{
    DragEvent ev;
    const QList<QByteArray> parts = mime->data(kRowMime).split(':');
    if (parts.size() == 2) {
        const quintptr id = parts[0].toULongLong();
        for (const QPointer<GridView>& v : liveViews())
            if (v && quintptr(v.data()) == id) ev.source = v->grid();
        ev.sourceRow = parts[1].toInt();
    }
    const auto [row, col] = cellAt(pos);
    ev.row = row;
    ev.col = col;
    ev.pos = pos;
    return ev;
}

void GridView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(kRowMime))
        e->acceptProposedAction();
    else
        e->ignore();
}

void GridView::dragMoveEvent(QDragMoveEvent* e)
{
    if (!e->mimeData()->hasFormat(kRowMime)) {
        e->ignore();
        return;
    }
    DragEvent ev = dragEventAt(e->mimeData(), e->position().toPoint());
    if (!ev.source) {
        e->ignore();
        return;
    }
    g_->dragOverAt(&ev);
    e->acceptProposedAction();
}

void GridView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasFormat(kRowMime)) {
        e->ignore();
        return;
    }
    DragEvent ev = dragEventAt(e->mimeData(), e->position().toPoint());
    if (!ev.source) {
        e->ignore();
        return;
    }
    g_->dropAt(&ev);
    e->acceptProposedAction();
}

}  // namespace grid

#include "GridView.moc"
