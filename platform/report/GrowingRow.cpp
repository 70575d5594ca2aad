#include "platform/report/GrowingRow.h"

#include "platform/report/Section.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace rpt {

namespace {

// What a framed text keeps from each of its borders (the engine's inset),
// and a hair more, so that a line judged to fit here fits there as well.
constexpr double kBorderInset = 30;
constexpr double kSlack = 2;
constexpr double kReachesFoot = 1;  // how near the foot a control counts as reaching it

struct RowShape {
    double height = 0;
    std::vector<std::pair<Control*, double>> cells;  // controls down to the foot, with their heights
    struct Rule {
        LineControl* line;
        bool p2;       // the end at the foot: p2, else p1
        double foot;   // where that end lies as designed
    };
    std::vector<Rule> rules;  // vertical rules down to the foot
    std::vector<TextControl*> growing;
    int maxLines = 2;
};

// Where the engine looks for a stroke along a text's side: a stroke this
// near outside the side, or this far inside it, keeps the text off it.
constexpr double kStrokeNear = 20;
constexpr double kStrokeReach = 80;

// The room the engine leaves a text between its sides: an inset from its own
// border and from a neighbour's border or an upright rule along either side,
// counted from the stroke nearest the inside.
double roomOf(const TextControl& t, const Section& row)
{
    auto along = [&](double x, bool fromLeft) {
        double inside = -1e9;  // no stroke
        auto stroke = [&](double sx, double top, double bottom) {
            if (std::abs(sx - x) > kStrokeReach || top >= t.rect.bottom() - 1 || bottom <= t.top() + 1) return;
            const double in = fromLeft ? sx - x : x - sx;
            if (in >= -kStrokeNear) inside = std::max(inside, in);
        };
        for (int i = 0; i < row.count(); ++i) {
            const Control* c = row.at(i);
            if (c == &t || !c->visible) continue;
            if (c->kind() == ControlKind::Line) {
                const auto* l = static_cast<const LineControl*>(c);
                if (std::abs(l->p1.x() - l->p2.x()) < 1)
                    stroke(l->p1.x(), std::min(l->p1.y(), l->p2.y()), std::max(l->p1.y(), l->p2.y()));
            } else if (c->kind() == ControlKind::Label || c->kind() == ControlKind::Field) {
                const auto* n = static_cast<const TextControl*>(c);
                if (n->borders.left) stroke(n->left(), n->top(), n->rect.bottom());
                if (n->borders.right) stroke(n->rect.right(), n->top(), n->rect.bottom());
            }
        }
        return inside;
    };
    const double l = along(t.left(), true), r = along(t.rect.right(), false);
    double left = t.borders.left || l >= -kStrokeNear ? kBorderInset + std::max(0.0, l) : 0;
    double right = t.borders.right || r >= -kStrokeNear ? kBorderInset + std::max(0.0, r) : 0;
    if (left + right > t.width() / 2) left = right = 0;  // too narrow to spare it
    return t.width() - left - right - kSlack;
}

double linesNeeded(const TextControl& t, const Section& row, int maxLines)
{
    if (t.text.isEmpty()) return 1;
    const double room = roomOf(t, row);
    // Most values fit on their line: measured whole, they need no breaking.
    if (!t.text.contains(u'\n') && !t.text.contains(u'\r') && TextMeasurer::width(t.font, t.text) <= room) return 1;
    return std::min<qsizetype>(maxLines, TextMeasurer::breakLines(t.font, t.text, room).size());
}

}  // namespace

void letRowGrow(Section& row, const QStringList& fields, int maxLines)
{
    auto shape = std::make_shared<RowShape>();
    shape->height = row.height;
    shape->maxLines = std::max(1, maxLines);
    // The row's foot: where its lowest cell or rule ends (the band may
    // reach a little below it).
    double foot = 0;
    for (int i = 0; i < row.count(); ++i) {
        const Control* c = row.at(i);
        if (c->kind() == ControlKind::Line) {
            const auto* l = static_cast<const LineControl*>(c);
            foot = std::max({foot, l->p1.y(), l->p2.y()});
        } else if (c->kind() != ControlKind::PageBreak) {
            foot = std::max(foot, c->rect.bottom());
        }
    }
    for (int i = 0; i < row.count(); ++i) {
        Control* c = row.at(i);
        if (c->kind() == ControlKind::Line) {
            auto* l = static_cast<LineControl*>(c);
            if (std::abs(l->p1.x() - l->p2.x()) >= 1) continue;
            if (l->p2.y() >= foot - kReachesFoot) shape->rules.push_back({l, true, l->p2.y()});
            else if (l->p1.y() >= foot - kReachesFoot) shape->rules.push_back({l, false, l->p1.y()});
        } else if (c->kind() != ControlKind::PageBreak && c->rect.bottom() >= foot - kReachesFoot) {
            shape->cells.push_back({c, c->height()});
        }
    }
    for (const QString& name : fields)
        if (TextControl* t = row.text(name)) {
            t->wordWrap = true;
            shape->growing.push_back(t);
        }
    auto before = std::move(row.onFormat);
    row.onFormat = [shape, before](Section& s) {
        if (before) before(s);
        double extra = 0;
        for (const TextControl* t : shape->growing)
            if (t->visible)
                extra = std::max(extra, (linesNeeded(*t, s, shape->maxLines) - 1) * TextMeasurer::lineHeight(t->font));
        for (auto& [c, h] : shape->cells) c->setHeight(h + extra);
        for (const RowShape::Rule& r : shape->rules) (r.p2 ? r.line->p2 : r.line->p1).setY(r.foot + extra);
        s.height = shape->height + extra;
    };
}

}  // namespace rpt
