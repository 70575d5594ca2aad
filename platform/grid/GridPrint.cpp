#include "platform/grid/GridPrint.h"

#include "platform/grid/GridPainter.h"
#include "platform/grid/VbColor.h"

#include <QPainter>
#include <QRegularExpression>

namespace grid {

double marginMmToTwips(const QString& box)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]+)?)"));
    const auto m = lead.match(box);
    if (!m.hasMatch()) return 0;
    QString n = m.captured(1);
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    return n.toDouble() * 56.7;
}

namespace {

QList<int> printedCols(const Grid& g, const PrintOptions& o)
{
    QList<int> cols;
    for (int c = 1; c <= g.maxCols(); ++c)
        if (o.includeHiddenCols ? g.colWidth(c) > 0 || g.isColHidden(c) : g.isColVisible(c)) cols << c;
    return cols;
}

double printedColTwips(const Grid& g, const GridUnits& u, int c)
{
    const double w = u.colTwips(g, c);
    return w > 0 ? w : 9 * u.charTwips;  // a print copy shows width-0 columns at the default width
}

}  // namespace

QList<PageSpec> paginate(const Grid& g, const GridUnits& u, const QSizeF& pageTwips, const PrintOptions& o)
{
    QList<PageSpec> pages;
    const double width = pageTwips.width() - o.marginLeft - o.marginRight;
    const double height = pageTwips.height() - o.marginTop - o.marginBottom;
    const double headW = o.rowHeaders ? u.colTwips(g, 0) : 0;
    const double headH = o.colHeaders ? u.rowTwips(g, 0) * g.headerRowCount() : 0;
    if (width <= headW || height <= headH) return pages;

    // Column bands: at least one column per band, even when it is too wide.
    QList<QList<int>> bands;
    QList<int> band;
    double used = headW;
    for (int c : printedCols(g, o)) {
        const double w = printedColTwips(g, u, c);
        if (!band.isEmpty() && used + w > width) {
            bands << band;
            band.clear();
            used = headW;
        }
        band << c;
        used += w;
    }
    if (!band.isEmpty()) bands << band;
    if (bands.isEmpty()) return pages;

    // Row bands.
    QList<std::pair<int, int>> rowBands;
    int start = 1;
    double h = headH;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const double rh = u.rowTwips(g, r);
        if (r > start && h + rh > height) {
            rowBands << std::make_pair(start, r - 1);
            start = r;
            h = headH;
        }
        h += rh;
    }
    if (g.maxRows() >= start) rowBands << std::make_pair(start, g.maxRows());
    if (rowBands.isEmpty()) rowBands << std::make_pair(1, 0);  // headers only

    int n = 0;
    for (const QList<int>& cols : bands)
        for (const auto& rb : rowBands) pages.append(PageSpec{rb.first, rb.second, cols, ++n});
    if (!o.allPages) {
        const int first = std::max(1, o.firstPage), last = std::min(int(pages.size()), o.lastPage);
        pages = first <= last ? pages.mid(first - 1, last - first + 1) : QList<PageSpec>();
    }
    return pages;
}

int pageCount(const Grid& g, const GridUnits& u, const QSizeF& pageTwips, const PrintOptions& o)
{
    return int(paginate(g, u, pageTwips, o).size());
}

void renderPage(QPainter& p, const Grid& g, const GridUnits& u, const PageSpec& page, const PrintOptions& o,
                double devicePerTwip)
{
    GridPainter painter(g);
    const double k = devicePerTwip;
    const double x0 = o.marginLeft * k, y0 = o.marginTop * k;
    const double headW = o.rowHeaders ? u.colTwips(g, 0) * k : 0;
    const double oneHead = u.rowTwips(g, 0) * k;
    const int headRows = g.headerRowCount();
    const double headH = o.colHeaders ? oneHead * headRows : 0;
    CellPaintState st;
    st.printing = true;
    st.gridLines = o.gridLines ? 1 : 0;
    p.save();
    double x = x0 + headW;
    QList<double> xs;
    for (int c : page.cols) {
        xs << x;
        x += printedColTwips(g, u, c) * k;
    }
    const double right = x;
    if (o.colHeaders) {
        if (o.rowHeaders) painter.paintCell(p, QRectF(x0, y0, headW, headH), 0, 0, st);
        const double lowerY = y0 + oneHead * (headRows - 1);
        const QFont hf = painter.font(FontSpec{});
        for (int i = 0; i < page.cols.size(); ++i) {
            const double w = printedColTwips(g, u, page.cols[i]) * k;
            painter.paintCell(p, QRectF(xs[i], lowerY, w, oneHead), 0, page.cols[i], st);
            if (headRows > 1) painter.paintHeaderBox(p, QRectF(xs[i], y0, w, oneHead), g.headerText(page.cols[i], -1), g.shadowColor(), hf);
        }
        // Spans of the upper header row, cut to the columns of this page.
        for (const HeaderSpan& sp : g.headerSpans()) {
            if (headRows < 2) break;
            int first = -1, last = -1;
            for (int i = 0; i < page.cols.size(); ++i)
                if (page.cols[i] >= sp.col && page.cols[i] < sp.col + sp.colSpan) {
                    if (first < 0) first = i;
                    last = i;
                }
            if (first < 0) continue;
            const double x1 = xs[first], x2 = xs[last] + printedColTwips(g, u, page.cols[last]) * k;
            const double top = sp.row < 0 ? y0 : lowerY;
            const double h = oneHead * std::clamp(sp.rowSpan, 1, headRows);
            painter.paintHeaderBox(p, QRectF(x1, top, x2 - x1, h), sp.text, g.shadowColor(), hf);
        }
    }
    double y = y0 + headH;
    for (int r = page.row1; r <= page.row2; ++r) {
        const double rh = u.rowTwips(g, r) * k;
        if (o.rowHeaders) painter.paintCell(p, QRectF(x0, y, headW, rh), r, 0, st);
        for (int i = 0; i < page.cols.size(); ++i)
            painter.paintCell(p, QRectF(xs[i], y, printedColTwips(g, u, page.cols[i]) * k, rh), r, page.cols[i], st);
        y += rh;
    }
    if (o.border) {
        p.setPen(QPen(Qt::black, std::max(1.0, 15 * k)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x0, y0, right - x0, y - y0));
    }
    p.restore();
}

}  // namespace grid
