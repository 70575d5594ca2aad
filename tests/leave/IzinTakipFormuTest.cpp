#include "leave/IzinTakipFormu.h"
#include "leave/IzinTakipFormuRaporu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/CardPages.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace leave;

namespace {

class IzinTakipFormuTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The margins file goes to the settings folder; keep it in the scratch folder.
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
        core::Oturum& o = core::oturum();
        o.OkulIsmi = QStringLiteral("KIRIKHAN ANADOLU LİSESİ");
        o.MudurYardimcisi = QStringLiteral("Ayşe Yılmaz");
        o.OkulMuduru = QStringLiteral("Mehmet Demir");
        g_.setMaxCols(kItKolonSayisi);
    }

    // A row of the grid: tick, boarding number, names, class, room, school number.
    void satir(const QString& sec, const QString& no, const QString& adi, const QString& soyadi,
               const QString& adres2 = QString(), const QString& saat = QString(), const QString& tarih = QString())
    {
        const int r = g_.maxRows() + 1;
        g_.setMaxRows(r);
        g_.setText(r, kItSec, sec);
        g_.setText(r, kItKonaklikNo, no);
        g_.setText(r, kItAdSoyad, adi + u' ' + soyadi);
        g_.setText(r, kItOdaNo, QStringLiteral("10%1").arg(r));
        g_.setText(r, kItAdres1, QStringLiteral("Atatürk Cad. No:%1").arg(r));
        g_.setText(r, kItAdres2, adres2);
        g_.setText(r, kItTelefon, QStringLiteral("0326 555 00 0%1").arg(r));
        g_.setText(r, kItOkulNo, QString::number(400 + r));
        g_.setText(r, kItSinif, QStringLiteral("10-A"));
        g_.setText(r, kItAdi, adi);
        g_.setText(r, kItSoyadi, soyadi);
        g_.setText(r, kItDonusSaati, saat);
        g_.setText(r, kItDonusTarihi, tarih);
    }

    // A small JPEG under `ad` in the photo folder of the current mode.
    static void fotograf(const QString& ad, QColor renk)
    {
        ASSERT_TRUE(core::FotografKlasorleriniHazirla());
        QImage foto(84, 99, QImage::Format_RGB32);
        foto.fill(renk);
        {
            QPainter p(&foto);
            p.setBrush(QColor(90, 60, 40));
            p.drawEllipse(22, 15, 40, 46);
            p.drawRect(14, 64, 56, 35);
        }
        const QString klasor = core::OgrenciFotografYolu(0);
        ASSERT_TRUE(foto.save(klasor + ad, "JPEG")) << qPrintable(klasor + ad);
    }

    // The photo items of each page, by page: "-" for none.
    static QStringList fotograflar(const rpt::Document& d)
    {
        QStringList s;
        for (int i = 0; i < d.count(); ++i)
            s << QString(rpt::dumpPage(d.page(i), i + 1).count(QLatin1String("image Img_Foto")), u'x');
        return s;
    }

    grid::Grid g_;
};

TEST_F(IzinTakipFormuTest, CardsAreTheRowsTickedExactlyOne)
{
    satir("1", "123", "Ali", "Kaya");
    satir("0", "124", "Veli", "Can");
    satir("", "125", "Can", "Öz");
    satir("1", "126", "Ömer", "Şen");
    satir(" 1", "127", "Deniz", "Ak");
    const auto k = IzinTakipKartlari(g_);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].konaklikNo, "123");
    EXPECT_EQ(k[0].odaNo, "101");
    EXPECT_EQ(k[0].okulNo, "401");
    EXPECT_EQ(k[1].adi, "Ömer");
    EXPECT_EQ(k[1].soyadi, "Şen");
}

// The grid row of the list query: trimmed addresses, Null as empty, the
// school number as a whole number ("0" when missing or not a number).
TEST_F(IzinTakipFormuTest, ListRowFromTheQueryRecord)
{
    const struct {
        QVariant okulNo;
        const char* beklenen;
    } okulNolari[] = {{QVariant("123"), "123"}, {QVariant(" 45 "), "45"}, {QVariant("12a"), "0"},
                      {QVariant(""), "0"},       {QVariant(), "0"},        {QVariant(77), "77"}};
    for (const auto& c : okulNolari) {
        QVariantMap k{{"A_Ogr_Konaklik_No", 123},
                      {"Ogr_Adi", "Ali"},
                      {"Ogr_Soyadi", "Kaya"},
                      {"A_Ogr_Oda_No", "101"},
                      {"A_Ogr_Evci_Adres_1", "  Atatürk Cad.  "},
                      {"A_Ogr_Evci_Adres_2", QVariant()},
                      {"A_Ogr_Evci_Adres_3", "   "},
                      {"A_EVCIAKRABALIKDERECE", QVariant()},
                      {"Ogr_Telefon", "0326"},
                      {"Ogr_Numarasi", c.okulNo},
                      {"Ogr_Sinif", " 10-A "}};
        const QStringList s = IzinTakipSatiri(k);
        ASSERT_EQ(s.size(), kItKolonSayisi);
        const auto h = [&](int c) { return s[c - 1]; };
        EXPECT_EQ(h(kItOkulNo), c.beklenen) << qPrintable(c.okulNo.toString());
        EXPECT_EQ(h(kItSec), "");
        EXPECT_EQ(h(kItKonaklikNo), "123");
        EXPECT_EQ(h(kItAdSoyad), "Ali Kaya");
        EXPECT_EQ(h(kItAdres1), "Atatürk Cad.");
        EXPECT_EQ(h(kItAdres2), "");
        EXPECT_EQ(h(kItAdres3), "");
        EXPECT_EQ(h(kItAkrabalik), "");
        EXPECT_EQ(h(kItSinif), "10-A");
        EXPECT_EQ(h(kItDonusSaati), "");
        EXPECT_EQ(h(kItDonusTarihi), "");
    }
}

