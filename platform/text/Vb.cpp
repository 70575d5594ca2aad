/*
 * Provides Visual Basic's text, number and date functions on Qt types, with 1-based positions and
 * failures thrown as VbError. Number texts run through parseLocaleNumber(), which reports a
 * status; parseNumber() turns a failure into nullopt, and cdbl() turns it into the matching error
 * for ccur() and clng() to pass on. val() is the lenient reader that takes what it can. Rounding
 * meets in round(), which falls back on decimal digits near a half. Dates travel as QDateTime or
 * as day serials counted from zeroDate().
 */
#include "platform/text/Vb.h"

#include "platform/text/VbFormat.h"

#include <cmath>
#include <limits>

namespace vb {

VbError VbError::invalidCall()
{
    return VbError(InvalidCall, QStringLiteral("Geçersiz yordam çağrısı veya bağımsız değişken"));
}

VbError VbError::overflow()
{
    return VbError(Overflow, QStringLiteral("Taşma"));
}

VbError VbError::typeMismatch()
{
    return VbError(TypeMismatch, QStringLiteral("Tür uyuşmazlığı"));
}

// ---- Texts ---------------------------------------------------------------

QString left(QStringView s, qsizetype n)
{
    // A length beyond the end yields the whole text; a negative one is refused here because
    // QStringView would not raise an error for it.
    if (n < 0) throw VbError::invalidCall();
    return s.left(n).toString();
}

QString right(QStringView s, qsizetype n)
{
    if (n < 0) throw VbError::invalidCall();
    return s.right(n).toString();
}

QString mid(QStringView s, qsizetype start, qsizetype length)
{
    // Positions count from 1, and a start past the end is an empty result, not an error. A
    // negative length means the rest of the text. mid("Ankara", 3, 2) starts at index 2 and gives
    // "ka".
    if (start < 1) throw VbError::invalidCall();
    if (start > s.size()) return {};
    const qsizetype from = start - 1;
    // Comparing with the remaining size avoids adding start and length, which could overflow.
    if (length < 0 || length > s.size() - from) return s.mid(from).toString();
    return s.mid(from, length).toString();
}

QString ltrim(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i).toString();
}

QString rtrim(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n).toString();
}

// One letter or digit besides the prompt is enough to return the whole text, with any prompts
// still in it. "__.__.____" with prompt "_" gives an empty text. The prompt is tested first, so it
// does not count as input even when it is a digit itself.
QString maskedValue(QStringView shown, QChar prompt)
{
    bool promptSeen = false;
    for (QChar c : shown) {
        if (c == prompt)
            promptSeen = true;
        else if (c.isLetterOrNumber())
            return shown.toString();
    }
    // Literals alone ("-", ".") are what the user typed into a plain box.
    if (promptSeen || trim(shown).isEmpty())
        return {};
    return shown.toString();
}

// Removes U+0020 alone; tabs and line breaks stay. On a text of blanks the first loop reaches n,
// and the second has nothing left to do.
QString trim(QStringView s)
{
    qsizetype i = 0;
    qsizetype n = s.size();
    while (i < n && s[i] == u' ') ++i;
    while (n > i && s[n - 1] == u' ') --n;
    return s.mid(i, n - i).toString();
}

QString space(qsizetype n)
{
    return stringOf(n, u' ');
}

QString stringOf(qsizetype n, QChar c)
{
    if (n < 0) throw VbError::invalidCall();
    return QString(n, c);
}

qsizetype inStr(QStringView s, QStringView find, qsizetype start)
{
    if (start < 1) throw VbError::invalidCall();
    // Tested before the empty search text, so looking for nothing in an empty text gives 0, not 1.
    if (start > s.size()) return 0;
    if (find.isEmpty()) return start;
    const qsizetype at = s.indexOf(find, start - 1, Qt::CaseSensitive);
    return at < 0 ? 0 : at + 1;
}

