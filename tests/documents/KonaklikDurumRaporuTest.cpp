/*
 * Prints the boarding status report from a hand-filled grid and checks the texts that reach its
 * pages. The fixture puts three signature blocks into the shared session and sets the grid's
 * column count; a test then loads rows through DurumGridiniDoldur, builds the report over that
 * grid and runs it before reading any page. One test covers a single page down to its golden file
 * and PDF, the other a run over two pages and one over an empty grid.
 */
#include "documents/KonaklikDurumRaporu.h"

#include "core/Oturum.h"
#include "documents/KonaklikDurum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/documents/DurumFixture.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace documents;
using namespace documents::konaklikdurum;

namespace {

using documenttest::metinler;

// Exports the pages twice, into a memory buffer and through the folder helper; both helpers have
// to answer with an empty text.
void pdfYaz(const rpt::Document& d, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_DOCUMENTS_PDF", ad), "");
}

class KonaklikDurumRaporuTest : public documenttest::DurumFixture {
protected:
    // The base fixture is set up first. The signature blocks live in the session, not in the grid,
    // so they have to be there before a report runs.
    void SetUp() override
    {
        DurumFixture::SetUp();
        auto& b = core::oturum().OnayBloklari;
        b[1] = {"Hazırlayan", "Ayşe Öztürk", "Belletmen Öğretmen"};
        b[2] = {"Kontrol Eden", "Mehmet Çınar", "Müdür Yardımcısı"};
        b[3] = {"", "", ""};  // two blocks chosen: the third prints blank lines
        g.setMaxCols(KolonSayisi);
    }
    // Loads n made-up students numbered from 101. Surnames alternate, and from the fourth row on
    // the class carries quotes, so doldur(5) ends with number 105 in "Hazırlık 'B'".
    void doldur(int n)
    {
        QList<DurumSatiri> satirlar;
        for (int i = 1; i <= n; ++i)
            satirlar.push_back({QString::number(100 + i), QStringLiteral("Öğrenci %1").arg(i),
                                i % 2 ? QStringLiteral("Çağlayan") : QStringLiteral("Işıkoğlu"),
                                i <= 3 ? QStringLiteral("9-A") : QStringLiteral("Hazırlık 'B'")});
        DurumGridiniDoldur(g, satirlar);
    }
    grid::Grid g;
};

TEST_F(KonaklikDurumRaporuTest, HerSatirYukleneninDurumuyla)
{
    doldur(5);
    auto r = rpt::make<KonaklikDurumRaporu>(g, "11.12.2026", DurumTanimiAl(KonaklikDurumu::Pazar).yazi);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "Field5"), (QStringList{"101", "102", "103", "104", "105"}));
    EXPECT_EQ(metinler(r->pages(), "Field10").last(), "Hazırlık 'B'");
    EXPECT_EQ(metinler(r->pages(), "Field8"), QStringList(5, "Pazar Dönen"));
    EXPECT_EQ(metinler(r->pages(), "fld_tarih"), QStringList{"Tarih: 11.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "txtOnay22"), QStringList{"Mehmet Çınar"});
    EXPECT_TRUE(metinler(r->pages(), "txtOnay31").isEmpty());  // blank lines print nothing
    const QString hata = goldens::check("Ar_konaklik_Durum.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "Ar_konaklik_Durum");
    // The letters keep the engine's room from their rules.
    const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
    EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);

    // A run started again prints from the first row again.
    r->restart();
    EXPECT_EQ(metinler(r->pages(), "Field5").size(), 5);
}

TEST_F(KonaklikDurumRaporuTest, SayfalarBoyuncaTarihVeOnaylar)
{
    doldur(60);
    auto r = rpt::make<KonaklikDurumRaporu>(g, "__.__.____", "Burslu");
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "Field5").size(), 60);
    // An empty date box prints nothing, never its placeholder.
    EXPECT_EQ(metinler(r->pages(), "fld_tarih", 1), QStringList{"Tarih: "});
    EXPECT_EQ(metinler(r->pages(), "txtOnay11", 1), QStringList{"Hazırlayan"});
    // Page indexes start at 0, so this is the second page; the sixtieth row carries 100 + 60.
    EXPECT_EQ(metinler(r->pages(), "Field5", 1).last(), "160");

    // An empty grid prints no row.
    DurumGridiniDoldur(g, {});
    auto b = rpt::make<KonaklikDurumRaporu>(g, "11.12.2026", "Burslu");
    b->run();
    EXPECT_TRUE(metinler(b->pages(), "Field8").isEmpty());
}

}  // namespace
