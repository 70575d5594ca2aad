/*
 * Pins the day slots of the school year and the helpers that read, check and print date texts. A
 * school year is a grid of 12 months with 31 slots each, from September to August, so a day keeps
 * the same slot in leap and ordinary years, and days that do not exist leave gaps. GunSirasi and
 * OkulYiliGunSirasi lead from a day to its slot, SiradanTarih and SiradakiTarih back to a text or
 * a date. The later tests cover typed, compact, stored and masked texts, which do not all follow
 * the same rules.
 */
#include "core/Oturum.h"
#include "core/Tarih.h"

#include <gtest/gtest.h>

using namespace core;

TEST(GunSirasi, MonthStartsAndEnds)
{
    // Slot = months since September * 31 + day. 29 February is 5 * 31 + 29 = 184 and 31 August 11
    // * 31 + 31 = 372, the last one.
    struct { int ay, gun, sira; } cases[] = {
        {9, 1, 1}, {9, 30, 30}, {10, 1, 32}, {11, 1, 63}, {12, 1, 94}, {12, 31, 124},
        {1, 1, 125}, {2, 1, 156}, {2, 29, 184}, {3, 1, 187}, {6, 1, 280}, {8, 1, 342}, {8, 31, 372},
    };
    for (auto c : cases) EXPECT_EQ(GunSirasi(c.ay, c.gun), c.sira) << c.ay << "/" << c.gun;
}

TEST(SiradanTarih, SlotsOfTheSchoolYear)
{
    // The text is worked out from the grid without asking the calendar: slot 31 gives 31.09.2010
    // and slot 184 gives 29.02.2011, though neither day exists. Slots 1 to 124 take the first
    // year, 125 to 372 the second; outside that range the text is empty.
    struct { int sira; const char* metin; } cases[] = {
        {1, "01.09.2010"},   {31, "31.09.2010"}, {124, "31.12.2010"}, {125, "01.01.2011"},
        {184, "29.02.2011"}, {280, "01.06.2011"}, {342, "01.08.2011"}, {372, "31.08.2011"},
        {0, ""},             {373, ""},          {-5, ""},
    };
    for (auto c : cases) EXPECT_EQ(SiradanTarih(c.sira, "2010-2011"), QString::fromUtf8(c.metin)) << c.sira;
}

TEST(SiradanTarih, UsesTheCurrentSchoolYear)
{
    // The session is shared by the whole test program, so the year is put back at the end.
    const QString eski = oturum().OgretimYili;
    oturum().OgretimYili = "2024-2025";
    // Without a year argument the session's year is used.
    EXPECT_EQ(SiradanTarih(125), "01.01.2025");
    EXPECT_EQ(SiradanTarih(1), "01.09.2024");
    oturum().OgretimYili = eski;
}

TEST(GunSirasi, EveryRealDateRoundTrips)
{
    // One year with a 29 February, one without, and one ending in 2100, which is divisible by 4
    // but not a leap year.
    for (const QString& yil : {QStringLiteral("2011-2012"), QStringLiteral("2010-2011"), QStringLiteral("2099-2100")}) {
        const QDate bas = OkulYiliBaslangici(yil), bit = OkulYiliBitisi(yil);
        int sayi = 0;
        for (QDate d = bas; d <= bit; d = d.addDays(1), ++sayi) {
            // The slot must agree with the plain month and day formula, and lead back to the same
            // day both as text and as date.
            const int sira = OkulYiliGunSirasi(d, yil);
            ASSERT_EQ(sira, GunSirasi(d.month(), d.day()));
            ASSERT_EQ(SiradanTarih(sira, yil), TarihMetni(d));
            ASSERT_EQ(SiradakiTarih(sira, yil), d);
        }
        // First and last day both count, hence the + 1.
        EXPECT_EQ(sayi, bas.daysTo(bit) + 1);
    }
    EXPECT_EQ(OkulYiliGunSirasi(QDate(2012, 2, 29), "2011-2012"), 184);
    EXPECT_EQ(OkulYiliGunSirasi(QDate(2012, 8, 31), "2011-2012"), 372);
    // The day that does not exist has a slot but no date.
    EXPECT_FALSE(SiradakiTarih(184, "2010-2011").isValid());
    EXPECT_FALSE(SiradakiTarih(31, "2010-2011").isValid());
}

