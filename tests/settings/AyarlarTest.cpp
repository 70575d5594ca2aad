/*
 * Tests the settings logic against databases in a scratch directory and against in-memory values.
 * The database cases run inside a session opened by a shared fixture, write through the stores,
 * then read back through the same stores or by direct SQL. Attendance strings and the calendar
 * share one layout: 12 months of 31 slots from September to August, 372 in all, where day d of row
 * r is slot (r - 1) * 31 + d. Several longer cases build on rows left by their own earlier steps,
 * so the order of statements inside them matters.
 */
#include "settings/DevamModu.h"
#include "settings/Okullar.h"
#include "settings/SabitBilgiler.h"
#include "settings/Takvim.h"
#include "settings/UyariBantlari.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include "tests/support/OturumKapsami.h"

#include <gtest/gtest.h>
#include <optional>

using namespace settings;

namespace {

// Gives a test its own data root and an open session. Members are destroyed in reverse order, so
// p_ has to stay above use_, which refers to it, and kok_ above oturum_, which is built from its
// path.
class Veri : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum_.emplace(kok_.path(), QStringLiteral("2024-2025"));
    }
    void TearDown() override
    {
        // Ends the session here, while the prompter and the scratch directory still exist.
        oturum_.reset();
    }
    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

}  // namespace

// --- Warning bands

TEST(UyariBantlari, CellReadingClearsOnEmptyOrZeroAndRefusesNonNumbers)
{
    struct Durum { QString metin; BantHucresi sonuc; double deger; };
    // Comma and dot both work as the decimal sign ("2,5" and "0.5"), but a text with both, such as
    // "1.234,5", is refused and not read as a grouped number. A zero counts as an empty cell, a
    // negative number as an error.
    const Durum durumlar[] = {
        {"", BantHucresi::Bos, 0},      {"  ", BantHucresi::Bos, 0},   {"0", BantHucresi::Bos, 0},
        {"0,0", BantHucresi::Bos, 0},   {"2,5", BantHucresi::Sayi, 2.5}, {"0.5", BantHucresi::Sayi, 0.5},
        {" 12 ", BantHucresi::Sayi, 12}, {"7x", BantHucresi::Hatali, 0}, {"1.234,5", BantHucresi::Hatali, 0},
        {"-3", BantHucresi::Hatali, 0}, {"abc", BantHucresi::Hatali, 0},
    };
    for (const Durum& d : durumlar) {
        // Declared inside the loop so that a number read in one case cannot be taken for the
        // result of the next.
        std::optional<double> v;
        EXPECT_EQ(BantHucresiOku(d.metin, v), d.sonuc) << d.metin.toStdString();
        // With value_or(0), an empty or refused cell passes whether v is left unset or holds 0;
        // the returned state is what tells the two apart.
        EXPECT_EQ(v.value_or(0), d.deger) << d.metin.toStdString();
    }
    // Cell text has a dot as decimal sign and no trailing zeros, and an unset limit becomes an
    // empty text.
    EXPECT_EQ(BantHucreMetni(5.0), "5");
    EXPECT_EQ(BantHucreMetni(10.0), "10");
    EXPECT_EQ(BantHucreMetni(12.5), "12.5");
    EXPECT_EQ(BantHucreMetni(2.25), "2.25");
    EXPECT_EQ(BantHucreMetni(std::nullopt), "");
}

TEST(UyariBantlari, TheFirstBandHoldingTheTotalWins)
{
    UyariBantlari b;
    b[0] = {0.5, 5};
    b[1] = {5, 10};
    b[2] = {10.5, 15};
    b[3] = {std::nullopt, std::nullopt};
    // Both limits belong to a band: 5 lies in bands 1 and 2 and gives 1, the first match. 10.25
    // falls between 10 and 10.5 and gives 0. 20 is above band 3 and also gives 0, so the fourth
    // band, with no limits, does not catch it.
    const std::pair<double, int> durumlar[] = {{0.5, 1}, {5, 1}, {5.5, 2}, {10, 2}, {10.25, 0}, {15, 3}, {20, 0}};
    for (const auto& [toplam, seviye] : durumlar)
        EXPECT_EQ(UyariSeviyesi(b, toplam), seviye) << toplam;
}

// --- Settings row, periods, years

