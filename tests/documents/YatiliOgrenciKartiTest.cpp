// The identity and leave card without windows: the card's address line,
// every student of the file in the grid with the opening day, and the
// front and back layouts: two cards a sheet, the photo of the listed file's
// folder found in any case, fronts and backs in the same number and order.

#include "documents/YatiliOgrenciKarti.h"
#include "documents/YatiliOgrenciKartiRaporu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Document.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/documents/YilAyariYaz.h"
#include "tests/platform/report/Golden.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

class YatiliOgrenciKartiTest : public BelgeFixture {
protected:
    void kartOgr(db::Database& v, qint64 no, const QString& adi, const QString& adres, const QString& semt,
                 const QString& il, const QString& tur = QStringLiteral("0"))
    {
        ogrenciEkle(v, {no, adi, "Yıldız", "10-A", "", "", "",
                        {{"Ogr_MernisNo", QStringLiteral("1234567890%1").arg(no % 10)},
                         {"Ogr_Nufus_Baba_Adi", "Mustafa"}, {"Ogr_Nufus_Dogum_Yeri", "Erzurum"},
                         {"Ogr_Adres", adres}, {"Ogr_Semt", semt}, {"Ogr_il", il}, {"Ogr_Telefon", "0442 111 22 33"},
                         {"Ogr_Turu", tur}}});
    }
    static void fotograf(const QString& arsiv, qint64 no, const QByteArray& bicim = "JPG")
    {
        const QFileInfo yol(core::OgrenciFotografYolu(no, false, arsiv));
        ASSERT_TRUE(QDir().mkpath(yol.path()));
        QImage foto(60, 80, QImage::Format_RGB32);
        foto.fill(Qt::darkGreen);
        // A lower-case stem and extension: found whatever the case.
        ASSERT_TRUE(foto.save(yol.path() + QLatin1Char('/') + yol.fileName().toLower(), bicim.constData()));
    }
};

// The card's address joins its parts as every page does: one blank between
// the parts present, none for an empty part or round a part typed with blanks.
TEST(KartAdresi, BosParcaBoslukBirakmaz)
{
    const std::tuple<const char*, const char*, const char*, const char*> durumlar[] = {
        {"Cumhuriyet Cad. No:5", "Yenişehir", "Erzurum", "Cumhuriyet Cad. No:5 Yenişehir Erzurum"},
        {"", "Yenişehir", "Erzurum", "Yenişehir Erzurum"},
        {"Atatürk Bulv.", "", "Kars", "Atatürk Bulv. Kars"},
        {"Atatürk Bulv.", " Merkez ", "  Kars", "Atatürk Bulv. Merkez Kars"},
        {"", "", "", ""},
    };
    for (const auto& [a, s, i, b] : durumlar) EXPECT_EQ(KartAdresi(a, s, i), QString::fromUtf8(b)) << b;
}

TEST_F(YatiliOgrenciKartiTest, HerOgrenciTarihiyleListelenir)
{
    grid::Grid g;
    KartGridiniHazirla(g);
    KartOgrencileriniYukle(yil_, g, "14.12.2026");
    EXPECT_EQ(g.maxRows(), 0);  // an empty table: an empty grid
    kartOgr(yil_, 7, "Elif", "Cumhuriyet Cad. No:5", "Yenişehir", "Erzurum", "0");
    kartOgr(yil_, 3, "Ömer", "", "Palandöken", "Erzurum", "3");  // a day student is listed too
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No) VALUES (5)", {}, db::FailOnError);  // only a number
    KartOgrencileriniYukle(yil_, g, "14.12.2026");
    ASSERT_EQ(g.maxRows(), 3);
    const QStringList satir1{"0", "12345678907", "Elif", "Yıldız", "Mustafa", "Erzurum",
                             "Cumhuriyet Cad. No:5 Yenişehir Erzurum", "0442 111 22 33", "14.12.2026", "7"};
    for (int c = 1; c <= kart::KolonSayisi; ++c) EXPECT_EQ(g.text(1, c), satir1.at(c - 1)) << c;
    EXPECT_EQ(g.text(2, kart::Adres), "Palandöken Erzurum");
    EXPECT_EQ(g.text(3, kart::Adi), "");
    EXPECT_EQ(g.text(3, kart::Adres), "");
    EXPECT_EQ(g.text(3, kart::KonaklikNo), "5");
}

