#include "platform/db/Internal.h"
#include "platform/db/SqlTokens.h"

#include <optional>

#include "platform/text/TurkishText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db::detail {

Q_LOGGING_CATEGORY(lcDb, "konaklik.db")

Error damagedFile(const QString& path)
{
    return Error(err::UnrecognizedFormat, describeFailure(err::UnrecognizedFormat, {}, path));
}

// SQLite takes an empty file for a new database and would then report its
// tables missing one by one; a file that does not start with SQLite's header
// is not one of ours at all. Both are damaged files to this program. A file
// that cannot be read is left to SQLite, which says why.
bool emptyOrForeign(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) != QByteArray("SQLite format 3\0", 16);
}

// ---------------------------------------------------------------- Stmt

[[gnu::hot]] Stmt::~Stmt()
{
    if (!s_) return;
    if (!c_) {
        sqlite3_finalize(s_);
        return;
    }
    if (c_->retired) {
        sqlite3_finalize(s_);
        delete c_;
        return;
    }
    sqlite3_reset(s_);
    if (!whole_) sqlite3_clear_bindings(s_);
    c_->leased = false;
}

Stmt& Stmt::operator=(Stmt&& o) noexcept
{
    if (this != &o) {
        this->~Stmt();
        s_ = o.s_;
        c_ = o.c_;
        whole_ = o.whole_;
        o.s_ = nullptr;
        o.c_ = nullptr;
        o.whole_ = false;
    }
    return *this;
}

// ---------------------------------------------------------------- helpers

QString asciiLower(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        o[i] = QChar((c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c);
    }
    return out;
}

QString quoteIdent(QStringView name)
{
    QString out;
    out.reserve(name.size() + 2);
    out += u'"';
    for (QChar c : name) {
        if (c == u'"') out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

QString sqlLiteral(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return QStringLiteral("NULL");
    case Value::Kind::Int: case Value::Kind::Bool: return QString::number(v.asInt());
    case Value::Kind::Real: case Value::Kind::Date: return QString::number(v.asDouble(), 'g', 17);
    case Value::Kind::Text: {
        QString s = v.asString();
        s.replace(u'\'', QStringLiteral("''"));
        return u'\'' + s + u'\'';
    }
    case Value::Kind::List: break;
    }
    return QStringLiteral("NULL");
}

int TableMeta::fieldIndex(QStringView name) const
{
    return byName.value(asciiLower(name), -1);
}

int TableMeta::indexIndex(QStringView name) const
{
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (QStringView(indexes[i].name).compare(name, Qt::CaseInsensitive) == 0) return int(i);
    }
    return -1;
}

[[gnu::hot]] void bindValue(sqlite3_stmt* s, int i, const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: sqlite3_bind_null(s, i); break;
    case Value::Kind::Int: case Value::Kind::Bool: sqlite3_bind_int64(s, i, v.asInt()); break;
    case Value::Kind::Real: case Value::Kind::Date: sqlite3_bind_double(s, i, v.asDouble()); break;
    case Value::Kind::Text: {
        const QString t = v.asString();
        // A short text is bound in the file's own encoding (UTF-8): bound as
        // UTF-16, SQLite keeps that copy and converts it again wherever it
        // compares or stores it. Texts with characters outside the 16-bit
        // range (or halves of them) go as they are.
        char buf[384];
        const qsizetype n = t.size();
        if (n <= qsizetype(sizeof buf / 3)) {
            const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
            size_t k = 0;
            bool whole = true;
            for (qsizetype j = 0; j < n; ++j) {
                const char16_t c = u[j];
                if (c < 0x80) {
                    buf[k++] = char(c);
                } else if (c < 0x800) {
                    buf[k++] = char(0xC0 | (c >> 6));
                    buf[k++] = char(0x80 | (c & 0x3F));
                } else if (c < 0xD800 || c > 0xDFFF) {
                    buf[k++] = char(0xE0 | (c >> 12));
                    buf[k++] = char(0x80 | ((c >> 6) & 0x3F));
                    buf[k++] = char(0x80 | (c & 0x3F));
                } else {
                    whole = false;
                    break;
                }
            }
            if (whole) {
                sqlite3_bind_text(s, i, buf, int(k), SQLITE_TRANSIENT);
                break;
            }
        }
        sqlite3_bind_text16(s, i, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    case Value::Kind::List:
        throw Error(err::SyntaxError, QStringLiteral("Liste değeri yalnızca IN (?) içinde kullanılabilir."));
    }
}

[[gnu::hot]] void bindParams(sqlite3_stmt* s, const Params& params)
{
    const int n = sqlite3_bind_parameter_count(s);
    if (int(params.size()) != n) {
        throw Error(err::TooFewParameters,
                    QStringLiteral("Parametre sayısı uyuşmuyor: %1 beklenirken %2 verildi.").arg(n).arg(params.size()));
    }
    for (int i = 0; i < n; ++i) bindValue(s, i + 1, params[size_t(i)]);
}

[[gnu::hot]] void bindParams(Stmt& s, const Params& params)
{
    bindParams(s.get(), params);
    s.boundWhole();
}

Stmt prepareBound(Connection& c, const QString& sqlIn, const Params& params, bool cache)
{
    bool hasList = false;
    for (const Value& v : params) if (v.kind() == Value::Kind::List) hasList = true;
    if (!hasList) {
        Stmt s = c.prepare(sqlIn, cache);
        bindParams(s, params);
        return s;
    }
    QString sql = sqlIn;
    Params flat;
    for (int i = int(params.size()) - 1; i >= 0; --i) {
        if (params[size_t(i)].kind() == Value::Kind::List) sql = expandParameter(sql, i, int(params[size_t(i)].list().size()));
    }
    for (const Value& v : params) {
        if (v.kind() == Value::Kind::List) for (const Value& x : v.list()) flat.push_back(x);
        else flat.push_back(v);
    }
    Stmt s = c.prepare(sql, cache);
    bindParams(s, flat);
    return s;
}

[[gnu::hot]] Value readColumn(sqlite3_stmt* s, int col, DaoType type)
{
    // One call into the statement per column, then the value's own readers:
    // connections are opened without SQLite's locking (the layer is used
    // from one thread), so the column's value may be read directly.
    sqlite3_value* c = sqlite3_column_value(s, col);
    return readValue(c, sqlite3_value_type(c), type);
}

[[gnu::hot]] QString textOfBytes(const char* p, qsizetype bytes)
{
    // Nearly every text of a file is a short name, class or code: ASCII and
    // two-byte letters (all the Turkish ones). Those are decoded here in one
    // pass into a string of the right size; anything else (longer texts,
    // other sequences, bytes that are not UTF-8) goes to Qt's decoder, which
    // gives the same result for these.
    if (bytes <= 0 || bytes > 64) return QString::fromUtf8(p, bytes);
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    QString out(bytes, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    qsizetype i = 0, k = 0;
#if defined(__SSE2__)
    // ASCII runs eight bytes at a time.
    const __m128i zero = _mm_setzero_si128();
    while (i + 8 <= bytes) {
        const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + i));
        if (_mm_movemask_epi8(w)) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + k), _mm_unpacklo_epi8(w, zero));
        i += 8;
        k += 8;
    }
#endif
    while (i < bytes) {
        const unsigned c = b[i];
        if (c < 0x80) {
            o[k++] = char16_t(c);
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < bytes && (b[i + 1] & 0xC0) == 0x80) {
            o[k++] = char16_t(((c & 0x1Fu) << 6) | (b[i + 1] & 0x3Fu));
            i += 2;
        } else {
            return QString::fromUtf8(p, bytes);
        }
    }
    if (k < bytes) out.truncate(k);
    return out;
}

