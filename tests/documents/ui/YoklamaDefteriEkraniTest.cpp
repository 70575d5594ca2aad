// The roll-call book screen driven as a user would: it opens on today's
// month with every student ticked, a month change refills from the archive
// mode's file, "+" twice unticks all, the name of the deputy head in charge
// kept by "Çı&kış" and not by Escape. With KONAKLIK_DOCUMENTS_SHOTS set the
// screen is saved there as a picture.

#include "documents/YoklamaDefteri.h"
#include "documents/YoklamaDefteriRaporu.h"
#include "documents/ui/Frm_YatiliOgrenciYoklamaDefteri.h"
#include "platform/grid/Grid.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/SayfaMetinleri.h"
#include "tests/students/OgrenciFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace documents;

// Six students in two rooms with marks in March and October, plus one student in the archive. The
// marks are laid out so that a cell's text tells which student, day and roll-call it came from.
// The clock and the prompter stand above their guards because the guards receive them on
// construction.
class YoklamaDefteriEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.adTablolariniDoldur();
        // Shown in the name box and printed as the signature as long as no name has been stored.
        o.MudurYardimcisi = QStringLiteral("Hatice Demir");
        // Half-day mode decides how morning and noon merge into one cell; the expected "d" and "Y"
        // below depend on it.
        o.TamGun = false;
        saat_.setToday(QDate(2027, 3, 10));
        const char* adlar[] = {"Zeynep", "Ahmet", "Çınar", "İpek", "Oğuz", "Ümran"};
        // Groups the eighteen inserts of the loop; commit() must follow the loop to complete them.
        db::Transaction tx(yil_);
        for (int no = 1; no <= 6; ++no) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES (?,?,?,?)",
                         {no, QString::fromUtf8(adlar[no - 1]), QStringLiteral("Yıldız"), QStringLiteral("11-C")},
                         db::FailOnError);
            // Odd numbers go to room 204 and even ones to 203, so the order by room differs from
            // the order by number.
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No) VALUES (?,?)",
                         {no, no % 2 ? "204" : "203"}, db::FailOnError);
            // One character per day, 31 slots to a month starting with September: March is the
            // seventh month, so it begins at 6 * 31 + 1 = 187. Slots count from 1 and string
            // positions from 0, hence the "- 1". For no. 3 the position is 187 - 1 + 3 - 1 = 188,
            // which is slot 189, 3 March.
            QString sabah(374, u' '), oglen(374, u' ');
            // Day `no` of March (slots 187..217) and of October (32..62).
            sabah[187 - 1 + no - 1] = u'd';
            // Odd numbers are marked at noon too, even ones in the morning alone, which gives both
            // cases of the merge.
            oglen[187 - 1 + no - 1] = no % 2 ? u'i' : u' ';
            sabah[32 - 1 + no - 1] = u'E';
            yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                         {no, sabah, oglen}, db::FailOnError);
        }
        tx.commit();
        // Goes into OgrenciGenel alone; the screen must list the student without room or absence
        // rows.
        arsiv_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (90, 'Arşiv', 'Öğrenci')",
                       {}, db::FailOnError);
    }
    void resim(QWidget& w, const QString& ad)
    {
        w.show();
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("KONAKLIK_DOCUMENTS_SHOTS"))
            img.save(qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }

    sys::FakeClock saat_{QDateTime(QDate(2027, 3, 10), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(YoklamaDefteriEkrani, OpensOnTodaysMonthAllTickedSortedByRoomThenName)
{
    Frm_YatiliOgrenciYoklamaDefteri f;
    EXPECT_EQ(f.cmb_YIL_AY->currentText(), QStringLiteral("2027/Mart"));
    // Item 8 is September 2026, so index 9, chosen further down, is October.
    EXPECT_EQ(f.cmb_YIL_AY->itemText(8), QStringLiteral("2026/Eylül"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("Hatice Demir"));
    grid::Grid& g = f.vaSpread1();
    ASSERT_EQ(g.maxRows(), 6);
    // Room 203 (Ahmet 2, İpek 4, Ümran 6), then 204 (Çınar 3, Oğuz 5, Zeynep 1).
    const char* sira[6] = {"2", "4", "6", "3", "5", "1"};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(g.text(r, 5), QString::fromLatin1(sira[r - 1])) << r;
        EXPECT_EQ(g.text(r, 1), QStringLiteral("1"));
    }
    // Half-day mode: both roll-calls marked -> the morning's code, one -> "Y".
    EXPECT_EQ(g.text(4, 6 + 3), QStringLiteral("d"));  // no. 3 on 3 March
    EXPECT_EQ(g.text(1, 6 + 2), QStringLiteral("Y"));  // no. 2 on 2 March
    resim(f, QStringLiteral("Frm_YatiliOgrenciYoklamaDefteri"));

    f.cmb_YIL_AY->setCurrentIndex(9);
    // The refill is called directly after the month is set, so the check does not hang on the
    // box's signals.
    f.OgrencileriListele();
    EXPECT_EQ(g.text(1, 6 + 2), QStringLiteral("Y"));  // "E" on the morning alone
    EXPECT_EQ(g.text(1, 6 + 3), QStringLiteral(" "));

    // The mode changes while the screen is open; the next refill must follow it.
    arsivModu(true);
    f.OgrencileriListele();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("Arşiv Öğrenci"));
    EXPECT_EQ(g.text(1, 6), QString());
}

TEST_F(YoklamaDefteriEkrani, PlusTwiceUnticksAllAndTheBookThenHasNoLines)
{
    Frm_YatiliOgrenciYoklamaDefteri f;
    // All rows are ticked at opening, so the first click changes the caption and leaves the ticks
    // as they are.
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(f.Command1->text(), QStringLiteral("-"));
    EXPECT_EQ(f.vaSpread1().text(6, 1), QStringLiteral("1"));
    auto r = f.RaporHazirla();
    r->run();
    EXPECT_EQ(dutytest::metinler(r->pages(), "sira").size(), 6);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(f.Command1->text(), QStringLiteral("+"));
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(f.vaSpread1().text(row, 1), QStringLiteral("0"));
    // A new report is prepared after the ticks have changed.
    r = f.RaporHazirla();
    r->run();
    EXPECT_TRUE(dutytest::metinler(r->pages(), "sira").isEmpty());
    // Even without student lines the signature is printed.
    EXPECT_EQ(dutytest::metinler(r->pages(), "imza1"), QStringList{"Hatice Demir"});
}

TEST_F(YoklamaDefteriEkrani, ExitStoresTheNameEscapeAsksAndNoKeepsTheOldFile)
{
    // Stored before the screen opens, so this name must win over the MudurYardimcisi of SetUp.
    ASSERT_TRUE(SorumluAdiYaz(QStringLiteral("Eski Ad")));
    {
        Frm_YatiliOgrenciYoklamaDefteri f;
        EXPECT_EQ(f.Text1->text(), QStringLiteral("Eski Ad"));
        f.Text1->setText(QStringLiteral("Yeni Ad"));
        // Queued before the key press, because the question is asked while that key is being
        // handled.
        soru_.answerMessage(sys::vbNo);
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(soru_.last().text, QStringLiteral("Değişiklikler kaydedilsin mi?"));
    }
    // The argument is empty, so the name found here must be the stored one.
    EXPECT_EQ(SorumluAdiOku(QString()), QStringLiteral("Eski Ad"));
    {
        Frm_YatiliOgrenciYoklamaDefteri f;
        f.Text1->setText(QStringLiteral("Yeni Ad"));
        f.show();
        // No answer is queued for this click: leaving by the button is expected to store the name
        // by itself.
        QTest::mouseClick(f.Cmd_Cikis, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    }
    Frm_YatiliOgrenciYoklamaDefteri f;
    EXPECT_EQ(f.Text1->text(), QStringLiteral("Yeni Ad"));
    // Exactly one line: the new name replaces the old one and is not added below it.
    EXPECT_EQ(ini::readLineFile(SorumluDosyasi()), QStringList{QStringLiteral("Yeni Ad")});
}

}  // namespace
