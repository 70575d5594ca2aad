/*
 * Holds one database value under a kind tag (Null, Int, Real, Text, Date, Bool or List) and
 * converts it to text, numbers, dates and QVariant by switching on that tag. Dates travel as day
 * serials, whole days plus a fraction for the time of day, so the date getters, the date text and
 * the parser all meet in the free serial functions further down. Lists sit in a reference-counted
 * box that values can share. The rest turns numbers into VB-style text, escapes typed text for
 * Jet's Like, and widens UTF-8 text into a string view without allocating when it is short ASCII.
 */
#include "platform/db/Value.h"

#include "platform/text/Vb.h"

#include "platform/db/Database.h"

#include <QStringList>
#include <atomic>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>

namespace db {

namespace {
const QDate kEpoch(1899, 12, 30);

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Round half to even, as Jet does when a fraction goes into a whole-number field.
qint64 roundEven(double v)
{
    // NaN and infinity have no whole-number form and become 0. In the default rounding mode
    // nearbyint sends ties to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v)) return 0;
    return static_cast<qint64>(std::nearbyint(v));
}
}  // namespace

Value::Value(const QDate& d)
{
    // An invalid date never becomes Kind::Date; the members just keep their defaults. The
    // QDateTime and QTime constructors follow the same rule.
    if (d.isValid()) { kind_ = Kind::Date; d_ = toDateSerial(d); }
}

Value::Value(const QDateTime& dt)
{
    if (dt.isValid()) { kind_ = Kind::Date; d_ = toDateSerial(dt); }
}

Value::Value(const QTime& t)
{
    if (t.isValid()) { kind_ = Kind::Date; d_ = toDateSerial(t); }
}

// The count starts at 1 for the value that creates the box. Nothing here changes items after
// construction, which is what lets several values share one box.
struct Value::ListBox {
    std::atomic<int> ref{1};
    QList<Value> items;
};

// Relaxed order is enough because the caller already holds a reference, so the box cannot vanish
// meanwhile. Valid only for Kind::List, since box_ is used unchecked.
void Value::retain() const { box_->ref.fetch_add(1, std::memory_order_relaxed); }

void Value::release()
{
    // fetch_sub returns the count before the decrement, so 1 means this was the last owner. The
    // acquire/release order makes the other owners' use of the box finish before the delete.
    // Turning Null afterwards keeps this value from reaching the box again.
    if (box_->ref.fetch_sub(1, std::memory_order_acq_rel) == 1) delete box_;
    kind_ = Kind::Null;
    i_ = 0;
}

Value::Value(const QList<Value>& list) : kind_(Kind::List)
{
    box_ = new ListBox;
    box_->items = list;
}

Value::Value(const QStringList& list) : kind_(Kind::List)
{
    box_ = new ListBox;
    box_->items.reserve(list.size());
    for (const QString& s : list) box_->items.append(Value(s));
}

Value::Value(const QList<qint64>& list) : kind_(Kind::List)
{
    box_ = new ListBox;
    for (qint64 v : list) box_->items.append(Value(static_cast<long long>(v)));
}

Value::Value(const QList<int>& list) : kind_(Kind::List)
{
    box_ = new ListBox;
    for (int v : list) box_->items.append(Value(v));
}

const QList<Value>& Value::list() const
{
    // A static list gives other kinds something to return a reference to. For a real list the
    // reference lasts only as long as some value still holds the box.
    static const QList<Value> empty;
    return kind_ == Kind::List ? box_->items : empty;
}

Value Value::fromDateSerial(double serial)
{
    Value v;
    v.kind_ = Kind::Date;
    v.d_ = serial;
    return v;
}

Value Value::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool: return Value(v.toBool());
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::Short: case QMetaType::UShort: case QMetaType::UChar: case QMetaType::Char:
        return Value(static_cast<long long>(v.toLongLong()));
    case QMetaType::Double: case QMetaType::Float: return Value(v.toDouble());
    case QMetaType::QDate: return Value(v.toDate());
    case QMetaType::QDateTime: return Value(v.toDateTime());
    case QMetaType::QTime: return Value(v.toTime());
    case QMetaType::QStringList: return Value(v.toStringList());
    // Types not named above are kept by their string form.
    default: return Value(v.toString());
    }
}

