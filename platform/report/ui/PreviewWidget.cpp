/*
 * Paints one page of a document, or a two-by-two group from the current page on, in a scrollable
 * viewport. Zoom is either a fixed percentage or a fit worked out from the viewport; scale() turns
 * both into pixels per twip, and painting, scroll ranges and the reported percentage all start
 * from it. Pages are drawn once into pixmaps cached by page index and reused until the scale or
 * the pages change. Setters refresh the scroll bars when the layout may change, then request a
 * repaint.
 */
#include "platform/report/ui/PreviewWidget.h"

#include "platform/report/PagePainter.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace rpt {

namespace {
constexpr int kGap = 12;  // pixels around and between pages
}

PreviewWidget::PreviewWidget(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The document is kept by pointer and not owned: it must outlive its use here or be replaced by
// another or by null.
void PreviewWidget::setDocument(const Document* doc)
{
    doc_ = doc;
    documentChanged(true);
}

// Pixmaps are cached by index, so pass true whenever a page already shown may have changed; false
// suits pages added at the end. A current page beyond the end moves to the last one, for example
// index 7 of 3 pages becomes 2, without currentPageChanged.
void PreviewWidget::documentChanged(bool pagesReplaced)
{
    if (pagesReplaced) {
        cache_.clear();
        hlPage_ = -1;
    }
    if (current_ >= pageCount())
        current_ = std::max(0, pageCount() - 1);
    updateScrollBars();
    viewport()->update();
}

int PreviewWidget::pageCount() const { return doc_ ? doc_->count() : 0; }

void PreviewWidget::setCurrentPage(int index)
{
    // The inner max keeps the upper bound at 0 for an empty document, since clamp needs its bounds
    // in order.
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    if (index == current_) return;
    current_ = index;
    verticalScrollBar()->setValue(0);
    viewport()->update();
    Q_EMIT currentPageChanged(index);
}

QSizeF PreviewWidget::pageSizeTw(int index) const
{
    // A missing page still gets a real size, so scale() can divide by it with no document set.
    if (!doc_ || index < 0 || index >= doc_->count()) return {11906, 16838};
    return doc_->page(index).sizeTw;
}

double PreviewWidget::scale() const
{
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const QSizeF s = pageSizeTw(current_);
    const int cols = multi_ ? 2 : 1;
    // The gaps come off before the width is shared: a viewport 1000 pixels wide leaves 976 for one
    // page, or 482 for each of two columns. The floor of 50 keeps the scale positive in a tiny
    // window.
    const double availW = std::max(50, viewport()->width() - kGap * (cols + 1)) / double(cols);
    const double availH = std::max(50, viewport()->height() - kGap * (multi_ ? 3 : 2)) / double(multi_ ? 2 : 1);
    switch (fit_) {
    case Fit::Width: return availW / s.width();
    case Fit::Page: return std::min(availW / s.width(), availH / s.height());
    case Fit::None: break;
    }
    // At 100 percent and 96 dpi this is 1/15 pixel per twip, so a page 11906 twips wide takes 793
    // pixels.
    return percent_ / 100.0 * dpi / 1440.0;
}

int PreviewWidget::zoomPercent() const
{
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // Worked back from scale(), so it also gives the effective percentage while a fit is active.
    return int(std::lround(scale() * 1440.0 / dpi * 100.0));
}

void PreviewWidget::setZoomPercent(int percent)
{
    fit_ = Fit::None;
    percent_ = std::clamp(percent, 10, 800);
    updateScrollBars();
    viewport()->update();
    Q_EMIT zoomChanged(zoomPercent());
}

void PreviewWidget::setFit(Fit fit)
{
    fit_ = fit;
    updateScrollBars();
    viewport()->update();
    Q_EMIT zoomChanged(zoomPercent());
}

// Steps start from the effective zoom and end any fit: a page fitted at 63 percent goes to 88.
void PreviewWidget::zoomIn() { setZoomPercent(std::min(800, zoomPercent() + 25)); }
void PreviewWidget::zoomOut() { setZoomPercent(std::max(10, zoomPercent() - 25)); }

void PreviewWidget::setMultiPage(bool on)
{
    multi_ = on;
    updateScrollBars();
    viewport()->update();
}

void PreviewWidget::setHighlight(int page, const QRectF& box)
{
    hlPage_ = page;
    hlBox_ = box;
    cache_.remove(page);
    viewport()->update();
}

// Draws afresh at the given dpi, apart from the cache and without the highlight; an index with no
// page gives a blank white image.
QImage PreviewWidget::pageImage(int index, double dpi) const
{
    const QSizeF s = pageSizeTw(index);
    const double k = dpi / 1440.0;
    QImage img(QSize(int(s.width() * k), int(s.height() * k)), QImage::Format_RGB32);
    img.fill(Qt::white);
    if (doc_ && index >= 0 && index < doc_->count()) {
        QPainter p(&img);
        p.scale(k, k);
        paintPage(p, doc_->page(index));
    }
    return img;
}

QPixmap PreviewWidget::pageImageCached(int index)
{
    // Device pixels per twip: a move to a screen with another pixel ratio empties the cache just
    // as a zoom does.
    const double k = scale() * devicePixelRatioF();
    if (k != cacheScale_) {
        cache_.clear();
        cacheScale_ = k;
    }
    auto it = cache_.constFind(index);
    if (it != cache_.constEnd()) return *it;
    const QSizeF s = pageSizeTw(index);
    QPixmap pm(QSize(std::max(1, int(s.width() * k)), std::max(1, int(s.height() * k))));
    pm.fill(Qt::white);
    {
        QPainter p(&pm);
        p.scale(k, k);
        PaintOptions opt;
        if (index == hlPage_) opt.highlight = hlBox_;
        paintPage(p, doc_->page(index), opt);
    }
    // Set only after painting: k already holds the ratio, and a painter opened on a pixmap that
    // carries it would scale by it a second time.
    pm.setDevicePixelRatio(devicePixelRatioF());
    // Bounds the memory: at 25 pixmaps the cache is emptied whole, and the visible pages are drawn
    // again when next needed.
    if (cache_.size() > 24) cache_.clear();
    cache_.insert(index, pm);
    return pm;
}

void PreviewWidget::updateScrollBars()
{
    const double k = scale();
    const QSizeF s = pageSizeTw(current_);
    const int cols = multi_ ? 2 : 1, rows = multi_ ? 2 : 1;
    // Uses the current page's size for each slot, as paintEvent does, so the range matches what is
    // painted.
    const int w = int(s.width() * k) * cols + kGap * (cols + 1);
    const int h = int(s.height() * k) * rows + kGap * (rows + 1);
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void PreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    if (!doc_ || doc_->count() == 0) return;
    const double k = scale();
    const int cols = multi_ ? 2 : 1;
    const int n = multi_ ? 4 : 1;
    const QSizeF s = pageSizeTw(current_);
    const int pw = int(s.width() * k), ph = int(s.height() * k);
    const int totalW = pw * cols + kGap * (cols + 1);
    // Centres pages narrower than the viewport; wider ones start at the left edge and follow the
    // scroll bar.
    const int x0 = (totalW < viewport()->width() ? (viewport()->width() - totalW) / 2 : 0) - horizontalScrollBar()->value();
    const int y0 = -verticalScrollBar()->value();
    // Stops at the last page, so pageImageCached, which reads the document unchecked, gets valid
    // indexes and a last group may have fewer than four pages.
    for (int i = 0; i < n && current_ + i < doc_->count(); ++i) {
        const int cx = x0 + kGap + (i % cols) * (pw + kGap);
        const int cy = y0 + kGap + (i / cols) * (ph + kGap);
        p.fillRect(QRect(cx + 3, cy + 3, pw, ph), QColor(0, 0, 0, 80));
        p.drawPixmap(cx, cy, pageImageCached(current_ + i));
    }
}

void PreviewWidget::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
    // Only a fitted zoom depends on the viewport's size; a fixed percentage stays as it was.
    if (fit_ != Fit::None) Q_EMIT zoomChanged(zoomPercent());
}

void PreviewWidget::scrollContentsBy(int, int) { viewport()->update(); }

void PreviewWidget::wheelEvent(QWheelEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        e->angleDelta().y() > 0 ? zoomIn() : zoomOut();
        return;
    }
    QScrollBar* v = verticalScrollBar();
    // Scrolling past the bottom turns the page. When the page fits, the maximum is 0 and a single
    // downward step is enough. setCurrentPage clamps the jump of four, so index 8 of 10 pages goes
    // to 9.
    if (e->angleDelta().y() < 0 && v->value() == v->maximum() && current_ + 1 < pageCount()) {
        setCurrentPage(current_ + (multi_ ? 4 : 1));
        return;
    }
    if (e->angleDelta().y() > 0 && v->value() == 0 && current_ > 0) {
        setCurrentPage(current_ - (multi_ ? 4 : 1));
        // Must follow setCurrentPage, which scrolls to the top; going backwards, reading continues
        // from the bottom of the earlier page.
        v->setValue(v->maximum());
        return;
    }
    QAbstractScrollArea::wheelEvent(e);
}

}  // namespace rpt