TEST_F(Veri, SettingsRowRoundTripAndPeriodNumbers)
{
    db::Database sabit = core::SabitVeritabaniAc();
    SabitBilgilerDeposu depo(sabit);
    // A year without a row is an empty optional, not a row of defaults.
    EXPECT_FALSE(depo.oku("2024-2025"));

    YilAyarlari a;
    a.Sb_Yil = "2024-2025";
    // The outer spaces are there to be trimmed: the name is expected back as "Atatürk Lisesi".
    a.Sb_OkulIsim = "  Atatürk Lisesi  ";
    a.Sb_Sehir = "Samsun";
    a.Sb_Ilce = "İlkadım";
    a.Sb_OkulMuduru = "Ayşe Yılmaz";
    a.Sb_MudurYardimcisi = "O'Neil Can";
    a.Sb_Max_Kal_Yil = 4;
    a.Tamgunmu = true;
    a.devamsizBantlari[0] = {1, 5};
    // A band with just a lower limit must come back with its upper limit still unset, not as 0.
    a.devamsizBantlari[1] = {5.5, std::nullopt};
    a.etutBantlari[3] = {2.5, 3};
    a.resmiBaslik = {"T.C.", "SAMSUN VALİLİĞİ", "", "Müdürlüğü"};
    a.barinKiz = 40;
    a.barinErkek = 0;
    a.serbestDolap = true;
    // An id of 0 marks a period that has no number yet. kaydet writes the given numbers back into
    // this list, here 1 and 2.
    QList<EtutSaati> etutler{{0, " 1.ETÜT ", "19:00"}, {0, "2.ETÜT", "20:00"}};
    depo.kaydet(a, etutler);
    EXPECT_EQ(etutler[0].id, 1);
    EXPECT_EQ(etutler[1].id, 2);

    const auto b = depo.oku("2024-2025");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Sb_OkulIsim, "Atatürk Lisesi");
    EXPECT_EQ(b->Sb_Sehir, "Samsun");
    EXPECT_EQ(b->Sb_MudurYardimcisi, "O'Neil Can");
    EXPECT_EQ(b->Sb_Max_Kal_Yil, 4);
    EXPECT_TRUE(b->Tamgunmu);
    EXPECT_EQ(b->devamsizBantlari[1].bas, 5.5);
    EXPECT_FALSE(b->devamsizBantlari[1].bit);
    EXPECT_EQ(b->etutBantlari[3].bas, 2.5);
    EXPECT_EQ(b->resmiBaslik[1], "SAMSUN VALİLİĞİ");
    EXPECT_EQ(b->barinKiz, 40);
    EXPECT_TRUE(b->serbestDolap);
    // Ordinal layout of the first eight columns.
    db::Recordset rs = sabit.query("SELECT * FROM SabitBilgiler");
    // SELECT * returns columns in table order and fields counts from 0, so index 7 is the eighth
    // column. Adding or moving a column among these breaks the check.
    EXPECT_EQ(rs.fields(1).asString(), "Atatürk Lisesi");
    EXPECT_EQ(rs.fields(2).asString(), "Samsun");
    EXPECT_TRUE(rs.fields(7).asBool());
    rs.close();

    // A band cleared on a later save becomes Null; a save never touches another year.
    a.devamsizBantlari[0] = {std::nullopt, 5};
    // Sb_Yil picks the row that kaydet writes. The same values are stored first under 2025-2026,
    // with no periods, and then again under 2024-2025, which replaces the earlier band limit of 1.
    a.Sb_Yil = "2025-2026";
    QList<EtutSaati> yeniYil;
    depo.kaydet(a, yeniYil);
    a.Sb_Yil = "2024-2025";
    depo.kaydet(a, etutler);
    EXPECT_FALSE(depo.oku("2024-2025")->devamsizBantlari[0].bas);
    EXPECT_EQ(depo.oku("2025-2026")->devamsizBantlari[0].bit, 5);

    // Periods 1, 2 stored; a third row and a row whose number is taken get free numbers.
    sabit.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) VALUES (5, 1, '2024-2025', 'Beş', '07:00')");
    // The row inserted by hand leaves 3 and 4 unused, so the third row of the list carries number
    // 5.
    QList<EtutSaati> grid = depo.etutSaatleri("2024-2025");
    ASSERT_EQ(grid.size(), 3);
    EXPECT_EQ(grid[2].id, 5);
    grid[0].baslik = "Birinci";
    // A new row takes the number of its place in the list if that is free. This one is fourth and
    // gets 4, although 3 is free too; the next is fifth, finds 5 in use and gets 6.
    grid.append({0, "Dört", ""});
    grid.append({0, "Yeni", "13:00"});
    depo.kaydet(a, grid);
    EXPECT_EQ(grid[3].id, 4);
    EXPECT_EQ(grid[4].id, 6);   // 5 is taken
    // This works because the first save put the numbers into grid; rows still at 0 would be taken
    // for new ones.
    depo.kaydet(a, grid);       // a second save finds the same rows
    QList<qint32> ids;
    for (const EtutSaati& e : depo.etutSaatleri("2024-2025")) ids << e.id;
    // The list is compared in order: periods come back sorted by number, although 5 stood before 4
    // in the saved grid.
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 4, 5, 6}));
    EXPECT_EQ(depo.etutSaatleri("2024-2025")[0].baslik, "Birinci");

    // Deleting a year removes its row and periods only.
    depo.yilSil("2024-2025");
    EXPECT_FALSE(depo.oku("2024-2025"));
    EXPECT_TRUE(depo.etutSaatleri("2024-2025").isEmpty());
    EXPECT_TRUE(depo.oku("2025-2026"));

    // The mode of a year without a row adds a row holding year and mode.
    depo.modKaydet("2030-2031", true);
    EXPECT_TRUE(depo.oku("2030-2031")->Tamgunmu);

    // The service reads the current year's row.
    core::oturum().OgretimYili = "2025-2026";
    // Without an argument the session's year is used, which was just set to 2025-2026 because the
    // row of 2024-2025 is deleted by now. A year without a row gives empty texts instead of
    // failing.
    EXPECT_EQ(AyarServisi::kurumBilgileri().il, "Samsun");
    EXPECT_EQ(AyarServisi::kurumBilgileri("1999-2000").kurumIsmi, "");
}

