/*
 * Pins the VB-style text, number and date functions that the rest of the code calls instead of
 * Qt's own. Text positions count from 1, and bad arguments raise a VbError carrying the VB error
 * number. Number parsing comes in two forms: val, which reads as far as it can, and the
 * locale-based conversions, which take the whole text or nothing. Rounding works on decimal digits
 * rather than the binary value, and a long pseudo-random run compares it with
 * detail::roundedDigits. Dates are read day first and convert to and from day serials that count
 * from zeroDate().
 */
#include "platform/text/Vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace vb;
using text::AppLocale;

namespace {

const AppLocale kMain = AppLocale::mainProgram();
const AppLocale kSecond = AppLocale::secondProgram();

}  // namespace

TEST(VbText, CutsOnCharactersNotBytes)
{
    const QString s = QStringLiteral("Çiğdem Işık");
    EXPECT_EQ(left(s, 3), u"Çiğ"_qs);
    EXPECT_EQ(right(s, 4), u"Işık"_qs);
    EXPECT_EQ(mid(s, 2, 3), u"iğd"_qs);
    EXPECT_EQ(mid(s, 8), u"Işık"_qs);
    EXPECT_EQ(left(s, 99), s);
    EXPECT_EQ(mid(s, 12), QString());          // start past the end
    // A length that runs past the end is clipped, not an error.
    EXPECT_EQ(mid(s, 11, 5), u"k"_qs);
    EXPECT_EQ(inStr(s, u"ğ"), 3);
    // The result counts from the start of the text, not from where the search began: 10, not 1.
    EXPECT_EQ(inStr(s, u"ı", 10), 10);
    EXPECT_EQ(inStr(s, u"İ"), 0);              // exact codes: İ is not i
    // Empty search text is found at the starting position.
    EXPECT_EQ(inStr(s, u""), 1);
    EXPECT_EQ(stringOf(3, u'ş'), u"şşş"_qs);
    EXPECT_EQ(space(2), u"  "_qs);
}

TEST(VbText, InvalidArgumentsRaiseError5)
{
    // EXPECT_THROW cannot look inside the exception, so the error number is checked in a catch
    // block. FAIL covers the case where nothing is thrown.
    try {
        mid(u"abc", 0);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_THROW(left(u"abc", -1), VbError);
    EXPECT_THROW(inStr(u"abc", u"a", 0), VbError);
}

TEST(VbText, TrimRemovesOnlyBlanks)
{
    struct Row { const char16_t* in; const char16_t* l; const char16_t* r; const char16_t* both; };
    const Row rows[] = {
        {u"  Ali  ", u"Ali  ", u"  Ali", u"Ali"},
        {u"\tAli\t", u"\tAli\t", u"\tAli\t", u"\tAli\t"},  // tabs stay, as VB keeps them
        {u"   ", u"", u"", u""},
        {u"", u"", u"", u""},
        {u" a b ", u"a b ", u" a b", u"a b"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ltrim(r.in), QString::fromUtf16(r.l)) << QString::fromUtf16(r.in).toStdString();
        EXPECT_EQ(rtrim(r.in), QString::fromUtf16(r.r));
        EXPECT_EQ(trim(r.in), QString::fromUtf16(r.both));
    }
}

TEST(VbText, MaskedBoxHoldingOnlyItsPlaceholderIsEmpty)
{
    // A box counts as empty when it holds just placeholders and separators, or blanks. One typed
    // character keeps the whole text, underscores included, so a half-filled date still reaches
    // validation as typed. A lone dash has no placeholder beside it and stays.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"__.__.____", u""},         {u"__:__", u""},  {u"_.___", u""},
        {u"", u""},                   {u"   ", u""},
        {u"12.__.____", u"12.__.____"}, {u"01.10.2026", u"01.10.2026"},
        {u"-", u"-"},                 {u"abc", u"abc"}, {u"__.ab.____", u"__.ab.____"},
    };
    for (const auto& [shown, value] : cases)
        EXPECT_EQ(maskedValue(QString::fromUtf16(shown)), QString::fromUtf16(value)) << QString::fromUtf16(shown).toStdString();
    EXPECT_EQ(maskedValue(u"**.**", u'*'), QString());
    // With another placeholder character, underscores are ordinary input.
    EXPECT_EQ(maskedValue(u"__.__", u'*'), u"__.__"_qs);
}