[[gnu::hot]] Value readValue(sqlite3_value* c, int sqliteType, DaoType type)
{
    switch (sqliteType) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_value_int64(c);
        if (type == DaoType::Boolean) return Value(v != 0);
        if (type == DaoType::Date) return Value::fromDateSerial(double(v));
        return Value(static_cast<long long>(v));
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_value_double(c);
        if (type == DaoType::Date) return Value::fromDateSerial(v);
        if (type == DaoType::Boolean) return Value(v != 0);
        return Value(v);
    }
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(c));
        const int bytes = sqlite3_value_bytes(c);
        return Value(textOfBytes(p, bytes));
    }
    }
}

int daoTypeSize(DaoType t, int textSize)
{
    switch (t) {
    case DaoType::Boolean: case DaoType::Byte: return 1;
    case DaoType::Integer: return 2;
    case DaoType::Long: case DaoType::Single: return 4;
    case DaoType::Currency: case DaoType::Double: case DaoType::Date: return 8;
    case DaoType::Text: return textSize > 0 ? textSize : 255;
    case DaoType::Memo: return 0;
    }
    return 0;
}

void typeFromDecl(const QString& declIn, DaoType& type, int& size)
{
    const QString decl = declIn.trimmed().toUpper();
    static const QRegularExpression sized(QStringLiteral("\\((\\d+)"));
    const auto m = sized.match(decl);
    const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    const QString word = decl.section(u'(', 0, 0).trimmed().section(u' ', 0, 0);
    size = 0;
    if (word == u"BOOLEAN" || word == u"YESNO" || word == u"BIT" || word == u"LOGICAL") type = DaoType::Boolean;
    else if (word == u"TINYINT" || word == u"BYTE") type = DaoType::Byte;
    else if (word == u"SMALLINT" || word == u"SHORT") type = DaoType::Integer;
    else if (word == u"INTEGER" || word == u"INT" || word == u"LONG" || word == u"COUNTER" || word == u"BIGINT") type = DaoType::Long;
    else if (word == u"CURRENCY" || word == u"MONEY") type = DaoType::Currency;
    else if (word == u"FLOAT" || word == u"SINGLE") type = DaoType::Single;
    else if (word == u"DOUBLE" || word == u"REAL" || word == u"NUMBER" || word == u"NUMERIC" || word == u"DECIMAL") type = DaoType::Double;
    else if (word == u"DATETIME" || word == u"DATE" || word == u"TIME" || word == u"TIMESTAMP") type = DaoType::Date;
    else if (word == u"LONGTEXT" || word == u"MEMO" || word == u"LONGCHAR" || word == u"CLOB" || (word == u"TEXT" && n == 0 && !decl.contains(u'('))) {
        // A foreign file's bare TEXT has no limit: treat it as Memo.
        type = word == u"TEXT" ? DaoType::Text : DaoType::Memo;
        size = word == u"TEXT" ? 255 : 0;
        if (word == u"TEXT") { type = DaoType::Memo; size = 0; }
    }
    else if (word == u"VARCHAR" || word == u"CHAR" || word == u"TEXT" || word == u"NVARCHAR" || word == u"CHARACTER") {
        type = DaoType::Text;
        size = n > 0 ? n : 255;
    }
    else if (word.isEmpty()) { type = DaoType::Text; size = 255; }
    else { type = DaoType::Text; size = 255; }
    if (type != DaoType::Text) size = daoTypeSize(type, 0);
}

QString columnSql(const FieldDef& f)
{
    const QString c = quoteIdent(f.name);
    auto check = [&](int number, const QString& expr) {
        return QStringLiteral(" CONSTRAINT %1 CHECK(%2)").arg(quoteIdent(QStringLiteral("jet%1_%2").arg(number).arg(f.name)), expr);
    };
    // Two kinds at most in the list: SQLite tests such a list value by
    // value, but builds a temporary index of a longer one at every row
    // written (a CHECK has no place to keep it), which cost an insert into a
    // table with a number or date column about as much as the insert itself.
    auto typeCheck = [&](const char* kinds, bool notIn = false) {
        return check(err::ConversionError,
                     QStringLiteral("typeof(%1) %2IN (%3)").arg(c, notIn ? QStringLiteral("NOT ") : QString(), QLatin1String(kinds)));
    };
    QString sql = c;
    Value def = f.defaultValue;
    bool notNull = f.required;
    switch (f.type) {
    case DaoType::Boolean:
        sql += QStringLiteral(" BOOLEAN");
        notNull = true;
        if (def.isNull()) def = Value(0);
        else def = Value(def.asBool() ? -1 : 0);
        break;
    case DaoType::Byte: sql += QStringLiteral(" TINYINT"); break;
    case DaoType::Integer: sql += QStringLiteral(" SMALLINT"); break;
    case DaoType::Long:
        sql += f.autoIncrement ? QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral(" INTEGER");
        break;
    case DaoType::Currency: sql += QStringLiteral(" CURRENCY"); break;
    case DaoType::Single: sql += QStringLiteral(" FLOAT"); break;
    case DaoType::Double: sql += QStringLiteral(" DOUBLE"); break;
    case DaoType::Date: sql += QStringLiteral(" DATETIME"); break;
    case DaoType::Text: sql += QStringLiteral(" VARCHAR(%1) COLLATE TRNOCASE").arg(f.size > 0 ? f.size : 255); break;
    case DaoType::Memo: sql += QStringLiteral(" LONGTEXT COLLATE TRNOCASE"); break;
    }
    if (notNull && !(f.type == DaoType::Long && f.autoIncrement)) sql += QStringLiteral(" NOT NULL");
    if (!def.isNull()) sql += QStringLiteral(" DEFAULT ") + (def.kind() == Value::Kind::Text ? sqlLiteral(def) : u'(' + sqlLiteral(def) + u')');
    switch (f.type) {
    case DaoType::Boolean:
        sql += check(err::ConversionError, QStringLiteral("%1 IN (0,-1)").arg(c));
        break;
    case DaoType::Byte:
        sql += typeCheck("'integer','null'") + check(err::Overflow, QStringLiteral("%1 BETWEEN 0 AND 255").arg(c));
        break;
    case DaoType::Integer:
        sql += typeCheck("'integer','null'") + check(err::Overflow, QStringLiteral("%1 BETWEEN -32768 AND 32767").arg(c));
        break;
    case DaoType::Long:
        if (!f.autoIncrement)
            sql += typeCheck("'integer','null'") + check(err::Overflow, QStringLiteral("%1 BETWEEN -2147483648 AND 2147483647").arg(c));
        break;
    case DaoType::Currency: case DaoType::Single: case DaoType::Double: case DaoType::Date:
        sql += typeCheck("'text','blob'", true);   // integer, real or null
        break;
    case DaoType::Text:
        sql += check(err::FieldTooSmall, QStringLiteral("length(%1) <= %2").arg(c).arg(f.size > 0 ? f.size : 255));
        [[fallthrough]];
    case DaoType::Memo:
        if (!f.allowZeroLength) sql += check(err::ZeroLengthNotAllowed, QStringLiteral("length(%1) > 0").arg(c));
        break;
    }
    return sql;
}

// ---------------------------------------------------------------- conversion

namespace {

// Numeric text as Jet accepts it: blanks around, a sign, digits, the locale
// decimal and an exponent. No thousands separators, no &H, no currency sign.
bool parseNumberText(QStringView in, const Locale& loc, double& out)
{
    const QStringView t = in.trimmed();
    if (t.isEmpty()) return false;
    QString norm;
    norm.reserve(t.size());
    int i = 0;
    if (t[0] == u'+' || t[0] == u'-') norm += t[i++];
    bool digits = false, dot = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') { norm += c; digits = true; }
        else if (c == loc.decimal && !dot) { norm += u'.'; dot = true; }
        else break;
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        norm += u'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) norm += t[i++];
        bool expDigits = false;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) { norm += t[i]; expDigits = true; }
        if (!expDigits) return false;
    }
    if (i != t.size()) return false;
    bool ok = false;
    out = norm.toDouble(&ok);
    return ok;
}