TEST_F(Veri, YearListHasTwentyOneYearsMarkedByTheirFolder)
{
    ASSERT_TRUE(QDir().mkpath(kok_.path() + "/1/Data/2016-2017"));
    // These three bytes are no database, yet the year is expected as VAR: the presence of the file
    // decides, not its content.
    testsupport::writeBytes(kok_.path() + "/1/Data/2016-2017/KONAKLIK.MDB", "yil");
    // A folder without a year file (a stopped roll-over had just made it) holds no year.
    ASSERT_TRUE(QDir().mkpath(kok_.path() + "/1/Data/2017-2018"));
    // The date is passed in, so the result does not depend on the clock. The list runs from ten
    // years before it to ten years after: 2024 gives 2014-2015 up to 2034-2035, and index 2 is
    // 2016-2017.
    const YilListesi l = YillariListele(QDate(2024, 3, 1), "2024-2025");
    ASSERT_EQ(l.ogeler.size(), 21);
    EXPECT_EQ(l.ogeler.first(), "2014-2015 YOK");
    EXPECT_EQ(l.ogeler.last(), "2034-2035 YOK");
    EXPECT_EQ(l.ogeler[2], "2016-2017 VAR");
    EXPECT_EQ(l.ogeler[3], "2017-2018 YOK");
    // Compares the nine characters of the year and leaves its VAR or YOK mark out.
    EXPECT_EQ(l.ogeler[l.secili].left(9), "2024-2025");
    // A year outside the list selects the first entry.
    EXPECT_EQ(YillariListele(QDate(2024, 3, 1), "1990-1991").secili, 0);
}

// --- Attendance mode