TEST(VbNumbers, ValReadsPointAndStopsAtFirstStranger)
{
    struct Row { const char16_t* in; double out; };
    // Blanks, tabs and line breaks are skipped even between digits, so 12 34 reads as 1234. A
    // comma ends the number, since val knows only the point. An exponent mark without digits is
    // dropped, and D works like E. Hex of up to four digits is a signed 16-bit value: &HFFFF is
    // -1, while &H10000 is 65536.
    const Row rows[] = {
        {u"1.5", 1.5}, {u"1,5", 1}, {u"  12 34 ", 1234}, {u"\t7", 7}, {u"1\n2", 12},
        {u"-3.2e2", -320}, {u"1D2", 100}, {u"1e", 1}, {u"12abc", 12}, {u"abc", 0},
        {u"", 0}, {u".5", 0.5}, {u"1.2.3", 1.2}, {u"+4", 4}, {u"-", 0},
        {u"&HFF", 255}, {u"&HFFFF", -1}, {u"&H10000", 65536}, {u"&O17", 15}, {u"&H", 0},
        {u"000123", 123}, {u"540 /", 540},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(val(r.in), r.out) << QString::fromUtf16(r.in).toStdString();
    }
}

TEST(VbNumbers, LocaleConversionsFollowTheProgramSeparators)
{
    // An empty optional means the text is not a number in that program.
    struct Row { const char16_t* in; std::optional<double> main; std::optional<double> second; };
    const std::optional<double> none;
    // The thousands separator is skipped wherever it stands between digits, with no check of group
    // sizes: 1.5 is 15 in the second program and 1.2.3 is 123. It may not lead the number or
    // follow the decimal separator, so .5 and 1,234.5 are refused there. Unlike val, any leftover
    // character rejects the whole text.
    const Row rows[] = {
        {u"1.5", 1.5, 15},
        {u"1,5", 15, 1.5},
        {u"1,234.5", 1234.5, none},
        {u"1.234,5", none, 1234.5},
        {u"  -2 ", -2, -2},
        {u"+7", 7, 7},
        {u"(3)", -3, -3},
        {u"1e3", 1000, 1000},
        {u"2E-1", 0.2, 0.2},
        {u".5", 0.5, none},
        {u",5", none, 0.5},
        {u"&H10", 16, 16},
        {u"abc", none, none},
        {u"", none, none},
        {u"   ", none, none},
        {u"1.2.3", none, 123},
        {u"12a", none, none},
        {u"1e", none, none},
        {u"-", none, none},
        {u"0", 0, 0},
    };
    for (const Row& r : rows) {
        const std::string in = QString::fromUtf16(r.in).toStdString();
        EXPECT_EQ(parseNumber(r.in, kMain), r.main) << "main " << in;
        EXPECT_EQ(parseNumber(r.in, kSecond), r.second) << "second " << in;
        // isNumeric has to agree with parseNumber, or a caller could pass the check and still fail
        // to convert.
        EXPECT_EQ(isNumeric(r.in, kMain), r.main.has_value()) << in;
    }
}

TEST(VbNumbers, ConversionErrors)
{
    try {
        cdbl(u"abc", kMain);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.text(), u"Tür uyuşmazlığı"_qs);
    }
    try {
        // Well-formed text whose value exceeds a double is an overflow, number 6, not the type
        // mismatch, number 13, that abc gives.
        cdbl(u"1e999", kMain);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // The limit is the 32-bit Long of VB, 2147483647, whatever the size of long on the platform.
    EXPECT_THROW(clng(3e9), VbError);
    EXPECT_THROW(ccur(1e16), VbError);
    EXPECT_THROW(clng(u"x", kMain), VbError);
}

