// The aid and class payroll layouts over a grid as the screen leaves it:
// 27 ticked rows among unticked ones give two pages (page totals, running
// totals, serial numbers over the ticked rows), the closing sentences, and
// a second run printing the same totals.

#include "payroll/OgrenciBordrosuRaporu.h"

#include "core/Oturum.h"
#include "core/Para.h"
#include "payroll/OgrenciBordrosu.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/documents/YilAyariYaz.h"
#include "tests/platform/report/Golden.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using namespace payroll;
using documentstest::Metinler;

// Each test gets its own grid, filled in SetUp, so it may untick or replace rows freely. Printed
// texts are read back by the name of the layout's control.
class OgrenciBordrosuRaporuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        documentstest::YilAyariYaz([](settings::YilAyarlari& a) {
            a.Sb_OkulIsim = QStringLiteral("Cumhuriyet Anadolu Lisesi");
            a.Sb_OkulMuduru = QStringLiteral("Hüseyin Çelik");
        });
        core::Oturum& o = core::oturum();
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("ÇANKIRI VALİLİĞİ");
        o.ResmiBaslik3 = QStringLiteral("Cumhuriyet Anadolu Lisesi Müdürlüğü");
        BordroIzgarasiKur(g);
        const char* adlar[] = {"Ayşe Yılmaz", "Mehmet Öztürk", "Zeynep Çelik", "İbrahim Şahin", "Gülşen Kaya"};
        // Row i carries 416.25 + i, 417.25 for the first. Row 30 gets 1250.50 instead and, being
        // the 27th ticked row, is the only line of page 2, which is why that page's own totals
        // equal this row's amounts.
        for (int i = 1; i <= 30; ++i) {
            const QString ad = QString::fromUtf8(adlar[i % 5]);
            SatirEkle(g, {QString::number(1000 + i), ad.section(' ', 0, 0), ad.section(' ', 1), "Harçlık",
                          i == 30 ? 1250.5 : 416.25 + i},
                      QStringLiteral("0.006"));
        }
        // Three unticked rows: 27 ticked rows remain.
        for (int r : {4, 11, 19}) g.setText(r, kSec, "0");
        // Numbering has to follow the unticking, because pages are counted over ticked rows: rows
        // 1 to 29 without 4, 11 and 19 are 26 rows and fill page 1. Numbered earlier, row 27 would
        // already open page 2.
        SayfalariNumarala(g);
    }
    BordroEkrani ekran() const { return {"Kasım 2026", "Ali Veli", "Ayşe Demir", "14.12.2026"}; }
    // Collects one control's texts over all pages in page order, so the size of the list counts
    // lines for a detail control and pages for one printed once a page.
    static QStringList hepsi(const rpt::Document& d, const QString& ad)
    {
        QStringList l;
        for (int p = 0; p < d.count(); ++p) l << Metinler(d.page(p), ad);
        return l;
    }
    grid::Grid g;
};

TEST_F(OgrenciBordrosuRaporuTest, YirmiYediSatirIkiSayfa)
{
    auto r = rpt::make<OgrenciBordrosuRaporu>(g, ekran());
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, rpt::PaperLetter);
    const rpt::Document& d = r->pages();
    EXPECT_EQ(Metinler(d.page(0), "txtSira").size(), 26);
    EXPECT_EQ(Metinler(d.page(1), "txtSira"), QStringList{"27"});
    // Positions 2 and 3 are the third and fourth printed lines; 1005 right after 1003 shows that
    // unticked row 4 is left out.
    EXPECT_EQ(Metinler(d.page(0), "txtNumara").mid(2, 2), (QStringList{"1003", "1005"}));
    EXPECT_EQ(Metinler(d.page(0), "Label9"), QStringList{"ÖĞRENCİ BORDROSU"});
    EXPECT_EQ(Metinler(d.page(1), "Label3"), QStringList{"BRÜT"});  // headings on every page
    EXPECT_EQ(Metinler(d.page(1), "txtBrut"), QStringList{"1.250,50"});
    EXPECT_EQ(Metinler(d.page(1), "tpl_brut"), QStringList{"1.250,50"});
    // 1250.50 × 0.006 = 7.503, printed as 7,50.
    EXPECT_EQ(Metinler(d.page(1), "tpl_damga"), QStringList{"7,50"});
    // The second page's total is the first page's plus its line.
    const QList<BasilanSatir> l = BasilanSatirlar(g);
    // l[25] is the last row of the first page and l[26] the only one of the second. The expected
    // totals come from BasilanSatirlar, so this checks that the layout prints them, not how they
    // are summed.
    EXPECT_EQ(Metinler(d.page(0), "g_elegecen"), QStringList{core::ParaMetni(l[25].genelToplam.net)});
    EXPECT_EQ(Metinler(d.page(1), "g_elegecen"), QStringList{core::ParaMetni(l[26].genelToplam.net)});
    EXPECT_EQ(Metinler(d.page(1), "txt_aciklama"),
              QStringList{"Cumhuriyet Anadolu Lisesi konaklığı parasız yatılı öğrencilerin Kasım 2026  ayına ait "
                          "harçlık tutarı yukarıda gösterildiği üzere " +
                          core::ParaMetni(l[26].genelToplam.net) + " TL.Dir"});
    EXPECT_EQ(Metinler(d.page(1), "txtMudur_Adi"), QStringList{"Hüseyin Çelik"});
    EXPECT_EQ(Metinler(d.page(1), "lbl_tahakkuk"), QStringList{" Tahakkuk Memuru"});
    const QString hata = goldens::check("Act_Ogr_Bordrosu.txt", d);
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_PAYROLL_PDF", QStringLiteral("Act_Ogr_Bordrosu")), "");

    // A second run prints the same totals.
    const QStringList ilk = hepsi(d, "g_brut");
    r->restart();
    EXPECT_EQ(hepsi(r->pages(), "g_brut"), ilk);
    EXPECT_EQ(hepsi(r->pages(), "txtSira").size(), 27);
}

