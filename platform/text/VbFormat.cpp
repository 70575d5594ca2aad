/*
 * Turns numbers, dates, times and variants into text under a VB-style format pattern. The public
 * overloads reduce their value to a double or a date with a time, and isDatePattern decides which
 * way the pattern is read. Numbers go through formatNumber, which resolves named formats and picks
 * a ";" section, and on to formatNumberSection, which tokenizes that section and writes the
 * digits. Dates go through formatDateValue to formatDateTime, which walks the pattern letter by
 * letter. The two sides cross over by day serial: a number under a date pattern becomes a date,
 * and a date under a number pattern becomes its serial. No state is kept between calls; the locale
 * is passed down and supplies separators and the short date and long time patterns.
 */
#include "platform/text/VbFormat.h"

#include "platform/text/Vb.h"

#include <QList>
#include <cmath>

namespace vb {

namespace {

// ---- Patterns ----------------------------------------------------------------

// Splits at ";" outside quotes and escapes.
QList<QStringView> sections(QStringView pattern)
{
    // The sections are views into the pattern, so its text must outlive the list.
    QList<QStringView> out;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (quoted) {
            if (c == u'"') quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\\') {
            // Skipping the escaped character keeps "\;" from splitting and an escaped quote from
            // opening a quoted run.
            ++i;
        } else if (c == u';') {
            out.append(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even when it is empty, so the list has at least one entry and
    // callers may take secs[0] or first() unchecked. "0;;" gives "0", "" and "".
    out.append(pattern.mid(start));
    return out;
}

// The order matters: isNamedDate takes GeneralDate and all that follows it as date formats, so a
// new number format must stand before GeneralDate.
enum class Named { None, GeneralNumber, Currency, Fixed, Standard, Percent, Scientific,
                   YesNo, TrueFalse, OnOff, GeneralDate, LongDate, MediumDate, ShortDate,
                   LongTime, MediumTime, ShortTime };

// The name must be the whole pattern, in upper or lower case: "fixed" is found, while "Fixed;0"
// gives None and is then read character by character.
Named namedFormat(QStringView p)
{
    struct Entry { const char16_t* name; Named kind; };
    static const Entry entries[] = {
        {u"General Number", Named::GeneralNumber}, {u"Currency", Named::Currency},
        {u"Fixed", Named::Fixed}, {u"Standard", Named::Standard}, {u"Percent", Named::Percent},
        {u"Scientific", Named::Scientific}, {u"Yes/No", Named::YesNo},
        {u"True/False", Named::TrueFalse}, {u"On/Off", Named::OnOff},
        {u"General Date", Named::GeneralDate}, {u"Long Date", Named::LongDate},
        {u"Medium Date", Named::MediumDate}, {u"Short Date", Named::ShortDate},
        {u"Long Time", Named::LongTime}, {u"Medium Time", Named::MediumTime},
        {u"Short Time", Named::ShortTime},
    };
    for (const Entry& e : entries) {
        if (p.compare(QStringView(e.name), Qt::CaseInsensitive) == 0) return e.kind;
    }
    return Named::None;
}

bool isNamedDate(Named n)
{
    return n >= Named::GeneralDate;
}

// ---- Numbers -----------------------------------------------------------------

enum class Tok { Zero, Hash, Point, Comma, Percent, Exp, Literal };

struct Token {
    Tok kind;
    QString text;      // literal text; for Exp the sign character
};

// Breaks one section into tokens, so that quoted and escaped characters can no longer be taken for
// placeholders. In "0\%" the percent sign becomes a Literal and does not multiply the value by
// 100.
QList<Token> tokenizeNumber(QStringView p)
{
    QList<Token> out;
    bool pointSeen = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        switch (c.unicode()) {
        case u'"': {
            const qsizetype end = p.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            out.append({Tok::Literal, p.mid(i + 1, stop - i - 1).toString()});
            // The loop's own step then passes the closing quote. Without a closing quote the rest
            // of the section is literal and the loop ends.
            i = stop;
            break;
        }
        case u'\\':
            if (i + 1 < p.size()) out.append({Tok::Literal, QString(p[++i])});
            break;
        case u'0': out.append({Tok::Zero, {}}); break;
        case u'#': out.append({Tok::Hash, {}}); break;
        case u'.':
            // Only the first point is the decimal point; a later one stays a plain "." and is not
            // replaced by the locale's separator.
            if (pointSeen) out.append({Tok::Literal, QStringLiteral(".")});
            else { out.append({Tok::Point, {}}); pointSeen = true; }
            break;
        case u',': out.append({Tok::Comma, {}}); break;
        case u'%': out.append({Tok::Percent, {}}); break;
        // An "E" starts an exponent only with a sign right behind it; otherwise it is an ordinary
        // letter.
        case u'E': case u'e':
            if (i + 1 < p.size() && (p[i + 1] == u'+' || p[i + 1] == u'-')) {
                out.append({Tok::Exp, QString(p[i + 1])});
                ++i;
                break;
            }
            out.append({Tok::Literal, QString(c)});
            break;
        default:
            out.append({Tok::Literal, QString(c)});
            break;
        }
    }
    return out;
}

bool isPlaceholder(Tok k) { return k == Tok::Zero || k == Tok::Hash; }

// A separator goes in wherever the number of digits still to come is a multiple of three.
// "1234567" has 6 left at index 1 and 3 left at index 4, giving 1, 234 and 567.
QString groupDigits(const QString& digits, QChar sep)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

// Formats |value| (sign handled by the caller) with one section.
QString formatNumberSection(double value, QStringView section, const AppLocale& loc)
{
    const QList<Token> toks = tokenizeNumber(section);
    const qsizetype n = toks.size();

    // A point counts as the decimal point only if it stands before the exponent. The whole part
    // therefore ends at the point, else at the exponent, else at the end of the section.
    qsizetype pointAt = -1;
    qsizetype expAt = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (toks[i].kind == Tok::Point && pointAt < 0 && expAt < 0) pointAt = i;
        if (toks[i].kind == Tok::Exp && expAt < 0) expAt = i;
    }
    const qsizetype intEnd = pointAt >= 0 ? pointAt : (expAt >= 0 ? expAt : n);
    const qsizetype fracEnd = expAt >= 0 ? expAt : n;

    // Whole part: placeholders, grouping and scaling commas.
    int intPh = 0;
    // The least number of whole digits: from the first "0" on, each placeholder counts, a "#"
    // included. "#0#" has three placeholders and minInt 2, so 5 is written "05".
    int minInt = 0;
    qsizetype firstIntPh = -1;
    qsizetype lastIntPh = -1;
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (!isPlaceholder(toks[i].kind)) continue;
        if (firstIntPh < 0) firstIntPh = i;
        lastIntPh = i;
        ++intPh;
    }
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (toks[i].kind == Tok::Zero) {
            for (qsizetype j = i; j < intEnd; ++j) if (isPlaceholder(toks[j].kind)) ++minInt;
            break;
        }
    }
    bool grouping = false;
    int scale = 0;
    // A comma between the first and last whole placeholder switches grouping on; one after the
    // last divides by 1000. In "#,##0,," the first comma groups and the other two scale, so
    // 12345678 is written "12". A comma before the first placeholder has no effect.
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (toks[i].kind != Tok::Comma) continue;
        if (firstIntPh >= 0 && i > firstIntPh && i < lastIntPh) grouping = true;
        else if (lastIntPh >= 0 && i > lastIntPh) ++scale;
    }

    // Fraction part.
    int fracPh = 0;
    // Holds the position of the last "0" among the decimals, not the number of zeros: "0.0#0#"
    // gives 3, so only the fourth decimal may be dropped.
    int minFrac = 0;
    if (pointAt >= 0) {
        for (qsizetype i = pointAt + 1; i < fracEnd; ++i) {
            if (!isPlaceholder(toks[i].kind)) continue;
            ++fracPh;
            if (toks[i].kind == Tok::Zero) minFrac = fracPh;
        }
    }

    // Exponent placeholders.
    int expMin = 0;
    if (expAt >= 0) {
        for (qsizetype i = expAt + 1; i < n; ++i) {
            if (toks[i].kind == Tok::Zero) ++expMin;
            else if (toks[i].kind == Tok::Hash) { /* optional digit */ }
            else break;
        }
    }

    // Percent and scaling are applied before rounding, so that the decimals of the pattern refer
    // to the number shown: 0.125 under "0.0%" becomes 12.5 and then "12.5%".
    double v = std::fabs(value);
    for (const Token& t : toks) if (t.kind == Tok::Percent) v *= 100;
    for (int i = 0; i < scale; ++i) v /= 1000;

    int exponent = 0;
    // Zero keeps exponent 0, because its logarithm is not finite.
    if (expAt >= 0 && v != 0) {
        // The exponent is chosen so that the whole placeholders are filled. 12345 under "0.00E+00"
        // gets exponent 4 and reads "1.23E+04"; with three whole placeholders the exponent would
        // be 2.
        const int wholeDigits = std::max(intPh, 1);
        exponent = static_cast<int>(std::floor(std::log10(v))) - (wholeDigits - 1);
        double m = v / std::pow(10.0, exponent);
        // Rounding may carry into one more whole digit.
        const detail::Digits probe = detail::roundedDigits(m, fracPh);
        // 9.999 under "0.00E+00" first gets exponent 0 and would round to "10.00". The probe sees
        // two whole digits, the exponent goes up to 1 and the result is "1.00E+01". The value is
        // divided again from its unrounded form, so it is rounded only once.
        if (probe.whole.size() > wholeDigits) ++exponent;
        v = v / std::pow(10.0, exponent);
    }

    // The whole part of zero is the empty string, so 0 under "#" shows nothing and under "0" is
    // padded to "0".
    const detail::Digits d = detail::roundedDigits(v, fracPh);
    QString whole = d.whole;
    if (whole.size() < minInt) whole = QString(minInt - whole.size(), u'0') + whole;
    // roundedDigits gives exactly fracPh decimals; trailing zeros are then dropped down to
    // minFrac. 1.5 under "0.0##" goes from "500" to "5".
    QString frac = d.fraction;
    while (frac.size() > minFrac && frac.endsWith(u'0')) frac.chop(1);

    QString out;
    const QString groupedWhole = grouping ? groupDigits(whole, loc.thousandsSeparator) : QString();
    // Placeholders are filled from the right. 12345 under "00-00" has an overflow of 1, which the
    // first placeholder writes before its own digit: "123-45". When there are fewer digits than
    // placeholders, digitPos is negative for the leading ones and they write nothing.
    const qsizetype overflow = whole.size() - intPh;  // digits beyond the placeholders
    int intIndex = 0;
    int fracIndex = 0;
    bool expDigitsDone = false;
    for (qsizetype i = 0; i < n; ++i) {
        const Token& t = toks[i];
        if (i < intEnd) {
            if (isPlaceholder(t.kind)) {
                if (grouping) {
                    // With grouping, the first placeholder writes the complete number and the
                    // others only count. A literal between whole placeholders therefore comes out
                    // behind the number, not inside it.
                    if (i == firstIntPh) out += groupedWhole;
                } else {
                    if (i == firstIntPh && overflow > 0) out += whole.left(overflow);
                    const qsizetype digitPos = intIndex - (intPh - whole.size());
                    if (digitPos >= 0) out += whole[digitPos];
                }
                ++intIndex;
                continue;
            }
            if (t.kind == Tok::Comma) continue;
        }
        // Without whole placeholders the whole digits go right before the point, so 12.5 under
        // ".00" reads "12.50" and 0.5 reads ".50".
        if (i == intEnd && intPh == 0 && i == pointAt) out += whole;
        switch (t.kind) {
        case Tok::Point:
            if (i == pointAt) out += loc.decimalSeparator;
            else out += u'.';
            break;
        case Tok::Zero:
        case Tok::Hash:
            if (expAt >= 0 && i > expAt) {
                // The first placeholder after the "E" writes the entire exponent, padded to expMin
                // digits; the later ones add nothing.
                if (!expDigitsDone) {
                    out += QString::number(std::abs(exponent)).rightJustified(expMin, u'0');
                    expDigitsDone = true;
                }
            } else {
                if (fracIndex < frac.size()) out += frac[fracIndex];
                ++fracIndex;
            }
            break;
        case Tok::Comma:
            break;  // a comma among the decimals does nothing
        case Tok::Percent:
            out += u'%';
            break;
        case Tok::Exp:
            if (i == intEnd && intPh == 0 && pointAt < 0) out += whole;
            out += u'E';
            // A negative exponent shows its minus under both "E+" and "E-"; a plus is shown only
            // under "E+".
            if (exponent < 0) out += u'-';
            else if (t.text == u"+") out += u'+';
            break;
        case Tok::Literal:
            out += t.text;
            break;
        }
    }
    // With no whole placeholder, point or exponent there was no place for the digits, so they
    // follow the literals. For zero nothing is added, which lets a zero or null section made of
    // plain text show just that text.
    if (intPh == 0 && pointAt < 0 && expAt < 0) out += whole;
    return out;
}

