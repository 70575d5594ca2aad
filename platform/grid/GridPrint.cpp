#include "platform/grid/GridPrint.h"

#include <QGuiApplication>
#include <QImage>

#include "platform/grid/GridPainter.h"
#include "platform/grid/VbColor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <limits>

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

double GridUnits::headerRowTwips(const Grid& g) const
{
    const double set = rowTwips(g, 0);
    // Fonts need a graphical application; without one (paging counted by
    // a tool without a display) the set height stands.
    if (g.rowHeight(0) == 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return set;
    // Measured on a device of 1440 dots an inch, where a pixel is a twip.
    static const QImage twipDevice = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(1440 / 0.0254));
        i.setDotsPerMeterY(qRound(1440 / 0.0254));
        return i;
    }();
    const auto width = [&](int c) {
        if (c == 0) return int(colTwips(g, 0));
        if (!g.isColVisible(c)) return 0;
        return int(colTwips(g, c));
    };
    return std::max(set, double(GridPainter(g).headerRowNeed(width, &twipDevice, true)));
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

QFont titleFont(const Grid& g, bool bold)
{
    QFont f = GridPainter(g).font(FontSpec{});
    f.setBold(bold);
    return f;
}

double titleLineTwips(const Grid& g)
{
    QFont f = titleFont(g, true);
    f.setPixelSize(std::max(1, int(std::lround(f.pointSizeF() * 20))));  // one pixel a twip
    return QFontMetricsF(f).height();
}

QFont twipFont(QFont f)
{
    f.setPixelSize(std::max(1, int(std::lround(f.pointSizeF() * 20))));  // one pixel a twip
    return f;
}

// What a title may take across, in twips: the page between the margins, less
// the page number's room on either side where the number shares its line
// (the title stays centred and clear of it).
double titleWidthTw(const Grid& g, const PrintOptions& o, double pageWidthTw, bool numberBeside)
{
    if (pageWidthTw <= 0) return std::numeric_limits<double>::max();  // no page: lines as typed
    double w = pageWidthTw - o.marginLeft - o.marginRight;
    if (numberBeside) {
        const QFontMetricsF fm(twipFont(titleFont(g, false)));
        w -= 2 * (fm.horizontalAdvance(QStringLiteral("Sayfa 999 / 999")) + 120);
    }
    return std::max(w, 1.0);
}

// The lines of `s` as printed: its own lines, each broken between words
// where it is wider than `room` (a word wider than the room stays whole).
QStringList wordLines(const QFontMetricsF& fm, const QString& s, double room)
{
    QStringList out;
    for (const QString& line : GridPainter::displayLines(s).split(QLatin1Char('\n'))) {
        QString cur;
        for (const QString& w : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString next = cur.isEmpty() ? w : cur + QLatin1Char(' ') + w;
            if (!cur.isEmpty() && fm.horizontalAdvance(next) > room) {
                out << cur;
                cur = w;
            } else {
                cur = next;
            }
        }
        out << cur;
    }
    return out;
}

// A title's printed lines, broken where it is wider than the room (a user's
// long heading never runs past the margins or under the page number). A
// hair is kept for the printer's font metrics.
QStringList titleLines(const Grid& g, const QString& s, double widthTw)
{
    if (s.isEmpty()) return {};
    return wordLines(QFontMetricsF(twipFont(titleFont(g, true))), s, widthTw * 0.97);
}

// The heights of the title bands above and below the grid, in twips.
struct TitleBands {
    int topLines = 0, bottomLines = 0;
    double line = 0;
    double top() const { return topLines ? topLines * line + line / 2 : 0; }
    double bottom() const { return bottomLines ? bottomLines * line + line / 2 : 0; }
};

TitleBands titleBands(const Grid& g, const PrintOptions& o, double pageWidthTw)
{
    TitleBands b;
    const bool top = o.pageNumbers && o.pageNumberAtTop, bottom = o.pageNumbers && !o.pageNumberAtTop;
    b.topLines = std::max(int(titleLines(g, o.header, titleWidthTw(g, o, pageWidthTw, top)).size()), top ? 1 : 0);
    b.bottomLines =
        std::max(int(titleLines(g, o.footer, titleWidthTw(g, o, pageWidthTw, bottom)).size()), bottom ? 1 : 0);
    if (b.topLines || b.bottomLines) b.line = titleLineTwips(g);
    return b;
}

}  // namespace

