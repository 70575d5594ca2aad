#include "platform/db/Internal.h"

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
    auto typeCheck = [&](const char* kinds) {
        return check(err::ConversionError, QStringLiteral("typeof(%1) IN (%2)").arg(c, QLatin1String(kinds)));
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
        sql += typeCheck("'integer','real','null'");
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

namespace {
// The layer's tables and SQLite's: their rows are no records.
bool internalName(const char* t)
{
    return std::strncmp(t, "__jet_", 6) == 0 || std::strncmp(t, "sqlite_", 7) == 0;
}
// SQLite empties a whole table at once, without telling the update hook of
// its rows: a table's rows are deleted one by one instead, so that the
// newest number deleted is kept (see "Row ids"). Asked only while a
// statement is prepared. A table dropped is asked about as a deletion too,
// right after its drop, which must go on as asked.
int authorizeRowids(void* self, int action, const char* table, const char*, const char*, const char*)
{
    int& previous = static_cast<Connection*>(self)->lastAuthorized;
    const int before = std::exchange(previous, action);
    if (action != SQLITE_DELETE || !table || internalName(table)) return SQLITE_OK;
    switch (before) {
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
        return SQLITE_OK;
    default:
        return SQLITE_IGNORE;
    }
}
}  // namespace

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
    int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN) {
        if (db) sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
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
    sqlite3_set_authorizer(db, &authorizeRowids, this);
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
    if (hasJetMeta()) {
        Stmt s = prepare(QStringLiteral("SELECT value FROM __jet_meta WHERE key='collation_version'"), false);
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) != kCollationVersion && !sqlite3_db_readonly(db_, "main")) {
            s = Stmt();
            exec(QStringLiteral("REINDEX; UPDATE __jet_meta SET value='%1' WHERE key='collation_version'").arg(kCollationVersion));
        }
        s = Stmt();
        // A file of an earlier layout gets the table of row-id marks.
        ensureRowidTable();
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
    forgetRowidStates();
    mainHasRowidTable_ = false;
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
    p.r = rewriteJetSql(jetSql, flags, [this](QStringView, QStringView column) { return isDateColumn(column); });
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
    ++rowidGen_;   // SQLite's names of tables may be at other addresses now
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
        while (nextRow(s)) {
            FieldInfo f;
            f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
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
        Stmt s = prepare(everyColumnSql(meta->name));
        nextRow(s);
        meta->columns = ResultColumns::of(s);
    }
    tables_.put(std::move(key), meta);
    return meta;
}

QString Connection::rowByIdSql(const QString& table)
{
    return QStringLiteral("SELECT * FROM %1 WHERE rowid=?1").arg(quoteIdent(table));
}

QString Connection::everyColumnSql(const QString& table)
{
    return QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoteIdent(table));
}

std::shared_ptr<const TableMeta> Connection::checkedTable(QStringView name)
{
    auto meta = table(name);
    if (!meta) return meta;
    const QString sql = everyColumnSql(meta->name);
    Stmt s = prepare(sql);
    const int rc = sqlite3_step(s);   // sees a change of another program
    if (rc != SQLITE_DONE) raise(rc, sql);
    if (shapeFits(s, meta, meta->columns)) return meta;
    s = Stmt();
    return table(name);   // looked at again (shapeFits forgot the old)
}

void Connection::updateHook(void* self, int op, const char* dbName, const char* table, long long rowid)
{
    auto* c = static_cast<Connection*>(self);
    std::string k(table);
    for (char& ch : k) if (ch >= 'A' && ch <= 'Z') ch = char(ch + 32);
    ++c->changes_[k];
    if (op != SQLITE_UPDATE) c->noteRowid(op, dbName, k.c_str(), rowid, table);
}

// ---------------------------------------------------------------- Row ids
//
// A record is known by its row id: a screen loads it with its values, and a
// save finds the row by it, so that a record deleted and made again under
// the same key is another record. SQLite gives a new row the largest row id
// stored plus one: once the newest row is deleted, its number would be given
// to the next row made, which would then pass for the deleted one. So the
// file keeps, per table, a mark (__jet_rowids): the number of the newest row
// deleted while it was the newest. A row given a number up to the mark is
// moved above every number given, in the statement's own transaction,
// before anything else sees it; the statement's last insert row id is the
// row's number after the move. Only the newest row's deletion is written
// down, and a table's largest row id and mark are read once a transaction:
// a loop of additions or deletions pays nothing more per row than the
// update hook's note. A table whose INTEGER PRIMARY KEY AUTOINCREMENT gives
// its numbers never gives one twice by itself, and a value given to it is
// the caller's key: it is left alone.