// Named number formats are rewritten as patterns and passed through this function once more; those
// patterns are not names themselves, so the recursion stops there.
QString formatNumber(double value, QStringView pattern, const AppLocale& loc)
{
    switch (namedFormat(pattern)) {
    case Named::None: break;
    case Named::GeneralNumber: return cstr(value, loc);
    case Named::Currency: return formatNumber(value, u"#,##0.00 \"TL\"", loc);
    case Named::Fixed: return formatNumber(value, u"0.00", loc);
    case Named::Standard: return formatNumber(value, u"#,##0.00", loc);
    case Named::Percent: return formatNumber(value, u"0.00%", loc);
    case Named::Scientific: return formatNumber(value, u"0.00E+00", loc);
    case Named::YesNo: return value != 0 ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    case Named::TrueFalse: return value != 0 ? QStringLiteral("Doğru") : QStringLiteral("Yanlış");
    case Named::OnOff: return value != 0 ? QStringLiteral("Açık") : QStringLiteral("Kapalı");
    default: break;
    }
    if (pattern.isEmpty()) return cstr(value, loc);
    const QList<QStringView> secs = sections(pattern);
    // The negative section brings its own sign, as formatNumberSection works on the absolute
    // value: -5 under "0;(0)" reads "(5)". If that section is empty, the first one is used and the
    // minus is added below.
    if (value < 0 && secs.size() >= 2 && !secs[1].isEmpty()) {
        return formatNumberSection(value, secs[1], loc);
    }
    // The test is on the value before rounding, so 0.001 under "0.00;;\-" still uses the first
    // section and reads "0.00".
    if (value == 0 && secs.size() >= 3 && !secs[2].isEmpty()) {
        return formatNumberSection(0, secs[2], loc);
    }
    if (secs[0].isEmpty()) return cstr(value, loc);
    QString out = formatNumberSection(value, secs[0], loc);
    // A value that rounds to zero shows no minus sign.
    if (value < 0) {
        // The sign is decided on the finished text, after percent, scaling and rounding: -0.004
        // reads "0.00" under "0.00" but "-0.40%" under "0.00%". The minus goes before leading
        // literals too.
        bool anyDigit = false;
        for (QChar c : out) {
            if (c >= u'1' && c <= u'9') { anyDigit = true; break; }
        }
        if (anyDigit) out.prepend(u'-');
    }
    return out;
}

