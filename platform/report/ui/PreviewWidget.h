#pragma once
// Shows the pages of a Document: one page or four (2 × 2), at a zoom
// percentage, the page width or the whole page. Page images are cached per
// zoom, so switching pages repaints from the cache.

#include "platform/report/Document.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPixmap>

namespace rpt {

class PreviewWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Fit { None, Width, Page };

    explicit PreviewWidget(QWidget* parent = nullptr);

    void setDocument(const Document* doc);
    // The document got more pages (or was replaced): recount and repaint.
    void documentChanged(bool pagesReplaced);

    int pageCount() const;
    int currentPage() const { return current_; }  // 0-based
    void setCurrentPage(int index);

    void setZoomPercent(int percent);  // 10 … 800
    void setFit(Fit fit);
    Fit fit() const { return fit_; }
    int zoomPercent() const;          // the effective zoom
    void zoomIn();
    void zoomOut();

    void setMultiPage(bool on);
    bool multiPage() const { return multi_; }

    // Highlights a found text box on a page (empty rect: none).
    void setHighlight(int page, const QRectF& box);

    // The page as an image at the given dpi (copy to the clipboard).
    QImage pageImage(int index, double dpi) const;

Q_SIGNALS:
    void currentPageChanged(int index);
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent*) override;

private:
    double scale() const;  // device pixels per twip
    QSizeF pageSizeTw(int index) const;
    QPixmap pageImageCached(int index);
    void updateScrollBars();

    const Document* doc_ = nullptr;
    int current_ = 0;
    int percent_ = 100;
    Fit fit_ = Fit::None;
    bool multi_ = false;
    int hlPage_ = -1;
    QRectF hlBox_;
    QHash<int, QPixmap> cache_;
    double cacheScale_ = 0;
};

}  // namespace rpt
