// The locker and bunk cards, full size and identity-card size: which rows
// print, how many cards a page holds, which grid column each cell shows,
// the photo lookup, and the rows of the two screens' grids.

#include "documents/DolapKartiRaporu.h"
#include "documents/KartListeleri.h"
#include "documents/RanzaKartiRaporu.h"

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
#include <functional>
#include <gtest/gtest.h>

using namespace documents;

namespace {

using documentstest::Metinler;
using documentstest::ResimSayisi;

class KartRaporlariTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.OkulMuduru = QStringLiteral("Ahmet Demir");
        o.OkulIsmi = QStringLiteral("Kırıkhan Anadolu Lisesi Pansiyonu");
    }
    // Rows 1..n: boarding number 2000 + r, school number 500 + r, bed r, locker 40 + r
    // (the bunk grid: column 8 the bed, 9 the locker; the locker grid: 8 the locker).
    static void Doldur(grid::Grid& g, int n, bool ranza)
    {
        g.setMaxCols(ranza ? 9 : 8);
        g.setMaxRows(n);
        for (int r = 1; r <= n; ++r) {
            QStringList s{"1", QString::number(2000 + r), QString::number(500 + r), QStringLiteral("Ad%1").arg(r),
                          QStringLiteral("Soyadı%1").arg(r), "10-B", "201"};
            if (ranza)
                s << QString::number(r);
            s << QString::number(40 + r);
            for (int c = 1; c <= s.size(); ++c)
                g.setText(r, c, s.at(c - 1));
        }
    }
    // Photos in the archive mode's folder: `gecerli` as JPEG data under the
    // given file names, `bozuk` files that are no picture.
    static void Fotograflar(const QStringList& gecerli, const QStringList& bozuk)
    {
        const QString klasor = core::OgrenciFotografYolu(0);
        ASSERT_TRUE(QDir().mkpath(klasor));
        QImage foto(40, 50, QImage::Format_RGB32);
        foto.fill(Qt::darkCyan);
        for (const QString& ad : gecerli)
            ASSERT_TRUE(foto.save(klasor + ad, "JPG"));
        for (const QString& ad : bozuk) {
            QFile f(klasor + ad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("resim degil");
        }
    }
};