// ---- Dates -----------------------------------------------------------------

QString formatDateTime(const QDate& date, const QTime& time, QStringView pattern, const AppLocale& loc);

// Qt counts Monday as 1 and Sunday as 7. The remainder turns Sunday into 0 and the added 1 makes
// it the first day, with Monday 2 and Saturday 7.
int weekdaySundayFirst(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1;  // 1 = Sunday … 7 = Saturday
}

// Near the end of s the view is cut short and simply compares unequal, so callers need no length
// check.
bool startsWithCi(QStringView s, qsizetype i, QStringView what)
{
    return s.mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Looks through the whole pattern beforehand, because the marker usually stands behind the hour it
// affects. Quoted and escaped text is skipped, so the word in quotes does not switch to the
// 12-hour clock.
bool hasAmPmToken(QStringView p)
{
    bool quoted = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (quoted) { if (p[i] == u'"') quoted = false; continue; }
        if (p[i] == u'"') { quoted = true; continue; }
        if (p[i] == u'\\') { ++i; continue; }
        if (startsWithCi(p, i, u"am/pm") || startsWithCi(p, i, u"a/p") || startsWithCi(p, i, u"ampm")) {
            return true;
        }
    }
    return false;
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

// Quotes, escapes, AM/PM markers and separators are handled first, then runs of one letter. The
// "ddddd" and "ttttt" runs call this function again with the locale's own patterns, so those
// patterns must not contain the run they stand for, or the recursion would not end.
QString formatDateTime(const QDate& date, const QTime& time, QStringView p, const AppLocale& loc)
{
    const bool twelveHour = hasAmPmToken(p);
    QString out;
    // Tells minutes from months for "m" and "mm". In "dd.mm.yyyy hh:mm" the first "mm" is the
    // month and the second the minutes, because the last token before it was an hour.
    bool afterHour = false;
    const int hour = time.hour();
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p[i];
        if (c == u'"') {
            const qsizetype end = p.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            out += p.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < p.size()) out += p[i + 1];
            i += 2;
            continue;
        }
        // The markers must be tested before the letter runs and the "/" separator, or the "m"
        // would be read as a month and the slash replaced. The case of the first letter decides
        // the case of the output; "ampm" takes the locale's words instead.
        if (startsWithCi(p, i, u"am/pm")) {
            const QString s = hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += c.isLower() ? s.toLower() : s;
            i += 5;
            continue;
        }
        if (startsWithCi(p, i, u"a/p")) {
            const QString s = hour < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += c.isLower() ? s.toLower() : s;
            i += 3;
            continue;
        }
        if (startsWithCi(p, i, u"ampm")) {
            out += hour < 12 ? loc.amDesignator : loc.pmDesignator;
            i += 4;
            continue;
        }
        if (c == u'/') { out += loc.dateSeparator(); ++i; continue; }
        if (c == u':') { out += loc.timeSeparator; ++i; continue; }

        const QChar lc = c.toLower();
        qsizetype run = 1;
        while (i + run < p.size() && p[i + run].toLower() == lc) ++run;
        bool token = true;
        switch (lc.unicode()) {
        case u'd':
            if (run == 1) out += QString::number(date.day());
            else if (run == 2) out += twoDigits(date.day());
            else if (run == 3) out += AppLocale::dayAbbreviations().at(weekdaySundayFirst(date) - 1);
            else if (run == 4) out += AppLocale::dayNames().at(weekdaySundayFirst(date) - 1);
            else if (run == 5) out += formatDateTime(date, time, loc.shortDateFormat, loc);
            else out += formatDateTime(date, time, u"d mmmm yyyy dddd", loc);
            break;
        case u'w':
            if (run == 1) {
                out += QString::number(weekdaySundayFirst(date));
            } else {
                // Weeks start on Sunday and week 1 is the one holding 1 January. In 2010 that day
                // was a Friday (6), so 2 January gives (2+6-2)/7+1 = 1 and Sunday 3 January gives
                // 7/7+1 = 2.
                const QDate jan1(date.year(), 1, 1);
                const int week = (date.dayOfYear() + weekdaySundayFirst(jan1) - 2) / 7 + 1;
                out += QString::number(week);
            }
            break;
        case u'm':
            // Only one or two letters can mean minutes; "mmm" and longer are month names even
            // right after an hour.
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += twoDigits(date.month());
            } else if (run == 3) {
                out += AppLocale::monthAbbreviations().at(date.month() - 1);
            } else {
                out += AppLocale::monthNames().at(date.month() - 1);
            }
            break;
        case u'q':
            // Integer division groups the months by three: May gives (5-1)/3+1 = 2.
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case u'y':
            if (run == 1) out += QString::number(date.dayOfYear());
            else if (run == 2) out += twoDigits(date.year() % 100);
            else out += QString::number(date.year()).rightJustified(4, u'0');
            break;
        case u'h': {
            int h = hour;
            // Hour 0 and hour 12 both read 12, and 13 reads 1.
            if (twelveHour) { h %= 12; if (h == 0) h = 12; }
            out += run == 1 ? QString::number(h) : twoDigits(h);
            break;
        }
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case u't':
            // Fewer than five letters are no time token; they are copied as they stand and leave
            // afterHour unchanged.
            if (run >= 5) out += formatDateTime(date, time, loc.longTimeFormat, loc);
            else { out += p.mid(i, run); token = false; }
            break;
        case u'c':
            out += cstr(QDateTime(date, time), loc);
            break;
        default:
            out += p.mid(i, run);
            token = false;
            break;
        }
        // Copied text does not reset the flag, so in "hh.mm" the "mm" is still minutes. Any other
        // date or time token clears it.
        if (token) afterHour = lc == u'h';
        i += run;
    }
    return out;
}