// The locale matters only for Real values, alone or inside a list, where it sets the decimal sign.
QString Value::asStringOther() const { return vbText(Engine::locale()); }

QString Value::vbText(const Locale& loc) const
{
    switch (kind_) {
    case Kind::Null: return {};
    case Kind::Int: return QString::number(i_);
    case Kind::Real: return vbNumberText(d_, loc);
    case Kind::Text: return s_;
    case Kind::Date: return dateSerialText(d_);
    case Kind::Bool: return boolText(i_ != 0);
    case Kind::List: {
        QStringList parts;
        for (const Value& v : list()) parts << v.vbText(loc);
        return parts.join(u',');
    }
    }
    return {};
}

qint64 Value::asIntOther() const
{
    switch (kind_) {
    case Kind::Int: case Kind::Bool: return i_;
    case Kind::Real: case Kind::Date: return roundEven(d_);
    case Kind::Text: return roundEven(vbVal(s_));
    default: return 0;
    }
}

double Value::asDouble() const
{
    switch (kind_) {
    case Kind::Int: case Kind::Bool: return static_cast<double>(i_);
    case Kind::Real: case Kind::Date: return d_;
    case Kind::Text: return vbVal(s_);
    default: return 0;
    }
}

bool Value::asBool() const
{
    switch (kind_) {
    case Kind::Int: case Kind::Bool: return i_ != 0;
    case Kind::Real: case Kind::Date: return d_ != 0;
    case Kind::Text: {
        // Only the whole word true or false counts, in any case and with blanks around it; other
        // text is judged by its number, so "0" is false and "-1" is true.
        const QString t = s_.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        return vbVal(t) != 0;
    }
    default: return false;
    }
}

double Value::dateSerial() const
{
    switch (kind_) {
    case Kind::Int: case Kind::Bool: return static_cast<double>(i_);
    case Kind::Real: case Kind::Date: return d_;
    // Unreadable text gives 0, which is also the valid serial of 30.12.1899. asDate and asDateTime
    // therefore parse text themselves, so that they can return an invalid date instead.
    case Kind::Text: { double s = 0; return parseDateText(s_, s) ? s : 0; }
    default: return 0;
    }
}

QDate Value::asDate() const
{
    if (kind_ == Kind::Null || kind_ == Kind::List) return {};
    if (kind_ == Kind::Text) {
        double s = 0;
        if (!parseDateText(s_, s)) return {};
        return db::fromDateSerial(s).date();
    }
    return db::fromDateSerial(dateSerial()).date();
}

QDateTime Value::asDateTime() const
{
    if (kind_ == Kind::Null || kind_ == Kind::List) return {};
    if (kind_ == Kind::Text) {
        double s = 0;
        if (!parseDateText(s_, s)) return {};
        return db::fromDateSerial(s);
    }
    return db::fromDateSerial(dateSerial());
}

QTime Value::asTime() const
{
    const QDateTime dt = asDateTime();
    return dt.isValid() ? dt.time() : QTime();
}

QVariant Value::toVariant() const
{
    switch (kind_) {
    case Kind::Null: return {};
    case Kind::Int: return QVariant::fromValue<qint64>(i_);
    case Kind::Real: return d_;
    case Kind::Text: return s_;
    case Kind::Bool: return i_ != 0;
    case Kind::Date: {
        const QDateTime dt = db::fromDateSerial(d_);
        // Midnight leaves as a plain QDate, so serial 2 becomes 01.01.1900 while 2.25 stays a
        // QDateTime at 06:00.
        if (dt.time() == QTime(0, 0)) return dt.date();
        return dt;
    }
    case Kind::List: {
        QVariantList l;
        for (const Value& v : list()) l << v.toVariant();
        return l;
    }
    }
    return {};
}

