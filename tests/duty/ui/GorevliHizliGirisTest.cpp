/*
 * Exercises the quick entry of duty staff by typing into its grid, pressing Enter and using the
 * buttons, then comparing the Gorevli table, the rows left in the grid and the messages shown.
 * Numbers are checked at two points: on Enter in the first column and again on saving, which
 * stores the good rows and keeps the refused ones. The form is built inside a test, after the
 * places, the stored person and the write right have been set up. A scripted prompter answers the
 * message boxes, so an answer has to be queued before the action that asks for it.
 */
#include "duty/ui/Frm_Gorevli_Hizli_Giris.h"
#include "duty/ui/NobetEkranlari.h"

#include "core/Yetki.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetFixture.h"
#include "tests/duty/ui/IzgaraYazma.h"
#include "tests/support/EkranKapatma.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dutytest {
namespace {

using F = duty::Frm_Gorevli_Hizli_Giris;

class GorevliHizliGirisTest : public NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        core::oturum().YazmaYetkileri[QStringLiteral("G7")] = QStringLiteral("1");
        // Added out of number order and with two places of one name, so a place stored by
        // insertion order or by name would be noticed.
        gorevYeri(yil_, 3, QStringLiteral("Bahçe"));
        gorevYeri(yil_, 1, QStringLiteral("Etüt Salonu"));
        gorevYeri(yil_, 2, QStringLiteral("Bahçe"));   // a namesake
        // Number 12 is the stored person that the refusals run into; it also adds one to the table
        // counts below.
        gorevli(yil_, 12, QStringLiteral("Eski"), QStringLiteral("Kayıt"));
    }
    // Types a whole row as a user would: text, Enter from cell to cell; the
    // place is picked from the drop-down by its item index (-1: none).
    static void satirYaz(F& f, const QStringList& h, int yer)
    {
        grid::Grid& g = f.izgara();
        // Read once, before the loop, because Enter in column 7 moves the active row on.
        const int r = g.activeRow();
        for (int c = 1; c <= 7; ++c) {
            // Ends the row at the first cell where Enter did not move exactly one column on,
            // before text lands in a wrong field.
            ASSERT_EQ(g.activeCol(), c);
            if (c == F::kYer) {
                // The text list keeps a blank entry for the place, so h[c - 1] stays in step with
                // the columns.
                if (yer >= 0)
                    g.pickComboItem(r, c, yer);
            } else if (!h[c - 1].isEmpty()) {
                HucreyeYaz(g, h[c - 1]);
            }
            EnterBas(g);
        }
    }
    static QStringList hucreler(int i)
    {
        // The counter is padded to six digits: i = 59 gives number 259 and mobile "0532 7000059".
        return {QString::number(200 + i), QStringLiteral("Öğretmen%1").arg(i), QStringLiteral("Şükrüoğlu"),
                QStringLiteral("Türk Dili ve Edebiyatı"), QString(), QStringLiteral("0232 4%1").arg(i, 6, 10, QChar(u'0')),
                QStringLiteral("0532 7%1").arg(i, 6, 10, QChar(u'0'))};
    }

    sys::ScriptedPrompter soru_;
    // Declared after soru_, which it is given, and so destroyed before it.
    sys::ScopedPrompter kullan_{sys::setPrompter, soru_};
};

TEST_F(GorevliHizliGirisTest, SixtyPeopleTypedAndStoredInOneGo)
{
    F f;
    grid::Grid& g = f.izgara();
    EXPECT_FALSE(f.KayitTus->isEnabled());
    EXPECT_EQ(g.maxRows(), 1);
    // i % 3 goes round the three place items: numbers 200, 201 and 202 take items 0, 1 and 2.
    for (int i = 0; i < 60; ++i)
        satirYaz(f, hucreler(i), i % 3);
    EXPECT_EQ(soru_.count(), 0);
    EXPECT_EQ(g.maxRows(), 61);   // Enter in the last column left an empty row
    EXPECT_TRUE(f.KayitTus->isEnabled());
    // The picture is taken only on request; it moves the active cell but leaves the contents to be
    // saved alone.
    if (qEnvironmentVariableIsSet("KONAKLIK_DUTY_SHOTS")) {
        f.show();
        g.setActiveCell(45, 1);
        QCoreApplication::processEvents();
        f.grab().save(qEnvironmentVariable("KONAKLIK_DUTY_SHOTS") + "/Frm_Gorevli_Hizli_Giris.png");
    }
    EXPECT_TRUE(f.KayitTus_Click());
    // Sixty typed rows and the seeded number 12; the empty row 61 is not stored.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 61);
    // Items in number order: Etüt Salonu (1), Bahçe (2), Bahçe (3); the
    // second "Bahçe" picked is place 3, not its namesake.
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=200"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=201"), 2);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=202"), 3);
    EXPECT_EQ(alan(yil_, "SELECT G_Gorevi FROM Gorevli WHERE G_Sicil_No=259"), QStringLiteral("Türk Dili ve Edebiyatı"));
    EXPECT_EQ(alan(yil_, "SELECT G_Cep_Tel FROM Gorevli WHERE G_Sicil_No=259"), QStringLiteral("0532 7000059"));
    // After a save without refusals the grid is back to one empty row and the save button is off.
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_TRUE(g.text(1, 1).isEmpty());
    EXPECT_FALSE(f.KayitTus->isEnabled());
}