// An invalid date gives an empty text, while an invalid time counts as midnight.
QString formatDateValue(const QDate& date, const QTime& time, QStringView pattern, const AppLocale& loc)
{
    if (!date.isValid()) return {};
    const QTime t = time.isValid() ? time : QTime(0, 0);
    switch (namedFormat(pattern)) {
    case Named::GeneralDate: return cstr(QDateTime(date, t), loc);
    case Named::LongDate: return formatDateTime(date, t, u"dddddd", loc);
    case Named::MediumDate: return formatDateTime(date, t, u"dd-mmm-yy", loc);
    case Named::ShortDate: return formatDateTime(date, t, u"ddddd", loc);
    case Named::LongTime: return formatDateTime(date, t, u"ttttt", loc);
    case Named::MediumTime: return formatDateTime(date, t, u"hh:nn AMPM", loc);
    case Named::ShortTime: return formatDateTime(date, t, u"hh:nn", loc);
    case Named::None: break;
    // What is left here are the named number formats, applied to the day serial: 31.12.1899 under
    // "Fixed" is the serial 1 with two decimals.
    default: return formatNumber(toDateSerial(QDateTime(date, t)), pattern, loc);
    }
    if (pattern.isEmpty()) return cstr(QDateTime(date, t), loc);
    if (!isDatePattern(pattern)) return formatNumber(toDateSerial(QDateTime(date, t)), pattern, loc);
    // Date patterns have no sections by sign, so only the part before the first ";" is used.
    return formatDateTime(date, t, sections(pattern).first(), loc);
}

}  // namespace

