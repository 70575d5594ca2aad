/*
 * Draws grid cells and header boxes one at a time on the caller's QPainter, in the rectangle the
 * caller gives. A body cell's effective style is turned into colours and a font, its kind picks
 * how the text is drawn, and grid line, border and caret follow in that order, each over the one
 * before. Cells in row 0 or column 0 take the header path instead. Header measuring shares the
 * text area, fonts and line breaking with the drawing, so a change to one of these moves both.
 */
#include "platform/grid/GridPainter.h"

#include "platform/grid/VbColor.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace grid {

// The grid is held by reference and must outlive the painter; changes to it show at the next call.
// The palette is copied.
GridPainter::GridPainter(const Grid& g, const QPalette& pal) : g_(g), pal_(pal) {}

// Names are compared trimmed and in lower case, but a family not listed is returned exactly as
// given. An empty name gives the sans face, so a default font without a family still resolves.
QString GridPainter::fontFamily(const QString& family)
{
    const QString f = family.trimmed().toLower();
    if (f.isEmpty() || f == QLatin1String("arial") || f == QLatin1String("ms sans serif") || f == QLatin1String("tahoma")
        || f == QLatin1String("verdana"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (f == QLatin1String("courier new") || f == QLatin1String("courier")) return QStringLiteral("Liberation Mono");
    return family;
}

// Family and size fall back separately to the grid default, and the size at last to 8.25. The
// default's bold is taken only when the spec names neither family nor size: over a bold 10 point
// default, a spec with just size 12 gives 12 point, not bold.
QFont GridPainter::font(const FontSpec& fontSpec) const
{
    const FontSpec base = g_.defaultFont();
    QFont f(fontFamily(fontSpec.family.isEmpty() ? base.family : fontSpec.family));
    const double size = fontSpec.pointSize > 0 ? fontSpec.pointSize : (base.pointSize > 0 ? base.pointSize : 8.25);
    f.setPointSizeF(size);
    f.setBold(fontSpec.bold || (fontSpec.family.isEmpty() && fontSpec.pointSize <= 0 && base.bold));
    f.setItalic(fontSpec.italic);
    return f;
}

// A style without a font gives an empty FontSpec, which font() resolves to the grid default.
QFont GridPainter::cellFont(int r, int c) const
{
    const CellStyle s = g_.effectiveStyle(r, c);
    return font(s.font.value_or(FontSpec{}));
}

QString GridPainter::displayLines(QString t)
{
    // The pair must go first: replacing the lone CR before it would turn one CR LF into two line
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// The insets are in the painter's units. A 100 by 20 cell leaves 96 by 18 on screen and 95 by 19
// on paper.
QRectF GridPainter::textArea(const QRectF& cell, bool printing)
{
    // The line over a cell is the previous row's, drawn at its foot; the
    // cell's own lines take its last pixel across and down.
    return printing ? cell.adjusted(2, 0, -3, -1) : cell.adjusted(2, 1, -2, -1);
}

void GridPainter::paintHeaderBox(QPainter& p, const QRectF& rect, const QString& text, quint32 back, const QFont& f,
                                 bool shadow, bool printing) const
{
    p.save();
    if (shadow) {
        p.fillRect(rect, vbToColor(back, pal_));
        p.setPen(QColor(128, 128, 128));
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        // The white edges come after the grey ones and so take the two corners they share.
        p.setPen(Qt::white);
        p.drawLine(rect.topLeft(), rect.topRight());
        p.drawLine(rect.topLeft(), rect.bottomLeft());
    } else {
        // A pen of width 0 is one device pixel wide at any scale, so the line stays thin on a
        // printer too.
        p.setPen(QPen(vbToColor(g_.gridLineColor(), pal_), 0));
        const double rx = rect.right() - 0.5, by = rect.bottom() - 0.5;
        p.drawLine(QPointF(rx, rect.top()), QPointF(rx, by));
        p.drawLine(QPointF(rect.left(), by), QPointF(rx, by));
    }
    // A heading breaks between its words; a word wider than its column is
    // set smaller until it fits, never cut at the column's sides.
    const QRectF inner = textArea(rect, printing);
    const QString shown = displayLines(text);
    QFont hf = f;
    // With no room across, no size would fit, so the shrinking is skipped.
    if (inner.width() > 0) {
        static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
        // The widest single word, measured for the device painted on, decides the size, since
        // wrapping can break only between words. The loop below takes off half a point at a time
        // while the size is over 4: from 8.25 it can go down to 3.75 in nine steps.
        auto widest = [&](const QFont& font) {
            const QFontMetricsF fm(font, p.device());
            double w = 0;
            for (const QString& word : shown.split(kBlanks, Qt::SkipEmptyParts))
                w = std::max(w, fm.horizontalAdvance(word));
            return w;
        };
        while (hf.pointSizeF() > 4 && widest(hf) > inner.width()) hf.setPointSizeF(hf.pointSizeF() - 0.5);
    }
    p.setFont(hf);
    p.setPen(Qt::black);
    p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, shown);
    p.restore();
}

void GridPainter::paintCell(QPainter& p, const QRectF& rect, int r, int c, const CellPaintState& st) const
{
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // Header cells use only the shadows and printing flags of the state; selection, caret and the
    // grid line option do not reach them.
    if (r == 0 || c == 0) {
        paintHeaderBox(p, rect, g_.text(r, c), g_.backColor(r, c), cellFont(r, c), st.shadows, st.printing);
        return;
    }
    const CellStyle s = g_.effectiveStyle(r, c);
    const CellKind kind = s.kind.value_or(CellKind::Text);
    const bool locked = s.locked.value_or(false);
    quint32 back = s.back.value_or(0xFFFFFF), fore = s.fore.value_or(0);
    // The order sets the precedence: the lock colours replace the cell's own, and the selection
    // replaces both, except on paper. kNoColor leaves the colour as it was.
    if (locked && g_.lockBackColor() != kNoColor) back = g_.lockBackColor();
    if (locked && g_.lockForeColor() != kNoColor) fore = g_.lockForeColor();
    if (st.selected && !st.printing) {
        back = g_.selBackColor();
        fore = g_.selForeColor();
    }
    p.save();
    // Keeps long text inside the cell. This clip replaces the one the caller set, until the
    // restore at the end.
    p.setClipRect(rect);
    p.fillRect(rect, vbToColor(back, pal_));
    const QColor foreColor = vbToColor(fore, pal_);
    p.setFont(font(s.font.value_or(FontSpec{})));
    p.setPen(foreColor);
    const QRectF inner = rect.adjusted(2, 1, -2, -1);
    const QString t = g_.text(r, c);

    switch (kind) {
    case CellKind::Check: {
        // The box follows the font but never outgrows the cell: in a 60 by 20 cell with a font 14
        // high, the side is min(18, 56, 12.6) = 12.6.
        const double side = std::min({inner.height(), inner.width(), p.fontMetrics().height() * 0.9});
        QRectF box(0, 0, side, side);
        box.moveCenter(rect.center());
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.setBrush(locked ? QColor(230, 230, 230) : QColor(Qt::white));
        p.drawRect(box);
        // Only the exact text "1" shows a tick; other text, and none, leaves the box open.
        if (t == QLatin1String("1")) {
            QPainterPath tick;
            tick.moveTo(box.left() + side * 0.2, box.top() + side * 0.5);
            tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.75);
            tick.lineTo(box.left() + side * 0.8, box.top() + side * 0.25);
            // The stroke grows with the box, 2 wide at a side of 14, and stays at 1.5 below a side
            // of 10.5.
            p.setPen(QPen(Qt::black, std::max(1.5, side / 7)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        break;
    }
    case CellKind::Button: {
        // One unit in on each side, which leaves the grid line its place at the right and foot.
        // The cell's own fill, selection included, shows only in this rim.
        const QRectF b = rect.adjusted(1, 1, -1, -1);
        p.fillRect(b, vbToColor(vb::SysButtonFace, pal_));
        p.setPen(Qt::white);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(QColor(96, 96, 96));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
        p.setPen(vbToColor(vb::SysWindowText, pal_));
        p.drawText(b, Qt::AlignCenter | Qt::TextWordWrap, t);
        break;
    }
    case CellKind::Combo: {
        // The arrow's width is kept free on paper too, where no arrow is drawn. A 100 by 20 cell
        // has 96 by 18 inside, so the arrow takes 14 and the text 80.
        const double bw = std::min(inner.height(), 14.0);
        QRectF text = inner.adjusted(0, 0, -bw - 2, 0);
        const QString typed = st.printing ? QString() : g_.typedText(r, c);
        if (typed.isEmpty()) {
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, t);
        } else {
            // The text typed, and after it, marked as a selection, the rest
            // of the item it chooses (nothing when no item begins with it).
            const QString rest = typeAheadCompletion(g_.items(r, c), typed);
            QRectF done;
            // `done` receives the rectangle the typed text took up; the completion starts at its
            // right edge.
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, typed, &done);
            if (!rest.isEmpty()) {
                // When the typed text already fills the area, the width is held at 0 instead of
                // going negative.
                const QRectF after(done.right(), text.top(), std::max(0.0, text.right() - done.right()), text.height());
                const double w = std::min(after.width(), double(p.fontMetrics().horizontalAdvance(rest)) + 1);
                p.fillRect(QRectF(after.left(), done.top(), w, done.height()), pal_.color(QPalette::Highlight));
                p.setPen(pal_.color(QPalette::HighlightedText));
                p.drawText(after, Qt::AlignLeft | Qt::AlignVCenter, rest);
                p.setPen(foreColor);
            }
        }
        if (!st.printing) {
            const QRectF b(rect.right() - bw - 1, rect.top() + 1, bw, rect.height() - 2);
            p.fillRect(b, vbToColor(vb::SysButtonFace, pal_));
            QPolygonF tri;
            tri << QPointF(b.center().x() - bw * 0.25, b.center().y() - bw * 0.1)
                << QPointF(b.center().x() + bw * 0.25, b.center().y() - bw * 0.1)
                << QPointF(b.center().x(), b.center().y() + bw * 0.2);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPolygon(tri);
        }
        break;
    }
    default: {
        QString shown = t;
        // One bullet for each QChar, line breaks included, so a password of several lines is drawn
        // as a single line.
        if (s.password.value_or(false)) shown = QString(t.size(), QChar(0x2022));
        Qt::Alignment h = Qt::AlignLeft;
        // An alignment set in the style wins over the kind; without one, numbers go right and the
        // rest left.
        if (s.align) {
            h = *s.align == Align::Right ? Qt::AlignRight : *s.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        } else if (kind == CellKind::Integer || kind == CellKind::Float) {
            h = Qt::AlignRight;
        }
        // Text breaks only at its own line breaks here, not between words; for print,
        // wrapTextsToColumns puts such breaks into the texts beforehand.
        const bool multi = shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\r'));
        // Lines from the top keep the pixel over them on paper as on screen,
        // and one more, so that the marks of a first line's capitals (İ Ö Ü)
        // keep clear of the line over the cell.
        const QRectF area = textArea(rect, st.printing).adjusted(0, multi && st.printing ? 2 : 0, 0, 0);
        p.drawText(area, h | (multi ? Qt::AlignTop : Qt::AlignVCenter), displayLines(shown));
    }
    }
    // The lines below lie on the cell's edge, where the clip could cut into their strokes.
    p.setClipping(false);
    if (st.gridLines == 1 || (st.gridLines < 0 && g_.gridLines())) {
        // Inside the cell's own right and bottom edge, so the next cell's fill keeps it.
        p.setPen(QPen(vbToColor(g_.gridLineColor(), pal_), 0));
        const double rx = rect.right() - 0.5, by = rect.bottom() - 0.5;
        p.drawLine(QPointF(rx, rect.top()), QPointF(rx, by));
        p.drawLine(QPointF(rect.left(), by), QPointF(rx, by));
    }
    // Its right and bottom sides fall exactly on the grid lines just drawn, and cover them.
    if (s.border && *s.border != kNoColor) {
        p.setPen(vbToColor(*s.border, pal_));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(0, 0, -0.5, -0.5));
    }
    // The caret is drawn only where the keys go: a window with several grids
    // shows one, in the grid with the focus (a grid without it keeps its
    // current cell, plain, and a row mode grid its row's highlight).
    if (st.active && st.focused && !st.printing && g_.operationMode() == OperationMode::Normal) {
        // The pen is 2 wide and centred one unit in, so the frame covers the outer two units and
        // stays inside the cell.
        p.setPen(QPen(QColor(0, 0, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    p.restore();
}

// Returns the largest need over all captions, in the device's pixels, or 0 when there is nothing
// to show. The caller must still compare it with the height set for the row, as headerRowTwips
// does.
int GridPainter::headerRowNeed(const std::function<int(int)>& width, const QPaintDevice* device, bool printing) const
{
    int one = 0;
    // The cell's air: what its text area leaves across (4 pixels at 96 dots
    // an inch on screen, 5 on paper) and 3 pixels down.
    const double px = device ? device->logicalDpiY() / 96.0 : 1.0;
    const QRectF area = textArea(QRectF(0, 0, 100, 100), printing);
    // On a device of 1440 dots an inch a pixel at 96 becomes 15, so paper takes 5 * 15 = 75 across
    // and 3 * 15 = 45 down.
    const int across = qRound((100 - area.width()) * px), down = qRound(3 * px);
    const auto need = [&](const QString& text, int w, int rows, int col) {
        if (text.trimmed().isEmpty() || w <= across) return;
        const QFont f = cellFont(0, col);
        const QFontMetrics m = device ? QFontMetrics(f, device) : QFontMetrics(f);
        const QRect br =
            m.boundingRect(QRect(0, 0, w - across, 100000), Qt::AlignHCenter | Qt::TextWordWrap, displayLines(text));
        // A caption over several rows shares its height among them, rounded up so that none is
        // lost: 50 high with 3 down over two rows needs (50 + 3 + 1) / 2 = 27 each.
        one = std::max(one, (br.height() + down + rows - 1) / rows);
    };
    const int nc = g_.maxCols();
    const int headerRows = g_.headerRowCount();
    const QList<HeaderSpan> spans = g_.headerSpans();
    for (int c = 1; c <= nc; ++c) {
        const int w = width(c);
        if (w <= 0) continue;
        // Row 0 is the lowest header row and the ones over it count down from there. A caption
        // under a span is left out, as the span's text is measured in its place.
        for (int hr = 0; hr > -headerRows; --hr) {
            bool covered = false;
            for (const HeaderSpan& s : spans)
                covered = covered || (c >= s.col && c < s.col + s.colSpan && hr >= s.row && hr < s.row + s.rowSpan);
            if (!covered) need(g_.headerText(c, hr), w, 1, c);
        }
    }
    // The corner over the row numbers may carry a caption too.
    if (g_.isColVisible(0))
        need(g_.headerText(0), width(0), headerRows, 0);
    for (const HeaderSpan& s : spans) {
        if (s.col < 1 || s.col > nc) continue;
        // A span reaching past the last column is cut there: with 10 columns, one of 4 starting at
        // column 9 ends at 10.
        const int last = std::min(nc, s.col + s.colSpan - 1);
        int w = 0;
        // Hidden columns add nothing, so the caption is wrapped to the width that really shows.
        for (int c = s.col; c <= last; ++c) w += std::max(0, width(c));
        // The clamp also keeps a span of 0 rows from becoming a division by zero in need().
        need(s.text, w, std::clamp(s.rowSpan, 1, headerRows), s.col);
    }
    return one;
}

}  // namespace grid