namespace {

// CR LF counts as one break, a lone CR or LF as one each. Text that already has the wanted breaks
// comes out unchanged, so a second pass does no harm.
QString normaliseLineBreaks(QStringView s, QStringView lineBreak)
{
    QString out;
    out.reserve(s.size() + s.size() / 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\r') {
            if (i + 1 < s.size() && s[i + 1] == u'\n') ++i;
            out += lineBreak;
        } else if (c == u'\n') {
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString toCrLf(QStringView s)
{
    return normaliseLineBreaks(s, u"\r\n");
}

QString toLf(QStringView s)
{
    return normaliseLineBreaks(s, u"\n");
}

// ---- Numbers ---------------------------------------------------------------

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - '0';
    if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
    return -1;
}

// "&H…"/"&O…" after the '&': VB gives an Integer when the value fits 16
// bits and a Long when it fits 32 bits, both read as signed.
double radixValue(quint64 v, int digitsRead)
{
    // The sign follows from the width: &HFFFF gives -1, &H10000 gives 65536 and &HFFFFFFFF gives
    // -1 again.
    if (digitsRead == 0) return 0;
    if (v <= 0xFFFF) return static_cast<qint16>(static_cast<quint16>(v));
    if (v <= 0xFFFFFFFFULL) return static_cast<qint32>(static_cast<quint32>(v));
    return static_cast<double>(v);
}

// Reads hex or octal digits of s from position i; `strict` demands that
// nothing else follows. Returns nullopt on a bad text in strict mode.
std::optional<double> readRadix(QStringView s, qsizetype i, bool strict)
{
    if (i >= s.size()) return strict ? std::nullopt : std::optional<double>(0.0);
    const QChar kind = s[i].toUpper();
    int base = 0;
    // Without a letter the digits are octal and the position stays on the first of them: "&17" is
    // 15.
    if (kind == u'H') { base = 16; ++i; }
    else if (kind == u'O') { base = 8; ++i; }
    else if (isDigit(kind)) base = 8;
    else return strict ? std::nullopt : std::optional<double>(0.0);
    quint64 v = 0;
    int n = 0;
    for (; i < s.size(); ++i) {
        const int d = hexValue(s[i]);
        if (d < 0 || d >= base) break;
        // Stops before another digit could overflow 64 bits. In strict mode the unread digits then
        // make the text invalid; otherwise they are dropped.
        if (v > (std::numeric_limits<quint64>::max() >> 4)) break;
        v = v * base + d;
        ++n;
    }
    if (strict && (i != s.size() || n == 0)) return std::nullopt;
    return radixValue(v, n);
}

enum class ParseStatus { Ok, NotANumber, Overflow };

// Rewrites the text into C notation in `clean` and converts that at the end. `out` is written on
// Ok alone. With a decimal comma and a thousands point, "1.234,5" becomes "1234.5".
ParseStatus parseLocaleNumber(QStringView in, const AppLocale& loc, double* out)
{
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype b = 0;
    qsizetype e = in.size();
    while (b < e && isBlank(in[b])) ++b;
    while (e > b && isBlank(in[e - 1])) --e;
    QStringView s = in.mid(b, e - b);
    if (s.isEmpty()) return ParseStatus::NotANumber;

    if (s[0] == u'&') {
        const auto v = readRadix(s, 1, true);
        if (!v) return ParseStatus::NotANumber;
        *out = *v;
        return ParseStatus::Ok;
    }

    bool negative = false;
    // Accounting style: "(5)" is -5. A sign inside the brackets is not read, so "(-5)" is no
    // number.
    if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        negative = true;
        s = s.mid(1, s.size() - 2);
        while (!s.isEmpty() && isBlank(s.front())) s = s.mid(1);
        while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
    } else if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
        negative = s[0] == u'-';
        s = s.mid(1);
        while (!s.isEmpty() && isBlank(s.front())) s = s.mid(1);
    }