// Front and back print from the snapshot of the first print: a tick changed
// between the two runs changes neither, so their sheet counts match.
TEST_F(IzinTakipFormuTest, FrontAndBackPrintTheSameSnapshot)
{
    for (int i = 1; i <= 5; ++i)
        satir("1", QString::number(200 + i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i));
    IzinTakipBaskisi baski;
    EXPECT_FALSE(baski.AlindiMi());
    auto on = rpt::make<IzinTakipFormuOnyuz>(baski.Kartlar(g_));
    on->run();
    EXPECT_EQ(on->pages().count(), 3) << qPrintable(on->lastError());

    g_.setText(5, kItSec, "0");
    g_.setText(4, kItSec, "0");
    auto arka = rpt::make<IzinTakipFormuArkaYuz>(baski.Kartlar(g_).size());
    arka->run();
    EXPECT_EQ(arka->pages().count(), 3) << qPrintable(arka->lastError());
    // Printing the front again prints the same cards.
    on->run();
    EXPECT_EQ(on->pages().count(), 3);
    EXPECT_NE(rpt::dump(on->pages()).indexOf("Ad5"), -1);

    // A new list takes a new snapshot at its first print.
    baski.Sifirla();
    EXPECT_EQ(baski.Kartlar(g_).size(), 3u);

    // No ticked row: the preview opens without a band on either side.
    IzinTakipBaskisi bos;
    grid::Grid hic;
    auto onBos = rpt::make<IzinTakipFormuOnyuz>(bos.Kartlar(hic));
    onBos->run();
    EXPECT_EQ(rpt::dump(onBos->pages()).count("fldOgrAdi"), 0);
}

// Photos come from the current mode's folder, in any letter case of the
// name; a card without one shows no picture, never the previous card's.
TEST_F(IzinTakipFormuTest, PhotosFoundInTheModesFolderInAnyCase)
{
    fotograf("00000123.jpg", QColor(180, 200, 230));
    fotograf("00000124.JPG", QColor(200, 180, 160));
    arsivModu(true);
    fotograf("00000125.Jpg", QColor(160, 220, 160));
    arsivModu(false);
    satir("1", "123", "Ali", "Kaya");
    satir("1", "124", "Veli", "Can");
    satir("1", "125", "Can", "Öz");
    satir("1", "abc", "Deniz", "Ak");
    IzinTakipBaskisi baski;
    auto on = rpt::make<IzinTakipFormuOnyuz>(baski.Kartlar(g_));
    on->run();
    EXPECT_EQ(fotograflar(on->pages()), QStringList({"xx", ""}));

    arsivModu(true);
    on->run();
    EXPECT_EQ(fotograflar(on->pages()), QStringList({"", "x"}));
    // The real spelling is kept: nothing was renamed or upper-cased on disk.
    EXPECT_TRUE(QFile::exists(core::OgrenciFotografYolu(0) + "00000125.Jpg"));
}

