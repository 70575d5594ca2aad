// The bulk class change screen as a user drives it: the class list, ticks
// by click and by the button, the sort direction, the save under the write
// right of G9 and the refill.

#include "students/ui/frmtoplusinif.h"

#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/EkranKapatma.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace students;

namespace {

// Each test starts with four students of one class, stored under two spellings, and with p_
// installed as the prompter, so messages can be answered by script and read back from its records.
// The write right is left to the test, which calls hak before it builds the screen.
class TopluSinifEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        okul(yil_, 1, QStringLiteral("Atatürk Lisesi"));
        const char* adlar[] = {"Ömer", "Ali", "Şule", "Can"};
        for (qint64 no = 1; no <= 4; ++no) {
            // Ogr_Numarasi falls as Ogr_Konaklik_No rises: student 1 gets 199, student 2 gets 198.
            // Sorted by rising Ogr_Numarasi, student 2 would stand in row 3, so finding "9-a" in
            // row 2 also pins the order the list opens in.
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                         "VALUES (?,?,?,'Kaya',?)",
                         {no, 200 - no, QString::fromUtf8(adlar[no - 1]), no == 2 ? QStringLiteral("9-a") : QStringLiteral("9-A")},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,1)", {no}, db::FailOnError);
        }
    }
    void hak(const char* deger) { core::oturum().YazmaYetkileri.insert(QStringLiteral("G9"), QString::fromLatin1(deger)); }
    // setCurrentIndex from code does not send the combo's activated signal, so the list is filled
    // by a direct call. A class missing from the combo gives index -1, which clears the choice.
    static void sec(frmtoplusinif& f, const QString& sinif)
    {
        f.cmb_sinifno()->setCurrentIndex(f.cmb_sinifno()->findText(sinif));
        f.OgrenciTablosuDoldur();
    }

    sys::ScriptedPrompter p_;
    // Declared after p_, so it is destroyed first and p_ outlives its use as the prompter.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(TopluSinifEkrani, MovesTheTickedStudentsAndRefills)
{
    hak("1");
    frmtoplusinif f;
    EXPECT_EQ(f.windowTitle(), "Toplu Sınıf Bilgisi Değişikliği");
    EXPECT_EQ(f.cmb_sinifno()->count(), 2);   // "" and one 9-A for both spellings
    EXPECT_EQ(f.vaSpread2().maxRows(), 0);
    sec(f, "9-A");
    grid::Grid& g = f.vaSpread2();
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.text(2, 6), "9-a");
    // The click handler takes the column before the row, while text takes the row before the
    // column. Row 0 is the heading, so (4, 0) sorts by column 4.
    f.vaSpread2_Click(4, 0);   // by first name, ascending, then descending
    EXPECT_EQ(g.text(1, 4), "Ali");
    f.vaSpread2_Click(4, 0);
    EXPECT_EQ(g.text(1, 4), "Şule");
    // A click in column 3 ticks its row as well. Descending order puts Şule in row 1 and Ali in
    // row 4.
    f.vaSpread2_Click(3, 1);   // Şule
    f.vaSpread2_Click(1, 4);   // Ali
    f.vaSpread2_Click(1, 4);   // Ali again: unticked
    EXPECT_EQ(g.text(1, 1), "1");
    EXPECT_EQ(g.text(4, 1), "0");
    studenttest::EkranResmi(f, QStringLiteral("frmtoplusinif"));
    f.txtsinif()->setText(QStringLiteral("10-A"));
    EXPECT_TRUE(f.cmd_kaydet_Click());
    // Student 3 is Şule, the one row still ticked; the count of 1 shows that Ali's second click
    // took him out of the move.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=3"), "10-A");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Sinif='10-A'"), 1);
    // The combo now holds "", 9-A and 10-A. The refill goes back to the empty entry, yet the typed
    // target class stays.
    EXPECT_EQ(f.cmb_sinifno()->count(), 3);
    EXPECT_EQ(f.cmb_sinifno()->currentIndex(), 0);
    EXPECT_EQ(f.txtsinif()->text(), "10-A");

    sec(f, "9-A");
    f.Command3_Click();
    EXPECT_EQ(f.command3()->text(), "&Tüm Öğrenciler İşaretsiz");
    f.Command3_Click();
    EXPECT_EQ(g.text(1, 1), "0");
    EXPECT_EQ(f.command3()->text(), "&Tüm Öğrenciler İşaretli");
    // True here does not mean that rows were written: 10-A is still the target, and without ticks
    // the count stays 1.
    EXPECT_TRUE(f.cmd_kaydet_Click());   // nothing ticked: nothing written
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Sinif='10-A'"), 1);
}