TEST(DevamModu, SlotConversionBothWays)
{
    struct Durum { QString sabah, oglen; bool tamGundenMi; bool buyuk; QString sabahSonra, oglenSonra; };
    // Towards whole days, two equal halves become a capital in the morning string, a single half
    // keeps its small letter, and of two different letters the morning one stays. The flag buyuk
    // raises a single "d" to "D" but leaves "e" alone. Back again, a capital or a digit fills both
    // halves, while a small letter stays in its own half. The pair "i" and "İ" needs Turkish case
    // rules; plain ones would give "I".
    const Durum durumlar[] = {
        // morning and noon -> whole day
        {" ", "d", false, false, "d", " "},
        {"d", " ", false, false, "d", " "},
        {"d", "d", false, false, "D", " "},
        {"r", "d", false, false, "r", " "},
        {"e", "e", false, false, "E", " "},
        {"i", "i", false, false, "İ", " "},
        {"d", " ", false, true, "D", " "},
        {"e", " ", false, true, "e", " "},
        // whole day -> morning and noon
        {"D", " ", true, false, "d", "d"},
        {"İ", " ", true, false, "i", "i"},
        {"d", " ", true, false, "d", " "},
        {" ", "n", true, false, " ", "n"},
        {"X", " ", true, false, "x", "x"},
        {"5", " ", true, false, "5", "5"},
    };
    for (const Durum& d : durumlar) {
        // Pads to the full 372 slots with the tested letter in slot 1; the size check below
        // catches a conversion that lengthens or shortens the string.
        QString s = d.sabah + QString(371, u' ');
        QString o = d.oglen + QString(371, u' ');
        if (d.tamGundenMi)
            SabahOgleyeCevir(s, o);
        else
            TamGuneCevir(s, o, d.buyuk);
        EXPECT_EQ(s.left(1), d.sabahSonra) << d.sabah.toStdString() << "/" << d.oglen.toStdString();
        EXPECT_EQ(o.left(1), d.oglenSonra) << d.sabah.toStdString() << "/" << d.oglen.toStdString();
        EXPECT_EQ(s.size(), 372);
    }
    // Slots 373 and 374 are never touched.
    QString s = QString(372, u'D') + "AB";
    QString o = QString(372, u' ') + "CD";
    SabahOgleyeCevir(s, o);
    EXPECT_EQ(s.size(), 374);
    // The "d" shows that slot 372 is still converted, so the limit lies exactly between it and
    // slot 373.
    EXPECT_EQ(s.right(3), "dAB");
    EXPECT_EQ(o.right(2), "CD");
}

TEST_F(Veri, ModeSwitchConvertsBothFilesOfTheYearAndStoresTheMode)
{
    // Differs from the session's year on purpose: the switch has to follow its argument, not the
    // open session.
    const QString yil = "2023-2024";
    for (const QString& bayrak : {QString(), QString("A")}) {
        db::Database d = core::YilVeritabaniAc(bayrak, yil);
        // The noon string is stored as Null. After the switch it must be a full string of 372
        // slots, so Null has to be read as all blank.
        d.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (1, ?, NULL)",
                  {QString("D") + QString(371, u' ')}, db::FailOnError);
        d.close();
    }
    // Another year's file keeps its strings.
    db::Database baska = core::YilVeritabaniAc(QString(), "2024-2025");
    baska.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (1, 'D')", {}, db::FailOnError);
    baska.close();

    // Goes from whole days to halves. The result 2 fits the two files prepared above, each with
    // one student row.
    EXPECT_EQ(YilinDevamModunuDegistir(yil, true, false), 2);
    for (const QString& bayrak : {QString(), QString("A")}) {
        db::Database d = core::YilVeritabaniAc(bayrak, yil);
        db::Recordset rs = d.query("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik");
        EXPECT_EQ(rs.fields(0).asString().left(2), "d ");
        EXPECT_EQ(rs.fields(1).asString().size(), 372);
        EXPECT_EQ(rs.fields(1).asString().left(1), "d");
        rs.close();
        d.close();
    }
    db::Database sabit = core::SabitVeritabaniAc();
    // The test saved no settings row for this year; the switch has to leave one that holds the new
    // mode.
    EXPECT_FALSE(SabitBilgilerDeposu(sabit).oku(yil)->Tamgunmu);
    sabit.close();
    baska = core::YilVeritabaniAc(QString(), "2024-2025");
    EXPECT_EQ(baska.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik").asString(), "D");

    // Back to whole days.
    EXPECT_EQ(YilinDevamModunuDegistir(yil, false, false), 2);
    db::Database d = core::YilVeritabaniAc(QString(), yil);
    EXPECT_EQ(d.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik").asString().left(1), "D");
    sabit = core::SabitVeritabaniAc();
    EXPECT_TRUE(SabitBilgilerDeposu(sabit).oku(yil)->Tamgunmu);

    // Clearing: both tables, one transaction.
    d.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, LNGODANO) "
              "VALUES (1, '20240101', 1, '19:00', 'Y', ' ', 0)", {}, db::FailOnError);
    // The first flag clears the study-period table ETUTDEVAM, the second OgrenciDevamsizlik; each
    // call must leave the other table as it is.
    DevamsizliklariSil(d, true, false);
    EXPECT_EQ(d.scalar("SELECT Count(*) FROM ETUTDEVAM").asInt(), 0);
    EXPECT_EQ(d.scalar("SELECT Count(*) FROM OgrenciDevamsizlik").asInt(), 1);
    DevamsizliklariSil(d, false, true);
    EXPECT_EQ(d.scalar("SELECT Count(*) FROM OgrenciDevamsizlik").asInt(), 0);
}

