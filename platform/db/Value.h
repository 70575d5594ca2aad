#pragma once
// A database value: Null, a whole number, a real number, a text, a date or
// a Yes/No. Reads are Null-safe: asString() of Null is "", asInt() is 0,
// asBool() is false, asDate() an invalid QDate.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace db {

// DAO field type codes, as the schema and the callers use them.
enum class DaoType : int {
    Boolean = 1, Byte = 2, Integer = 3, Long = 4, Currency = 5,
    Single = 6, Double = 7, Date = 8, Text = 10, Memo = 12
};

// Number and date formatting of the running program: "." in the main
// program, "," in the e-register tool. Short date is always dd.MM.yyyy.
struct Locale {
    QChar decimal = u'.';
};

class Value {
public:
    enum class Kind { Null, Int, Real, Text, Date, Bool, List };

    Value() = default;                                  // Null
    Value(std::nullptr_t) {}
    Value(bool b) : kind_(Kind::Bool), i_(b ? -1 : 0) {}
    Value(int v) : kind_(Kind::Int), i_(v) {}
    Value(unsigned v) : kind_(Kind::Int), i_(v) {}
    Value(long v) : kind_(Kind::Int), i_(v) {}
    Value(long long v) : kind_(Kind::Int), i_(v) {}
    Value(double v) : kind_(Kind::Real), d_(v) {}
    Value(const QString& s) : kind_(Kind::Text), s_(s) {}
    Value(QString&& s) : kind_(Kind::Text), s_(std::move(s)) {}
    Value(QStringView s) : kind_(Kind::Text), s_(s.toString()) {}
    Value(const char* s) : kind_(Kind::Text), s_(QString::fromUtf8(s)) {}
    Value(const char16_t* s) : kind_(Kind::Text), s_(QString::fromUtf16(s)) {}
    Value(const QDate& d);                              // invalid date → Null
    Value(const QDateTime& dt);                         // invalid → Null
    Value(const QTime& t);                              // time-only value (< 1)
    // A list of values: only as a parameter, where it expands "IN (?)".
    Value(const QList<Value>& list);
    Value(const QStringList& list);
    Value(const QList<qint64>& list);
    Value(const QList<int>& list);

    // A list holds its items in a shared box of its own (lists are rare, as
    // parameters only): the other kinds stay small and cheap to copy.
    Value(const Value& o) : kind_(o.kind_), i_(o.i_), s_(o.s_) { if (kind_ == Kind::List) retain(); }
    Value(Value&& o) noexcept : kind_(o.kind_), i_(o.i_), s_(std::move(o.s_))
    {
        if (kind_ == Kind::List) o.kind_ = Kind::Null;   // the box moves with the value
    }
    Value& operator=(const Value& o)
    {
        if (this != &o) {
            if (o.kind_ == Kind::List) o.retain();
            if (kind_ == Kind::List) release();
            kind_ = o.kind_;
            i_ = o.i_;
            s_ = o.s_;
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept
    {
        if (this != &o) {
            if (kind_ == Kind::List) release();
            kind_ = o.kind_;
            i_ = o.i_;
            s_ = std::move(o.s_);
            if (kind_ == Kind::List) o.kind_ = Kind::Null;
        }
        return *this;
    }
    ~Value() { if (kind_ == Kind::List) release(); }

    static Value fromDateSerial(double serial);         // a Date value
    static Value fromVariant(const QVariant& v);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Real || kind_ == Kind::Bool; }
    bool isDate() const { return kind_ == Kind::Date; }

    // Null-safe reads.
    QString asString() const       // VB text in the program's locale (Engine::setLocale): "12.5", "01.03.2024", "True"
    { return kind_ == Kind::Text ? s_ : asStringOther(); }
    qint64 asInt() const           // numbers rounded half to even; numeric text by Val rules; Null → 0
    { return (kind_ == Kind::Int || kind_ == Kind::Bool) ? i_ : asIntOther(); }
    double asDouble() const;       // Null → 0
    bool asBool() const;           // non-zero number, "True", "-1", "1" → true; Null → false
    QDate asDate() const;          // date part; Null or not a date → invalid QDate
    QDateTime asDateTime() const;
    QTime asTime() const;
    double dateSerial() const;     // days since 30.12.1899 (dates and numbers); Null → 0
    QVariant toVariant() const;    // Null → invalid QVariant; dates → QDateTime (QDate when no time)
    const QList<Value>& list() const;

    // VB text with the given decimal separator (used by "&", Trim and Field text).
    QString vbText(const Locale& loc) const;

    // Same kind and same content (Null == Null). Not the SQL comparison.
    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    qint64 asIntOther() const;
    QString asStringOther() const;
    struct ListBox;
    void retain() const;
    void release();
    Kind kind_ = Kind::Null;
    // Copied as i_ whatever it holds (the three share their eight bytes).
    union {
        qint64 i_ = 0;   // Int, Bool (-1/0)
        double d_;       // Real, and Date as its day serial
        ListBox* box_;   // List
    };
    QString s_;
};

// A text argument of the layer's API: takes a QString, a QStringView, a
// u"" literal or a plain "" literal (UTF-8) alike. Used only as a parameter.
class Str : public QStringView {
public:
    Str(const QString& s) : QStringView(s) {}
    Str(QStringView s) : QStringView(s) {}
    Str(const char16_t* s) : QStringView(s) {}
    Str(const char* s) { fromUtf8(s); }
    Str(QLatin1String s) : hold_(s) { static_cast<QStringView&>(*this) = hold_; }
    Str(const Str&) = delete;
    Str& operator=(const Str&) = delete;
    QStringView view() const { return *this; }

private:
    // A text that fits the buffer (SQL texts and field names: nearly all)
    // is converted into it without an allocation.
    void fromUtf8(const char* s);
    QString hold_;
    char16_t buf_[160];
};

// Positional parameters for "?" markers.
using Params = std::vector<Value>;

// Day serial helpers: days since 30.12.1899, time of day as the fraction,
// rounded to whole seconds. The zero date is 0.
double toDateSerial(const QDate& d);
double toDateSerial(const QDateTime& dt);
double toDateSerial(const QTime& t);
QDateTime fromDateSerial(double serial);

// VB date text: "01.03.2024", "08:00:00", "01.03.2024 08:00:00"; zero → "00:00:00".
QString dateSerialText(double serial);

// Parses "d.m.yyyy" / "dd.mm.yyyy" (separator ".", "/" or "-", a 2-digit
// year in 1930–2029), optionally followed by " HH:MM[:SS]", or "HH:MM[:SS]"
// alone. Returns false for anything else.
bool parseDateText(QStringView text, double& serial);

// VB Val(): blanks skipped, sign, digits, one ".", exponent, &H/&O; stops at
// the first other character.
double vbVal(QStringView text);

// VB text of a number: integers as digits, doubles with up to 15 significant
// digits, the locale decimal and no trailing ".0".
QString vbNumberText(double v, const Locale& loc = {});

// Jet LIKE pattern for a typed text: escapes * ? # [ so they match themselves.
QString escapeLike(QStringView typed);

}  // namespace db