TEST_F(TopluSinifEkrani, WithoutTheWriteRightNothingIsWritten)
{
    hak("0");
    frmtoplusinif f;
    sec(f, "9-A");
    f.Command3_Click();
    f.txtsinif()->setText(QStringLiteral("11-A"));
    EXPECT_FALSE(f.cmd_kaydet_Click());
    ASSERT_EQ(p_.records().size(), 1);
    EXPECT_TRUE(p_.records()[0].text.contains(QStringLiteral("yetkiniz yok")));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Sinif='11-A'"), 0);
    // The refused save leaves the ticks in place.
    EXPECT_EQ(f.vaSpread2().text(1, 1), "1");
}

TEST_F(TopluSinifEkrani, AMoveNotSavedIsOfferedBeforeItIsDropped)
{
    hak("1");
    const QString soru = QStringLiteral("Değişiklikler kaydedilsin mi?");
    for (const testsupport::Kapanis k : testsupport::kKapanislar) {
        // Empties the records so that the count of questions below covers this way of closing
        // only.
        p_.clear();
        frmtoplusinif f;
        f.show();
        sec(f, "9-A");
        f.vaSpread2_Click(1, 1);
        // Ticks alone, with no class to move to, are no pending move.
        EXPECT_FALSE(f.hasUnsavedChanges());
        f.txtsinif()->setText(QStringLiteral("10-B"));
        EXPECT_TRUE(f.hasUnsavedChanges());
        // Cancel stays; No closes and writes nothing.
        p_.answerMessage(sys::vbCancel);
        testsupport::EkraniKapat(f, f.cmdCikis(), k);
        EXPECT_TRUE(f.isVisible());
        p_.answerMessage(sys::vbNo);
        testsupport::EkraniKapat(f, f.cmdCikis(), k);
        EXPECT_FALSE(f.isVisible());
        // One question for each closing attempt: the cancelled one does not silence the next.
        EXPECT_EQ(testsupport::SoruSayisi(p_, soru), 2);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Sinif='10-B'"), 0);
    }

    // Another class chosen with a pending move: Cancel keeps the list as it
    // was, Yes saves the move and lists the class chosen.
    p_.clear();
    frmtoplusinif f;
    sec(f, "9-A");
    f.Command3_Click();
    f.txtsinif()->setText(QStringLiteral("10-B"));
    QComboBox* s = f.cmb_sinifno();
    p_.answerMessage(sys::vbCancel);
    s->setCurrentIndex(0);
    // Qt sends activated for a user's choice only, so the test emits it. The combo already shows
    // the new entry by then, and Cancel has to put "9-A" back.
    emit s->activated(0);
    EXPECT_EQ(s->currentText(), "9-A");
    EXPECT_EQ(f.vaSpread2().maxRows(), 4);
    EXPECT_EQ(f.vaSpread2().text(4, 1), "1");
    p_.answerMessage(sys::vbYes);
    s->setCurrentIndex(0);
    emit s->activated(0);
    // All four move, the student stored as "9-a" included.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Sinif='10-B'"), 4);
    EXPECT_EQ(s->currentIndex(), 0);
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_EQ(testsupport::SoruSayisi(p_, soru), 2);
}

}  // namespace
