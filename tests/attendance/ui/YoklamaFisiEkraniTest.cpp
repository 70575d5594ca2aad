// The roll-call slip and the meal-table head count screens driven as a user
// would: counting, a changed pick emptying the slip, dates outside the
// school year, the layouts made from what was counted, and the meal counts
// of the archive mode's file. With KONAKLIK_ATTENDANCE_SHOTS set, the
// screens are saved as pictures there.

#include "attendance/TabelaYoklamasiRaporu.h"
#include "attendance/YoklamaFisiRaporu.h"
#include "attendance/ui/Frm_yoklamafis.h"
#include "attendance/ui/frM_Gunluk_Tabela_Yoklamasi.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace attendance;

namespace {

// Seeds two rooms and eight students with known codes on 5 October 2026, then drives the slip
// screen and the meal screen through their buttons, options and date boxes and compares the grid
// rows with totals worked out by hand. SetUp fills the year file after the base fixture has made
// it, and the fake clock gives a new screen its opening date. Messages land in the scripted
// prompter, so a test can count them and read their text. A screen takes the clock and mode as it
// is built, so these must be set first.
class YoklamaEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        saat_.setToday(QDate(2026, 10, 5));
        oda(yil_, "A", "1", "101");
        oda(yil_, "A", "1", "102");
        db::Transaction tx(yil_);
        // One morning code per student, by number: 1 to 4 get D, d, blank and e; 5, 6 and 8 get R,
        // N and F. The blank at position 7 is never used, because the loop skips that student
        // first.
        const char* kodlar = "Dd eRN F";
        for (int no = 1; no <= 8; ++no) {
            // Students 1 to 4 are in 9-A, 5 to 8 in 10-B. Only student 8 has type 1, which gives
            // the meal screen its split of 7 and 1.
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                         "Ogr_Turu) VALUES (?,?,'Ada','Can',?,?)",
                         {no, no + 100, no <= 4 ? "9-A" : "10-B", no == 8 ? "1" : "0"}, db::FailOnError);
            // Odd numbers go to room 101 and even ones to 102, so both rooms hold four students,
            // two from each class.
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No) "
                         "VALUES (?,'A','1',?)",
                         {no, no % 2 ? "101" : "102"}, db::FailOnError);
            if (no == 7) continue;  // no roll-call row: present, and none is made
            QString sabah(374, u' '), oglen(374, u' ');
            sabah[kSira - 1] = QChar::fromLatin1(kodlar[no - 1]);
            // Student 1 alone has a noon code, and it differs from the morning D, so a count that
            // read the wrong string would show in another column.
            oglen[kSira - 1] = no == 1 ? u'r' : u' ';
            yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                         {no, sabah, oglen}, db::FailOnError);
        }
        tx.commit();
    }
    // The screen is drawn and checked on each run; only saving the picture depends on the
    // environment variable.
    void resim(QWidget& w, const QString& ad)
    {
        w.show();
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("KONAKLIK_ATTENDANCE_SHOTS"))
            img.save(qEnvironmentVariable("KONAKLIK_ATTENDANCE_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }
    static QStringList satir(const grid::Grid& g, int r)
    {
        QStringList l;
        for (int c = 1; c <= 9; ++c) l << g.text(r, c);
        return l;
    }

    // One-based place in the day string, where each month takes 31 places from September on: 31 +
    // 5 = 36. SetUp subtracts one for the QString index.
    static constexpr int kSira = 36;  // 5 October
    sys::FakeClock saat_;
    // Declared after the clock it refers to, so it is built later and destroyed earlier. The
    // prompter pair below needs the same order.
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(YoklamaEkrani, SlipCountsTheDayShownAndAChangedPickEmptiesIt)
{
    Frm_yoklamafis f;
    EXPECT_TRUE(f.giristur->isVisibleTo(&f));  // morning-and-noon mode
    EXPECT_EQ(f.islem_gun->text(), "5");
    EXPECT_EQ(f.islem_ay->text(), "10");
    EXPECT_EQ(f.islem_yil->text(), "2026");
    grid::Grid& g = f.spreadyoklama();
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(f.RaporHazirla(), nullptr);  // "&Liste Al" with an empty grid opens nothing

    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 2);
    // R, N and F make three absent, and student 7, without a row, counts as present: 4 - 3 = 1.
    // 10-B comes first because the names sort as text.
    EXPECT_EQ(satir(g, 1), (QStringList{"10-B", "4", "", "", "1", "1", "1", "3", "1"}));
    // D and d fall in the same column, making 2; with the e that is 3 absent, leaving student 3.
    EXPECT_EQ(satir(g, 2), (QStringList{"9-A", "4", "2", "1", "", "", "", "3", "1"}));
    resim(f, "Frm_yoklamafis");

    // Another day: the lines of the 5th are gone until counted again.
    f.Calendar1->setDate(QDate(2026, 10, 6));
    emit f.Calendar1->dayChosen(QDate(2026, 10, 6));
    EXPECT_EQ(f.islem_gun->text(), "6");
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 2);
    // Place 37 is blank in the stored strings, so zero counts show as empty cells and all four are
    // present.
    EXPECT_EQ(satir(g, 2), (QStringList{"9-A", "4", "", "", "", "", "", "", "4"}));

    // Noon of the 5th per room: only the noon string counts.
    f.Calendar1->setDate(QDate(2026, 10, 5));
    emit f.Calendar1->dayChosen(QDate(2026, 10, 5));
    f.Option1->setChecked(true);
    EXPECT_EQ(g.headerText(1), "Bina-Kat-Oda");
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    f.Option3->setChecked(true);
    EXPECT_EQ(g.maxRows(), 0);  // the roll-call changed
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 2);
    // Room 101 holds students 1, 3, 5 and 7; only the noon r of student 1 counts, leaving 3.
    EXPECT_EQ(satir(g, 1), (QStringList{"A - 1 - 101", "4", "", "", "1", "", "", "1", "3"}));
    EXPECT_EQ(satir(g, 2), (QStringList{"A - 1 - 102", "4", "", "", "", "", "", "", "4"}));
    auto r = f.RaporHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_TRUE(rpt::dump(r->pages()).contains("\"05.10.2026\""));
    EXPECT_TRUE(rpt::dump(r->pages()).contains("\"Bina-Kat-Oda\""));
    EXPECT_EQ(soru_.count(), 0);
    // Counting made no roll-call row.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik"), 7);
}

