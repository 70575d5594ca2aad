#include "platform/report/PageCheck.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PageSettings.h"
#include "platform/report/TextMeasurer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QSet>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace rpt {

QString pageFaultKindName(PageFaultKind k)
{
    switch (k) {
    case PageFaultKind::NearEdge: return QStringLiteral("near the paper's edge");
    case PageFaultKind::TooWide: return QStringLiteral("text wider than its box");
    case PageFaultKind::Cut: return QStringLiteral("text cut");
    case PageFaultKind::StrokeThrough: return QStringLiteral("line through text");
    case PageFaultKind::Touching: return QStringLiteral("texts touching");
    case PageFaultKind::DoubleLine: return QStringLiteral("double line");
    case PageFaultKind::Broken: return QStringLiteral("lines not meeting");
    case PageFaultKind::SetSmaller: return QStringLiteral("text set smaller");
    case PageFaultKind::Ungrouped: return QStringLiteral("lines of a group not named on the page");
    case PageFaultKind::Unfilled: return QStringLiteral("date printed without its numbers");
    case PageFaultKind::Sliver: return QStringLiteral("empty strip between two lines");
    }
    return {};
}

namespace {

constexpr double kMm = 1440.0 / 25.4;
// Room kept beside the letters of a text: a stroke or another text nearer
// than this looks joined to it.
constexpr double kClear = 10;
// Two parallel strokes closer than this (centre to centre) but visibly apart
// read as a double line.
constexpr double kDouble = 80;
// A line that goes on less than this aside (half a millimetre) was meant to
// go on straight; farther aside, two lines were meant.
constexpr double kStep = 30;
// Glyph boxes of two texts overlapping by more than this part of a line's
// height put one text over the other.
constexpr double kOver = 0.1;
// A page's drawing this near the strip on one side (half a millimetre) with
// this much more room on the other (a centimetre) is lopsided.
constexpr double kHug = 0.5 * 1440 / 25.4;
constexpr double kLopsided = 10 * 1440 / 25.4;

struct Ink {
    QRectF r;       // the letters of one printed line (cap height to baseline)
    QRectF cell;    // ascent to descent: what reaches the paper's edge
    int item = -1;  // index of its text item on the page
};

struct Stroke {
    QPointF a, b;
    double w = 10;
    QString owner;
    int item = -1;
};

struct Metrics {
    double ascent, descent, cap;
};

Metrics metricsOf(const FontSpec& f)
{
    // Pages are checked as they are made: a font's metrics are looked up
    // once, by a key that costs no text to build (every text of a page near
    // the paper's edge asks).
    static QMutex lock;
    static QHash<FontKey, Metrics> cache;
    const FontKey key = fontKey(f);
    QMutexLocker guard(&lock);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    const QFontMetricsF fm(qfontFor(f));
    const Metrics m{fm.ascent(), fm.descent(), fm.capHeight()};
    cache.insert(key, m);
    return m;
}

QString mm(double tw) { return QString::number(tw / kMm, 'f', 1) + QStringLiteral(" mm"); }

QString shown(const QString& s) { return QLatin1Char('"') + (s.size() > 40 ? s.left(40) + QStringLiteral("…") : s) + QLatin1Char('"'); }

// The printed lines of a text, each as the rectangle its letters take.
void inkOf(const page::Text& t, int index, std::vector<Ink>& out)
{
    if (t.lines.isEmpty()) return;
    const Metrics m = metricsOf(t.font);
    const double lh = t.lineHeight > 0 ? t.lineHeight : TextMeasurer::lineHeight(t.font);
    const bool turned = t.angle == 90;
    const double boxW = (turned ? t.box.height() : t.box.width()) - t.padLeft - t.padRight;
    for (int i = 0; i < t.lines.size(); ++i) {
        const QString& line = t.lines[i];
        const QString core = line.trimmed();
        if (core.isEmpty()) continue;
        const double full = TextMeasurer::width(t.font, line);
        qsizetype lead = 0;
        while (lead < line.size() && line[lead].isSpace()) ++lead;
        const double before = lead ? TextMeasurer::width(t.font, line.left(lead)) : 0;
        const double inked = lead ? TextMeasurer::width(t.font, line.left(lead) + core)
                             : core.size() == line.size() ? full
                                                          : TextMeasurer::width(t.font, core);
        double x = t.padLeft;
        if (t.align == HAlign::Center) x += (boxW - full) / 2;
        else if (t.align == HAlign::Right) x += boxW - full;
        // What runs past the box is clipped away (and reported as too wide).
        const double u0 = std::max(x + before, 0.0), u1 = std::min(x + inked, turned ? t.box.height() : t.box.width());
        if (u1 <= u0) continue;
        const double base = i * lh + m.ascent;
        if (!turned) {
            const double ox = t.box.left(), oy = t.box.top();
            out.push_back({QRectF(QPointF(ox + u0, oy + base - m.cap), QPointF(ox + u1, oy + base)),
                           QRectF(QPointF(ox + u0, oy + base - m.ascent), QPointF(ox + u1, oy + base + m.descent)), index});
        } else {
            // Turned anticlockwise about the box's bottom-left corner.
            const double ox = t.box.left(), oy = t.box.bottom();
            out.push_back({QRectF(QPointF(ox + base - m.cap, oy - u1), QPointF(ox + base, oy - u0)),
                           QRectF(QPointF(ox + base - m.ascent, oy - u1), QPointF(ox + base + m.descent, oy - u0)), index});
        }
    }
}

void strokesOf(const page::Item& item, int index, std::vector<Stroke>& out)
{
    auto box = [&](const QRectF& b, double w, const QString& n, bool l, bool t, bool r, bool bo) {
        if (t) out.push_back({b.topLeft(), b.topRight(), w, n, index});
        if (bo) out.push_back({b.bottomLeft(), b.bottomRight(), w, n, index});
        if (l) out.push_back({b.topLeft(), b.bottomLeft(), w, n, index});
        if (r) out.push_back({b.topRight(), b.bottomRight(), w, n, index});
    };
    if (auto t = std::get_if<page::Text>(&item)) {
        const Borders& d = t->borders;
        if (d.any()) box(t->box, d.width, t->name, d.left, d.top, d.right, d.bottom);
    } else if (auto l = std::get_if<page::Line>(&item)) {
        out.push_back({l->a, l->b, std::max(1.0, l->width), l->name, index});
    } else if (auto r = std::get_if<page::Rect>(&item)) {
        if (r->width > 0) box(r->box, r->width, r->name, true, true, true, true);
    }
}

// Whether the segment a–b meets the rectangle (Liang–Barsky).
bool meets(QPointF a, QPointF b, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-9) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
            if (t0 > t1) return false;
        }
    }
    return true;
}

QRectF richExtent(const page::Rich& rt)
{
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&twipsDevice());
    doc.setDefaultFont(qfontFor(FontSpec{}));
    doc.setDocumentMargin(0);
    doc.setHtml(rt.html);
    doc.setTextWidth(rt.box.width());
    if (doc.toPlainText().trimmed().isEmpty()) return {};
    return QRectF(rt.box.topLeft(), QSizeF(rt.box.width(), std::min(rt.box.height(), doc.size().height())));
}

