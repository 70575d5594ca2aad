/*
 * Draws a page model onto a QPainter whose unit is a twip, item by item in list order, so later
 * items cover earlier ones. Text goes through a shared font cache and is aligned, turned and
 * clipped from measured widths. Pictures pass through two stages: stored file bytes are decoded
 * near their printed size, and on paged devices a picture still too large is scaled down. The size
 * decision and the placement in the box are separate functions, so decoding, scaling and drawing
 * agree. The caches are static and guarded by mutexes, so they are shared by all painters in the
 * program.
 */
#include "platform/report/PagePainter.h"

#include "platform/report/TextMeasurer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCache>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QVarLengthArray>
#include <QTextDocument>

#include <cmath>

namespace rpt {

namespace {

// Tab stops lie every 720 twips from the start of the line, not from the page edge. A tab always
// moves on: after a part 500 wide the next starts at 720, and after one exactly 720 wide it starts
// at 1440.
void drawTextLine(QPainter& p, const QString& line, double x, double baseline)
{
    if (!line.contains(QLatin1Char('\t'))) {
        p.drawText(QPointF(x, baseline), line);
        return;
    }
    const QFontMetricsF fm(p.font());
    double cx = 0;
    const QStringList parts = line.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) cx = (std::floor(cx / 720.0) + 1) * 720.0;
        p.drawText(QPointF(x + cx, baseline), parts[i]);
        cx += fm.horizontalAdvance(parts[i]);
    }
}

// The painter's font for a layout's font, with its line height: texts of a
// page share a handful of fonts, and building a QFont and its metrics for
// every text would cost more than drawing it.
struct PaintFont {
    QFont font;
    double height = 0;
};

// The reference stays good after the lock is released, because the hash holds pointers: a rehash
// moves those, not the fonts, and no entry is ever deleted.
const PaintFont& paintFont(const FontSpec& f)
{
    static QMutex lock;
    static QHash<FontKey, PaintFont*> cache;  // never freed: a few fonts for the program's life
    const FontKey key = fontKey(f);
    QMutexLocker guard(&lock);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return **it;
    auto* pf = new PaintFont;
    pf->font = qfontFor(f);
    const QFontMetricsF fm(pf->font);
    pf->height = fm.height();
    cache.insert(key, pf);
    return *pf;
}

void drawText(QPainter& p, const page::Text& t)
{
    if (t.back.isValid() && t.back.alpha() != 0)
        p.fillRect(t.box, t.back);
    // Borders first: a glyph reaching the edge (the dot of İ, a breve) stays whole.
    if (t.borders.any()) {
        QPen pen(t.borders.color, t.borders.width);
        // Sides drawn one by one meet at a corner only if their ends reach half a stroke further;
        // a flat cap would leave a notch there.
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const QRectF& b = t.box;
        const Borders& d = t.borders;
        if (d.top && d.bottom && d.left && d.right) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(b);
        } else {
            if (d.top) p.drawLine(b.topLeft(), b.topRight());
            if (d.bottom) p.drawLine(b.bottomLeft(), b.bottomRight());
            if (d.left) p.drawLine(b.topLeft(), b.bottomLeft());
            if (d.right) p.drawLine(b.topRight(), b.bottomRight());
        }
    }
    if (!t.lines.isEmpty()) {
        const PaintFont& pf = paintFont(t.font);
        const QFont& f = pf.font;
        if (p.font() != f) p.setFont(f);
        // Letters take only their colour from the pen, so a border pen of the same colour can stay
        // whatever its width.
        if (p.pen().color() != t.fore || p.pen().style() != Qt::SolidLine) p.setPen(t.fore);
        const double lh = t.lineHeight > 0 ? t.lineHeight : pf.height;
        // Lines of a turned text run along the box's height, so width and height swap. The padding
        // belongs to the line's direction and is taken from its length in both cases.
        const double boxW = (t.angle == 90 ? t.box.height() : t.box.width()) - t.padLeft - t.padRight;
        const double boxH = t.angle == 90 ? t.box.width() : t.box.height();
        // Widths are needed for alignment and to see whether a clip is needed;
        // clipping every text would bloat the PDF.
        QVarLengthArray<double, 8> widths;
        // Half a twip of slack absorbs rounding: three lines of 240 in a box 719.6 high (720
        // against 720.1) are not clipped.
        bool clip = t.lines.size() * lh > boxH + 0.5;
        for (const QString& line : t.lines) {
            const double w = TextMeasurer::width(t.font, line);
            widths.append(w);
            if (w > boxW + 0.5) clip = true;
        }
        if (clip) {
            // The clip is set before the turn because the box is in page coordinates. The two
            // saves are undone in reverse order below, and each under the same condition that made
            // it.
            p.save();
            p.setClipRect(t.box, Qt::IntersectClip);
        }
        if (t.angle == 90) {
            // The box turned anticlockwise: lines read bottom to top.
            p.save();
            // From here a local point (x, y) lands on the page at (left + y, bottom - x): x climbs
            // the page and y runs to the right, so the loop below needs no case for turned text.
            p.translate(t.box.left(), t.box.bottom());
            p.rotate(-90);
        }
        const QPointF origin = t.angle == 90 ? QPointF(0, 0) : t.box.topLeft();
        double y = origin.y() + TextMeasurer::firstBaseline(t.font, t.lines.size(), lh, boxH);
        for (int i = 0; i < t.lines.size(); ++i) {
            double x = origin.x() + t.padLeft;
            // A line wider than its room gets a negative shift: 1200 in 1000 starts 100 early when
            // centred and 200 early when right-aligned. Such a line has already switched the clip
            // on.
            if (t.align == HAlign::Center) x += (boxW - widths[i]) / 2;
            else if (t.align == HAlign::Right) x += boxW - widths[i];
            drawTextLine(p, t.lines[i], x, y);
            y += lh;
        }
        if (t.angle == 90) p.restore();
        if (clip) p.restore();
    }
}

