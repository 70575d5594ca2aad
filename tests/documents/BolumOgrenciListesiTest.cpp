// The student list by school department: schools and departments by number,
// the ticked-department list, the checks in their order, the query (the
// department IN list, the boarding-type condition, departments of the chosen
// school only), the printed words and the layout.

#include "documents/BolumOgrenciListesi.h"
#include "documents/OkulBolumOgrenciListesiRaporu.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/documents/DurumFixture.h"
#include "tests/documents/OgrenciListeFixture.h"
#include "tests/platform/report/Golden.h"

#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;
using documenttest::metinler;

// Puts the sample schools on top of the base fixture's scratch data, so the tests that read yil_
// share the same schools, departments and students. Tests that need other rows build them by hand
// instead of adding them to the year file.
class BolumOgrenciListesiTest : public OgrenciListeFixture {
protected:
    void SetUp() override
    {
        OgrenciListeFixture::SetUp();
        // yil_ comes from the base fixture, so the sample rows can go in only after the base
        // set-up has run.
        ornekOkullar(yil_);
    }
    // Flattens each student to "name surname/department", for example "Ayşe Yılmaz/Sayısal". One
    // list comparison then checks who was found, in which order, and which department name was
    // joined to each.
    QStringList adlar(const QList<BolumOgrencisi>& l)
    {
        QStringList out;
        for (const auto& o : l)
            out << o.adi + u' ' + o.soyadi + u'/' + o.bolum;
        return out;
    }
};

TEST_F(BolumOgrenciListesiTest, OkullarNumarayaGoreAdsizOkulYok)
{
    QStringList l;
    for (const BolumOkulu& o : BolumOkullari(yil_))
        l << QString::number(o.no) + u' ' + o.adi;
    // The numbers go 1, 2, 4: a school that is left out leaves a gap, and the others keep their
    // own numbers rather than their places in the list.
    EXPECT_EQ(l, (QStringList{"1 Merkez Anadolu Lisesi", "2 Atatürk Mesleki ve Teknik Anadolu Lisesi", "4 Fen Lisesi"}));

    grid::Grid g;
    BolumGridiniHazirla(g);
    BolumGridiniDoldur(g, OkulBolumleri(yil_, 1));
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(2, bolumliste::BolumAdi), "Eşit Ağırlık");  // the table's order: by number
    EXPECT_EQ(g.text(2, bolumliste::BolumNo), "2");
    // A fresh fill writes "0" in the tick cell, not an empty text. Unticking all rows leaves an
    // empty text instead, so code that reads ticks has to take both as unticked.
    EXPECT_EQ(g.text(3, bolumliste::Secim), "0");
    // Filling replaces what the grid held: the three rows of school 1 go away, and a school with
    // no departments leaves no row at all.
    BolumGridiniDoldur(g, OkulBolumleri(yil_, 4));
    EXPECT_EQ(g.maxRows(), 0);
}

TEST_F(BolumOgrenciListesiTest, IsaretliBolumListesiIzgaraSirasiyla)
{
    grid::Grid g;
    BolumGridiniHazirla(g);
    QList<OkulBolumu> b;
    // Row i holds department i, so the clicked rows and the expected department numbers below can
    // be read as the same numbers.
    for (int i = 1; i <= 10; ++i)
        b.push_back({i, QStringLiteral("Bölüm %1").arg(i)});
    BolumGridiniDoldur(g, b);
    IsaretIzgarasi isaret(g, BolumIsaretAyarlari());
    // Each case gives the rows clicked, in click order, and the departments that must come out.
    // Clicks on 9, 2, 5 give 2, 5, 9, because the list is gathered from the grid top to bottom.
    // Two clicks on row 3 cancel out and give an empty list.
    struct {
        QList<int> tiklanan;
        QList<qint64> liste;
    } durumlar[] = {{{}, {}}, {{5}, {5}}, {{9, 2, 5}, {2, 5, 9}}, {{3, 3}, {}}, {{1, 10}, {1, 10}}};
    for (const auto& d : durumlar) {
        // Filling again clears the ticks of the case before. Without it row 5 would still be
        // ticked when 9, 2, 5 are clicked, and the click on 5 would untick it, leaving 2 and 9.
        BolumGridiniDoldur(g, b);
        for (int r : d.tiklanan)
            isaret.satirTiklandi(r);
        EXPECT_EQ(BolumListesiniOlustur(g), d.liste);
        EXPECT_EQ(SeciliBolumVarmi(g), !d.liste.isEmpty());
    }
    // Tick all, then untick all: the ticks go empty, the caption comes back.
    EXPECT_EQ(isaret.dugmeYazisi(), kTumBolumlerIsaretli);
    // With rows 1 and 10 already ticked, the button ticks all the rest and does not invert row by
    // row; inverting would leave 8 departments, not 10.
    isaret.tumunuDegistir();
    EXPECT_EQ(BolumListesiniOlustur(g).size(), 10);
    EXPECT_EQ(isaret.dugmeYazisi(), kTumBolumlerIsaretsiz);
    isaret.tumunuDegistir();
    EXPECT_EQ(g.text(4, bolumliste::Secim), "");
    // The first click starts from the empty text that unticking all left, and must tick the row;
    // the second takes the tick off again.
    isaret.satirTiklandi(4);
    isaret.satirTiklandi(4);  // a click unticks with "0"
    EXPECT_EQ(g.text(4, bolumliste::Secim), "0");
    EXPECT_FALSE(SeciliBolumVarmi(g));
    g.setMaxRows(0);
    isaret.tumunuDegistir();  // an empty grid keeps the caption
    EXPECT_EQ(isaret.dugmeYazisi(), kTumBolumlerIsaretli);
}