    QString clean;
    clean.reserve(s.size() + 2);
    if (negative) clean += u'-';
    qsizetype i = 0;
    int digits = 0;
    // Separators count only after the first digit and are dropped without checking the groups, so
    // "1,2,3" reads as 123 when the comma groups thousands.
    while (i < s.size()) {
        const QChar c = s[i];
        if (isDigit(c)) { clean += c; ++digits; }
        else if (c == loc.thousandsSeparator && digits > 0) { /* grouping, wherever it stands */ }
        else break;
        ++i;
    }
    if (i < s.size() && s[i] == loc.decimalSeparator) {
        clean += u'.';
        ++i;
        while (i < s.size() && isDigit(s[i])) { clean += s[i]; ++digits; ++i; }
    }
    // ".5" and "5." both pass; a sign or separator alone does not.
    if (digits == 0) return ParseStatus::NotANumber;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp += s[j++];
        const qsizetype firstExpDigit = j;
        while (j < s.size() && isDigit(s[j])) exp += s[j++];
        // An exponent without digits spoils the whole text here, whereas val() ignores it.
        if (j == firstExpDigit) return ParseStatus::NotANumber;
        clean += exp;
        i = j;
    }
    if (i != s.size()) return ParseStatus::NotANumber;
    bool ok = false;
    const double v = clean.toDouble(&ok);
    if (!std::isfinite(v)) return ParseStatus::Overflow;
    if (!ok) return ParseStatus::NotANumber;
    *out = v == 0 ? 0.0 : v;  // no negative zero
    return ParseStatus::Ok;
}

// The largest 64-bit signed integer divided by 10000, as Currency keeps four decimals in a scaled
// integer.
constexpr double kCurrencyMax = 922337203685477.5807;

}  // namespace

// Reads the longest number at the start and ignores the rest: "12abc" gives 12, and a text without
// a leading number gives 0. The decimal sign is the point whatever the locale, so "1,234" gives 1.
double val(QStringView s)
{
    // VB skips blanks, tabs and line feeds wherever they stand.
    QString t;
    t.reserve(s.size());
    for (QChar c : s) {
        if (c != u' ' && c != u'\t' && c != u'\n') t += c;
    }
    if (t.isEmpty()) return 0;
    // Dereferencing is fine because readRadix() returns a value on each path when not strict.
    if (t[0] == u'&') return *readRadix(t, 1, false);

    QString clean;
    qsizetype i = 0;
    if (t[i] == u'+' || t[i] == u'-') clean += t[i++];
    int digits = 0;
    while (i < t.size() && isDigit(t[i])) { clean += t[i++]; ++digits; }
    if (i < t.size() && t[i] == u'.') {
        clean += u'.';
        ++i;
        while (i < t.size() && isDigit(t[i])) { clean += t[i++]; ++digits; }
    }
    if (digits == 0) return 0;
    // "D" marks an exponent as "E" does and is rewritten to "e" for the conversion. Without digits
    // after it the exponent is left out: "5e" gives 5.
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) exp += t[j++];
        const qsizetype first = j;
        while (j < t.size() && isDigit(t[j])) exp += t[j++];
        if (j > first) clean += exp;
    }
    const double v = clean.toDouble();
    return v == 0 ? 0.0 : v;
}

std::optional<double> parseNumber(QStringView s, const AppLocale& locale)
{
    double v = 0;
    if (parseLocaleNumber(s, locale, &v) != ParseStatus::Ok) return std::nullopt;
    return v;
}

bool isNumeric(QStringView s, const AppLocale& locale)
{
    return parseNumber(s, locale).has_value();
}

// Keeps the two failures apart that parseNumber() merges: too large is an overflow, unreadable a
// type mismatch.
double cdbl(QStringView s, const AppLocale& locale)
{
    double v = 0;
    switch (parseLocaleNumber(s, locale, &v)) {
    case ParseStatus::Ok: return v;
    case ParseStatus::Overflow: throw VbError::overflow();
    case ParseStatus::NotANumber: break;
    }
    throw VbError::typeMismatch();
}

double ccur(double value)
{
    if (!std::isfinite(value)) throw VbError::overflow();
    // Rounded before the range check, so the limit applies to the value that is returned.
    const double r = round(value, 4);
    if (std::fabs(r) > kCurrencyMax) throw VbError::overflow();
    return r;
}

double ccur(QStringView s, const AppLocale& locale)
{
    QString t = s.toString();
    return ccur(cdbl(t, locale));
}