void wrapTextsToColumns(Grid& g, const GridUnits& u)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // The pages are painted at 96 dots an inch, 15 twips a dot.
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(96 / 0.0254));
        i.setDotsPerMeterY(qRound(96 / 0.0254));
        return i;
    }();
    const GridPainter painter(g);
    g.beginUpdate();
    for (int r = 1; r <= g.maxRows(); ++r) {
        qsizetype most = 1;
        double lineDots = 0;
        for (int c = 1; c <= g.maxCols(); ++c) {
            const QString t = g.text(r, c);
            if (t.isEmpty()) continue;
            const QFontMetricsF fm(painter.cellFont(r, c), &device);
            const double dots = printedColTwips(g, u, c) / 15;
            // A hair is kept for the printer's font metrics.
            const QStringList lines =
                wordLines(fm, t, GridPainter::textArea(QRectF(0, 0, dots, 20), true).width() * 0.97);
            if (lines.size() > 1) {
                g.setText(r, c, lines.join(QLatin1Char('\n')));
                most = std::max(most, lines.size());
                lineDots = std::max(lineDots, fm.lineSpacing());
            }
        }
        // Lines from the top of the cell, two dots over them (the painter's)
        // and as many under them, clear of the cell's lines; never lower
        // than the row was.
        if (most > 1)
            g.setRowHeight(r, std::max(u.rowTwips(g, r), (double(most) * lineDots + 6) * 15) / 20);
    }
    g.endUpdate();
}

QString pageNumberText(const PageSpec& page)
{
    return QStringLiteral("Sayfa %1 / %2").arg(page.number).arg(page.total);
}

