#include "platform/report/PageSteps.h"

#include "platform/report/PageCheck.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace rpt {

using namespace steps;

void keepOffEdges(page::Page& p, Across across, std::optional<double>* runShift)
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
    if (boxes.isNull()) return;
    const bool inStrip = !safe.contains(boxes);
    if (!inStrip && across == Across::AsPlaced) return;
    const QRectF drawn = drawnExtent(p);
    if (drawn.isNull()) return;
    // A little inside the area, so nothing lies on its line.
    const QRectF area = safe.adjusted(1, 1, -1, -1);
    double dx = 0, dy = 0;
    const bool fitsAcross = drawn.width() <= area.width();
    if (inStrip) {
        // Across: centred between the sides, so a layout without a left
        // margin does not hug the left edge while the right one stays wide.
        if ((drawn.left() < area.left() || drawn.right() > area.right()) && fitsAcross)
            dx = area.center().x() - drawn.center().x();
        // Down: as far as it must, towards the side with room, never pushing
        // the other side into its strip.
        if (drawn.top() < area.top() && drawn.bottom() + (area.top() - drawn.top()) <= area.bottom())
            dy = area.top() - drawn.top();
        else if (drawn.bottom() > area.bottom() && drawn.top() - (drawn.bottom() - area.bottom()) >= area.top())
            dy = area.bottom() - drawn.bottom();
    }
    if (dx == 0 && across == Across::CentredWhenLopsided && fitsAcross) {
        if (runShift && runShift->has_value()) {
            // As the run's first page was moved, while that keeps this page inside.
            const double shift = **runShift;
            if (drawn.left() + shift >= area.left() && drawn.right() + shift <= area.right()) dx = shift;
        } else {
            if (lopsided(drawn, safe)) dx = area.center().x() - drawn.center().x();
            if (runShift) *runShift = dx;
        }
    }
    if (dx == 0 && dy == 0) return;
    moveItems(p.items, 0, QPointF(dx, dy));
}