QRectF imageExtent(const page::Image& im)
{
    QSize size = im.image.size();
    if (size.isEmpty() && !im.bytes.isEmpty()) {
        QByteArray b = im.bytes;
        QBuffer buffer(&b);
        buffer.open(QIODevice::ReadOnly);
        size = QImageReader(&buffer).size();
    }
    return fittedImageRect(QSizeF(size), im.box, im.mode).intersected(im.box);
}

// Letters set one under the other in a narrow box (a vertical heading) are
// meant to break between letters.
bool stacked(const QStringList& lines)
{
    for (const QString& l : lines)
        if (l.trimmed().size() > 1) return false;
    return true;
}

bool punctuation(const QStringList& lines)
{
    for (const QString& l : lines)
        for (QChar c : l)
            if (!c.isPunct() && !c.isSpace()) return false;
    return true;
}

// Calls f(control, rectangle) for everything the page draws: the letters of
// each text, borders and backgrounds, lines with their width, frames,
// pictures where they land, formatted text as far as it runs, check boxes.
template <class F>
void eachDrawn(const page::Page& p, F&& f)
{
    std::vector<Ink> ink;
    for (int i = 0; i < int(p.items.size()); ++i)
        if (auto t = std::get_if<page::Text>(&p.items[size_t(i)])) inkOf(*t, i, ink);
    for (const Ink& k : ink) {
        const auto& t = std::get<page::Text>(p.items[size_t(k.item)]);
        const QRectF r = k.cell.intersected(t.box);
        if (!r.isEmpty()) f(t.name, r);
    }
    for (const page::Item& item : p.items) {
        if (auto t = std::get_if<page::Text>(&item)) {
            // A border's stroke reaches half its width past the box.
            const double h = t->borders.any() ? t->borders.width / 2 : 0;
            if (t->borders.any() || (t->back.isValid() && t->back.alpha() != 0))
                f(t->name, t->box.adjusted(-h, -h, h, h));
        } else if (auto l = std::get_if<page::Line>(&item)) {
            const double h = std::max(1.0, l->width) / 2;
            f(l->name, QRectF(l->a, l->b).normalized().adjusted(-h, -h, h, h));
        } else if (auto r = std::get_if<page::Rect>(&item)) {
            const double h = r->width / 2;
            if (r->width > 0 || (r->fill.isValid() && r->fill.alpha() != 0)) f(r->name, r->box.adjusted(-h, -h, h, h));
        } else if (auto im = std::get_if<page::Image>(&item)) {
            if (const QRectF r = imageExtent(*im); !r.isEmpty()) f(im->name, r);
        } else if (auto rt = std::get_if<page::Rich>(&item)) {
            if (const QRectF r = richExtent(*rt); !r.isEmpty()) f(rt->name, r);
        } else if (auto c = std::get_if<page::Check>(&item)) {
            f(c->name, c->box);
        }
    }
}

class Checker {
public:
    explicit Checker(std::vector<PageFault>& out) : out_(out) {}

    void page(const page::Page& p, int number)
    {
        page_ = number;
        wide_.clear();
        std::vector<Ink> ink;
        std::vector<Stroke> strokes;
        for (int i = 0; i < int(p.items.size()); ++i) {
            const page::Item& item = p.items[size_t(i)];
            if (auto t = std::get_if<page::Text>(&item)) {
                inkOf(*t, i, ink);
                fit(*t);
            }
            strokesOf(item, i, strokes);
        }
        edges(p);
        through(p, ink, strokes);
        touching(p, ink);
        doubled(strokes);
        shortOfFrame(p, ink, strokes);
        grouped(p);
    }

private:
    void add(const QString& control, PageFaultKind kind, const QString& detail)
    {
        if (!seen_.contains({control, int(kind)})) {
            seen_.insert({control, int(kind)});
            out_.push_back({page_, control, kind, detail});
        }
    }

    void fit(const page::Text& t)
    {
        const bool turned = t.angle == 90;
        const double room = (turned ? t.box.height() : t.box.width()) - t.padLeft - t.padRight;
        const double high = turned ? t.box.width() : t.box.height();
        for (const QString& line : t.lines) {
            const double w = TextMeasurer::width(t.font, line.trimmed().isEmpty() ? QString() : line);
            if (w > room + 0.5) {
                wide_.insert(&t);
                add(t.name, PageFaultKind::TooWide,
                    QStringLiteral("%1 needs %2, the box holds %3").arg(shown(line), mm(w), mm(room)));
                break;
            }
        }
        if (t.narrowed) {
            add(t.name, PageFaultKind::Cut,
                QStringLiteral("%1: cut at a letter, the box is %2 wide").arg(shown(t.lines.join(u' ')), mm(room)));
        } else if (t.cut) {
            add(t.name, PageFaultKind::Cut,
                QStringLiteral("%1: lines left out, the box is %2 high").arg(shown(t.lines.join(u' ')), mm(high)));
        } else if (t.split && !stacked(t.lines)) {
            add(t.name, PageFaultKind::Cut,
                QStringLiteral("a word broken between its letters: %1").arg(shown(t.lines.join(u'|'))));
        } else if (!t.lines.isEmpty() && !t.lines.join(QString()).trimmed().isEmpty()) {
            const Metrics m = metricsOf(t.font);
            const double lh = t.lineHeight > 0 ? t.lineHeight : TextMeasurer::lineHeight(t.font);
            const double need = (t.lines.size() - 1) * lh + m.ascent;
            if (need > high + 0.5)
                add(t.name, PageFaultKind::Cut,
                    QStringLiteral("%1: letters cut at the bottom, the box is %2 high, the text needs %3")
                        .arg(shown(t.lines.join(u' ')), mm(high), mm(need)));
        }
    }

    void edges(const page::Page& p)
    {
        const QRectF safe = printableArea(p);
        // A Letter page keeps inside what A4 paper holds as well: past its
        // right or bottom side is said as such.
        const bool letter = p.paperSize == PaperLetter;
        // What lies farthest left and right, for the balance of the sides.
        QRectF all;
        QString leftmost, rightmost;
        eachDrawn(p, [&](const QString& name, const QRectF& r) {
            if (all.isNull() || r.left() < all.left()) leftmost = name;
            if (all.isNull() || r.right() > all.right()) rightmost = name;
            all = all.isNull() ? r : all.united(r);
            const double l = r.left() + 0.5, t = r.top() + 0.5, rr = r.right() - 0.5, b = r.bottom() - 0.5;
            const QString a4 = QStringLiteral("drawn %1 past the %2 side of what A4 paper holds (a Letter page)");
            if (l < safe.left()) {
                add(name, PageFaultKind::NearEdge, QStringLiteral("drawn %1 from the left edge").arg(mm(r.left())));
            } else if (rr > safe.right()) {
                add(name, PageFaultKind::NearEdge,
                    letter ? a4.arg(mm(r.right() - safe.right()), QStringLiteral("right"))
                           : QStringLiteral("drawn %1 from the right edge").arg(mm(p.sizeTw.width() - r.right())));
            } else if (t < safe.top()) {
                add(name, PageFaultKind::NearEdge, QStringLiteral("drawn %1 from the top edge").arg(mm(r.top())));
            } else if (b > safe.bottom()) {
                add(name, PageFaultKind::NearEdge,
                    letter ? a4.arg(mm(r.bottom() - safe.bottom()), QStringLiteral("bottom"))
                           : QStringLiteral("drawn %1 from the bottom edge").arg(mm(p.sizeTw.height() - r.bottom())));
            }
        });
    // A page set against the strip's line on one side while the other side
        // keeps a wide margin hugs that edge (a layout without a margin moved
        // only as far as the strip): it belongs in the middle.
        if (all.isNull()) return;
        const double roomL = all.left() - safe.left(), roomR = safe.right() - all.right();
        if (roomL >= 0 && roomR >= 0 && std::min(roomL, roomR) < kHug && std::fabs(roomL - roomR) > kLopsided)
            add(roomL < roomR ? leftmost : rightmost, PageFaultKind::NearEdge,
                QStringLiteral("drawn against the %1 edge's strip with %2 more room on the %3 side")
                    .arg(roomL < roomR ? QStringLiteral("left") : QStringLiteral("right"), mm(std::fabs(roomL - roomR)),
                         roomL < roomR ? QStringLiteral("right") : QStringLiteral("left")));
    }

