#pragma once
// VB's Format with user-defined patterns, printed with the AppLocale's
// separators and the program's Turkish month and day names.
//
// Numbers: "0" digit, "#" optional digit, "." decimal separator (printed as
// the locale's), "," thousands grouping (or, just before the decimal point,
// scaling by 1000), "%" percent, "E+"/"E-" exponent, "\x" and "…" literals,
// up to four sections "positive;negative;zero;null". A pattern made of "#"
// only prints nothing for 0 ("###,###,###" → ""), and "#.00" prints 0.5 as
// ".50". Rounding is half away from zero.
//
// Dates: d dd ddd dddd ddddd(short date) dddddd(long date), w ww, m mm mmm
// mmmm, q, y yy yyyy, h hh, n nn, s ss, ttttt, c, AM/PM, A/P, AMPM, "/" date
// separator, ":" time separator; letters in any case. "m"/"mm" right after an
// hour means minutes ("HH:MM", "yyyymmddHHMMss"); "h"/"hh" is 24-hour unless
// an AM/PM token is present.
//
// Named formats: "General Number", "Currency", "Fixed", "Standard",
// "Percent", "Scientific", "Yes/No", "True/False", "On/Off", "General Date",
// "Long Date", "Medium Date", "Short Date", "Long Time", "Medium Time",
// "Short Time".

#include "platform/text/AppLocale.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <concepts>

namespace vb {

using text::AppLocale;

QString format(double value, QStringView pattern, const AppLocale& locale = AppLocale::current());
QString formatInteger(qint64 value, QStringView pattern, const AppLocale& locale = AppLocale::current());
// Any whole-number type (int, qint64, uint, std::int64_t, …).
template <std::integral T>
    requires(!std::same_as<T, bool>)
QString format(T value, QStringView pattern, const AppLocale& locale = AppLocale::current())
{
    return formatInteger(static_cast<qint64>(value), pattern, locale);
}
QString format(const QDateTime& value, QStringView pattern, const AppLocale& locale = AppLocale::current());
QString format(const QDate& value, QStringView pattern, const AppLocale& locale = AppLocale::current());
QString format(const QTime& value, QStringView pattern, const AppLocale& locale = AppLocale::current());

// A value of any kind, as VB's Format takes a Variant: Null (an invalid
// QVariant) gives "" (or the fourth section); a number, or a text that reads
// as one under the locale, is formatted as a number, or as a date serial when
// the pattern is a date pattern; a date, or a text that reads as a date, as a
// date (under a date pattern a date text is taken as a date first, so
// "12.05.2010" stays a date where "." groups thousands); any other text is
// returned unchanged. A day serial outside the date range raises error 6.
QString format(const QVariant& value, QStringView pattern, const AppLocale& locale = AppLocale::current());

// True when the pattern formats dates (it has date or time letters and no
// digit placeholders).
bool isDatePattern(QStringView pattern);

}  // namespace vb