TEST(VbNumbers, RoundingIsHalfAwayFromZero)
{
    struct Row { double in; int dec; double out; };
    // Several inputs are not stored exactly: 1.005 is held slightly below its written value, so
    // rounding the binary number would give 1.00. The expected 1.01 needs the decimal digits.
    const Row rows[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {3.5, 0, 4}, {0.4999, 0, 0},
        {1.005, 2, 1.01}, {0.125, 2, 0.13}, {2.675, 2, 2.68}, {-1.005, 2, -1.01},
        {1234.56789, 4, 1234.5679}, {9.995, 2, 10}, {-0.004, 2, 0},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(vb::round(r.in, r.dec), r.out) << r.in << " " << r.dec;
    }
    // Half-to-even rounding would give 2 here.
    EXPECT_EQ(clng(2.5), 3);
    EXPECT_EQ(clng(-2.5), -3);
    EXPECT_DOUBLE_EQ(ccur(1.23456), 1.2346);
    EXPECT_DOUBLE_EQ(ccur(u"1,23456", kSecond), 1.2346);
    // Negative zero compares equal to zero, so the table above cannot catch it; the sign bit has
    // to be looked at.
    EXPECT_FALSE(std::signbit(vb::round(-0.004, 2)));
}

// Rounding gives the value its 15 significant digits round to, for every
// size and every place: amounts of millions, halves and the values a hair
// either side of them, as sums and products of amounts leave them.
TEST(VbNumbers, RoundingAgreesWithTheDigitsAtEverySize)
{
    // Builds the expected result by parsing the rounded digits back into a double. The digits
    // carry no sign, so it is added from v, and zero returns early to avoid producing -0.0.
    auto fromDigits = [](double v, int dec) {
        const detail::Digits d = detail::roundedDigits(v, dec);
        if (d.isZero()) return 0.0;
        return QString((v < 0 ? "-" : "") + (d.whole.isEmpty() ? u"0"_qs : d.whole) + u'.' + d.fraction).toDouble();
    };
    // The seed must not be zero, because xorshift would then yield zeros forever. Each pass draws
    // five values in a fixed order, so adding or moving a draw changes all the cases after it.
    std::uint64_t x = 88172645463325252ULL;  // xorshift: the same values each run
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    for (int i = 0; i < 200000; ++i) {
        const int dec = int(next() % 5);
        const double p = std::pow(10.0, dec);
        const double scale = std::pow(10.0, double(next() % 14));
        // The quotient lies in [0, 1), so v runs from 0 up to a scale between 1 and 10^13.
        double v = double(next() % 1000000007ULL) / 1000000007.0 * scale;
        // Three cases in four sit on a half or one representable step beside it, where rounding
        // goes wrong most easily. With two places, 3.14159 becomes (314 + 0.5) / 100 = 3.145.
        switch (next() % 4) {
        case 0: v = (std::floor(v * p) + 0.5) / p; break;  // a half at the place
        case 1: v = std::nextafter((std::floor(v * p) + 0.5) / p, 0.0); break;
        case 2: v = std::nextafter((std::floor(v * p) + 0.5) / p, 1e300); break;
        default: break;
        }
        // The sign is applied last, since the step towards 0.0 above means downwards only for
        // positive values.
        if (next() % 2) v = -v;
        // ASSERT stops at the first mismatch instead of flooding the output, and 17 significant
        // digits identify the failing double exactly.
        ASSERT_EQ(vb::round(v, dec), fromDigits(v, dec)) << QString::number(v, 'g', 17).toStdString() << " " << dec;
    }
    EXPECT_EQ(vb::round(5105000.005, 2), 5105000.01);
    EXPECT_EQ(vb::round(31427603.175, 2), 31427603.18);
    // The sum is 0.30000000000000004 as a double; rounding must return the very double that 0.3
    // denotes, hence the exact comparison.
    EXPECT_EQ(vb::round(0.1 + 0.2, 2), 0.3);
}