void moveItems(std::vector<page::Item>& items, size_t from, QPointF d)
{
    for (size_t i = from; i < items.size(); ++i)
        std::visit([&](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, page::Line>) {
                it.a += d;
                it.b += d;
            } else {
                it.box.translate(d);
            }
        }, items[i]);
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

    // Every line within `within` of `at`, and not on it (kRoundTw off), into out.
    void near(double at, double within, std::vector<const Line*>& out) const
    {
        out.clear();
        auto it = std::lower_bound(lines_.begin(), lines_.end(), at - within,
                                   [](const Line& l, double v) { return l.at < v; });
        for (; it != lines_.end() && it->at <= at + within; ++it)
            if (!(std::fabs(it->at - at) <= kRoundTw)) out.push_back(&*it);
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

// The sides of the boxes, lines and frames of a page, upright and level, in
// page order (a box's sides one after the other).
void sidesOf(const page::Page& p, std::vector<Side>& vert, std::vector<Side>& horiz)
{
    for (int i = 0; i < int(p.items.size()); ++i) {
        const page::Item& item = p.items[size_t(i)];
        QRectF b;
        bool l = false, t = false, r = false, bo = false;
        int owner = -1;
        if (auto text = std::get_if<page::Text>(&item)) {
            const Borders& d = text->borders;
            if (!d.any()) continue;
            b = text->box;
            l = d.left, t = d.top, r = d.right, bo = d.bottom;
            owner = i;
        } else if (auto line = std::get_if<page::Line>(&item)) {
            const double top = std::min(line->a.y(), line->b.y()), bottom = std::max(line->a.y(), line->b.y());
            const double left = std::min(line->a.x(), line->b.x()), right = std::max(line->a.x(), line->b.x());
            if (std::fabs(line->a.x() - line->b.x()) < kRoundTw) vert.push_back({line->a.x(), top, bottom, -1, 'l'});
            else if (std::fabs(line->a.y() - line->b.y()) < kRoundTw) horiz.push_back({line->a.y(), left, right, -1, 't'});
            continue;
        } else if (auto frame = std::get_if<page::Rect>(&item)) {
            if (!(frame->width > 0)) continue;
            b = frame->box;
            l = t = r = bo = true;
        } else {
            continue;
        }
        if (l) vert.push_back({b.left(), b.top(), b.bottom(), owner, 'l'});
        if (r) vert.push_back({b.right(), b.top(), b.bottom(), owner, 'r'});
        if (t) horiz.push_back({b.top(), b.left(), b.right(), owner, 't'});
        if (bo) horiz.push_back({b.bottom(), b.left(), b.right(), owner, 'b'});
    }
}

// Leaves out each side of a text's box that the strokes beside it run along
// its whole length; in page order, so the earlier box gives way.
void shareAlong(page::Page& p, const std::vector<Side>& sides)
{
    Beside beside(sides);
    std::vector<bool> gone(sides.size(), false);
    std::vector<const Beside::Line*> near;
    for (size_t k = 0; k < sides.size(); ++k) {
        const Side& s = sides[k];
        if (s.item < 0) continue;
        beside.near(s.at, kHairTw, near);
        if (near.empty()) continue;  // nothing beside it (most sides)
        // The box's own other side (its sides are added one after the
        // other) is no stroke beside it.
        size_t twin = sides.size();
        if (k > 0 && sides[k - 1].item == s.item) twin = k - 1;
        else if (k + 1 < sides.size() && sides[k + 1].item == s.item) twin = k + 1;
        const bool hideTwin = twin < sides.size() && !gone[twin];
        if (hideTwin) beside.set(twin, -HUGE_VAL);
        // Something must run beside the side; and, together, the strokes
        // beside it must run its whole length.
        bool any = false;
        for (const Beside::Line* l : near)
            if (beside.reach(*l, s.to) >= s.from) any = true;
        double reach = s.from + kEndsTw;
        const double need = s.to - kEndsTw;
        while (any && reach < need) {
            double next = reach;
            for (const Beside::Line* l : near) next = std::max(next, beside.reach(*l, reach));
            if (!(next > reach)) break;
            reach = next;
        }
        if (hideTwin) beside.set(twin, sides[twin].to);
        if (!any || reach < need) continue;
        gone[k] = true;
        beside.set(k, -HUGE_VAL);
        Borders& b = std::get<page::Text>(p.items[size_t(s.item)]).borders;
        (s.side == 'l' ? b.left : s.side == 'r' ? b.right : s.side == 't' ? b.top : b.bottom) = false;
    }
}

}  // namespace

void shareBorders(page::Page& p)
{
    std::vector<Side> vert, horiz;
    sidesOf(p, vert, horiz);
    shareAlong(p, vert);
    shareAlong(p, horiz);
}

namespace {

// A stroke as joinStrokes sees it: on the line `at` (the x of an upright
// stroke, the y of a level one), running from..to along it.
struct Seg {
    double at, from, to, w;
    QColor color;
};

// Whether a stroke of width w on the line `at` lies on a's line: no farther
// off than kOnLineTw beyond their half widths.
bool onLine(const Seg& a, double at, double w) { return std::fabs(at - a.at) - (a.w + w) / 2 <= kOnLineTw; }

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

    // The groups whose line lies within `within` of `at`, in order of line.
    std::pair<const Group*, const Group*> near(double at, double within) const
    {
        const Group* b = groups_.data();
        const Group* e = b + groups_.size();
        const Group* lo = std::lower_bound(b, e, at - within, [](const Group& g, double v) { return g.at < v; });
        const Group* hi = lo;
        while (hi != e && hi->at <= at + within) ++hi;
        return {lo, hi};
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
        const auto it = std::partition_point(b, e, [&](double from) { return !(at < from - kRoundTw); });
        return it != b && !(at > reach_[size_t(it - from_.begin()) - 1] + kRoundTw);
    }

    static constexpr size_t npos = size_t(-1);

private:
    std::vector<Group> groups_;
    std::vector<size_t> index_;
    std::vector<double> from_, reach_;
    double maxW_ = 0;
};

// The short lines a join adds, by line and width, in order of where they
// begin. Each is shorter than kHairTw, so only those beginning less than
// that before a gap can run over it.
class Bridges {
public:
    void add(double at, double w, double from, double to)
    {
        lines_[{at, w}].emplace(from, to);
        maxW_ = std::max(maxW_, w);
    }
    double maxW() const { return maxW_; }