// A known name settles the question by its kind. Otherwise only the first section is read: one "0"
// or "#" outside quotes and escapes makes it a number pattern, even after date letters, and
// without them at least one date letter is needed. Plain text in a number pattern should be quoted
// or escaped all the same, since formatNumberSection gives "E+", "," and "%" a meaning.
bool isDatePattern(QStringView pattern)
{
    const Named named = namedFormat(pattern);
    if (named != Named::None) return isNamedDate(named);
    bool quoted = false;
    bool dateLetter = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (quoted) { if (c == u'"') quoted = false; continue; }
        if (c == u'"') { quoted = true; continue; }
        if (c == u'\\') { ++i; continue; }
        if (c == u';') break;
        if (c == u'0' || c == u'#') return false;
        switch (c.toLower().unicode()) {
        case u'd': case u'm': case u'y': case u'h': case u'n': case u's':
        case u'w': case u'q': case u'c': case u't':
            dateLetter = true;
            break;
        default:
            break;
        }
    }
    return dateLetter;
}

QString format(double value, QStringView pattern, const AppLocale& locale)
{
    if (!pattern.isEmpty() && isDatePattern(pattern)) {
        const QDateTime dt = fromDateSerial(value);
        // A serial that yields no valid date-time raises error 6, unlike an invalid QDateTime or
        // QTime, which gives an empty text.
        if (!dt.isValid()) throw VbError::overflow();
        return formatDateValue(dt.date(), dt.time(), pattern, locale);
    }
    return formatNumber(value, pattern, locale);
}

