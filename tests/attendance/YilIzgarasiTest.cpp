// The year grid's model-only routines: the school calendar's marks, the
// yearly form's key filter, its wrap-around moves and its right-click codes.

#include "attendance/GirisRutinleri.h"
#include "attendance/YilIzgarasi.h"

#include "platform/grid/Grid.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

// A laid-out year grid of 2026-2027 (February 2027 has 28 days).
struct Izgara {
    grid::Grid g;
    Izgara()
    {
        YilIzgarasiKur(g, {});
        Haftasonu_Isaretle(g, QStringLiteral("2026-2027"));
    }
};

// A calendar text with `kod` at each of the slots, "0" elsewhere.
QString Takvim(std::initializer_list<std::pair<int, QChar>> kodlar)
{
    QString t(372, u'0');
    for (auto [sira, kod] : kodlar) t[sira - 1] = kod;
    return t;
}

}  // namespace

TEST(YilIzgarasi, LayoutHasMonthsFirstColumnLockedAndOneCharacterDays)
{
    Izgara iz;
    EXPECT_EQ(iz.g.maxRows(), 12);
    EXPECT_EQ(iz.g.maxCols(), 32);
    EXPECT_EQ(iz.g.headerText(1), QStringLiteral("Aylar"));
    EXPECT_EQ(iz.g.headerText(32), QStringLiteral("31"));
    EXPECT_EQ(iz.g.text(1, 1), QStringLiteral("Eylül"));
    EXPECT_EQ(iz.g.text(12, 1), QStringLiteral("Ağustos"));
    EXPECT_TRUE(iz.g.isLocked(6, 1));
    EXPECT_EQ(HucreSirasi(1, 2), 1);
    EXPECT_EQ(HucreSirasi(12, 32), 372);
    EXPECT_EQ(HucreSirasi(5, 2), 125);  // 1 January
    EXPECT_EQ(HucreSirasi(3, 1), 0);
}

TEST(YilIzgarasi, CalendarMarksByCode)
{
    struct Durum {
        QChar kod;
        bool sari, kilitli;
    };
    const Durum durumlar[] = {{u'C', true, false}, {u'P', true, false}, {u'T', true, false}, {u'Y', true, false},
                              {u'I', true, false}, {u'S', true, false}, {u'X', false, true}, {u'0', false, false},
                              {u' ', false, false}, {u'D', false, false}};
    for (const Durum& d : durumlar) {
        Izgara iz;
        // 10 September 2026 is a Thursday: no weekend colour of its own.
        TakvimIsaretle(iz.g, Takvim({{10, d.kod}}));
        SCOPED_TRACE(QString(d.kod).toStdString());
        EXPECT_EQ(iz.g.backColor(1, 11), d.sari ? kTatilRengi : kBeyaz);
        EXPECT_EQ(iz.g.isLocked(1, 11), d.kilitli);
        EXPECT_EQ(iz.g.text(1, 11), QString());
    }
}

TEST(YilIzgarasi, CalendarResetsTheSetUpMarksAndALaterWeekendMarkingPaintsOverTheYellow)
{
    Izgara iz;
    // 31 September carried "X" and a lock; 5 September 2026 (Saturday) the weekend colour.
    TakvimIsaretle(iz.g, Takvim({{5, u'T'}, {40, u'X'}}));
    EXPECT_EQ(iz.g.text(1, 32), QString());
    EXPECT_FALSE(iz.g.isLocked(1, 32));
    EXPECT_EQ(iz.g.backColor(1, 6), kTatilRengi);
    EXPECT_TRUE(iz.g.isLocked(2, 10));  // 9 October locked by the calendar

    // The list's refresh marks weekends and month ends again: the calendar's
    // yellow on a Saturday gives way, its lock stays.
    HucreleriTemizle(iz.g);
    Haftasonu_Isaretle(iz.g, QStringLiteral("2026-2027"));
    EXPECT_EQ(iz.g.backColor(1, 6), kHaftasonuRengi);
    EXPECT_EQ(iz.g.text(1, 32), QStringLiteral("X"));
    EXPECT_TRUE(iz.g.isLocked(2, 10));
}

TEST(YilIzgarasi, EmptyOrShortCalendarMarksNothingBeyondItsEnd)
{
    Izgara iz;
    TakvimIsaretle(iz.g, QStringLiteral("TT"));
    EXPECT_EQ(iz.g.backColor(1, 2), kTatilRengi);
    EXPECT_EQ(iz.g.backColor(1, 4), kBeyaz);
    TakvimIsaretle(iz.g, QString());
    EXPECT_EQ(iz.g.backColor(1, 2), kBeyaz);
}

