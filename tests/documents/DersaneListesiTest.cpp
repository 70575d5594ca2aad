// The tutoring-centre list: who is listed, the grid's one empty row when
// nobody is, and the layout's page.

#include "documents/DersaneListesi.h"
#include "documents/DershaneRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/report/Document.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/platform/report/Golden.h"

#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

class DersaneListesiTest : public BelgeFixture {};

TEST_F(DersaneListesiTest, YalnizDersaneIsaretliOgrenciler)
{
    // Nobody is listed before the inserts, so the rows found below can only come from the students
    // added here.
    EXPECT_TRUE(DersaneyeGidenler(yil_).empty());
    // The tick alone decides who is listed: 10 is in without a centre name, while 20 and 40 have a
    // name but no tick, or a tick of "0". They are inserted as 30, 10, 20, 40 and must come back
    // as 10, 30, by number. The apostrophes in 30's centre must survive storing and reading.
    const Ogr ogrenciler[] = {
        {30, "Can", "Cem", "9-A", "", "", "", {{"A_Ogr_Dershane", "1"}, {"A_Ogr_Gittigi_Dershane", "Ufuk 'Yıldız'"}}},
        {10, "Ada", "Ak", "9-A", "", "", "", {{"A_Ogr_Dershane", "1"}}},                  // no centre name
        {20, "Ece", "Er", "9-A", "", "", "", {{"A_Ogr_Gittigi_Dershane", "Bilgi"}}},      // name, no tick
        {40, "Nur", "Öz", "9-A", "", "", "", {{"A_Ogr_Dershane", "0"}, {"A_Ogr_Gittigi_Dershane", "Bilgi"}}},
    };
    for (const Ogr& o : ogrenciler) ogrenciEkle(yil_, o);
    const std::vector<DersaneSatiri> s = DersaneyeGidenler(yil_);
    // The size has to hold before s[0] and s[1] are read, so a wrong count ends the test here.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].konaklikNo, 10);
    EXPECT_EQ(s[0].dershane, "");
    EXPECT_EQ(s[1].konaklikNo, 30);
    EXPECT_EQ(s[1].adi, "Can");
    EXPECT_EQ(s[1].soyadi, "Cem");
    EXPECT_EQ(s[1].dershane, "Ufuk 'Yıldız'");
}

TEST_F(DersaneListesiTest, BosListeBirBosSatirBasar)
{
    grid::Grid g;
    DersaneGridiniHazirla(g);
    DersaneGrideYaz(g, {});
    // An empty list still leaves one blank row in the grid, and the report prints a page with its
    // heading from it.
    ASSERT_EQ(g.maxRows(), 1);
    auto r = rpt::make<DershaneRaporu>(g, QStringLiteral("__.__.____"));
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    const QString dok = rpt::dump(r->pages());
    // An empty date box prints nothing, never its placeholder.
    EXPECT_TRUE(dok.contains("\"Tarih: \"")) << qPrintable(dok);
    EXPECT_FALSE(dok.contains("__.__")) << qPrintable(dok);
}

TEST_F(DersaneListesiTest, RaporAltinSayfa)
{
    grid::Grid g;
    DersaneGridiniHazirla(g);
    // The rows cover Turkish letters, a student without a centre name and a name with apostrophes,
    // all on the one stored page.
    DersaneGrideYaz(g, {{12, "Çağrı", "Öztürk", "Ufuk Dershanesi"}, {15, "İlknur", "Işık", ""},
                        {40, "Ayşe", "Şahin", "Bilgi 'Yıldız' Kurs"}});
    auto r = rpt::make<DershaneRaporu>(g, QStringLiteral("14.12.2026"));
    r->run();
    const QString hata = goldens::check("ar_dershane.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

}  // namespace
}  // namespace documentstest
