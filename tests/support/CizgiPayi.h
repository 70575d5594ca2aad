#pragma once
// The texts of a layout that come nearer their lines than the engine keeps
// elsewhere (rpt::kTextClearTw), one line each for a test's failure message.

#include "platform/report/PageCheck.h"

#include <QString>
#include <QStringList>

namespace testsupport {

inline QString cizgiyeYakinMetinler(const rpt::Document& d)
{
    QStringList l;
    const auto mm = [](double tw) { return QString::number(tw / rpt::kTextClearTw * 0.4, 'f', 2) + QStringLiteral(" mm"); };
    for (const rpt::TextClearance& c : rpt::textClearances(d)) {
        if (c.across && *c.across < rpt::kTextClearTw)
            l << QStringLiteral("%1 \"%2\" (page %3): %4 from the line over or under it")
                     .arg(c.control, c.text).arg(c.page).arg(mm(*c.across));
        if (c.along && *c.along < rpt::kTextClearTw)
            l << QStringLiteral("%1 \"%2\" (page %3): %4 from the line beside it")
                     .arg(c.control, c.text).arg(c.page).arg(mm(*c.along));
    }
    return l.join(u'\n');
}

}  // namespace testsupport