[[noreturn]] void fail(int number, const FieldInfo& f)
{
    throw Error(number, errorText(number) + QStringLiteral(" (%1)").arg(f.name));
}

Value convertImpl(const FieldInfo& f, const Value& v, const Locale& loc, int convError, bool relaxed = false)
{
    using K = Value::Kind;
    if (v.kind() == K::List) fail(convError, f);
    switch (f.type) {
    case DaoType::Text:
    case DaoType::Memo: {
        if (v.isNull()) return v;
        QString s = v.kind() == K::Text ? v.asString() : v.vbText(loc);
        if (!relaxed && s.isEmpty() && !f.allowZeroLength) fail(err::ZeroLengthNotAllowed, f);
        if (!relaxed && f.type == DaoType::Text && f.size > 0 && s.size() > f.size) fail(err::FieldTooSmall, f);
        return Value(s);
    }
    case DaoType::Boolean: {
        switch (v.kind()) {
        case K::Null: return Value(false);
        case K::Bool: return v;
        case K::Int: case K::Real: case K::Date: return Value(v.asDouble() != 0);
        case K::Text: {
            const QString t = v.asString().trimmed();
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == u"-1" || t == u"1") return Value(true);
            if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == u"0") return Value(false);
            fail(convError, f);
        }
        default: fail(convError, f);
        }
    }
    case DaoType::Byte: case DaoType::Integer: case DaoType::Long: {
        double d = 0;
        switch (v.kind()) {
        case K::Null: return v;
        case K::Int: case K::Bool: d = double(v.asInt()); break;
        case K::Real: case K::Date: d = v.asDouble(); break;
        case K::Text: if (!parseNumberText(v.asString(), loc, d)) fail(convError, f); break;
        default: fail(convError, f);
        }
        const double r = std::nearbyint(d);   // half to even
        double lo = -2147483648.0, hi = 2147483647.0;
        if (f.type == DaoType::Byte) { lo = 0; hi = 255; }
        else if (f.type == DaoType::Integer) { lo = -32768; hi = 32767; }
        if (!(r >= lo && r <= hi)) fail(err::Overflow, f);
        return Value(static_cast<long long>(r));
    }
    case DaoType::Currency: case DaoType::Single: case DaoType::Double: {
        double d = 0;
        switch (v.kind()) {
        case K::Null: return v;
        case K::Int: case K::Bool: d = double(v.asInt()); break;
        case K::Real: case K::Date: d = v.asDouble(); break;
        case K::Text: if (!parseNumberText(v.asString(), loc, d)) fail(convError, f); break;
        default: fail(convError, f);
        }
        if (f.type == DaoType::Currency) d = std::round(d * 10000.0) / 10000.0;
        if (f.type == DaoType::Single) d = double(float(d));
        return Value(d);
    }
    case DaoType::Date: {
        switch (v.kind()) {
        case K::Null: return v;
        case K::Date: return v;
        case K::Int: case K::Real: case K::Bool: return Value::fromDateSerial(v.asDouble());
        case K::Text: {
            double s = 0;
            if (!parseDateText(v.asString(), s)) fail(convError, f);
            return Value::fromDateSerial(s);
        }
        default: fail(convError, f);
        }
    }
    }
    return v;
}

}  // namespace

Value convertForField(const FieldInfo& f, const Value& v, const Locale& loc)
{
    return convertImpl(f, v, loc, err::ConversionError);
}

Value convertKey(const FieldInfo& f, const Value& v, const Locale& loc)
{
    if (v.isNull()) return v;
    try {
        // Relaxed: an empty or longer text key simply matches nothing.
        return convertImpl(f, v, loc, err::TypeMismatchInCriteria, true);
    } catch (const Error&) {
        throw Error(err::TypeMismatchInCriteria, errorText(err::TypeMismatchInCriteria) + QStringLiteral(" (%1)").arg(f.name));
    }
}

int compareValues(const Value& a, const Value& b)
{
    if (a.kind() == Value::Kind::Int && b.kind() == Value::Kind::Int) {
        const qint64 x = a.asInt(), y = b.asInt();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    auto rank = [](const Value& v) {
        switch (v.kind()) {
        case Value::Kind::Null: return 0;
        case Value::Kind::Text: return 2;
        default: return 1;
        }
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 0) return 0;
    if (ra == 1) {
        if ((a.kind() == Value::Kind::Int || a.kind() == Value::Kind::Bool) && (b.kind() == Value::Kind::Int || b.kind() == Value::Kind::Bool)) {
            const qint64 x = a.asInt(), y = b.asInt();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        const double x = a.asDouble(), y = b.asDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return text::turkishCompare(a.asString(), b.asString());
}

// ---------------------------------------------------------------- connection

Connection::Connection(QString path) : path_(std::move(path)) {}

Connection::~Connection() { closePhysical(); }

void configureSqlite()
{
    // SQLite counts its memory under a global lock on every allocation by
    // default; nothing here reads the counts. Only possible before SQLite
    // starts, hence the first thing any open does.
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)done;
}

void Connection::openPhysical()
{
    configureSqlite();
    if (emptyOrForeign(path_)) throw damagedFile(path_);
    sqlite3* db = nullptr;
    const QByteArray p = QFile::encodeName(path_);
    // Which file this is, looked at before SQLite opens it: were it
    // replaced in between, the next look sees a change, and writes of what
    // was read before are refused rather than let through.
    sys::FileIdentity before;
    const bool known = sys::statIdentity(p, &before);
    // The name is the one resolved at the opening, without a link: a link
    // put on its way since (a folder swapped for one) is refused, not
    // followed to a file elsewhere.
    int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN) {
        if (db) sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    }
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        if (db) sqlite3_close(db);
        const int number = jetNumberFor(rc, msg);
        qCWarning(lcDb, "SQLite %d (%s) %s", rc, qUtf8Printable(msg), qUtf8Printable(path_));
        if (number == err::UnrecognizedFormat) throw damagedFile(path_);
        throw Error(number, describeFailure(number, msg, path_), rc);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    registerFunctions(db);
    sqlite3_update_hook(db, &Connection::updateHook, this);
    db_ = db;
    try {
        // SQLite's own page cache is 2 MB, which a year file outgrows at about
        // two thousand students: past that, every list read the file again
        // page by page from the system (a call and a copy per page), more so
        // the larger the school. 32 MB holds a large school's year; pages are
        // taken only as they are read.
        exec(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; "
                            "PRAGMA cache_size=-32768;"));
        // Reading the schema now tells a damaged file or a non-database at once.
        Stmt s = prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"), false);
        rc = sqlite3_step(s);
        if (rc != SQLITE_ROW) raise(rc);
    } catch (const Error& e) {
        emptyCache();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (e.number() == err::Generic || e.number() == err::SyntaxError || e.number() == err::UnrecognizedFormat)
            throw damagedFile(path_);
        throw;
    }
    // Whatever was remembered was of the file before (if any).
    shapeEpoch_.advance();
    // A file this build cannot keep sound is refused before anything in it
    // is written (a newer layout, objects of its own, crafted numbers).
    if (const QString fault = layoutFault(db_, path_); !fault.isEmpty()) {
        emptyCache();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw Error(err::UnknownLayout, fault);
    }
    if (hasJetMeta()) {
        Stmt s = prepare(QStringLiteral("SELECT value FROM __jet_meta WHERE key='collation_version'"), false);
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) != kCollationVersion && !sqlite3_db_readonly(db_, "main")) {
            s = Stmt();
            exec(QStringLiteral("REINDEX; UPDATE __jet_meta SET value='%1' WHERE key='collation_version'").arg(kCollationVersion));
        }
        s = Stmt();
        try {
            upgradeLayout();
        } catch (...) {
            emptyCache();
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw;
        }
    }
    if (known) {
        // Where inode numbers change at a reopen, the file's generation
        // and its content mark tell it; they are read (and the generation
        // given once) only there.
        before.inodesStable = sys::identityCalls().inodesStable(p.constData());
        if (!before.inodesStable) {
            before.contentMark = contentMark();
            before.generation = readGeneration(true);
        }
        noteIdentity(before);
    }
}