TEST_F(BolumOgrenciListesiTest, SecimlerSirasiylaDenetlenir)
{
    // Some cases break more than one rule, to show which is reported first. The first has no
    // school and an impossible date as well, and the school is named. The fourth has neither a
    // boarding type nor a department, and the boarding type is named. The last shows that one of
    // the two boarding types is enough.
    struct {
        BolumSecimi s;
        BolumSecimHatasi h;
    } durumlar[] = {
        {{false, "31.02.2024", false, false, false}, BolumSecimHatasi::Okul},
        {{true, "31.02.2024", true, true, true}, BolumSecimHatasi::Tarih},
        {{true, "__.__.____", true, true, true}, BolumSecimHatasi::Tarih},
        {{true, "14.12.2026", false, false, false}, BolumSecimHatasi::YatiliDurumu},
        {{true, "14.12.2026", false, true, false}, BolumSecimHatasi::Bolum},
        {{true, "14.12.2026", true, false, true}, BolumSecimHatasi::Yok},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SecimleriKontrolEt(d.s), d.h) << qPrintable(d.s.tarih);
    EXPECT_EQ(SecimHatasiMesaji(BolumSecimHatasi::YatiliDurumu), "Lütfen yatılı durumu seçeneği seçiniz.");
    EXPECT_EQ(SecimHatasiMesaji(BolumSecimHatasi::Bolum), "Seçili bölüm bulunamadı. Lütfen bölüm seçiniz.");
}

