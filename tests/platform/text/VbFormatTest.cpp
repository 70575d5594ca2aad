/*
 * Checks format, which turns a number, date, time or variant into text under a VB pattern. Most
 * tables give a value, a pattern and the expected text, and the number and date tables run under
 * both program locales. Patterns are written the same way for both: the locale changes only the
 * separators in the output. For variants, the kind of value and the kind of pattern together
 * decide how the value is read, and isDatePattern is tested on its own. The last test covers the
 * process-wide current locale that conversions use when none is passed.
 */
#include "platform/text/VbFormat.h"

#include "platform/text/Vb.h"

#include <gtest/gtest.h>

using namespace vb;
using text::AppLocale;

namespace {

// The main program writes 1,234.50 and the second 1.234,50. Passing a locale explicitly keeps
// these tests independent of AppLocale::current().
const AppLocale kAnaProgram = AppLocale::mainProgram();
const AppLocale kIkinciProgram = AppLocale::secondProgram();

}  // namespace

TEST(VbFormat, NumberPatterns)
{
    struct Row { const char16_t* pattern; double value; const char16_t* main; const char16_t* second; };
    // Rounding comes before the digits are laid out, so a carry can add a place: 99.95 under ##0.0
    // gives 100.0. The sign follows the rounded value, which is why -0.001 under 0.00 has no
    // minus. A percent sign multiplies by 100 (0.256 gives 26%) unless a backslash makes it
    // literal, and a trailing comma divides by 1000: 1234567 becomes 1234.567, then 1,235. With
    // sections split by semicolons, the second one formats negatives and supplies its own sign
    // marks, so -5 prints as (5).
    const Row rows[] = {
        {u"00000000", 123, u"00000123", u"00000123"},
        {u"00000000", 0, u"00000000", u"00000000"},
        {u"00000000", 123456789, u"123456789", u"123456789"},
        {u"00000000", -5, u"-00000005", u"-00000005"},
        {u"000000000.000000", -0.5, u"-000000000.500000", u"-000000000,500000"},
        {u"#,##0.00", 1234.5, u"1,234.50", u"1.234,50"},
        {u"#,##0.00", 0, u"0.00", u"0,00"},
        {u"#,##0.00", -1234567.891, u"-1,234,567.89", u"-1.234.567,89"},
        {u"#,##0.00", 999.995, u"1,000.00", u"1.000,00"},
        {u"###,###,###", 0, u"", u""},                   // "#" only: nothing for 0
        {u"###,###,###", 1234567, u"1,234,567", u"1.234.567"},
        {u"###,###,###,###,###", 12, u"12", u"12"},
        {u"###,###,###", 0.4, u"", u""},
        {u"###,###.00", 0, u".00", u",00"},
        {u"###,###.00", 1234.5, u"1,234.50", u"1.234,50"},
        {u"#.00", 0.5, u".50", u",50"},
        {u"#.00", 0, u".00", u",00"},
        {u"#.00", 3, u"3.00", u"3,00"},
        {u"##0.0", 0, u"0.0", u"0,0"},
        {u"##0.0", 12.345, u"12.3", u"12,3"},
        {u"##0.0", 99.95, u"100.0", u"100,0"},
        {u"##0.0", 1234.56, u"1234.6", u"1234,6"},       // more digits than placeholders
        {u"0.0", 2.25, u"2.3", u"2,3"},                  // half away from zero
        {u"0.0", -2.25, u"-2.3", u"-2,3"},
        {u"0.000", 1.0005, u"1.001", u"1,001"},
        {u"##0", 2.5, u"3", u"3"},
        {u"##0", -2.5, u"-3", u"-3"},
        {u"000", 7, u"007", u"007"},
        {u"000000000.000000", 123.456, u"000000123.456000", u"000000123,456000"},
        {u"#.###", 1.5, u"1.5", u"1,5"},
        {u"#.###", 2, u"2.", u"2,"},                     // VB keeps the point
        {u"0.00", -0.001, u"0.00", u"0,00"},             // no "-0.00"
        {u"0%", 0.256, u"26%", u"26%"},
        {u"#,##0,", 1234567, u"1,235", u"1.235"},        // a comma before the point scales
        {u"0.00E+00", 1234.5, u"1.23E+03", u"1,23E+03"},
        {u"0.00E-00", 0.000123, u"1.23E-04", u"1,23E-04"},
        {u"0;(0);\"sıfır\"", 5, u"5", u"5"},
        {u"0;(0);\"sıfır\"", -5, u"(5)", u"(5)"},
        {u"0;(0);\"sıfır\"", 0, u"sıfır", u"sıfır"},
        {u"\"TL \"0.00", 5, u"TL 5.00", u"TL 5,00"},
        {u"0\\%", 5, u"5%", u"5%"},
        {u"", 1234.5, u"1234.5", u"1234,5"},
        {u"Standard", 1234.5, u"1,234.50", u"1.234,50"},
        {u"Fixed", 0.5, u"0.50", u"0,50"},
        {u"General Number", 0.5, u"0.5", u"0,5"},
    };
    for (const Row& r : rows) {
        const std::string what = QString::fromUtf16(r.pattern).toStdString() + " " + std::to_string(r.value);
        EXPECT_EQ(format(r.value, r.pattern, kAnaProgram), QString::fromUtf16(r.main)) << what;
        EXPECT_EQ(format(r.value, r.pattern, kIkinciProgram), QString::fromUtf16(r.second)) << what;
    }
    // This value is 2^53 + 1, which a double cannot hold; passing through one would print ...992.
    // Integers therefore need a path of their own.
    EXPECT_EQ(format(qint64(9007199254740993LL), u"", kAnaProgram), u"9007199254740993"_qs);
    EXPECT_EQ(format(42, u"00000000", kAnaProgram), u"00000042"_qs);
    // std::int64_t can be long where qint64 is long long, so the call must resolve without
    // ambiguity for either type.
    EXPECT_EQ(format(std::int64_t(7), u"000", kAnaProgram), u"007"_qs);
    EXPECT_EQ(format(1234567u, u"#,##0", kIkinciProgram), u"1.234.567"_qs);
}

