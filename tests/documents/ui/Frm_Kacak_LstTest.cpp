/*
 * Drives the Frm_Kacak_Lst screen through its widgets over the sample data in yil_ and checks the
 * grid, the messages, the file at MakamDosyasi() and the report. The usual path is to set the
 * options, click Cmd_Goster to fill the grid, then read the grid or call RaporHazirla() and run()
 * before counting pages. A fixed clock and a scripted prompter stand in for the real ones, so no
 * test waits for a user. Session rights and the ini file outlive a single form, so SetUp puts both
 * into a known state before each test.
 */
#include "tests/platform/report/Golden.h"
#include "documents/ui/Frm_Kacak_Lst.h"

#include "core/Oturum.h"
#include "documents/KacakOgrenci.h"
#include "documents/KacakOgrenciRaporu.h"
#include "documents/ui/BelgeEkranlari.h"
#include "platform/grid/Grid.h"
#include "platform/ini/LineFile.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace documents;

namespace {

class Frm_Kacak_LstTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements after it work on yil_.
        BelgeFixture::SetUp();
        ornekYurt(yil_);
        // School numbers that order differently as text and as numbers.
        const std::pair<int, int> okulNo[] = {{100, 9}, {101, 10}, {102, 100}, {103, 20}, {90, 15}};
        // For the range 10 to 20 a text comparison would also let in 100, as "100" sorts between
        // "10" and "20"; compared as numbers only 10, 15 and 20 fit, which are students 101, 90
        // and 103.
        for (const auto& [no, okul] : okulNo)
            yil_.execute("UPDATE OgrenciGenel SET Ogr_Numarasi = ? WHERE Ogr_Konaklik_No = ?", {okul, no});
        core::oturum().Sehir = QStringLiteral("HATAY");
        core::oturum().YazmaYetkileri[QStringLiteral("L8")] = QStringLiteral("1");
        // A file left by an earlier test would replace the default texts that the opening test
        // expects. Removing a file that is not there only returns false, which does not matter
        // here.
        QFile::remove(MakamDosyasi());
    }
    // Collects one column from top to bottom. Data rows count from 1, so an empty grid gives an
    // empty list.
    static QStringList kolon(const Frm_Kacak_Lst& f, int c)
    {
        QStringList out;
        for (int r = 1; r <= f.izgara().maxRows(); ++r)
            out << f.izgara().text(r, c);
        return out;
    }
    // Each guard is declared after the object it is given. Members are destroyed in reverse order,
    // so the guard ends while its clock or prompter still exists; keep this order.
    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(Frm_Kacak_LstTest, OpensWithTheDefaultsAndRegisteredUnderL8)
{
    Frm_Kacak_Lst f;
    EXPECT_EQ(f.windowTitle(), "Kaçak Öğrenci Listesi");
    EXPECT_EQ(f.txtSayi->text(), "510/");
    EXPECT_EQ(f.txtKonu->text(), "Kaçak Öğrenci");
    EXPECT_EQ(f.TxtMakam->text(), "Cumhuriyet Savcılığına");
    EXPECT_EQ(f.TxtYeri->text(), "HATAY");
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_TRUE(f.opNumara->isChecked());
    // This screen has no number search box, so the pointer stays null and must not be used here.
    EXPECT_EQ(f.Numara_Gir, nullptr);
    EXPECT_EQ(f.izgara().maxCols(), 13);
    for (int c = 6; c <= 13; ++c)
        EXPECT_FALSE(f.izgara().isColVisible(c)) << c;
    EXPECT_EQ(EkraninDugumu("Frm_Kacak_Lst"), "L8");
}

TEST_F(Frm_Kacak_LstTest, SchoolNumberRangeIsNumericAndTheGridIsSortedByTheOption)
{
    Frm_Kacak_Lst f;
    // Option2 makes the two range boxes apply to the school number; Option1, used further down,
    // applies them to the number in column 2.
    f.Option2->click();
    f.w_baslangic->setText("10");
    f.w_bitis->setText("20");
    f.opSoyad->click();
    f.Cmd_Goster->click();
    // 10, 20 and 15 (not 100, as text order would give); by surname.
    EXPECT_EQ(kolon(f, 5), (QStringList{"Bal", "Dağ", "Er"}));
    // Rows arrive ticked: column 1 holds "1" right after filling.
    EXPECT_EQ(kolon(f, 1), (QStringList{"1", "1", "1"}));
    f.Option1->click();
    f.w_baslangic->setText("100");
    f.w_bitis->setText("101");
    f.opNumara->click();
    // The second fill replaces the first: two rows remain, not five.
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f, 2), (QStringList{"100", "101"}));
}