quint64 Connection::contentMark()
{
    // SQLite's change counter (bytes 24-27 of the header), which every
    // write transaction of any program raises; read through the
    // connection's own descriptor, so of the file it has open.
    sqlite3_file* f = nullptr;
    if (!db_ || sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        return 0;
    unsigned char b[4] = {};
    if (f->pMethods->xRead(f, b, 4, 24) != SQLITE_OK) return 0;
    return (quint64(1) << 32) | (quint64(b[0]) << 24) | (quint64(b[1]) << 16) | (quint64(b[2]) << 8) | quint64(b[3]);
}

// Another file under the name than the one opened last (renamed over it,
// also while the connection was closed): what handles, recordsets and
// statements of the earlier file hold is not this file's.
void Connection::noteIdentity(const sys::FileIdentity& now)
{
    UsageGuard& guard = usageGuard();
    // A name that led to another inode while the connection held the file
    // open: an open file keeps its inode number wherever the numbers
    // otherwise wander, so this is another file, whatever it carries.
    const bool replacedWhileOpen = std::exchange(replacedWhileOpen_, false);
    if (identity_.known() && (replacedWhileOpen || !sys::sameFile(identity_, now))) {
        qCWarning(lcDb, "Dosya başka bir program tarafından değiştirildi: %s", qUtf8Printable(path_));
        ++replacements_;
        // Replaced while this process held the use locks, after their
        // files had been taken away from outside (found so before or now,
        // whichever is seen first): the screens of this process show the
        // earlier file, whatever handle they use from now on.
        if (guard.running && identityTenure_ == guard.tenure && !guard.stillGuarded()) brokenTenure_ = guard.tenure;
    }
    identity_ = now;
    identityTenure_ = guard.tenure;
}

QByteArray Connection::readGeneration(bool give)
{
    if (!hasJetMeta()) return {};
    const auto read = [&] {
        Stmt s = prepare(QStringLiteral("SELECT value FROM __jet_meta WHERE key='file_generation'"), false);
        return sqlite3_step(s) == SQLITE_ROW ? QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))
                                             : QByteArray();
    };
    QByteArray g = read();
    if (!g.isEmpty() || !give || sqlite3_db_readonly(db_, "main")) return g;
    // A file without one gets one, once; two programs doing so at the same
    // moment keep the first.
    Stmt s = prepare(QStringLiteral("INSERT OR IGNORE INTO __jet_meta VALUES('file_generation', ?1)"), false);
    const QByteArray fresh = sys::newGeneration();
    sqlite3_bind_text(s, 1, fresh.constData(), int(fresh.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE) return {};   // busy or full: known by its inode meanwhile
    s = Stmt();
    return read();
}

bool Connection::guardBroken() const { return brokenTenure_ != 0 && brokenTenure_ == usageGuard().tenure; }

quint64 Connection::stampOfNewHandle() const { return guardBroken() ? replacements_ - 1 : replacements_; }

namespace {

bool statPath(const QString& path, struct stat& st)
{
    return sys::identityCalls().stat(QFile::encodeName(path).constData(), &st) == 0;
}

}  // namespace

void Connection::reopenIfReplaced(const struct stat* known)
{
    if (!db_ || depth_ > 0) return;
    struct stat st {};
    if (!known) {
        if (!statPath(path_, st)) return;   // gone: the statement says so
        known = &st;
    }
    if (quint64(known->st_dev) == identity_.device && quint64(known->st_ino) == identity_.inode) return;
    // The next use opens the file under the name, and counts a replacement
    // (here: one seen while the file was open).
    closePhysical();
    replacedWhileOpen_ = true;
}

void Connection::refuseIfReplacedSince(quint64 stamp)
{
    handle();
    if (stamp != replacements_) throw replacedError();
}

Error Connection::replacedError() const
{
    if (guardBroken())
        return Error(err::ReplacedElsewhere,
                     QStringLiteral("%1 dosyası, bu program açıkken kullanım kilidi dosyaları dışarıdan silindiği ya da "
                                    "değiştirildiği sırada başka bir program tarafından geri yüklendi ya da "
                                    "değiştirildi; değişiklik kaydedilmedi. Ekranlardaki bilgiler önceki dosyadan "
                                    "okunmuş olabilir: programı kapatıp yeniden açınız.")
                         .arg(QDir::toNativeSeparators(path_)));
    return Error(err::ReplacedElsewhere,
                 QStringLiteral("%1 dosyasındaki veriler başka bir program tarafından geri yüklendi ya da "
                                "değiştirildi; değişiklik kaydedilmedi. Bu ekranı kapatıp yeniden açınız.")
                     .arg(QDir::toNativeSeparators(path_)));
}

sqlite3* Connection::openedHandle()
{
    openPhysical();
    return db_;
}

void Connection::closePhysical()
{
    if (pendingRows) finishPending();
    if (!db_) return;
    // Where inode numbers wander, what the file held when it was let go
    // tells it from a copy put back meanwhile.
    if (identity_.known() && !identity_.inodesStable) identity_.contentMark = contentMark();
    emptyCache();
    if (depth_ > 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    depth_ = 0;
    lost_.reset();
    wsEnlisted = 0;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    shapeEpoch_.advance();   // the file may be another one when it opens again
}

bool Connection::isDateColumn(QStringView column)
{
    const QSet<QString>* known = dateColumns_.get();
    if (!known) {
        QSet<QString> dates;
        bool whole = false;
        if (hasJetMeta()) {
            Stmt s = prepare(QStringLiteral("SELECT col FROM __jet_columns WHERE dao_type=8"));
            while (nextRow(s))
                dates.insert(asciiLower(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))));
            // Tables without metadata (made by plain SQL) are read below.
            s = Stmt();
            Stmt t = prepare(QStringLiteral("SELECT count(*) FROM sqlite_master m WHERE type='table' AND ") + QLatin1String(kUserTableSql)
                             + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM __jet_columns c WHERE c.tbl = m.name)"));
            whole = nextRow(t) && sqlite3_column_int(t, 0) == 0;
        }
        if (!whole) {
            for (const QString& t : tableNames()) {
                auto meta = table(t);
                if (!meta) continue;
                for (const FieldInfo& f : meta->fields) if (f.type == DaoType::Date) dates.insert(asciiLower(f.name));
            }
        }
        known = &dateColumns_.set(std::move(dates));
    }
    return known->contains(asciiLower(column));
}

// "INSERT INTO t VALUES (…)" / "INSERT INTO t SELECT …" name no columns:
// SQLite then wants a value for each, the hidden identity too. The table's
// fields are named, so that the values go where Jet puts them and SQLite
// numbers the row.
QString Connection::withColumnList(QStringView jet)
{
    std::vector<Tok> t;
    try {
        t = tokenize(jet);
    } catch (const Error&) {
        return jet.toString();   // the rewrite says what is wrong
    }
    size_t i = 0;
    while (i < t.size() && !t[i].is("into")) ++i;
    const size_t name = i + 1;
    if (t.empty() || !t[0].is("insert") || name + 1 >= t.size() || t[name + 1].kind == Tk::LParen
        || t[name + 1].kind == Tk::Dot || (t[name].kind != Tk::Word && t[name].kind != Tk::Ident))
        return jet.toString();
    const auto meta = table(t[name].kind == Tk::Ident ? t[name].value : t[name].text);
    if (!meta || !meta->hiddenIdentity) return jet.toString();
    QStringList cols;
    for (const FieldInfo& f : meta->fields) cols << u'[' + f.name + u']';
    t.insert(t.begin() + qsizetype(name) + 1, Tok{Tk::Word, u'(' + cols.join(u',') + u')', QStringLiteral(" "), {}});
    return joinTokens(t).trimmed();
}