// The same picture at the same size is scaled once: a logo on every page
// then lands in a PDF once (the writer shares images by their cache key).
QImage downsampled(const QImage& image, const QSize& size)
{
    static QMutex lock;
    static QHash<QPair<qint64, quint64>, QImage> cache;
    // Held through the scaling as well, so two threads asking for the same picture do not both
    // scale it.
    QMutexLocker guard(&lock);
    const QPair<qint64, quint64> key(image.cacheKey(), (quint64(size.width()) << 32) | quint64(size.height()));
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    // The whole cache is dropped once it has passed 64 entries. Images already handed out share
    // their pixels and stay valid.
    if (cache.size() > 64) cache.clear();
    QImage small = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache.insert(key, small);
    return small;
}

}  // namespace

// The result may reach outside the box in Clip mode, so the caller must clip. Otherwise the
// picture keeps its proportions and is centred, enlarged if need be: 200 × 100 pixels in a box of
// 3000 × 3000 become 3000 × 1500, starting 750 below the top.
QRectF fittedImageRect(const QSizeF& img, const QRectF& box, SizeMode mode)
{
    if (mode == SizeMode::Stretch || img.isEmpty())
        return box;
    if (mode == SizeMode::Clip)
        return QRectF(box.topLeft(), img * 15.0);  // 96 dpi pixels at 15 twips
    QSizeF s = img.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2, s.width(), s.height());
}

QSize printedPixels(const QSize& imageSize, const QRectF& box, SizeMode mode)
{
    // In Clip mode the printed size follows from the pixel count, so fewer pixels would print a
    // smaller picture.
    if (imageSize.isEmpty() || mode == SizeMode::Clip)
        return {};
    const QRectF target = fittedImageRect(imageSize, box, mode);
    // At least one pixel each way, or a very thin box would give an empty size.
    const QSize most(std::max(1, int(target.width() / 1440.0 * 300)), std::max(1, int(target.height() / 1440.0 * 300)));
    // A picture up to a fifth over the target is left alone, as scaling would blur it for little
    // gain. In a box one inch square (1440 twips) the target is 300 pixels: 350 stays, 400 becomes
    // 300.
    if (imageSize.width() > most.width() * 1.2 || imageSize.height() > most.height() * 1.2)
        return most;
    return {};
}

QImage decodePrinted(const QByteArray& bytes, const QRectF& box, SizeMode mode)
{
    // QBuffer wants a pointer to a non-const array; this copy shares the caller's data.
    QByteArray b = bytes;
    QBuffer buffer(&b);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);  // recognised by content, not by extension
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // The size must be set before read(). A reader that cannot tell the size beforehand gives
        // an empty one, which yields no target, and the picture is decoded in full.
        const QSize printed = printedPixels(reader.size(), box, mode);
        if (printed.isValid())
            reader.setScaledSize(printed);
    }
    return reader.read();
}

QImage pictureOf(const page::Image& item)
{
    if (!item.image.isNull() || item.bytes.isEmpty())
        return item.image;
    struct Decoded {
        QByteArray bytes;  // holds the data its key points at
        QImage image;
    };
    static QMutex lock;
    // Bounded by the decoded pixels: a sheet of 64 photos stays decoded while
    // its page is previewed.
    static QCache<QString, Decoded> cache(64 * 1024 * 1024);
    // The box and mode are part of the key because the decoded size depends on them: the same
    // bytes in two boxes make two entries.
    const QString key = QStringLiteral("%1/%2/%3x%4/%5")
                            .arg(quintptr(item.bytes.constData()))
                            .arg(item.bytes.size())
                            .arg(item.box.width())
                            .arg(item.box.height())
                            .arg(int(item.mode));
    {
        // The lock covers the lookup but not the decoding, so a slow picture does not hold up
        // other threads. The image is copied out under the lock, since a later insert may delete
        // the entry. Two threads missing at once both decode, and the later insert replaces the
        // earlier.
        QMutexLocker guard(&lock);
        if (const Decoded* d = cache.object(key); d && d->bytes.constData() == item.bytes.constData())
            return d->image;
    }
    QImage image = decodePrinted(item.bytes, item.box, item.mode);
    QMutexLocker guard(&lock);
    // The cost is at least 1, so a failed decode is remembered too and not tried again at each
    // repaint. The cache owns the entry; one dearer than the whole limit is dropped at once, yet
    // the caller still gets its image.
    cache.insert(key, new Decoded{item.bytes, image}, std::max<qsizetype>(1, image.sizeInBytes()));
    return image;
}