TEST_F(Frm_Kacak_LstTest, MakamIniIsKeptAtListeAlAndAtClosingOnlyWithTheWriteRight)
{
    {
        Frm_Kacak_Lst f;
        f.TxtMakam->setText("Jandarma Komutanlığına");
        f.TxtYeri->setText("KIRIKHAN");
        // The answer is queued before the click because the message is raised while click() is
        // still running.
        soru_.answerMessage(sys::vbOK);
        f.Cmd_Liste->click();  // empty grid: nothing printed (it says so), the boxes stored
        ASSERT_EQ(soru_.count(), 1);
        EXPECT_TRUE(soru_.last().text.startsWith(QStringLiteral("Listede öğrenci yok")));
        // Clearing the record lets the final count of 0 prove that nothing after this point raised
        // a message.
        soru_.clear();
        const auto satirlar = ini::readLineFile(MakamDosyasi());
        ASSERT_TRUE(satirlar.has_value());
        EXPECT_EQ(*satirlar, (QStringList{"Jandarma Komutanlığına", "KIRIKHAN"}));
        // An emptied place must be stored as empty. If it were treated as missing, the next
        // opening would show HATAY again.
        f.TxtYeri->setText(QString());
        f.Cmd_Cikis->click();
    }
    {
        Frm_Kacak_Lst f;  // the next opening offers what was typed last, an empty place too
        EXPECT_EQ(f.TxtMakam->text(), "Jandarma Komutanlığına");
        EXPECT_EQ(f.TxtYeri->text(), "");
        EXPECT_EQ(f.txtSayi->text(), "510/");
        // Without the write right the file stays as it was; the print uses the boxes.
        core::oturum().YazmaYetkileri[QStringLiteral("L8")] = QStringLiteral("0");
        // The right was still "1" when this form was constructed and is withdrawn only now, so the
        // screen has to look it up when it would store the boxes, not remember it from opening.
        f.TxtMakam->setText("Valiliğe");
        f.Cmd_Goster->click();
        auto r = f.RaporHazirla();
        r->run();
        // No range was typed, so all eight sample students are listed and ticked, with one page
        // for each.
        EXPECT_EQ(r->pages().count(), 8);
        f.reject();
    }
    // A missing file becomes an empty list and value(0) an empty string, so the comparison fails
    // cleanly instead of reading past the end.
    EXPECT_EQ(ini::readLineFile(MakamDosyasi()).value_or(QStringList()).value(0), "Jandarma Komutanlığına");
    EXPECT_EQ(soru_.count(), 0);
}

// A grab of the screen and the letter's PDF with generated students, when a
// folder is named (for looking at them; not part of a run).
TEST_F(Frm_Kacak_LstTest, GercekciVeriyleGoruntuler)
{
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_PNG");
    if (klasor.isEmpty())
        GTEST_SKIP() << "KONAKLIK_DOCUMENTS_PNG not set";
    uretilmisYurt(yil_, 60);
    Frm_Kacak_Lst f;
    f.show();
    f.cmb_binano_katno[0]->setEditText("B");
    f.opSoyad->click();
    f.Cmd_Goster->click();
    ASSERT_GT(f.izgara().maxRows(), 3);
    // Gives the event loop time to lay out and paint the shown window before it is grabbed.
    QTest::qWait(20);
    EXPECT_TRUE(f.grab().save(klasor + "/Frm_Kacak_Lst.png"));
    auto r = f.RaporHazirla();
    r->run();
    // goldens::pdf returns a text that is empty on success, so a failure shows its message in the
    // test output.
    EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/Act_kacak_ogrenci_ekran.pdf"), "");
    f.reject();
}

}  // namespace
