/*
 * Checks the rules that turn attendance into day strings and page wording. A school year is a
 * string with one character per slot, 31 slots to a month from September on, and the slot
 * functions, GunKoduYaz and GunKodu all count from 1 on that scale. The remaining tests cover the
 * steps around it: kind texts to code letters, codes to the boxes ticked when sending, section
 * codes to the page's option texts, and excuse days cut to a date range.
 */
#include "eregister/common/DevamGunleri.h"

#include <gtest/gtest.h>

using namespace eregister;

TEST(DevamGunleri, DaySlotBothWays)
{
    struct Durum {
        int ay, gun, slot;
        const char* tarih;
    };
    // The slot is 31 times the months since September, plus the day: 31 December is 3 * 31 + 31 =
    // 124 and 28 February 5 * 31 + 28 = 183. Short months leave unused slots, which is why 30 June
    // is 309 but 1 July is 311. September to December take the first year of the pair, the other
    // months the second.
    const Durum durumlar[] = {{9, 1, 1, "01.09.2026"},   {12, 31, 124, "31.12.2026"}, {1, 1, 125, "01.01.2027"},
                              {6, 30, 309, "30.06.2027"}, {7, 1, 311, "01.07.2027"},  {8, 31, 372, "31.08.2027"},
                              {10, 1, 32, "01.10.2026"},  {2, 28, 183, "28.02.2027"}};
    for (const Durum& d : durumlar) {
        EXPECT_EQ(devamsiz_index_bul(d.ay, d.gun), d.slot) << d.tarih;
        EXPECT_EQ(Devamsiz_Tarih_Bul(d.slot, QStringLiteral("2026-2027")), QString::fromLatin1(d.tarih));
    }
    // Every real day of the school year maps back to itself.
    for (QDate g(2026, 9, 1); g <= QDate(2027, 8, 31); g = g.addDays(1))
        ASSERT_EQ(Devamsiz_Tarih_Bul(devamsiz_index_bul(g.month(), g.day()), QStringLiteral(" 2026-2027 ")),
                  g.toString(QStringLiteral("dd.MM.yyyy")));
    // A slot for a day that does not exist names it; the caller checks it.
    EXPECT_EQ(Devamsiz_Tarih_Bul(31, QStringLiteral("2026-2027")), QStringLiteral("31.09.2026"));
    // Slots run from 1 to 12 * 31 = 372; outside that there is no date text.
    for (int slot : {0, -3, 373})
        EXPECT_EQ(Devamsiz_Tarih_Bul(slot, QStringLiteral("2026-2027")), QString()) << slot;
    EXPECT_EQ(Devamsiz_Tarih_Bul(5, QString()), QString());
}

TEST(DevamGunleri, KindTextsToCodes)
{
    // Case is ignored by the Turkish rules, so "izinli" matches, but letters must agree: "TAM GUN"
    // without the ü gives no code. Two kinds share F.
    const std::pair<const char*, const char*> durumlar[] = {
        {"TAM GÜN", "D"},  {"tam gün", "D"},   {"YARIM GÜN", "Y"}, {"Raporlu/Sevk", "R"}, {"GEÇ", "G"},
        {"izinli", "İ"},   {"FAALİYET", "F"},  {"Nöbetçi", "F"},   {"TAM GUN", ""},       {"", ""},
        {"SEVKLİ", ""}};
    for (const auto& [tur, kod] : durumlar)
        EXPECT_EQ(DevamsizlikKodu(QString::fromUtf8(tur)), QString::fromUtf8(kod)) << tur;
}

TEST(DevamGunleri, WritingACodeKeepsEveryOtherCharacter)
{
    // 310 is ten months of 31 slots, September to June.
    const QString yeni(310, u' ');
    QString s = GunKoduYaz(yeni, 1, QStringLiteral("D"));
    EXPECT_EQ(s.size(), 310);
    EXPECT_EQ(s.left(2), QStringLiteral("D "));
    s = GunKoduYaz(s, 1, QStringLiteral("G"));   // a later code replaces the earlier one
    EXPECT_EQ(s.at(0), u'G');
    // A 372-character string keeps its length.
    const QString uzun = QString(371, u'x') + u'y';
    // Slot 200 is index 199. One of the 371 x characters is replaced, leaving 370, and the closing
    // y stays.
    const QString u2 = GunKoduYaz(uzun, 200, QStringLiteral("R"));
    EXPECT_EQ(u2.size(), 372);
    EXPECT_EQ(u2.at(199), u'R');
    EXPECT_EQ(u2.count(u'x'), 370);
    // Too short: padded with blanks to the school year, or the whole year for July and August.
    EXPECT_EQ(GunKoduYaz(QString(), 5, QStringLiteral("Y")), QString(4, u' ') + u'Y' + QString(305, u' '));
    // Slot 320 lies past the 310 of September to June, so the string grows to 372 and not merely
    // to 320.
    EXPECT_EQ(GunKoduYaz(QStringLiteral("DD"), 320, QStringLiteral("G")).size(), 372);
    EXPECT_EQ(GunKoduYaz(QStringLiteral("DD"), 320, QStringLiteral("G")).at(319), u'G');
    // An empty code or an impossible slot changes nothing.
    EXPECT_EQ(GunKoduYaz(QStringLiteral("abc"), 2, QString()), QStringLiteral("abc"));
    EXPECT_EQ(GunKoduYaz(QStringLiteral("abc"), 373, QStringLiteral("D")), QStringLiteral("abc"));
    EXPECT_EQ(GunKodu(QStringLiteral("abc"), 3), u'c');
    // Reading past the end gives a blank, the same as a day without a code, so short strings need
    // no padding first.
    EXPECT_EQ(GunKodu(QStringLiteral("abc"), 4), u' ');
    EXPECT_EQ(GunKodu(QString(), 1), u' ');
}