    // Whether a bridge on a's line (within `within` of it) begins at or
    // before x and ends at or after y.
    bool covers(const Seg& a, double within, double x, double y) const
    {
        for (auto it = lines_.lower_bound({a.at - within, -HUGE_VAL});
             it != lines_.end() && it->first.first <= a.at + within; ++it) {
            if (!onLine(a, it->first.first, it->first.second)) continue;
            for (auto b = it->second.lower_bound(y - kHairTw - 1); b != it->second.end() && !(b->first > x); ++b)
                if (b->second >= y) return true;
        }
        return false;
    }

private:
    std::map<std::pair<double, double>, std::multimap<double, double>> lines_;
    double maxW_ = 0;
};

// Joins the strokes of a page where they were meant to meet. The strokes are
// taken apart by direction; the lines added go onto the page at the end, in
// one move.
class StrokeJoiner {
public:
    explicit StrokeJoiner(const page::Page& p)
    {
        vert_.reserve(2 * p.items.size());
        horiz_.reserve(2 * p.items.size());
        for (const page::Item& item : p.items) {
            if (auto t = std::get_if<page::Text>(&item)) {
                const Borders& d = t->borders;
                if (d.any()) addBox(t->box, d.width, d.left, d.top, d.right, d.bottom);
            } else if (auto l = std::get_if<page::Line>(&item)) {
                if (std::fabs(l->a.x() - l->b.x()) < kRoundTw)
                    add(vert_, l->a.x(), l->a.y(), l->b.y(), l->width, l->color);
                else if (std::fabs(l->a.y() - l->b.y()) < kRoundTw)
                    add(horiz_, l->a.y(), l->a.x(), l->b.x(), l->width, l->color);
            } else if (auto r = std::get_if<page::Rect>(&item)) {
                if (r->width > 0) addBox(r->box, r->width, true, true, true, true);
            }
        }
    }

    // Strokes on one line whose ends are less than kHairTw apart, with
    // nothing else running over the gap, get a short line between them.
    void bridgeGaps()
    {
        bridgeGaps(vert_, true);
        bridgeGaps(horiz_, false);
    }

    // A line ending less than kHairTw short of the nearest line across it (a
    // row's line short of the table's frame) runs on to it. The upright
    // strokes stay as they are while the level ones run on: their lines serve
    // as the crossing ones first and then as their own.
    void runOnToCrossings()
    {
        const Lines upright(vert_, vert_.size());
        {
            const Lines level(horiz_, horiz_.size());
            runOn(horiz_, level, upright, false);
        }
        const Lines level(horiz_, horiz_.size());
        runOn(vert_, upright, level, true);
    }

    void addTo(page::Page& p)
    {
        p.items.reserve(p.items.size() + added_.size());
        for (page::Line& l : added_) p.items.push_back(std::move(l));
        added_.clear();
    }

private:
    static void add(std::vector<Seg>& v, double at, double a, double b, double w, const QColor& c)
    {
        v.push_back({at, std::min(a, b), std::max(a, b), w, c});
    }

    void addBox(const QRectF& b, double w, bool l, bool t, bool r, bool bo)
    {
        const QColor black(Qt::black);
        if (l) add(vert_, b.left(), b.top(), b.bottom(), w, black);
        if (r) add(vert_, b.right(), b.top(), b.bottom(), w, black);
        if (t) add(horiz_, b.top(), b.left(), b.right(), w, black);
        if (bo) add(horiz_, b.bottom(), b.left(), b.right(), w, black);
    }

    // A line on `at` from..to along the direction, for the page and, as a
    // stroke, for the joins still to come.
    void addLine(std::vector<Seg>& segs, bool vertical, double at, double from, double to, double w, const QColor& c)
    {
        added_.push_back({QString(), vertical ? QPointF(at, from) : QPointF(from, at),
                          vertical ? QPointF(at, to) : QPointF(to, at), w, c});
        segs.push_back({at, from, to, w, c});
    }

