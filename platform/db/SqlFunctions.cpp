// The collation and the Jet functions registered on every connection.

#include "platform/db/Database.h"
#include "platform/db/Internal.h"

#include "platform/sys/Clock.h"
#include "platform/text/TurkishText.h"
#include "platform/text/Vb.h"
#include "platform/text/VbFormat.h"

#include <cmath>
#include <sqlite3.h>

namespace db::detail {

namespace {

int trnocase(void*, int aLen, const void* a, int bLen, const void* b)
{
    return text::turkishCompareUtf8(static_cast<const char*>(a), aLen, static_cast<const char*>(b), bLen);
}

QString argText(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return vbNumberText(sqlite3_value_double(v), Engine::locale());
    case SQLITE_NULL: return {};
    default: {
        const auto* p = static_cast<const char16_t*>(sqlite3_value_text16(v));
        return QString::fromUtf16(p, sqlite3_value_bytes16(v) / 2);
    }
    }
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// Lower case letter by letter, so positions stay where they were.
QString foldCase(const QString& s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[i] = text::turkishLower(s[i]);
    return out;
}

void fnVal(sqlite3_context* ctx, int, sqlite3_value** a)
{
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: sqlite3_result_double(ctx, double(sqlite3_value_int64(a[0]))); return;
    case SQLITE_FLOAT: sqlite3_result_double(ctx, sqlite3_value_double(a[0])); return;
    default: sqlite3_result_double(ctx, vbVal(argText(a[0])));
    }
}

void fnMid(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    const QString s = argText(a[0]);
    const qint64 start = sqlite3_value_int64(a[1]);
    if (start < 1) { sqlite3_result_error(ctx, "jet5: Mid başlangıcı 1'den küçük olamaz", -1); return; }
    qint64 len = n > 2 ? sqlite3_value_int64(a[2]) : s.size();
    if (len < 0) { sqlite3_result_error(ctx, "jet5: Mid uzunluğu negatif olamaz", -1); return; }
    resultText(ctx, s.mid(start - 1, len));
}

void fnLeft(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    const qint64 n = sqlite3_value_int64(a[1]);
    resultText(ctx, argText(a[0]).left(n < 0 ? 0 : n));
}

void fnRight(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    const qint64 n = sqlite3_value_int64(a[1]);
    resultText(ctx, argText(a[0]).right(n < 0 ? 0 : n));
}

template <int Side>   // 1 left, 2 right, 3 both
void fnTrim(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    const QString s = argText(a[0]);
    qsizetype b = 0, e = s.size();
    if (Side & 1) while (b < e && s[b] == u' ') ++b;
    if (Side & 2) while (e > b && s[e - 1] == u' ') --e;
    resultText(ctx, s.mid(b, e - b));
}

void fnUcase(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    resultText(ctx, text::turkishUpper(argText(a[0])));
}

void fnLcase(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    resultText(ctx, text::turkishLower(argText(a[0])));
}

// The day serial of a number or a date text; false (with the error set)
// for a text that is not a date. Null must be handled before.
bool argSerial(sqlite3_context* ctx, sqlite3_value* v, double& serial)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: case SQLITE_FLOAT: serial = sqlite3_value_double(v); return true;
    default:
        if (parseDateText(argText(v), serial)) return true;
        sqlite3_result_error(ctx, "jet3464: tarih metni okunamadı", -1);
        return false;
    }
}

template <bool DateOnly>
void fnCdate(sqlite3_context* ctx, int, sqlite3_value** a)
{
    double serial = 0;
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    if (!argSerial(ctx, a[0], serial)) return;
    if (DateOnly) serial = std::floor(serial);
    sqlite3_result_double(ctx, serial);
}

// Date() and Now() read the program's one clock.
template <bool WithTime>
void fnToday(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QDateTime now = sys::clock().now();
    sqlite3_result_double(ctx, WithTime ? toDateSerial(now) : toDateSerial(now.date()));
}

// Year(), Month(), Day() of a date serial or a date text.
template <int Part>
void fnDatePart(sqlite3_context* ctx, int, sqlite3_value** a)
{
    double serial = 0;
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    if (!argSerial(ctx, a[0], serial)) return;
    const QDate d = fromDateSerial(serial).date();
    sqlite3_result_int(ctx, Part == 0 ? d.year() : Part == 1 ? d.month() : d.day());
}

