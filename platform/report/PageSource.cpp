/*
 * Turns what is painted with a QPainter into page items measured in twips. For each page a painter
 * is opened on a device that has no surface, only a size, a resolution and an engine. The engine
 * keeps the pen, brush, transform and clip changes it is sent and applies them to the drawing
 * calls that follow, which append items to the page. The page has to outlive the device, because
 * the engine writes through a reference to it. Broken strokes are joined once the painting is
 * done.
 */
#include "platform/report/PageSource.h"

#include "platform/report/PageSteps.h"
#include "platform/report/PageSettings.h"
#include "platform/report/TextMeasurer.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace rpt {

namespace {

// A paint engine that keeps what is drawn as page items, in twips.
class RecordingEngine final : public QPaintEngine {
public:
    // With all features claimed, QPainter passes primitives on untransformed instead of emulating
    // them, so the engine applies the transform itself. At 96 dpi the scale k_ is 1440 / 96 = 15
    // twips a dot.
    RecordingEngine(page::Page& page, double twipsPerDot) : QPaintEngine(AllFeatures), page_(page), k_(twipsPerDot) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override
    {
        // The transform is taken before the clips, since clip() maps its rectangle through xf_.
        // The enabled flag comes last, so that it overrides the true that clip() sets. A region or
        // path clip is reduced to its bounding rectangle.
        const DirtyFlags f = s.state();
        if (f & DirtyTransform) xf_ = s.transform();
        if (f & DirtyPen) pen_ = s.pen();
        if (f & DirtyBrush) brush_ = s.brush();
        if (f & DirtyFont) font_ = s.font();
        if (f & DirtyClipRegion) clip(s.clipOperation(), QRectF(s.clipRegion().boundingRect()));
        if (f & DirtyClipPath) clip(s.clipOperation(), s.clipPath().boundingRect());
        if (f & DirtyClipEnabled) clipOn_ = s.isClipEnabled();
    }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) rect(toTw(rects[i]));
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) rect(toTw(QRectF(rects[i])));
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) line(toTw(lines[i].p1()), toTw(lines[i].p2()), pen_.color());
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) line(toTw(QPointF(lines[i].p1())), toTw(QPointF(lines[i].p2())), pen_.color());
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF poly;
        for (int i = 0; i < count; ++i) poly << toTw(points[i]);
        // Repeating the first point draws the closing edge; it also makes a rectangle five points
        // long, the most that shape() accepts as a box.
        if (mode != PolylineMode && count > 2) poly << poly.first();
        shape(poly, mode != PolylineMode);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QVector<QPointF> pts;
        for (int i = 0; i < count; ++i) pts << QPointF(points[i]);
        drawPolygon(pts.constData(), count, mode);
    }

    void drawPath(const QPainterPath& path) override
    {
        // toSubpathPolygons already applies the transform, so the points only need scaling; toTw
        // would transform them twice.
        for (QPolygonF poly : path.toSubpathPolygons(xf_)) {
            for (QPointF& p : poly) p *= k_;
            shape(poly, true);
        }
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        picture(r, pm.toImage(), sr);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        picture(r, image, sr);
    }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override
    {
        const QString s = ti.text();
        if (s.trimmed().isEmpty() || pen_.style() == Qt::NoPen) return;
        const QFont& f = ti.font();
        FontSpec font;
        font.family = f.family();
        const double dpi = 1440.0 / k_;
        // A font set in pixels has a point size of -1, so its pixels are converted: 16 px at 96
        // dpi gives 16 * 72 / 96 = 12 pt.
        font.pt = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / dpi;
        font.bold = f.weight() > QFont::Medium;
        font.italic = f.italic();
        font.underline = f.underline();
        const QPointF base = toTw(p);
        const QFontMetricsF fm(qfontFor(font));
        const double drawn = ti.width() * k_ * std::hypot(xf_.m11(), xf_.m12());
        // The page painter measures with unhinted fonts: give the text that room.
        QRectF box(base.x(), base.y() - fm.ascent(), std::max(drawn, TextMeasurer::width(font, s)) + 1,
                   TextMeasurer::lineHeight(font));
        // Text wholly outside the clip is dropped. Otherwise only the right edge is pulled in: a
        // box from 100 to 900 with a clip ending at 600 becomes 100 to 600, and its text stays
        // complete.
        if (clipOn_ && clip_) {
            if (box.left() >= clip_->right() || box.right() <= clip_->left() || box.top() >= clip_->bottom()
                || box.bottom() <= clip_->top())
                return;
            box.setRight(std::min(box.right(), clip_->right()));
        }
        page::Text t;
        t.box = box;
        t.lines = {s};
        t.lineHeight = box.height();
        t.font = font;
        t.fore = pen_.color();
        page_.items.emplace_back(std::move(t));
    }