QImage printedImage(const QImage& image, const QRectF& box, SizeMode mode)
{
    if (image.isNull())
        return image;
    const QSize most = printedPixels(image.size(), box, mode);
    return most.isValid() ? downsampled(image, most) : image;
}

QImage& twipsDevice()
{
    static QImage device = [] {
        QImage d(1, 1, QImage::Format_ARGB32);
        // 1440 dots an inch over 0.0254 m gives 56692.9, rounded to 56693 dots per metre. One
        // pixel is enough, as the device serves for measuring.
        const int dotsPerMeter = int(std::lround(1440 / 0.0254));
        d.setDotsPerMeterX(dotsPerMeter);
        d.setDotsPerMeterY(dotsPerMeter);
        return d;
    }();
    return device;
}

void paintPage(QPainter& p, const page::Page& page, const PaintOptions& opt)
{
    p.save();
    const QRectF pageRect(QPointF(0, 0), page.sizeTw);
    if (opt.background)
        p.fillRect(pageRect, Qt::white);
    // Intersecting keeps a clip the caller may have set, such as the part of a preview being
    // repainted.
    p.setClipRect(pageRect, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const page::Item& item : page.items) {
        if (auto t = std::get_if<page::Text>(&item)) {
            drawText(p, *t);
        } else if (auto l = std::get_if<page::Line>(&item)) {
            // A pen of width 0 would be one device pixel wide at any zoom; the floor of one twip
            // makes the line scale with the page.
            QPen pen(l->color, std::max(1.0, l->width));
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(l->a, l->b);
        } else if (auto r = std::get_if<page::Rect>(&item)) {
            if (r->fill.isValid() && r->fill.alpha() != 0)
                p.fillRect(r->box, r->fill);
            if (r->width > 0) {
                p.setPen(QPen(r->color, r->width));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r->box);
            }
        } else if (auto im = std::get_if<page::Image>(&item)) {
            p.save();
            p.setClipRect(im->box, Qt::IntersectClip);
            // On paper no more than 300 dpi at the printed size: keeps PDFs small.
            // Pages a run made hold their pictures at that size already.
            const QImage picture = pictureOf(*im);
            // Placed from the full picture's size, before any scaling for paper, so screen and
            // paper use the same rectangle.
            const QRectF target = fittedImageRect(picture.size(), im->box, im->mode);
            p.drawImage(target, dynamic_cast<QPagedPaintDevice*>(p.device()) ? printedImage(picture, im->box, im->mode)
                                                                             : picture);
            p.restore();
        } else if (auto rt = std::get_if<page::Rich>(&item)) {
            QTextDocument doc;
            // Laid out on a 1440-dpi device: one unit is one twip, so the
            // point sizes of the text print at their size on every output.
            doc.documentLayout()->setPaintDevice(&twipsDevice());
            doc.setDefaultFont(qfontFor(FontSpec{}));
            // The default margin would inset the text and narrow its lines within the box.
            doc.setDocumentMargin(0);
            doc.setHtml(rt->html);
            doc.setTextWidth(rt->box.width());
            p.save();
            // Moved before clipping, as the clip rectangle and the document both start at (0, 0).
            p.translate(rt->box.topLeft());
            p.setClipRect(QRectF(QPointF(0, 0), rt->box.size()), Qt::IntersectClip);
            doc.drawContents(&p);
            p.restore();
        } else if (auto c = std::get_if<page::Check>(&item)) {
            // The square is at most 200 twips and centred vertically: in a box 300 high it starts
            // 50 below the top.
            const double side = std::min(c->box.height(), 200.0);
            const QRectF sq(c->box.left(), c->box.top() + (c->box.height() - side) / 2, side, side);
            p.setPen(QPen(Qt::black, 10));
            p.setBrush(Qt::NoBrush);
            p.drawRect(sq);
            if (c->checked) {
                QPainterPath tick;
                tick.moveTo(sq.left() + side * 0.2, sq.top() + side * 0.5);
                tick.lineTo(sq.left() + side * 0.42, sq.bottom() - side * 0.2);
                tick.lineTo(sq.right() - side * 0.15, sq.top() + side * 0.2);
                p.setPen(QPen(Qt::black, side * 0.12));
                p.drawPath(tick);
            }
            if (!c->caption.isEmpty()) {
                p.setFont(qfontFor(c->font));
                p.setPen(Qt::black);
                p.drawText(QRectF(sq.right() + 60, c->box.top(), c->box.width() - side - 60, c->box.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, c->caption);
            }
        }
    }
    if (!opt.highlight.isEmpty()) {
        p.setPen(QPen(QColor(0, 90, 200), 20));
        // Painted after the items and partly transparent, so the found text shows through.
        p.setBrush(QColor(255, 230, 0, 90));
        p.drawRect(opt.highlight);
    }
    p.restore();
}

}  // namespace rpt
