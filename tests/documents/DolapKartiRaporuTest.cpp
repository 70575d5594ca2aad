/*
 * Prints cards from a grid filled by hand and checks which rows get one, how the cards fall on the
 * pages and which photos are found. The names of the school and its head go into the shared
 * session, and the photo files onto the disk, before the report first runs. The same report object
 * is then run again after the ticks change, so it has to read the grid afresh on each run.
 */
#include "documents/DolapKartiRaporu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace documents;

namespace {

using documentstest::Metinler;
using documentstest::ResimSayisi;

class DolapKartiRaporuTest : public documentstest::BelgeFixture {};

TEST_F(DolapKartiRaporuTest, TickedRowsPrintTwoAcrossWithPhotosFoundAnyCase)
{
    core::Oturum& o = core::oturum();
    o.OkulMuduru = QStringLiteral("Ahmet Demir");
    o.OkulIsmi = QStringLiteral("Kırıkhan Anadolu Lisesi Pansiyonu");
    // Photos: 1001 with a lower-case extension in a folder of another case,
    // 1003 a file that is no picture, the rest none.
    const QFileInfo yil(core::OgrenciFotografYolu(0).chopped(1));  // <data>/Fotograf/<year>
    const QFileInfo fotograf(yil.path());
    // Only the middle folder's name is put in lower case: <data>/Fotograf/<year> becomes
    // <data>/fotograf/<year>. Where the file system tells case apart this is a different folder,
    // and the photo must still be found in it.
    const QString kucuk = fotograf.path() + QLatin1Char('/') + fotograf.fileName().toLower() + QLatin1Char('/') + yil.fileName();
    ASSERT_TRUE(QDir().mkpath(kucuk));
    QImage foto(40, 50, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    // The file name is the number in the grid's second column, filled with zeros to eight digits:
    // 1001 becomes 00001001.
    ASSERT_TRUE(foto.save(kucuk + QStringLiteral("/00001001.jpeg"), "JPG"));
    QFile bozuk(kucuk + QStringLiteral("/00001003.JPG"));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    // Plain text under a picture's name cannot be decoded. The card of 1003 must still be printed,
    // only without a photo.
    bozuk.write("resim degil");
    bozuk.close();

    // Thirteen rows, row 2 unticked: twelve cards, six a page.
    grid::Grid g;
    g.setMaxCols(8);
    g.setMaxRows(13);
    for (int r = 1; r <= 13; ++r) {
        // Column 1 is the tick and column 2 the number, 1000 plus the row. The list counts from 0
        // and the grid from 1, hence the c - 1 below.
        const QStringList s{r == 2 ? "0" : "1", QString::number(1000 + r), "", QStringLiteral("Ad%1").arg(r),
                            QStringLiteral("Soyadı%1").arg(r), "9-A", "101", QString::number(r)};
        for (int c = 1; c <= 8; ++c)
            g.setText(r, c, s.at(c - 1));
    }
    auto r = rpt::make<DolapKartiRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    // Ad3 follows Ad1 directly: an unticked row leaves no empty place on the sheet. Rows 1 and 3
    // to 7 fill the first page, rows 8 to 13 the second.
    EXPECT_EQ(Metinler(p1, "txtAdi"), (QStringList{"Ad1", "Ad3", "Ad4", "Ad5", "Ad6", "Ad7"}));
    EXPECT_EQ(Metinler(r->pages().page(1), "txt_Ogr_Numarasi"),
              (QStringList{"1008", "1009", "1010", "1011", "1012", "1013"}));
    EXPECT_EQ(Metinler(p1, "txtOkul_Mudur").value(0), "Ahmet Demir");
    EXPECT_EQ(Metinler(p1, "Label16").value(0), "Kırıkhan Anadolu Lisesi Pansiyonu");
    EXPECT_EQ(ResimSayisi(p1), 1);  // 1001 only: 1003's file is no picture
    EXPECT_EQ(ResimSayisi(r->pages().page(1)), 0);
    EXPECT_EQ(r->toolbar().tool(21)->caption, "&Kapat");
    const QString hata = goldens::check("Act_Dolap_Karti.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_GRAB_DIR", QStringLiteral("Act_Dolap_Karti")), "");

    // A new run starts again at row 1; with nothing ticked there is no card.
    r->run();
    EXPECT_EQ(Metinler(r->pages().page(0), "txtAdi").value(0), "Ad1");
    // The report was made before these cells change, so the run below sees them only by reading
    // the grid itself.
    for (int s = 1; s <= 13; ++s)
        g.setText(s, 1, QStringLiteral("0"));
    r->run();
    // Either no page or a page without cards will do. The count is tested first, so page 0 is not
    // asked for when there is none.
    EXPECT_TRUE(r->pages().count() == 0 || Metinler(r->pages().page(0), "txtAdi").isEmpty());
}

}  // namespace