TEST_F(YoklamaEkrani, SlipRefusesADayOutsideTheSchoolYear)
{
    struct Durum {
        QDate tarih;
        const char* mesaj;
    };
    // The first date lies in neither 2026 nor 2027 and gets the year message. The other two carry
    // one of those years but fall one day outside either end, and get the month message.
    const Durum durumlar[] = {
        {QDate(2025, 10, 5), "Eğitim Yilı ile Devamsızlığın Kaydedileceği Yıl Aynı Değil"},
        {QDate(2026, 8, 31),
         "Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz .."},
        {QDate(2027, 9, 1),
         "Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz .."},
    };
    Frm_yoklamafis f;
    for (const Durum& d : durumlar) {
        // Counting a valid day first fills the grid; otherwise the check for zero rows after the
        // refusal would prove nothing.
        QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
        ASSERT_EQ(f.spreadyoklama().maxRows(), 2);
        f.Calendar1->setDate(d.tarih);
        emit f.Calendar1->dayChosen(d.tarih);
        soru_.clear();
        QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
        ASSERT_EQ(soru_.count(), 1) << qPrintable(d.tarih.toString());
        EXPECT_EQ(soru_.last().text, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(soru_.last().buttons, sys::vbOKOnly);
        EXPECT_EQ(f.spreadyoklama().maxRows(), 0);
        // Back to a valid day, since the next round begins by counting.
        f.Calendar1->setDate(QDate(2026, 10, 5));
        emit f.Calendar1->dayChosen(QDate(2026, 10, 5));
    }
    // 1 September and 31 August of the school year are in it.
    for (QDate t : {QDate(2026, 9, 1), QDate(2027, 8, 31)}) {
        f.Calendar1->setDate(t);
        emit f.Calendar1->dayChosen(t);
        soru_.clear();
        QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
        EXPECT_EQ(soru_.count(), 0);
        EXPECT_EQ(f.spreadyoklama().maxRows(), 2);
    }
}

TEST_F(YoklamaEkrani, SlipInWholeDayModeHidesTheRollCallAndReadsTheMorning)
{
    core::oturum().TamGun = true;
    Frm_yoklamafis f;
    EXPECT_FALSE(f.giristur->isVisibleTo(&f));
    f.Option3->setChecked(true);  // left over: plays no part
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    ASSERT_EQ(f.spreadyoklama().maxRows(), 2);
    // These are the morning figures; the noon string would give 9-A a single R and three present.
    EXPECT_EQ(satir(f.spreadyoklama(), 2), (QStringList{"9-A", "4", "2", "1", "", "", "", "3", "1"}));
}

TEST_F(YoklamaEkrani, MealScreenCountsTheArchiveModesFileAndPrintsTheDateAsTyped)
{
    {
        frM_Gunluk_Tabela_Yoklamasi f;
        const grid::Grid& g = f.tabela();
        for (int r = 1; r <= 3; ++r) {
            // Absences do not lower these numbers: the students with a morning code are still
            // among the 7 and 1.
            EXPECT_EQ(g.text(r, 1), "7");
            EXPECT_EQ(g.text(r, 2), "1");
        }
        EXPECT_EQ(g.rowHeaderText(2), "ÖĞLE");
        EXPECT_EQ(f.txtBelgeTarihi->vbText(), "05.10.2026");
        resim(f, "frM_Gunluk_Tabela_Yoklamasi");
        // An invalid date keeps Enter from moving on, and is printed as typed.
        f.txtBelgeTarihi->setVbText("31.02.2026");
        f.txtBelgeTarihi->setFocus();
        QTest::keyClick(f.txtBelgeTarihi, Qt::Key_Return);
        // A widget has focus only while its window is active, so the second half lets the check
        // pass where the test window was not activated.
        EXPECT_TRUE(f.txtBelgeTarihi->hasFocus() || !f.isActiveWindow());
        auto r = f.RaporHazirla();
        r->run();
        EXPECT_TRUE(rpt::dump(r->pages()).contains("\"31.02.2026\""));
    }
    // Switched before the second screen is built. SetUp put its students in the year file only, so
    // the counts drop to 0.
    arsivModu(true);
    frM_Gunluk_Tabela_Yoklamasi f;
    EXPECT_EQ(f.tabela().text(1, 1), "0");
    EXPECT_EQ(f.tabela().text(3, 2), "0");
}

}  // namespace