TEST(DevamGunleri, SendTickRule)
{
    struct Durum {
        const char* sabah;
        const char* ogle;
        const char* kutular;   // G late, N on duty, T whole day, Y half day
    };
    // A capital D in either half ticks the whole day by itself. A small d, or a y of either case,
    // counts as half a day: the same letter in both halves makes a whole day, while d with Y stays
    // at half. G and N are ticked alongside, in either case.
    const Durum durumlar[] = {{"D", "", "T"},    {"d", "", "Y"},   {"d", "d", "T"},  {"Y", "", "Y"},
                              {"y", "Y", "T"},   {"d", "Y", "Y"},  {"G", "D", "GT"}, {"n", "", "N"},
                              {"R", "", ""},     {"", "D", "T"},   {"g", "y", "GY"}, {" D ", "", "T"},
                              {"İ", "F", ""},    {"N", "G", "GN"}, {"", "", ""}};
    for (const Durum& d : durumlar) {
        const DevamIsaretleri i = GonderimIsaretleri(QString::fromUtf8(d.sabah), QString::fromUtf8(d.ogle));
        QString k;
        if (i.gec) k += u'G';
        if (i.nobet) k += u'N';
        if (i.tamGun) k += u'T';
        if (i.yarimGun) k += u'Y';
        EXPECT_EQ(k, QString::fromLatin1(d.kutular)) << d.sabah << "|" << d.ogle;
    }
}

TEST(DevamGunleri, SectionWordingPerMode)
{
    struct Durum {
        const char* kod;
        bool anaokulu;
        const char* etiket;
    };
    // The code is split at the dash and parts after the second are ignored. The mode decides which
    // classes are known: A4 needs pre-school, 5 needs the other mode, AS works in both.
    const Durum durumlar[] = {{"5-A", false, "5. Sınıf / A Şubesi"},
                              {"AS-B", false, "Anasınıfı / B Şubesi"},
                              {"I7-C", false, "7. Sınıf-İmam Hatip / C Şubesi"},
                              {"A4-B", false, ""},
                              {"A4-B", true, "Anaokulu 4 Yaş / B Şubesi"},
                              {"AS-A", true, "Anasınıfı / A Şubesi"},
                              {"5-A", true, ""},
                              {"5A", false, ""},
                              {"C", false, ""},
                              {"9-A", false, ""},
                              {"1-B-X", false, "1. Sınıf / B Şubesi"}};
    for (const Durum& d : durumlar)
        EXPECT_EQ(SubeEtiketi(QString::fromLatin1(d.kod), d.anaokulu), QString::fromUtf8(d.etiket)) << d.kod;

    const QStringList secenekler{"Seçiniz", "5. Sınıf / A Şubesi ", "7. Sınıf-İmam Hatip / C Şubesi"};
    // The option comes back with its own trailing blank, although the label searched for has none.
    EXPECT_EQ(SubeSecenegi(QStringLiteral("5. Sınıf / A Şubesi"), secenekler), QStringLiteral("5. Sınıf / A Şubesi "));
    EXPECT_EQ(SubeSecenegi(SubeEtiketi(QStringLiteral("I7-C"), false), secenekler),
              QStringLiteral("7. Sınıf-İmam Hatip / C Şubesi"));
    EXPECT_EQ(SubeSecenegi(QStringLiteral("5. Sınıf / B Şubesi"), secenekler), QString());
    // SubeEtiketi gives an empty text for an unknown code; that must not select an empty option.
    EXPECT_EQ(SubeSecenegi(QString(), {QString()}), QString());
}

TEST(DevamGunleri, ExcuseDaysAreClippedToTheRange)
{
    const QDate bas(2026, 12, 7), bit(2026, 12, 11);
    const auto gunler = [&](QDate ilk, int adet) {
        QStringList l;
        for (const QDate& g : OzurGunleri(ilk, adet, bas, bit)) l << g.toString(QStringLiteral("dd"));
        return l.join(u',');
    };
    EXPECT_EQ(gunler(QDate(2026, 12, 11), 3), QStringLiteral("11"));        // begins on the end date
    // The days are 6 and 7 December; the range starts on the 7th, so one is left.
    EXPECT_EQ(gunler(QDate(2026, 12, 6), 2), QStringLiteral("07"));         // begins the day before
    EXPECT_EQ(gunler(QDate(2026, 12, 8), 2), QStringLiteral("08,09"));
    EXPECT_EQ(gunler(QDate(2026, 12, 1), 3), QString());
    EXPECT_EQ(gunler(QDate(2026, 12, 8), 0), QString());
    // A reversed range gives no days here, whereas GonderimSatirlari accepts its dates in either
    // order.
    EXPECT_TRUE(OzurGunleri(QDate(2026, 12, 8), 2, bit, bas).isEmpty());    // start after end
    EXPECT_TRUE(OzurGunleri(QDate(), 2, bas, bit).isEmpty());
}