[[gnu::hot]] Connection::SqlPlan& Connection::plan(QStringView jetSql, int flags)
{
    const int k = flags & ShimOrIgnore ? 1 : 0;
    PlansByText& cache = rewrites_[k];
    if (cache.renew()) lastPlan_[k] = nullptr;
    // The text of the previous look-up again (a query per printed row or
    // per key) is compared, not hashed.
    if (lastPlan_[k]) {
        const QString& last = lastPlan_[k]->first;
        if (last.size() == jetSql.size() &&
            std::memcmp(last.utf16(), jetSql.utf16(), size_t(last.size()) * sizeof(char16_t)) == 0)
            return lastPlan_[k]->second;
    }
    if (auto* known = cache.findEntry(jetSql)) {
        lastPlan_[k] = known;
        return known->second;
    }
    SqlPlan p;
    const auto dates = [this](QStringView, QStringView column) { return isDateColumn(column); };
    p.r = rewriteJetSql(jetSql, flags, dates);
    if (p.r.kind == StmtKind::Insert) {
        const QString named = withColumnList(jetSql);
        if (named != jetSql) p.r = rewriteJetSql(named, flags, dates);
    }
    lastPlan_[k] = &cache.putEntry(jetSql.toString(), std::move(p));
    return lastPlan_[k]->second;
}

Error Connection::makeError(int rc, const QString& sql)
{
    Error e = describeError(rc, sql);
    // SQLite rolled the whole transaction back on this failure (an I/O
    // error, an interrupted write): nothing after it may run as if the
    // transaction went on.
    if (depth_ > 0 && db_ && sqlite3_get_autocommit(db_)) return markLost(e);
    return e;
}

const Error& Connection::markLost(const Error& cause)
{
    if (!lost_) {
        qCWarning(lcDb, "İşlem SQLite tarafından geri alındı: %s", qUtf8Printable(path_));
        lost_ = std::make_unique<Error>(
            cause.number(),
            cause.description() + QStringLiteral(" İşlem geri alındı; içindeki değişikliklerin hiçbiri kaydedilmedi."),
            cause.sqliteCode(), cause.sql());
    }
    return *lost_;
}

void Connection::refuseLost()
{
    // Also a transaction ended without a failure the layer saw (a statement
    // whose error nobody asked for).
    if (!lost_) markLost(Error(err::Generic, QStringLiteral("İşlem beklenmedik biçimde sona erdi.")));
    throw *lost_;
}

Error Connection::describeError(int rc, const QString& sql) const
{
    const int ext = db_ ? sqlite3_extended_errcode(db_) : rc;
    const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int code = (ext & 0xff) == (rc & 0xff) ? ext : rc;
    // The open file was deleted or its folder removed (the data root taken
    // away while the program runs): say what is gone, not "read-only".
    if (code == SQLITE_READONLY_DBMOVED) {
        // Another file under the name: replaced by another program.
        if (QFileInfo(path_).isFile()) {
            Error e = replacedError();
            return Error(e.number(), e.description(), code, sql);
        }
        const QString folder = QFileInfo(path_).absolutePath();
        const QString desc = QFileInfo(folder).isDir()
            ? errorText(err::FileNotFound) + QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(path_))
            : QStringLiteral("Veri klasörü bulunamadı: %1").arg(QDir::toNativeSeparators(folder));
        return Error(err::FileNotFound, desc, code, sql);
    }
    // A file full as SQLite sees it may be a row numbered at the end put
    // there while it was open: that is said, not a full disk.
    if ((code & 0xff) == SQLITE_FULL && db_) {
        if (const QString table = tableNumberedToItsEnd(db_); !table.isEmpty())
            return Error(err::UnknownLayout,
                         QStringLiteral("%1 dosyasındaki %2 tablosunun satır numaraları bu programın verebileceği "
                                        "numaraların sonuna ulaşmış; kayıt eklenemedi.")
                             .arg(QDir::toNativeSeparators(path_), table),
                         code, sql);
    }
    const int number = jetNumberFor(code, msg);
    // SQLite's own message is for the log; the user reads the Turkish text.
    qCWarning(lcDb, "SQLite %d (%s) %s: %s", code, qUtf8Printable(msg), qUtf8Printable(path_), qUtf8Printable(sql));
    const QString desc = number == err::RecordLocked ? FileLock::lockedDescription(path_, true) : describeFailure(number, msg, path_);
    return Error(number, desc, code, sql);
}

bool Connection::nextRow(sqlite3_stmt* s)
{
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) raise(rc, QString::fromUtf8(sqlite3_sql(s)));
    return false;
}

void Connection::raise(int rc, const QString& sql)
{
    throw makeError(rc, sql);
}

void Connection::emptyCache()
{
    for (auto& [k, c] : cache_) {
        if (c->leased) {
            c->retired = true;   // its holder finalizes it
            c.release();
        } else {
            sqlite3_finalize(c->s);
        }
    }
    cache_.clear();
    stmtEpoch_.advance();
}

[[gnu::hot]] Stmt Connection::prepare(const QString& sql, bool cache)
{
    sqlite3* db = gate();
    if (cache) {
        auto it = cache_.find(sql);
        if (it != cache_.end()) {
            CachedStmt* c = it->second.get();
            if (!c->leased && !sqlite3_stmt_busy(c->s)) return Stmt(c);
            cache = false;   // held by an outer loop: a private copy
        } else {
            const QByteArray utf8 = sql.toUtf8();
            sqlite3_stmt* s = nullptr;
            const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
            if (rc != SQLITE_OK) raise(rc, sql);
            if (!s) throw Error(err::SyntaxError, {}, 0, sql);
            if (cache_.size() > 400) emptyCache();
            auto c = std::make_unique<CachedStmt>();
            c->s = s;
            return Stmt(cache_.emplace(sql, std::move(c)).first->second.get());
        }
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &s, nullptr);
    if (rc != SQLITE_OK) raise(rc, sql);
    if (!s) throw Error(err::SyntaxError, {}, 0, sql);
    return Stmt(s);
}

[[gnu::hot]] Stmt Connection::prepare(const QString& sql, SqlPlan& plan)
{
    gate();
    // The epoch is looked at first: a plan of an emptied cache may point at
    // a statement that is gone.
    if (CachedStmt* const* known = plan.stmt.get(); known && db_ && !(*known)->leased && !sqlite3_stmt_busy((*known)->s))
        return Stmt(*known);
    Stmt s = prepare(sql, true);
    if (auto it = cache_.find(sql); it != cache_.end() && it->second->s == s.get())
        plan.stmt = EpochValue<CachedStmt*>(stmtEpoch_, it->second.get());
    return s;
}

void Connection::exec(const QString& sql)
{
    sqlite3* db = gate();
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &msg);
    if (msg) sqlite3_free(msg);
    if (rc != SQLITE_OK) raise(rc, sql);
}

bool Connection::hasJetMeta()
{
    if (const bool* known = hasJetMeta_.get()) return *known;
    Stmt s = prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='__jet_columns'"));
    return hasJetMeta_.set(nextRow(s) && sqlite3_column_int(s, 0) > 0);
}