// --- Calendar

TEST(Takvim, MonthTotalsOfTwoSchoolYears)
{
    struct Durum { QString yil; std::array<int, 12> toplamlar; bool subat29; };
    // Right after TakvimOlustur the totals count weekend days. September 2023 has five Saturdays
    // (2 to 30) and four Sundays (3 to 24), which gives 9; the X of a day that does not exist is
    // not counted.
    const Durum durumlar[] = {
        {"2023-2024", {9, 9, 8, 10, 8, 8, 10, 8, 8, 10, 8, 9}, true},
        {"2024-2025", {9, 8, 9, 9, 8, 8, 10, 8, 9, 9, 8, 10}, false},
    };
    for (const Durum& d : durumlar) {
        TakvimIzgarasi t;
        t.TakvimOlustur(d.yil);
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(t.toplam(r), d.toplamlar[r - 1]) << d.yil.toStdString() << " row " << r;
        // Row 6 is February, and column 1 is not a day, so day d stands in column d + 1: column 30
        // is 29 February, open in a leap year and locked otherwise.
        EXPECT_EQ(t.hucre(6, 30).kilitli, !d.subat29);
        EXPECT_TRUE(t.hucre(6, 31).kilitli && t.hucre(6, 32).kilitli);
        EXPECT_EQ(t.baslik(1), d.yil.left(4) + "-Eylül");
        EXPECT_EQ(t.baslik(12), d.yil.right(4) + "-Ağustos");
        const QString tatil = t.tatilDizisi();
        const QString gun = t.gunDizisi();
        ASSERT_EQ(tatil.size(), 372);
        ASSERT_EQ(gun.size(), 372);
        // Slots of days that exist in no year: 31 September, 31 November, 30 and 31 February, 31
        // April and 31 June. For example, 5 * 31 + 30 = 185 is 30 February.
        for (int sira : {31, 93, 185, 186, 248, 310})
            EXPECT_TRUE(tatil[sira - 1] == u'X' && gun[sira - 1] == u'X') << sira;
        // Slot 5 * 31 + 29 = 184 is 29 February, the one slot that depends on the year.
        EXPECT_EQ(tatil[184 - 1] == u'X', !d.subat29);
        EXPECT_EQ(gun[184 - 1] == u'X', !d.subat29);
    }
    // 1 September 2023 is a Friday: slot 1 weekday 5, 2 and 3 September C and P.
    TakvimIzgarasi t;
    t.TakvimOlustur("2023-2024");
    // Weekdays run from 1 for Monday to 7 for Sunday. In the holiday string an ordinary day is
    // "0", though its cell is shown empty.
    EXPECT_EQ(t.gunDizisi().left(3), "567");
    EXPECT_EQ(t.tatilDizisi().left(3), "0CP");
    EXPECT_EQ(t.gunDizisi().at(124), u'1');   // 1 January 2024, slot 125, a Monday
}