TEST(VbNumbers, TextOfANumber)
{
    struct Row { double in; const char16_t* main; const char16_t* second; };
    // Fifteen significant digits are printed, which turns 0.1 + 0.2 into 0.3. A whole number of 15
    // digits is still written out, while 1e15 needs 16 and switches to an exponent of at least two
    // digits.
    const Row rows[] = {
        {1234.5, u"1234.5", u"1234,5"},
        {0.5, u"0.5", u"0,5"},
        {-0.25, u"-0.25", u"-0,25"},
        {0, u"0", u"0"},
        {-0.0, u"0", u"0"},
        {0.1 + 0.2, u"0.3", u"0,3"},
        {123456789012345.0, u"123456789012345", u"123456789012345"},
        {1e15, u"1E+15", u"1E+15"},
        {1.5e-7, u"1.5E-07", u"1,5E-07"},
        {1e100, u"1E+100", u"1E+100"},
        {100, u"100", u"100"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cstr(r.in, kMain), QString::fromUtf16(r.main)) << r.in;
        EXPECT_EQ(cstr(r.in, kSecond), QString::fromUtf16(r.second)) << r.in;
    }
    EXPECT_EQ(cstr(qint64(-42)), u"-42"_qs);
    // str keeps a blank where a minus would stand and drops the zero before the point, both unlike
    // cstr.
    EXPECT_EQ(str(5), u" 5"_qs);
    EXPECT_EQ(str(-5), u"-5"_qs);
    EXPECT_EQ(str(1.5), u" 1.5"_qs);
    EXPECT_EQ(str(0.5), u" .5"_qs);
    EXPECT_EQ(str(-0.5), u"-.5"_qs);
}

TEST(VbDates, DayFirstOnly)
{
    struct Row { const char16_t* in; QDateTime out; };
    // An invalid QDateTime marks input that has to be rejected.
    const QDateTime none;
    const QDate z = zeroDate();
    // The separators may be points, slashes or dashes, but the order stays day, month, year. Years
    // take two or four digits, and two-digit ones are split between centuries: 10 becomes 2010 and
    // 45 becomes 1945. A time alone is placed on the zero date.
    const Row rows[] = {
        {u"12.05.2010", QDateTime(QDate(2010, 5, 12), QTime(0, 0))},
        {u"12/05/2010", QDateTime(QDate(2010, 5, 12), QTime(0, 0))},
        {u"12-05-2010", QDateTime(QDate(2010, 5, 12), QTime(0, 0))},
        {u"05/12/2010", QDateTime(QDate(2010, 12, 5), QTime(0, 0))},   // never month first
        {u"1.5.2010", QDateTime(QDate(2010, 5, 1), QTime(0, 0))},
        {u" 12.05.2010 ", QDateTime(QDate(2010, 5, 12), QTime(0, 0))},
        {u"12.05.10", QDateTime(QDate(2010, 5, 12), QTime(0, 0))},
        {u"12.05.45", QDateTime(QDate(1945, 5, 12), QTime(0, 0))},
        {u"29.02.2012", QDateTime(QDate(2012, 2, 29), QTime(0, 0))},
        {u"12.05.2010 14:30", QDateTime(QDate(2010, 5, 12), QTime(14, 30))},
        {u"12.05.2010 14:30:15", QDateTime(QDate(2010, 5, 12), QTime(14, 30, 15))},
        {u"14:30", QDateTime(z, QTime(14, 30))},
        {u"31.04.2010", none},
        {u"29.02.2011", none},
        {u"13.13.2010", none},
        {u"12.05.2010 25:00", none},
        {u"12.05.2010x", none},
        {u"2010-05-12", none},
        {u"123.05.2010", none},
        {u"12..2010", none},
        {u"12.05", none},
        {u"12.05.201", none},
        {u"__.__.____", none},
        {u"abc", none},
        {u"", none},
    };
    for (const Row& r : rows) {
        const std::string in = QString::fromUtf16(r.in).toStdString();
        const auto got = parseDate(r.in);
        if (r.out.isValid()) {
            // ASSERT rather than EXPECT, because the next line dereferences the optional.
            ASSERT_TRUE(got.has_value()) << in;
            EXPECT_EQ(*got, r.out) << in;
        } else {
            EXPECT_FALSE(got.has_value()) << in;
        }
        EXPECT_EQ(isDate(r.in), r.out.isValid()) << in;
    }
    // cdate throws where parseDate returns an empty optional.
    EXPECT_THROW(cdate(u"31.04.2010"), VbError);
}

