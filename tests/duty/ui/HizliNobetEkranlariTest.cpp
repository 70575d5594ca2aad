// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "tests/platform/report/Golden.h"
#include "platform/forms/AccessKeys.h"
#include "duty/ui/AylikNobetGorunumu.h"
#include "duty/NobetKaydi.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama_hizli.h"

#include "duty/AylikNobet.h"
#include "duty/AylikNobetListesiRaporu.h"
#include "duty/HizliNobet.h"
#include "duty/NobetDevirRaporu.h"
#include "duty/NobetYerleri.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/HizliNobetFixture.h"
#include "tests/students/EkranResmi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <QComboBox>
#include <memory>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace duty;
using namespace duty::hizli;

namespace {

// Expects a report that has already run, since it hands over its pages. An empty result counts as
// success; other text shows up in the test failure.
void pdf(rpt::Report& r, const QString& ad)
{
    EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_DUTY_PDF", ad), "");
}

// Seeds places, slots, staff and students and holds the clock still, so that the screens open on a
// known day. The tests pick list items by index, so changing the numbers or the amount of seeded
// data changes which person or slot a pick means.
class HizliNobetEkraniTest : public dutytest::HizliNobetFixture {
protected:
    void SetUp() override
    {
        HizliNobetFixture::SetUp();
        const char* yerler[] = {"Yemekhane", "Etüt Salonu", "A Blok Kat 1", "A Blok Kat 2", "B Blok Giriş"};
        for (int i = 0; i < 5; ++i) gorevYeri(yil_, i + 1, QString::fromUtf8(yerler[i]));
        const char* zamanlar[] = {"08-12", "12-16", "16-20", "20-24", "00-08"};
        // Two slots to a place: i / 2 + 1 gives slots 1 and 2 to place 1, and slots 9 and 10 to
        // place 5. The hours repeat after five, so slots 1 and 6 both read 08-12.
        for (int i = 0; i < 10; ++i) nobetZaman(yil_, i + 1, QString::fromUtf8(zamanlar[i % 5]), i / 2 + 1);
        const char* adlar[] = {"Ayşe", "Mehmet", "Fatma", "Hüseyin", "Zehra", "İbrahim", "Şükrü", "Gülşen"};
        const char* soyadlar[] = {"Yılmaz", "Öztürk", "Çelik", "Demir", "Şahin", "Kılıç", "Aydın", "Güneş"};
        // Both name indexes repeat after eight people, so 100, 108 and 116 have the same full name
        // and only the number tells them apart.
        for (int i = 0; i < 24; ++i)
            gorevli(yil_, 100 + i, QString::fromUtf8(adlar[i % 8]), QString::fromUtf8(soyadlar[(i * 3) % 8]));
        // The same holds for students: 1000 and 1008 are namesakes.
        for (int i = 0; i < 60; ++i)
            ogrenciEkle(1000 + i, QString::fromUtf8(adlar[(i + 3) % 8]), QString::fromUtf8(soyadlar[(i * 5) % 8]));
    }
    // The date boxes start on this day. The clock is declared before the member that installs it,
    // so it is destroyed after it.
    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter kullan_{sys::setPrompter, p_};
};

TEST_F(HizliNobetEkraniTest, GetirEkleKaydetVeDugmeler)
{
    // A staff duty ("G") in slot 1 for person 100, of staff type 1 and 8 hours: the one row that
    // fetching this day has to find.
    nobet(yil_, QDate(2026, 12, 14), "G", 1, 100, 1, 8);
    frm_nobet_yerleri_tanimlama_hizli f;
    EXPECT_EQ(f.windowTitle(), "Hizli Nöbet Yeri İşleme");
    EXPECT_EQ(f.msk_tarih->vbText(), "14.12.2026");
    // The screen opens without rows even though the day has a duty; until the fetch, neither
    // adding nor saving is possible.
    EXPECT_EQ(f.sp1().maxRows(), 0);
    EXPECT_FALSE(f.Command4->isEnabled());
    EXPECT_FALSE(f.cmd_save->isEnabled());
    EXPECT_TRUE(f.Command1->isEnabled());

    f.Command1->click();
    ASSERT_EQ(f.sp1().maxRows(), 1);
    EXPECT_TRUE(f.Command4->isEnabled());
    // Fetched rows do not count as changes; only the picks made further down do.
    EXPECT_FALSE(f.hasUnsavedChanges());
    f.Command4->click();
    grid::Grid& g = f.sp1();
    EXPECT_EQ(g.text(2, Tarih), "14.12.2026");
    // The user's picks go through the grid's Change.
    g.pickComboItem(2, Tur, 0);
    // Item 4 is the fifth slot, so the number column beside it has to show 5.
    g.pickComboItem(2, Zaman, 4);
    // Picked after the kind, because the kind decides whose names are listed: the month test below
    // picks among 60 students or 24 staff.
    g.pickComboItem(2, Adi, 2);
    EXPECT_EQ(g.text(2, TurKodu), "O");
    EXPECT_EQ(g.text(2, ZamanNo), "5");
    EXPECT_FALSE(g.text(2, No).isEmpty());
    EXPECT_TRUE(f.hasUnsavedChanges());
    g.setText(2, Saat, "8 saat");
    // Hours must be a number; "8 saat" stops the save with a message naming row 2, and the row
    // stays in the grid, still unsaved.
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(p_.last().text.startsWith("2. satirda nöbet saati")) << qPrintable(p_.last().text);
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_EQ(g.maxRows(), 2);
    g.setText(2, Saat, "3");
    f.cmd_save->click();
    EXPECT_FALSE(f.cmd_save->isEnabled());
    EXPECT_FALSE(f.hasUnsavedChanges());
    // The seeded duty and the added one: the refused attempt left no extra record behind.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet"), 2);

    // Tick all: the caption names the next click; an empty grid is left alone.
    EXPECT_EQ(f.Command3->text(), "&Tüm Öğrenciler İşaretsiz");
    f.Command3->click();
    EXPECT_EQ(g.text(1, Sec), "0");
    EXPECT_EQ(f.Command3->text(), "&Tüm Öğrenciler İşaretli");
    f.Command3->click();
    EXPECT_EQ(g.text(2, Sec), "1");
    EXPECT_EQ(f.Command3->text(), "&Tüm Öğrenciler İşaretsiz");
    auto liste = f.ListeHazirla();
    // The pages are counted only after the report has run.
    liste->run();
    EXPECT_EQ(liste->pages().count(), 1);

    f.resize(f.size());
    f.show();
    studenttest::EkranResmi(f, "frm_nobet_yerleri_tanimlama_hizli");
    // Entering the date box: nothing can be added or saved until the next fetch.
    f.msk_tarih->setFocus();
    QApplication::processEvents();
    // The window system may not give the box the focus, so the buttons are checked only when it
    // did.
    if (f.msk_tarih->hasFocus()) {
        EXPECT_FALSE(f.Command4->isEnabled());
        EXPECT_FALSE(f.cmd_save->isEnabled());
    }
    f.hide();
}

// Keys only: from the date Tab reaches "Getir", Enter fetches, the next Tab
// goes on to the rows fetched (not to "Çıkış"); "Satır Ekle" leaves the
// keyboard in the new row, on its first box after the date it was given.
TEST_F(HizliNobetEkraniTest, TabFromGetirGoesToTheRowsAndANewRowTakesTheKeyboard)
{
    nobet(yil_, QDate(2026, 12, 14), "G", 1, 100, 1, 8);
    frm_nobet_yerleri_tanimlama_hizli f;
    f.show();
    QApplication::setActiveWindow(&f);
    // Without an active window there may be no focus widget, and the key presses below are sent to
    // that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.msk_tarih->setFocus();
    // Sends the key to whatever holds the focus at that moment, then lets pending events run so
    // that the next check sees where the focus went.
    const auto bas = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    };
    // The focus may be on the view itself or on a cell editor inside it; both count as being in
    // the grid.
    const auto izgarada = [&f] {
        QWidget* odak = QApplication::focusWidget();
        return odak && (odak == f.sp1View() || f.sp1View()->isAncestorOf(odak));
    };
    bas(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Command1);
    bas(Qt::Key_Return);
    ASSERT_EQ(f.sp1().maxRows(), 1);
    bas(Qt::Key_Tab);
    EXPECT_TRUE(izgarada()) << qPrintable(QApplication::focusWidget()->objectName());
    // The clerk reaches "Satır Ekle" and presses it with Enter.
    f.Command4->setFocus(Qt::TabFocusReason);
    bas(Qt::Key_Return);
    ASSERT_EQ(f.sp1().maxRows(), 2);
    EXPECT_TRUE(izgarada()) << "the keyboard stayed on the button";
    EXPECT_EQ(f.sp1().activeRow(), 2);
    // The date is filled in already, so the cursor starts on the kind.
    EXPECT_EQ(f.sp1().activeCol(), int(Tur));
    EXPECT_EQ(f.sp1().text(2, Tarih), "14.12.2026");
    f.hide();
}