TEST_F(KartRaporlariTest, SmallBunkCardsTenAPageWithTheirPhotos)
{
    // 1 with a photo under another extension, 2 a file that is no picture,
    // 3 a photo in upper case; row 4 unticked, row 6 without bed and locker.
    Fotograflar({QStringLiteral("00002001.png"), QStringLiteral("00002003.JPG")}, {QStringLiteral("00002002.jpg")});
    grid::Grid g;
    Doldur(g, 12, true);
    g.setText(4, 1, QStringLiteral("0"));
    g.setText(6, 8, QString());
    g.setText(6, 9, QString());

    auto r = rpt::make<RanzaKartiKucukRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    EXPECT_EQ(Metinler(p1, "txt_Ogr_Numarasi"),
              (QStringList{"2001", "2002", "2003", "2005", "2006", "2007", "2008", "2009", "2010", "2011"}));
    EXPECT_EQ(Metinler(r->pages().page(1), "txtAdi"), QStringList{"Ad12"});
    EXPECT_EQ(ResimSayisi(p1), 2);  // 2001 and 2003; 2002's file is no picture
    // Row 6 prints its captions with empty bed and locker values.
    EXPECT_EQ(Metinler(p1, "txt_Yatak_no"), (QStringList{"1", "2", "3", "5", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(Metinler(p1, "txt_Dolap_No"), (QStringList{"41", "42", "43", "45", "47", "48", "49", "50", "51"}));
    EXPECT_EQ(Metinler(p1, "Label4").size(), 10);
    EXPECT_EQ(Metinler(p1, "Label17").size(), 10);
    EXPECT_EQ(Metinler(p1, "txtOkul_Mudur").value(0), "Ahmet Demir");
    EXPECT_EQ(r->toolbar().tool(21)->caption, "&Kapat");
    const QString hata = goldens::check("AR_Ranza_Kimlik_Karti_Kucuk.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_GRAB_DIR", QStringLiteral("AR_Ranza_Kimlik_Karti_Kucuk")), "");
}

TEST_F(KartRaporlariTest, EveryCardLayoutPrintsItsColumnsAndPagesTicked)
{
    struct Durum {
        const char* ad;
        bool ranza;
        std::function<std::unique_ptr<KartRaporu>(const grid::Grid&)> yap;
        QString disaAktarma;
        int sayfadaKart;
        QString dolap, yatak;  // cells of the first card
    };
    const Durum durumlar[] = {
        {"Act_Dolap_Karti", false, [](const grid::Grid& g) { return rpt::make<DolapKartiRaporu>(g); }, "Dolap Karti",
         6, "41", ""},
        {"Act_Dolap_Karti_Kucuk", false, [](const grid::Grid& g) { return rpt::make<DolapKartiKucukRaporu>(g); },
         "Dolap Karti", 10, "41", ""},
        {"AR_Ranza_Kimlik_Karti", true, [](const grid::Grid& g) { return rpt::make<RanzaKartiRaporu>(g); },
         "Ranza Kimlik Kartı", 6, "41", "1"},
        {"AR_Ranza_Kimlik_Karti_Kucuk", true, [](const grid::Grid& g) { return rpt::make<RanzaKartiKucukRaporu>(g); },
         "Ranza Kimlik Kartı", 10, "41", "1"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        grid::Grid g;
        Doldur(g, 11, d.ranza);
        auto r = d.yap(g);
        EXPECT_EQ(r->name(), QString::fromLatin1(d.ad));
        EXPECT_EQ(r->disaAktarmaAdi(), d.disaAktarma);
        r->run();
        // Eleven ticked: a full page, the rest on the next.
        ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
        const auto& p1 = r->pages().page(0);
        EXPECT_EQ(Metinler(p1, "txtAdi").size(), d.sayfadaKart);
        EXPECT_EQ(Metinler(r->pages().page(1), "txtAdi").size(), 11 - d.sayfadaKart);
        EXPECT_EQ(Metinler(p1, "txt_Ogr_Numarasi").value(0), "2001");  // the boarding number, not the school's
        EXPECT_EQ(Metinler(p1, "txtSoyadi").value(1), "Soyadı2");
        EXPECT_EQ(Metinler(p1, "txtSinif").value(0), "10-B");
        EXPECT_EQ(Metinler(p1, "txtOda_no").value(0), "201");
        EXPECT_EQ(Metinler(p1, "txt_Dolap_No").value(0), d.dolap);
        EXPECT_EQ(Metinler(p1, "txt_Yatak_no").value(0), d.yatak);
        EXPECT_EQ(Metinler(p1, "Label16").join(u' ').remove(u' ').left(8), "Kırıkhan");
        EXPECT_EQ(ResimSayisi(p1), 0);
        EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_GRAB_DIR", QString::fromLatin1(d.ad) + QStringLiteral("_11")), "");

        // Cards stand two across, the left one first.
        QList<double> sollar;
        for (const auto& item : p1.items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == "txtAdi")
                sollar << t->box.left();
        ASSERT_GE(sollar.size(), 3);
        EXPECT_NEAR(sollar[1] - sollar[0], 5625, 1);
        EXPECT_NEAR(sollar[2], sollar[0], 1);

        // Nothing ticked: no card; a new run starts at row 1 again.
        for (int s = 1; s <= 11; ++s)
            g.setText(s, 1, QStringLiteral("0"));
        g.setText(11, 1, QStringLiteral("1"));
        r->run();
        EXPECT_EQ(Metinler(r->pages().page(0), "txtAdi"), QStringList{"Ad11"});
        g.setText(11, 1, QStringLiteral("0"));
        r->run();
        EXPECT_TRUE(r->pages().count() == 0 || Metinler(r->pages().page(0), "txtAdi").isEmpty());
    }
}

TEST_F(KartRaporlariTest, GridRowsOfTheListAndOfTheNumberSearch)
{
    // 301 has no school number: 0 in the list, empty after the number search.
    ogrenciEkle(yil_, {301, "  Ayşe ", "Kaya ", " 9-A", "A", "1", "101",
                       {{"A_Ogr_Yatak_No", " 3"}, {"A_Ogr_Dolap_No", "17 "}}});
    ogrenciEkle(yil_, {302, "Mert", "Uz", "10-C", "", "", "", {{"Ogr_Numarasi", 456}}});
    struct Durum {
        qint64 no;
        bool arama;
        QStringList dolap, ranza;
    };
    const Durum durumlar[] = {
        {301, false, {"301", "0", "Ayşe", "Kaya", "9-A", "101", "17"}, {"301", "0", "Ayşe", "Kaya", "9-A", "101", "3", "17"}},
        {301, true, {"301", "", "Ayşe", "Kaya", "9-A", "101", "17"}, {"301", "", "Ayşe", "Kaya", "9-A", "101", "3", "17"}},
        {302, false, {"302", "456", "Mert", "Uz", "10-C", "", ""}, {"302", "456", "Mert", "Uz", "10-C", "", "", ""}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.no).arg(d.arama).toStdString());
        db::Recordset rs = yil_.query(QStringLiteral("SELECT * FROM OgrenciKonaklik, OgrenciGenel WHERE "
                                                     "Ogr_Konaklik_No = A_Ogr_Konaklik_No AND Ogr_Konaklik_No = ?"),
                                      {d.no});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(DolapKartiSatiri(rs, d.arama), d.dolap);
        EXPECT_EQ(RanzaKartiSatiri(rs, d.arama), d.ranza);
    }
}

}  // namespace
