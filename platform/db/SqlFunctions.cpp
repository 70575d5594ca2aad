// The collation and the Jet functions registered on every connection.

#include "platform/db/Database.h"
#include "platform/db/Internal.h"

#include "platform/text/TurkishText.h"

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

template <bool DateOnly>
void fnCdate(sqlite3_context* ctx, int, sqlite3_value** a)
{
    double serial = 0;
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: case SQLITE_FLOAT: serial = sqlite3_value_double(a[0]); break;
    default:
        if (!parseDateText(argText(a[0]), serial)) {
            sqlite3_result_error(ctx, "jet3464: tarih metni okunamadı", -1);
            return;
        }
    }
    if (DateOnly) serial = std::floor(serial);
    sqlite3_result_double(ctx, serial);
}

void fnCat(sqlite3_context* ctx, int n, sqlite3_value** a)
{
    QString out;
    for (int i = 0; i < n; ++i) out += argText(a[i]);
    resultText(ctx, out);
}

void fnDtext(sqlite3_context* ctx, int, sqlite3_value** a)
{
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: case SQLITE_FLOAT: resultText(ctx, dateSerialText(sqlite3_value_double(a[0]))); return;
    default: sqlite3_result_value(ctx, a[0]);
    }
}

QString foldLike(const QString& s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[i] = text::turkishLower(s[i]);
    return out;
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
    const QString pattern = foldLike(argText(a[0]));
    const QString subject = foldLike(argText(a[1]));
    sqlite3_result_int(ctx, likeMatch(pattern, subject) ? 1 : 0);
}

void reg(sqlite3* db, const char* name, int n, void (*fn)(sqlite3_context*, int, sqlite3_value**))
{
    sqlite3_create_function_v2(db, name, n, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn, nullptr, nullptr, nullptr);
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
}

// Exposed for the tests of the pattern rules.
bool jetLike(const QString& pattern, const QString& subject)
{
    return likeMatch(foldLike(pattern), foldLike(subject));
}

}  // namespace db::detail
