/*
 * Exercises the Frm_Ogrenci_Lst screen: its state at opening, the two ways of filling the grid,
 * and the details that go from the boxes into the certificate. Cmd_Goster lists the students that
 * match the chosen place, while Enter in Numara_Gir looks up a single number; both write the same
 * thirteen columns. RaporHazirla() then builds the report from the ticked rows, and run() has to
 * come before its pages are counted. The date box depends on the clock and a failed search on the
 * prompter, so both are replaced for every test.
 */
#include "tests/platform/report/Golden.h"
#include "documents/ui/Frm_Ogrenci_Lst.h"

#include "documents/OgrenciBelgesiRaporu.h"
#include "documents/ui/BelgeEkranlari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace documents;

namespace {

class Frm_Ogrenci_LstTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        ornekYurt(yil_);
        okul(yil_, 1, QStringLiteral("Atatürk Anadolu Lisesi"));
        // Student 101 is left out on purpose: he has no school, and the fill test checks that he
        // is still listed.
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Okul_No = 1 WHERE A_Ogr_Konaklik_No <> 101");
        // Gives student 100 known values to read back from the detail columns after both kinds of
        // filling.
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Nufus_Cinsiyet = 'E', Ogr_Nufus_Baba_Adi = 'Osman', "
                     "Ogr_MernisNo = '11111111111' WHERE Ogr_Konaklik_No = 100");
    }
    static QStringList kolon(const Frm_Ogrenci_Lst& f, int c)
    {
        QStringList out;
        for (int r = 1; r <= f.izgara().maxRows(); ++r)
            out << f.izgara().text(r, c);
        return out;
    }
    // The date box takes its opening value from this clock, hence 14.12.2026 in the first test. As
    // members are destroyed in reverse order, each guard ends before the object it refers to.
    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(Frm_Ogrenci_LstTest, OpensWithTodaysDateNoOrderOptionsAndRegisteredUnderL5)
{
    Frm_Ogrenci_Lst f;
    EXPECT_EQ(f.windowTitle(), "Öğrenci Belgesi");
    EXPECT_EQ(f.txtBelgeTarihi->vbText(), "14.12.2026");
    // The list offers two kinds of certificate, but none is chosen until the user picks one.
    EXPECT_EQ(f.cmb_Belge_Turu->currentText(), "");
    EXPECT_EQ(f.Cmb_Belge_Istegi->currentText(), "");
    EXPECT_EQ(f.cmb_Belge_Turu->count(), 2);
    // The frame pointer is null on this screen because it offers no order options; code shared
    // with other screens has to allow for that.
    EXPECT_EQ(f.Frame3, nullptr);
    ASSERT_NE(f.Numara_Gir, nullptr);
    EXPECT_EQ(f.Frame11->findChild<QLabel*>()->text(), "Öğrenci No");
    EXPECT_EQ(f.izgara().maxCols(), 13);
    EXPECT_EQ(f.izgara().maxRows(), 0);
    // Columns 6 to 12 hold values such as sex and father's name, which can be read from the grid
    // although they are hidden.
    for (int c = 6; c <= 12; ++c)
        EXPECT_FALSE(f.izgara().isColVisible(c)) << c;
    EXPECT_TRUE(f.izgara().isColVisible(13));
    // The identity number (11 digits) is not cut at the column's edge.
    EXPECT_GE(f.izgara().colWidth(13), 11);
    EXPECT_EQ(EkraninDugumu("Frm_Ogrenci_Lst"), "L5");
}

TEST_F(Frm_Ogrenci_LstTest, FillsInQueryOrderWithSchoolAndLooksUpOneNumber)
{
    Frm_Ogrenci_Lst f;
    f.cmb_binano_katno[0]->setEditText("A");
    f.Cmd_Goster->click();
    // Building A ordered by floor (the query's order, no sort after it).
    EXPECT_EQ(kolon(f, 2).size(), 6);
    // Building A has six students and 101 is one of them, so five rows carry the school's name and
    // his stays without it.
    EXPECT_EQ(kolon(f, kBelgeOkulAdi).count("Atatürk Anadolu Lisesi"), 5);  // 101 has no school row
    // indexOf counts from 0 and grid rows from 1. A number that is not found gives -1 + 1 = 0,
    // which the next check stops before the header row is read as a student.
    const int satir = int(kolon(f, 2).indexOf("100")) + 1;
    ASSERT_GT(satir, 0);
    EXPECT_EQ(f.izgara().text(satir, kBelgeCinsiyet), "E");
    EXPECT_EQ(f.izgara().text(satir, kBelgeMernisNo), "11111111111");

    // The number search fills the thirteen columns of row 1; a miss empties the grid.
    f.Numara_Gir->setText("100");
    // Enter in the box starts the search; setting the text alone does not.
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(kolon(f, 2), QStringList{"100"});
    EXPECT_EQ(f.izgara().text(1, kBelgeBabaAdi), "Osman");
    EXPECT_EQ(f.izgara().text(1, kBelgeOkulAdi), "Atatürk Anadolu Lisesi");
    f.Numara_Gir->setText("999");
    // Queued before the key press, because the message appears while the key is being handled.
    soru_.answerMessage(sys::vbOK);
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    ASSERT_EQ(soru_.count(), 1);
    EXPECT_EQ(soru_.records().at(0).text, "Bu Numarada Öğrenci Yok !");
    // The miss also removes the row of student 100 found before, so an old result cannot be
    // printed under a new number.
    EXPECT_EQ(kolon(f, 2), QStringList{});
}

