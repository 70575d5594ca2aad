#pragma once
// Pages of cards read back as the one who cuts them out reads them: every
// card once and in the order of the list, each card whole on one page (its
// top and its foot on the same page, its parts where they stand on every
// other card), no text showing under a photo, and a back side whose cards lie
// behind their fronts when the sheets are printed on both sides.

#include "platform/report/Document.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace cardpages {

// What marks one card: a control at its top and one at its foot that every
// card prints, and a value that tells the cards apart (empty: a side that
// prints nothing of the student).
struct Card {
    QString top, foot, key;
};

// The box of item `it` when it is the control `name`.
inline std::optional<QRectF> boxOf(const rpt::page::Item& it, const QString& name)
{
    return std::visit(
        [&](const auto& x) -> std::optional<QRectF> {
            if (x.name != name) return std::nullopt;
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, rpt::page::Line>)
                return QRectF(x.a, x.b).normalized();
            else
                return x.box;
        },
        it);
}

// The boxes of control `name` on page `p`, in reading order (down, then
// across: cards side by side share their top).
inline std::vector<QRectF> boxes(const rpt::page::Page& p, const QString& name)
{
    std::vector<QRectF> b;
    for (const auto& it : p.items)
        if (const auto r = boxOf(it, name)) b.push_back(*r);
    std::sort(b.begin(), b.end(), [](const QRectF& x, const QRectF& y) {
        if (std::abs(x.top() - y.top()) > 1) return x.top() < y.top();
        return x.left() < y.left();
    });
    return b;
}

// The texts of control `name` on page `p`, in reading order.
inline QStringList texts(const rpt::page::Page& p, const QString& name)
{
    std::vector<std::pair<QRectF, QString>> t;
    for (const auto& it : p.items)
        if (const auto* x = std::get_if<rpt::page::Text>(&it); x && x->name == name)
            t.emplace_back(x->box, x->lines.join(u' '));
    std::stable_sort(t.begin(), t.end(), [](const auto& x, const auto& y) {
        if (std::abs(x.first.top() - y.first.top()) > 1) return x.first.top() < y.first.top();
        return x.first.left() < y.first.left();
    });
    QStringList s;
    for (const auto& [b, m] : t) s << m;
    return s;
}

// The faults of a run of cards, one line each; empty when there are none.
// `keys`: the key values the cards must print, in order (ignored for a side
// without a key).
inline QString faults(const rpt::Document& d, const Card& c, const QStringList& keys)
{
    QStringList f;
    QStringList printed;
    std::optional<QPointF> footAt, keyAt;  // offsets from the top, as on the first card
    for (int i = 0; i < d.count(); ++i) {
        const rpt::page::Page& p = d.page(i);
        const std::vector<QRectF> tops = boxes(p, c.top), feet = boxes(p, c.foot);
        const std::vector<QRectF> keyBoxes = c.key.isEmpty() ? std::vector<QRectF>{} : boxes(p, c.key);
        if (tops.size() != feet.size() || (!c.key.isEmpty() && keyBoxes.size() != tops.size())) {
            f << QStringLiteral("page %1: %2 card tops, %3 feet, %4 keys: a card split over a page")
                     .arg(i + 1)
                     .arg(tops.size())
                     .arg(feet.size())
                     .arg(keyBoxes.size());
            continue;
        }
        if (tops.empty()) f << QStringLiteral("page %1: no card").arg(i + 1);
        for (size_t k = 0; k < tops.size(); ++k) {
            const QPointF foot = feet[k].topLeft() - tops[k].topLeft();
            if (!footAt) footAt = foot;
            if (std::abs(foot.x() - footAt->x()) > 1 || std::abs(foot.y() - footAt->y()) > 1)
                f << QStringLiteral("page %1 card %2: its foot stands apart from its top").arg(i + 1).arg(k + 1);
            if (c.key.isEmpty()) continue;
            const QPointF key = keyBoxes[k].topLeft() - tops[k].topLeft();
            if (!keyAt) keyAt = key;
            if (std::abs(key.x() - keyAt->x()) > 1 || std::abs(key.y() - keyAt->y()) > 1)
                f << QStringLiteral("page %1 card %2: its value stands apart from its top").arg(i + 1).arg(k + 1);
        }
        if (!c.key.isEmpty()) printed << texts(p, c.key);
        // A text printed under a photo shows in the strips the photo leaves.
        for (const auto& it : p.items) {
            const auto* foto = std::get_if<rpt::page::Image>(&it);
            if (!foto) continue;
            for (const auto& ot : p.items)
                if (const auto* t = std::get_if<rpt::page::Text>(&ot);
                    t && !t->lines.join(QString()).trimmed().isEmpty() && t->box.intersected(foto->box).width() > 1 &&
                    t->box.intersected(foto->box).height() > 1)
                    f << QStringLiteral("page %1: \"%2\" (%3) under a photo")
                             .arg(i + 1)
                             .arg(t->lines.join(u' '), t->name);
        }
    }
    if (!c.key.isEmpty() && printed != keys)
        f << QStringLiteral("cards printed %1, expected %2").arg(printed.join(u'|'), keys.join(u'|'));
    return f.join(u'\n');
}

// The faults of a back side against its front: as many sheets, as many
// cards on each, each back lying behind its front (its top within
// `tolerance` twips of its front's, the sheet turned over its long edge).
inline QString pairingFaults(const rpt::Document& front, const QString& frontTop, const rpt::Document& back,
                             const QString& backTop, double tolerance)
{
    QStringList f;
    if (front.count() != back.count())
        return QStringLiteral("%1 front sheets, %2 backs").arg(front.count()).arg(back.count());
    for (int i = 0; i < front.count(); ++i) {
        const std::vector<QRectF> a = boxes(front.page(i), frontTop), b = boxes(back.page(i), backTop);
        if (a.size() != b.size()) {
            f << QStringLiteral("sheet %1: %2 fronts, %3 backs").arg(i + 1).arg(a.size()).arg(b.size());
            continue;
        }
        for (size_t k = 0; k < a.size(); ++k)
            if (std::abs(a[k].top() - b[k].top()) > tolerance)
                f << QStringLiteral("sheet %1 card %2: back at %3, front at %4 twips")
                         .arg(i + 1)
                         .arg(k + 1)
                         .arg(b[k].top())
                         .arg(a[k].top());
    }
    return f.join(u'\n');
}

}  // namespace cardpages