bool Value::operator==(const Value& o) const
{
    // No conversion takes place: Int 1 equals neither Real 1.0 nor Bool true. Unlike in SQL, Null
    // equals Null.
    if (kind_ != o.kind_) return false;
    switch (kind_) {
    case Kind::Null: return true;
    case Kind::Int: case Kind::Bool: return i_ == o.i_;
    case Kind::Real: case Kind::Date: return d_ == o.d_;
    case Kind::Text: return s_ == o.s_;
    case Kind::List: return list() == o.list();
    }
    return false;
}

double toDateSerial(const QDate& d) { return vb::toDateSerial(d); }

double toDateSerial(const QTime& t)
{
    if (!t.isValid()) return 0;
    // The first division is between integers and drops the milliseconds: 06:00:00.900 gives 21600
    // seconds, hence 0.25.
    return t.msecsSinceStartOfDay() / 1000 / 86400.0;
}

// Whole seconds: a stored date never carries milliseconds.
double toDateSerial(const QDateTime& dt)
{
    if (!dt.isValid()) return 0;
    const QTime t = dt.time();
    return vb::toDateSerial(QDateTime(dt.date(), QTime(t.hour(), t.minute(), t.second())));
}

QDateTime fromDateSerial(double serial)
{
    if (!std::isfinite(serial)) return {};
    // Round the time of day to whole seconds, keeping Jet's "days before,
    // time after" form of negative serials (-1.25 is 29.12.1899 06:00).
    const double days = std::trunc(serial);
    // Fractions of a day are rarely exact in binary, so the nearest second is taken rather than
    // the one below. A fraction may round up to a full day: 2.999999 becomes 3.0, the next
    // midnight.
    const double frac = std::llround(std::fabs(serial - days) * 86400.0) / 86400.0;
    return vb::fromDateSerial(serial < 0 ? days - frac : days + frac);
}

QString dateSerialText(double serial)
{
    const QDateTime dt = fromDateSerial(serial);
    if (!dt.isValid()) return {};
    // Examples: 0.25 gives "06:00:00", 2 gives "01.01.1900" and 2.25 gives "01.01.1900 06:00:00".
    const bool hasDate = std::trunc(serial) != 0;
    const bool hasTime = dt.time() != QTime(0, 0);
    const QString time = dt.time().toString(QStringLiteral("HH:mm:ss"));
    const QString date = dt.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (!hasDate) return time;                 // zero date and time-only values
    if (!hasTime) return date;
    return date + u' ' + time;
}

// Reads day, month, year with an optional time, or a time alone. On failure serial keeps its old
// value.
bool parseDateText(QStringView in, double& serial)
{
    const QString text = in.trimmed().toString();
    if (text.isEmpty()) return false;
    auto parseTime = [](QStringView t, double& out) {
        const auto parts = t.split(u':');
        if (parts.size() < 2 || parts.size() > 3) return false;
        int v[3] = {0, 0, 0};
        for (int i = 0; i < parts.size(); ++i) {
            if (parts[i].isEmpty() || parts[i].size() > 2) return false;
            bool ok = false;
            v[i] = parts[i].toInt(&ok);
            if (!ok) return false;
        }
        if (v[0] > 23 || v[1] > 59 || v[2] > 59) return false;
        out = (v[0] * 3600 + v[1] * 60 + v[2]) / 86400.0;
        return true;
    };
    const qsizetype blank = text.indexOf(u' ');
    const QStringView datePart = blank < 0 ? QStringView(text) : QStringView(text).left(blank);
    const QStringView timePart = blank < 0 ? QStringView() : QStringView(text).mid(blank + 1).trimmed();
    if (blank < 0 && datePart.contains(u':')) return parseTime(datePart, serial);

    QChar sep;
    // The first separator found must serve for both places: "1.2/2024" splits into two parts and
    // is refused.
    for (QChar c : datePart) {
        if (c == u'.' || c == u'/' || c == u'-') { sep = c; break; }
    }
    if (sep.isNull()) return false;
    const auto parts = datePart.split(sep);
    if (parts.size() != 3) return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        if (parts[i].isEmpty() || parts[i].size() > 4) return false;
        // isDigit also accepts digits of other scripts, hence the ASCII limit; signs, which toInt
        // would take, fail here too.
        for (QChar c : parts[i]) if (!c.isDigit() || c.unicode() > 127) return false;
        v[i] = parts[i].toInt(&ok);
        if (!ok) return false;
    }
    if (parts[0].size() > 2 || parts[1].size() > 2) return false;
    int year = v[2];
    // "5.3.29" means 2029 and "5.3.30" means 1930. A four-digit year is taken as written, and
    // three digits are refused.
    if (parts[2].size() <= 2) year += year < 30 ? 2000 : 1900;
    else if (parts[2].size() != 4) return false;
    const QDate d(year, v[1], v[0]);
    // Days do not carry over here as they do in DateSerial: 31.2.2024 is refused.
    if (!d.isValid()) return false;
    double t = 0;
    if (!timePart.isEmpty() && !parseTime(timePart, t)) return false;
    serial = toDateSerial(d) + t;
    return true;
}