    // A page whose first detail line belongs to a group (a student and his
    // lines) must name that group: its header printed on the page, where the
    // group starts or repeated.
    void grouped(const page::Page& p)
    {
        if (p.firstRowGroup == 0) return;
        if (std::find(p.groupsShown.begin(), p.groupsShown.end(), p.firstRowGroup) != p.groupsShown.end()) return;
        add(p.firstRowHeader, PageFaultKind::Ungrouped,
            QStringLiteral("the page begins with lines of a group named only on an earlier page"));
    }

    // A table's last row ending a little (up to 2 mm) short of the frame
    // around it: its line and the frame's side run side by side inside the
    // frame with nothing between them, a double line to the eye, though
    // farther apart than the hair a double stroke is counted by.
    void shortOfFrame(const page::Page& p, const std::vector<Ink>& ink, const std::vector<Stroke>& strokes)
    {
        constexpr double kApart = 2 * kMm;
        for (const Stroke& f : strokes) {
            if (f.item < 0 || !std::holds_alternative<page::Rect>(p.items[size_t(f.item)])) continue;
            const bool level = std::fabs(f.a.y() - f.b.y()) < 0.5;
            if (!level && std::fabs(f.a.x() - f.b.x()) >= 0.5) continue;
            const double at = level ? f.a.y() : f.a.x();
            const double from = level ? std::min(f.a.x(), f.b.x()) : std::min(f.a.y(), f.b.y());
            const double to = level ? std::max(f.a.x(), f.b.x()) : std::max(f.a.y(), f.b.y());
            // Only a row's or a line's stroke inside the frame: a box set
            // beside it, or a frame within it (a tick box), is a box of its own.
            const QRectF inside = std::get<page::Rect>(p.items[size_t(f.item)]).box.adjusted(-1, -1, 1, 1);
            for (const Stroke& s : strokes) {
                if (s.item == f.item || !inside.contains(s.a) || !inside.contains(s.b) ||
                    std::holds_alternative<page::Rect>(p.items[size_t(s.item)]))
                    continue;
                const bool sLevel = std::fabs(s.a.y() - s.b.y()) < 0.5;
                if (sLevel != level || (!sLevel && std::fabs(s.a.x() - s.b.x()) >= 0.5)) continue;
                const double sAt = sLevel ? s.a.y() : s.a.x();
                // Nearer than kDouble, the double-stroke rule has it.
                const double gap = std::fabs(sAt - at) - (s.w + f.w) / 2;
                if (std::fabs(sAt - at) < kDouble || gap > kApart) continue;
                const double sFrom = sLevel ? std::min(s.a.x(), s.b.x()) : std::min(s.a.y(), s.b.y());
                const double sTo = sLevel ? std::max(s.a.x(), s.b.x()) : std::max(s.a.y(), s.b.y());
                const double shared = std::min(to, sTo) - std::max(from, sFrom);
                if (shared < 100 || shared < 0.5 * (sTo - sFrom)) continue;
                // Something printed between them: two lines meant.
                const double lo = std::min(at, sAt), hi = std::max(at, sAt);
                const QRectF between = level ? QRectF(QPointF(std::max(from, sFrom), lo), QPointF(std::min(to, sTo), hi))
                                             : QRectF(QPointF(lo, std::max(from, sFrom)), QPointF(hi, std::min(to, sTo)));
                bool filled = false;
                for (const Ink& k : ink)
                    if (k.r.intersects(between)) filled = true;
                if (filled) continue;
                add(s.owner, PageFaultKind::DoubleLine,
                    QStringLiteral("ends %1 short of the side of %2, a double line").arg(mm(gap), f.owner));
            }
        }
    }

    void through(const page::Page& p, const std::vector<Ink>& ink, const std::vector<Stroke>& strokes)
    {
        for (const Ink& k : ink) {
            const auto& t = std::get<page::Text>(p.items[size_t(k.item)]);
            if (wide_.contains(&t)) continue;
            const bool turned = t.angle == 90;
            for (const Stroke& s : strokes) {
                const double h = s.w / 2;
                // Along the line of text a stroke must keep clear of the
                // letters; across it, it must not run through them.
                const QRectF zone = turned ? k.r.adjusted(-h, -h - kClear, h, h + kClear)
                                           : k.r.adjusted(-h - kClear, -h, h + kClear, h);
                if (!meets(s.a, s.b, zone)) continue;
                const QString by = s.item == k.item ? QStringLiteral("its own border") : s.owner;
                add(t.name, PageFaultKind::StrokeThrough,
                    QStringLiteral("%1 crossed or touched by %2").arg(shown(t.lines.join(u' ')), by));
                break;
            }
        }
    }

