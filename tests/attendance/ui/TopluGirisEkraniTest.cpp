// The bulk entry screen driven as a user would: a code chosen, numbers
// typed with Enter, the totals and banner, F3, the save with and without
// the write right, and a changed date asking the save question first. With
// KONAKLIK_ATTENDANCE_SHOTS set, the screen is saved as a picture there.

#include "attendance/ui/Frm_Devam_Toplu_Ogr_Giris.h"
#include "platform/forms/CalendarBox.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include "platform/grid/GridView.h"
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace attendance;

namespace {

class TopluGirisEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        saat_.setToday(QDate(2026, 10, 5));
        core::oturum().YazmaYetkileri.insert("D2", "1");
        db::Transaction tx(yil_);
        for (int no = 1; no <= 3; ++no) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES "
                         "(?,?,'Ada',?)", {no, no + 100, QStringLiteral("Soyad%1").arg(no)}, db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_EvciDonus) VALUES (?,?)",
                         {no, no == 1 ? "1" : "0"}, db::FailOnError);
        }
        QString e(374, u' ');
        e[kSira - 1] = u'E';
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (1, ?)", {e}, db::FailOnError);
        tx.commit();
    }
    void numara(Frm_Devam_Toplu_Ogr_Giris& f, qint64 no)
    {
        grid::Grid& g = f.vaSpread1();
        g.setText(g.maxRows(), kTsNo, QString::number(no));
        f.SatirEkle(g.maxRows());
    }
    QString sabahKodu(qint64 no)
    {
        return alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}).mid(kSira - 1, 1);
    }

    static constexpr int kSira = 36;
    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(TopluGirisEkrani, ACodeForSeveralStudentsIsSavedUnderTheRightOfTheNode)
{
    core::oturum().TamGun = false;
    Frm_Devam_Toplu_Ogr_Giris f;
    EXPECT_TRUE(f.giristur->isVisibleTo(&f));
    EXPECT_FALSE(f.Kayit_Tus->isEnabled());
    EXPECT_EQ(f.islem_gun->text(), "5");
    f.CmbDevKodu->setCurrentIndex(1);  // "Devamsız": "d" in morning-and-noon mode
    for (qint64 no : {1, 2, 3}) numara(f, no);
    grid::Grid& g = f.vaSpread1();
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.text(1, kTsKod), "d");
    EXPECT_EQ(g.text(3, kTsSoyadi), "Soyad3");
    EXPECT_EQ(f.Label12[0]->text(), "0.0");
    EXPECT_TRUE(f.Kayit_Tus->isEnabled());
    if (qEnvironmentVariableIsSet("KONAKLIK_ATTENDANCE_SHOTS")) {
        f.show();
        QCoreApplication::processEvents();
        f.grab().save(qEnvironmentVariable("KONAKLIK_ATTENDANCE_SHOTS") + "/Frm_Devam_Toplu_Ogr_Giris.png");
    }

    // F3 on row 3 after OK: the student leaves the list.
    g.setActiveCell(3, kTsNo);
    soru_.answerMessage(sys::vbOK);
    f.SatirSil();
    EXPECT_EQ(soru_.last().text, "Bu satırı silmek istediğinizden emin misiniz?");
    ASSERT_EQ(g.maxRows(), 3);

    // Without the right nothing is written and the list stays.
    core::oturum().YazmaYetkileri.insert("D2", "0");
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(soru_.last().title, "Uyarı");
    EXPECT_EQ(sabahKodu(1), "E");
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_TRUE(f.Kayit_Tus->isEnabled());

    // With it: another date asks first; Yes saves under the date listed.
    core::oturum().YazmaYetkileri.insert("D2", "1");
    soru_.answerMessage(sys::vbYes);
    f.Calendar1->setDate(QDate(2026, 10, 6));
    emit f.Calendar1->dayChosen(QDate(2026, 10, 6));
    EXPECT_EQ(soru_.last().text, "Değişiklikler Kaydedilsin Mi?");
    EXPECT_EQ(sabahKodu(1), "d");
    EXPECT_EQ(sabahKodu(2), "d");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=3"), 0);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(f.islem_gun->text(), "6");
    EXPECT_FALSE(f.Kayit_Tus->isEnabled());

    // Typed into the grid and Enter, as a user does.
    f.show();
    auto* gorunum = f.findChild<grid::GridView*>();
    gorunum->setFocus();
    g.setActiveCell(1, kTsNo);
    QCoreApplication::processEvents();
    QWidget* hedef = QApplication::focusWidget() ? QApplication::focusWidget() : gorunum;
    QTest::keyClicks(hedef, "2");
    hedef = QApplication::focusWidget() ? QApplication::focusWidget() : gorunum;
    QTest::keyClick(hedef, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.text(1, kTsSoyadi), "Soyad2") << soru_.last().text.toStdString();
    EXPECT_EQ(g.text(1, kTsKod), "d");
    EXPECT_EQ(g.activeRow(), 2);
}