TEST(Takvim, KeysMarkClearAndRestoreWeekends)
{
    TakvimIzgarasi t;
    t.TakvimOlustur("2023-2024");
    // Row 1 (September 2023): column 2 = 1 Sep (Friday), column 4 = 3 Sep (Sunday), column 5 = Monday.
    struct Adim { int sutun; int tus; QString metin; quint32 renk; };
    // The steps run on one grid, and each starts from what the previous one left, so they cannot
    // be reordered. On a Sunday marked T, F7 first brings the weekend code back and a second F7
    // sets Y. Space empties a weekday but gives a Sunday its P again.
    const Adim adimlar[] = {
        {5, kTusEnter, "T", kTakvimKirmizi},   // weekday marked
        {5, kTusEnter, "", kTakvimBeyaz},      // and cleared
        {5, kTusF7, "Y", kTakvimMavi},
        {5, kTusF8, "Y", kTakvimMavi},         // another code stays
        {5, kTusBosluk, "", kTakvimBeyaz},
        {4, kTusEnter, "T", kTakvimKirmizi},   // Sunday marked
        {4, kTusF7, "P", kTakvimKirmizi},      // weekend code back
        {4, kTusF7, "Y", kTakvimMavi},
        {4, kTusBosluk, "P", kTakvimKirmizi},
        {4, kTusBosluk, "P", kTakvimKirmizi},  // Space on P leaves it
    };
    for (const Adim& a : adimlar) {
        t.tus(1, a.sutun, a.tus);
        EXPECT_EQ(t.hucre(1, a.sutun).metin, a.metin) << a.sutun << "/" << a.tus;
        EXPECT_EQ(t.hucre(1, a.sutun).zemin, a.renk) << a.sutun << "/" << a.tus;
    }
    // The steps end with the Monday empty and the Sunday at P, so the total is 9 as at the start.
    // The Y set next makes it 10: marks on weekdays count as well as weekends.
    EXPECT_EQ(t.toplam(1), 9);
    t.tus(1, 5, kTusF7);
    EXPECT_EQ(t.toplam(1), 10);
    t.tus(1, 32, kTusEnter);   // 31 September: locked, stays X
    EXPECT_EQ(t.hucre(1, 32).metin, "X");
    // The cursor moves on, from day 31 to the next month, from August to September.
    EXPECT_EQ(t.tus(1, 5, kTusF9), std::make_pair(1, 6));
    EXPECT_EQ(t.tus(3, 32, kTusBosluk), std::make_pair(4, 2));
    EXPECT_EQ(t.tus(12, 32, kTusEnter), std::make_pair(1, 2));
    EXPECT_EQ(t.tus(1, 5, 65), std::make_pair(1, 5));   // other keys do not move
}

TEST_F(Veri, CalendarTableMadeSavedAndReadBack)
{
    db::Database yil = core::YilVeritabaniAc();
    // Three states are told apart: no table, a table without a calendar row (TakvimOku gives an
    // empty optional), and a stored calendar.
    EXPECT_FALSE(TakvimTablosuVarmi(yil));
    TakvimTablosuHazirla(yil);
    EXPECT_TRUE(TakvimTablosuVarmi(yil));
    EXPECT_FALSE(TakvimOku(yil));

    TakvimIzgarasi t;
    t.TakvimOlustur("2026-2027");
    t.tus(2, 30, kTusEnter);   // 29 October 2026: holiday
    t.tus(5, 2, kTusF9);       // 1 January 2027: semester
    // Writing through the cell reference goes round tus, so no key rule limits the text to a known
    // code.
    t.hucre(3, 10).metin = "z";  // typed straight into a cell: saved as typed
    // The memory already holds the strings about to be saved, yet the first save must store them,
    // as there is no row so far. The same call repeated then reports Degismedi and leaves one row.
    TakvimHafizasi h{std::nullopt, t.gunDizisi(), t.tatilDizisi()};
    EXPECT_EQ(TakvimKaydet(yil, t.gunDizisi(), t.tatilDizisi(), h, {}).tur, core::KayitSonucu::Kaydedildi);
    EXPECT_EQ(TakvimKaydet(yil, t.gunDizisi(), t.tatilDizisi(), h, {}).tur, core::KayitSonucu::Degismedi);
    EXPECT_EQ(yil.scalar("SELECT Count(*) FROM Sb_Takvim").asInt(), 1);
    EXPECT_TRUE(yil.scalar("SELECT Takvim_Kilit FROM Sb_Takvim").isNull());

    const auto tatil = TakvimOku(yil);
    ASSERT_TRUE(tatil);
    // The string is indexed from 0, so day d of row r is at (r - 1) * 31 + d - 1: 29 October is 31
    // + 29 - 1 = 59.
    EXPECT_EQ(tatil->at(31 + 29 - 1), u'T');
    EXPECT_EQ(tatil->at(124), u'S');
    EXPECT_EQ(tatil->at(2 * 31 + 9 - 1), u'z');
    TakvimIzgarasi geri;
    // The stored holiday string holds no year, so the heading call supplies it before yukle fills
    // the cells.
    geri.Takvim_Baslik("2026-2027");
    geri.yukle(*tatil);
    EXPECT_EQ(geri.hucre(2, 30).metin, "T");
    EXPECT_EQ(geri.hucre(5, 2).zemin, kTakvimMor);
    EXPECT_EQ(geri.hucre(3, 10).metin, "");   // not a code: shown empty
    EXPECT_TRUE(geri.hucre(1, 32).kilitli);
    for (int r = 1; r <= 12; ++r) {
        // Row 3 is left out because t still holds the "z" there while geri shows that cell empty,
        // so the rows differ.
        if (r != 3) {
            EXPECT_EQ(geri.toplam(r), t.toplam(r)) << r;
        }
    }
}