TEST_F(BolumOgrenciListesiTest, SorguOkulBolumVeYatiliDurumu)
{
    // The conditions narrow together, and an empty one matches nobody: with no boarding type
    // chosen, or with an empty department list, the result is empty rather than everyone in the
    // school. The expected names are compared in order.
    struct {
        qint64 okul;
        QList<qint64> bolumler;
        bool parali, parasiz;
        QStringList beklenen;
    } durumlar[] = {
        // Department 5 of school 1 is not among its departments; the
        // scholarship holder (type 2) is never listed.
        {1, {1, 2, 3}, true, true, {"Ayşe Yılmaz/Sayısal", "Mehmet Çelik/Eşit Ağırlık", "Zeynep Şahin/Sayısal"}},
        {1, {1, 2, 3}, false, true, {"Ayşe Yılmaz/Sayısal"}},
        {1, {1, 2, 3}, true, false, {"Mehmet Çelik/Eşit Ağırlık", "Zeynep Şahin/Sayısal"}},
        {1, {2}, true, true, {"Mehmet Çelik/Eşit Ağırlık"}},
        // The same numbers in school 2 name school 2's departments; the day
        // student (type 3) is left out.
        {2, {1, 2, 5}, true, true, {"Can Demir/Bilişim Teknolojileri", "Elif Kaya/Elektrik-Elektronik Teknolojisi Alanı"}},
        {2, {1, 2}, false, false, {}},
        {1, {}, true, true, {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(adlar(BolumOgrencileri(yil_, d.okul, d.bolumler, d.parali, d.parasiz)), d.beklenen)
            << d.okul << " " << d.parali << d.parasiz;
}

TEST_F(BolumOgrenciListesiTest, CinsiyetVeTurYazilariKodTablosundan)
{
    // An empty or unknown code gives an empty text, so the raw code never reaches the paper.
    const std::pair<const char*, const char*> cinsiyet[] = {{"E", "ERKEK"}, {"K", "KIZ"}, {"", ""}, {"X", ""}};
    for (const auto& [kod, yazi] : cinsiyet)
        EXPECT_EQ(BolumCinsiyetYazisi(kod), yazi) << kod;
    const std::pair<const char*, const char*> tur[] = {
        {"0", "Parasız Yatılı"}, {"1", "Paralı Yatılı"}, {"", ""}, {"x", ""}};
    for (const auto& [kod, yazi] : tur)
        EXPECT_EQ(BolumTurYazisi(kod), yazi) << kod;
}

TEST_F(BolumOgrenciListesiTest, RaporSiraNumarasiKelimelerVeOnaylar)
{
    // This is a reference into the session, so the blocks are changed there, before the report is
    // made and run. Block 2's name is looked for on the page below; block 3 stays blank.
    auto& b = core::oturum().OnayBloklari;
    b[1] = {"Hazırlayan", "Ayşe Öztürk", "Belletmen Öğretmen"};
    b[2] = {"Kontrol Eden", "Mehmet Çınar", "Müdür Yardımcısı"};
    b[3] = {"", "", ""};
    QList<BolumOgrencisi> satirlar = BolumOgrencileri(yil_, 1, {1, 2, 3}, true, true);
    // The fourth row is added by hand, because none of the three queried students has a department
    // name too long for its column.
    satirlar.push_back({"Uzun", "Bölümlü", "Elektrik-Elektronik Teknolojisi Alanı", "12-A", "E", "0"});
    auto r = rpt::make<OkulBolumOgrenciListesiRaporu>(satirlar, "Merkez Anadolu Lisesi", "14.12.2026");
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "SIRANO"), (QStringList{"1", "2", "3", "4"}));
    // The third student's sex code gives no word. Her empty text keeps its place in the list, so
    // the words stay in line with the rows.
    EXPECT_EQ(metinler(r->pages(), "CINSIYETI"), (QStringList{"KIZ", "ERKEK", "", "ERKEK"}));
    EXPECT_EQ(metinler(r->pages(), "ACIKLAMA"),
              (QStringList{"Parasız Yatılı", "Paralı Yatılı", "Paralı Yatılı", "Parasız Yatılı"}));
    // A department longer than its column prints whole on two lines.
    EXPECT_EQ(metinler(r->pages(), "BOLUMU").last(), "Elektrik-Elektronik Teknolojisi|Alanı");
    EXPECT_EQ(metinler(r->pages(), "OKULADI"), QStringList{"Merkez Anadolu Lisesi"});
    EXPECT_EQ(metinler(r->pages(), "LISTETARIH"), QStringList{"14.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "txtOnay22"), QStringList{"Mehmet Çınar"});
    // The check returns an empty text when the pages match the stored ones, and otherwise the
    // message shown on failure.
    const QString hata = goldens::check("Act_OkulBolumOgrenciLst.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    // The PDF is written only when the variable names a folder; an ordinary run leaves no file
    // behind.
    if (!klasor.isEmpty()) {
        EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/Act_OkulBolumOgrenciLst.pdf"), "");
    }

    r->restart();  // a second run numbers from 1 again
    EXPECT_EQ(metinler(r->pages(), "SIRANO").first(), "1");
    // Four and not eight: the second run replaces the pages of the first instead of adding to
    // them.
    EXPECT_EQ(metinler(r->pages(), "SIRANO").size(), 4);

    // Sixty rows run over two pages, numbered on.
    QList<BolumOgrencisi> cok;
    for (int i = 0; i < 60; ++i)
        cok.push_back({QStringLiteral("Öğrenci%1").arg(i), "Çınar", "Sayısal", "9-A", "K", "1"});
    auto u = rpt::make<OkulBolumOgrenciListesiRaporu>(cok, "Merkez Anadolu Lisesi", "__.__.____");
    u->run();
    // The test stops here if there is only one page, since the checks below look at the second.
    ASSERT_GE(u->pages().count(), 2);
    EXPECT_EQ(metinler(u->pages(), "SIRANO").last(), "60");
    // An empty date box prints nothing, never its placeholder.
    EXPECT_EQ(metinler(u->pages(), "LISTETARIH", 1), QStringList{});
}

}  // namespace
}  // namespace documentstest