// A number typed with a leading zero is the same student: looked up, shown
// with the stored code when no code is chosen, and saved for that student.
TEST_F(TopluGirisEkrani, ANumberTypedWithLeadingZerosIsTheSameStudent)
{
    core::oturum().TamGun = true;
    Frm_Devam_Toplu_Ogr_Giris f;
    grid::Grid& g = f.vaSpread1();
    g.setText(1, kTsNo, "01");   // no code chosen yet: the stored one is shown
    f.SatirEkle(1);
    ASSERT_EQ(g.maxRows(), 2) << soru_.last().text.toStdString();
    EXPECT_EQ(g.text(1, kTsKod), "E");
    EXPECT_EQ(f.Label12[10]->text(), "1.0");
    f.CmbDevKodu->setCurrentIndex(2);  // "Raporlu"
    g.setText(2, kTsNo, "002");
    f.SatirEkle(2);
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(2, kTsKod), "R");
    // The same student again, written otherwise, is refused as a repeat.
    g.setText(3, kTsNo, "2");
    soru_.answerMessage(sys::vbOK);
    f.SatirEkle(3);
    EXPECT_EQ(soru_.last().text, "Bu Numara 2. satırda listeye eklenmiş.");
    EXPECT_EQ(g.maxRows(), 3);
    ASSERT_TRUE(f.Kaydet());
    EXPECT_EQ(sabahKodu(1), "E");
    EXPECT_EQ(sabahKodu(2), "R");
}

// Escape takes back what is typed and not stored, and closes: a number
// half typed goes with one Escape, looked up by nobody and without a
// message, and the next Escape closes the screen; with nothing typed one
// Escape closes it. Neither asks.
TEST_F(TopluGirisEkrani, EscapeTakesBackTheTypedNumberAndClosesWithoutAMessage)
{
    for (const char* yazilan : {"9", ""}) {
        Frm_Devam_Toplu_Ogr_Giris f;
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        auto* gorunum = f.findChild<grid::GridView*>();
        gorunum->setFocus();
        QCoreApplication::processEvents();
        const auto bas = [&](int tus) {
            QWidget* hedef = QApplication::focusWidget() ? QApplication::focusWidget() : gorunum;
            QTest::keyClick(hedef, Qt::Key(tus));
            QCoreApplication::processEvents();
        };
        int kacEscape = 0;
        if (*yazilan) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(yazilan));
            bas(Qt::Key_Escape);
            ++kacEscape;
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.vaSpread1().text(1, kTsNo), QString());
        }
        bas(Qt::Key_Escape);
        ++kacEscape;
        EXPECT_FALSE(f.isVisible()) << yazilan << ": " << kacEscape << " Escapes";
        EXPECT_EQ(soru_.count(), 0) << (soru_.count() ? soru_.last().text.toStdString() : std::string());
    }
}

// The screen opens (and starts its list again after a save) with the
// cursor at the number of row 1: the digits the clerk types at once look
// the student up, and the working date stays as it was.
TEST_F(TopluGirisEkrani, TheFirstNumberTypedGoesIntoTheListNotTheCalendar)
{
    Frm_Devam_Toplu_Ogr_Giris f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    const QDate gun = f.Calendar1->date();
    const auto yaz = [](const QString& metin) {
        QTest::keyClicks(QApplication::focusWidget(), metin);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    yaz(QStringLiteral("2"));
    EXPECT_EQ(f.Calendar1->date(), gun);
    EXPECT_EQ(f.vaSpread1().text(1, kTsNo), QStringLiteral("2"));
    EXPECT_EQ(f.vaSpread1().text(1, kTsSoyadi), QStringLiteral("Soyad2"));
    // After the save (the button clicked) the next number goes in the list too.
    f.Kayit_Tus->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.Kayit_Tus->isEnabled());
    yaz(QStringLiteral("3"));
    EXPECT_EQ(f.Calendar1->date(), gun);
    EXPECT_EQ(f.vaSpread1().text(1, kTsSoyadi), QStringLiteral("Soyad3"));
    soru_.answerMessage(sys::vbNo);
    f.reject();
}

}  // namespace
