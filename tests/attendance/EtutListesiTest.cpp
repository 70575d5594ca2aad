// The seating lists of the study halls: the halls (kind 'E', sorted as
// texts), the students of the ticked halls in seat order, and the two
// layouts: one hall to a page, numbering per hall over printed rows, the
// class president, and the photo of NNNNNNNN.JPG in KONAKLIK.MDB's photo
// folder found whatever its letter case, with a golden page dump.

#include "attendance/EtutListesi.h"
#include "attendance/EtutListesiRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/PagePainter.h"
#include "tests/attendance/EtutFisiFixture.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"

#include <QFileInfo>

namespace {

using namespace attendance;
using attendancetest::metinler;

int resimSayisi(const rpt::page::Page& p)
{
    int n = 0;
    for (const auto& item : p.items)
        if (const auto* im = std::get_if<rpt::page::Image>(&item); im && !rpt::pictureOf(*im).isNull()) ++n;
    return n;
}

class EtutSalonListesiTest : public attendancetest::EtutFisiFixture {
protected:
    void SetUp() override
    {
        EtutFisiFixture::SetUp();
        salon("B", "2", "E1", "Kız Etüdü");
        salon("B", "10", "E1", "Büyük Salon");
        salon("A", "1", "101", "Yatakhane", "Y");
        salon("A", "1", "E9", "", "E");
        ogrenci(1, "9-A", "Ali", "Kaya", 101, {"A", "1", "101"});
        ogrenci(2, "9-B", "Ayşe", "Öztürk", 102, {"A", "1", "102"});
        ogrenci(3, "10-A", "Can", "Er", 103, {"A", "2", "201"});
        ogrenci(4, "11-C", "Deniz", "Şahin", 104, {"A", "2", "202"});
        oturt({"B", "2", "E1"}, 3, 2, true);
        oturt({"B", "2", "E1"}, 1, 1);
        oturt({"B", "2", "E1"}, 88, 3);  // no boarding row: left out
        oturt({"B", "10", "E1"}, 4, 1);
        oturt({"B", "10", "E1"}, 2, 2, true);
        oturt({"B", "10", "E1"}, 1, 3);  // seated twice: listed under both
        EtutSalonGridiniHazirla(salonlar_);
        EtutOgrenciGridiniHazirla(liste_);
    }
    QStringList sutun(const grid::Grid& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, c);
        return l;
    }
    grid::Grid salonlar_, liste_;
};