// DateSerial(year, month, day): months and days outside their range carry
// over (month 13 is January of the next year, day 0 the last day of the
// month before); years 0–29 are 2000–2029 and 30–99 are 1930–1999.
void fnDateSerial(sqlite3_context* ctx, int, sqlite3_value** a)
{
    for (int k = 0; k < 3; ++k) if (isNull(a[k])) { sqlite3_result_null(ctx); return; }
    qint64 y = qint64(std::llround(sqlite3_value_double(a[0])));
    const qint64 m = qint64(std::llround(sqlite3_value_double(a[1])));
    const qint64 d = qint64(std::llround(sqlite3_value_double(a[2])));
    if (y >= 0 && y < 30) y += 2000;
    else if (y >= 30 && y < 100) y += 1900;
    const qint64 months = y * 12 + (m - 1);
    const qint64 year = months >= 0 ? months / 12 : (months - 11) / 12;
    const QDate first(int(year), int(months - year * 12) + 1, 1);
    const QDate day = first.isValid() ? first.addDays(d - 1) : QDate();
    if (!day.isValid() || day.year() < 100 || day.year() > 9999) {
        sqlite3_result_error(ctx, "jet5: DateSerial tarihi geçerli bir tarih değil", -1);
        return;
    }
    sqlite3_result_double(ctx, toDateSerial(day));
}

// Format(value[, pattern]): VB's Format, a Date column already given as its
// date text (see the shim). Null stays Null.
void fnFormat(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    QVariant v;
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_INTEGER: v = QVariant(qlonglong(sqlite3_value_int64(a[0]))); break;
    case SQLITE_FLOAT: v = QVariant(sqlite3_value_double(a[0])); break;
    default: v = QVariant(argText(a[0]));
    }
    try {
        resultText(ctx, n > 1 && !isNull(a[1]) ? vb::format(v, argText(a[1])) : vb::format(v, QString()));
    } catch (const std::exception&) {
        sqlite3_result_error(ctx, "jet6: Format değeri tarih aralığının dışında", -1);
    }
}

// The first-day-of-week arguments of Format are not taken: refused rather
// than answered by SQLite's own format().
void fnFormatWeekArguments(sqlite3_context* ctx, int, sqlite3_value**)
{
    sqlite3_result_error(ctx, "jet3075: Format en çok iki bağımsız değişken alır", -1);
}

// InStr([start,] text, find[, compare]): 1-based, 0 when absent. Compare 0
// is exact; the default (1, as in a query) ignores case by Turkish rules.
void fnInStr(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    const bool hasStart = n >= 3;
    sqlite3_value* text = a[hasStart ? 1 : 0];
    sqlite3_value* find = a[hasStart ? 2 : 1];
    if (hasStart && isNull(a[0])) { sqlite3_result_error(ctx, "jet5: InStr başlangıcı boş olamaz", -1); return; }
    if (isNull(text) || isNull(find)) { sqlite3_result_null(ctx); return; }
    const qint64 start = hasStart ? sqlite3_value_int64(a[0]) : 1;
    if (start < 1) { sqlite3_result_error(ctx, "jet5: InStr başlangıcı 1'den küçük olamaz", -1); return; }
    const bool exact = n == 4 && !isNull(a[3]) && sqlite3_value_int64(a[3]) == 0;
    QString s = argText(text), f = argText(find);
    if (!exact) { s = foldCase(s); f = foldCase(f); }
    sqlite3_result_int64(ctx, vb::inStr(s, f, start));
}

// Round(number[, decimals]) with the program's one rounding rule (half away
// from zero, on 15 significant digits); a whole number stays whole.
void fnRound(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    if (isNull(a[0]) || (n > 1 && isNull(a[1]))) { sqlite3_result_null(ctx); return; }
    const qint64 decimals = n > 1 ? sqlite3_value_int64(a[1]) : 0;
    if (decimals < 0 || decimals > 15) { sqlite3_result_error(ctx, "jet5: Round basamak sayısı 0 ile 15 arasında olmalı", -1); return; }
    double x = 0;
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(a[0])); return;
    case SQLITE_FLOAT: x = sqlite3_value_double(a[0]); break;
    default: {
        const auto parsed = vb::parseNumber(argText(a[0]));
        if (!parsed) { sqlite3_result_error(ctx, "jet3464: metin bir sayıya çevrilemedi", -1); return; }
        x = *parsed;
    }
    }
    const double r = vb::round(x, int(decimals));
    if (decimals == 0 && std::fabs(r) < 9.2e18) sqlite3_result_int64(ctx, qint64(r));
    else sqlite3_result_double(ctx, r);
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0])) { sqlite3_result_null(ctx); return; }
    sqlite3_result_int64(ctx, argText(a[0]).size());
}