void Connection::ensureJetMeta()
{
    if (hasJetMeta()) return;
    exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS __jet_meta(key TEXT PRIMARY KEY, value TEXT);"
        "CREATE TABLE IF NOT EXISTS __jet_columns(tbl TEXT COLLATE NOCASE, col TEXT COLLATE NOCASE, dao_type INTEGER,"
        " size INTEGER, azl INTEGER, required INTEGER, autoinc INTEGER, default_value TEXT, PRIMARY KEY(tbl, col));"
        "CREATE TABLE IF NOT EXISTS __jet_indexes(tbl TEXT COLLATE NOCASE, name TEXT COLLATE NOCASE, physical TEXT,"
        " is_primary INTEGER, is_unique INTEGER, required INTEGER, ignore_nulls INTEGER, columns TEXT, PRIMARY KEY(tbl, name));"
        "CREATE TABLE IF NOT EXISTS __jet_relations(name TEXT PRIMARY KEY, tbl TEXT, ftbl TEXT, fields TEXT, ffields TEXT, attributes INTEGER);"
        // The earlier layout's marks: kept (empty), so that a computer still
        // running the previous release finds them and leaves the version.
        "CREATE TABLE IF NOT EXISTS __jet_rowids(tbl TEXT PRIMARY KEY, n INTEGER NOT NULL);"
        "INSERT OR REPLACE INTO __jet_meta VALUES('layer_version','%1');"
        "INSERT OR REPLACE INTO __jet_meta VALUES('collation_version','%2');")
             .arg(kLayerVersion).arg(kCollationVersion));
    hasJetMeta_.set(true);
    // Where inode numbers change at a reopen, a new file is known by its generation from the start.
    if (identity_.known() && !identity_.inodesStable && identity_.generation.isEmpty())
        identity_.generation = readGeneration(true);
}

void Connection::schemaChanged()
{
    // The tables' metadata, the result shapes, the plans, the date columns.
    shapeEpoch_.advance();
    ++global_;
    ++readEpoch_;
}

void Connection::schemaChangedElsewhere()
{
    qCInfo(lcDb, "Tabloların yapısı başka bir program tarafından değiştirildi: %s", qUtf8Printable(path_));
    schemaChanged();
}

namespace {
// What SQLite says of result column i: its name, declared type, table and
// column of origin (nullptr: none).
const char* columnPart(sqlite3_stmt* s, int i, int part)
{
    switch (part) {
    case 0: return sqlite3_column_name(s, i);
    case 1: return sqlite3_column_decltype(s, i);
    case 2: return sqlite3_column_table_name(s, i);
    default: return sqlite3_column_origin_name(s, i);
    }
}
constexpr int kColumnParts = 4;
constexpr char kPartEnd = '\x1f';
}  // namespace

ResultColumns ResultColumns::of(sqlite3_stmt* s)
{
    ResultColumns r;
    r.count = sqlite3_column_count(s);
    for (int i = 0; i < r.count; ++i) {
        for (int k = 0; k < kColumnParts; ++k) {
            if (const char* part = columnPart(s, i, k)) r.parts += part;
            r.parts += kPartEnd;
        }
    }
    return r;
}

// Compared where they are, without a copy: a forward-only opening prepares
// its statement anew and compares every time.
bool ResultColumns::sameAs(sqlite3_stmt* s) const
{
    if (sqlite3_column_count(s) != count) return false;
    std::string_view rest(parts);
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < kColumnParts; ++k) {
            const char* part = columnPart(s, i, k);
            const std::string_view p = part ? std::string_view(part) : std::string_view();
            if (rest.size() <= p.size() || rest[p.size()] != kPartEnd || rest.substr(0, p.size()) != p) return false;
            rest.remove_prefix(p.size() + 1);
        }
    }
    return rest.empty();
}

bool Connection::stillFits(sqlite3_stmt* s, const ResultColumns& columns)
{
    if (columns.sameAs(s)) return true;
    schemaChangedElsewhere();
    return false;
}

bool isInternalTable(QStringView name)
{
    return name.startsWith(QLatin1String("__jet_"), Qt::CaseInsensitive) || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

QStringList Connection::tableNames()
{
    QStringList out;
    Stmt s = prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND ") + QLatin1String(kUserTableSql)
                     + QStringLiteral(" ORDER BY rowid"));
    while (nextRow(s)) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    return out;
}

std::shared_ptr<const TableMeta> Connection::table(QStringView nameIn)
{
    QString key = asciiLower(nameIn);
    if (const auto* known = tables_.find(key)) return *known;

    auto meta = std::make_shared<TableMeta>();
    {
        Stmt s = prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
        bindValue(s, 1, Value(nameIn));
        if (!nextRow(s)) return nullptr;
        meta->name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        meta->hasRowid = !sql.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);
        if (isInternalTable(meta->name)) return nullptr;
    }
    const bool jet = hasJetMeta();
    QHash<QString, FieldInfo> jetCols;
    if (jet) {
        Stmt s = prepare(QStringLiteral("SELECT col, dao_type, size, azl, required, autoinc FROM __jet_columns WHERE tbl=?1"));
        bindValue(s, 1, Value(meta->name));
        while (nextRow(s)) {
            FieldInfo f;
            f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            f.type = DaoType(sqlite3_column_int(s, 1));
            f.size = sqlite3_column_int(s, 2);
            f.allowZeroLength = sqlite3_column_int(s, 3) != 0;
            f.required = sqlite3_column_int(s, 4) != 0;
            f.autoIncrement = sqlite3_column_int(s, 5) != 0;
            jetCols.insert(asciiLower(f.name), f);
        }
    }
    {
        Stmt s = prepare(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)"));
        bindValue(s, 1, Value(meta->name));
        int ord = 0;
        int place = 0;
        while (nextRow(s)) {
            const char* column = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            ++place;
            if (isInternalColumn(column)) {   // the hidden identity
                meta->hiddenIdentity = true;
                continue;
            }
            meta->fieldColumns.push_back(place - 1);
            FieldInfo f;
            f.name = QString::fromUtf8(column);
            const QString decl = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
            if (auto it = jetCols.constFind(asciiLower(f.name)); it != jetCols.constEnd()) {
                f.type = it->type;
                f.size = it->size;
                f.allowZeroLength = it->allowZeroLength;
                f.required = it->required;
                f.autoIncrement = it->autoIncrement;
            } else {
                typeFromDecl(decl, f.type, f.size);
                f.allowZeroLength = true;
                f.required = sqlite3_column_int(s, 2) != 0 && f.type != DaoType::Boolean;
                f.autoIncrement = sqlite3_column_int(s, 4) == 1 && decl.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
            if (sqlite3_column_type(s, 3) != SQLITE_NULL) {
                QString d = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3))).trimmed();
                while (d.startsWith(u'(') && d.endsWith(u')')) d = d.mid(1, d.size() - 2).trimmed();
                if (d.startsWith(u'\'')) f.defaultValue = Value(d.mid(1, d.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
                else if (d.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0) {
                    bool isInt = false;
                    const qint64 iv = d.toLongLong(&isInt);
                    if (isInt) f.defaultValue = Value(static_cast<long long>(iv));
                    else f.defaultValue = Value(d.toDouble());
                    if (f.type == DaoType::Date) f.defaultValue = Value::fromDateSerial(f.defaultValue.asDouble());
                    if (f.type == DaoType::Boolean) f.defaultValue = Value(f.defaultValue.asInt() != 0);
                }
            }
            f.sourceTable = meta->name;
            f.sourceField = f.name;
            f.ordinalPosition = ord++;
            const QString k = asciiLower(f.name);
            if (!meta->byName.contains(k)) meta->byName.insert(k, int(meta->fields.size()));
            meta->fields.push_back(std::move(f));
        }
    }
    QSet<QString> known;
    if (jet) {
        Stmt s = prepare(QStringLiteral(
            "SELECT name, physical, is_primary, is_unique, required, ignore_nulls, columns FROM __jet_indexes WHERE tbl=?1 ORDER BY rowid"));
        bindValue(s, 1, Value(meta->name));
        while (nextRow(s)) {
            IndexDef ix;
            ix.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            const QString phys = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
            ix.primary = sqlite3_column_int(s, 2) != 0;
            ix.unique = sqlite3_column_int(s, 3) != 0;
            ix.required = sqlite3_column_int(s, 4) != 0;
            ix.ignoreNulls = sqlite3_column_int(s, 5) != 0;
            ix.fields = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 6))).split(u';', Qt::SkipEmptyParts);
            meta->indexes.push_back(ix);
            meta->physicalIndexNames << phys;
            known.insert(phys.toLower());
        }
    }
    {
        // Indexes of a foreign file (or made by plain SQL) without metadata.
        Stmt s = prepare(QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?1) ORDER BY seq DESC"));
        bindValue(s, 1, Value(meta->name));
        std::vector<std::pair<QString, bool>> extra;
        QStringList origins;
        while (nextRow(s)) {
            const QString phys = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            if (known.contains(phys.toLower())) continue;
            extra.emplace_back(phys, sqlite3_column_int(s, 1) != 0);
            origins << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
        }
        s = Stmt();
        for (size_t i = 0; i < extra.size(); ++i) {
            IndexDef ix;
            const QString prefix = meta->name + QStringLiteral("__");
            ix.name = extra[i].first.startsWith(prefix) ? extra[i].first.mid(prefix.size()) : extra[i].first;
            if (origins[int(i)] == u"pk") { ix.name = QStringLiteral("PrimaryKey"); ix.primary = true; ix.required = true; }
            ix.unique = extra[i].second;
            Stmt c = prepare(QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"));
            bindValue(c, 1, Value(extra[i].first));
            while (nextRow(c)) ix.fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
            meta->indexes.push_back(ix);
            meta->physicalIndexNames << extra[i].first;
        }
    }
    {
        // What reading the table by its columns' places sees.
        Stmt s = prepare(everyColumnSql(*meta));
        nextRow(s);
        meta->columns = ResultColumns::of(s);
    }
    if (!meta->hiddenIdentity) meta->fieldColumns.clear();
    tables_.put(std::move(key), meta);
    return meta;
}

