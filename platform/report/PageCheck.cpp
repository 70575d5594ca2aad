#include "platform/report/PageCheck.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PageSteps.h"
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
#include <numeric>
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
    case PageFaultKind::HeadAlone: return QStringLiteral("group heading with too few of its lines");
    case PageFaultKind::OpenFrame: return QStringLiteral("frame left open");
    case PageFaultKind::PastFrame: return QStringLiteral("line past its frame");
    case PageFaultKind::InkOnLine: return QStringLiteral("letters touching a line");
    case PageFaultKind::OffBaseline: return QStringLiteral("texts of one line off one baseline");
    case PageFaultKind::NearLine: return QStringLiteral("letters nearer a line than 0.4 mm");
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

// Nearer than this across a line of text, a stroke's edge meets the ink of
// its letters (a dot of Ö, a cedilla, a descender): one dot of a 600-dpi
// printer, a third of a pixel of the preview at 100 %.
constexpr double kHair = 2.4;

struct Ink {
    QRectF r;       // the letters of one printed line (cap height to baseline)
    QRectF cell;    // ascent to descent: what reaches the paper's edge
    int item = -1;  // index of its text item on the page
    // What the glyphs of the line cover across it, accents, dots, cedillas
    // and descenders included (along it, as r): turned with a turned text.
    // Only where asked for (the page check); else r.
    QRectF glyphs;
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

// How far the ink of a line's letters reaches above (negative) and below
// its baseline. The page check asks for every line of every page: each
// letter of a font is measured once, a line is the union of its letters.
struct Rise {
    double top = 0, bottom = 0;
};

Rise riseOf(const FontSpec& f, const QString& line)
{
    struct Letters {
        std::optional<QFontMetricsF> fm;
        QHash<char16_t, Rise> rise;
    };
    static QMutex lock;
    static QHash<FontKey, Letters> cache;
    const FontKey key = fontKey(f);
    QMutexLocker guard(&lock);
    Letters* letters = &cache[key];
    if (!letters->fm) letters->fm.emplace(qfontFor(f));
    Rise out{0, 0};
    bool any = false;
    for (const QChar c : line) {
        if (c.isSpace()) continue;
        auto it = letters->rise.constFind(c.unicode());
        if (it == letters->rise.constEnd()) {
            const QRectF b = letters->fm->boundingRect(c);
            it = letters->rise.insert(c.unicode(), b.isEmpty() ? Rise{0, 0} : Rise{b.top(), b.bottom()});
        }
        if (it->top == 0 && it->bottom == 0) continue;
        out = any ? Rise{std::min(out.top, it->top), std::max(out.bottom, it->bottom)} : *it;
        any = true;
    }
    return out;
}

QString mm(double tw) { return QString::number(tw / kMm, 'f', 1) + QStringLiteral(" mm"); }
QString mmFine(double tw) { return QString::number(tw / kMm, 'f', 2) + QStringLiteral(" mm"); }

QString shown(const QString& s) { return QLatin1Char('"') + (s.size() > 40 ? s.left(40) + QStringLiteral("…") : s) + QLatin1Char('"'); }

// The printed lines of a text, each as the rectangle its letters take; with
// `glyphs`, also as far as their ink reaches across the line.
void inkOf(const page::Text& t, int index, std::vector<Ink>& out, bool glyphs = false)
{
    if (t.lines.isEmpty()) return;
    const Metrics m = metricsOf(t.font);
    const double lh = t.lineHeight > 0 ? t.lineHeight : TextMeasurer::lineHeight(t.font);
    const bool turned = t.angle == 90;
    const double boxW = (turned ? t.box.height() : t.box.width()) - t.padLeft - t.padRight;
    const double first = TextMeasurer::firstBaseline(t.font, t.lines.size(), lh, turned ? t.box.width() : t.box.height());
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
        const double base = first + i * lh;
        if (!turned) {
            const double ox = t.box.left(), oy = t.box.top();
            out.push_back({QRectF(QPointF(ox + u0, oy + base - m.cap), QPointF(ox + u1, oy + base)),
                           QRectF(QPointF(ox + u0, oy + base - m.ascent), QPointF(ox + u1, oy + base + m.descent)), index, {}});
        } else {
            // Turned anticlockwise about the box's bottom-left corner.
            const double ox = t.box.left(), oy = t.box.bottom();
            out.push_back({QRectF(QPointF(ox + base - m.cap, oy - u1), QPointF(ox + base, oy - u0)),
                           QRectF(QPointF(ox + base - m.ascent, oy - u1), QPointF(ox + base + m.descent, oy - u0)), index, {}});
        }
        Ink& k = out.back();
        if (!glyphs) {
            k.glyphs = k.r;
            continue;
        }
        // What rises above the line lies, turned, to its left.
        const Rise rise = riseOf(t.font, core);
        if (!turned) k.glyphs = QRectF(QPointF(k.r.left(), t.box.top() + base + rise.top),
                                       QPointF(k.r.right(), t.box.top() + base + rise.bottom));
        else k.glyphs = QRectF(QPointF(t.box.left() + base + rise.top, k.r.top()),
                               QPointF(t.box.left() + base + rise.bottom, k.r.bottom()));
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

// A straight stroke along one axis: where it stands across, where it runs
// from and to along, and its width.
struct Axis {
    double at, from, to, w;
    const Stroke* s;
};

// The upright and the level strokes, each as an Axis; slanted ones are left out.
void splitByAxis(const std::vector<Stroke>& strokes, std::vector<Axis>& vert, std::vector<Axis>& horiz)
{
    for (const Stroke& s : strokes) {
        if (std::fabs(s.a.x() - s.b.x()) < 0.5)
            vert.push_back({s.a.x(), std::min(s.a.y(), s.b.y()), std::max(s.a.y(), s.b.y()), s.w, &s});
        else if (std::fabs(s.a.y() - s.b.y()) < 0.5)
            horiz.push_back({s.a.y(), std::min(s.a.x(), s.b.x()), std::max(s.a.x(), s.b.x()), s.w, &s});
    }
}

bool byAt(const Axis& x, const Axis& y) { return x.at < y.at; }

// A page's straight strokes split by axis, once in the page's order and
// once ordered across the page (by where each stands), and the widest of
// them.
struct Axes {
    std::vector<Axis> vert, horiz;
    std::vector<Axis> vertByAt, horizByAt;
    double widest = 1;
};

Axes axesOf(const std::vector<Stroke>& strokes)
{
    Axes axes;
    splitByAxis(strokes, axes.vert, axes.horiz);
    axes.vertByAt = axes.vert;
    axes.horizByAt = axes.horiz;
    std::sort(axes.vertByAt.begin(), axes.vertByAt.end(), byAt);
    std::sort(axes.horizByAt.begin(), axes.horizByAt.end(), byAt);
    for (const Stroke& s : strokes) axes.widest = std::max(axes.widest, s.w);
    return axes;
}

// The gap from the edge of the nearest stroke of `set` (ordered by where
// each stands) to the span lo–hi across it, among the strokes passing over
// from–to along it; negative where a stroke runs through the span. Only
// strokes within `reach` count: the search looks at no others.
std::optional<double> nearestStroke(const std::vector<Axis>& set, double widest, double lo, double hi, double from,
                                    double to, double reach)
{
    std::optional<double> best;
    const double mid = (lo + hi) / 2, past = reach + widest / 2;
    auto s = std::lower_bound(set.begin(), set.end(), lo - past, [](const Axis& x, double v) { return x.at < v; });
    for (; s != set.end() && s->at <= hi + past; ++s) {
        if (s->to <= from || s->from >= to) continue;
        const double gap = s->at < mid ? lo - (s->at + s->w / 2) : s->at - s->w / 2 - hi;
        if (gap < reach && (!best || gap < *best)) best = gap;
    }
    return best;
}

// How near the lines of a page come to one printed line of text: across it
// the stroke's edge to the ink of its letters (accents, dots, cedillas and
// descenders included), along it to the letters' ends. A turned text's
// across is the page's width.
struct Gaps {
    std::optional<double> across, along;
};

Gaps gapsOf(const Ink& k, bool turned, const Axes& axes, double reach)
{
    const std::vector<Axis>& level = axes.horizByAt;
    const std::vector<Axis>& upright = axes.vertByAt;
    const QRectF& r = k.r;
    const QRectF& g = k.glyphs;
    if (!turned)
        return {nearestStroke(level, axes.widest, g.top(), g.bottom(), r.left(), r.right(), reach),
                nearestStroke(upright, axes.widest, r.left(), r.right(), r.top(), r.bottom(), reach)};
    return {nearestStroke(upright, axes.widest, g.left(), g.right(), r.top(), r.bottom(), reach),
            nearestStroke(level, axes.widest, r.top(), r.bottom(), r.left(), r.right(), reach)};
}

// A box of a few millimetres each way with all four sides drawn: a tick
// box. Set beside a line, or beside another such box, it reads as a figure
// of its own, not as a line drawn twice or stopped short.
constexpr double kTickBox = 5 * kMm;

// The box a stroke is a side of, where all four of its sides are drawn (a
// frame, or a text boxed all round); none for a line or a box ruled on some
// sides only.
std::optional<QRectF> closedBoxOf(const page::Page& p, const Axis& a)
{
    if (a.s->item < 0) return std::nullopt;
    const page::Item& item = p.items[size_t(a.s->item)];
    if (auto r = std::get_if<page::Rect>(&item); r && r->width > 0) return r->box;
    if (auto t = std::get_if<page::Text>(&item)) {
        const Borders& b = t->borders;
        if (b.left && b.top && b.right && b.bottom) return t->box;
    }
    return std::nullopt;
}

// Two closed boxes that neither overlap nor touch: each side of one ends at
// a corner of its own, wherever the other box stands.
bool boxesApart(const page::Page& p, const Axis& a, const Axis& b)
{
    if (a.s->item == b.s->item) return false;
    const std::optional<QRectF> x = closedBoxOf(p, a), y = closedBoxOf(p, b);
    return x && y && !x->adjusted(-2, -2, 2, 2).intersects(*y);
}

bool tickBox(const page::Page& p, const Axis& a)
{
    const std::optional<QRectF> box = closedBoxOf(p, a);
    return box && box->width() <= kTickBox && box->height() <= kTickBox;
}

// A side of a tick box that no other stroke continues on its line (`set`
// holds the strokes of its direction ordered across the page): a row of
// small cells makes one line of their sides, a lone box does not.
bool tickBoxSide(const page::Page& p, const Axis& a, const std::vector<Axis>& set, double reach)
{
    if (!tickBox(p, a)) return false;
    auto c = std::lower_bound(set.begin(), set.end(), a.at - 2 - reach, [](const Axis& x, double v) { return x.at < v; });
    for (; c != set.end() && c->at <= a.at + 2 + reach; ++c)
        if (c->s->item != a.s->item && std::fabs(c->at - a.at) <= 2 + (a.w + c->w) / 2 && c->to >= a.from - reach &&
            c->from <= a.to + reach)
            return false;
    return true;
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
                inkOf(*t, i, ink, true);
                fit(*t);
            }
            strokesOf(item, i, strokes);
        }
        // The upright and level strokes, as laid out and ordered across the
        // page, for every check that looks along one axis.
        const Axes axes = axesOf(strokes);
        edges(p);
        through(p, ink, strokes);
        touching(p, ink);
        oneBaseline(p, ink, axes);
        clearOfLines(p, ink, axes);
        doubled(p, axes);
        shortOfFrame(p, ink, strokes);
        framesClosed(p, strokes, axes);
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
            const double need = TextMeasurer::heightNeeded(t.font, t.lines.size(), t.lineHeight);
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
        // A page with much more room on one side than on the other looks
        // set aside (a layout whose margins do not match its width): it
        // belongs in the middle, unless the user's own margins put it there.
        // Judged on a document's first page: the later pages of a run keep
        // its place, and a last page half filled is not set aside.
        if (all.isNull() || p.userMargins || page_ != 1) return;
        const double roomL = all.left() - safe.left(), roomR = safe.right() - all.right();
        if (lopsided(all, safe))
            add(roomL < roomR ? leftmost : rightmost, PageFaultKind::NearEdge,
                QStringLiteral("drawn towards the %1 edge with %2 more room on the %3 side")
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

    // A table's frame is closed: the side of a box ends on a line across
    // it (its own bottom or top, the next row's, or a line of the page) or
    // runs on in a side below or above it; a page break leaves no column
    // open at the page's foot. And no line runs a little past the last line
    // across it (a grid a millimetre wider than its frame).
    void framesClosed(const page::Page& p, const std::vector<Stroke>& strokes, const Axes& axes)
    {
        // Ends this near (beyond the half widths) meet.
        constexpr double kMeet = 20;
        // Farther past than this, a line runs on on purpose.
        constexpr double kPast = 2 * kMm;
        const std::vector<Axis>& vert = axes.vertByAt;
        const std::vector<Axis>& horiz = axes.horizByAt;
        // The strokes of `set` on lines within `within` of `at`.
        auto around = [](const std::vector<Axis>& set, double at, double within) {
            const auto lo = std::lower_bound(set.begin(), set.end(), at - within,
                                             [](const Axis& x, double v) { return x.at < v; });
            auto hi = lo;
            while (hi != set.end() && hi->at <= at + within) ++hi;
            return std::make_pair(lo, hi);
        };
        const double widest = std::max(1.0, std::accumulate(strokes.begin(), strokes.end(), 0.0,
                                                            [](double m, const Stroke& s) { return std::max(m, s.w); }));
        const double near = kMeet + widest;
        // Whether a stroke of `across` passes the point (x along, y at) of a
        // stroke `a` of the other direction, or one of `along` continues it.
        auto closed = [&](const Axis& a, double end, const std::vector<Axis>& across, const std::vector<Axis>& along) {
            const auto [cb, ce] = around(across, end, near);
            for (auto c = cb; c != ce; ++c)
                if (std::fabs(c->at - end) <= kMeet + (a.w + c->w) / 2 && c->from - near <= a.at && a.at <= c->to + near)
                    return true;
            const auto [lb, le] = around(along, a.at, near);
            for (auto l = lb; l != le; ++l) {
                if (l->s == a.s || std::fabs(l->at - a.at) > kMeet + (a.w + l->w) / 2) continue;
                const bool below = std::fabs(l->from - end) <= near && l->to > end + near;
                const bool above = std::fabs(l->to - end) <= near && l->from < end - near;
                const bool through = l->from < end - near && l->to > end + near;
                if (below || above || through) return true;
            }
            return false;
        };
        for (int pass = 0; pass < 2; ++pass) {
            const auto& along = pass == 0 ? vert : horiz;
            const auto& across = pass == 0 ? horiz : vert;
            for (const Axis& a : along) {
                // The upright sides of boxes make the columns that must
                // close (rows ruled only above and below are open on purpose).
                if (pass != 0 || a.s->item < 0 || !std::holds_alternative<page::Text>(p.items[size_t(a.s->item)]))
                    continue;
                for (const double end : {a.from, a.to})
                    if (!closed(a, end, across, along)) {
                        add(a.s->owner, PageFaultKind::OpenFrame,
                            QStringLiteral("its side ends %1 from the top with no line across it").arg(mm(end)));
                        break;
                    }
            }
            // A line that runs past the last line across it by a hair to
            // 2 mm, where nothing meets its end.
            for (const Axis& a : along)
                for (const bool forward : {true, false}) {
                    const double end = forward ? a.to : a.from;
                    if (closed(a, end, across, along)) continue;
                    double last = -1;
                    const auto [cb, ce] = around(across, forward ? end - kPast : end + kPast, kPast);
                    for (auto c = cb; c != ce; ++c) {
                        if (c->s == a.s || a.at < c->from - 0.5 || a.at > c->to + 0.5) continue;
                        const double past = forward ? end - c->at : c->at - end;
                        if (past >= 0 && (last < 0 || past < last)) last = past;
                    }
                    if (last < 0) continue;
                    const double beyond = last - (a.w + 10) / 2;
                    if (beyond > kMeet && last <= kPast)
                        add(a.s->owner, PageFaultKind::PastFrame,
                            QStringLiteral("runs %1 past the last line across it").arg(mm(last)));
                }
        }
    }

    void through(const page::Page& p, const std::vector<Ink>& ink, const std::vector<Stroke>& strokes)
    {
        // Most strokes of a page pass far from a line of text: the box each
        // spans, and the farthest any stroke's zone reaches past the letters,
        // put those aside with a few comparisons.
        struct Span {
            double l, t, r, b;
        };
        std::vector<Span> spans;
        spans.reserve(strokes.size());
        double widest = 0;
        for (const Stroke& s : strokes) {
            spans.push_back({std::min(s.a.x(), s.b.x()), std::min(s.a.y(), s.b.y()), std::max(s.a.x(), s.b.x()),
                             std::max(s.a.y(), s.b.y())});
            widest = std::max(widest, s.w / 2);
        }
        const double past = widest + std::max(kClear, kHair);
        for (const Ink& k : ink) {
            const auto& t = std::get<page::Text>(p.items[size_t(k.item)]);
            if (wide_.contains(&t)) continue;
            const bool turned = t.angle == 90;
            const QRectF reach = k.r.united(k.glyphs).adjusted(-past, -past, past, past);
            bool inked = false;
            for (size_t i = 0; i < strokes.size(); ++i) {
                const Span& sp = spans[i];
                if (sp.r < reach.left() || sp.l > reach.right() || sp.b < reach.top() || sp.t > reach.bottom()) continue;
                const Stroke& s = strokes[i];
                const double h = s.w / 2;
                // Along the line of text a stroke must keep clear of the
                // letters; across it, it must not run through them.
                const QRectF zone = turned ? k.r.adjusted(-h, -h - kClear, h, h + kClear)
                                           : k.r.adjusted(-h - kClear, -h, h + kClear, h);
                // Nor may it touch what the letters' ink reaches beyond
                // their capitals: a dot of Ö or İ, a breve, a cedilla, a
                // descender (the turned box's across is the page's width).
                const QRectF ink = turned ? QRectF(QPointF(k.glyphs.left() - h - kHair, zone.top()),
                                                   QPointF(k.glyphs.right() + h + kHair, zone.bottom()))
                                          : QRectF(QPointF(zone.left(), k.glyphs.top() - h - kHair),
                                                   QPointF(zone.right(), k.glyphs.bottom() + h + kHair));
                const QString by = s.item == k.item ? QStringLiteral("its own border") : s.owner;
                if (meets(s.a, s.b, zone)) {
                    add(t.name, PageFaultKind::StrokeThrough,
                        QStringLiteral("%1 crossed or touched by %2").arg(shown(t.lines.join(u' ')), by));
                    break;
                }
                if (!inked && meets(s.a, s.b, ink)) {
                    inked = true;
                    add(t.name, PageFaultKind::InkOnLine,
                        QStringLiteral("the dots, accents or tails of %1 touch %2").arg(shown(t.lines.join(u' ')), by));
                }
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

    // Texts side by side on one line, with no stroke between them (a
    // caption, its colon and its value; the captions of one row of a
    // card), stand on one baseline: a step of more than a quarter of a
    // millimetre between them reads as a text set high or low.
    void oneBaseline(const page::Page& p, const std::vector<Ink>& ink, const Axes& axes)
    {
        constexpr double kStepOff = 0.25 * kMm;
        constexpr double kBeside = 6 * kMm;
        std::vector<const Ink*> one;
        for (const Ink& k : ink) {
            const auto& t = std::get<page::Text>(p.items[size_t(k.item)]);
            if (t.angle == 0 && t.lines.size() == 1 && !wide_.contains(&t)) one.push_back(&k);
        }
        if (one.size() < 2) return;
        std::sort(one.begin(), one.end(), [](const Ink* x, const Ink* y) { return x->r.top() < y->r.top(); });
        const std::vector<Axis>& vert = axes.vertByAt;
        for (size_t i = 0; i < one.size(); ++i)
            for (size_t j = i + 1; j < one.size() && one[j]->r.top() < one[i]->r.bottom(); ++j) {
                const Ink& a = *one[i];
                const Ink& b = *one[j];
                if (a.item == b.item) continue;
                const double across = std::min(a.r.bottom(), b.r.bottom()) - std::max(a.r.top(), b.r.top());
                if (across < 0.5 * std::min(a.r.height(), b.r.height())) continue;
                const double step = std::fabs(a.r.bottom() - b.r.bottom());
                if (step <= kStepOff) continue;
                const Ink& l = a.r.left() <= b.r.left() ? a : b;
                const Ink& r = &l == &a ? b : a;
                const double from = l.r.right(), to = r.r.left();
                if (to < from || to - from > kBeside) continue;
                const double top = std::min(a.r.top(), b.r.top()), bottom = std::max(a.r.bottom(), b.r.bottom());
                const auto lo = std::lower_bound(vert.begin(), vert.end(), from,
                                                 [](const Axis& x, double v) { return x.at < v; });
                bool parted = false;
                for (auto v = lo; v != vert.end() && v->at <= to && !parted; ++v)
                    parted = v->from < bottom && v->to > top;
                if (parted) continue;
                const Ink& first = a.item < b.item ? a : b;
                const Ink& second = &first == &a ? b : a;
                const auto& tf = std::get<page::Text>(p.items[size_t(first.item)]);
                const auto& ts = std::get<page::Text>(p.items[size_t(second.item)]);
                add(tf.name, PageFaultKind::OffBaseline,
                    QStringLiteral("%1 stands %2 %3 %4 (%5) beside it")
                        .arg(shown(tf.lines.join(u' ')), mm(step),
                             first.r.bottom() < second.r.bottom() ? QStringLiteral("above") : QStringLiteral("below"),
                             shown(ts.lines.join(u' ')), ts.name));
            }
    }

    // The letters of a text keep kTextClearTw from every line beside them:
    // across the line of text from the ink of its letters (a dot of İ, a
    // breve, a cedilla, a descender), along it from its first and last
    // letter. Nearer, a letter seems to touch its rule. What touches or
    // crosses the letters is said by through().
    void clearOfLines(const page::Page& p, const std::vector<Ink>& ink, const Axes& axes)
    {
        for (const Ink& k : ink) {
            const auto& t = std::get<page::Text>(p.items[size_t(k.item)]);
            if (wide_.contains(&t)) continue;
            const Gaps g = gapsOf(k, t.angle == 90, axes, kTextClearTw);
            const bool across = g.across && *g.across >= kHair;
            const bool along = g.along && *g.along >= kClear;
            if (!across && !along) continue;
            const double gap = across && along ? std::min(*g.across, *g.along) : across ? *g.across : *g.along;
            add(t.name, PageFaultKind::NearLine,
                QStringLiteral("%1 keeps %2 from the line %3 it")
                    .arg(shown(t.lines.join(u' ')), mmFine(gap),
                         across && gap == *g.across ? QStringLiteral("over or under") : QStringLiteral("beside")));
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

    void doubled(const page::Page& p, const Axes& axes)
    {
        const std::vector<Axis>& vert = axes.vert;
        const std::vector<Axis>& horiz = axes.horiz;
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
        // A line ending short of a line across it, by a hair up to 2 mm: a
        // row's line short of the table's frame, a heading's rule short of
        // the column's line.
        constexpr double kShortOf = 2 * kMm;
        for (int pass = 0; pass < 2; ++pass) {
            const auto& along = pass == 0 ? horiz : vert;
            const auto& across = pass == 0 ? vert : horiz;
            for (const Axis& a : along)
                for (const Axis& c : across) {
                    if (a.at < c.from - 0.5 || a.at > c.to + 0.5) continue;
                    const double h = (a.w + c.w) / 2;
                    // A tick box's side ends at its own corner, and a box
                    // beside another box is a figure of its own: kept as
                    // clear of the line as letters are, no line was meant
                    // to run on from one to the other.
                    for (const double gap : {c.at - a.to - h, a.from - c.at - h})
                        if (gap > 2 && gap + h < kShortOf &&
                            !bridged(along, a.at, std::min(a.to, c.at), std::max(a.from, c.at)) &&
                            !(gap >= kTextClearTw && (tickBox(p, a) || boxesApart(p, a, c))))
                            add(a.s->owner, PageFaultKind::Broken,
                                QStringLiteral("ends %1 short of %2").arg(mm(gap), c.s->owner));
                }
        }
        for (const auto* set : {&axes.vertByAt, &axes.horizByAt}) {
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
                    // A tick box kept as clear of a line as letters are
                    // (the white between them plain to see) is a box set
                    // beside the line; nearer, the two read as one line drawn twice.
                    if (gap >= kTextClearTw && (tickBoxSide(p, a, *set, kDouble) || tickBoxSide(p, b, *set, kDouble)))
                        continue;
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
    // Every page asks: what is drawn as a box (lines, frames, borders) first;
    // letters, pictures and formatted text stay inside their box, so only
    // those whose box reaches out of that are measured.
    auto unite = [](QRectF& all, const QRectF& r) { all = all.isNull() ? r : all.united(r); };
    QRectF solid;
    std::vector<size_t> inside;
    for (size_t i = 0; i < p.items.size(); ++i) {
        const page::Item& item = p.items[i];
        if (auto t = std::get_if<page::Text>(&item)) {
            const double h = t->borders.any() ? t->borders.width / 2 : 0;
            if (t->borders.any() || (t->back.isValid() && t->back.alpha() != 0)) unite(solid, t->box.adjusted(-h, -h, h, h));
            else inside.push_back(i);
        } else if (auto l = std::get_if<page::Line>(&item)) {
            const double h = std::max(1.0, l->width) / 2;
            unite(solid, QRectF(l->a, l->b).normalized().adjusted(-h, -h, h, h));
        } else if (auto r = std::get_if<page::Rect>(&item)) {
            const double h = r->width / 2;
            if (r->width > 0 || (r->fill.isValid() && r->fill.alpha() != 0)) unite(solid, r->box.adjusted(-h, -h, h, h));
        } else if (auto c = std::get_if<page::Check>(&item)) {
            unite(solid, c->box);
        } else {
            inside.push_back(i);
        }
    }
    QRectF all = solid;
    std::vector<Ink> ink;
    for (const size_t i : inside) {
        const page::Item& item = p.items[i];
        if (auto t = std::get_if<page::Text>(&item)) {
            if (!solid.isNull() && solid.contains(t->box)) continue;
            ink.clear();
            inkOf(*t, int(i), ink);
            for (const Ink& k : ink)
                if (const QRectF r = k.cell.intersected(t->box); !r.isEmpty()) unite(all, r);
        } else if (auto im = std::get_if<page::Image>(&item)) {
            if (!solid.isNull() && solid.contains(im->box)) continue;
            if (const QRectF r = imageExtent(*im); !r.isEmpty()) unite(all, r);
        } else if (auto rt = std::get_if<page::Rich>(&item)) {
            if (!solid.isNull() && solid.contains(rt->box)) continue;
            if (const QRectF r = richExtent(*rt); !r.isEmpty()) unite(all, r);
        }
    }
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

std::vector<PageFault> pageFaults(const Document& doc)
{
    std::vector<PageFault> out;
    Checker c(out);
    for (int i = 0; i < doc.count(); ++i) c.page(doc.page(i), i + 1);
    const std::vector<PageFault> unfilled = unfilledTexts(doc);
    out.insert(out.end(), unfilled.begin(), unfilled.end());
    const std::vector<PageFault> slivers = emptySlivers(doc);
    out.insert(out.end(), slivers.begin(), slivers.end());
    const std::vector<PageFault> alone = headsAlone(doc);
    out.insert(out.end(), alone.begin(), alone.end());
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

std::vector<PageFault> headsAlone(const Document& doc)
{
    // A heading is kept with at least this many of its lines.
    constexpr int kLinesWithHeading = 2;
    std::vector<PageFault> out;
    QSet<QString> seen;
    for (int i = 0; i + 1 < doc.count(); ++i) {
        const page::Page& p = doc.page(i);
        const page::Page& next = doc.page(i + 1);
        // The group started last on the page, with its lines there: none
        // where the page's last line is another group's.
        const int g = p.groupsStarted.empty() ? 0 : p.groupsStarted.back();
        const int rows = g != 0 && g == p.lastRowGroup ? p.lastRowGroupRows : 0;
        if (g == 0 || rows >= kLinesWithHeading || next.firstRowGroup != g) continue;
        const QString& header = rows ? p.lastRowHeader : next.firstRowHeader;
        if (seen.contains(header)) continue;
        seen.insert(header);
        out.push_back({i + 1, header, PageFaultKind::HeadAlone,
                       QStringLiteral("the group starts at the page's foot with %1 of its lines, the rest overleaf")
                           .arg(rows)});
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

std::vector<TextClearance> textClearances(const Document& doc)
{
    constexpr double kReach = 2 * kMm;
    std::vector<TextClearance> out;
    QHash<QString, size_t> at;
    auto nearer = [](std::optional<double>& was, double gap) {
        if (gap < kReach && (!was || gap < *was)) was = gap;
    };
    auto least = [](const TextClearance& c) { return std::min(c.across.value_or(1e9), c.along.value_or(1e9)); };
    for (int n = 0; n < doc.count(); ++n) {
        const page::Page& p = doc.page(n);
        std::vector<Ink> ink;
        std::vector<Stroke> strokes;
        for (int i = 0; i < int(p.items.size()); ++i) {
            if (auto t = std::get_if<page::Text>(&p.items[size_t(i)])) inkOf(*t, i, ink, true);
            strokesOf(p.items[size_t(i)], i, strokes);
        }
        const Axes axes = axesOf(strokes);
        for (const Ink& k : ink) {
            const auto& t = std::get<page::Text>(p.items[size_t(k.item)]);
            const Gaps g = gapsOf(k, t.angle == 90, axes, kReach);
            TextClearance c{t.name, t.lines.value(0), n + 1, g.across, g.along};
            if (!c.across && !c.along) continue;
            auto it = at.constFind(t.name);
            if (it == at.constEnd()) {
                at.insert(t.name, out.size());
                out.push_back(c);
                continue;
            }
            TextClearance& was = out[*it];
            const bool closer = least(c) < least(was);
            if (c.across) nearer(was.across, *c.across);
            if (c.along) nearer(was.along, *c.along);
            if (closer) {
                was.page = c.page;
                was.text = c.text;
            }
        }
    }
    return out;
}

}  // namespace rpt
