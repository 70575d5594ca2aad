// The printed roll-call book: ticked rows in grid order with serials from 1
// on every run, the weekday heads, the daily counts (empty for zero, the
// total on every day) and the signature row, the page capacity, an empty
// book, and the stored left margin kept.

#include "documents/YoklamaDefteri.h"
#include "documents/YoklamaDefteriRaporu.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/ReportMargins.h"
#include "tests/duty/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"

namespace {

using namespace documents;
using dutytest::metinler;

// Fixture with the book's grid prepared and the institution's name in the session, which the
// report prints as lbl_okul. Tests add rows through satir() and hand the grid to a report.
class YoklamaDefteriRaporuTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().KurumAdi = QStringLiteral("Atatürk Anadolu Lisesi Pansiyonu");
        DefterGridiniHazirla(g_);
    }
    // A grid row as the book screen lists it.
    void satir(qint64 no, const QString& isaretler, bool isaretli = true)
    {
        const int r = g_.maxRows() + 1;
        g_.setMaxRows(r);
        g_.setText(r, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
        g_.setText(r, 2, QStringLiteral("Öğrenci %1").arg(no));
        g_.setText(r, 4, QStringLiteral("10-B"));
        g_.setText(r, 5, QString::number(no));
        g_.setText(r, 6, QStringLiteral("1%1").arg(no % 3));
        // Day d goes to column 6 + d, so the marks fill columns 7 to 37. A string shorter than 31
        // leaves the later cells empty, as mid() past the end gives an empty text.
        for (int d = 1; d <= 31; ++d) g_.setText(r, 6 + d, isaretler.mid(d - 1, 1));
    }
    static void pdf(const rpt::Document& d, const QString& ad)
    {
        EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_DOCUMENTS_PDF", ad), "");
    }
    grid::Grid g_;
};

TEST_F(YoklamaDefteriRaporuTest, TickedRowsCountsAndSignatureRowOfAMarch)
{
    // Day 1: every printed student marked; day 2: nobody; day 3: "Y" and "E".
    const QString bos(31, u' ');
    // Each mark string comes to 31 characters; here two for days 1 and 2, one for day 3, and 28
    // blanks cut from bos.
    satir(11, QStringLiteral("D ") + QStringLiteral("Y") + bos.mid(3));
    satir(12, QStringLiteral("e ") + QStringLiteral("E") + bos.mid(3), false);  // not printed
    satir(13, QStringLiteral("N ") + QStringLiteral("E") + bos.mid(3));
    satir(14, QStringLiteral("G ") + bos.mid(2));
    // 2 is March's place in the month list, counted from 0; the text beside it names the same
    // month.
    auto r = rpt::make<YoklamaDefteriRaporu>(g_, DefterSecimi{2, QStringLiteral("2027/Mart"), QStringLiteral("Ayşe Kaya")});
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "sira"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(r->pages(), "no"), (QStringList{"11", "13", "14"}));
    // f is a day's present count and h its absent count. Day 1 has D, N and G: 3 absent and an
    // empty f1. Day 3 has Y, E and a blank: 1 present, 2 absent. The unticked student 12 counts
    // nowhere, or the totals would be 4.
    EXPECT_EQ(metinler(r->pages(), "f1"), QStringList{""});
    EXPECT_EQ(metinler(r->pages(), "h1"), QStringList{"3"});
    EXPECT_EQ(metinler(r->pages(), "f2"), QStringList{"3"});
    EXPECT_EQ(metinler(r->pages(), "h2"), QStringList{""});
    EXPECT_EQ(metinler(r->pages(), "f3"), QStringList{"1"});
    EXPECT_EQ(metinler(r->pages(), "h3"), QStringList{"2"});
    for (int g = 1; g <= 31; ++g) EXPECT_EQ(metinler(r->pages(), QStringLiteral("q%1").arg(g)), QStringList{"3"}) << g;
    // 1 March 2027 is a Monday.
    EXPECT_EQ(metinler(r->pages(), "hgun1"), QStringList{" Pazartesi"});
    EXPECT_EQ(metinler(r->pages(), "hgun7"), QStringList{" Pazar"});
    EXPECT_EQ(metinler(r->pages(), "lblAy"), QStringList{"2027/Mart"});
    EXPECT_EQ(metinler(r->pages(), "lbl_okul"), QStringList{"Atatürk Anadolu Lisesi Pansiyonu"});
    EXPECT_EQ(metinler(r->pages(), "imzaBaslik"), QStringList{"Konaklıktan Sorumlu Müdür Yardımcısı|Ayşe Kaya"});
    EXPECT_EQ(metinler(r->pages(), "imza31"), QStringList{"Ayşe Kaya"});
    const QString hata = goldens::check("yatiliOgrenciYoklamaDef.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(r->pages(), "yatiliOgrenciYoklamaDef");

    // A second run starts afresh.
    r->run();
    EXPECT_EQ(metinler(r->pages(), "sira"), (QStringList{"1", "2", "3"}));
    // 3 again, not 6: the daily counts start from zero in each run, as the serials start from 1.
    EXPECT_EQ(metinler(r->pages(), "h1"), QStringList{"3"});
}