TEST_F(HizliNobetEkraniTest, KapanirkenSorarArsivdeDeYilDosyasi)
{
    nobet(yil_, QDate(2026, 12, 14), "G", 1, 100, 1, 8);
    // Switched on before the screen is built and off again at the end; the duty above was written
    // to the year's database, which is where the screen must still read and write.
    arsivModu(true);
    frm_nobet_yerleri_tanimlama_hizli f;
    f.show();
    f.Command1->click();
    ASSERT_EQ(f.sp1().maxRows(), 1);  // KONAKLIK.MDB, whatever the archive mode
    f.Command4->click();
    f.sp1().pickComboItem(2, Tur, 1);
    EXPECT_TRUE(f.hasUnsavedChanges());
    // Cancel stays; Yes with a row that fails its checks stays too.
    p_.answerMessage(sys::vbCancel);
    f.Command2->click();
    EXPECT_TRUE(f.isVisible());
    p_.answerMessage(sys::vbYes);
    // Yes runs the save, and its row check fails because row 2 has a kind but no slot yet; a
    // failed save cancels the closing.
    f.Command2->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(p_.last().text.startsWith("2. satirda nöbet zaman seçiniz")) << qPrintable(p_.last().text);
    // Mended, Yes saves and closes.
    f.sp1().pickComboItem(2, Zaman, 1);
    f.sp1().pickComboItem(2, Adi, 0);
    f.sp1().pickComboItem(2, GorevliTuru, 1);
    // Each attempt to close asks anew, so each needs an answer of its own.
    p_.answerMessage(sys::vbYes);
    f.Command2->click();
    EXPECT_FALSE(f.isVisible());
    // The seeded duty and the mended row are in the year's database, and the archive received
    // nothing.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet"), 2);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM Nobet"), 0);
    arsivModu(false);
}