// --- Schools and departments

TEST(Okullar, EntryCheckRulesInOrder)
{
    struct Durum { QStringList kutular; QString mesaj; OkulKutusu kutu; };
    // The first failing box decides, in the order number, type, name, province, district. Just an
    // empty text, or exactly "0" for the number, is refused: "00" passes on to the type check, and
    // single spaces pass everywhere.
    const Durum durumlar[] = {
        {{"", "Lise", "A", "B", "C"}, "Okul Nosu Giriniz.", OkulKutusu::No},
        {{"0", "Lise", "A", "B", "C"}, "Okul Nosu Giriniz.", OkulKutusu::No},
        {{"00", "", "A", "B", "C"}, "Okul Tür Giriniz.", OkulKutusu::Tur},
        {{"1", "Lise", "", "B", "C"}, "Okul Adı Giriniz.", OkulKutusu::Adi},
        {{"1", "Lise", "A", "", "C"}, "Okul İl Giriniz.", OkulKutusu::Il},
        {{"1", "Lise", "A", "B", ""}, "Okul İlçe Giriniz.", OkulKutusu::Ilce},
        {{"1", " ", " ", " ", " "}, "", OkulKutusu::Yok},
    };
    for (const Durum& d : durumlar) {
        const auto s = OkulBilgisiKontrol(d.kutular[0], d.kutular[1], d.kutular[2], d.kutular[3], d.kutular[4]);
        EXPECT_EQ(s.mesaj, d.mesaj);
        EXPECT_EQ(s.kutu, d.kutu);
    }
}