QString formatInteger(qint64 value, QStringView pattern, const AppLocale& locale)
{
    // Without a pattern the value stays an integer and keeps all its digits. With one it passes
    // through double and the rounding to 15 significant digits.
    if (pattern.isEmpty()) return QString::number(value);
    return format(static_cast<double>(value), pattern, locale);
}

QString format(const QDateTime& value, QStringView pattern, const AppLocale& locale)
{
    if (!value.isValid()) return {};
    return formatDateValue(value.date(), value.time(), pattern, locale);
}

QString format(const QDate& value, QStringView pattern, const AppLocale& locale)
{
    // Midnight is left out by cstr, so an empty pattern shows the date alone.
    return formatDateValue(value, QTime(0, 0), pattern, locale);
}

QString format(const QTime& value, QStringView pattern, const AppLocale& locale)
{
    if (!value.isValid()) return {};
    // The zero date is left out by cstr, so an empty pattern shows the time alone; a date letter
    // in the pattern would print 30.12.1899.
    return formatDateValue(zeroDate(), value, pattern, locale);
}

QString format(const QVariant& value, QStringView pattern, const AppLocale& locale)
{
    // A null value uses the fourth section of a number pattern, formatted as zero: under
    // 0;-0;0;"yok" it reads "yok". With fewer sections, or a date pattern, the result is empty.
    if (!value.isValid() || value.isNull()) {
        const QList<QStringView> secs = sections(pattern);
        if (secs.size() >= 4 && !isDatePattern(pattern)) return formatNumberSection(0, secs[3], locale);
        return {};
    }
    switch (value.metaType().id()) {
    case QMetaType::QDate: return format(value.toDate(), pattern, locale);
    case QMetaType::QDateTime: return format(value.toDateTime(), pattern, locale);
    case QMetaType::QTime: return format(value.toTime(), pattern, locale);
    case QMetaType::Bool:
        if (pattern.isEmpty()) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        // True counts as -1, as in VB, so it reads "-1" under "0" and "Evet" under "Yes/No".
        return format(value.toBool() ? -1.0 : 0.0, pattern, locale);
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        const QString s = value.toString();
        if (pattern.isEmpty()) return s;
        // Under a date pattern a date text is a date, even where the
        // locale's thousands point would also read it as a number.
        if (isDatePattern(pattern)) {
            if (const auto d = parseDate(s)) return format(*d, pattern, locale);
        }
        // Under a number pattern the number reading comes first and a date text falls back to its
        // serial. Text that is neither is returned unchanged, whatever the pattern.
        if (const auto n = parseNumber(s, locale)) return format(*n, pattern, locale);
        if (const auto d = parseDate(s)) return format(*d, pattern, locale);
        return s;
    }
    // The 64-bit types are taken out before the conversion to double below, so that long values
    // without a pattern keep their digits.
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return formatInteger(value.toLongLong(), pattern, locale);
    default:
        break;
    }
    bool ok = false;
    // The remaining types are formatted if they convert to double; otherwise their plain text is
    // returned and the pattern is ignored.
    const double d = value.toDouble(&ok);
    if (ok) return format(d, pattern, locale);
    return value.toString();
}

}  // namespace vb