TEST(YilIzgarasi, FillingKeepsXWhereAskedAndReadingWritesEveryDay)
{
    Izgara iz;
    QString dizi(374, u' ');
    dizi[0] = u'D';
    dizi[30] = u'R';   // 31 September: a date that does not exist
    dizi[184] = u'i';  // 30 February
    IzgarayaYaz(iz.g, dizi, true);
    EXPECT_EQ(iz.g.text(1, 2), QStringLiteral("D"));
    EXPECT_EQ(iz.g.text(1, 32), QStringLiteral("X"));
    EXPECT_EQ(iz.g.text(6, 31), QStringLiteral("X"));
    IzgarayaYaz(iz.g, dizi, false);
    EXPECT_EQ(iz.g.text(1, 32), QStringLiteral("R"));
    EXPECT_TRUE(iz.g.isLocked(1, 32));

    // A short stored text: the slots past its end are empty cells.
    IzgarayaYaz(iz.g, QStringLiteral("DR"), false);
    EXPECT_EQ(iz.g.text(1, 3), QStringLiteral("R"));
    EXPECT_EQ(iz.g.text(1, 4), QString());

    QString tampon(374, u'Z');
    IzgaradanOku(iz.g, tampon);
    EXPECT_EQ(tampon.size(), 374);
    EXPECT_EQ(tampon.left(3), QStringLiteral("DR "));
    EXPECT_EQ(tampon.mid(372), QStringLiteral("ZZ"));  // 373 and 374 are no day
}

TEST(YilIzgarasi, FormKeyFilter)
{
    struct Durum {
        QChar tus;
        bool tamGun;
        std::optional<QChar> beklenen;
    };
    const Durum durumlar[] = {
        {u'D', true, QChar(u'D')},  {u'd', true, QChar(u'd')},  {u'D', false, QChar(u'd')},
        {u'İ', false, QChar(u'i')}, {u'I', false, QChar(u'i')}, {u'I', true, QChar(u'I')},
        {u'ı', true, QChar(u'ı')},  {u'İ', true, QChar(u'İ')},  {u'.', true, QChar(u'.')},
        {u'.', false, QChar(u'.')}, {u' ', false, QChar(u' ')}, {QChar(8), true, QChar(u' ')},
        {u'E', false, QChar(u'e')}, {u'X', true, std::nullopt}, {u'Y', true, std::nullopt},
        {u'y', false, std::nullopt}, {u'5', true, std::nullopt}, {u'A', false, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString(d.tus).toStdString() + (d.tamGun ? " tam" : " yarim"));
        EXPECT_EQ(FormTusKodu(d.tus, d.tamGun), d.beklenen);
    }
}

TEST(YilIzgarasi, MovesSkipLockedCellsAndWrapAroundTheYear)
{
    struct Durum {
        int satir, sutun;
        bool ileri;
        int beklenenSatir, beklenenSutun;
    };
    const Durum durumlar[] = {
        {1, 31, true, 2, 2},    // 30 September -> 1 October
        {12, 32, true, 1, 2},   // 31 August -> 1 September
        {3, 2, false, 2, 32},   // 1 November <- 31 October
        {2, 2, false, 1, 31},   // 1 October <- 30 September
        {7, 2, false, 6, 29},   // 1 March <- 28 February 2027
        {1, 2, false, 12, 32},  // 1 September <- 31 August
        {4, 10, true, 4, 11},
        {5, 1, true, 5, 2},     // from the month column
    };
    for (const Durum& d : durumlar) {
        Izgara iz;
        iz.g.setActiveCell(d.satir, d.sutun);
        SCOPED_TRACE(std::to_string(d.satir) + "/" + std::to_string(d.sutun));
        ASSERT_TRUE(SpreadYonel(iz.g, d.ileri));
        EXPECT_EQ(iz.g.activeRow(), d.beklenenSatir);
        EXPECT_EQ(iz.g.activeCol(), d.beklenenSutun);
    }
}

TEST(YilIzgarasi, MenuCodesInOrderAndNotIntoLockedCells)
{
    const std::vector<MenuKodu>& m = DevamsizMenusu();
    ASSERT_EQ(m.size(), 10u);
    QString kodlar;
    for (const MenuKodu& k : m) kodlar += k.kod;
    EXPECT_EQ(kodlar, QStringLiteral("YDRİGNCSFM"));
    EXPECT_EQ(m[0].baslik, QStringLiteral("1/2 Gün Devamsız(Y)"));
    EXPECT_EQ(m[6].baslik, QStringLiteral("Cezalı İzinli(C)"));

    Izgara iz;
    iz.g.setActiveCell(3, 32);  // 31 November
    EXPECT_FALSE(DevamsizYaz(iz.g, u'D'));
    EXPECT_EQ(iz.g.text(3, 32), QStringLiteral("X"));
    iz.g.setActiveCell(3, 1);  // a month name
    EXPECT_FALSE(DevamsizYaz(iz.g, u'D'));
    EXPECT_EQ(iz.g.text(3, 1), QStringLiteral("Kasım"));
    iz.g.setActiveCell(3, 5);
    EXPECT_TRUE(DevamsizYaz(iz.g, u'Y'));
    EXPECT_EQ(iz.g.text(3, 5), QStringLiteral("Y"));
}
