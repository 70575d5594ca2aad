/*
 * Drives the home-leave student picker on its own against seeded student data, through its boxes,
 * buttons and grid. Each test builds the panel with two query fragments and a row callback, types
 * or clicks as a clerk would, then reads the grid back as column lists. The panel has to be built
 * before the grid can be read, and answers to message boxes are queued before the action that
 * raises them.
 */
#include "leave/ui/EvciSecimPaneli.h"

#include "platform/db/Value.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/leave/EvciFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace leave;

namespace {

class EvciSecimPaneliTest : public leavetest::EvciFixture {
protected:
    void SetUp() override
    {
        EvciFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ornekYurt(yil_);
    }
    void TearDown() override
    {
        // Reverse of SetUp: the panel goes first, while the prompter and the fixture it was built
        // on still exist.
        panel_.reset();
        use_.reset();
        EvciFixture::TearDown();
    }
    // Each call replaces the previous panel, so a reference from an earlier call dangles.
    EvciSecimPaneli& panel()
    {
        EvciPaneliAyarlari a;
        a.kolonlar = {"Konaklik No", "Adı"};
        a.secilenler = "SELECT A_Ogr_Konaklik_No, Ogr_Adi";
        a.siralama = " ORDER BY A_Ogr_Konaklik_No";
        // The values follow the order of the selected fields and of the column titles; changing
        // one means changing all three.
        a.satirDoldur = [](db::Recordset& rs) {
            return QStringList{rs.fields(0).value().asString(), rs.fields(1).value().asString()};
        };
        panel_ = std::make_unique<EvciSecimPaneli>(a);
        panel_->resize(900, 500);
        panel_->BinalariDoldur();
        return *panel_;
    }
    // Rows count from 1 because row 0 is the header. Column 1 holds the tick, so the callback's
    // first value, the number, is in column 2.
    QStringList kolon(int c)
    {
        QStringList out;
        const grid::Grid& g = panel_->izgara();
        for (int r = 1; r <= g.maxRows(); ++r)
            out << g.text(r, c);
        return out;
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
    std::unique_ptr<EvciSecimPaneli> panel_;
};

TEST_F(EvciSecimPaneliTest, ZincirliKutular)
{
    EvciSecimPaneli& p = panel();
    ASSERT_EQ(p.cmb_binano_katno[0]->count(), 2);
    p.cmb_binano_katno[0]->setCurrentIndex(0);
    // In Qt, setCurrentIndex does not emit activated, which is kept for user choices, so the test
    // emits it to set off the refill.
    emit p.cmb_binano_katno[0]->activated(0);
    EXPECT_EQ(p.cmb_binano_katno[1]->count(), 2);
    p.cmb_binano_katno[1]->setCurrentIndex(0);
    emit p.cmb_binano_katno[1]->activated(0);
    EXPECT_EQ(p.cmb_binano_katno[2]->count(), 2);
    p.cmb_binano_katno[2]->setEditText("102");
    // A new building blanks the floor and room boxes and refills the floors.
    p.cmb_binano_katno[0]->setCurrentIndex(1);
    emit p.cmb_binano_katno[0]->activated(1);
    EXPECT_EQ(p.cmb_binano_katno[1]->currentText(), "");
    EXPECT_EQ(p.cmb_binano_katno[2]->currentText(), "");
    EXPECT_EQ(p.cmb_binano_katno[2]->count(), 0);
    EXPECT_EQ(p.cmb_binano_katno[1]->count(), 1);
    // Typing one character refills at once.
    QTest::keyClicks(p.cmb_binano_katno[1]->lineEdit(), "1");
    EXPECT_EQ(p.cmb_binano_katno[2]->count(), 1);
}

TEST_F(EvciSecimPaneliTest, GosterIsaretlerVeTiklamalar)
{
    EvciSecimPaneli& p = panel();
    const QString ilk = p.Command3->text();
    p.cmb_binano_katno[0]->setEditText("A");
    p.cmb_binano_katno[1]->setEditText("1");
    p.Cmd_Goster->click();
    // 90 before 100 shows numeric ordering; sorted as text, 90 would come last.
    EXPECT_EQ(kolon(2), (QStringList{"90", "100", "101"}));
    EXPECT_EQ(kolon(1), (QStringList{"1", "1", "1"}));
    // Listed rows start ticked, so the first click clears them all and the caption flips to offer
    // ticking.
    p.Command3->click();
    EXPECT_EQ(kolon(1), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(p.Command3->text(), "Tüm Öğrenciler İş&aretli");
    // click takes column then row, the opposite of text(row, column): this ticks row 2 through its
    // name column.
    p.izgara().click(3, 2);
    EXPECT_EQ(p.isaretliSatirlar(), QList<int>{2});
    p.izgara().click(3, 0);  // the header row does nothing
    EXPECT_EQ(p.isaretliSatirlar(), QList<int>{2});
    // Nothing found: the grid empty, the caption unchanged.
    p.cmb_binano_katno[0]->setEditText("Yok");
    p.Cmd_Goster->click();
    EXPECT_EQ(p.izgara().maxRows(), 0);
    EXPECT_EQ(p.Command3->text(), "Tüm Öğrenciler İş&aretli");
    p.Command3->click();
    EXPECT_EQ(p.Command3->text(), "Tüm Öğrenciler İş&aretli");
    EXPECT_EQ(ilk, "Tüm Öğrenciler İş&aretsiz");
}

TEST_F(EvciSecimPaneliTest, NumaraIleAramaArsivDosyasinda)
{
    EvciSecimPaneli& p = panel();
    // The apostrophe would end a quoted SQL literal early if it were pasted in unescaped; 103 must
    // still be found.
    p.cmb_binano_katno[0]->setEditText("B'");
    p.Cmd_Goster->click();
    ASSERT_EQ(kolon(2), QStringList{"103"});
    p.Numara_Gir->setText("100");
    QTest::keyClick(p.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(kolon(2), (QStringList{"103", "100"}));
    // A row added by number arrives with an empty tick, unlike the listed ones.
    EXPECT_EQ(kolon(1), (QStringList{"1", ""}));
    // Already listed: nothing appended; not a home-leave student: the message.
    QTest::keyClick(p.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(p.izgara().maxRows(), 2);
    p.Numara_Gir->setText("104");
    p_.answerMessage(sys::vbOK);
    QTest::keyClick(p.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(p.izgara().maxRows(), 2);
    // A count of one also proves that the repeated 100 raised no message.
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().at(0).text, "Bu Numaralı Evci Öğrenci Yok !");
    // A ninth character is refused.
    p.Numara_Gir->setText("123456789");
    EXPECT_EQ(p.Numara_Gir->text(), "12345678");
    // Archive mode: the archive's student is found, the year file's is not.
    ogrenciEkle(arsiv_, {500, "Arşiv", "Öğrenci", "12-A", "A", "1", "101"});
    arsivModu(true);
    p.Numara_Gir->setText("500");
    QTest::keyClick(p.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(kolon(2).last(), "500");
    p.Numara_Gir->setText("102");
    p_.answerMessage(sys::vbOK);
    QTest::keyClick(p.Numara_Gir, Qt::Key_Return);
    // Still 103, 100 and 500: the failed search for 102 added no row.
    EXPECT_EQ(p.izgara().maxRows(), 3);
}

}  // namespace
