#pragma once
// School-year texts "yyyy-yyyy" and the year list of the sign-in window.

#include <QDate>
#include <QString>
#include <QStringList>

namespace app {

// The school year a day belongs to, September to August:
// 13.12.2026 → "2026-2027", 15.03.2027 → "2026-2027".
QString schoolYearOf(const QDate& day);

// The sign-in window's default year: the calendar year of the day and the
// next one, whatever the month (15.03.2027 → "2027-2028").
QString loginDefaultYear(const QDate& day);

// A school year becomes a folder name, so it must be exactly four digits,
// a hyphen and the next year's four digits.
bool isValidSchoolYear(const QString& year);

// The sign-in window's year list: the stored years newest first, then the
// default year when no stored year begins with it. `selected` receives the
// row to select: the first row beginning with the default year, else row 0.
QStringList loginYearChoices(const QStringList& storedNewestFirst, const QString& defaultYear,
                             int* selected);

}  // namespace app