qint32 clng(double value)
{
    if (!std::isfinite(value)) throw VbError::overflow();
    // A half goes away from zero: 2.5 gives 3 and -2.5 gives -3. The range is tested after
    // rounding, so 2147483647.4 still fits, and the cast below never sees a value outside qint32.
    const double r = round(value, 0);
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max()) {
        throw VbError::overflow();
    }
    return static_cast<qint32>(r);
}

qint32 clng(QStringView s, const AppLocale& locale)
{
    return clng(cdbl(s, locale));
}

namespace detail {

// Empty parts count as zero. round() relies on this to return plain 0 instead of "-0" for a small
// negative value.
bool Digits::isZero() const
{
    for (QChar c : whole) if (c != u'0') return false;
    for (QChar c : fraction) if (c != u'0') return false;
    return true;
}

// Splits the absolute value into decimal digits, rounded half up; the caller adds the sign.
// `whole` is empty below 1, and `fraction` has exactly `decimals` digits. Zero, infinity and NaN
// all give an empty whole part and a fraction of zeros.
Digits roundedDigits(double value, int decimals)
{
    Digits d;
    if (decimals < 0) decimals = 0;
    const double a = std::fabs(value);
    if (a == 0 || !std::isfinite(a)) {
        d.fraction = QString(decimals, u'0');
        return d;
    }
    // Fifteen significant digits hide the binary error: the double for 1.005 lies just below it,
    // but prints as 1.00500000000000 and so rounds to 1.01.
    const QString e = QString::number(a, 'e', 14);  // d.dddddddddddddde±XX
    const qsizetype ePos = e.indexOf(u'e');
    QString mant = e.left(ePos);
    mant.remove(u'.');
    const int exp = e.mid(ePos + 1).toInt();
    QString whole;
    QString frac;
    // The exponent places the point: with exponent 3 the first four digits are whole. If the
    // digits run out, zeros fill up the whole part; a negative exponent puts zeros before them, so
    // 0.05 has the fraction "0500…".
    if (exp >= 0) {
        if (exp + 1 >= mant.size()) {
            whole = mant + QString(exp + 1 - mant.size(), u'0');
        } else {
            whole = mant.left(exp + 1);
            frac = mant.mid(exp + 1);
        }
    } else {
        frac = QString(-exp - 1, u'0') + mant;
    }
    if (frac.size() > decimals) {
        // The first dropped digit alone decides.
        const bool up = frac[decimals] >= u'5';
        frac.truncate(decimals);
        if (up) {
            // The carry runs over both parts as one string. For 9.996 at two decimals "999" turns
            // to "000", gets a 1 in front, and "1000" splits into "10" and "00". For 0.5 at no
            // decimals the string is empty and becomes "1".
            QString all = whole + frac;
            qsizetype i = all.size() - 1;
            while (i >= 0 && all[i] == u'9') all[i--] = u'0';
            if (i < 0) all.prepend(u'1');
            else all[i] = QChar(all[i].unicode() + 1);
            whole = all.left(all.size() - decimals);
            frac = all.right(decimals);
        }
    }
    frac = frac.leftJustified(decimals, u'0');
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == u'0') ++lead;
    d.whole = whole.mid(lead);
    d.fraction = frac;
    return d;
}

}  // namespace detail

double round(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    if (decimals < 0) decimals = 0;
    // Most values lie clearly away from a half at the rounding place: there
    // the 15 significant digits cannot move the result, and the arithmetic
    // gives the same double as the digits would (the whole number of units
    // divided by an exact power of ten is the double nearest the decimal).
    // Only values within the reach of the 15th digit take the digits' way.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals <= 15) {
        const double p = kPowers[decimals];
        const double units = std::fabs(value) * p;
        if (units < 1e13) {
            const double whole = std::floor(units);
            const double rest = units - whole;  // exact
            // The margin grows with the number of units; at the limit of 1e13 it is 0.2, still
            // below the 0.5 that would shut out every value. 1.005 at two decimals makes about
            // 100.5 units, lies inside its margin of about 2e-12 and goes on to the digits.
            if (std::fabs(rest - 0.5) > 2e-14 * units + 1e-300) {
                const double n = rest > 0.5 ? whole + 1 : whole;
                // Avoids a negative zero for values such as -0.001 at two decimals.
                if (n == 0) return 0.0;
                return value < 0 ? -(n / p) : n / p;
            }
        }
    }
    const detail::Digits d = detail::roundedDigits(value, decimals);
    if (d.isZero()) return 0.0;
    QString t = value < 0 ? QStringLiteral("-") : QString();
    // `whole` is empty below 1, so a zero is put before the point.
    t += d.whole.isEmpty() ? QStringLiteral("0") : d.whole;
    if (!d.fraction.isEmpty()) t += u'.' + d.fraction;
    return t.toDouble();
}