    // Whether a stroke on a's line (one of `lines`, or one added in this
    // pass) runs over x..y.
    static bool covered(const Seg& a, double within, const Lines& lines, const Bridges& added, double x, double y)
    {
        if (added.covers(a, within, x, y)) return true;
        const auto [b, e] = lines.near(a.at, within);
        for (const Lines::Group* g = b; g != e; ++g)
            if (onLine(a, g->at, g->w) && lines.covers(*g, x, y)) return true;
        return false;
    }

    void bridgeGaps(std::vector<Seg>& segs, bool vertical)
    {
        std::sort(segs.begin(), segs.end(), [](const Seg& a, const Seg& b) { return a.from < b.from; });
        const size_t drawn = segs.size();
        const Lines lines(segs, drawn);
        Bridges bridges;
        for (size_t i = 0; i < drawn; ++i) {
            const Seg a = segs[i];  // segs grows below
            const double within = kLookAboutTw + (a.w + std::max(lines.maxW(), bridges.maxW())) / 2;
            // The nearest stroke on a's line that begins past its end (the
            // first in page order of those beginning there).
            size_t nj = drawn;
            const auto [b, e] = lines.near(a.at, within);
            for (const Lines::Group* g = b; g != e; ++g) {
                if (!onLine(a, g->at, g->w)) continue;
                const size_t j = lines.firstPast(*g, a.to + kOnLineTw);
                if (j != Lines::npos && segs[j].from - a.to < kHairTw && j < nj) nj = j;
            }
            if (nj == drawn) continue;
            const Seg next = segs[nj];
            if (covered(a, within, lines, bridges, a.to + kRoundTw, next.from - kRoundTw)) continue;
            const double at = (a.at + next.at) / 2;
            const double w = std::min(a.w, next.w);
            addLine(segs, vertical, at, a.to, next.from, w, a.color);
            // Two strokes ending at one point need one bridge.
            bridges.add(at, w, a.to, next.from);
        }
    }

    // The line across nearest past a's end (forward: past a.to, else before
    // a.from), less than kHairTw from it; none where a line across meets
    // that end already, or none is so near.
    static std::optional<double> crossingAhead(const Seg& a, const Lines& crossing, bool forward)
    {
        const double end = forward ? a.to : a.from;
        std::optional<double> best;
        double bestGap = kHairTw;
        const auto [b, e] = crossing.near(end, kHairTw + kLookAboutTw + (a.w + crossing.maxW()) / 2);
        for (const Lines::Group* c = b; c != e; ++c) {
            if (!crossing.passes(*c, a.at)) continue;
            const double gap = forward ? c->at - end : end - c->at;
            if (std::fabs(gap) <= kOnLineTw + (a.w + c->w) / 2) return std::nullopt;  // it meets one already
            if (gap > 0 && gap < bestGap) {
                best = c->at;
                bestGap = gap;
            }
        }
        return best;
    }

    void runOn(std::vector<Seg>& along, const Lines& lines, const Lines& crossing, bool vertical)
    {
        const size_t drawn = along.size();
        Bridges runOns;
        for (size_t i = 0; i < drawn; ++i) {
            const Seg a = along[i];  // along grows below
            const double within = kLookAboutTw + (a.w + std::max(lines.maxW(), runOns.maxW())) / 2;
            for (const bool forward : {true, false}) {
                const std::optional<double> to = crossingAhead(a, crossing, forward);
                if (!to) continue;
                const double end = forward ? a.to : a.from;
                const double from = std::min(end, *to), upTo = std::max(end, *to);
                if (covered(a, within, lines, runOns, from + kRoundTw, upTo - kRoundTw)) continue;
                addLine(along, vertical, a.at, from, upTo, a.w, a.color);
                runOns.add(a.at, a.w, from, upTo);
            }
        }
    }

    std::vector<Seg> vert_, horiz_;
    std::vector<page::Line> added_;
};

}  // namespace

void joinStrokes(page::Page& p)
{
    StrokeJoiner joiner(p);
    joiner.bridgeGaps();
    joiner.runOnToCrossings();
    joiner.addTo(p);
}

}  // namespace rpt
