/*
 * Tests the printed weekend leave list and the per-class cover sheets by running each report in
 * memory and reading the text that landed on its pages. The fixture puts the official heading
 * lines and the signing name into the shared session, and the list tests fill a grid that stands
 * in for the screen. Each test builds a report, calls run(), and only then picks texts out of
 * pages() by field name, for the whole document or for one page counted from 0. Two tests also
 * compare their pages with stored golden files and render them to PDF. The last one repeats the
 * list at full size and puts it through the layout check.
 */
#include "leave/EvciListesiRaporu.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/leave/EvciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace leave;

namespace {

using testsupport::metinler;

// Renders the pages twice, into a memory buffer and through the folder helper, where an empty
// string back means success. Both are EXPECT checks, so a failed rendering is reported without
// ending the calling test.
void pdfYaz(const rpt::Document& d, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_LEAVE_PDF", ad), "");
}

class EvciListesiRaporuTest : public leavetest::EvciFixture {
protected:
    // The base set-up runs first and the session texts are assigned after it. They must be in
    // place before a report runs, because tests look for them on the pages: ResmiBaslik2 in
    // lblBaslik2 and MudurYardimcisi in Sorumluisim.
    void SetUp() override
    {
        EvciFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("KIRIKHAN KAYMAKAMLIĞI");
        o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Öğrenci Konaklığı");
        o.MudurYardimcisi = QStringLiteral("Ayşe Öztürk");
    }
    // `n` rows; the rows in `bos` are unticked.
    void doldur(int n, const QList<int>& bos = {})
    {
        // The grid gets its size before any cell is written. Rows count from 1, so row r carries
        // number 100 + r and row 5 is student 105.
        g.setMaxCols(evciliste::KolonSayisi);
        g.setMaxRows(n);
        for (int r = 1; r <= n; ++r) {
            g.setText(r, evciliste::Sec, bos.contains(r) ? "0" : "1");
            g.setText(r, evciliste::KonaklikNo, QString::number(100 + r));
            g.setText(r, evciliste::AdiSoyadi, QStringLiteral("Öğrenci %1 Çağlayan").arg(r));
            g.setText(r, evciliste::OdaYatak, QStringLiteral("101 - %1").arg(r));
            g.setText(r, evciliste::Adres, QStringLiteral("Cumhuriyet Mah. No %1 Kırıkhan").arg(r));
            // A marker word that no other cell contains, so one search of the page dump shows
            // whether this column was printed.
            g.setText(r, evciliste::Adres2, QStringLiteral("gizli"));
            g.setText(r, evciliste::Akrabalik, QStringLiteral("Teyze"));
            g.setText(r, evciliste::Telefon, QStringLiteral("0326 111 22 33"));
            g.setText(r, evciliste::Sinif, r <= 3 ? "9-A" : "10-B");
            g.setText(r, evciliste::CepTelefonu, QStringLiteral("0532 000 00 %1").arg(r, 2, 10, QChar('0')));
        }
    }
    grid::Grid g;
};

TEST_F(EvciListesiRaporuTest, YalnizcaIsaretlilerBasilirBaslikSecenegeGore)
{
    // Rows 2 and 4 are unticked, which leaves 101, 103 and 105. Their line numbers must be 1, 2, 3
    // and not the grid rows 1, 3, 5, and the total in Field16 must be 3.
    doldur(5, {2, 4});
    auto r = rpt::make<EvciListesiRaporu>(g, "11.12.2026", false);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "Field12"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(r->pages(), "Field5"), (QStringList{"101", "103", "105"}));
    EXPECT_EQ(metinler(r->pages(), "Field16"), QStringList{"3"});
    EXPECT_EQ(metinler(r->pages(), "baslik"), QStringList{QString::fromUtf8("EVCİ ÖĞRENCİLER LİSTESİ")});
    EXPECT_EQ(metinler(r->pages(), "Label1"), QStringList{QString::fromUtf8("Toplam İzine Giden Öğrenci Sayısı :")});
    EXPECT_EQ(metinler(r->pages(), "fld_tarih"), QStringList{"Tarih: 11.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "Sorumluisim"), QStringList{QString::fromUtf8("Ayşe Öztürk")});
    EXPECT_FALSE(rpt::dump(r->pages()).contains("gizli"));  // the hidden address lines never print
    const QString hata = goldens::check("Ar_Evci.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "Ar_Evci");

    // The stay list: its own title and count caption, the same rows.
    auto k = rpt::make<EvciListesiRaporu>(g, "__.__.____", true);
    k->run();
    // The leading space belongs to the expected title, since the comparison is exact.
    EXPECT_EQ(metinler(k->pages(), "baslik"),
              QStringList{QString::fromUtf8(" KONAKLIKTA KALAN EVCİ ÖĞRENCİ LİSTESİ")});
    EXPECT_EQ(metinler(k->pages(), "Label1"),
              QStringList{QString::fromUtf8("Toplam Konaklıkta Kalan Öğrenci Sayısı :")});
    EXPECT_EQ(metinler(k->pages(), "Field5"), (QStringList{"101", "103", "105"}));

    // A run started again counts from 1 again.
    r->restart();
    // The texts are gathered from all pages, so pages left over from the first run would show up
    // here as 1, 2, 3, 1, 2, 3.
    EXPECT_EQ(metinler(r->pages(), "Field12"), (QStringList{"1", "2", "3"}));
}

TEST_F(EvciListesiRaporuTest, IkiSayfadaAltBilgiSayfaSonunaKadarSayar)
{
    doldur(40);
    auto r = rpt::make<EvciListesiRaporu>(g, "11.12.2026", false);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    // The number of lines on the first page is read from the page, not fixed, so the test does not
    // depend on the row height. If 25 lines fitted, the footers would have to read 25 and then 40;
    // a count per page would give 15 on the second.
    const int ilk = metinler(r->pages(), "Field12", 0).size();
    EXPECT_GT(ilk, 0);
    EXPECT_EQ(metinler(r->pages(), "Field16", 0), QStringList{QString::number(ilk)});
    EXPECT_EQ(metinler(r->pages(), "Field16", 1), QStringList{"40"});
    EXPECT_EQ(metinler(r->pages(), "fld_tarih", 1), QStringList{"Tarih: 11.12.2026"});

    // No ticked row: no lines.
    grid::Grid bos;
    bos.setMaxCols(evciliste::KolonSayisi);
    bos.setMaxRows(2);
    auto b = rpt::make<EvciListesiRaporu>(bos, "11.12.2026", false);
    b->run();
    // The two rows exist but their tick cells were never written, so a blank cell must count as
    // unticked just as "0" does.
    EXPECT_TRUE(metinler(b->pages(), "Field12").isEmpty());
}

TEST_F(EvciListesiRaporuTest, KapakListesiSinifBasinaBirSayfa)
{
    // Each entry holds the class, the number leaving and the number staying. The zeros and the
    // empty class name are there on purpose: a zero must print nothing, so three sheets give only
    // two texts for each of these fields.
    const QList<KapakSatiri> kapak{{"9-A", 12, 0}, {"10-B", 3, 4}, {"", 0, 2}};
    auto r = rpt::make<EvciKapakListesiRaporu>(
        kapak, EvciKapakListesiRaporu::Donem{"05.04.2024", "17:00", "07.04.2024", "17:30", "Servis 17:15'te kalkar."});
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    // An empty text is not printed at all.
    EXPECT_EQ(metinler(r->pages(), "fldSinif"), (QStringList{"9-A", "10-B"}));
    EXPECT_EQ(metinler(r->pages(), "fldEvciOgrenci"), (QStringList{"12", "3"}));
    EXPECT_EQ(metinler(r->pages(), "fldKonaklikdaKalanOgrenci"), (QStringList{"4", "2"}));
    // The lists above do not tell which sheet lacks a number. These two checks tie the gaps to the
    // first sheet, where nobody stays, and the third, where nobody leaves.
    EXPECT_TRUE(metinler(r->pages(), "fldKonaklikdaKalanOgrenci", 0).isEmpty());
    EXPECT_TRUE(metinler(r->pages(), "fldEvciOgrenci", 2).isEmpty());
    EXPECT_EQ(metinler(r->pages(), "fldAciklamalar", 2), QStringList{QString::fromUtf8("Servis 17:15'te kalkar.")});
    EXPECT_EQ(metinler(r->pages(), "fldBaslangic", 0), QStringList{"05.04.2024 17:00"});
    EXPECT_EQ(metinler(r->pages(), "fldBitis", 0), QStringList{"07.04.2024 17:30"});
    EXPECT_EQ(metinler(r->pages(), "Label8", 0), QStringList{QString::fromUtf8("Konaklıkta Kalan Öğrenci")});
    EXPECT_EQ(metinler(r->pages(), "lblBaslik2", 2), QStringList{QString::fromUtf8("KIRIKHAN KAYMAKAMLIĞI")});
    const QString hata = goldens::check("Act_EvciKapakListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "Act_EvciKapakListesi");

    // Two runs of one class make two sheets.
    auto iki = rpt::make<EvciKapakListesiRaporu>(QList<KapakSatiri>{{"9-A", 1, 0}, {"9-A", 0, 1}},
                                                 EvciKapakListesiRaporu::Donem{});
    iki->run();
    EXPECT_EQ(iki->pages().count(), 2);

    // Boxes left empty print nothing, never their placeholders; a time
    // without its date prints alone.
    auto bos = rpt::make<EvciKapakListesiRaporu>(QList<KapakSatiri>{{"9-A", 1, 0}},
                                                 EvciKapakListesiRaporu::Donem{"__.__.____", "__:__", "__.__.____",
                                                                               "17:30", ""});
    bos->run();
    // Both the date and the time placeholder contain two underscores in a row, so this one search
    // covers every box.
    EXPECT_FALSE(rpt::dump(bos->pages()).contains("__"));
    EXPECT_EQ(metinler(bos->pages(), "fldBitis"), QStringList{"17:30"});
}

}  // namespace

namespace {

// A full dormitory's weekend list: 220 students with long names and
// addresses, some rows unticked. Both lists run over pages, each page with
// its heads and its running count, and the page check finds nothing.
TEST_F(EvciListesiRaporuTest, AFullDormitoryRunsOverPagesThroughThePageCheck)
{
    doldur(220, {5, 50, 150});
    // The long texts fall on different multiples so that they also meet: rows 105 and 210 divide
    // by 3, 5 and 7 and get the long surname, address and relation together. Both rows are ticked,
    // so the widest case does reach the page.
    for (int r = 1; r <= 220; ++r) {
        QString ad = studenttest::UretilenAdi(r, r % 2 == 0) + u' ' + studenttest::UretilenSoyadi(r);
        if (r % 7 == 0) ad += QStringLiteral(" Karamanoğulları");
        g.setText(r, evciliste::AdiSoyadi, ad);
        if (r % 3 == 0)
            g.setText(r, evciliste::Adres,
                      QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No: %1 Daire: 7 Kırıkhan Hatay").arg(r));
        if (r % 5 == 0) g.setText(r, evciliste::Akrabalik, QStringLiteral("Büyükanne ve Büyükbaba"));
    }
    for (const bool kalanlar : {false, true}) {
        SCOPED_TRACE(kalanlar);
        auto r = rpt::make<EvciListesiRaporu>(g, "11.12.2026", kalanlar);
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        // 220 rows less the 3 unticked ones. A row lost or printed twice at a page break would
        // change this count.
        EXPECT_EQ(metinler(r->pages(), "Field12").size(), 217);
        for (int p = 0; p < r->pages().count(); ++p) {
            EXPECT_EQ(metinler(r->pages(), "baslik", p).size(), 1) << p;
            EXPECT_EQ(metinler(r->pages(), "Field16", p).size(), 1) << p;
        }
        // The footer count runs on from page to page, so the last one must equal the number of
        // printed lines.
        EXPECT_EQ(metinler(r->pages(), "Field16").last(), "217");
        const QString hata = goldens::layoutFaults(QStringLiteral("Ar_Evci"), r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}

}  // namespace
