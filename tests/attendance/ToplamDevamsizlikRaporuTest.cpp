// The two layouts of the total attendance list: a page per room or floor in
// the summary, a band per student with its days in the detailed list, the
// approval lines of both, and their golden page dumps.

#include "attendance/ToplamDevamsizlik.h"
#include "attendance/ToplamDevamsizlikRaporu.h"
#include "attendance/ToplamListesi.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>

namespace {

using namespace attendance;

using testsupport::kYil;

using testsupport::metinler;

// Tops of the boxes of a control on a page (empty texts print nothing).
QList<double> ustler(const rpt::page::Page& p, const QString& ad)
{
    QList<double> l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l << t->box.top();
    return l;
}

QStringList tumSayfalar(rpt::Report& r, const QString& ad)
{
    QStringList l;
    for (int p = 0; p < r.pages().count(); ++p) l << metinler(r.pages().page(p), ad);
    return l;
}

using testsupport::dizi;

void pdfYaz(rpt::Report& r, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r.pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_ATTENDANCE_PDF", ad), "");
}

class ToplamDevamsizlikRaporuTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::Oturum& o = core::oturum();
        for (auto& blok : o.OnayBloklari) blok.fill(QString());
        o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QString(), QString()};
        o.OnayBloklari[2] = {QStringLiteral("Müdür"), QStringLiteral("İkinci"), QString()};
    }

    // Counts `dizi` per student (room or floor in column 1) as the screen
    // does, into the list and detail grids.
    void say(const QList<std::pair<QString, QString>>& ogrenciler)
    {
        QList<ToplamOgrenci> okunan;
        QList<QStringList> satirlar;
        int no = 100;
        for (const auto& [yer, d] : ogrenciler) {
            ++no;
            okunan.append({no, no == 101 ? 4.0 : 0.0, no == 101 ? 1.5 : 0.0, d});
            satirlar.append({yer, QString::number(no), QStringLiteral("Öğrenci%1 Soyadı").arg(no)});
        }
        const Sayim s = DevamsizliklariSay(okunan, 1, 400, kYil, satirlar);
        TabloyuGrideYaz(liste_, s.liste, kListeKolonSayisi);
        TabloyuGrideYaz(detay_, DetayTablosunuDoldur(s.liste, s.gunler), kDetayKolonSayisi);
    }

    grid::Grid liste_, detay_;
};

TEST_F(ToplamDevamsizlikRaporuTest, SummaryStartsAPageWheneverTheFloorChanges)
{
    // Floors 1, 1, 2, 1: three groups in the order of the grid, never sorted.
    say({{"1", dizi({{32, u'D'}, {33, u'd'}, {40, u'E'}})},
         {"1", dizi({{35, u'g'}})},
         {"2", dizi({{34, u'R'}, {36, u'İ'}})},
         {"1", dizi({{50, u'M'}})}});
    auto r = rpt::make<ToplamDevamsizlikRaporu>(liste_, QStringLiteral("13.10.2026"), false);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, 1);
    const QList<QStringList> numaralar = {{"1", "2"}, {"3"}, {"4"}};
    const QStringList yerler = {"1", "2", "1"};
    for (int p = 0; p < 3; ++p) {
        const auto& sayfa = r->pages().page(p);
        EXPECT_EQ(metinler(sayfa, "Label1"), QStringList{"DEVAMSIZLIK LİSTESİ"});
        EXPECT_EQ(metinler(sayfa, "Label22"), QStringList{"KAT"});
        EXPECT_EQ(metinler(sayfa, "PHSINIF"), QStringList{yerler[p]}) << p;
        EXPECT_EQ(metinler(sayfa, "PHTARIH"), QStringList{"13.10.2026"});
        // Running numbers go on across the pages.
        EXPECT_EQ(metinler(sayfa, "MCol1a"), numaralar[p]) << p;
        EXPECT_EQ(metinler(sayfa, "Onay1"), QStringList{"Belletmen Öğretmen"});
        EXPECT_TRUE(metinler(sayfa, "Onay2").join(QString()).isEmpty());
    }
    const auto& ilk = r->pages().page(0);
    EXPECT_EQ(metinler(ilk, "MCol2"), (QStringList{"101", "102"}));
    EXPECT_EQ(metinler(ilk, "MCol3")[0], "Öğrenci101 Soyadı");
    EXPECT_EQ(metinler(ilk, "MCol4")[0], "4");
    EXPECT_EQ(metinler(ilk, "MCol5")[0], "1.5");
    EXPECT_EQ(metinler(ilk, "MCol6")[0], "1.5");
    EXPECT_EQ(metinler(ilk, "MCol17")[0], "1");
    EXPECT_EQ(metinler(ilk, "MCol15")[0], "2.5");  // without the carried-over values
    EXPECT_EQ(metinler(ilk, "MCol9")[1], "0.5");
    EXPECT_TRUE(metinler(ilk, "MCol16").isEmpty());

    const QString hata = goldens::check("arSinifDevamLst.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    pdfYaz(*r, QStringLiteral("arSinifDevamLst"));
}

