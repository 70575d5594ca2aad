// The study-hall count of the warning letters: its windows, the "Y"-only
// total, the old letter's date match, the bands that list nobody and the
// day lines of a letter.

#include "letters/EtutSayimi.h"
#include "letters/MektupOrtak.h"

#include <gtest/gtest.h>

namespace {

using namespace letters;

// Checks the counting rules behind the study-hall letters on rows written by hand, with no
// database. A school year, or a school year and a chosen day, gives a window of two text bounds,
// and the same kind of window then feeds both the absence total and the day lines of a letter.
// Warning bands turn a total into a level, where 0 means no letter is due. The old-letter path
// also needs a typed date read and compared with the stored ones. The tests share no state, so
// they can run in any order.
struct PencereDurumu {
    const char* tarih;
    bool yeni;   // inside the new-scan window of 2023-2024
    bool eski;   // inside the old-letter window up to 15.01.2024
};

TEST(EtutPenceresiTest, NewScanTakesSeptemberToJuneAndOldLettersUpToTheChosenDate)
{
    // The two windows keep bounds of different length: year and month here, the full day for old
    // letters. A plain text compare would put "20240630" above "202406", so the last days of June
    // in the table below hold the upper month whole.
    const EtutPenceresi yeni = YeniTaramaPenceresi(QStringLiteral("2023-2024"));
    const EtutPenceresi eski = EskiMektupPenceresi(QStringLiteral("2023-2024"), QDate(2024, 1, 15));
    EXPECT_EQ(yeni.alt, u"202309");
    EXPECT_EQ(yeni.ust, u"202406");
    EXPECT_EQ(eski.alt, u"20230901");
    EXPECT_EQ(eski.ust, u"20240115");
    const PencereDurumu durumlar[] = {
        {"20230831", false, false},  // August of the first year
        {"20230901", true, true},
        {"20231231", true, true},
        {"20240115", true, true},    // the chosen date itself
        {"20240116", true, false},   // the day after it
        {"20240615", true, false},
        {"20240630", true, false},
        {"20240701", false, false},  // July never counts
        {"20240831", false, false},
        {"20220915", false, false},  // another school year
        {"", false, false},
    };
    // Each date is tried against both windows, and the trace names it when either check fails. The
    // empty date has to fall outside both.
    for (const PencereDurumu& d : durumlar) {
        SCOPED_TRACE(d.tarih);
        EXPECT_EQ(yeni.icinde(QString::fromLatin1(d.tarih)), d.yeni);
        EXPECT_EQ(eski.icinde(QString::fromLatin1(d.tarih)), d.eski);
    }
}

TEST(EtutToplamiTest, CountsOnlyAbsentRowsInsideTheWindow)
{
    // The total counts rows, not days: the two periods of 2 October and the one of 15 June make 3.
    const EtutPenceresi yeni = YeniTaramaPenceresi(QStringLiteral("2023-2024"));
    const QList<EtutKaydi> kayitlar = {
        {"20231002", 1, "Y"}, {"20231002", 2, "Y"},   // two periods of one day: two
        {"20231003", 1, "y"},                          // lower-case y is not Y
        {"20231004", 1, "I"}, {"20231005", 1, "R"}, {"20231006", 1, "H"}, {"20231006", 2, "S"},
        {"20231006", 3, "G"}, {"20231006", 4, "N"}, {"20231006", 5, "D"}, {"20231007", 1, ""},
        {"20240615", 3, "Y"},                          // 15 June counts
        {"20240701", 1, "Y"}, {"20230831", 1, "Y"},   // July, August do not
    };
    EXPECT_EQ(EtutToplami(kayitlar, yeni), 3);
    EXPECT_EQ(EtutToplami({}, yeni), 0);
    // With 2 October as the last day, the June row drops out and the two rows of that day stay,
    // which gives 2.
    EXPECT_EQ(EtutToplami(kayitlar, EskiMektupPenceresi(QStringLiteral("2023-2024"), QDate(2023, 10, 2))), 2);
}

TEST(EtutSecilenTarihTest, ReadsTheBoxInDisplayOrCompactForm)
{
    EXPECT_EQ(EtutSecilenTarih(QStringLiteral("15.01.2024")), QDate(2024, 1, 15));
    EXPECT_EQ(EtutSecilenTarih(QStringLiteral("15/01/2024")), QDate(2024, 1, 15));
    EXPECT_EQ(EtutSecilenTarih(QStringLiteral("15012024")), QDate(2024, 1, 15));
    EXPECT_EQ(EtutSecilenTarih(QStringLiteral(" 05.03.2014 ")), QDate(2014, 3, 5));
    // 2019 is no leap year. A day that doesn't exist gives an invalid date in either form and
    // isn't moved to a neighbouring day, so callers have to test isValid().
    EXPECT_FALSE(EtutSecilenTarih(QStringLiteral("29.02.2019")).isValid());
    EXPECT_FALSE(EtutSecilenTarih(QStringLiteral("31022024")).isValid());
    EXPECT_FALSE(EtutSecilenTarih(QString()).isValid());
    EXPECT_FALSE(EtutSecilenTarih(QStringLiteral("abc")).isValid());
}

TEST(SaklananTarihTest, AnyOfTheFourStoredDatesMatchesTheChosenDay)
{
    const QDate secilen(2024, 1, 15);
    struct Durum {
        std::array<QString, 4> saklanan;
        bool eslesir;
    };
    // Stored dates are read as ddMMyyyy. "20240115" would be day 20 of month 24, so it can't match
    // although it names the same day in the rows' form.
    const Durum durumlar[] = {
        {{"15012024", "", "", ""}, true},
        {{"", "15012024", "", ""}, true},
        {{"01102023", "", "", "15012024"}, true},
        {{" 15012024", "", "", ""}, true},          // blanks around a stored text
        {{"16012024", "14012024", "", ""}, false},
        {{"", "", "", ""}, false},
        {{"31022024", "", "", ""}, false},          // 31 February is no date
        {{"20240115", "", "", ""}, false},          // the row's form, not a warning date
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SaklananTarihEslesir(d.saklanan, secilen), d.eslesir) << d.saklanan[0].toStdString();
    // Without a valid chosen day nothing matches, even when a stored date is good.
    EXPECT_FALSE(SaklananTarihEslesir({"15012024", "", "", ""}, QDate()));
}

TEST(BantlarTest, AllBandsZeroListNobodyAndBandEdgesHold)
{
    // Bands with no bounds set and a band of 0 to 0 both count as undefined.
    settings::UyariBantlari bos{};
    EXPECT_TRUE(BantlarTanimsiz(bos));
    settings::UyariBantlari sifir{};
    sifir[2] = {0.0, 0.0};
    EXPECT_TRUE(BantlarTanimsiz(sifir));

    settings::UyariBantlari b{};
    b[0] = {5.0, 9.0};
    b[1] = {10.0, 14.0};
    b[2] = {15.0, 19.0};
    b[3] = {20.0, 99.0};
    EXPECT_FALSE(BantlarTanimsiz(b));
    // Pairs of total and expected level. The level is the band's index plus one and both edges
    // belong to the band: 9 gives 1, 10 gives 2, and 100 lies past the last band, so 0.
    const std::pair<int, int> seviyeler[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {19, 3}, {99, 4}, {100, 0}};
    for (const auto& [toplam, seviye] : seviyeler)
        EXPECT_EQ(settings::UyariSeviyesi(b, toplam), seviye) << toplam;

    // Where bands overlap the lower level wins: 9 lies in both and gives 1, while 11 lies only in
    // the second and gives 2.
    settings::UyariBantlari ortusen{};
    ortusen[0] = {5.0, 10.0};
    ortusen[1] = {8.0, 12.0};
    EXPECT_EQ(settings::UyariSeviyesi(ortusen, 9), 1);
    EXPECT_EQ(settings::UyariSeviyesi(ortusen, 11), 2);
    // One band beginning at 0 is a real band for the totals above 0; no
    // absence is never due a letter about absences.
    settings::UyariBantlari sifirdan{};
    // A missing lower bound is read as 0 when the upper one is set. The 0.5 below shows that just
    // the total 0 is left out, not everything under 1.
    sifirdan[0] = {std::nullopt, 3.0};
    EXPECT_FALSE(BantlarTanimsiz(sifirdan));
    EXPECT_EQ(settings::UyariSeviyesi(sifirdan, 0), 0);
    EXPECT_EQ(settings::UyariSeviyesi(sifirdan, 0.5), 1);
    EXPECT_EQ(settings::UyariSeviyesi(sifirdan, 3), 1);
}

TEST(EtutGunleriTest, ListsAbsentLeaveAndSickRowsWithTheirTitlesAndCounts)
{
    const QList<EtutKaydi> kayitlar = {
        {"20230825", 1, "Y"},                         // before the window
        {"20231002", 1, "Y"}, {"20231002", 5, "I"},
        {"20231003", 6, "R"},                         // period 6: no title
        {"20231004", 2, "H"}, {"20231004", 3, "y"},   // never listed
        {"20240115", 4, "Y"},
    };
    // The caller supplies the titles. An empty title doesn't drop the row: period 6 still prints,
    // as " (Raporlu)" with its leading blank.
    const auto baslik = [](qint64 n) { return n >= 1 && n <= 5 ? QStringLiteral("Etüt %1").arg(n) : QString(); };
    const EtutGunleri g = EtutGunleriniListele(kayitlar, YeniTaramaPenceresi(QStringLiteral("2023-2024")), baslik);
    // Stops the test on a wrong size, since the loop below indexes four rows.
    ASSERT_EQ(g.satirlar.size(), 4);
    // The numbering runs over the listed rows alone, so skipped rows leave no gaps.
    const EtutGunSatiri beklenen[] = {
        {1, "02/10/2023", "Etüt 1 (Yok)"},
        {2, "02/10/2023", "Etüt 5 (İzinli)"},
        {3, "03/10/2023", " (Raporlu)"},
        {4, "15/01/2024", "Etüt 4 (Yok)"},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.satirlar[i].sira, beklenen[i].sira);
        EXPECT_EQ(g.satirlar[i].tarih, beklenen[i].tarih);
        EXPECT_EQ(g.satirlar[i].metin, beklenen[i].metin);
    }
    EXPECT_EQ(g.yok, 2);
    EXPECT_EQ(g.izinli, 1);
    EXPECT_EQ(g.raporlu, 1);
    // Leave and sick days count here too: 2 October, 3 October and 15 January.
    EXPECT_EQ(g.gunSayisi, 3);   // two rows of 2 October are one day

    const EtutGunleri yazin = EtutGunleriniListele({{"20240702", 1, "Y"}, {"20230815", 1, "R"}},
                                                   YeniTaramaPenceresi(QStringLiteral("2023-2024")), baslik);
    EXPECT_TRUE(yazin.satirlar.isEmpty());
    EXPECT_EQ(yazin.yok + yazin.izinli + yazin.raporlu + yazin.gunSayisi, 0);
}

TEST(EtutGunleriTest, OldLettersUseTheFixedTitles)
{
    // The index is the period number. Periods 3 and 4 break the numbered pattern, and 0 and 6,
    // just outside the range, give an empty title.
    const QString beklenen[] = {"", "1.Etüt-Akşam", "2.Etüt-Akşam", "Etüt-Yatış", "Etüt-Sabah", "5.Etüt", ""};
    for (int n = 0; n <= 6; ++n)
        EXPECT_EQ(EskiMektupEtutBasligi(n), beklenen[n]) << n;
}

}  // namespace