    void touching(const page::Page& p, const std::vector<Ink>& ink)
    {
        // Lines of text are taken top to bottom; a line is compared only with
        // those whose glyph boxes reach down into its own (the texts of its
        // row), never with the whole page.
        std::vector<const Ink*> order;
        order.reserve(ink.size());
        for (const Ink& k : ink) order.push_back(&k);
        std::sort(order.begin(), order.end(), [](const Ink* x, const Ink* y) { return x->cell.top() < y->cell.top(); });
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t j = i + 1; j < order.size() && order[j]->cell.top() < order[i]->cell.bottom(); ++j) {
                // Reported against the text laid out first.
                const Ink& a = order[i]->item < order[j]->item ? *order[i] : *order[j];
                const Ink& b = order[i]->item < order[j]->item ? *order[j] : *order[i];
                if (a.item == b.item) continue;
                const auto& ta = std::get<page::Text>(p.items[size_t(a.item)]);
                const auto& tb = std::get<page::Text>(p.items[size_t(b.item)]);
                if (!nearOrOver(ta, tb, a, b)) continue;
                // A colon set beside its caption or value belongs to it.
                if (punctuation(ta.lines) || punctuation(tb.lines)) continue;
                if (wide_.contains(&ta) || wide_.contains(&tb)) continue;
                add(ta.name, PageFaultKind::Touching,
                    QStringLiteral("%1 and %2 (%3)").arg(shown(ta.lines.join(u' ')), shown(tb.lines.join(u' ')), tb.name));
            }
    }

    static bool nearOrOver(const page::Text& ta, const page::Text& tb, const Ink& a, const Ink& b)
    {
        // Side by side on one line: closer than a quarter of the larger
        // font's size (a word space is about a quarter), two texts read as
        // one.
        const double near = std::max(kClear, 20 * std::max(ta.font.pt, tb.font.pt) / 4);
        if (a.r.adjusted(-near, 0, near, 0).intersects(b.r)) {
            const double across = std::min(a.r.bottom(), b.r.bottom()) - std::max(a.r.top(), b.r.top());
            if (across >= 0.3 * std::min(a.r.height(), b.r.height())) return true;
        }
        // One over the other: where their glyph boxes (ascent to descent)
        // overlap, the accents and descenders of one line run into the
        // letters of the other.
        const double wide = std::min(a.cell.right(), b.cell.right()) - std::max(a.cell.left(), b.cell.left());
        const double high = std::min(a.cell.bottom(), b.cell.bottom()) - std::max(a.cell.top(), b.cell.top());
        return wide > 0 && high > kOver * std::min(a.cell.height(), b.cell.height());
    }

    void doubled(const std::vector<Stroke>& strokes)
    {
        struct Axis {
            double at, from, to, w;
            const Stroke* s;
        };
        std::vector<Axis> vert, horiz;
        for (const Stroke& s : strokes) {
            if (std::fabs(s.a.x() - s.b.x()) < 0.5)
                vert.push_back({s.a.x(), std::min(s.a.y(), s.b.y()), std::max(s.a.y(), s.b.y()), s.w, &s});
            else if (std::fabs(s.a.y() - s.b.y()) < 0.5)
                horiz.push_back({s.a.y(), std::min(s.a.x(), s.b.x()), std::max(s.a.x(), s.b.x()), s.w, &s});
        }
        // Whether strokes on the line at `at`, together, run over the gap
        // from–to.
        auto bridged = [](const std::vector<Axis>& set, double at, double from, double to) {
            std::vector<std::pair<double, double>> spans;
            for (const Axis& c : set)
                if (std::fabs(c.at - at) <= 2 + c.w && c.to >= from && c.from <= to) spans.emplace_back(c.from, c.to);
            std::sort(spans.begin(), spans.end());
            double reach = from + 0.5;
            for (const auto& [a, b] : spans) {
                if (a > reach) break;
                reach = std::max(reach, b + 0.5);
            }
            return reach >= to;
        };
        // A line ending a hair short of a line across it: a row's line short
        // of the table's frame.
        for (int pass = 0; pass < 2; ++pass) {
            const auto& along = pass == 0 ? horiz : vert;
            const auto& across = pass == 0 ? vert : horiz;
            for (const Axis& a : along)
                for (const Axis& c : across) {
                    if (a.at < c.from - 0.5 || a.at > c.to + 0.5) continue;
                    const double h = (a.w + c.w) / 2;
                    for (const double gap : {c.at - a.to - h, a.from - c.at - h})
                        if (gap > 2 && gap + h < kDouble &&
                            !bridged(along, a.at, std::min(a.to, c.at), std::max(a.from, c.at)))
                            add(a.s->owner, PageFaultKind::Broken,
                                QStringLiteral("ends %1 short of %2").arg(mm(gap), c.s->owner));
                }
        }
        for (auto* set : {&vert, &horiz}) {
            std::sort(set->begin(), set->end(), [](const Axis& x, const Axis& y) { return x.at < y.at; });
            for (size_t i = 0; i < set->size(); ++i)
                for (size_t j = i + 1; j < set->size() && (*set)[j].at - (*set)[i].at < kDouble; ++j) {
                    const Axis& a = (*set)[i];
                    const Axis& b = (*set)[j];
                    const double gap = b.at - a.at - (a.w + b.w) / 2;
                    if (gap <= 2) {
                        // One stroke to the eye: it must run on where one
                        // box ends and the next begins, not stop a hair short.
                        const double apart = std::max(a.from, b.from) - std::min(a.to, b.to);
                        if (apart > 2 && apart < kDouble &&
                            !bridged(*set, a.at, std::min(a.to, b.to), std::max(a.from, b.from)))
                            add(a.s->owner, PageFaultKind::Broken,
                                QStringLiteral("stops %1 short of %2").arg(mm(apart), b.s->owner));
                        continue;
                    }
                    // Where one stroke ends the next one begins, a hair
                    // aside: the line steps (a heading's column line and the
                    // rows' a pixel of the old screen apart).
                    if (b.at - a.at <= kStep && std::min(std::fabs(a.to - b.from), std::fabs(b.to - a.from)) <= 20)
                        add(a.s->owner, PageFaultKind::Broken,
                            QStringLiteral("steps %1 aside where %2 goes on").arg(mm(b.at - a.at), b.s->owner));
                    const double shared = std::min(a.to, b.to) - std::max(a.from, b.from);
                    if (shared < 100) continue;
                    add(a.s->owner, PageFaultKind::DoubleLine,
                        QStringLiteral("beside %1, %2 apart").arg(b.s->owner, mm(b.at - a.at)));
                }
        }
    }

    std::vector<PageFault>& out_;
    int page_ = 0;
    QSet<QPair<QString, int>> seen_;
    // Texts reported too wide: their clipped end meets the border or the
    // next text for that one reason, reported once.
    QSet<const page::Text*> wide_;
};

}  // namespace

QRectF drawnExtent(const page::Page& p)
{
    QRectF all;
    eachDrawn(p, [&](const QString&, const QRectF& r) { all = all.isNull() ? r : all.united(r); });
    return all;
}

QRectF printableArea(const page::Page& p)
{
    QRectF safe = QRectF(QPointF(0, 0), p.sizeTw).adjusted(kUnprintableTw, kUnprintableTw, -kUnprintableTw,
                                                            -kUnprintableTw);
    if (p.paperSize == PaperLetter) {
        const bool across = p.sizeTw.width() > p.sizeTw.height();
        safe.setRight(std::min(safe.right(), (across ? 269 : 205) * kMm));
        safe.setBottom(std::min(safe.bottom(), (across ? 200 : 269) * kMm));
    }
    return safe;
}

double pageBodyBottom(const PageSettings& ps)
{
    QSizeF paper = ps.paperSizeTw();
    if (!paper.isValid() || paper.isEmpty()) paper = PageSettings::codeSizeTw(PaperA4);
    double bottom = paper.height() - std::clamp(ps.bottomMargin, 0.0, paper.height() / 2);
    if (ps.paperSize == PaperLetter) {
        page::Page held;
        held.sizeTw = paper;
        held.paperSize = PaperLetter;
        bottom = std::min(bottom, printableArea(held).bottom() - 10);
    }
    return bottom;
}

