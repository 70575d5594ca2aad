/*
 * Checks the small text conversions shared by the program: the mode word on the command line,
 * Turkish capitals, dates, numbers and code tables. They are plain functions without shared state,
 * and bad input yields a fixed fallback value.
 */
#include "core/Degerler.h"
#include "eregister/common/Genel.h"

#include <gtest/gtest.h>

using namespace eregister;

TEST(Genel, CommandLineChoosesPreSchoolMode)
{
    struct Case { QStringList args; bool anaokulu; };
    // The arguments are joined with blanks, double blanks are reduced once, and the second word is
    // compared without regard to case.
    const Case cases[] = {
        {{"x", "ANAOKUL"}, true},
        {{"x", "anaokul"}, true},
        {{"x", "AnaOkul"}, true},
        {{"x", "", "ANAOKUL"}, true},        // two blanks become one
        {{"x", "", "", "ANAOKUL"}, false},   // three blanks: the second word is empty
        {{"ANAOKUL"}, false},                // the only word
        {{"x", "ANAOKUL", "y"}, true},
        {{"x", "LISE"}, false},
        {{}, false},
        {{"x ANAOKUL"}, true},               // one argument holding the blank
    };
    for (const Case& c : cases) EXPECT_EQ(AnaokuluModuMu(c.args), c.anaokulu) << c.args.join('|').toStdString();
}

TEST(Genel, TurkishUpperCase)
{
    struct Case { QString in, out; };
    // Small i becomes İ, so "webloginurl" and "WEBLOGINURL" do not meet after upper-casing.
    const Case cases[] = {
        {"iğdır ılıca", "İĞDIR ILICA"}, {"çöşüğ", "ÇÖŞÜĞ"}, {"webloginurl", "WEBLOGİNURL"},
        {"WEBLOGINURL", "WEBLOGINURL"}, {"Ab1-x", "AB1-X"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(core::TurkceBuyukHarf(c.in), c.out) << c.in.toStdString();
}

TEST(Genel, DateTextToDigits)
{
    struct Case { QString in, out; };
    // The result is year, month, day in fixed places, 4 + 2 + 2 characters. An incomplete part is
    // left blank: "01.09.2" keeps 0901 behind four blanks.
    const Case cases[] = {
        {"01.09.2010", "20100901"}, {"31/12/1999", "19991231"}, {"", "        "}, {"5", "        "},
        {"01.09", "    0901"}, {"01.09.", "    0901"}, {"01.09.2", "    0901"}, {"01.09.20101", "20100901"},
        {"12", "      12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TarihCevir(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(TarihCevir(c.in).size(), 8);
    }
}

TEST(Genel, DateCheck)
{
    struct Case { QVariant in; bool ok; };
    // Day and month are checked separately, not against the calendar, so 31 February passes. 2040
    // is accepted, 1899 and 2041 are not.
    const Case cases[] = {
        {"31.02.2010", true}, {"01/09/2010", true}, {"01-09-2040", true}, {"01.09.1899", false},
        {"01.09.2041", false}, {"1.09.2010 ", false}, {"01,09,2010", false}, {"00.09.2010", false},
        {"01.13.2010", false}, {QVariant(), false}, {"aa.09.2010", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TarihDogrumu(c.in), c.ok) << c.in.toString().toStdString();
    EXPECT_EQ(TarihMetni(QDate(2026, 3, 5)), "05.03.2026");
}

TEST(Genel, NumbersReadWithTheDecimalComma)
{
    struct Case { QVariant in; double out; };
    // Dots group thousands here, while ToplamDevamsizlik reads "12.5" with a decimal dot.
    // Unreadable text counts as 0.
    const Case cases[] = {{"12,5", 12.5}, {" 1.234,75 ", 1234.75}, {"-3", -3}, {"abc", 0}, {QVariant(), 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SayisalDeger(c.in), c.out) << c.in.toString().toStdString();
}

TEST(Genel, ReligionAndBloodGroupCodes)
{
    EXPECT_EQ(DinKodu("İslam"), "1");
    EXPECT_EQ(DinKodu("Hıristiyan"), "2");
    EXPECT_EQ(DinKodu("Musevi"), "3");
    // An unlisted religion falls to 4 and case matters; an unlisted blood group gives an empty
    // code.
    EXPECT_EQ(DinKodu("Budist"), "4");
    EXPECT_EQ(DinKodu("islam"), "4");
    EXPECT_EQ(DinKodu(""), "");
    EXPECT_EQ(KanGrubuKodu("A Rh(+)"), "1");
    EXPECT_EQ(KanGrubuKodu("AB Rh(+)"), "5");
    EXPECT_EQ(KanGrubuKodu("0 Rh(-)"), "8");
    EXPECT_EQ(KanGrubuKodu("AB Rh+"), "");
    EXPECT_EQ(KanGrubuKodu(""), "");
}