namespace {
constexpr const char* kRowidTable = "__jet_rowids";
QString qualifiedName(const std::string& db, const std::string& table)
{
    return quoteIdent(QString::fromStdString(db)) + u'.' + quoteIdent(QString::fromStdString(table));
}
}  // namespace

void Connection::noteRowid(int op, const char* dbName, const char* table, long long rowid, const char* sqliteTable)
{
    if (settlingRowids_) return;
    RowidEvents* e = nullptr;
    // The rows of one statement are nearly always of one table: the last.
    for (size_t i = rowidEventCount_; i-- > 0 && !e;) {
        RowidEvents& x = rowidEvents_[i];
        if (x.tablePtr == sqliteTable && x.dbPtr == dbName) e = &x;
    }
    if (!e) {
        if (rowidEventCount_ == rowidEvents_.size()) rowidEvents_.emplace_back();
        e = &rowidEvents_[rowidEventCount_];
        // The slot's table of the statement before, when it is this one.
        if (e->tablePtr != sqliteTable || e->dbPtr != dbName || e->gen != rowidGen_) {
            if (internalName(table) || std::strcmp(dbName, "temp") == 0) return;
            e->db = dbName;
            e->table = table;
            e->dbPtr = dbName;
            e->tablePtr = sqliteTable;
            e->gen = rowidGen_;
            e->state = size_t(-1);
        }
        ++rowidEventCount_;
        e->maxDeleted = 0;
        e->inserted.clear();
    }
    if (op == SQLITE_DELETE) e->maxDeleted = std::max<qint64>(e->maxDeleted, rowid);
    else e->inserted.push_back(rowid);
}

bool Connection::rowidTableIn(const std::string& db)
{
    if (db == "main" && mainHasRowidTable_) return true;
    const auto known = rowidTables_.find(db);
    if (known != rowidTables_.end()) return known->second;
    Stmt s = prepare(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='table' AND name='%2'")
                         .arg(quoteIdent(QString::fromStdString(db)), QLatin1String(kRowidTable)));
    const bool has = nextRow(s) && sqlite3_column_int(s, 0) > 0;
    rowidTables_[db] = has;
    if (has && db == "main") mainHasRowidTable_ = true;
    return has;
}

Connection::RowidState& Connection::rowidState(const RowidEvents& e)
{
    for (RowidState& st : rowidStates_)
        if (st.table == e.table && st.db == e.db) return st;
    RowidState st;
    st.db = e.db;
    st.table = e.table;
    int autoinc = 0;
    if (sqlite3_table_column_metadata(db_, e.db.c_str(), e.table.c_str(), "rowid", nullptr, nullptr, nullptr, nullptr,
                                      &autoinc) == SQLITE_OK)
        st.own = autoinc != 0;
    if (!st.own) {
        const QString t = qualifiedName(e.db, e.table);
        const bool marks = rowidTableIn(e.db);
        Stmt s = prepare(marks ? QStringLiteral("SELECT (SELECT max(rowid) FROM %1), (SELECT n FROM %2.%3 WHERE tbl=?1)")
                                     .arg(t, quoteIdent(QString::fromStdString(e.db)), QLatin1String(kRowidTable))
                               : QStringLiteral("SELECT (SELECT max(rowid) FROM %1), NULL").arg(t));
        if (marks) sqlite3_bind_text(s, 1, e.table.data(), int(e.table.size()), SQLITE_TRANSIENT);
        if (!nextRow(s)) raise(sqlite3_errcode(db_));
        st.knownMax = sqlite3_column_int64(s, 0);
        st.mark = sqlite3_column_int64(s, 1);
    }
    rowidStates_.push_back(std::move(st));
    return rowidStates_.back();
}

