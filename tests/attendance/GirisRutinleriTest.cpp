/*
 * Checks three helpers of the attendance entry screens: the marks on the year grid, the band that
 * shows a student's weekend leave, and the question about saving changes. The grid marks are
 * tested twice, as a computed table and as applied to a real grid. The band reads the student's
 * row from the year database. The save question runs against a scripted prompter, so each answer
 * has to be queued before the call that asks for it.
 */
#include "attendance/GirisRutinleri.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace attendance;

// Row 1 is September and row 12 August, so rows 5 to 12 belong to the second year: row 6 of
// 2011-2012 is February 2012.
TEST(Haftasonu_Isaretle, SubatVeHaftasonlari)
{
    struct Durum {
        const char* yil;
        int satir, gun;
        bool yok, haftasonu;
    };
    const QList<Durum> durumlar = {
        {"2011-2012", 6, 29, false, false},  // 29.02.2012 exists (Wednesday)
        {"2011-2012", 6, 30, true, false},
        {"2011-2012", 6, 31, true, false},
        {"2010-2011", 6, 29, true, false},   // 2011 is no leap year
        {"2010-2011", 6, 28, false, false},  // Monday 28.02.2011
        {"2010-2011", 1, 31, true, false},   // 31 September
        {"2010-2011", 3, 31, true, false},   // 31 November
        {"2010-2011", 8, 31, true, false},   // 31 April
        {"2010-2011", 10, 31, true, false},  // 31 June
        {"2010-2011", 12, 31, false, false}, // 31 August 2011, a Wednesday
        {"2010-2011", 1, 4, false, true},    // Saturday 04.09.2010
        {"2010-2011", 1, 5, false, true},    // Sunday
        {"2010-2011", 1, 6, false, false},
        {"2012-2013", 1, 1, false, true},    // 1 September 2012 is a Saturday
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(d.yil).arg(d.satir).arg(d.gun).toStdString());
        // The tables count from 0 while the cases count rows and days from 1. In the grid only the
        // column shifts: day 1 is in column 2.
        const YilIsaretleri m = YilGridiIsaretleri(QString::fromLatin1(d.yil));
        EXPECT_EQ(m.yok[d.satir - 1][d.gun - 1], d.yok);
        EXPECT_EQ(m.haftasonu[d.satir - 1][d.gun - 1], d.haftasonu);

        grid::Grid g;
        g.setMaxRows(12);
        g.setMaxCols(32);
        // The cell gets a text and a colour beforehand, so the checks also show what the marking
        // leaves alone.
        g.setText(d.satir, d.gun + 1, QStringLiteral("d"));
        g.setBackColor(d.satir, d.gun + 1, 0x00FF00);
        Haftasonu_Isaretle(g, QString::fromLatin1(d.yil));
        EXPECT_EQ(g.text(d.satir, d.gun + 1), d.yok ? "X" : "d");  // earlier texts stay
        // Only days that do not exist are locked; weekends stay open for entry.
        EXPECT_EQ(g.isLocked(d.satir, d.gun + 1), d.yok);
        EXPECT_EQ(g.backColor(d.satir, d.gun + 1), d.haftasonu ? kHaftasonuRengi : 0x00FF00u);
    }
    // 2010-2011: the X cells are exactly the 7 of the short months plus 29-31 February.
    int x = 0;
    const YilIsaretleri m = YilGridiIsaretleri(QStringLiteral("2010-2011"));
    for (const auto& satir : m.yok)
        for (bool b : satir)
            x += b;
    // One day each for September, November, April and June, and three for February.
    EXPECT_EQ(x, 7);
}

class EvciBandiTest : public studenttest::OgrenciFixture {};

// The same stored value reads differently by screen. An empty or NULL value, or no row at all,
// shows kEvciDaimi on GunGiris, while an empty value shows nothing on the other two.
TEST_F(EvciBandiTest, EkranaGoreBant)
{
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_EvciDonus) VALUES (1,'1'),(2,'2'),(3,''),(4,NULL)",
                 {}, db::FailOnError);
    struct Durum {
        qint64 no;
        EvciBandi ekran;
        QStringView bant;
    };
    const QList<Durum> durumlar = {
        {1, EvciBandi::GunGiris, kEvciPazar},      {2, EvciBandi::GunGiris, kEvciPazartesi},
        {3, EvciBandi::GunGiris, kEvciDaimi},      {4, EvciBandi::GunGiris, kEvciDaimi},
        {99, EvciBandi::GunGiris, kEvciDaimi},     {3, EvciBandi::Diger, u""},
        {1, EvciBandi::Diger, kEvciPazar},         {0, EvciBandi::TopluGiris, kEvciBelirsiz},
        {3, EvciBandi::TopluGiris, u""},           {2, EvciBandi::TopluGiris, kEvciPazartesi},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.no);
        EXPECT_EQ(EvciDurumuGoster(yil_, d.no, d.ekran), d.bant.toString());
    }
}

// Covers the four results: nothing changed, answered No, saved, and save failed.
TEST(Kayit_Sor, SoruVeSonuclar)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    // Counts the calls of the save function, successful or not, to tell a save that failed from
    // one never tried.
    int kayit = 0;
    auto basarili = [&] { ++kayit; return true; };
    auto basarisiz = [&] { ++kayit; return false; };
    EXPECT_EQ(Kayit_Sor(false, basarili), KayitSorSonucu::DegisiklikYok);
    // Without changes the user is not asked at all.
    EXPECT_EQ(p.count(), 0);
    p.answerMessage(sys::vbNo);
    EXPECT_EQ(Kayit_Sor(true, basarili), KayitSorSonucu::Kaydedilmedi);
    EXPECT_EQ(kayit, 0);
    EXPECT_EQ(p.last().title, "Değişiklik Yaptınız");
    EXPECT_EQ(p.last().text, "Değişiklikler Kaydedilsin Mi?");
    EXPECT_EQ(p.last().icon, sys::vbQuestion);
    p.answerMessage(sys::vbYes);
    EXPECT_EQ(Kayit_Sor(true, basarili), KayitSorSonucu::Kaydedildi);
    p.answerMessage(sys::vbYes);
    EXPECT_EQ(Kayit_Sor(true, basarisiz), KayitSorSonucu::KayitOlmadi);
    // Each Yes ran the save once; the unchanged case and the No did not run it.
    EXPECT_EQ(kayit, 2);
}
