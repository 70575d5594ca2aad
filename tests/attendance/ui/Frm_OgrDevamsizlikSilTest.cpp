/*
 * Drives the screen that blanks roll-call codes in a date range, through a missing write right, a
 * half-typed year, a "No" and finally a "Yes". The code strings are read back from the database
 * after the refusal, the "No" and the "Yes", so a change made too early shows up. The archive
 * holds student 1 too, and its string must stay as it was although archive mode is on. At the end
 * the two raw grids are loaded and compared with what the clearing left.
 */
#include "attendance/ui/DevamEkranlari.h"
#include "attendance/ui/Frm_OgrDevamsizlikSil.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace attendance;

namespace {

class TemizlemeEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        for (qint64 no : {1, 2}) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) "
                         "VALUES (?, ?, 'Ad', 'Soyad')", {no, no}, db::FailOnError);
            // The morning is all "d", so a cleared day stands out as a blank; noon is Null, which
            // the clearing and the raw grid must both cope with.
            yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                         {no, QString(374, u'd'), db::Value()}, db::FailOnError);
        }
        // Number 57 is neither student's, so although its date is in the range the run reports 0
        // study-hall records deleted, and the row is there for the raw grid below.
        yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH) VALUES (57, '20261015')", {}, db::FailOnError);
        // The archive holds the same student: the tool never touches it.
        arsiv_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No) VALUES (1)", {}, db::FailOnError);
        arsiv_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (1, ?)",
                       {QString(374, u'd')}, db::FailOnError);
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    QString sabah(db::Database& v, qint64 no)
    {
        return alan(v, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no});
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

}  // namespace

TEST_F(TemizlemeEkraniTest, YetkiSoruVeTemizleme)
{
    EXPECT_TRUE(Ekranlar().contains("Frm_OgrDevamsizlikSil"));
    EXPECT_EQ(EkraninDugumu("Frm_OgrDevamsizlikSil"), "S2");
    arsivModu(true);  // the year file whatever the archive mode
    Frm_OgrDevamsizlikSil f;
    EXPECT_EQ(f.windowTitle(), "Öğrenci Devamszılıkları Sil");
    // The boxes open on the whole school year.
    EXPECT_EQ(f.TxtBasGun->text() + "." + f.TxtBasAy->text() + "." + f.TxtBasYil->text(), "01.09.2026");
    EXPECT_EQ(f.TxtBitGun->text() + "." + f.TxtBitAy->text() + "." + f.TxtBitYil->text(), "31.08.2027");
    // Narrowed to the single day 15.10.2026; the start year keeps its 2026.
    f.TxtBasGun->setText("15");
    f.TxtBasAy->setText("10");
    f.TxtBitGun->setText("15");
    f.TxtBitAy->setText("10");
    f.TxtBitYil->setText("2026");

    // Without the write right nothing is asked and nothing changes.
    core::oturum().YazmaYetkileri = {{"S2", "0"}};
    f.CmdDevTemizle_Click();
    // Exactly one box, the refusal: the question was not put.
    EXPECT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    EXPECT_EQ(sabah(yil_, 1), QString(374, u'd'));

    core::oturum().YazmaYetkileri = {{"S2", "1"}};
    f.TxtBitYil->setText("202");  // half typed
    f.CmdDevTemizle_Click();
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
    f.TxtBitYil->setText("2026");

    // The answer is queued before the click, because the handler asks and goes on within the same
    // call.
    p_.answerMessage(sys::vbNo);
    f.CmdDevTemizle_Click();
    EXPECT_TRUE(p_.last().text.startsWith("2 öğrencinin 15.10.2026 ile 15.10.2026 tarihleri arasındaki"))
        << p_.last().text.toStdString();
    EXPECT_EQ(sabah(yil_, 1), QString(374, u'd'));

    p_.answerMessage(sys::vbYes);
    f.CmdDevTemizle_Click();
    EXPECT_EQ(p_.last().text, "2 öğrencinin devamsızlıkları temizlendi, 0 etüt devamsızlık kaydı silindi.");
    // Each month takes 31 places, so 15 October is place 31 + 15 = 46. mid counts from 0, so 44
    // starts at 14 October, and the three characters are the 14th, the 15th (blanked) and the
    // 16th.
    EXPECT_EQ(sabah(yil_, 1).mid(44, 3), "d d");
    EXPECT_EQ(sabah(arsiv_, 1), QString(374, u'd'));
    EXPECT_FALSE(f.pb2->isVisible());

    // Both raw tables: values, and on the roll-call grid their lengths.
    f.CmdDevamsizlikGetir_Click();
    const grid::Grid& e = *f.sp1->grid();
    ASSERT_EQ(e.maxRows(), 1);
    EXPECT_EQ(e.text(1, 1), "57");
    EXPECT_EQ(e.text(1, 2), "20261015");
    // The record has no study number, and the Null shows as empty text.
    EXPECT_EQ(e.text(1, 3), "");
    const grid::Grid& d = *f.sp2->grid();
    ASSERT_EQ(d.maxRows(), 2);
    // Shown as value, "_" and length: number 1 gives "1_1".
    EXPECT_EQ(d.text(1, 1), "1_1");
    // Still 374 long after the clearing: a day is overwritten with a blank, not cut out, or later
    // days would move to other dates.
    EXPECT_TRUE(d.text(1, 2).endsWith("_374"));
    // A Null noon shows nothing, not even a length.
    EXPECT_EQ(d.text(1, 3), "");
}