TEST_F(GorevliHizliGirisTest, EnterOnAStoredOrBadNumber)
{
    F f;
    grid::Grid& g = f.izgara();
    HucreyeYaz(g, QStringLiteral("12"));
    EnterBas(g);
    EXPECT_EQ(soru_.last().text, QStringLiteral("Girilen Numarada Görevli Kayıtlı"));
    // A stored number is wiped and the cursor stays in column 1, while text that is no number is
    // left in the cell to be corrected.
    EXPECT_TRUE(g.text(1, 1).isEmpty());
    EXPECT_EQ(g.activeCol(), 1);
    // The second character is the letter O, not a zero.
    HucreyeYaz(g, QStringLiteral("4O"));
    EnterBas(g);
    EXPECT_EQ(soru_.last().text, QStringLiteral("Görevli Numarasını Sayı Giriniz..."));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("4O"));
    // An empty first cell asks nothing and moves on.
    g.setText(1, 1, QString());
    const int sorular = soru_.count();
    EnterBas(g);
    EXPECT_EQ(soru_.count(), sorular);
    EXPECT_EQ(g.activeCol(), 2);
}

TEST_F(GorevliHizliGirisTest, SaveKeepsRefusedRowsAndRowsOfStoredNumbers)
{
    F f;
    grid::Grid& g = f.izgara();
    // Cells filled from code do not pass through the check made on Enter, so the save itself has
    // to find the bad numbers.
    g.setMaxRows(5);
    const char* numaralar[] = {"40", "12", "8 saat", "40", ""};
    for (int r = 1; r <= 5; ++r) {
        g.setText(r, 1, QString::fromUtf8(numaralar[r - 1]));
        g.setText(r, 2, QStringLiteral("Ad%1").arg(r));
    }
    // Typing turns the button on, but filling cells from code does not.
    f.KayitTus->setEnabled(true);
    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("\"8 saat\"")));
    // The seeded 12 and row 1 with the first 40.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 2);
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=40"), QStringLiteral("Ad1"));
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=12"), QStringLiteral("Eski"));
    // A number stored already, or typed twice, is not stored either: its row
    // stays with the bad one, and the message names it.
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("\"12\", \"40\"")));
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("Girilen Numarada Görevli Kayıtlı")));
    // Rows 2, 3 and 4 stay and move up to 1, 2 and 3; row 5, which has no number, does not.
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("12"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("8 saat"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("Ad3"));
    // "Ad4" shows that the later of the two rows with 40 is the one refused.
    EXPECT_EQ(g.text(3, 2), QStringLiteral("Ad4"));
    EXPECT_TRUE(f.KayitTus->isEnabled());
    // Closing asks; Yes with the row still bad keeps the screen open.
    f.show();
    soru_.answerMessage(sys::vbYes);
    QTest::keyClick(&f, Qt::Key_Escape);
    // Yes starts a save that is refused with a message of its own, so the question is the last but
    // one.
    EXPECT_EQ(soru_.records()[soru_.count() - 2].text, QStringLiteral("Bilgiler kayıt edilsin mi?"));
    EXPECT_TRUE(f.isVisible());
    soru_.answerMessage(sys::vbNo);
    QTest::mouseClick(f.Cmd_Cikis, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(GorevliHizliGirisTest, WithoutTheRightNothingIsStoredAndExitDoesNotAsk)
{
    // Replaces the right given in SetUp before the form is built.
    core::oturum().YazmaYetkileri[QStringLiteral("G7")] = QStringLiteral("0");
    F f;
    grid::Grid& g = f.izgara();
    HucreyeYaz(g, QStringLiteral("41"));
    EnterBas(g);
    // Typing turns the button on even without the right; it is the save that refuses, and the
    // typed number stays in the grid.
    EXPECT_TRUE(f.KayitTus->isEnabled());
    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_EQ(soru_.last().text, core::kDegisiklikYetkisiYokMetni.toString());
    EXPECT_EQ(g.text(1, 1), QStringLiteral("41"));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 1);
    f.show();
    const int sorular = soru_.count();
    QTest::mouseClick(f.Cmd_Cikis, Qt::LeftButton);
    EXPECT_EQ(soru_.count(), sorular);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(GorevliHizliGirisTest, RowButtons)
{
    F f;
    grid::Grid& g = f.izgara();
    f.Command5_Click();   // one row: stays
    EXPECT_EQ(g.maxRows(), 1);
    g.setText(1, 1, QStringLiteral("50"));
    // The row buttons work at the active row, so the cell is set first.
    g.setActiveCell(1, 1);
    f.Command4_Click();   // a blank row above the former row 1
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_TRUE(g.text(1, 1).isEmpty());
    EXPECT_EQ(g.text(2, 1), QStringLiteral("50"));
    g.setActiveCell(1, 1);
    f.Command5_Click();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("50"));
    EXPECT_FALSE(f.KayitTus->isEnabled());   // row buttons do not mark the grid changed

    // Enter in the last column of a row that is not the last appends at the end.
    g.setMaxRows(3);
    g.setActiveCell(1, 7);
    EnterBas(g);
    EXPECT_EQ(g.maxRows(), 4);
    // The cursor goes to the next row, 2, and not to the appended row 4.
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 1);
}

TEST_F(GorevliHizliGirisTest, RegisteredUnderItsName)
{
    // The registered name has the dotless ı in "Hızlı", unlike the class name; the node is the one
    // whose right SetUp grants.
    EXPECT_EQ(duty::EkraninDugumu(QStringLiteral("Frm_Gorevli_Hızlı_Giris")), QStringLiteral("G7"));
}

}  // namespace
}  // namespace dutytest