void keepOffEdges(page::Page& p)
{
    // Most pages keep every box well inside the paper: then nothing drawn
    // can reach the strip, and the letters need not be measured.
    QRectF boxes;
    for (const page::Item& item : p.items)
        std::visit([&](const auto& it) {
            using T = std::decay_t<decltype(it)>;
            QRectF r;
            if constexpr (std::is_same_v<T, page::Line>) {
                const double h = std::max(1.0, it.width) / 2;
                r = QRectF(it.a, it.b).normalized().adjusted(-h, -h, h, h);
            } else if constexpr (std::is_same_v<T, page::Rect>) {
                r = it.box.adjusted(-it.width / 2, -it.width / 2, it.width / 2, it.width / 2);
            } else if constexpr (std::is_same_v<T, page::Text>) {
                const double h = it.borders.any() ? it.borders.width / 2 : 0;
                r = it.box.adjusted(-h, -h, h, h);
            } else {
                r = it.box;
            }
            boxes = boxes.isNull() ? r : boxes.united(r);
        }, item);
    const QRectF safe = printableArea(p);
    if (boxes.isNull() || safe.contains(boxes)) return;
    const QRectF drawn = drawnExtent(p);
    if (drawn.isNull()) return;
    // A little inside the area, so nothing lies on its line.
    const QRectF area = safe.adjusted(1, 1, -1, -1);
    double dx = 0, dy = 0;
    // Across: centred between the sides, so a layout without a left margin
    // does not hug the left edge while the right one stays wide.
    if ((drawn.left() < area.left() || drawn.right() > area.right()) && drawn.width() <= area.width())
        dx = area.center().x() - drawn.center().x();
    // Down: as far as it must, towards the side with room, never pushing
    // the other side into its strip.
    if (drawn.top() < area.top() && drawn.bottom() + (area.top() - drawn.top()) <= area.bottom())
        dy = area.top() - drawn.top();
    else if (drawn.bottom() > area.bottom() && drawn.top() - (drawn.bottom() - area.bottom()) >= area.top())
        dy = area.bottom() - drawn.bottom();
    if (dx == 0 && dy == 0) return;
    const QPointF d(dx, dy);
    for (page::Item& item : p.items)
        std::visit([&](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, page::Line>) {
                it.a += d;
                it.b += d;
            } else {
                it.box.translate(d);
            }
        }, item);
}

namespace {

// A side of a box, a line or a frame's side, as shareBorders sees it: on the
// line `at` (the x of an upright side, the y of a level one), running
// from..to along it.
struct Side {
    double at, from, to;
    int item;   // its text item, or -1 for a line or frame (always drawn)
    char side;  // 'l', 't', 'r', 'b'
};

// The sides of one direction by line, each line's in order of where they
// begin, with the farthest end among those still drawn over any run of them
// (a tree of maxima, per line). A side asks only the few lines a hair off its
// own, and of each only the farthest end of what begins before a point: so a
// page costs about as much per side however many sides share a line.
class Beside {
public:
    explicit Beside(const std::vector<Side>& sides) : slot_(sides.size()), from_(sides.size())
    {
        std::vector<size_t> order(sides.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return sides[a].at != sides[b].at ? sides[a].at < sides[b].at : sides[a].from < sides[b].from;
        });
        for (size_t k = 0; k < order.size(); ++k) {
            const Side& s = sides[order[k]];
            if (lines_.empty() || lines_.back().at != s.at) lines_.push_back({s.at, k, k});
            ++lines_.back().end;
            slot_[order[k]] = {lines_.size() - 1, k};
            from_[k] = s.from;
        }
        // Each line's tree built from its leaves up, once.
        tree_.assign(2 * sides.size(), -HUGE_VAL);
        for (size_t k = 0; k < order.size(); ++k) {
            const Line& l = lines_[slot_[order[k]].line];
            tree_[2 * l.begin + (l.end - l.begin) + (k - l.begin)] = sides[order[k]].to;
        }
        for (const Line& l : lines_) {
            double* t = tree_.data() + 2 * l.begin;
            for (size_t k = l.end - l.begin; k-- > 1;) t[k] = std::max(t[2 * k], t[2 * k + 1]);
        }
    }

    struct Line {
        double at;
        size_t begin, end;  // its members in from_ (and, twice that, in tree_)
    };

    // Every line within `within` of `at`, and not on it (half a twip off).
    template <class F>
    void near(double at, double within, F&& f) const
    {
        auto it = std::lower_bound(lines_.begin(), lines_.end(), at - within,
                                   [](const Line& l, double v) { return l.at < v; });
        for (; it != lines_.end() && it->at <= at + within; ++it)
            if (!(std::fabs(it->at - at) <= 0.5)) f(*it);
    }

    // The farthest end of a side still counted on line l that begins at or
    // before x; -HUGE_VAL when none.
    double reach(const Line& l, double x) const
    {
        const auto b = from_.begin() + ptrdiff_t(l.begin), e = from_.begin() + ptrdiff_t(l.end);
        const size_t n = l.end - l.begin, u = size_t(std::upper_bound(b, e, x) - b);
        const double* t = tree_.data() + 2 * l.begin;
        double m = -HUGE_VAL;
        for (size_t lo = n, hi = n + u; lo < hi; lo >>= 1, hi >>= 1) {
            if (lo & 1) m = std::max(m, t[lo++]);
            if (hi & 1) m = std::max(m, t[--hi]);
        }
        return m;
    }

    // Side i (in the order given) counts no longer (-HUGE_VAL), or again
    // (its end).
    void set(size_t i, double to)
    {
        const Line& l = lines_[slot_[i].line];
        const size_t n = l.end - l.begin;
        double* t = tree_.data() + 2 * l.begin;
        size_t k = n + slot_[i].at - l.begin;
        t[k] = to;
        for (k >>= 1; k >= 1; k >>= 1) t[k] = std::max(t[2 * k], t[2 * k + 1]);
    }

private:
    struct Slot {
        size_t line, at;
    };
    std::vector<Line> lines_;
    std::vector<Slot> slot_;
    std::vector<double> from_, tree_;
};

}  // namespace