TEST_F(Frm_Ogrenci_LstTest, TheCertificateTakesTheTypedDetails)
{
    Frm_Ogrenci_Lst f;
    f.Cmd_Goster->click();
    // Index 1 is the certificate without a photo and index 0 the one with it, as the two
    // fotografli checks show.
    f.cmb_Belge_Turu->setCurrentIndex(1);
    f.Cmb_Belge_Istegi->setEditText("OKULUN");
    // This is the mask with no digit typed, which is how the box looks when the date is left
    // empty.
    f.txtBelgeTarihi->setVbText("__.__.____");
    f.txtSayi->setText("2026/5");
    f.txtAciklama[2]->setText("Son satır");
    // bilgiler() reads the boxes at the moment of the call. b keeps what it got here, so the later
    // change of kind needs a second call to be seen.
    const BelgeBilgileri b = f.bilgiler();
    EXPECT_FALSE(b.fotografli);
    EXPECT_EQ(b.istek, "OKULUN");
    EXPECT_EQ(b.aciklama[2], "Son satır");
    f.cmb_Belge_Turu->setCurrentIndex(0);
    EXPECT_TRUE(f.bilgiler().fotografli);
    // Two ticked rows: two pages; the empty date box prints nothing.
    for (int r = 3; r <= f.izgara().maxRows(); ++r)
        f.izgara().click(1, r);
    // Rows start ticked, so the clicks in column 1 from row 3 downwards took those ticks away and
    // left rows 1 and 2 to print.
    auto r = f.RaporHazirla();
    r->run();
    EXPECT_EQ(r->pages().count(), 2);
    // A valid date lets Enter move on; an incomplete one keeps the focus.
    f.show();
    f.activateWindow();
    // Without an active window hasFocus() is false whatever the box does, so the checks below
    // would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtBelgeTarihi->setFocus();
    // Every digit is filled in, but February has no 31st: a full mask is not enough, the day must
    // exist.
    f.txtBelgeTarihi->setVbText("31.02.2026");
    QTest::keyClick(f.txtBelgeTarihi, Qt::Key_Return);
    EXPECT_TRUE(f.txtBelgeTarihi->hasFocus());
    f.txtBelgeTarihi->setVbText("28.02.2026");
    QTest::keyClick(f.txtBelgeTarihi, Qt::Key_Return);
    EXPECT_FALSE(f.txtBelgeTarihi->hasFocus());
}

// A grab of the screen and the certificate's PDF with generated students,
// when a folder is named (for looking at them; not part of a run).
TEST_F(Frm_Ogrenci_LstTest, GercekciVeriyleGoruntuler)
{
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_PNG");
    if (klasor.isEmpty())
        GTEST_SKIP() << "KONAKLIK_DOCUMENTS_PNG not set";
    uretilmisYurt(yil_, 60, 64);
    Frm_Ogrenci_Lst f;
    f.show();
    f.cmb_binano_katno[0]->setEditText("A");
    f.Cmd_Goster->click();
    // Makes sure that the saved pictures show a filled list.
    ASSERT_GT(f.izgara().maxRows(), 3);
    f.cmb_Belge_Turu->setCurrentIndex(0);
    f.Cmb_Belge_Istegi->setCurrentIndex(1);
    f.txtSayi->setText("2026/118");
    f.txtKonu->setText("Öğrenci Belgesi");
    f.txtAciklama[0]->setText("İlgilinin burs başvurusunda kullanılmak üzere verilmiştir.");
    QTest::qWait(20);
    EXPECT_TRUE(f.grab().save(klasor + "/Frm_Ogrenci_Lst.png"));
    // All listed students are still ticked here, so the PDF holds the whole of building A.
    auto r = f.RaporHazirla();
    r->run();
    EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/Act_ogrenci_belgesi_ekran.pdf"), "");
}

}  // namespace