// Nz(value[, instead]): Null becomes the second argument, or "".
void fnNz(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    if (!isNull(a[0])) sqlite3_result_value(ctx, a[0]);
    else if (n > 1) sqlite3_result_value(ctx, a[1]);
    else resultText(ctx, QString());
}

// Null & Null is Null; a Null beside any text reads as "".
void fnCat(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    QString out;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (isNull(a[i])) continue;
        any = true;
        out += argText(a[i]);
    }
    if (!any) { sqlite3_result_null(ctx); return; }
    resultText(ctx, out);
}

// Jet's "+": two texts join, numbers add, a number and a text add when the
// text reads as a number (else a type mismatch); Null gives Null.
// Several arguments fold from the left: jet_add(a, b, c) = (a + b) + c.
void fnAdd(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    for (int k = 0; k < n; ++k) if (isNull(a[k])) { sqlite3_result_null(ctx); return; }
    struct Num { bool whole = true; qint64 i = 0; double d = 0; };
    auto isText = [](sqlite3_value* v) { const int t = sqlite3_value_type(v); return t == SQLITE_TEXT || t == SQLITE_BLOB; };
    auto textNumber = [](const QString& s, Num& out) {
        const auto parsed = vb::parseNumber(s);
        if (!parsed) return false;
        out = {false, 0, *parsed};
        return true;
    };
    auto valueNumber = [&](sqlite3_value* v, Num& out) {
        if (sqlite3_value_type(v) == SQLITE_INTEGER) { out = {true, sqlite3_value_int64(v), 0}; out.d = double(out.i); return true; }
        if (sqlite3_value_type(v) == SQLITE_FLOAT) { out = {false, 0, sqlite3_value_double(v)}; return true; }
        return textNumber(argText(v), out);
    };
    bool text = isText(a[0]);
    QString s = text ? argText(a[0]) : QString();
    Num acc;
    if (!text) valueNumber(a[0], acc);
    for (int k = 1; k < n; ++k) {
        if (text && isText(a[k])) { s += argText(a[k]); continue; }
        Num right;
        const bool ok = (!text || textNumber(s, acc)) && valueNumber(a[k], right);
        if (!ok) { sqlite3_result_error(ctx, "jet3464: metin bir sayıya çevrilemedi", -1); return; }
        text = false;
        qint64 sum = 0;
        if (acc.whole && right.whole && !__builtin_add_overflow(acc.i, right.i, &sum)) acc = {true, sum, double(sum)};
        else acc = {false, 0, acc.d + right.d};
    }
    if (text) resultText(ctx, s);
    else if (acc.whole) sqlite3_result_int64(ctx, acc.i);
    else sqlite3_result_double(ctx, acc.d);
}

void fnDtext(sqlite3_context* ctx, int, sqlite3_value** a)
{
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: case SQLITE_FLOAT: resultText(ctx, dateSerialText(sqlite3_value_double(a[0]))); return;
    default: sqlite3_result_value(ctx, a[0]);
    }
}