TEST_F(ToplamDevamsizlikRaporuTest, SummaryWithARoomChosenIsOneGroupHeadedRoom)
{
    say({{"12", dizi({{32, u'D'}})}, {"12", dizi({{33, u'D'}})}, {"12", dizi({{34, u'D'}})}});
    auto r = rpt::make<ToplamDevamsizlikRaporu>(liste_, QStringLiteral("13.10.2026"), true);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages().page(0), "Label22"), QStringList{"ODA"});
    EXPECT_EQ(metinler(r->pages().page(0), "PHSINIF"), QStringList{"12"});
    EXPECT_EQ(metinler(r->pages().page(0), "MCol1a").size(), 3);
}

// A full dormitory: floors of 70, 33 and 52 students. A floor longer than a
// page goes on to the next page under the same floor heading, numbering
// going on; a new floor starts a page. The page check passes on every page.
TEST_F(ToplamDevamsizlikRaporuTest, SummaryOfAFullDormitoryRunsFloorsOverPages)
{
    QList<std::pair<QString, QString>> ogrenciler;
    const int katlar[] = {70, 33, 52};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < katlar[k]; ++i) {
            QString d(374, u' ');
            for (int g = 0; g < i % 7; ++g) d[32 + g * 3] = QStringLiteral("DdRrGgEe").at((i + g) % 8);
            ogrenciler.append({QString::number(k + 1), d});
        }
    say(ogrenciler);
    auto r = rpt::make<ToplamDevamsizlikRaporu>(liste_, QStringLiteral("13.10.2026"), false);
    r->run();
    ASSERT_GE(r->pages().count(), 4) << qPrintable(r->lastError());
    QStringList katSirasi, numaralar;
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        katSirasi << metinler(sayfa, "PHSINIF");
        EXPECT_EQ(metinler(sayfa, "Label22"), QStringList{"KAT"}) << p;
        EXPECT_FALSE(metinler(sayfa, "MCol1a").isEmpty()) << p;
        numaralar << metinler(sayfa, "MCol1a");
    }
    // Every page names its floor; a floor's pages follow one another.
    ASSERT_EQ(katSirasi.size(), r->pages().count());
    EXPECT_EQ(katSirasi.removeDuplicates(), r->pages().count() - 3);
    EXPECT_EQ(katSirasi, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(numaralar.size(), 155);
    EXPECT_EQ(numaralar.constLast(), "155");
    const QString hata = goldens::layoutFaults(QStringLiteral("arSinifDevamLst"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

TEST_F(ToplamDevamsizlikRaporuTest, DetailedPrintsABandPerStudentAndItsDays)
{
    // The middle student has no counted day ("Y" and "I" are not counted).
    say({{"1", dizi({{63, u'd'}, {32, u'g'}, {33, u'E'}})},
         {"1", dizi({{40, u'Y'}, {41, u'I'}})},
         {"2", dizi({{280, u'D'}})}});
    auto r = rpt::make<ToplamDevamsizlikDetayRaporu>(detay_, QStringLiteral("13.10.2026"));
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    const auto& s = r->pages().page(0);
    EXPECT_EQ(metinler(s, "Label22"), QStringList{"KAT"});
    EXPECT_EQ(metinler(s, "Field1"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(s, "Field2"), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(metinler(s, "Field4"), (QStringList{"4", "", ""}));
    EXPECT_EQ(metinler(s, "Field9"), (QStringList{"0.5", "", ""}));
    EXPECT_EQ(metinler(s, "Field16"), (QStringList{"1", "", ""}));  // home leave under "EVCİ"
    EXPECT_EQ(metinler(s, "Field15"), (QStringList{"2", "", "1"}));
    // Student 1: three days in slot order (home leave without a
    // description); student 2: its band over one empty line.
    EXPECT_EQ(metinler(s, "DevamsizlikTarih"), (QStringList{"01/10/2026", "02/10/2026", "01/11/2026", "01/06/2027"}));
    EXPECT_EQ(metinler(s, "DevamsizlikAciklama"),
              (QStringList{"Sabahtan Geç", "Yarım Gün Devamsız", "Tam Gün Devamsız"}));
    const QList<double> bantlar = ustler(s, "Field1");
    ASSERT_EQ(bantlar.size(), 3);
    EXPECT_DOUBLE_EQ(bantlar[1] - bantlar[0], 300 + 3 * 270);
    EXPECT_DOUBLE_EQ(bantlar[2] - bantlar[1], 300 + 270);
    // The detailed list prints the chosen approval block too.
    EXPECT_EQ(metinler(s, "Onay1"), QStringList{"Belletmen Öğretmen"});
}

TEST_F(ToplamDevamsizlikRaporuTest, DetailedRunsOverPagesWithItsGolden)
{
    // 12 students with 1 to 12 days each: the list runs over three pages,
    // every page headed and footed.
    QList<std::pair<QString, QString>> ogrenciler;
    for (int i = 1; i <= 12; ++i) {
        QString d(374, u' ');
        for (int k = 0; k < i; ++k) d[32 + k * 2] = QStringLiteral("DdRrİiGgNnCcSsFfMmEe").at((i + k) % 20);
        ogrenciler.append({QString::number((i - 1) / 4 + 1), d});
    }
    say(ogrenciler);
    auto r = rpt::make<ToplamDevamsizlikDetayRaporu>(detay_, QStringLiteral("13.10.2026"));
    r->run();
    ASSERT_GE(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(tumSayfalar(*r, "Field1").size(), 12);
    EXPECT_EQ(tumSayfalar(*r, "DevamsizlikTarih").size(), 78);
    for (int p = 0; p < r->pages().count(); ++p)
        EXPECT_EQ(metinler(r->pages().page(p), "Onay1"), QStringList{"Belletmen Öğretmen"}) << p;
    // The grey student band is exactly as wide as the table under it.
    const rpt::page::Page& ilk = r->pages().page(0);
    double bantSag = 0, tabloSol = 1e9, tabloSag = 0, bantSol = 0;
    for (const auto& item : ilk.items) {
        if (const auto* b = std::get_if<rpt::page::Rect>(&item); b && b->name == u"GroupHeader1") {
            bantSol = b->box.left();
            bantSag = b->box.right();
        } else if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name.startsWith(u"Baslik")) {
            tabloSol = std::min(tabloSol, t->box.left());
            tabloSag = std::max(tabloSag, t->box.right());
        }
    }
    EXPECT_DOUBLE_EQ(bantSol, tabloSol);
    EXPECT_DOUBLE_EQ(bantSag, tabloSag);
    const QString hata = goldens::check("arSinifDevamLstDetay.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    pdfYaz(*r, QStringLiteral("arSinifDevamLstDetay"));
}

// The detailed list of a full floor: 60 students of 0 to 9 counted days, so
// student bands of every height meet the page feet. No page begins with
// days of a student it does not name, every student and day prints once;
// the page check passes on every page.
TEST_F(ToplamDevamsizlikRaporuTest, DetailedListOfAFullFloorKeepsEachStudentWithHisDays)
{
    QList<std::pair<QString, QString>> ogrenciler;
    int gunler = 0;
    for (int i = 0; i < 60; ++i) {
        QString d(374, u' ');
        const int n = (i * 7) % 10;
        for (int k = 0; k < n; ++k) d[32 + k * 3] = QStringLiteral("DdRrGgEeSs").at((i + k) % 10);
        gunler += n;
        ogrenciler.append({QString::number(1 + i / 20), d});
    }
    say(ogrenciler);
    auto r = rpt::make<ToplamDevamsizlikDetayRaporu>(detay_, QStringLiteral("13.10.2026"));
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    EXPECT_EQ(tumSayfalar(*r, "Field1").size(), 60);
    EXPECT_EQ(tumSayfalar(*r, "DevamsizlikTarih").size(), gunler);
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        EXPECT_EQ(metinler(sayfa, "Onay1"), QStringList{"Belletmen Öğretmen"}) << p;
        // The page's first band is above its first day.
        const QList<double> bantlar = ustler(sayfa, "Field1"), gunUstleri = ustler(sayfa, "DevamsizlikTarih");
        ASSERT_FALSE(bantlar.isEmpty()) << p;
        if (!gunUstleri.isEmpty()) {
            EXPECT_LT(bantlar.front(), gunUstleri.front()) << p;
        }
    }
    const QString hata = goldens::layoutFaults(QStringLiteral("arSinifDevamLstDetay"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

TEST_F(ToplamDevamsizlikRaporuTest, EmptyGridsPrintHeaderAndFooterOnly)
{
    TabloyuGrideYaz(liste_, {}, kListeKolonSayisi);
    TabloyuGrideYaz(detay_, {}, kDetayKolonSayisi);
    auto a = rpt::make<ToplamDevamsizlikRaporu>(liste_, QString(), false);
    auto b = rpt::make<ToplamDevamsizlikDetayRaporu>(detay_, QString());
    for (rpt::Report* r : {static_cast<rpt::Report*>(a.get()), static_cast<rpt::Report*>(b.get())}) {
        r->run();
        ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
        EXPECT_EQ(metinler(r->pages().page(0), "Label1"), QStringList{"DEVAMSIZLIK LİSTESİ"});
        EXPECT_EQ(metinler(r->pages().page(0), "Onay1"), QStringList{"Belletmen Öğretmen"});
        EXPECT_TRUE(metinler(r->pages().page(0), "MCol1a").isEmpty());
        EXPECT_TRUE(metinler(r->pages().page(0), "Field1").isEmpty());
    }
}

}  // namespace
