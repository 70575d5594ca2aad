#include "platform/report/GrowingRow.h"

#include "platform/report/Section.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace rpt {

namespace {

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

// The lines a value takes in its cell, as the engine breaks it there (also
// where a framed shape or a neighbour's border keeps it off a side).
double linesNeeded(const TextControl& t, const Section& row, int maxLines)
{
    if (t.text.isEmpty()) return 1;
    return double(std::clamp<qsizetype>(linesInBox(t, row).size(), 1, maxLines));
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

void shareBaseline(TextControl& t, const TextControl& caption)
{
    const double theirs = caption.top() + TextMeasurer::firstBaseline(caption.font, 1, 0, caption.height());
    t.setTop(theirs - TextMeasurer::firstBaseline(t.font, 1, 0, t.height()));
}

}  // namespace rpt