// Only the two-argument form is replaced: Jet has no ESCAPE clause, and the
// layer's own SQL may still use SQLite's LIKE … ESCAPE.
// Jet wildcards: * any run, ? one character, # one digit, [..] a set,
// [!..] not in the set, ranges a-z. % and _ are ordinary characters.
bool likeMatch(QStringView p, QStringView s)
{
    qsizetype pi = 0, si = 0, starP = -1, starS = 0;
    auto matchOne = [&](qsizetype& pIdx, QChar c) -> int {   // 1 match, 0 no, -1 bad pattern
        const QChar pc = p[pIdx];
        if (pc == u'?') { ++pIdx; return 1; }
        if (pc == u'#') { ++pIdx; return c.isDigit() ? 1 : 0; }
        if (pc == u'[') {
            qsizetype j = pIdx + 1;
            bool neg = false;
            if (j < p.size() && p[j] == u'!') { neg = true; ++j; }
            bool hit = false;
            bool first = true;
            while (j < p.size() && (p[j] != u']' || first)) {
                first = false;
                QChar lo = p[j];
                if (j + 2 < p.size() && p[j + 1] == u'-' && p[j + 2] != u']') {
                    const QChar hi = p[j + 2];
                    if (c >= lo && c <= hi) hit = true;
                    j += 3;
                } else {
                    if (c == lo) hit = true;
                    ++j;
                }
            }
            if (j >= p.size()) return -1;
            pIdx = j + 1;
            return hit != neg ? 1 : 0;
        }
        ++pIdx;
        return pc == c ? 1 : 0;
    };
    while (si < s.size()) {
        if (pi < p.size() && p[pi] == u'*') {
            starP = ++pi;
            starS = si;
            continue;
        }
        if (pi < p.size()) {
            qsizetype next = pi;
            const int r = matchOne(next, s[si]);
            if (r < 0) return false;
            if (r == 1) { pi = next; ++si; continue; }
        }
        if (starP < 0) return false;
        pi = starP;
        si = ++starS;
    }
    while (pi < p.size() && p[pi] == u'*') ++pi;
    return pi == p.size();
}

void fnLike(sqlite3_context* ctx, int, sqlite3_value** a)
{
    if (isNull(a[0]) || isNull(a[1])) { sqlite3_result_null(ctx); return; }
    const QString pattern = foldCase(argText(a[0]));
    const QString subject = foldCase(argText(a[1]));
    sqlite3_result_int(ctx, likeMatch(pattern, subject) ? 1 : 0);
}

void reg(sqlite3* db, const char* name, int n, void (*fn)(sqlite3_context*, int, sqlite3_value**), bool deterministic = true)
{
    sqlite3_create_function_v2(db, name, n, SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0), nullptr, fn, nullptr,
                               nullptr, nullptr);
}

}  // namespace

void registerFunctions(sqlite3* db)
{
    sqlite3_create_collation_v2(db, "TRNOCASE", SQLITE_UTF8, nullptr, &trnocase, nullptr);
    reg(db, "val", 1, fnVal);
    reg(db, "mid", 2, fnMid);
    reg(db, "mid", 3, fnMid);
    reg(db, "jet_left", 2, fnLeft);
    reg(db, "jet_right", 2, fnRight);
    reg(db, "trim", 1, fnTrim<3>);
    reg(db, "ltrim", 1, fnTrim<1>);
    reg(db, "rtrim", 1, fnTrim<2>);
    reg(db, "ucase", 1, fnUcase);
    reg(db, "lcase", 1, fnLcase);
    reg(db, "cdate", 1, fnCdate<false>);
    reg(db, "datevalue", 1, fnCdate<true>);
    reg(db, "jet_cat", -1, fnCat);
    reg(db, "jet_dtext", 1, fnDtext);
    reg(db, "like", 2, fnLike);
    // Jet's meaning of names SQLite has functions of its own for: with these
    // argument counts ours answer, and the shim refuses Date(x).
    reg(db, "jet_add", -1, fnAdd);
    reg(db, "date", 0, fnToday<false>, false);
    reg(db, "now", 0, fnToday<true>, false);
    reg(db, "format", 1, fnFormat);
    reg(db, "format", 2, fnFormat);
    reg(db, "format", 3, fnFormatWeekArguments);
    reg(db, "format", 4, fnFormatWeekArguments);
    for (int n = 2; n <= 4; ++n) reg(db, "instr", n, fnInStr);
    reg(db, "round", 1, fnRound);
    reg(db, "round", 2, fnRound);
    reg(db, "len", 1, fnLen);
    reg(db, "nz", 1, fnNz);
    reg(db, "nz", 2, fnNz);
    reg(db, "year", 1, fnDatePart<0>);
    reg(db, "month", 1, fnDatePart<1>);
    reg(db, "day", 1, fnDatePart<2>);
    reg(db, "dateserial", 3, fnDateSerial);
}

// Exposed for the tests of the pattern rules.
bool jetLike(const QString& pattern, const QString& subject)
{
    return likeMatch(foldCase(pattern), foldCase(subject));
}

}  // namespace db::detail