QString cstr(double value, const AppLocale& locale)
{
    if (value == 0) return QStringLiteral("0");
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("1.#INF");
    // Fifteen digits make 0.1 + 0.2 print as 0.3. From 1e15 on this format switches to an
    // exponent, which the block below rewrites: "1e+15" becomes "1E+15".
    QString t = QString::number(value, 'g', 15);
    const qsizetype ePos = t.indexOf(u'e');
    if (ePos >= 0) {
        // VB writes the exponent with a capital E and at least two digits.
        QString mant = t.left(ePos);
        QString exp = t.mid(ePos + 1);
        QChar sign = u'+';
        if (!exp.isEmpty() && (exp[0] == u'+' || exp[0] == u'-')) {
            sign = exp[0];
            exp = exp.mid(1);
        }
        while (exp.size() > 2 && exp[0] == u'0') exp = exp.mid(1);
        exp = exp.rightJustified(2, u'0');
        t = mant + u'E' + sign + exp;
    }
    // Done last, so it also reaches the point in a mantissa.
    t.replace(u'.', locale.decimalSeparator);
    return t;
}

QString cstr(qint64 value)
{
    return QString::number(value);
}

// Uses the point whatever the current locale. A value that is not negative gets a blank where the
// minus would stand, so 5 gives " 5".
QString str(double value)
{
    QString t = cstr(value, AppLocale::mainProgram());
    // Str writes no zero before the point: " .5", "-.5".
    if (t.startsWith(u"0.")) t.remove(0, 1);
    else if (t.startsWith(u"-0.")) t.remove(1, 1);
    return value < 0 ? t : u' ' + t;
}

// ---- Dates -----------------------------------------------------------------

namespace {
constexpr qint64 kMsPerDay = 86400000;
}

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

// Before the zero date the day part is negative, but the hour is still a magnitude, so it is
// subtracted: 29.12.1899 06:00 is -1.25. An invalid date gives 0, the same as the zero date
// itself.
double toDateSerial(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) return 0;
    const qint64 days = zeroDate().daysTo(dateTime.date());
    const double frac = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / kMsPerDay;
    return days >= 0 ? days + frac : days - frac;
}

double toDateSerial(const QDate& date)
{
    if (!date.isValid()) return 0;
    return static_cast<double>(zeroDate().daysTo(date));
}