void shareBorders(page::Page& p)
{
    constexpr double kHair = 80;  // farther apart than this (1.4 mm), two strokes are meant
    constexpr double kEnds = 20;  // a stroke this short of a side's ends still covers it
    std::vector<Side> vert, horiz;
    for (int i = 0; i < int(p.items.size()); ++i) {
        const page::Item& item = p.items[size_t(i)];
        auto box = [&](const QRectF& b, bool l, bool t, bool r, bool bo, int owner) {
            if (l) vert.push_back({b.left(), b.top(), b.bottom(), owner, 'l'});
            if (r) vert.push_back({b.right(), b.top(), b.bottom(), owner, 'r'});
            if (t) horiz.push_back({b.top(), b.left(), b.right(), owner, 't'});
            if (bo) horiz.push_back({b.bottom(), b.left(), b.right(), owner, 'b'});
        };
        if (auto t = std::get_if<page::Text>(&item)) {
            const Borders& d = t->borders;
            if (d.any()) box(t->box, d.left, d.top, d.right, d.bottom, i);
        } else if (auto l = std::get_if<page::Line>(&item)) {
            if (std::fabs(l->a.x() - l->b.x()) < 0.5)
                vert.push_back({l->a.x(), std::min(l->a.y(), l->b.y()), std::max(l->a.y(), l->b.y()), -1, 'l'});
            else if (std::fabs(l->a.y() - l->b.y()) < 0.5)
                horiz.push_back({l->a.y(), std::min(l->a.x(), l->b.x()), std::max(l->a.x(), l->b.x()), -1, 't'});
        } else if (auto r = std::get_if<page::Rect>(&item)) {
            if (r->width > 0) box(r->box, true, true, true, true, -1);
        }
    }
    auto share = [&](const std::vector<Side>& sides) {
        Beside beside(sides);
        std::vector<bool> gone(sides.size(), false);
        std::vector<const Beside::Line*> near;
        for (size_t k = 0; k < sides.size(); ++k) {  // in page order: the earlier box gives way
            const Side& s = sides[k];
            if (s.item < 0) continue;
            // The box's own other side (its sides are added one after the
            // other) is no stroke beside it.
            near.clear();
            beside.near(s.at, kHair, [&](const Beside::Line& l) { near.push_back(&l); });
            if (near.empty()) continue;  // nothing beside it (most sides)
            size_t twin = sides.size();
            if (k > 0 && sides[k - 1].item == s.item) twin = k - 1;
            else if (k + 1 < sides.size() && sides[k + 1].item == s.item) twin = k + 1;
            if (twin < sides.size() && !gone[twin]) beside.set(twin, -HUGE_VAL);
            // Something must run beside the side; and, together, the strokes
            // beside it must run its whole length.
            bool any = false;
            for (const Beside::Line* l : near)
                if (beside.reach(*l, s.to) >= s.from) any = true;
            double reach = s.from + kEnds;
            const double need = s.to - kEnds;
            while (any && reach < need) {
                double next = reach;
                for (const Beside::Line* l : near) next = std::max(next, beside.reach(*l, reach));
                if (!(next > reach)) break;
                reach = next;
            }
            if (twin < sides.size() && !gone[twin]) beside.set(twin, sides[twin].to);
            if (!any || reach < need) continue;
            gone[k] = true;
            beside.set(k, -HUGE_VAL);
            Borders& b = std::get<page::Text>(p.items[size_t(s.item)]).borders;
            (s.side == 'l' ? b.left : s.side == 'r' ? b.right : s.side == 't' ? b.top : b.bottom) = false;
        }
    };
    share(vert);
    share(horiz);
}

namespace {

// A stroke as joinStrokes sees it: on the line `at` (the x of an upright
// stroke, the y of a level one), running from..to along it.
struct Seg {
    double at, from, to, w;
    QColor color;
};

// Strokes of one line and width, each kind looked up by binary search: a
// join only ever looks at strokes on its own line, ending within a hair of
// its end, so a page costs about as much per stroke however many it has.
class Lines {
public:
    struct Group {
        double at, w;
        size_t begin, end;  // its members in from/to/index below
    };

    // Groups segs[0, n) by line and width; in each, the members in order of
    // where they begin (page order among equal ones), with the farthest end
    // reached by any member up to there. Gathered by a hash of the line, so
    // only the lines are sorted, not the strokes.
    Lines(const std::vector<Seg>& segs, size_t n)
    {
        // An open-addressed table of the lines met so far: one allocation,
        // not one per line.
        auto bits = [](double v) {
            quint64 b;
            v = v == 0 ? 0.0 : v;  // -0 and 0 are one line
            std::memcpy(&b, &v, sizeof b);
            return b;
        };
        size_t buckets = 16;
        while (buckets < 2 * n) buckets *= 2;
        std::vector<quint32> table(buckets, 0);  // a group's number + 1; 0 = free
        std::vector<size_t> of(n), count;
        for (size_t i = 0; i < n; ++i) {
            const double at = segs[i].at, w = segs[i].w;
            // Mixed from the top: the low bits of a round number are zero.
            quint64 h = bits(at) ^ (bits(w) >> 7);
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdull;
            h ^= h >> 33;
            h *= 0xc4ceb9fe1a85ec53ull;
            h ^= h >> 33;
            size_t slot = size_t(h) & (buckets - 1);
            while (table[slot] && !(groups_[table[slot] - 1].at == at && groups_[table[slot] - 1].w == w))
                slot = (slot + 1) & (buckets - 1);
            if (!table[slot]) {
                table[slot] = quint32(groups_.size() + 1);
                groups_.push_back({at, w, 0, 0});
                count.push_back(0);
            }
            of[i] = table[slot] - 1;
            ++count[of[i]];
            maxW_ = std::max(maxW_, w);
        }
        std::vector<size_t> order(groups_.size());
        for (size_t g = 0; g < order.size(); ++g) order[g] = g;
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
            const Group &a = groups_[x], &b = groups_[y];
            return a.at != b.at ? a.at < b.at : a.w < b.w;
        });
        size_t at = 0;
        for (size_t g : order) {
            groups_[g].begin = groups_[g].end = at;
            at += count[g];
        }
        index_.resize(n);
        for (size_t i = 0; i < n; ++i) index_[groups_[of[i]].end++] = i;
        std::vector<Group> sorted;
        sorted.reserve(order.size());
        for (size_t g : order) sorted.push_back(groups_[g]);
        groups_ = std::move(sorted);
        from_.resize(n);
        reach_.resize(n);
        for (const Group& g : groups_) {
            const auto b = index_.begin() + ptrdiff_t(g.begin), e = index_.begin() + ptrdiff_t(g.end);
            auto byFrom = [&](size_t x, size_t y) { return segs[x].from < segs[y].from; };
            if (!std::is_sorted(b, e, byFrom)) std::stable_sort(b, e, byFrom);
            for (size_t k = g.begin; k < g.end; ++k) {
                const Seg& s = segs[index_[k]];
                from_[k] = s.from;
                reach_[k] = k == g.begin ? s.to : std::max(reach_[k - 1], s.to);
            }
        }
    }

    double maxW() const { return maxW_; }

    // Every group whose line lies within `within` of `at`.
    template <class F>
    void near(double at, double within, F&& f) const
    {
        auto it = std::lower_bound(groups_.begin(), groups_.end(), at - within,
                                   [](const Group& g, double v) { return g.at < v; });
        for (; it != groups_.end() && it->at <= at + within; ++it) f(*it);
    }

    // The first member (in page order among the nearest) beginning past t,
    // as its index in segs; npos when none.
    size_t firstPast(const Group& g, double t) const
    {
        const auto b = from_.begin() + ptrdiff_t(g.begin), e = from_.begin() + ptrdiff_t(g.end);
        const auto it = std::upper_bound(b, e, t);
        return it == e ? npos : index_[size_t(it - from_.begin())];
    }

    // Whether a member begins at or before x and ends at or after y.
    bool covers(const Group& g, double x, double y) const
    {
        const auto b = from_.begin() + ptrdiff_t(g.begin), e = from_.begin() + ptrdiff_t(g.end);
        const auto it = std::upper_bound(b, e, x);
        return it != b && reach_[size_t(it - from_.begin()) - 1] >= y;
    }

    // Whether a member runs (within half a twip) through the point `at` of
    // its length.
    bool passes(const Group& g, double at) const
    {
        const auto b = from_.begin() + ptrdiff_t(g.begin), e = from_.begin() + ptrdiff_t(g.end);
        const auto it = std::partition_point(b, e, [&](double from) { return !(at < from - 0.5); });
        return it != b && !(at > reach_[size_t(it - from_.begin()) - 1] + 0.5);
    }

    static constexpr size_t npos = size_t(-1);

private:
    std::vector<Group> groups_;
    std::vector<size_t> index_;
    std::vector<double> from_, reach_;
    double maxW_ = 0;
};