TEST_F(YoklamaDefteriRaporuTest, ThirtyLinesAPageAndTheFooterAfterTheLast)
{
    // 61 is two full pages of 30 and one line more, so a third page is needed.
    for (qint64 no = 1; no <= 61; ++no) satir(no, QString(31, u' '));
    auto r = rpt::make<YoklamaDefteriRaporu>(g_, DefterSecimi{8, QStringLiteral("2026/Eylül"), QString()});
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    int ilkSayfa = 0;
    for (const auto& item : r->pages().page(0).items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == "sira") ++ilkSayfa;
    EXPECT_EQ(ilkSayfa, 30);
    // One text in the whole book, so the footer prints once and counts the rows of the earlier
    // pages too.
    EXPECT_EQ(metinler(r->pages(), "f15"), QStringList{"61"});
    EXPECT_EQ(metinler(r->pages(), "h15"), QStringList{""});
}

TEST_F(YoklamaDefteriRaporuTest, AnEmptyGridPrintsHeadingsAndAnEmptyFooter)
{
    // The only row is unticked, so its D must not reach the counts.
    satir(1, QStringLiteral("D") + QString(30, u' '), false);
    auto r = rpt::make<YoklamaDefteriRaporu>(g_, DefterSecimi{0, QStringLiteral("2027/Ocak"), QStringLiteral("Ali")});
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_TRUE(metinler(r->pages(), "sira").isEmpty());
    // A total of zero prints as empty too, while the signature row and the day heads are still
    // filled.
    EXPECT_EQ(metinler(r->pages(), "q1"), QStringList{""});
    EXPECT_EQ(metinler(r->pages(), "imza1"), QStringList{"Ali"});
    EXPECT_EQ(metinler(r->pages(), "gun31"), QStringList{"31"});
}

TEST_F(YoklamaDefteriRaporuTest, TheStoredLeftMarginIsKept)
{
    // The layout's own margins are stored on the first run and used as they are.
    satir(1, QString(31, u' '));
    auto r = rpt::make<YoklamaDefteriRaporu>(g_, DefterSecimi{0, QStringLiteral("2027/Ocak"), QString()});
    r->run();
    EXPECT_EQ(r->pageSettings().leftMargin, 700);
    // A margin is stored as text under the report's name and a side, sol or ust.
    rpt::RaporBosluguYaz(QStringLiteral("yatiliOgrenciYoklamaDef"), QStringLiteral("sol"), QStringLiteral("20"));
    rpt::RaporBosluguYaz(QStringLiteral("yatiliOgrenciYoklamaDef"), QStringLiteral("ust"), QStringLiteral("10"));
    // The same report object takes up the margins stored since its last run. A stored 20 gives
    // 1134 and a stored 10 gives 567, about 56.7 page units for one stored unit, rounded.
    r->run();
    EXPECT_EQ(r->pageSettings().leftMargin, 1134);
    EXPECT_EQ(r->pageSettings().topMargin, 567);
}

}  // namespace