TEST_F(OgrenciBordrosuRaporuTest, SinifBordrosuVeIsaretsizListe)
{
    // Ticks rows 1 and 2 alone and numbers again, since the page numbers from SetUp belong to the
    // old ticks.
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kSec, r <= 2 ? "1" : "0");
    SayfalariNumarala(g);
    auto r = rpt::make<OgrenciBordrosuRaporu>(g, ekran(), OgrenciBordrosuRaporu::Tur::Sinif);
    EXPECT_EQ(r->name(), "arogrencibordrosu");
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(Metinler(r->pages().page(0), "Label9"), QStringList{"SINIF BAZINDA ÖĞRENCİ BORDROSU"});
    EXPECT_EQ(Metinler(r->pages().page(0), "txtSira"), (QStringList{"1", "2"}));
    const QString hata = goldens::layoutFaults(QStringLiteral("arogrencibordrosu"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);

    // Nothing ticked: no lines, the totals and the sentence print zero.
    for (int i = 1; i <= g.maxRows(); ++i) g.setText(i, kSec, "0");
    r->restart();
    EXPECT_TRUE(hepsi(r->pages(), "txtSira").isEmpty());
    const QStringList cumle = hepsi(r->pages(), "txt_aciklama");
    ASSERT_EQ(cumle.size(), 1);
    EXPECT_TRUE(cumle[0].endsWith(" 0,00 TL.Dir"));
}

}  // namespace

namespace {

// A full school's aid payroll: 220 students, some of a doubled surname.
// Both layouts run over pages with their heads and page totals on each,
// and the page check finds nothing on any page.
TEST_F(OgrenciBordrosuRaporuTest, AFullSchoolRunsOverPagesThroughThePageCheck)
{
    // Drops the 30 rows of SetUp; otherwise their 27 ticked rows would make the line count below
    // 247 instead of 220.
    g.setMaxRows(0);
    for (int i = 0; i < 220; ++i) {
        QString soyadi = studenttest::UretilenSoyadi(i);
        // Every seventh student gets the longer surname and every ninth the five-digit amount;
        // both meet in one line at i = 0, 63, 126 and 189.
        if (i % 7 == 0) soyadi += QStringLiteral(" Karamanoğulları");
        SatirEkle(g, {QString::number(100 + i), studenttest::UretilenAdi(i, i % 2 == 0), soyadi, "Harçlık",
                      i % 9 == 0 ? 12450.75 : 416.25 + i},
                  QStringLiteral("0.006"));
    }
    SayfalariNumarala(g);
    for (const auto tur : {OgrenciBordrosuRaporu::Tur::Yardim, OgrenciBordrosuRaporu::Tur::Sinif}) {
        auto r = rpt::make<OgrenciBordrosuRaporu>(g, ekran(), tur);
        SCOPED_TRACE(qPrintable(r->name()));
        r->run();
        const rpt::Document& d = r->pages();
        // At 26 ticked rows a page, 220 rows are numbered onto nine pages (8 × 26 = 208, 12 left
        // over); the check asks only for three. A failure here ends the test, so a layout still to
        // come is not tried.
        ASSERT_GE(d.count(), 3) << qPrintable(r->lastError());
        EXPECT_EQ(hepsi(d, "txtSira").size(), 220);
        for (int p = 0; p < d.count(); ++p) {
            EXPECT_EQ(Metinler(d.page(p), "Label3"), QStringList{"BRÜT"}) << p;
            EXPECT_EQ(Metinler(d.page(p), "g_elegecen").size(), 1) << p;
        }
        const QString hata = goldens::layoutFaults(r->name(), d);
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}

}  // namespace
