// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "documents/ui/frmogrenciodabilgileri.h"

#include "documents/OdaBilgileri.h"
#include "documents/ui/BelgeEkranlari.h"

#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/DurumFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace documents;
using namespace documents::odabilgileri;

namespace {

using documenttest::metinler;

// Returns the entries in list order, so a comparison checks the sorting as well as the content.
// The combo must not be null.
QStringList ogeler(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Both files get the same three rooms but different students, so the gender list and the loaded
// numbers tell which file a form has read. In the year file 10 and 12 are "E" and share a room,
// while 11 is "K" on another floor.
class frmogrenciodabilgileriTest : public documenttest::DurumFixture {
protected:
    void SetUp() override
    {
        DurumFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        for (db::Database* v : {&yil_, &arsiv_}) {
            oda(*v, "A", "1", "101");
            oda(*v, "A", "2", "201");
            oda(*v, "B", "1", "101", "E");
        }
        ogrenciEkle(yil_, {10, "Ali", "Kaya", "9-A", "1", "0", "0", "A", "1", "101", "E", 501});
        ogrenciEkle(yil_, {11, "Ece", "Işık", "10-B", "1", "0", "0", "A", "2", "201", "K", 502});
        ogrenciEkle(yil_, {12, "Can", "Öz", "9-A", "1", "0", "0", "A", "1", "101", "E", 503});
        ogrenciEkle(arsiv_, {90, "Ayrılan", "Öğrenci", "12-C", "1", "0", "0", "A", "2", "201", "K", 590});
    }
    void TearDown() override
    {
        // Releases the prompter before the base class takes its own set-up down.
        use_.reset();
        DurumFixture::TearDown();
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(frmogrenciodabilgileriTest, AcilisIlkCinsiyetVeBinaSecili)
{
    EXPECT_EQ(EkraninDugumu("frmogrenciodabilgileri"), "G10");
    frmogrenciodabilgileri f;
    EXPECT_EQ(f.windowTitle(), "ÖĞRENCİ ODA BİLGİLERİ");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[0]), (QStringList{"E", "K"}));
    EXPECT_EQ(f.cmb_binano_katno[0]->currentText(), "E");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[1]), (QStringList{"A", "B"}));
    EXPECT_EQ(f.cmb_binano_katno[1]->currentText(), "A");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[2]), (QStringList{"1", "2"}));
    // Gender and building are chosen at opening, the floor is not. The room list stays empty as
    // long as no floor is chosen.
    EXPECT_EQ(f.cmb_binano_katno[2]->currentIndex(), -1);
    EXPECT_EQ(f.cmb_binano_katno[3]->count(), 0);
    EXPECT_FALSE(f.ChkSayfaBasi->isChecked());
    EXPECT_EQ(f.izgara().maxRows(), 0);
    // Without loaded rows there is no report, and the list button returns without a message.
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    f.Cmd_Liste_al->click();
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(frmogrenciodabilgileriTest, YuklemeVePlaninBasligiSonYuklemeninCinsiyeti)
{
    frmogrenciodabilgileri f;
    f.Cmd_Goster->click();
    // Gender E in building A, with no floor chosen, takes 10 and 12 from the year file; 11 is "K"
    // and stays out.
    ASSERT_EQ(f.izgara().maxRows(), 2);
    EXPECT_EQ(f.izgara().text(1, KonaklikNo), "10");
    EXPECT_EQ(f.izgara().text(2, OkulNo), "503");
    // The gender list changed after the load (a gender choice refills and
    // empties the grid, so change the text only): the plan keeps the loaded one.
    f.cmb_binano_katno[0]->setCurrentIndex(1);
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    // The combo now shows "K", yet the heading still says ERKEK, because the gender was kept when
    // the rows were loaded.
    EXPECT_EQ(metinler(r->pages(), "txtcinsiyet"), QStringList{"ERKEK"});
    EXPECT_EQ(metinler(r->pages(), "txttoplamogrenci"), QStringList{"2"});

    // Choosing a building empties the grid.
    emit f.cmb_binano_katno[1]->activated(1);
    EXPECT_EQ(f.izgara().maxRows(), 0);
}

TEST_F(frmogrenciodabilgileriTest, ArsivModuVeBosTablo)
{
    arsivModu(true);
    {
        // This form is gone before the tables are emptied, so the second form starts from the
        // empty archive alone.
        frmogrenciodabilgileri f;
        // The archive's one student is "K"; an "E" here would have come from the year file.
        EXPECT_EQ(ogeler(f.cmb_binano_katno[0]), QStringList{"K"});
        f.Cmd_Goster->click();
        ASSERT_EQ(f.izgara().maxRows(), 1);
        EXPECT_EQ(f.izgara().text(1, KonaklikNo), "90");
    }
    arsiv_.execute("DELETE FROM OgrenciGenel");
    arsiv_.execute("DELETE FROM OgrenciKonaklik");
    arsiv_.execute("DELETE FROM Oda");
    frmogrenciodabilgileri f;
    for (QComboBox* c : f.cmb_binano_katno)
        EXPECT_EQ(c->count(), 0);
    // Loading with nothing chosen in any of the lists must leave the grid empty without asking or
    // warning.
    f.Cmd_Goster->click();
    EXPECT_EQ(f.izgara().maxRows(), 0);
    EXPECT_EQ(p_.count(), 0);
}

}  // namespace