private:
    QPointF toTw(const QPointF& p) const { return xf_.map(p) * k_; }
    QRectF toTw(const QRectF& r) const
    {
        const QRectF m = xf_.mapRect(r);
        return QRectF(m.topLeft() * k_, m.size() * k_);
    }

    // The pen's width in twips, 0 for no pen. A cosmetic or zero-width pen ignores the transform
    // and is at least one dot, 15 twips at 96 dpi; an ordinary 2-dot pen under a scale of 1.5
    // gives 2 * 1.5 * 15 = 45.
    double penTw() const
    {
        if (pen_.style() == Qt::NoPen) return 0;
        const double w = pen_.widthF() <= 0 || pen_.isCosmetic() ? std::max(1.0, pen_.widthF())
                                                                  : pen_.widthF() * std::hypot(xf_.m11(), xf_.m12());
        return w * k_;
    }

    std::optional<QRectF> clipped(const QRectF& r) const
    {
        if (!clipOn_ || !clip_) return r;
        const QRectF c = r & *clip_;
        if (c.isEmpty()) return std::nullopt;
        return c;
    }

    // The clip arrives in logical coordinates and is stored in twips, so later transform changes
    // do not move it. Intersecting when there is no earlier clip just takes the new rectangle.
    void clip(Qt::ClipOperation op, const QRectF& logical)
    {
        if (op == Qt::NoClip) {
            clip_.reset();
            clipOn_ = false;
            return;
        }
        const QRectF r = toTw(logical);
        clip_ = op == Qt::IntersectClip && clip_ ? (*clip_ & r) : r;
        clipOn_ = true;
    }

    void rect(const QRectF& r)
    {
        const bool filled = brush_.style() != Qt::NoBrush && brush_.color().alpha() != 0;
        const double w = penTw();
        if (!filled && w <= 0) return;
        page::Rect item;
        if (filled) {
            const auto c = clipped(r);
            if (!c) return;
            item.box = *c;
            item.fill = brush_.color();
        } else {
            item.box = r;
        }
        item.width = w;
        item.color = pen_.color();
        page_.items.emplace_back(std::move(item));
    }

    void line(const QPointF& a, const QPointF& b, const QColor& color)
    {
        const double w = penTw();
        if (w <= 0) return;
        // A level or upright line spans a rectangle of zero height or width, which QRectF never
        // reports as intersecting, so it is padded by one twip first. A line that touches the clip
        // is kept whole.
        if (clipOn_ && clip_ && !QRectF(a, b).normalized().adjusted(-1, -1, 1, 1).intersects(*clip_)) return;
        page_.items.emplace_back(page::Line{QString(), a, b, w, color});
    }

    // A closed axis-aligned rectangle with a fill becomes a filled box; any
    // other outline is kept as its lines.
    void shape(const QPolygonF& poly, bool closed)
    {
        if (poly.size() < 2) return;
        if (closed && brush_.style() != Qt::NoBrush) {
            const QRectF bounds = poly.boundingRect();
            bool axis = poly.size() <= 5;
            for (const QPointF& p : poly)
                axis = axis && (qFuzzyCompare(p.x(), bounds.left()) || qFuzzyCompare(p.x(), bounds.right()))
                    && (qFuzzyCompare(p.y(), bounds.top()) || qFuzzyCompare(p.y(), bounds.bottom()));
            if (axis) {
                rect(bounds);
                return;
            }
        }
        const QColor c = pen_.style() != Qt::NoPen ? pen_.color() : brush_.color();
        // Without a pen the outline takes the brush's colour and a width of one device dot.
        const double w = pen_.style() != Qt::NoPen ? penTw() : k_;
        for (int i = 1; i < poly.size(); ++i)
            if (w > 0) page_.items.emplace_back(page::Line{QString(), poly[i - 1], poly[i], w, c});
    }

    void picture(const QRectF& r, const QImage& image, const QRectF& sr)
    {
        if (image.isNull()) return;
        // The source rectangle is widened to whole pixels and cut to the image. When it covers the
        // whole image no copy is made and the pixel data is shared.
        const QRect src = sr.toAlignedRect() & image.rect();
        page::Image item;
        item.box = toTw(r);
        item.image = src == image.rect() ? image : image.copy(src);
        item.mode = SizeMode::Stretch;
        page_.items.emplace_back(std::move(item));
    }

    page::Page& page_;
    double k_;
    QTransform xf_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    std::optional<QRectF> clip_;
    bool clipOn_ = false;
};