// The short lines a join adds, by line and width, in order of where they
// begin. Each is shorter than kDouble, so only those beginning less than
// that before a gap can run over it.
class Bridges {
public:
    void add(double at, double w, double from, double to)
    {
        lines_[{at, w}].emplace(from, to);
        maxW_ = std::max(maxW_, w);
    }
    double maxW() const { return maxW_; }

    // Whether a bridge on a line that `on` accepts (given its line and width)
    // begins at or before x and ends at or after y.
    template <class F>
    bool covers(double at, double within, F&& on, double x, double y) const
    {
        for (auto it = lines_.lower_bound({at - within, -HUGE_VAL}); it != lines_.end() && it->first.first <= at + within;
             ++it) {
            if (!on(it->first.first, it->first.second)) continue;
            for (auto b = it->second.lower_bound(y - kDouble - 1); b != it->second.end() && !(b->first > x); ++b)
                if (b->second >= y) return true;
        }
        return false;
    }

private:
    std::map<std::pair<double, double>, std::multimap<double, double>> lines_;
    double maxW_ = 0;
};

}  // namespace

void joinStrokes(page::Page& p)
{
    // Strokes on one line (at most a hair off it) whose ends are less than
    // this apart were meant to meet.
    std::vector<Seg> vert, horiz;
    vert.reserve(2 * p.items.size());
    horiz.reserve(2 * p.items.size());
    auto add = [](std::vector<Seg>& v, double at, double a, double b, double w, const QColor& c) {
        v.push_back({at, std::min(a, b), std::max(a, b), w, c});
    };
    const QColor black(Qt::black);
    for (const page::Item& item : p.items) {
        auto box = [&](const QRectF& b, double w, bool l, bool t, bool r, bool bo) {
            if (l) add(vert, b.left(), b.top(), b.bottom(), w, black);
            if (r) add(vert, b.right(), b.top(), b.bottom(), w, black);
            if (t) add(horiz, b.top(), b.left(), b.right(), w, black);
            if (bo) add(horiz, b.bottom(), b.left(), b.right(), w, black);
        };
        if (auto t = std::get_if<page::Text>(&item)) {
            const Borders& d = t->borders;
            if (d.any()) box(t->box, d.width, d.left, d.top, d.right, d.bottom);
        } else if (auto l = std::get_if<page::Line>(&item)) {
            if (std::fabs(l->a.x() - l->b.x()) < 0.5) add(vert, l->a.x(), l->a.y(), l->b.y(), l->width, l->color);
            else if (std::fabs(l->a.y() - l->b.y()) < 0.5) add(horiz, l->a.y(), l->a.x(), l->b.x(), l->width, l->color);
        } else if (auto r = std::get_if<page::Rect>(&item)) {
            if (r->width > 0) box(r->box, r->width, true, true, true, true);
        }
    }
    // The lines added, in order; onto the page at the end, in one move.
    std::vector<page::Line> added;
    auto join = [&](std::vector<Seg>& segs, bool vertical) {
        std::sort(segs.begin(), segs.end(), [](const Seg& a, const Seg& b) { return a.from < b.from; });
        const size_t drawn = segs.size();
        const Lines lines(segs, drawn);
        Bridges bridges;
        for (size_t i = 0; i < drawn; ++i) {
            const Seg a = segs[i];
            auto online = [&](double at, double w) { return std::fabs(at - a.at) - (a.w + w) / 2 <= 2; };
            const double within = 3 + (a.w + std::max(lines.maxW(), bridges.maxW())) / 2;
            // The nearest stroke on a's line that begins past its end (the
            // first in page order of those beginning there).
            size_t nj = drawn;
            lines.near(a.at, within, [&](const Lines::Group& g) {
                if (!online(g.at, g.w)) return;
                const size_t j = lines.firstPast(g, a.to + 2);
                if (j != Lines::npos && segs[j].from - a.to < kDouble && j < nj) nj = j;
            });
            if (nj == drawn) continue;
            const Seg next = segs[nj];  // segs grows below
            // Something on the line runs over the gap already.
            const double x = a.to + 0.5, y = next.from - 0.5;
            bool covered = bridges.covers(a.at, within, online, x, y);
            if (!covered)
                lines.near(a.at, within, [&](const Lines::Group& g) {
                    if (!covered && online(g.at, g.w) && lines.covers(g, x, y)) covered = true;
                });
            if (covered) continue;
            const double at = (a.at + next.at) / 2;
            const double w = std::min(a.w, next.w);
            added.push_back({QString(), vertical ? QPointF(at, a.to) : QPointF(a.to, at),
                             vertical ? QPointF(at, next.from) : QPointF(next.from, at), w, a.color});
            // Two strokes ending at one point need one bridge.
            segs.push_back({at, a.to, next.from, w, a.color});
            bridges.add(at, w, a.to, next.from);
        }
    };
    join(vert, true);
    join(horiz, false);
    // A line ending a hair short of the nearest line across it (a row's line
    // short of the table's frame) runs on to it.
    // The upright strokes stay as they are while the level ones run on:
    // their lines serve as the crossing ones first and then as their own.
    std::optional<Lines> upright;
    auto reach = [&](std::vector<Seg>& along, const std::vector<Seg>& across, bool vertical) {
        const size_t drawn = along.size();
        if (!upright) upright.emplace(vert, vert.size());
        std::optional<Lines> level;
        if (!vertical) level.emplace(along, drawn);
        else level.emplace(across, across.size());
        const Lines& lines = vertical ? *upright : *level;
        const Lines& crossing = vertical ? *level : *upright;
        Bridges runOn;
        for (size_t i = 0; i < drawn; ++i) {
            const Seg a = along[i];
            auto online = [&](double at, double w) { return std::fabs(at - a.at) - (a.w + w) / 2 <= 2; };
            const double within = 3 + (a.w + std::max(lines.maxW(), runOn.maxW())) / 2;
            for (const bool forward : {true, false}) {
                const double end = forward ? a.to : a.from;
                bool found = false, tied = false;
                double bestAt = 0, bestGap = kDouble, tieGap = -1;
                bool closed = false;  // a line across at the end already
                crossing.near(end, kDouble + 3 + (a.w + crossing.maxW()) / 2, [&](const Lines::Group& c) {
                    if (!crossing.passes(c, a.at)) return;
                    const double gap = forward ? c.at - end : end - c.at;
                    if (std::fabs(gap) <= 2 + (a.w + c.w) / 2) closed = true;
                    else if (gap > 0 && gap < bestGap) {
                        found = true;
                        bestAt = c.at;
                        bestGap = gap;
                    } else if (gap > 0 && gap == bestGap && c.at != bestAt)
                        tieGap = gap;
                });
                if (closed || !found) continue;
                tied = tieGap == bestGap;
                if (tied) {
                    // Two lines across at one distance: the first drawn wins.
                    for (const Seg& c : across) {
                        if (a.at < c.from - 0.5 || a.at > c.to + 0.5) continue;
                        const double gap = forward ? c.at - end : end - c.at;
                        if (gap == bestGap) {
                            bestAt = c.at;
                            break;
                        }
                    }
                }
                const double from = std::min(end, bestAt), to = std::max(end, bestAt);
                const double x = from + 0.5, y = to - 0.5;
                bool covered = runOn.covers(a.at, within, online, x, y);
                if (!covered)
                    lines.near(a.at, within, [&](const Lines::Group& g) {
                        if (!covered && online(g.at, g.w) && lines.covers(g, x, y)) covered = true;
                    });
                if (covered) continue;
                added.push_back({QString(), vertical ? QPointF(a.at, from) : QPointF(from, a.at),
                                 vertical ? QPointF(a.at, to) : QPointF(to, a.at), a.w, a.color});
                along.push_back({a.at, from, to, a.w, a.color});
                runOn.add(a.at, a.w, from, to);
            }
        }
    };
    reach(horiz, vert, false);
    reach(vert, horiz, true);
    p.items.reserve(p.items.size() + added.size());
    for (page::Line& l : added) p.items.push_back(std::move(l));
}

