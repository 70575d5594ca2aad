/*
 * Derives school-year texts from dates, checks them, and merges stored years with a default for
 * the sign-in list.
 */
#include "app/SchoolYear.h"

#include <QRegularExpression>

namespace app {

QString schoolYearOf(const QDate& day)
{
    const int first = day.month() >= 9 ? day.year() : day.year() - 1;
    return QStringLiteral("%1-%2").arg(first).arg(first + 1);
}

QString loginDefaultYear(const QDate& day)
{
    return QStringLiteral("%1-%2").arg(day.year()).arg(day.year() + 1);
}

bool isValidSchoolYear(const QString& year)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{4})$"));
    const auto m = re.match(year);
    // "2026-2028" fits the pattern but fails here, as 2028 is not 2026 + 1.
    return m.hasMatch() && m.captured(2).toInt() == m.captured(1).toInt() + 1;
}

QStringList loginYearChoices(const QStringList& storedNewestFirst, const QString& defaultYear,
                             int* selected)
{
    QStringList list;
    for (const QString& y : storedNewestFirst)
        list << y.trimmed();
    int found = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].startsWith(defaultYear)) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        list << defaultYear;
        // The default goes to the end, yet row 0 is selected: the newest stored year, or the
        // default itself if none are stored.
        found = 0;
    }
    if (selected)
        *selected = found;
    return list;
}

}  // namespace app