// The pages of both sides, item by item, against reference dumps in data/
// (KONAKLIK_REGEN_GOLDEN=1 writes them anew); PDFs for looking at go to
// KONAKLIK_LEAVE_PDF when set.
TEST_F(IzinTakipFormuTest, LayoutPagesMatchTheirReferenceDumps)
{
    fotograf("00000123.jpg", QColor(180, 200, 230));
    satir("1", "123", "Ali", "Kaya", QString(), "17:30", "13.12.2026");
    satir("0", "124", "Veli", "Can");
    satir("1", "125", "Ayşe Gül", "Öztürk", QStringLiteral("Kırıkhan / HATAY"));
    satir("1", "126", "Ömer", "Şen");
    IzinTakipBaskisi baski;
    auto on = rpt::make<IzinTakipFormuOnyuz>(baski.Kartlar(g_));
    on->run();
    ASSERT_EQ(on->pages().count(), 2) << qPrintable(on->lastError());
    EXPECT_TRUE(goldens::check("Act_IzinTakipFormuOnyuz.txt", on->pages()).isEmpty()) << qPrintable(goldens::check("Act_IzinTakipFormuOnyuz.txt", on->pages()));
    auto arka = rpt::make<IzinTakipFormuArkaYuz>(baski.Kartlar(g_).size());
    arka->run();
    ASSERT_EQ(arka->pages().count(), 2) << qPrintable(arka->lastError());
    EXPECT_TRUE(goldens::check("Act_IzinTakipFormuArkaYuz.txt", arka->pages()).isEmpty()) << qPrintable(goldens::check("Act_IzinTakipFormuArkaYuz.txt", arka->pages()));

    const QString klasor = qEnvironmentVariable("KONAKLIK_LEAVE_PDF", dir_.path());
    EXPECT_EQ(goldens::pdf(on->pages(), klasor + "/Act_IzinTakipFormuOnyuz.pdf"), "");
    EXPECT_EQ(goldens::pdf(arka->pages(), klasor + "/Act_IzinTakipFormuArkaYuz.pdf"), "");
}

// The forms of a dormitory's home-leave students: both sides run over three
// pages, print every card once, in order and whole, and pass the page check;
// each back lies behind its front. Long names and addresses, capitals with
// dots and cedillas, an empty return date and missing photos among them.
TEST_F(IzinTakipFormuTest, FullDormitoryFormsPrintWholeAndPaired)
{
    for (int i = 1; i <= 30; ++i) {
        const QString no = QString::number(300 + i);
        if (i % 4 != 1) fotograf(QStringLiteral("00000%1.jpg").arg(no), QColor::fromHsv((i * 37) % 360, 120, 220));
        const bool uzun = i % 5 == 0, buyuk = i % 7 == 0;
        const QString adi = uzun ? QStringLiteral("Abdurrahman Muhammed Emre")
                            : buyuk ? QStringLiteral("İSMAİL ÖMÜR")
                                    : QStringLiteral("Ayşe Gül");
        const QString soyadi = uzun ? QStringLiteral("Karamanoğulları Çağlayangil")
                               : buyuk ? QStringLiteral("ÇAĞLAYAN ŞİMŞEKGÜL")
                                       : QStringLiteral("Öztürk");
        const QString adres2 =
            uzun ? QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi Gül Sokak No: 15 Daire: 7 Kahramanmaraş")
                 : QString();
        // Every third without a return date and time.
        const bool donuslu = i % 3 != 0;
        satir(i % 9 == 4 ? "0" : "1", no, adi, soyadi, adres2, donuslu ? QStringLiteral("17:30") : QString(),
              donuslu ? QStringLiteral("13.12.2026") : QString());
        g_.setText(g_.maxRows(), kItSinif, QStringLiteral("Hazırlık-Ğ"));
    }
    core::oturum().OkulIsmi = QStringLiteral("KIRIKHAN ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ PANSİYON MÜDÜRLÜĞÜ");
    core::oturum().MudurYardimcisi = QStringLiteral("Ayşegül Karaosmanoğlu Çınar");
    IzinTakipBaskisi baski;
    const std::vector<IzinTakipKarti>& kartlar = baski.Kartlar(g_);
    QStringList numaralar;
    for (const IzinTakipKarti& k : kartlar) numaralar << k.okulNo;
    auto on = rpt::make<IzinTakipFormuOnyuz>(kartlar);
    auto arka = rpt::make<IzinTakipFormuArkaYuz>(kartlar.size());
    const struct {
        const char* ad;
        rpt::Report* rapor;
        cardpages::Card kart;
    } yuzler[] = {{"Act_IzinTakipFormuOnyuz", on.get(), {"SolPanel", "lblOkulMd", "fldOkulNo"}},
                  {"Act_IzinTakipFormuArkaYuz", arka.get(), {"SolTablo", "SagTablo", ""}}};
    for (const auto& y : yuzler) {
        SCOPED_TRACE(y.ad);
        y.rapor->run();
        ASSERT_GE(y.rapor->pages().count(), 3) << qPrintable(y.rapor->lastError());
        const QString kartHatasi = cardpages::faults(y.rapor->pages(), y.kart, numaralar);
        EXPECT_TRUE(kartHatasi.isEmpty()) << qPrintable(kartHatasi);
        const QString hata = goldens::layoutFaults(QString::fromLatin1(y.ad), y.rapor->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
    // The back's bands are 45 twips taller than the front's: its second
    // card stands that much lower, well within a printer's own registration.
    const QString eslesme = cardpages::pairingFaults(on->pages(), QStringLiteral("SolPanel"), arka->pages(),
                                                     QStringLiteral("SolTablo"), 120);
    EXPECT_TRUE(eslesme.isEmpty()) << qPrintable(eslesme);
}

}  // namespace