TEST_F(HizliNobetEkraniTest, AylikGorunumlerYuklerVeListeler)
{
    // Set to 1 first, so that the 2 read after building the view must come from the view.
    NobetYenileDurumunuAyarla(1);
    nobet(yil_, QDate(2026, 12, 3), "G", 1, 101, 1, 8);
    // Entered after the duty of the 3rd but dated earlier, which lets the test see that rows are
    // listed by date.
    nobet(yil_, QDate(2026, 12, 1), "G", 2, 102, 2, 4);
    nobet(yil_, QDate(2026, 12, 2), "O", 3, 1005, 0, 2);
    frmogretmennobet o;
    EXPECT_EQ(NobetYenileDurumu(), 2);
    EXPECT_EQ(o.windowTitle(), "Öğretmen Nöbet");
    EXPECT_EQ(o.Spread2().maxRows(), 0);  // loading alone shows no rows
    o.Spread3Doldur();
    ASSERT_EQ(o.Spread2().maxRows(), 2);
    EXPECT_EQ(o.Spread2().text(1, aylik::Tarih), "01.12.2026");
    // Row 2 is the duty of 3 December, whose staff type is 1; the teacher view adds the suffix to
    // the name.
    EXPECT_TRUE(o.Spread2().text(2, aylik::NobetciAdi).endsWith(kBelletmenEki));
    // Clicking a row copies its date into the date box.
    o.SatirTiklandi(2);
    EXPECT_EQ(o.msk_tarih->vbText(), "03.12.2026");
    studenttest::EkranResmi(o, "frmogretmennobet_az");
    o.hide();
    // Its caption as the system gives it, with a key of its own.
    EXPECT_EQ(QString(o.Cmd_Liste->text()).remove(u'&'), "Öğretmen Nöbet Listesi Al");
    EXPECT_FALSE(forms::accessLetter(o.Cmd_Liste->text()).isNull());
    auto l = o.ListeHazirla();
    l->run();
    EXPECT_EQ(l->name(), "arogretmennobetlistesi2");

    NobetYenileDurumunuAyarla(1);
    frmogrencinobet s;
    EXPECT_EQ(NobetYenileDurumu(), 2);
    EXPECT_EQ(s.cmb_nobet->count(), 2);
    EXPECT_EQ(s.cmb_nobet->currentText(), "Öğrenci");
    // Any day stands for its whole month: the 20th brings up the duty of the 2nd.
    s.msk_tarih->setVbText("20.12.2026");
    s.Spread3Doldur();
    ASSERT_EQ(s.Spread2().maxRows(), 1);
    EXPECT_EQ(s.Spread2().text(1, aylik::NobetciNo), "1005");
    s.cmb_nobet->setCurrentIndex(1);
    EXPECT_EQ(s.Spread2().maxRows(), 1);  // nothing until the next load
    s.Spread3Doldur();
    ASSERT_EQ(s.Spread2().maxRows(), 2);
    // Row 2 is the same duty of person 101 that carries the suffix in the teacher view; here the
    // name stays plain.
    EXPECT_FALSE(s.Spread2().text(2, aylik::NobetciAdi).contains("BELLETMEN"));
    // A date that is none: the roster's message, and the rows shown stay.
    for (const char* yanlis : {"45.13.2026", "31.02.2027", "__.__.____"}) {
        // Counted afresh for each wrong date, so that each must bring exactly one message.
        const int onceki = p_.count();
        s.msk_tarih->setVbText(yanlis);
        s.Spread3Doldur();
        ASSERT_EQ(p_.count(), onceki + 1) << yanlis;
        EXPECT_EQ(p_.last().text, kYanlisTarihMetni.toString()) << yanlis;
        EXPECT_EQ(s.Spread2().maxRows(), 2) << yanlis;
    }
    // The loop leaves an empty mask in the box, and the load further down needs a real date.
    s.msk_tarih->setVbText("20.12.2026");
    s.cmb_nobet->setCurrentIndex(1);
    // The list stands on staff while the row is made to say "Öğrenci", so the click has to take
    // the kind from the row and set the list back to item 0.
    s.Spread2().setText(1, aylik::NobetTuru, "Öğrenci");
    s.SatirTiklandi(1);
    EXPECT_EQ(s.cmb_nobet->currentIndex(), 0);
    // Archive mode changes nothing: the views read KONAKLIK.MDB.
    arsivModu(true);
    s.Spread3Doldur();
    EXPECT_EQ(s.Spread2().maxRows(), 1);
    arsivModu(false);
}