TEST(OkulYiliGunSirasi, DatesOutsideTheSchoolYearHaveNoSlot)
{
    // The day before and the day after the school year give 0, like an invalid date; 0 is free for
    // this because slots begin at 1.
    struct { QDate tarih; int sira; } cases[] = {
        {QDate(2010, 8, 31), 0},  {QDate(2011, 9, 1), 0},  {QDate(2009, 10, 5), 0},
        {QDate(2010, 9, 1), 1},   {QDate(2011, 8, 31), 372}, {QDate(), 0},
    };
    for (auto c : cases) EXPECT_EQ(OkulYiliGunSirasi(c.tarih, "2010-2011"), c.sira) << c.tarih.toString().toStdString();
    // A year text that cannot be read gives no slot, even for a date that would fit.
    EXPECT_EQ(OkulYiliGunSirasi(QDate(2010, 9, 1), "20x0-2011"), 0);
    EXPECT_EQ(OkulYiliGunSirasi(QDate(2010, 9, 1), "../../x"), 0);
    // Texts whose years are not one apart: a slot only where the month's
    // year is the one the text gives it, never two dates on one slot.
    struct { const char* yil; QDate tarih; int sira; } garip[] = {
        {"2010-2012", QDate(2010, 10, 1), 32}, {"2010-2012", QDate(2011, 10, 1), 0},
        {"2010-2012", QDate(2012, 3, 1), 187}, {"2010-2012", QDate(2011, 3, 1), 0},
        {"2011-2011", QDate(2011, 9, 1), 0},   {"2011-2011", QDate(2011, 8, 31), 0},
        {"2012-2011", QDate(2012, 9, 1), 0},   {"2012-2011", QDate(2011, 3, 1), 0},
        {"0000-0001", QDate(1, 3, 1), 0},
    };
    // In "2010-2012" October belongs to 2010 and March to 2012, so 01.03.2012 is 6 * 31 + 1 = 187
    // while 01.03.2011 has no slot. Equal or reversed years give none at all.
    for (auto c : garip)
        EXPECT_EQ(OkulYiliGunSirasi(c.tarih, QString::fromLatin1(c.yil)), c.sira) << c.yil;
}

TEST(TarihKontrol, TypedDisplayDates)
{
    // Days and months need two digits, and dot, slash or hyphen may separate them, but not a
    // blank. 31.12.2100 is still accepted, 01.01.2101 and 31.12.1899 are not.
    struct { const char* metin; bool sonuc; } cases[] = {
        {"12.05.2010", true},  {"31.12.2040", true},  {"01.01.2041", true},  {"31.12.2100", true},
        {"12/05/2010", true},  {"12-05-2010", true},  {"01.01.2101", false}, {"31.12.1899", false},
        {"1.5.2010", false},   {"12 05 2010", false}, {"31.04.2010", false}, {"29.02.2100", false},
        {"29.02.2000", true},  {"__.__.____", false}, {"", false},           {"aa.bb.cccc", false},
    };
    for (auto c : cases) EXPECT_EQ(TarihKontrol(QString::fromUtf8(c.metin)), c.sonuc) << c.metin;
}

TEST(ListeTarihiUygun, EmptyMaskOnlyWhereAllowed)
{
    // Only the untouched underscore mask counts as empty. A half-filled mask, an empty text or a
    // mask of blanks is refused even where empty is allowed.
    struct { const char* metin; bool bosOlabilir; bool sonuc; } cases[] = {
        {"14.12.2026", false, true}, {"14.12.2026", true, true},  {"__.__.____", true, true},
        {"__.__.____", false, false}, {"31.02.2026", true, false}, {"14.12.____", true, false},
        {"", true, false},            {"  .  .    ", true, false},
    };
    for (auto c : cases)
        EXPECT_EQ(ListeTarihiUygun(QString::fromUtf8(c.metin), c.bosOlabilir), c.sonuc) << c.metin << c.bosOlabilir;
}

TEST(TarihAraligiBasligi, AnEmptyBoxPrintsNothingAndNoLoneSeparator)
{
    const QString b = QStringLiteral("TARİHLERİ ARASINDA");
    // An empty box takes the separator with it; with both empty only the heading remains.
    struct { const char* bas; const char* bit; const char* sonuc; } cases[] = {
        {"01.10.2026", "15.10.2026", "01.10.2026 - 15.10.2026 TARİHLERİ ARASINDA"},
        {"01.10.2026", "__.__.____", "01.10.2026 TARİHLERİ ARASINDA"},
        {"__.__.____", "15.10.2026", "15.10.2026 TARİHLERİ ARASINDA"},
        {"__.__.____", "__.__.____", "TARİHLERİ ARASINDA"},
        {"", "", "TARİHLERİ ARASINDA"},
    };
    for (auto c : cases)
        EXPECT_EQ(TarihAraligiBasligi(QString::fromUtf8(c.bas), QString::fromUtf8(c.bit), QStringLiteral(" - "), b),
                  QString::fromUtf8(c.sonuc))
            << c.bas << " " << c.bit;
}