TEST_F(YatiliOgrenciKartiTest, OnVeArkaAyniSayidaKartBasar)
{
    YilAyariYaz([](settings::YilAyarlari& a) {
        a.Sb_Sehir = QStringLiteral("ERZURUM");
        a.Sb_OkulIsim = QStringLiteral("Palandöken Anadolu Lisesi");
        a.Sb_OkulMuduru = QStringLiteral("Hüseyin Çelik");
    });
    // In archive mode: the archive's photo folder, not the year's.
    for (qint64 no : {1, 2, 3}) kartOgr(arsiv_, no, QStringLiteral("Öğr%1").arg(no), "Adres", "Semt", "İl");
    fotograf(QStringLiteral("A"), 1);
    fotograf(QString(), 2);  // the year's folder: not the listed file's
    QFile bozuk(QFileInfo(core::OgrenciFotografYolu(3, false, QStringLiteral("A"))).filePath());
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("resim degil");
    bozuk.close();
    grid::Grid g;
    KartGridiniHazirla(g);
    KartOgrencileriniYukle(arsiv_, g, "01.12.2026");
    for (int r = 1; r <= 3; ++r) g.setText(r, kart::Tik, "1");

    auto on = rpt::make<YatiliOgrenciKartiRaporu>(g, QStringLiteral("A"));
    on->run();
    ASSERT_EQ(on->pages().count(), 2) << qPrintable(on->lastError());  // two cards on the first A4 sheet
    const auto& p1 = on->pages().page(0);
    EXPECT_EQ(Metinler(p1, "Label14"), (QStringList{"Öğr1 Yıldız", "Öğr2 Yıldız"}));
    EXPECT_EQ(Metinler(p1, "Label19"), (QStringList{"01.12.2026", "01.12.2026"}));
    EXPECT_EQ(Metinler(p1, "Label1").value(0), "T.C. ERZURUM VALİLİĞİ Palandöken Anadolu Lisesi");
    EXPECT_EQ(Metinler(p1, "Label20").value(0), "Hüseyin Çelik");
    EXPECT_EQ(ResimSayisi(p1), 1);  // card 1 only; card 2's photo is in the other folder
    EXPECT_EQ(ResimSayisi(on->pages().page(1)), 0);  // no picture in the file
    EXPECT_EQ(on->toolbar().tool(21)->caption, "&Kapat");

    auto arka = rpt::make<YatiliOgrenciKartiArkaRaporu>(g);
    arka->run();
    EXPECT_EQ(arka->pages().count(), on->pages().count());
    EXPECT_EQ(Metinler(arka->pages().page(0), "Label26").size(), 2);
    // The left leave table is the same on both sides and prints in the same
    // place on the sheet: its frame and its headings on the back lie where
    // they lie on the front.
    for (const char* ad : {"Shape1", "Label22", "Label25"}) {
        auto kutular = [&](const rpt::Document& d) {
            std::vector<QRectF> b;
            for (const auto& it : d.page(0).items)
                std::visit([&](const auto& x) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, rpt::page::Line>)
                        if (x.name == QLatin1String(ad)) b.push_back(x.box);
                }, it);
            return b;
        };
        const std::vector<QRectF> onde = kutular(on->pages()), arkada = kutular(arka->pages());
        ASSERT_EQ(onde.size(), arkada.size()) << ad;
        ASSERT_FALSE(onde.empty()) << ad;
        for (size_t i = 0; i < onde.size(); ++i) {
            EXPECT_NEAR(arkada[i].left(), onde[i].left(), 1) << ad;
            EXPECT_NEAR(arkada[i].top(), onde[i].top(), 1) << ad;
        }
    }
    for (const auto& [ad, sayfalar] : {std::pair{"Ar_YatiliOgrenciKimlikveIzinKarti", &on->pages()},
                                       std::pair{"Ar_YatiliOgrenciKimlikveIzinKartiArka", &arka->pages()}}) {
        const QString hata = goldens::layoutFaults(QString::fromLatin1(ad), *sayfalar);
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }

    // Nothing ticked: a preview without cards.
    for (int r = 1; r <= 3; ++r) g.setText(r, kart::Tik, "0");
    auto bos = rpt::make<YatiliOgrenciKartiRaporu>(g, QStringLiteral("A"));
    bos->run();
    ASSERT_LE(bos->pages().count(), 1);
    for (int i = 0; i < bos->pages().count(); ++i) EXPECT_TRUE(Metinler(bos->pages().page(i), "Label14").isEmpty());
}

}  // namespace
}  // namespace documentstest
