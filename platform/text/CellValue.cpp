/*
 * Sorts a displayed text into number, date, date with hour, or hour by three anchored patterns and
 * computes the double a spreadsheet stores for it. The first pattern that matches decides. A text
 * that matches none, or names an impossible date or hour, leaves as the default value: kind Text,
 * number 0.
 */
#include "platform/text/CellValue.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace text {

namespace {

constexpr qint64 kSerialEpoch = 2415019;  // Julian day of 30.12.1899

}  // namespace

const char* CellValue::format() const
{
    switch (kind) {
    case Kind::Date: return "dd.mm.yyyy";
    case Kind::DateTime: return "dd.mm.yyyy hh:mm";
    case Kind::Time: return "hh:mm";
    default: return "";
    }
}

CellValue cellValueOf(const QString& shown)
{
    // A zero may lead only when it stands alone before the point: "0.5" is a number, "0344" is
    // not. Fifteen whole digits is the most a double surely holds exactly.
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]+)?$"));
    static const QRegularExpression dateTime(
        QStringLiteral("^([0-9]{2})\\.([0-9]{2})\\.([0-9]{4})(?: ([0-9]{2}):([0-9]{2}))?$"));
    static const QRegularExpression hour(QStringLiteral("^([0-9]{2}):([0-9]{2})$"));
    CellValue v;
    if (shown.size() > 32)
        return v;
    if (number.match(shown).hasMatch()) {
        v.kind = CellValue::Kind::Number;
        v.number = shown.toDouble();
        return v;
    }
    if (const auto m = dateTime.match(shown); m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        // Spreadsheets count days from 1900 on; an earlier or impossible date stays a text.
        if (!d.isValid() || d.year() < 1900)
            return v;
        // 01.01.1900 gives 2, since 30.12.1899 is day 0.
        double serial = double(d.toJulianDay() - kSerialEpoch);
        if (m.hasCaptured(4)) {
            const QTime t(m.captured(4).toInt(), m.captured(5).toInt());
            if (!t.isValid())
                return v;
            serial += t.msecsSinceStartOfDay() / 86400000.0;
            v.kind = CellValue::Kind::DateTime;
        } else {
            v.kind = CellValue::Kind::Date;
        }
        v.number = serial;
        return v;
    }
    if (const auto m = hour.match(shown); m.hasMatch()) {
        const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
        if (!t.isValid())
            return v;
        // "07:30" is 27000 of 86400 seconds, so 0.3125.
        v.kind = CellValue::Kind::Time;
        v.number = t.msecsSinceStartOfDay() / 86400000.0;
    }
    return v;
}

}  // namespace text