void Connection::settleRowidsNow()
{
    if (settlingRowids_) return;
    if (depth_ == 0 || !db_) {   // committed already: nothing can be put right in it
        rowidEventCount_ = 0;
        return;
    }
    // The hook notes nothing meanwhile: the entries stay as they are.
    settlingRowids_ = true;
    struct Done {
        bool& flag;
        size_t& count;
        ~Done() { flag = false; count = 0; }
    } done{settlingRowids_, rowidEventCount_};
    const sqlite3_int64 lastId = sqlite3_last_insert_rowid(db_);
    sqlite3_int64 newLastId = lastId;
    bool wrote = false;
    for (size_t i = 0; i < rowidEventCount_; ++i) {
        RowidEvents& e = rowidEvents_[i];
        if (e.gen != rowidGen_ || e.state >= rowidStates_.size()) {
            rowidState(e);
            e.state = rowidStates_.size() - 1;
            for (size_t k = 0; k < rowidStates_.size(); ++k)
                if (rowidStates_[k].table == e.table && rowidStates_[k].db == e.db) e.state = k;
            e.gen = rowidGen_;
        }
        RowidState& st = rowidStates_[e.state];
        if (st.own) continue;
        const auto t = [&] { return qualifiedName(e.db, e.table); };
        // The newest row may be gone: when it is, its number is the mark.
        if (e.maxDeleted > 0 && e.maxDeleted >= st.knownMax) {
            Stmt s = prepare(QStringLiteral("SELECT max(rowid) FROM %1").arg(t()));
            if (!nextRow(s)) raise(sqlite3_errcode(db_));
            st.knownMax = sqlite3_column_int64(s, 0);
            s = Stmt();
            if (e.maxDeleted > st.knownMax && e.maxDeleted > st.mark) {
                const QString dbName = quoteIdent(QString::fromStdString(e.db));
                if (!rowidTableIn(e.db)) {
                    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2(tbl TEXT PRIMARY KEY, n INTEGER NOT NULL)")
                             .arg(dbName, QLatin1String(kRowidTable)));
                    rowidTables_[e.db] = true;
                }
                Stmt w = prepare(QStringLiteral("INSERT OR REPLACE INTO %1.%2(tbl, n) VALUES (?1, ?2)")
                                     .arg(dbName, QLatin1String(kRowidTable)));
                sqlite3_bind_text(w, 1, e.table.data(), int(e.table.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(w, 2, e.maxDeleted);
                const int rc = sqlite3_step(w);
                if (rc != SQLITE_DONE) raise(rc);
                st.mark = e.maxDeleted;
                wrote = true;
            }
        }
        if (e.inserted.empty()) continue;
        qint64 top = st.knownMax;
        for (const qint64 r : e.inserted) top = std::max(top, r);
        for (const qint64 r : e.inserted) {
            if (r > st.mark) continue;
            // A number given before: the row moves above every number given.
            const qint64 to = std::max(top, st.mark) + 1;
            Stmt m = prepare(QStringLiteral("UPDATE %1 SET rowid=?1 WHERE rowid=?2").arg(t()));
            sqlite3_bind_int64(m, 1, to);
            sqlite3_bind_int64(m, 2, r);
            const int rc = sqlite3_step(m);
            if (rc != SQLITE_DONE) raise(rc);
            if (r == lastId) newLastId = to;
            top = to;
        }
        st.knownMax = top;
    }
    // The statement's, not that of a mark written.
    if (wrote || newLastId != lastId) sqlite3_set_last_insert_rowid(db_, newLastId);
}

void Connection::forgetRowidStates()
{
    rowidEventCount_ = 0;
    rowidStates_.clear();
    ++rowidGen_;
    rowidTables_.clear();
}

void Connection::ensureRowidTable()
{
    if (!db_ || mainHasRowidTable_ || sqlite3_db_readonly(db_, "main") == 1 || depth_ > 0) return;
    if (rowidTableIn("main")) return;
    rowidTables_.clear();
    // Two programs opening the file at once both try; the second finds it made.
    const int rc = sqlite3_exec(db_,
                                "BEGIN IMMEDIATE;"
                                "CREATE TABLE IF NOT EXISTS __jet_rowids(tbl TEXT PRIMARY KEY, n INTEGER NOT NULL);"
                                "INSERT OR REPLACE INTO __jet_meta VALUES('layer_version','2');"
                                "COMMIT;",
                                nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return;   // made at the first deletion of a newest row instead
    }
    mainHasRowidTable_ = true;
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

void Connection::begin(bool write)
{
    if (depth_ == 0) {
        forgetRowidStates();
        exec(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        ++readEpoch_;   // no fit seen before it holds in it
    } else {
        exec(QStringLiteral("SAVEPOINT jet_sp%1").arg(depth_));
    }
    ++depth_;
}

void Connection::commit()
{
    if (depth_ <= 0) return;
    settleRowids();   // rows a statement outside the layer's own paths added
    if (depth_ == 1) exec(QStringLiteral("COMMIT"));
    else exec(QStringLiteral("RELEASE jet_sp%1").arg(depth_ - 1));
    if (--depth_ == 0) forgetRowidStates();
}

void Connection::rollback()
{
    if (pendingRows) finishPending();
    // What a transaction knew of its tables' row ids may be taken back too.
    forgetRowidStates();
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