TEST(VbDates, TextOfADateLeavesOutMidnightAndTheZeroDate)
{
    struct Row { QDateTime in; const char16_t* out; };
    const QDate z = zeroDate();
    // A midnight time and the zero date are each left out, but when both apply the time is
    // printed, so the text is never empty. One second past midnight is enough to bring the time
    // back.
    const Row rows[] = {
        {QDateTime(QDate(2010, 5, 12), QTime(14, 30, 5)), u"12.05.2010 14:30:05"},
        {QDateTime(QDate(2010, 5, 12), QTime(0, 0)), u"12.05.2010"},
        {QDateTime(QDate(2010, 5, 12), QTime(0, 0, 1)), u"12.05.2010 00:00:01"},
        {QDateTime(z, QTime(14, 30)), u"14:30:00"},
        {QDateTime(z, QTime(0, 0)), u"00:00:00"},
        {QDateTime(QDate(2031, 1, 2), QTime(9, 5, 0)), u"02.01.2031 09:05:00"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cstr(r.in, kMain), QString::fromUtf16(r.out));
        EXPECT_EQ(cstr(r.in, kSecond), QString::fromUtf16(r.out));
    }
    EXPECT_EQ(cstr(QDate(2010, 5, 12), kMain), u"12.05.2010"_qs);
}

TEST(VbDates, DaySerials)
{
    struct Row { QDateTime dt; double serial; };
    // The whole part counts days from 30 December 1899 and the fraction is the time of day. Before
    // that date the fraction still runs forward from midnight but is written away from zero: 29
    // December at 06:00 is -1.25, not -0.75.
    const Row rows[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), 1},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(2010, 5, 12), QTime(0, 0)), 40310},
        {QDateTime(QDate(2010, 5, 12), QTime(18, 0)), 40310.75},
        {QDateTime(QDate(1900, 3, 1), QTime(0, 0)), 61},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(toDateSerial(r.dt), r.serial) << r.dt.toString().toStdString();
        EXPECT_EQ(fromDateSerial(r.serial), r.dt) << r.serial;
    }
    // A time a hair before midnight rounds to the next day, not to 24:00.
    EXPECT_EQ(fromDateSerial(40310.9999999999), QDateTime(QDate(2010, 5, 13), QTime(0, 0)));
    // Not-a-number gives an invalid date instead of an arbitrary day.
    EXPECT_FALSE(fromDateSerial(std::nan("")).isValid());
    EXPECT_EQ(AppLocale::mainProgram().dateSeparator(), QChar(u'.'));
}

TEST(VbText, LineBreaksBetweenEditorsAndVbTexts)
{
    struct Row { const char16_t* in; const char16_t* crlf; const char16_t* lf; };
    // CR, LF and CR LF each count as one break. An existing pair is not doubled, and LF followed
    // by CR LF stays two breaks.
    const Row rows[] = {
        {u"a\nb", u"a\r\nb", u"a\nb"},
        {u"a\r\nb\r\n", u"a\r\nb\r\n", u"a\nb\n"},
        {u"a\rb", u"a\r\nb", u"a\nb"},
        {u"a\n\r\nb", u"a\r\n\r\nb", u"a\n\nb"},
        {u"", u"", u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(toCrLf(r.in), QString::fromUtf16(r.crlf));
        EXPECT_EQ(toLf(r.in), QString::fromUtf16(r.lf));
    }
}