// Reverses toDateSerial(): -1.25 splits into day -1 and, from the absolute fraction, 06:00. Values
// beyond three million days, infinity and NaN give an invalid QDateTime, which also keeps the cast
// to whole days in range.
QDateTime fromDateSerial(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6) return {};
    qint64 days = static_cast<qint64>(std::trunc(serial));
    qint64 ms = std::llround(std::fabs(serial - days) * kMsPerDay);
    // Rounding can reach a full day, which QTime cannot hold. The day then moves away from zero,
    // as the fraction did: 1.9999999999 becomes day 2 at midnight.
    if (ms >= kMsPerDay) {
        ms = 0;
        days += serial < 0 ? -1 : 1;
    }
    return QDateTime(zeroDate().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

namespace {

// Reads 1..maxDigits digits at i; -1 when none.
int readNumber(QStringView s, qsizetype& i, int maxDigits, int* count = nullptr)
{
    int v = 0;
    int n = 0;
    while (i < s.size() && n < maxDigits && isDigit(s[i])) {
        v = v * 10 + (s[i].unicode() - '0');
        ++i;
        ++n;
    }
    if (count) *count = n;
    // A longer run of digits is refused, not split: "2025" with at most two digits gives -1. The
    // position has moved by then, so callers give up or start over.
    if (i < s.size() && isDigit(s[i])) return -1;  // too many digits
    return n == 0 ? -1 : v;
}

bool isDateSeparator(QChar c) { return c == u'.' || c == u'/' || c == u'-'; }

// The hour may have one digit, but minutes and seconds need two: "7:05" is read, "7:5" is not. On
// success `i` stands behind the time, and the caller checks that nothing follows.
std::optional<QTime> readTime(QStringView s, qsizetype& i)
{
    const int h = readNumber(s, i, 2);
    if (h < 0 || i >= s.size() || s[i] != u':') return std::nullopt;
    ++i;
    int n = 0;
    const int m = readNumber(s, i, 2, &n);
    if (m < 0 || n != 2) return std::nullopt;
    int sec = 0;
    if (i < s.size() && s[i] == u':') {
        ++i;
        sec = readNumber(s, i, 2, &n);
        if (sec < 0 || n != 2) return std::nullopt;
    }
    if (h > 23 || m > 59 || sec > 59) return std::nullopt;
    return QTime(h, m, sec);
}

}  // namespace

std::optional<QDateTime> parseDate(QStringView in)
{
    // The trimmed copy has to live as long as the view `s` made from it.
    const QString t = trim(in);
    QStringView s(t);
    if (s.isEmpty()) return std::nullopt;
    qsizetype i = 0;

    // A time alone belongs to the zero date.
    {
        // Looks ahead with its own index, so `i` is still at the start when the text turns out to
        // be a date.
        qsizetype j = 0;
        const int h = readNumber(s, j, 2);
        if (h >= 0 && j < s.size() && s[j] == u':') {
            j = 0;
            const auto time = readTime(s, j);
            if (!time || j != s.size()) return std::nullopt;
            return QDateTime(zeroDate(), *time);
        }
    }

    const int day = readNumber(s, i, 2);
    // Each separator is checked by itself, so "01.02/2025" is accepted as well.
    if (day < 0 || i >= s.size() || !isDateSeparator(s[i])) return std::nullopt;
    ++i;
    const int month = readNumber(s, i, 2);
    if (month < 0 || i >= s.size() || !isDateSeparator(s[i])) return std::nullopt;
    ++i;
    int yearDigits = 0;
    int year = readNumber(s, i, 4, &yearDigits);
    if (year < 0 || (yearDigits != 2 && yearDigits != 4)) return std::nullopt;
    // Two-digit years turn at 30: 29 means 2029 and 30 means 1930. Three digits were refused
    // above, and "0025" fails the next test.
    if (yearDigits == 2) year += year < 30 ? 2000 : 1900;
    if (year < 100) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    QTime time(0, 0);
    if (i < s.size()) {
        // At least one blank must part date and time, and the time has to reach the end of the
        // text.
        if (s[i] != u' ') return std::nullopt;
        while (i < s.size() && s[i] == u' ') ++i;
        const auto tm = readTime(s, i);
        if (!tm || i != s.size()) return std::nullopt;
        time = *tm;
    }
    return QDateTime(date, time);
}

bool isDate(QStringView s)
{
    return parseDate(s).has_value();
}

QDateTime cdate(QStringView s)
{
    const auto d = parseDate(s);
    if (!d) throw VbError::typeMismatch();
    return *d;
}

QString cstr(const QDateTime& dateTime, const AppLocale& locale)
{
    if (!dateTime.isValid()) return {};
    const QTime tm = dateTime.time();
    // Milliseconds are left out of the test, so a time under one second past midnight counts as
    // midnight.
    const bool midnight = tm.hour() == 0 && tm.minute() == 0 && tm.second() == 0;
    const bool zeroDay = dateTime.date() == zeroDate();
    // Comes before the midnight test, so the zero date at midnight is written as a time, not as a
    // date.
    if (zeroDay) return format(dateTime, u"ttttt", locale);
    if (midnight) return format(dateTime, u"ddddd", locale);
    return format(dateTime, u"ddddd ttttt", locale);
}

QString cstr(const QDate& date, const AppLocale& locale)
{
    if (!date.isValid()) return {};
    return cstr(QDateTime(date, QTime(0, 0)), locale);
}

}  // namespace vb
