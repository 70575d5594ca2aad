#pragma once
// VB-style helpers for texts, numbers and dates.
//
// Texts are cut on characters, never on bytes. Numbers come in two
// families that must not be mixed up:
//  - val() always reads a decimal point and stops at the first character
//    that cannot continue the number (codes, numbers stored in INI files);
//  - parseNumber()/isNumeric()/cdbl()/ccur()/cstr() follow the program's
//    AppLocale (the main program: "." decimal, "," thousands; the e-register
//    tool: "," decimal, "." thousands), as typed and displayed values do.
// Dates are read day first only ("12.05.2010", "12/05/2010", "12-05-2010");
// a text is never taken month first.

#include "platform/text/AppLocale.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>
#include <stdexcept>

namespace vb {

using text::AppLocale;

// A run-time error with VB's number and its Turkish text.
class VbError : public std::runtime_error {
public:
    VbError(int number, const QString& text)
        : std::runtime_error(text.toStdString()), number_(number), text_(text) {}
    int number() const { return number_; }
    const QString& text() const { return text_; }

    static constexpr int InvalidCall = 5;    // "Geçersiz yordam çağrısı veya bağımsız değişken"
    static constexpr int Overflow = 6;       // "Taşma"
    static constexpr int TypeMismatch = 13;  // "Tür uyuşmazlığı"

    static VbError invalidCall();
    static VbError overflow();
    static VbError typeMismatch();

private:
    int number_;
    QString text_;
};

// ---- Texts ---------------------------------------------------------------

// The first / last n characters (all of s when n is larger; n < 0 raises 5).
QString left(QStringView s, qsizetype n);
QString right(QStringView s, qsizetype n);
// Characters from the 1-based position start, at most length of them
// (length < 0: to the end). start < 1 raises error 5; start past the end
// gives "".
QString mid(QStringView s, qsizetype start, qsizetype length = -1);
// Blanks (only " ", as VB trims) removed at the left, right or both ends.
QString ltrim(QStringView s);
QString rtrim(QStringView s);
QString trim(QStringView s);
// n blanks / n copies of c.
QString space(qsizetype n);
QString stringOf(qsizetype n, QChar c);
// 1-based position of find in s searching from start, 0 when absent; an
// empty find gives start (as VB does). Exact character codes.
qsizetype inStr(QStringView s, QStringView find, qsizetype start = 1);

// Line breaks: VB text boxes hold CR LF, Qt editors hold LF. toCrLf makes
// every line break (LF, CR or CR LF) a CR LF; toLf makes each one an LF.
QString toCrLf(QStringView s);
QString toLf(QStringView s);

// The value of a masked box's text: empty when the box holds nothing but its
// prompt characters and literals ("__.__.____", "__:__", "_.___") or only
// blanks, else the text as it stands. A box left empty is empty wherever its
// text is printed, stored or compared, never its placeholder.
QString maskedValue(QStringView shown, QChar prompt = u'_');

// ---- Numbers ---------------------------------------------------------------

// VB's Val: blanks, tabs and line feeds anywhere are skipped; an optional
// sign, digits, one "." and an exponent ("E" or "D") are read up to the first
// character that cannot continue the number; "&H…" and "&O…" read hex and
// octal. No number gives 0. Never depends on the locale.
double val(QStringView s);

// The number a text reads as under the locale: blanks around it, a leading
// sign or enclosing parentheses (negative), digits with thousands separators
// in the whole part, one decimal separator, an exponent, or "&H…"/"&O…".
// The thousands separator is accepted between digits of the whole part
// wherever it stands ("1,5" reads 15 in the main program, as VB reads it).
// nullopt when the text is not a number.
std::optional<double> parseNumber(QStringView s, const AppLocale& locale = AppLocale::current());
bool isNumeric(QStringView s, const AppLocale& locale = AppLocale::current());
// As parseNumber, raising error 13 for a text that is not a number.
double cdbl(QStringView s, const AppLocale& locale = AppLocale::current());
// As cdbl, rounded to the four decimals of the money type (half away from
// zero); error 6 outside its range.
double ccur(QStringView s, const AppLocale& locale = AppLocale::current());
double ccur(double value);
// Whole numbers: rounded half away from zero; error 6 outside 32 bits.
qint32 clng(double value);
qint32 clng(QStringView s, const AppLocale& locale = AppLocale::current());

// Rounds half away from zero to the given number of decimals, working on the
// value's 15 significant decimal digits (so 1.005 rounds to 1.01).
double round(double value, int decimals = 0);

// VB's text of a number: up to 15 significant digits, no thousands
// separator, the locale's decimal separator, "E+nn"/"E-nn" for very large
// and very small values ("1E+15", "1E-05").
QString cstr(double value, const AppLocale& locale = AppLocale::current());
QString cstr(qint64 value);
// VB's Str: a leading blank for a value that is not negative, "." always,
// no zero before the point (" .5").
QString str(double value);

// ---- Dates -----------------------------------------------------------------

// The day serial of the database (days since 30.12.1899, the time as the
// fraction; before that day the whole part counts back and the fraction
// still adds the time). An invalid date-time gives 0.
double toDateSerial(const QDateTime& dateTime);
double toDateSerial(const QDate& date);
QDateTime fromDateSerial(double serial);
// The zero date, 30.12.1899 00:00:00.
QDate zeroDate();

// Reads a date typed day first: d.m.yyyy, d.m.yy (00–29 → 20xx, 30–99 →
// 19xx) with ".", "/" or "-" between the parts, optionally followed by a time
// "H:mm" or "H:mm:ss"; or a time alone (on the zero date). Blanks around the
// text are ignored. The date must exist (no 31.04). nullopt otherwise.
std::optional<QDateTime> parseDate(QStringView s);
bool isDate(QStringView s);
// As parseDate, raising error 13 for a text that is not a date.
QDateTime cdate(QStringView s);

// VB's text of a date-time (CStr(Now)): "dd.MM.yyyy HH:mm:ss"; the time is
// left out when it is exactly midnight and the date when it is the zero date
// (the zero date-time itself reads "00:00:00").
QString cstr(const QDateTime& dateTime, const AppLocale& locale = AppLocale::current());
QString cstr(const QDate& date, const AppLocale& locale = AppLocale::current());

namespace detail {
// The digits of |value| rounded half away from zero to `decimals` places,
// from its 15 significant decimal digits: the whole part without leading
// zeros ("" for zero) and exactly `decimals` fraction digits.
struct Digits {
    QString whole;
    QString fraction;
    bool isZero() const;
};
Digits roundedDigits(double value, int decimals);
}  // namespace detail

}  // namespace vb