// Enter and Down in the date box of either view move on to the kind list.
TEST_F(HizliNobetEkraniTest, AylikGorunumTarihKutusundaEnterIlerler)
{
    for (const bool ogrenci : {false, true})
        for (const Qt::Key tus : {Qt::Key_Return, Qt::Key_Down}) {
            SCOPED_TRACE(ogrenci ? "student view" : "teacher view");
            // A new view for each key, so the focus reached in one round cannot pass for success
            // in the next.
            std::unique_ptr<AylikNobetGorunumu> v;
            if (ogrenci)
                v = std::make_unique<frmogrencinobet>();
            else
                v = std::make_unique<frmogretmennobet>();
            v->show();
            QApplication::setActiveWindow(v.get());
            QCoreApplication::processEvents();
            v->msk_tarih->setFocus();
            QTest::keyClick(v->msk_tarih, tus);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), v->cmb_nobet) << tus;
        }
}

// A month of duties typed through the quick entry, then every view, list and
// screen of it printed and pictured: a trial run, only when asked for.
TEST_F(HizliNobetEkraniTest, BirAylikNobetHizliGiristenGirilir)
{
    // Skipped unless the variable is set, as it saves 31 days of 65 duties each.
    if (!qEnvironmentVariableIsSet("KONAKLIK_DUTY_AY")) GTEST_SKIP() << "KONAKLIK_DUTY_AY not set";
    frm_nobet_yerleri_tanimlama_hizli f;
    grid::Grid& g = f.sp1();
    int toplam = 0;
    for (int gun = 1; gun <= 31; ++gun) {
        f.msk_tarih->setVbText(QStringLiteral("%1.12.2026").arg(gun, 2, 10, QChar('0')));
        // The day has no duties yet, so the grid starts empty and ends with the 65 rows added
        // below.
        f.NobetleriGetir();
        for (int i = 0; i < 65; ++i) {
            f.SatirEkle();
            const int r = g.maxRows();
            // The first 20 rows of a day are staff, the other 45 students.
            const bool ogrenci = i >= 20;
            g.pickComboItem(r, Tur, ogrenci ? 0 : 1);
            g.pickComboItem(r, Zaman, i % 10);
            // Adding the day shifts the people from one day to the next. Nobody comes twice in a
            // day, since 20 rows are drawn from 24 staff and 45 from 60 students: on day 31 the
            // students run from item 31 to 59 and on from 0 to 15.
            g.pickComboItem(r, Adi, ogrenci ? (i - 20 + gun) % 60 : (i + gun) % 24);
            // The staff type is picked for staff rows only.
            if (!ogrenci) g.pickComboItem(r, GorevliTuru, i % 3 == 0 ? 0 : 1);
            g.setText(r, Saat, QString::number(2 + i % 7));
            // Row i = 13 gets 9:00 here and 10:30 as its end.
            g.setText(r, Saat1, QStringLiteral("%1:00").arg(8 + i % 12));
            g.setText(r, Saat2, QStringLiteral("%1:30").arg(9 + i % 12));
        }
        // The last message is read only if there was one.
        ASSERT_TRUE(f.Kaydet()) << gun << qPrintable(p_.count() ? p_.last().text : QString());
        toplam += g.maxRows();
    }
    EXPECT_EQ(toplam, 31 * 65);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet"), 31 * 65);
    for (int r = 1; r <= g.maxRows(); r += 3) g.setText(r, Sec, "1");
    f.show();
    studenttest::EkranResmi(f, "frm_nobet_yerleri_tanimlama_hizli_dolu");
    auto d = f.ListeHazirla();
    d->run();
    pdf(*d, "arteslim_ay");
    f.hide();

    frmogretmennobet o;
    o.msk_tarih->setVbText("14.12.2026");
    o.show();
    o.Spread3Doldur();
    // 31 days of 20 staff duties, 620 rows, although the box names a single day.
    EXPECT_EQ(o.Spread2().maxRows(), 31 * 20);
    studenttest::EkranResmi(o, "frmogretmennobet");
    auto ol = o.ListeHazirla();
    ol->run();
    pdf(*ol, "arogretmennobetlistesi2_ay");
    o.hide();
    frmogrencinobet s;
    s.msk_tarih->setVbText("14.12.2026");
    s.show();
    QElapsedTimer sure;
    sure.start();
    s.Spread3Doldur();
    // The time is printed for information only; there is no limit that a slow machine could miss.
    std::printf("month of student duties loaded in %lld ms\n", sure.elapsed());
    // 31 days of 45 student duties, 1395 rows; with the 620 of the teacher view they make up the
    // 2015 stored.
    EXPECT_EQ(s.Spread2().maxRows(), 31 * 45);
    studenttest::EkranResmi(s, "frmogrencinobet");
    auto sl = s.ListeHazirla();
    sl->run();
    pdf(*sl, "arogrencinobetlistesi2_ay");
    s.hide();
}

}  // namespace