double vbVal(QStringView text) { return vb::val(text); }

QString vbNumberText(double v, const Locale& loc)
{
    if (!std::isfinite(v)) return QString::number(v);
    // Whole numbers below 1e15 skip the 'g' format. Others get 15 significant digits, which hides
    // binary noise: 0.1 + 0.2 prints as 0.3.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
    QString s = QString::number(v, 'g', 15);
    if (s.contains(u'e')) {
        // Keep the exponent form of very large/small numbers, VB-style "1E+20".
        s.replace(QStringLiteral("e+"), QStringLiteral("E+")).replace(QStringLiteral("e-"), QStringLiteral("E-"));
    }
    if (loc.decimal != u'.') s.replace(u'.', loc.decimal);
    return s;
}

QString escapeLike(QStringView typed)
{
    QString out;
    out.reserve(typed.size() + 4);
    for (QChar c : typed) {
        // A set of one character matches just that character, so "5*" becomes "5[*]". A lone "]"
        // needs no escape because likeMatch treats it as ordinary outside a set.
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') {
            out += u'[';
            out += c;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

void Str::fromUtf8(const char* s)
{
    // The resulting view points into this object's own buf_ or hold_, so it must not outlive the
    // object. A null pointer reads as empty text.
    const size_t n = s ? std::strlen(s) : 0;
    if (n <= sizeof buf_ / sizeof buf_[0]) {
        // Plain ASCII (the usual text) is widened in place, sixteen bytes at
        // a time where the processor has the instructions for it.
        size_t i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        // Gathers the top bits of all bytes, so ASCII is tested once at the end instead of per
        // block.
        int high = 0;
        for (; i + 16 <= n; i += 16) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            high |= _mm_movemask_epi8(b);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(buf_ + i), _mm_unpacklo_epi8(b, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(buf_ + i + 8), _mm_unpackhi_epi8(b, zero));
        }
        // With 13 bytes the groups start at 0 and 5, and bytes 5 to 7 are written twice with the
        // same result. The n >= 8 condition keeps n - 8 from falling before the start.
        if (i < n && n >= 8) {
            // The last 8 to 15 bytes as two overlapping groups of eight (names
            // of fields are mostly that long).
            const auto widen8 = [&](size_t at) {
                const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + at));
                high |= _mm_movemask_epi8(b);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(buf_ + at), _mm_unpacklo_epi8(b, zero));
            };
            if (n - i > 8) widen8(i);
            widen8(n - 8);
            i = n;
        }
        unsigned rest = high ? 0x80u : 0u;
#else
        unsigned rest = 0;
#endif
        for (; i < n; ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            rest |= c;
            buf_[i] = char16_t(c);
        }
        // The OR reaches 0x80 exactly when some byte is not ASCII. The widened buffer is then
        // ignored and the text decoded properly below.
        if (rest < 0x80) {
            static_cast<QStringView&>(*this) = QStringView(buf_, qsizetype(n));
            return;
        }
    }
    hold_ = QString::fromUtf8(s, qsizetype(n));
    static_cast<QStringView&>(*this) = hold_;
}

}  // namespace db