TEST(VbFormat, DatePatterns)
{
    // Day 12 and month 5 expose a swap of the two, hour 14 tells 24-hour from 12-hour output, and
    // the one-digit month, minute and second show the zero padding.
    const QDateTime dt(QDate(2010, 5, 12), QTime(14, 7, 9));  // a Wednesday
    struct Row { const char16_t* pattern; const char16_t* out; };
    // The letter m means month unless an hour came just before it, in either case of letters. The
    // other numbers follow from the date: w is 4 because Sunday is 1, and y is 31 + 28 + 31 + 30 +
    // 12 = 132. For ww, the week holding 1 January is week 1, which gives 20 where ISO numbering
    // gives 19.
    const Row rows[] = {
        {u"dd.MM.yyyy", u"12.05.2010"},
        {u"dd.mm.yyyy", u"12.05.2010"},
        {u"DD.MM.YYYY", u"12.05.2010"},
        {u"dd/mm/yyyy", u"12.05.2010"},        // "/" is the program's date separator
        {u"yyyymmdd", u"20100512"},
        {u"yyyymm", u"201005"},
        {u"HH:MM", u"14:07"},                  // "MM" after an hour means minutes
        {u"hh:mm:ss", u"14:07:09"},
        {u"hh_mm_ss", u"14_07_09"},            // 24-hour without AM/PM
        {u"yyyymmddHHMMss", u"20100512140709"},
        {u"hh dd mm", u"14 12 05"},            // a day in between: month again
        {u"dddd", u"Çarşamba"},
        {u"ddd", u"Çar"},
        {u"dd mmmm yyyy", u"12 Mayıs 2010"},
        {u"dd mmm yy", u"12 May 10"},
        {u"dd mm yyyy", u"12 05 2010"},
        {u"d.m.yy", u"12.5.10"},
        {u"h:n:s", u"14:7:9"},
        {u"hh:nn AM/PM", u"02:07 PM"},
        {u"h a/p", u"2 p"},
        {u"w", u"4"},
        {u"ww", u"20"},
        {u"q", u"2"},
        {u"y", u"132"},
        {u"ddddd", u"12.05.2010"},
        {u"ttttt", u"14:07:09"},
        {u"c", u"12.05.2010 14:07:09"},
        {u"\"Tarih: \"dd.mm.yyyy", u"Tarih: 12.05.2010"},
        {u"\\d\\d dd", u"dd 12"},
        {u"Short Date", u"12.05.2010"},
        {u"Long Date", u"12 Mayıs 2010 Çarşamba"},
        {u"Short Time", u"14:07"},
        {u"General Date", u"12.05.2010 14:07:09"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(format(dt, r.pattern, kAnaProgram), QString::fromUtf16(r.out)) << QString::fromUtf16(r.pattern).toStdString();
        // Both programs share the date and time separators, so one expected text serves the two
        // locales.
        EXPECT_EQ(format(dt, r.pattern, kIkinciProgram), QString::fromUtf16(r.out)) << QString::fromUtf16(r.pattern).toStdString();
    }
    // A bare date counts as midnight when the pattern asks for a time.
    EXPECT_EQ(format(QDate(2010, 5, 12), u"HH:MM", kAnaProgram), u"00:00"_qs);
    EXPECT_EQ(format(QDate(2011, 1, 2), u"dddd dd mmmm", kAnaProgram), u"Pazar 02 Ocak"_qs);
    EXPECT_EQ(format(QTime(8, 5), u"hh:mm", kAnaProgram), u"08:05"_qs);
}

TEST(VbFormat, VariantsFollowTheirKind)
{
    struct Row { QVariant value; const char16_t* pattern; const char16_t* out; };
    // A string is read as a date under a date pattern and as a number under a number pattern; one
    // that cannot be read as a number comes back unchanged. The conversion also crosses kinds:
    // 40310 and 12 May 2010 are the same day serial, so either prints as the other.
    const Row rows[] = {
        {QVariant(), u"0.00", u""},
        {QVariant(QStringLiteral("12.05.2010")), u"yyyymmdd", u"20100512"},
        {QVariant(QStringLiteral("1234.5")), u"#,##0.00", u"1,234.50"},
        {QVariant(QStringLiteral(" 7 ")), u"000", u"007"},
        {QVariant(QStringLiteral("abc")), u"0.00", u"abc"},
        {QVariant(QStringLiteral("abc")), u"", u"abc"},
        {QVariant(QDate(2010, 5, 12)), u"", u"12.05.2010"},
        {QVariant(QDateTime(QDate(2010, 5, 12), QTime(8, 0))), u"", u"12.05.2010 08:00:00"},
        {QVariant(40310.0), u"dd.mm.yyyy", u"12.05.2010"},     // a number under a date pattern is a day serial
        {QVariant(QDate(2010, 5, 12)), u"0", u"40310"},
        {QVariant(5), u"00", u"05"},
        {QVariant(qint64(123)), u"00000000", u"00000123"},
        {QVariant(true), u"", u"True"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(format(r.value, r.pattern, kAnaProgram), QString::fromUtf16(r.out))
            << r.value.toString().toStdString() << " / " << QString::fromUtf16(r.pattern).toStdString();
    }
    // The string is parsed with the same locale that prints it, so the comma is a decimal point
    // here.
    EXPECT_EQ(format(QVariant(QStringLiteral("1,5")), u"0.00", kIkinciProgram), u"1,50"_qs);
    EXPECT_EQ(format(QVariant(QStringLiteral("12.05.2010")), u"yyyymmdd", kIkinciProgram), u"20100512"_qs);
    // Eight digits without separators are not guessed to be year, month and day: under a date
    // pattern they raise an error.
    EXPECT_THROW(format(QVariant(QStringLiteral("20100512")), u"dd.mm.yyyy", kAnaProgram), VbError);
}

TEST(VbFormat, PatternKind)
{
    EXPECT_TRUE(isDatePattern(u"dd.mm.yyyy"));
    EXPECT_TRUE(isDatePattern(u"HH:MM"));
    EXPECT_TRUE(isDatePattern(u"Short Date"));
    EXPECT_FALSE(isDatePattern(u"#,##0.00"));
    // A quoted d is literal text and must not make this a date pattern.
    EXPECT_FALSE(isDatePattern(u"\"d\"0"));
    // Standard contains a d, so the named formats have to be recognised before single letters are
    // looked at.
    EXPECT_FALSE(isDatePattern(u"Standard"));
    EXPECT_FALSE(isDatePattern(u""));
}

TEST(AppLocale, CurrentIsTheMainProgramUntilSet)
{
    EXPECT_EQ(AppLocale::current().decimalSeparator, QChar(u'.'));
    // The setting outlives the test, so the main program is put back below for later tests in the
    // process that pass no locale.
    AppLocale::setCurrent(AppLocale::secondProgram());
    // Neither cstr nor cdbl gets a locale here, so both read the current one.
    EXPECT_EQ(cstr(1.5), u"1,5"_qs);
    EXPECT_EQ(cdbl(u"1,5"), 1.5);
    AppLocale::setCurrent(AppLocale::mainProgram());
    EXPECT_EQ(cstr(1.5), u"1.5"_qs);
    EXPECT_EQ(AppLocale::monthNames().size(), 12);
    EXPECT_EQ(AppLocale::dayNames().first(), u"Pazar"_qs);
}