TEST_F(EtutSalonListesiTest, HallsAreTheStudyRoomsSortedAsTextsAndTicked)
{
    EtutSalonlariniYukle(yil_, salonlar_);
    ASSERT_EQ(salonlar_.maxRows(), 3);
    EXPECT_EQ(sutun(salonlar_, kSalonKat), (QStringList{"1", "10", "2"}));
    EXPECT_EQ(sutun(salonlar_, kSalonTik), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(sutun(salonlar_, kSalonEtiket),
              (QStringList{"B:A K:1 O:E9", "Büyük Salon / B:B K:10 O:E1", "Kız Etüdü / B:B K:2 O:E1"}));
    EXPECT_EQ(salonlar_.kind(1, kSalonTik), grid::CellKind::Check);
}

TEST_F(EtutSalonListesiTest, StudentsOfTheTickedHallsInSeatOrder)
{
    EtutSalonlariniYukle(yil_, salonlar_);
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    EXPECT_EQ(sutun(liste_, kListeNo), (QStringList{"4", "2", "1", "1", "3"}));
    EXPECT_EQ(sutun(liste_, kListeTik), (QStringList{"1", "1", "1", "1", "1"}));
    const QStringList ikinci = {"1", "2", "Ayşe Öztürk", "9-B", "A", "1", "102", "Büyük Salon / B:B K:10 O:E1",
                                "B", "10", "E1"};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(liste_.text(2, c), ikinci[c - 1]) << c;
    // An unticked hall is left out when the students are shown again.
    salonlar_.setText(2, kSalonTik, "0");
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    EXPECT_EQ(sutun(liste_, kListeNo), (QStringList{"1", "3"}));
    TumunuIsaretle(salonlar_, false);
    EXPECT_EQ(sutun(salonlar_, kSalonTik), (QStringList{"0", "0", "0"}));
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    EXPECT_EQ(liste_.maxRows(), 0);
}

TEST_F(EtutSalonListesiTest, PlainListNumbersPrintedRowsPerHallOnePageEach)
{
    raporOturumu();
    EtutSalonlariniYukle(yil_, salonlar_);
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    // The first student of the big hall is unticked: numbering still starts at 1.
    liste_.setText(1, kListeTik, "0");
    auto r = rpt::make<EtutListesiRaporu>(liste_, false, yil_, QStringLiteral("05.10.2026"));
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    const auto& p2 = r->pages().page(1);
    EXPECT_EQ(p1.paperSize, 9);
    EXPECT_EQ(metinler(p1, "fldetutadi"), QStringList{"Büyük Salon / B:B K:10 O:E1"});
    EXPECT_EQ(metinler(p1, "fldSiraNo"), (QStringList{"1", "2"}));
    EXPECT_EQ(metinler(p1, "fldKonaklikNo"), (QStringList{"2", "1"}));
    EXPECT_EQ(metinler(p1, "LBL_ONAY12"), QStringList{"Ayşe Öztürk"});
    EXPECT_EQ(metinler(p1, "LBL_BASLIK2"), QStringList{"2026-2027 ÖĞRETİM YILI ETÜT LİSTESİ"});
    EXPECT_EQ(metinler(p1, "fldListeTarihi"), QStringList{"05.10.2026"});
    EXPECT_EQ(metinler(p1, "lblSayi4"), QStringList{"Mevcut"});
    EXPECT_EQ(metinler(p2, "fldetutadi"), QStringList{"Kız Etüdü / B:B K:2 O:E1"});
    EXPECT_EQ(metinler(p2, "fldSiraNo"), (QStringList{"1", "2"}));
    EXPECT_EQ(metinler(p2, "fldAdi"), (QStringList{"Ali Kaya", "Can Er"}));
    EXPECT_EQ(metinler(p2, "LBL_ONAY12"), QStringList{"Can Er"});

    // A hall whose students are all unticked prints nothing; no ticks, no pages.
    for (int row : {2, 3}) liste_.setText(row, kListeTik, "0");
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    EXPECT_EQ(metinler(r->pages().page(0), "fldetutadi"), QStringList{"Kız Etüdü / B:B K:2 O:E1"});
    TumunuIsaretle(liste_, false);
    r->run();
    EXPECT_EQ(r->pages().count(), 0);
}

TEST_F(EtutSalonListesiTest, AHallNoLongerInOdaAndNoPresidentPrintEmptyLines)
{
    EtutSalonlariniYukle(yil_, salonlar_);
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    yil_.execute("DELETE FROM Oda WHERE ODA_Kat_No='10'", {}, db::FailOnError);
    yil_.execute("UPDATE EtutOgrencileri SET Etud_Sinif_Baskani=0 WHERE Etud_Kat_No='2'", {}, db::FailOnError);
    auto r = rpt::make<EtutListesiRaporu>(liste_, false, yil_, QStringLiteral("05.10.2026"));
    r->run();
    ASSERT_EQ(r->pages().count(), 2);
    EXPECT_EQ(metinler(r->pages().page(0), "fldetutadi"), QStringList{});  // empty prints nothing
    EXPECT_EQ(metinler(r->pages().page(0), "LBL_ONAY12"), QStringList{"Ayşe Öztürk"});
    EXPECT_EQ(metinler(r->pages().page(1), "LBL_ONAY12"), QStringList{});
    EXPECT_EQ(metinler(r->pages().page(1), "LBL_ONAY11"), QStringList{"SINIF BAŞKANI (ÖĞRENCİ)"});
}

TEST_F(EtutSalonListesiTest, PhotosComeFromKonaklikPhotoFolderWhateverTheCase)
{
    // Student 2's file in lower case, student 4's only in the archive folder,
    // student 3 has none. Student 1 has a JPG under another name only.
    fotograf("Fotograf", "00000002.jpg", 2);
    fotograf("FotografArsiv", "00000004.JPG", 4);
    fotograf("Fotograf", "00000001.png", 1);
    fotograf("Fotograf", "00000003.JPG.bak", 3);
    EtutSalonlariniYukle(yil_, salonlar_);
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    for (bool arsiv : {false, true}) {
        // The list reads KONAKLIK.MDB: its photos also in archive mode.
        arsivModu(arsiv);
        auto r = rpt::make<EtutListesiRaporu>(liste_, true, yil_, QStringLiteral("05.10.2026"));
        r->run();
        ASSERT_EQ(r->pages().count(), 2);
        EXPECT_EQ(resimSayisi(r->pages().page(0)), 1) << arsiv;  // 4 none, 2 found, 1 none
        EXPECT_EQ(resimSayisi(r->pages().page(1)), 0) << arsiv;
    }
    const QString yol = core::OgrenciFotografYolu(2, false, QString());
    EXPECT_TRUE(yol.endsWith("/Fotograf/2026-2027/00000002.jpg")) << qPrintable(yol);
}

TEST_F(EtutSalonListesiTest, PhotoListGoldenPages)
{
    raporOturumu();
    for (qint64 no : {1, 2, 4}) fotograf("Fotograf", QStringLiteral("%1.JPG").arg(no, 8, 10, QLatin1Char('0')), int(no));
    EtutSalonlariniYukle(yil_, salonlar_);
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    auto r = rpt::make<EtutListesiRaporu>(liste_, true, yil_, QStringLiteral("05.10.2026"));
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(resimSayisi(r->pages().page(0)), 3);
    EXPECT_EQ(resimSayisi(r->pages().page(1)), 1);
    const QString hata = goldens::check("Act_EtutListesi_Resimli.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    {
        EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ATTENDANCE_PDF", QStringLiteral("Act_EtutListesi_Resimli")), "");
        auto d = rpt::make<EtutListesiRaporu>(liste_, false, yil_, QStringLiteral("05.10.2026"));
        d->run();
        EXPECT_EQ(goldens::pdfToFolder(d->pages(), "KONAKLIK_ATTENDANCE_PDF", QStringLiteral("Act_EtutListesi")), "");
    }
}


// A full study hall: the big hall's 75 students run over pages, the girls'
// hall follows on its own pages. Every page is headed by its hall and the
// numbering goes on over the pages of a hall; both layouts pass the page
// check on every page.
TEST_F(EtutSalonListesiTest, AFullHallRunsOverPagesUnderItsName)
{
    raporOturumu();
    const QStringList adlar = {"Zeynep", "Ali", "Can", "Elif", "Mehmet", "Ayşe", "Ömer", "Gül", "İsmail", "Şule"};
    for (int i = 0; i < 95; ++i) {
        const qint64 no = 200 + i;
        ogrenci(no, QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)), adlar[i % 10],
                QStringLiteral("Karadeniz %1").arg(i), 500 + i, {"A", QString::number(1 + i % 3), QString::number(101 + i % 20)});
        if (i < 75) oturt({"B", "10", "E1"}, no, 10 + i, i == 7);
        else oturt({"B", "2", "E1"}, no, 10 + i);
    }
    EtutSalonlariniYukle(yil_, salonlar_);
    EtutOgrencileriniYukle(yil_, salonlar_, liste_);
    const QString resim = fotograf("Fotograf", "ortak.jpg", 5);
    for (bool resimli : {false, true}) {
        SCOPED_TRACE(resimli);
        auto r = rpt::make<EtutListesiRaporu>(liste_, resimli, yil_, QStringLiteral("05.10.2026"),
                                              [&](qint64) { return resim; });
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        QStringList siralar;
        for (int p = 0; p < r->pages().count(); ++p) {
            const auto& sayfa = r->pages().page(p);
            const QStringList salon = metinler(sayfa, "fldetutadi");
            EXPECT_EQ(salon.size(), 1) << "page " << p + 1;
            if (salon.value(0).startsWith(u"Büyük Salon")) siralar << metinler(sayfa, "fldSiraNo");
        }
        // Three seated before and 75 more in the big hall.
        QStringList beklenen;
        for (int i = 1; i <= 78; ++i) beklenen << QString::number(i);
        EXPECT_EQ(siralar, beklenen);
        const QString hata = goldens::layoutFaults(EtutListesiRaporu::LayoutAdi(resimli), r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
        // The count box's captions and the rows keep the engine's room from their rules.
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
}

}  // namespace