std::vector<PageFault> pageFaults(const Document& doc)
{
    std::vector<PageFault> out;
    Checker c(out);
    for (int i = 0; i < doc.count(); ++i) c.page(doc.page(i), i + 1);
    const std::vector<PageFault> unfilled = unfilledTexts(doc);
    out.insert(out.end(), unfilled.begin(), unfilled.end());
    const std::vector<PageFault> slivers = emptySlivers(doc);
    out.insert(out.end(), slivers.begin(), slivers.end());
    std::stable_sort(out.begin(), out.end(), [](const PageFault& a, const PageFault& b) { return a.page < b.page; });
    return out;
}

namespace {

// Only separators of a date ('.', '/', '-', '_'), with a dot among them, in
// runs of at most two (a line to write on runs longer), or an empty mask.
bool unfilledDate(const QString& s)
{
    static const QString masks[] = {QStringLiteral("__.__.____"), QStringLiteral("__/__/____")};
    const QString core = s.trimmed();
    for (const QString& m : masks)
        if (core == m) return true;
    int marks = 0, run = 0;
    bool dot = false;
    QChar last;
    for (QChar c : core) {
        if (c.isSpace()) {
            last = QChar();
            run = 0;
            continue;
        }
        if (c != u'.' && c != u'/' && c != u'-' && c != u'_') return false;
        run = c == last ? run + 1 : 1;
        if (run > 2) return false;
        last = c;
        dot = dot || c == u'.';
        ++marks;
    }
    return dot && marks >= 2;
}

}  // namespace

std::vector<PageFault> emptySlivers(const Document& doc)
{
    // Farther apart than a double line the check knows (kDouble), nearer
    // than the narrowest column a text stands in.
    constexpr double kFrom = kDouble, kTo = 150, kAlong = 200;
    std::vector<PageFault> out;
    QSet<QString> seen;
    for (int n = 0; n < doc.count(); ++n) {
        const page::Page& p = doc.page(n);
        std::vector<Ink> ink;
        std::vector<Stroke> strokes;
        for (int i = 0; i < int(p.items.size()); ++i) {
            if (auto t = std::get_if<page::Text>(&p.items[size_t(i)])) inkOf(*t, i, ink);
            strokesOf(p.items[size_t(i)], i, strokes);
        }
        struct Axis {
            double at, from, to, w;
            const Stroke* s;
        };
        for (int pass = 0; pass < 2; ++pass) {
            const bool vertical = pass == 0;
            std::vector<Axis> set;
            for (const Stroke& s : strokes) {
                if (vertical && std::fabs(s.a.x() - s.b.x()) < 0.5)
                    set.push_back({s.a.x(), std::min(s.a.y(), s.b.y()), std::max(s.a.y(), s.b.y()), s.w, &s});
                else if (!vertical && std::fabs(s.a.y() - s.b.y()) < 0.5)
                    set.push_back({s.a.y(), std::min(s.a.x(), s.b.x()), std::max(s.a.x(), s.b.x()), s.w, &s});
            }
            std::sort(set.begin(), set.end(), [](const Axis& x, const Axis& y) { return x.at < y.at; });
            for (size_t i = 0; i < set.size(); ++i)
                for (size_t j = i + 1; j < set.size() && set[j].at - set[i].at < kTo; ++j) {
                    const Axis& a = set[i];
                    const Axis& b = set[j];
                    if (b.at - a.at <= kFrom || seen.contains(a.s->owner)) continue;
                    // Two boxes of one row side by side: their sides run
                    // the same length (a frame inside a cell does not).
                    if (std::fabs(a.from - b.from) > 20 || std::fabs(a.to - b.to) > 20) continue;
                    const double from = std::max(a.from, b.from), to = std::min(a.to, b.to);
                    if (to - from < kAlong) continue;
                    // A line between them, or letters, make two columns of it.
                    const QRectF strip = vertical ? QRectF(QPointF(a.at + 1, from), QPointF(b.at - 1, to))
                                                  : QRectF(QPointF(from, a.at + 1), QPointF(to, b.at - 1));
                    // A frame set inside a box (a photo's frame in its
                    // cell) keeps its inset on purpose: only a strip outside
                    // both boxes is a gap between neighbours.
                    const QPointF mid = strip.center();
                    auto encloses = [&](const Stroke* st) {
                        const page::Item& it = p.items[size_t(st->item)];
                        if (auto t = std::get_if<page::Text>(&it)) return t->box.contains(mid);
                        if (auto r = std::get_if<page::Rect>(&it)) return r->box.contains(mid);
                        return false;
                    };
                    if (encloses(a.s) || encloses(b.s)) continue;
                    bool filled = false;
                    for (const Ink& k : ink)
                        if (k.r.intersects(strip)) { filled = true; break; }
                    for (size_t m = i + 1; !filled && m < j; ++m)
                        filled = set[m].at > a.at + 1 && set[m].to > from && set[m].from < to;
                    if (filled) continue;
                    seen.insert(a.s->owner);
                    out.push_back({n + 1, a.s->owner, PageFaultKind::Sliver,
                                   QStringLiteral("beside %1, %2 apart with nothing between").arg(b.s->owner, mm(b.at - a.at))});
                }
        }
    }
    return out;
}

std::vector<PageFault> unfilledTexts(const Document& doc)
{
    std::vector<PageFault> out;
    QSet<QString> seen;
    for (int i = 0; i < doc.count(); ++i)
        for (const page::Item& item : doc.page(i).items)
            if (auto t = std::get_if<page::Text>(&item); t && !seen.contains(t->name)) {
                const QString s = t->lines.join(QLatin1Char(' '));
                if (!unfilledDate(s)) continue;
                seen.insert(t->name);
                out.push_back({i + 1, t->name, PageFaultKind::Unfilled,
                               QStringLiteral("%1: the separators of a date with its numbers missing").arg(shown(s))});
            }
    return out;
}

std::vector<PageFault> smallerTexts(const Document& doc)
{
    std::vector<PageFault> out;
    QSet<QString> seen;
    for (int i = 0; i < doc.count(); ++i)
        for (const page::Item& item : doc.page(i).items)
            if (auto t = std::get_if<page::Text>(&item); t && t->smallerThan > 0 && !seen.contains(t->name)) {
                seen.insert(t->name);
                out.push_back({i + 1, t->name, PageFaultKind::SetSmaller,
                               QStringLiteral("\"%1\" at %2 points instead of %3")
                                   .arg(t->lines.join(QLatin1Char(' ')))
                                   .arg(t->font.pt)
                                   .arg(t->smallerThan)});
            }
    return out;
}

}  // namespace rpt