QString Connection::rowByIdSql(const TableMeta& table)
{
    return QStringLiteral("SELECT * FROM %1 WHERE rowid=?1").arg(quoteIdent(table.name));
}

QString Connection::everyColumnSql(const TableMeta& table)
{
    return QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoteIdent(table.name));
}

std::shared_ptr<const TableMeta> Connection::checkedTable(QStringView name)
{
    auto meta = table(name);
    if (!meta) return meta;
    const QString sql = everyColumnSql(*meta);
    Stmt s = prepare(sql);
    const int rc = sqlite3_step(s);   // sees a change of another program
    if (rc != SQLITE_DONE) raise(rc, sql);
    if (shapeFits(s, meta, meta->columns)) return meta;
    s = Stmt();
    return table(name);   // looked at again (shapeFits forgot the old)
}

void Connection::updateHook(void* self, int, const char*, const char* table, long long)
{
    auto* c = static_cast<Connection*>(self);
    std::string k(table);
    for (char& ch : k) if (ch >= 'A' && ch <= 'Z') ch = char(ch + 32);
    ++c->changes_[k];
}

// ---------------------------------------------------------------- Identity
//
// A record is known by its row id: a screen loads it with its values, and a
// save finds the row by it, so that a record deleted and made again under
// the same key is another record. SQLite itself keeps the number from being
// given twice, whoever writes (an earlier build of this program, the sqlite3
// shell, a repair or a compaction): every table's row id is an INTEGER
// PRIMARY KEY AUTOINCREMENT column, its own AutoNumber or the hidden
// identity column, whose largest number given SQLite keeps in
// sqlite_sequence and VACUUM leaves alone. A file of an earlier layout gets
// them once, at its opening: every table is made again with its rows under
// their numbers, the counter of each starting above its largest number and
// above the mark an earlier layout kept for it (its newest row deleted), all
// in one transaction.

bool isInternalColumn(const char* name)
{
    return std::strncmp(name, "__jet_", 6) == 0;
}

namespace {

QString textAt(sqlite3_stmt* s, int col)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)));
}

// The parts of a stored CREATE TABLE text between its parentheses (column
// definitions and table constraints): where each starts, the name it starts
// with, and where a "PRIMARY KEY" in it ends (with its order), or -1. Read
// as SQLite reads it: quoted names and texts are passed over whole.
struct SqlPart {
    qsizetype from = 0;
    QString name;
    qsizetype afterKey = -1;
};
std::vector<SqlPart> definitionParts(const QString& sql)
{
    std::vector<SqlPart> parts;
    struct Word { QString text; qsizetype end; bool quoted; };
    std::vector<Word> words;   // of the current part
    int depth = 0;
    const auto close = [&](qsizetype at) {
        SqlPart& p = parts.back();
        if (!words.empty()) p.name = words.front().text;
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i].quoted || words[i + 1].quoted || words[i].text.compare(QLatin1String("PRIMARY"), Qt::CaseInsensitive) != 0
                || words[i + 1].text.compare(QLatin1String("KEY"), Qt::CaseInsensitive) != 0)
                continue;
            p.afterKey = words[i + 1].end;
            if (i + 2 < words.size() && !words[i + 2].quoted
                && (words[i + 2].text.compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0
                    || words[i + 2].text.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0))
                p.afterKey = words[i + 2].end;
            break;
        }
        words.clear();
        if (at >= 0) parts.push_back({at + 1, {}, -1});
    };
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'"' || c == u'\'' || c == u'`' || c == u'[') {
            const QChar end = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            QString text;
            for (; j < sql.size(); ++j) {
                if (sql[j] != end) { text += sql[j]; continue; }
                if (end != u']' && j + 1 < sql.size() && sql[j + 1] == end) { text += end; ++j; continue; }
                break;
            }
            if (j >= sql.size()) return {};
            if (depth == 1) words.push_back({text, j + 1, c == u'\''});
            i = j;
            continue;
        }
        if (c == u'(') {
            if (++depth == 1) parts.push_back({i + 1, {}, -1});
            continue;
        }
        if (c == u')') {
            if (--depth == 0) {
                close(-1);
                return parts;
            }
            continue;
        }
        if (depth == 1 && c == u',') { close(i); continue; }
        if (depth == 1 && (c.isLetterOrNumber() || c == u'_')) {
            qsizetype j = i;
            while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$')) ++j;
            words.push_back({sql.mid(i, j - i), j, false});
            i = j - 1;
        }
    }
    return {};
}

}  // namespace

void Connection::upgradeLayout()
{
    if (sqlite3_db_readonly(db_, "main") == 1) return;
    // The layer's version, and the tables not yet numbered by SQLite (also
    // one made since by a writer that makes plain tables, the shell).
    const auto version = [&] {
        Stmt s = prepare(QStringLiteral("SELECT value FROM __jet_meta WHERE key='layer_version'"), false);
        return nextRow(s) ? sqlite3_column_int(s, 0) : 0;
    };
    const auto pending = [&] {
        // Asked of SQLite's parsed schema (a table's texts are long).
        QStringList out;
        Stmt s = prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND ") + QLatin1String(kUserTableSql)
                             + QStringLiteral(" ORDER BY rowid"),
                         false);
        while (nextRow(s)) {
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            int autoinc = 0;
            // A WITHOUT ROWID table has no row id to ask about: left alone.
            if (sqlite3_table_column_metadata(db_, "main", name, "rowid", nullptr, nullptr, nullptr, nullptr, &autoinc)
                    == SQLITE_OK && !autoinc)
                out << QString::fromUtf8(name);
        }
        return out;
    };
    if (version() >= kLayerVersion && pending().isEmpty()) return;
    // A table is made again under its name: its rows must not count as
    // deleted meanwhile for the tables that refer to it.
    exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    try {
        begin(true);
        try {
            // Looked at again under the write lock: another program may
            // have done it meanwhile.
            const int v = version();
            const QStringList tables = pending();
            // The earlier layout's table of marks stays (empty in a new
            // file): the previous release, finding it, leaves the version.
            exec(QStringLiteral("CREATE TABLE IF NOT EXISTS __jet_rowids(tbl TEXT PRIMARY KEY, n INTEGER NOT NULL)"));
            QHash<QString, qint64> marks;
            Stmt m = prepare(QStringLiteral("SELECT tbl, n FROM __jet_rowids WHERE typeof(n)='integer'"), false);
            while (nextRow(m)) marks.insert(asciiLower(textAt(m, 0)), sqlite3_column_int64(m, 1));
            m = Stmt();
            for (const QString& t : tables) upgradeTable(t, marks.value(asciiLower(t)));
            // Never lowered: a later build's number stays.
            if (v < kLayerVersion)
                exec(QStringLiteral("INSERT OR REPLACE INTO __jet_meta VALUES('layer_version','%1')").arg(kLayerVersion));
            commit();
        } catch (...) {
            try { rollback(); } catch (...) {}
            throw;
        }
    } catch (...) {
        sqlite3_exec(db_, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
        schemaChanged();
        throw;
    }
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    schemaChanged();
}