class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(page::Page& page, double dpi) : dpi_(dpi), engine_(page, 1440.0 / dpi)
    {
        size_ = page.sizeTw / (1440.0 / dpi);
    }
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // size_ is in dots: A4's 11906 twips at 96 dpi are 793.7 dots, reported as 794, and 793.7
        // / 96 * 25.4 gives 210 mm.
        switch (m) {
        case PdmWidth: return int(std::lround(size_.width()));
        case PdmHeight: return int(std::lround(size_.height()));
        case PdmWidthMM: return int(std::lround(size_.width() / dpi_ * 25.4));
        case PdmHeightMM: return int(std::lround(size_.height() / dpi_ * 25.4));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return int(std::lround(dpi_));
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    double dpi_;
    QSizeF size_;
    // Mutable because paintEngine() is const yet must hand out a writable engine.
    mutable RecordingEngine engine_;
};

}  // namespace

page::Page recordPage(const QSizeF& sizeTw, double dpi, const std::function<void(QPainter&)>& draw)
{
    page::Page page;
    page.sizeTw = sizeTw;
    page.orientation = sizeTw.width() > sizeTw.height() ? 2 : 1;
    const QSizeF portrait = page.orientation == 2 ? sizeTw.transposed() : sizeTw;
    // Sizes are compared upright, with less than 30 twips of slack on each side, so a page of 595
    // by 842 points, which is 11900 by 16840 twips, still counts as A4. Sizes near neither A4 nor
    // Letter are recorded as custom.
    auto near = [&](double w, double h) { return std::abs(portrait.width() - w) < 30 && std::abs(portrait.height() - h) < 30; };
    page.paperSize = near(11906, 16838) ? PaperA4 : near(12240, 15840) ? PaperLetter : PaperCustom;
    RecordingDevice device(page, dpi);
    QPainter painter;
    // If the painter cannot start, the page is returned with its size and no items.
    if (painter.begin(&device)) {
        draw(painter);
        painter.end();
    }
    return page;
}

Document recordPages(const PageSource& source)
{
    Document doc;
    for (int i = 0; i < source.pageCount(); ++i) {
        page::Page pg = recordPage(source.pageSizeTw(i), source.dpi(), [&](QPainter& p) { source.paintPage(i, p); });
        // Cells drawn a device pixel apart leave their lines broken.
        joinStrokes(pg);
        // Drawn where the source's margins (the print set-up's) put it.
        pg.userMargins = true;
        // The document holds its pages as const, so joining strokes and marking the margins must
        // be done before this.
        doc.append(std::make_shared<const page::Page>(std::move(pg)));
    }
    return doc;
}

}  // namespace rpt