TEST(Bolumler, RenumberingIsOneMapping)
{
    using L = QList<BolumSatiri>;
    using E = QList<std::pair<qint64, qint64>>;
    // A row is a name with its stored number, -1 for a new one; eslesme lists pairs of old and new
    // number for departments that move. The swap shows why the pairs must be applied together: 2
    // to 1 and then 1 to 2, one after the other, would put all students into department 2.
    struct Durum { const char* ad; L satirlar; E eslesme; QSet<qint64> dolu = {}; };
    // Numbers follow the place in the list, and an emptied row keeps its place, so "C" stays 3.
    // Numbers in dolu are skipped: with 2 taken, the three rows of the last case get 1, 3 and 4.
    const Durum durumlar[] = {
        {"no change", {{"A", 1}, {"B", 2}, {"", -1}}, {}},
        {"swap", {{"B", 2}, {"A", 1}}, {{2, 1}, {1, 2}}},
        {"new above the last", {{"A", 1}, {"Yeni", -1}, {"B", 2}}, {{2, 3}}},
        {"gap kept", {{"A", 1}, {"", 2}, {"C", 3}}, {}},
        {"around a number the list did not read", {{"B", 2}, {"A", 1}, {"C", 3}}, {{2, 1}, {1, 3}, {3, 4}}, {2}},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(BolumNumaraEslemesi(d.satirlar, d.dolu), d.eslesme) << d.ad;
}

TEST_F(Veri, SchoolsAndDepartmentsSavedAndReordered)
{
    db::Database yil = core::YilVeritabaniAc();
    OkulDeposu okullar(yil);
    Okul o{7, "Anadolu Lisesi", "Lise", "Samsun", "Atakum", "", ""};
    // The second argument is true for a new school and false for a change to a stored one; that is
    // why number 7 is refused below with true and accepted with false.
    const core::KayitBildirimi eklendi = okullar.yaz(o, true);
    EXPECT_TRUE(eklendi.kaydedildi);
    EXPECT_EQ(eklendi.tur, core::KayitTuru::Kaydedildi);
    // A stored number: the system's own sentence, nothing written.
    const core::KayitBildirimi kayitli = okullar.yaz({7, "Başka", "Lise", "Ordu", "Ünye", "", ""}, true);
    EXPECT_FALSE(kayitli.kaydedildi);
    EXPECT_EQ(kayitli.tur, core::KayitTuru::Eklenmis);
    EXPECT_EQ(kayitli.metin, "Bu Numarada Okul Kayıtlı");
    EXPECT_EQ(okullar.okul(7)->Okul_Adi, "Anadolu Lisesi");
    o.Okul_Adi = "Fen Lisesi'";
    const core::KayitBildirimi guncellendi = okullar.yaz(o, false);
    EXPECT_TRUE(guncellendi.kaydedildi);
    EXPECT_EQ(guncellendi.tur, core::KayitTuru::Kaydedildi);
    okullar.yaz({3, "İmam Hatip", "", "Samsun", "İlkadım", "", ""}, true);
    okullar.yaz({9, "Meslek", "Lise", "Ordu", "Ünye", "", ""}, true);
    ASSERT_EQ(okullar.okullar().size(), 3);
    // Schools come back sorted by number: 3 is first although 7 was stored before it.
    EXPECT_EQ(okullar.okullar()[0].Okul_No, 3);
    EXPECT_EQ(okullar.okul(7)->Okul_Adi, "Fen Lisesi'");
    // Each type is listed once, and the empty type of school 3 is among them.
    EXPECT_EQ(okullar.okulTurleri(), (QStringList{"", "Lise"}));

    // Students: 1, 2 in school 7 department 1; 3 in school 7 department 2; 4 in school 9 department 1.
    const int ogr[][3] = {{1, 7, 1}, {2, 7, 1}, {3, 7, 2}, {4, 9, 1}};
    // The department is stored in OgrenciGenel but the school in OgrenciKonaklik, so finding the
    // students of one school's department takes both tables.
    for (const auto& g : ogr) {
        yil.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_BolumNo) VALUES (?, ?)", {g[0], g[2]}, db::FailOnError);
        yil.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?, ?)", {g[0], g[1]}, db::FailOnError);
    }
    EXPECT_EQ(okullar.kullanim(7).ogrenci, 3);

    BolumDeposu bolumler(yil);
    QList<BolumSatiri> liste{{"Fen", -1}, {"Türk Dili'", -1}};
    EXPECT_TRUE(bolumler.yaz(7, liste).kaydedildi);
    // Read again so that the rows carry their stored numbers, 1 and 2, which the swap below relies
    // on.
    liste = bolumler.bolumler(7);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1].ad, "Türk Dili'");
    // Swap: the students follow their department.
    std::swap(liste[0], liste[1]);
    // The rows changed places but keep their old numbers, 2 and 1, from which yaz can tell a move
    // from a renaming and take the students along.
    const core::KayitBildirimi takas = bolumler.yaz(7, liste);
    EXPECT_TRUE(takas.kaydedildi);
    EXPECT_EQ(takas.metin, "Kayıt İşlemi Tamamlandı.");
    auto bolum = [&](int no) {
        return yil.scalar("SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?", {no}).asInt();
    };
    EXPECT_EQ(bolum(1), 2);
    EXPECT_EQ(bolum(2), 2);
    EXPECT_EQ(bolum(3), 1);
    EXPECT_EQ(bolum(4), 1);   // other school untouched
    EXPECT_EQ(bolumler.bolumler(7)[0].ad, "Türk Dili'");
    // yaz updates the numbers in the caller's list; with the old ones left in, saving the same
    // list again would look like another swap.
    EXPECT_EQ(liste[0].eskiNo, 1);   // rows carry the stored numbers

    // Emptying a department that students carry is refused, nothing written.
    liste = bolumler.bolumler(7);
    // After the swap this is "Fen", number 2, which students 1 and 2 carry.
    liste[1].ad = "";
    const core::KayitBildirimi red = bolumler.yaz(7, liste);
    EXPECT_FALSE(red.kaydedildi);
    EXPECT_EQ(red.tur, core::KayitTuru::Reddedildi);
    EXPECT_EQ(red.metin, "2 numaralı bölümde kayıtlı öğrenciler var. Bölümün adı boş bırakılamaz.");
    // Saved again unchanged: nothing written, and nothing told as saved.
    liste = bolumler.bolumler(7);
    const core::KayitBildirimi ayni = bolumler.yaz(7, liste);
    // kaydedildi is true for an unchanged list as well, so a caller has to look at tur to know
    // whether anything was written.
    EXPECT_TRUE(ayni.kaydedildi);
    EXPECT_EQ(ayni.tur, core::KayitTuru::Degismedi);
    EXPECT_EQ(ayni.metin.toStdString(), "");
    EXPECT_EQ(bolumler.bolumler(7).size(), 2);
    EXPECT_EQ(okullar.kullanim(7).bolum, 2);
}