void Connection::upgradeTable(const QString& table, qint64 mark)
{
    const QString file = QDir::toNativeSeparators(path_);
    QString sql;
    {
        Stmt s = prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=?1"), false);
        bindValue(s, 1, Value(table));
        if (!nextRow(s)) return;
        sql = textAt(s, 0);
    }
    QStringList columns;
    QString key;   // an INTEGER PRIMARY KEY of its own
    int keys = 0;
    {
        Stmt s = prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1)"), false);
        bindValue(s, 1, Value(table));
        while (nextRow(s)) {
            columns << quoteIdent(textAt(s, 0));
            if (sqlite3_column_int(s, 2) == 0) continue;
            ++keys;
            if (textAt(s, 1).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) key = textAt(s, 0);
        }
    }
    if (keys != 1) key.clear();
    // The definition as stored, under a temporary name, with the identity:
    // the hidden column first, or AUTOINCREMENT on the table's own key.
    const std::vector<SqlPart> parts = definitionParts(sql);
    if (parts.empty())
        throw Error(err::UnknownLayout, QStringLiteral("%1 dosyasındaki %2 tablosunun tanımı okunamadı; dosya açılmadı, "
                                                       "hiçbir şey değiştirilmedi.").arg(file, table));
    const qsizetype open = parts.front().from - 1;   // its "("
    const QString tmp = QStringLiteral("__jet_rebuild_") + table;
    QString body = sql.mid(open + 1);
    if (key.isEmpty()) {
        body.prepend(QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT, ").arg(quoteIdent(QString::fromLatin1(kIdentityColumn))));
    } else {
        // The key's own definition; a key declared apart from its column
        // (PRIMARY KEY(No)) cannot take AUTOINCREMENT: the table keeps the
        // caller's keys as given, as it does anyway.
        qsizetype place = -1;
        for (const SqlPart& p : parts)
            if (p.name.compare(key, Qt::CaseInsensitive) == 0) place = p.afterKey;
        if (place < 0) return;
        body = sql.mid(open + 1, place - open - 1) + QStringLiteral(" AUTOINCREMENT") + sql.mid(place);
    }
    // An earlier build's type check of a number or date column, made
    // again in the form that builds no temporary index at every row
    // written (columnSql): the same rule.
    static const QRegularExpression slowTypeCheck(
        QStringLiteral("CHECK\\(typeof\\((\"(?:[^\"]|\"\")*\")\\) IN \\('integer','real','null'\\)\\)"));
    body.replace(slowTypeCheck, QStringLiteral("CHECK(typeof(\\1) NOT IN ('text','blob'))"));
    QStringList indexes;
    {
        Stmt s = prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=?1 AND sql IS NOT NULL"), false);
        bindValue(s, 1, Value(table));
        while (nextRow(s)) indexes << textAt(s, 0);
    }
    qint64 top = 0;
    {
        Stmt s = prepare(QStringLiteral("SELECT max(rowid) FROM %1").arg(quoteIdent(table)), false);
        if (nextRow(s)) top = sqlite3_column_int64(s, 0);
    }
    top = std::max<qint64>({top, mark, 0});
    if (top >= kIdentityLimit)
        throw Error(err::UnknownLayout,
                    QStringLiteral("%1 dosyasındaki %2 tablosunun satır numaraları bu programın verebileceği numaraların "
                                   "sonuna ulaşmış; dosya açılmadı, hiçbir şey değiştirilmedi.").arg(file, table));
    exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdent(tmp)));
    exec(QStringLiteral("CREATE TABLE %1 (%2").arg(quoteIdent(tmp), body));
    const QString list = columns.join(u',');
    exec(key.isEmpty() ? QStringLiteral("INSERT INTO %1 (%2, %3) SELECT rowid, %3 FROM %4")
                             .arg(quoteIdent(tmp), quoteIdent(QString::fromLatin1(kIdentityColumn)), list, quoteIdent(table))
                       : QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(quoteIdent(tmp), list, quoteIdent(table)));
    {
        Stmt s = prepare(QStringLiteral("DELETE FROM sqlite_sequence WHERE name=?1"), false);
        bindValue(s, 1, Value(tmp));
        if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) raise(rc);
        s = prepare(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES (?1, ?2)"), false);
        bindValue(s, 1, Value(tmp));
        sqlite3_bind_int64(s, 2, top);
        if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) raise(rc);
    }
    exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(table)));
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdent(tmp), quoteIdent(table)));
    for (const QString& ix : indexes) exec(ix);
}

[[gnu::hot]] quint64 Connection::changeCount(const QString& table)
{
    return changeCount(asciiLower(table).toStdString());
}

[[gnu::hot]] quint64 Connection::changeCount(const std::string& loweredTable)
{
    auto it = changes_.find(loweredTable);
    return global_ + (it == changes_.end() ? 0 : it->second);
}

quint64 Connection::dataVersion()
{
    unsigned int v = 0;
    sqlite3_file_control(handle(), "main", SQLITE_FCNTL_DATA_VERSION, &v);
    return v;
}

// A transaction's own statement, kept prepared in the statement cache: a
// save of a few rows begins and ends two transactions, and parsing their
// texts each time cost more than some of its rows.
void Connection::runControl(const QString& sql)
{
    Stmt s = prepare(sql);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) raise(rc, sql);
}

void Connection::begin(bool write)
{
    if (depth_ == 0) {
        runControl(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        ++readEpoch_;   // no fit seen before it holds in it
    } else {
        runControl(QStringLiteral("SAVEPOINT jet_sp%1").arg(depth_));
    }
    ++depth_;
}

void Connection::commit()
{
    if (depth_ <= 0) return;
    if (depth_ == 1) runControl(QStringLiteral("COMMIT"));
    else runControl(QStringLiteral("RELEASE jet_sp%1").arg(depth_ - 1));
    --depth_;
}

void Connection::rollback()
{
    if (pendingRows) finishPending();
    if (depth_ <= 0) return;
    if (!db_) { depth_ = 0; lost_.reset(); return; }
    // The failure this rollback met itself, raised here once the levels are
    // counted right: a caller that goes on after a rollback is told now,
    // not by some later statement of its own.
    std::optional<Error> failed;
    if (depth_ == 1) {
        if (!sqlite3_get_autocommit(db_)) {
            const int rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            // SQLite ends the transaction even so (the file is put right
            // from its journal at the next read), but the caller is told
            // that the file could not be read or written.
            if (rc != SQLITE_OK) {
                failed = describeError(rc, QStringLiteral("ROLLBACK"));
                if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
    } else if (!lost_) {   // a lost transaction has no savepoints left
        const QString n = QStringLiteral("ROLLBACK TO jet_sp%1; RELEASE jet_sp%1").arg(depth_ - 1);
        const int rc = sqlite3_exec(db_, n.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // What the inner level changed may still be in the transaction,
            // in part or whole: nothing of the transaction may be kept. It
            // is rolled back as a whole and lost with this failure as its
            // cause, which this rollback, every later statement and the
            // commit are told.
            const Error cause = describeError(rc, n);
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            failed = markLost(cause);
        }
    }
    // A lost transaction is over once its outermost level is rolled back.
    if (--depth_ == 0) lost_.reset();
    // Rolled-back DDL leaves the cached metadata stale.
    schemaChanged();
    if (failed) throw *failed;
}

}  // namespace db::detail