TEST(DoluParcalar, EmptyPartsPrintNothingAndLeaveNoLoneSeparator)
{
    // Masks with dots or slashes and texts of blanks count as empty too. The separator stands only
    // between parts that remain, so a gap in the middle leaves no double one.
    struct { QStringList parcalar; const char* sonuc; } cases[] = {
        {{"15.12.2026", "88"}, "15.12.2026 / 88"},
        {{"15.12.2026", ""}, "15.12.2026"},
        {{"", "88"}, "88"},
        {{"__.__.____", "88"}, "88"},
        {{"__/__/____", "  "}, ""},
        {{"", ""}, ""},
        {{}, ""},
        {{"1", "", "2", "3"}, "1 / 2 / 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoluParcalar(c.parcalar, QStringLiteral(" / ")), QString::fromUtf8(c.sonuc)) << qPrintable(c.parcalar.join('|'));
}

TEST(TarihGecerlimi, CompactAndDisplayForms)
{
    // Looser than TarihKontrol about form: eight digits pass, and so does 'x' as a separator. The
    // day must still be real: 1900 had no 29 February, 2000 had one.
    struct { const char* metin; bool sonuc; } cases[] = {
        {"29022012", true},    {"12x05x2010", true},  {"29022011", false}, {"31.04.2010", false},
        {"12.05.0999", false}, {"1205201", false},    {"29.02.1900", false}, {"29.02.2000", true},
        {"00.05.2010", false}, {"12.13.2010", false}, {"        ", false},
    };
    for (auto c : cases) EXPECT_EQ(TarihGecerlimi(QString::fromUtf8(c.metin)), c.sonuc) << c.metin;
}

TEST(TarihDuzenle, StoredToDisplay)
{
    // The stored form is year, month, day without separators. Anything else, a display text
    // included, gives an empty text and not a half-converted one.
    struct { const char* saklanan; const char* gorunen; } cases[] = {
        {"20100512", "12.05.2010"}, {"20101332", ""}, {"", ""}, {"        ", ""}, {"12.05.2010", ""},
        {"20120229", "29.02.2012"}, {"20110229", ""}, {"201", ""},
    };
    for (auto c : cases) EXPECT_EQ(TarihDuzenle(QString::fromUtf8(c.saklanan)), QString::fromUtf8(c.gorunen)) << c.saklanan;
}

TEST(TarihYaziDuzelt, CompactFormIsRewritten)
{
    // The function changes its argument as well as returning a text, so both are checked.
    QString a = "12052010";
    EXPECT_EQ(TarihYaziDuzelt(a), "12.05.2010");
    EXPECT_EQ(a, "12.05.2010");
    QString b = "12.05.2010";
    EXPECT_EQ(TarihYaziDuzelt(b), "12.05.2010");
    // Here the two part ways: the impossible date is returned as it came, while the argument still
    // gets its dots.
    QString c = "99999999";
    EXPECT_EQ(TarihYaziDuzelt(c), "99999999");
    EXPECT_EQ(c, "99.99.9999");
}

TEST(TarihSekizHane, CutAtTheTextsOwnSeparator)
{
    // Both results are eight characters wide, short parts being filled with blanks on the right.
    // "1.5.2010" becomes "1 5 2010", and year first "2010" + "5 " + "1 ". A missing year leaves
    // four blanks.
    struct { const char* metin; const char* kompakt; const char* saklanan; } cases[] = {
        {"12.05.2010", "12052010", "20100512"},
        {"12/05/2010", "12052010", "20100512"},
        {"12.05", "1205    ", "    0512"},
        {"", "        ", "        "},
        {"1.5.2010", "1 5 2010", "20105 1 "},
    };
    for (auto c : cases) {
        EXPECT_EQ(TarihSekizHane(QString::fromUtf8(c.metin)), QString::fromUtf8(c.kompakt)) << c.metin;
        EXPECT_EQ(TarihParcala(QString::fromUtf8(c.metin)), QString::fromUtf8(c.saklanan)) << c.metin;
    }
}

TEST(TarihOku, OnlyRealDatesInRange)
{
    EXPECT_EQ(TarihOku("05.01.2025"), QDate(2025, 1, 5));
    // Single digits are read here, although TarihKontrol refuses them.
    EXPECT_EQ(TarihOku("5.1.2025"), QDate(2025, 1, 5));
    EXPECT_FALSE(TarihOku("31.04.2010").isValid());
    EXPECT_FALSE(TarihOku("__.__.____").isValid());
    EXPECT_FALSE(TarihOku("").isValid());
    EXPECT_EQ(TarihMetni(QDate(2025, 1, 5)), "05.01.2025");
    // An invalid date prints as an empty text, so a failed TarihOku can be passed on directly.
    EXPECT_EQ(TarihMetni(QDate()), "");
}