QList<PageSpec> paginate(const Grid& g, const GridUnits& u, const QSizeF& pageTwips, const PrintOptions& o)
{
    QList<PageSpec> pages;
    const double width = pageTwips.width() - o.marginLeft - o.marginRight;
    const TitleBands titles = titleBands(g, o, pageTwips.width());
    const double height = pageTwips.height() - o.marginTop - o.marginBottom - titles.top() - titles.bottom();
    const double headW = o.rowHeaders ? u.colTwips(g, 0) : 0;
    const double headH = o.colHeaders ? u.headerRowTwips(g) * g.headerRowCount() : 0;
    if (width <= headW || height <= headH) return pages;

    // Column bands: at least one column per band, even when it is too wide.
    const QList<int> cols = printedCols(g, o);
    double whole = headW;
    for (int c : cols) whole += printedColTwips(g, u, c);
    // The leading columns each band repeats, when the grid is wider than
    // the page.
    QList<int> lead;
    double leadW = 0;
    if (o.repeatLeadingCols && whole > width)
        for (int c : cols) {
            const double w = printedColTwips(g, u, c);
            if (lead.size() + 1 >= cols.size() || (!lead.isEmpty() && leadW + w > (width - headW) / 2)) break;
            if (headW + leadW + w >= width) break;
            lead << c;
            leadW += w;
        }
    QList<QList<int>> bands;
    QList<int> band = lead;
    double used = headW + leadW;
    for (int c : cols.mid(lead.size())) {
        const double w = printedColTwips(g, u, c);
        if (band.size() > lead.size() && used + w > width) {
            bands << band;
            band = lead;
            used = headW + leadW;
        }
        band << c;
        used += w;
    }
    if (band.size() > lead.size() || (bands.isEmpty() && !band.isEmpty())) bands << band;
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
        for (const auto& rb : rowBands) pages.append(PageSpec{rb.first, rb.second, cols, ++n, 0, pageTwips});
    for (PageSpec& p : pages) p.total = n;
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

namespace {

// The top and bottom titles and the page number, in the margins' inner area.
void paintTitles(QPainter& p, const Grid& g, const PageSpec& page, const PrintOptions& o, double lineTw, double k)
{
    if (lineTw <= 0 || page.pageTwips.isEmpty()) return;
    const double left = o.marginLeft * k;
    const double width = (page.pageTwips.width() - o.marginLeft - o.marginRight) * k;
    const double top = o.marginTop * k;
    const double bottom = (page.pageTwips.height() - o.marginBottom) * k;
    const double pageW = page.pageTwips.width();
    const bool numberTop = o.pageNumbers && o.pageNumberAtTop, numberBottom = o.pageNumbers && !o.pageNumberAtTop;
    const QStringList head = titleLines(g, o.header, titleWidthTw(g, o, pageW, numberTop));
    const QStringList foot = titleLines(g, o.footer, titleWidthTw(g, o, pageW, numberBottom));
    const int topLines = std::max(int(head.size()), 1), bottomLines = std::max(int(foot.size()), 1);
    const QRectF topBox(left, top, width, topLines * lineTw * k);
    const QRectF bottomBox(left, bottom - bottomLines * lineTw * k, width, bottomLines * lineTw * k);
    p.save();
    p.setPen(Qt::black);
    p.setFont(titleFont(g, true));
    // One line at a time, each centred on its own line of the band.
    for (int i = 0; i < head.size(); ++i)
        p.drawText(QRectF(left, top + i * lineTw * k, width, lineTw * k), Qt::AlignHCenter | Qt::AlignTop, head[i]);
    for (int i = 0; i < foot.size(); ++i)
        p.drawText(QRectF(left, bottomBox.top() + i * lineTw * k, width, lineTw * k), Qt::AlignHCenter | Qt::AlignTop,
                   foot[i]);
    if (o.pageNumbers) {
        p.setFont(titleFont(g, false));
        if (o.pageNumberAtTop)
            p.drawText(topBox, Qt::AlignRight | Qt::AlignTop, pageNumberText(page));
        else
            p.drawText(bottomBox, Qt::AlignRight | Qt::AlignBottom, pageNumberText(page));
    }
    p.restore();
}

}  // namespace

void renderPage(QPainter& p, const Grid& g, const GridUnits& u, const PageSpec& page, const PrintOptions& o,
                double devicePerTwip)
{
    GridPainter painter(g);
    const double k = devicePerTwip;
    const TitleBands titles = titleBands(g, o, page.pageTwips.width());
    const double x0 = o.marginLeft * k, y0 = (o.marginTop + titles.top()) * k;
    const double headW = o.rowHeaders ? u.colTwips(g, 0) * k : 0;
    const double oneHead = u.headerRowTwips(g) * k;
    const int headRows = g.headerRowCount();
    const double headH = o.colHeaders ? oneHead * headRows : 0;
    // A column wider than the paper between the margins stands alone on its
    // pages, or beside the repeated leading columns (paginate); it is cut to
    // the width they leave, so that its cells and the frame end at the right
    // margin instead of running off the paper.
    double others = 0;
    for (int c : page.cols) others += printedColTwips(g, u, c);
    const double room = page.pageTwips.isEmpty()
                            ? std::numeric_limits<double>::max()
                            : std::max(0.0, page.pageTwips.width() - o.marginLeft - o.marginRight - headW / k);
    const auto colTwips = [&](int c) {
        const double w = printedColTwips(g, u, c);
        if (others <= room || c != page.cols.last()) return w;
        return std::max(0.0, room - (others - w));
    };
    CellPaintState st;
    st.printing = true;
    st.gridLines = o.gridLines ? 1 : 0;
    st.shadows = o.shadows;
    p.save();
    paintTitles(p, g, page, o, titles.line, k);
    double x = x0 + headW;
    QList<double> xs;
    for (int c : page.cols) {
        xs << x;
        x += colTwips(c) * k;
    }
    const double right = x;
    if (o.colHeaders) {
        if (o.rowHeaders) painter.paintCell(p, QRectF(x0, y0, headW, headH), 0, 0, st);
        const double lowerY = y0 + oneHead * (headRows - 1);
        const QFont hf = painter.font(FontSpec{});
        for (int i = 0; i < page.cols.size(); ++i) {
            const double w = colTwips(page.cols[i]) * k;
            painter.paintCell(p, QRectF(xs[i], lowerY, w, oneHead), 0, page.cols[i], st);
            if (headRows > 1)
                painter.paintHeaderBox(p, QRectF(xs[i], y0, w, oneHead), g.headerText(page.cols[i], -1), g.shadowColor(), hf,
                                       o.shadows, true);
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
            const double x1 = xs[first], x2 = xs[last] + colTwips(page.cols[last]) * k;
            const double top = sp.row < 0 ? y0 : lowerY;
            const double h = oneHead * std::clamp(sp.rowSpan, 1, headRows);
            painter.paintHeaderBox(p, QRectF(x1, top, x2 - x1, h), sp.text, g.shadowColor(), hf, o.shadows, true);
        }
    }
    double y = y0 + headH;
    for (int r = page.row1; r <= page.row2; ++r) {
        const double rh = u.rowTwips(g, r) * k;
        if (o.rowHeaders) painter.paintCell(p, QRectF(x0, y, headW, rh), r, 0, st);
        for (int i = 0; i < page.cols.size(); ++i)
            painter.paintCell(p, QRectF(xs[i], y, colTwips(page.cols[i]) * k, rh), r, page.cols[i], st);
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
