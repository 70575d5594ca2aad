// The meal tickets: ticked rows in grid order, eight a page filled down the
// left column and then down the right one (ten tickets: 8 + 2), every ticket
// with the school, month and deputy head; and the staff rows.

#include "documents/YemekFisi.h"
#include "documents/YemekFisiRaporu.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/duty/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"

namespace {

using namespace documents;

// Fixture with a five-column grid and a session that holds the school and the deputy head. The
// session texts are set before a report is made, because the tests expect them printed on the
// tickets.
class YemekFisiTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.OkulIsmi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
        o.MudurYardimcisi = QStringLiteral("Hatice Demir");
        g_.setMaxCols(5);
    }
    // Appends one row at the end of the grid: the tick in column 1, the row number in column 2,
    // the name in column 3. The grid is lengthened before the cells are set, so that r exists.
    void satir(const QString& ad, bool isaretli = true)
    {
        const int r = g_.maxRows() + 1;
        g_.setMaxRows(r);
        g_.setText(r, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
        g_.setText(r, 2, QString::number(r));
        g_.setText(r, 3, ad);
    }
    grid::Grid g_;
};

// Left edges of the tickets printed, page by page.
QList<QList<int>> soller(const rpt::Document& d)
{
    // One inner list per page, added even if the page has no ticket, so an index into l is the
    // page's index. The edges are cut to whole numbers for exact comparison.
    QList<QList<int>> l;
    for (int i = 0; i < d.count(); ++i) {
        l.append(QList<int>());
        for (const auto& item : d.page(i).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == "FLD_AD_SOYAD")
                l.last() << int(t->box.left());
    }
    return l;
}

TEST_F(YemekFisiTest, TenTicketsGiveEightAndTwoFilledDownThenAcross)
{
    // Eleven rows with row 4 unticked leave ten tickets: eight on the first page, two on the
    // second.
    for (int i = 1; i <= 11; ++i) satir(QStringLiteral("Kişi %1").arg(i), i != 4);
    auto r = rpt::make<YemekFisiRaporu>(g_, QStringLiteral("2027/Mart"));
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto s = soller(r->pages());
    ASSERT_EQ(s.size(), 2);
    ASSERT_EQ(s[0].size(), 8);
    EXPECT_EQ(s[1].size(), 2);
    // The first four tickets share the left column's edge and the next four lie 5520 further
    // right. The size asserted above keeps i + 4, at most 7, inside the list.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[0][i], s[0][0]) << i;
        EXPECT_EQ(s[0][i + 4], s[0][0] + 5520) << i;
    }
    const QStringList adlar = dutytest::metinler(r->pages(), "FLD_AD_SOYAD");
    EXPECT_EQ(adlar.first(), QStringLiteral("Kişi 1"));
    EXPECT_EQ(adlar.at(3), QStringLiteral("Kişi 5"));  // the unticked row prints no ticket
    EXPECT_EQ(adlar.last(), QStringLiteral("Kişi 11"));
    EXPECT_EQ(dutytest::metinler(r->pages(), "FLD_YIL_AY").last(), QStringLiteral("2027/Mart"));
    EXPECT_EQ(dutytest::metinler(r->pages(), "LBL_BASLIK1").first(), QStringLiteral("ATATÜRK ANADOLU LİSESİ"));
    EXPECT_EQ(dutytest::metinler(r->pages(), "FLD_ONAY1").first(), QStringLiteral("Hatice Demir"));
    const QString hata = goldens::check("Ar_YemekFisi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DOCUMENTS_PDF", QStringLiteral("Ar_YemekFisi")), "");
}

TEST_F(YemekFisiTest, NoTickedRowGivesNoTicket)
{
    satir(QStringLiteral("Kişi"), false);
    auto r = rpt::make<YemekFisiRaporu>(g_, QStringLiteral("2027/Mart"));
    r->run();
    EXPECT_TRUE(dutytest::metinler(r->pages(), "FLD_AD_SOYAD").isEmpty());
}

TEST_F(YemekFisiTest, EveryStaffMemberAnEmptySurnameLeavesTheNameAlone)
{
    // The blanks round ' Ayşe ' must go, and the NULL surname must leave no blank after the name:
    // 'Mehmet', not 'Mehmet '.
    yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7001, ' Ayşe ', 'Kaya'), (7002, 'Mehmet', NULL)",
                 {}, db::FailOnError);
    const std::vector<QStringList> s = YemekFisiGorevlileri(yil_);
    ASSERT_EQ(s.size(), 2u);
    // A row holds the number, the joined name, then name and surname apart.
    EXPECT_EQ(s[0], (QStringList{"7001", "Ayşe Kaya", "Ayşe", "Kaya"}));
    EXPECT_EQ(s[1], (QStringList{"7002", "Mehmet", "Mehmet", ""}));
}

}  // namespace
