/*
 * Drives the settings dialogs for yearly settings, the calendar, schools and departments through
 * their widgets, then compares what they show with what reached the files. The fixture gives a
 * test its own scratch data root, an opened session for 2026-2027 with write rights, and a
 * scripted prompter that records messages and hands out prepared answers. An answer has to be
 * queued before the call that asks the question, because the question is asked inside that call.
 * Stored state is read back through the services or a newly opened database, so a dialog's own
 * fields cannot hide a missing write. Tests that look at the keyboard focus first show the dialog
 * and wait until its window is active.
 */
#include "settings/Frm_GenelTakvim.h"
#include "settings/SabitBilgiler.h"
#include "settings/Takvim.h"
#include "settings/frmBolumTanimlama.h"
#include "settings/frm_Okul_tanimlama.h"
#include "settings/frm_sabit_bilgiler.h"

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include "tests/support/OturumKapsami.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

using namespace settings;

namespace {

// Saves a picture of the screen when KONAKLIK_SHOTS names a folder. Without the variable it
// returns before show(), so the widget is left as it was; with it the widget stays shown
// afterwards.
void Resim(QWidget* w, const QString& ad)
{
    const QString klasor = qEnvironmentVariable("KONAKLIK_SHOTS");
    if (klasor.isEmpty())
        return;
    QDir().mkpath(klasor);
    w->show();
    w->grab().save(klasor + u'/' + ad + QStringLiteral(".png"));
}

// Types a cell's text as a user would: go to the cell, type, leave the edit.
void Yaz(grid::GridView* v, int r, int c, const QString& t)
{
    grid::Grid& g = *v->grid();
    // A failed ASSERT here leaves this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(g.setActiveCell(r, c));
    g.setEditMode(true);
    g.setEditText(t);
    g.setEditMode(false);
    // The cell must hold the text exactly as typed, so this helper does not suit input the grid
    // shortens or rewrites on leaving the edit.
    ASSERT_EQ(g.text(r, c), t);
}

// Takes the row first and then the column, like Yaz; the grid's click() takes them the other way
// round.
QString Hucre(grid::GridView* v, int r, int c)
{
    return v->grid()->text(r, c);
}

// The members rely on their order: the session is built on the path of kok_, and use_ refers to
// p_, so both kok_ and p_ are declared earlier and outlive what depends on them.
class Ekran : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session starts here and not in the constructor, which is why oturum_ is an optional;
        // TearDown ends it while the scratch folder and the prompter still exist.
        oturum_.emplace(kok_.path(), QStringLiteral("2026-2027"));
        auto& o = core::oturum();
        // Grants the write rights the dialogs ask for. Tests of a refusal remove a key again or
        // set it to "0"; S1 is the one taken away for the yearly settings and T1 for the schools.
        for (const char* k : {"S1", "S3", "T1", "T6"})
            o.YazmaYetkileri.insert(k, "1");
    }
    void TearDown() override
    {
        oturum_.reset();
    }
    // Reads the year's row through the service and not from a dialog, so it tells what is stored;
    // it is empty when the year has no row.
    std::optional<YilAyarlari> Satir(const QString& yil) { return AyarServisi::yilAyarlari(yil); }

    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    // Makes p_ the prompter the dialogs ask; it must stay declared after p_, since it takes a
    // reference to it.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

}  // namespace

TEST_F(Ekran, SettingsOfAYearSavedReadBackAndDeleted)
{
    frm_sabit_bilgiler d;
    EXPECT_EQ(d.gosterilenYil(), "2026-2027");
    // YOK turns into VAR once the save below has gone through, and it stays VAR after the settings
    // are deleted, so the label does not tell whether a settings row exists.
    EXPECT_TRUE(d.cmb_yil->currentText().startsWith("2026-2027 YOK"));
    d.Text1[0]->setText("Atatürk Anadolu Lisesi");
    d.Text1[1]->setText("Samsun");
    d.Text1[3]->setText("Ayşe Yılmaz");
    d.Text1[5]->setText("4");
    d.ResmiBaslik[0]->setText("T.C.");
    // Typed with a decimal comma on purpose: the save stores the number 2.5, and the cell then
    // shows it as "2.5", while the whole number 5 stays "5".
    Yaz(d.SP_devamsiz, 1, 2, "2,5");
    Yaz(d.SP_devamsiz, 1, 3, "5");
    Yaz(d.SprEtutSaatleri, 1, 2, "1.ETÜT SAAT");
    Yaz(d.SprEtutSaatleri, 1, 3, "19:00");
    // An emptied number box is no error; it is stored as 0, as barinKiz shows below.
    d.txtFizikiKiz->setText("");
    ASSERT_TRUE(d.Cmd_Kaydet_Click());
    EXPECT_EQ(p_.count(), 0);
    const auto a = Satir("2026-2027");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Sb_OkulIsim, "Atatürk Anadolu Lisesi");
    // Grid rows count from 1 and the bands from 0, so row 1, column 2 is the start value of band
    // 0.
    EXPECT_EQ(a->devamsizBantlari[0].bas, 2.5);
    EXPECT_EQ(a->barinKiz, 0);
    EXPECT_TRUE(d.cmb_yil->currentText().startsWith("2026-2027 VAR"));
    EXPECT_EQ(Hucre(d.SP_devamsiz, 1, 2), "2.5");
    EXPECT_EQ(Hucre(d.SP_devamsiz, 1, 3), "5");
    // Only columns 2 and 3 were typed; the number in column 1 is there after the save.
    EXPECT_EQ(Hucre(d.SprEtutSaatleri, 1, 1), "1");
    Resim(&d, "frm_sabit_bilgiler");

    // A non-number in a band is refused, nothing is written, the edit stays.
    Yaz(d.SP_devamsiz, 2, 2, "7x");
    // A valid change made next to the bad band: if the save wrote part of the screen before
    // refusing, the stored city would become "Ordu".
    d.Text1[1]->setText("Ordu");
    EXPECT_FALSE(d.Cmd_Kaydet_Click());
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(Satir("2026-2027")->Sb_Sehir, "Samsun");
    EXPECT_EQ(d.Text1[1]->text(), "Ordu");
    Yaz(d.SP_devamsiz, 2, 2, "0");

    // A year without a row shows empty settings, not the year shown before.
    const int i = d.cmb_yil->findText("2027-2028", Qt::MatchStartsWith);
    d.cmb_yil->setCurrentIndex(i);
    // setCurrentIndex from code does not emit activated(), so the year is loaded by a direct call.
    d.Sabit_Getir("2027-2028");
    EXPECT_EQ(d.Text1[0]->text(), "");
    EXPECT_EQ(Hucre(d.SP_devamsiz, 1, 2), "");
    EXPECT_EQ(Hucre(d.SprEtutSaatleri, 1, 2), "");

    // Deleting the year shown.
    d.cmb_yil->setCurrentIndex(d.cmb_yil->findText("2026-2027", Qt::MatchStartsWith));
    d.Sabit_Getir("2026-2027");
    // Queued before the click, since the delete asks its question before the call returns.
    p_.answerMessage(sys::vbYes);
    d.CMD_SIL_Click();
    EXPECT_FALSE(Satir("2026-2027"));
    EXPECT_TRUE(d.cmb_yil->currentText().startsWith("2026-2027 VAR"));   // the data stay

    // Without the write right nothing is saved.
    core::oturum().YazmaYetkileri.remove("S1");
    // The row was deleted above, so this save would have to create a new one; the missing right
    // stops it.
    d.Text1[0]->setText("X");
    EXPECT_FALSE(d.Cmd_Kaydet_Click());
    EXPECT_TRUE(p_.last().text.startsWith("Programda değişiklik yapma yetkiniz yok!"));
}

// A new school sent here for "Maksimum Kalınan Yıl" types only that: the save
// stores nothing, says so and why, and puts the caret in "Kurum İsmi"; the
// close question's "Evet" keeps the screen open with the typed value.
TEST_F(Ekran, AnEmptyInstitutionNameIsToldAndTheCaretGoesThere)
{
    frm_sabit_bilgiler d;
    d.show();
    QApplication::setActiveWindow(&d);
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(d.Text1[0]->text(), "");
    // Two blanks and not an empty text: a name of spaces alone has to count as empty.
    d.Text1[0]->setText("  ");
    // Puts the focus away from the name box, so that finding it there after the save proves that
    // the save moved it.
    d.Text1[5]->setFocus();
    d.Text1[5]->setText("4");
    d.cmd_kaydet->click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Kurum İsmi boş; hiçbir bilgi kaydedilmedi. Kurum ismini yazıp yeniden kaydediniz.");
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[0]);
    EXPECT_FALSE(Satir("2026-2027"));
    EXPECT_EQ(d.Text1[5]->text(), "4");

    // "Evet" to the closing question tries to save, the blank name refuses it again, and the
    // screen therefore stays open; the last message is the refusal and not the question.
    p_.answerMessage(sys::vbYes);
    d.reject();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(p_.last().text.startsWith("Kurum İsmi boş"));
    EXPECT_FALSE(Satir("2026-2027"));
}

// After Enter from the last line the focus sits on "Kayıt": clicking a tab
// puts it in the tab's first box, so what is typed next lands there; and
// Enter on the delete question keeps the year's settings.
TEST_F(Ekran, ATabClickedTakesTheFocusAndTheDeleteQuestionPreselectsNo)
{
    frm_sabit_bilgiler d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTabBar* sekmeler = d.SSTab1->tabBar();
    // Indexed by tab number, so the order must follow the tabs: 0 limits, 1 study-hall hours, 2
    // study-hall limits.
    const QWidget* sayfalar[] = {d.SP_devamsiz, d.SprEtutSaatleri, d.Sp_EtutDev};
    // Tab 0 comes last so that it too is reached by a change of page, from tab 2.
    for (int i : {1, 2, 0}) {
        // Each round starts from the button; otherwise focus left in a grid by the round before
        // could hide a click that moves nothing.
        d.cmd_kaydet->setFocus();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(i).center());
        // Lets events posted by the click run first, so that a focus change made afterwards is
        // seen as well.
        QCoreApplication::processEvents();
        EXPECT_EQ(d.SSTab1->currentIndex(), i);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr) << i;
        // The focus may sit on the grid view itself or on a child widget inside it; both let the
        // user type into the grid.
        EXPECT_TRUE(odak == sayfalar[i] || sayfalar[i]->isAncestorOf(odak)) << i << " " << qPrintable(odak->objectName());
    }

    d.Text1[0]->setText("Atatürk Anadolu Lisesi");
    ASSERT_TRUE(d.Cmd_Kaydet_Click());
    p_.clear();
    d.CMD_SIL_Click();   // unanswered: Enter pressed at once
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Silme işlemine devam etmek istiyormusunuz ?");
    // Button 2 of a Yes/No question is No, so an unanswered question leaves the stored row and the
    // boxes untouched.
    EXPECT_EQ(p_.last().defaultButton, 2);
    EXPECT_TRUE(Satir("2026-2027"));
    EXPECT_EQ(d.Text1[0]->text(), "Atatürk Anadolu Lisesi");
}

// Every page of the tabs is reached by keys as by the mouse: its key (Alt+D,
// Alt+E, Alt+N) shows it with the keyboard in its grid, the caret on a
// column that shows, so that the period typed next lands in its name.
TEST_F(Ekran, EveryTabPageIsReachedByItsKeyWithTheKeyboardInItsGrid)
{
    frm_sabit_bilgiler d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    struct Sayfa {
        Qt::Key tus;
        grid::GridView* izgara;
        int sekme;
    };
    // The page with index 0 is last here too, so its key has to change the page and not merely
    // confirm the current one.
    for (const Sayfa& s : {Sayfa{Qt::Key_E, d.SprEtutSaatleri, 1}, Sayfa{Qt::Key_N, d.Sp_EtutDev, 2},
                           Sayfa{Qt::Key_D, d.SP_devamsiz, 0}}) {
        SCOPED_TRACE(s.sekme);
        // Starts from a text box outside the tabs, so the key has to move the focus into the page
        // by itself.
        d.Text1[0]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), s.tus, Qt::AltModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.SSTab1->currentIndex(), s.sekme);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        EXPECT_TRUE(odak == s.izgara || s.izgara->isAncestorOf(odak)) << qPrintable(odak->objectName());
        EXPECT_TRUE(s.izgara->grid()->isColVisible(s.izgara->grid()->activeCol()));
    }
    // The caret is put in column 1 while another page is shown; Alt+E must bring it to column 2,
    // otherwise the name typed next would not land there.
    d.SprEtutSaatleri->grid()->setActiveCell(1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), "AKSAM");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Hucre(d.SprEtutSaatleri, 1, 2), "AKSAM");
}

TEST_F(Ekran, ModeSwitchCancelledKeepsTheOptions)
{
    frm_sabit_bilgiler d;
    d.Text1[0]->setText("Okul");
    d.Text1[5]->setText("2");
    ASSERT_TRUE(d.Cmd_Kaydet_Click());
    EXPECT_FALSE(d.gosterilenMod());
    p_.answerMessage(sys::vbCancel);
    d.Option2->setChecked(true);
    // The handler is called directly after the option is checked. Cancel has to undo that check,
    // so Option1 is on again, and both the mode text and the stored row stay as they were.
    d.modSecildi(true);
    EXPECT_TRUE(d.Option1->isChecked());
    EXPECT_EQ(d.Text1[6]->text(), "Sabah , Öğlen ayrı");
    EXPECT_FALSE(Satir("2026-2027")->Tamgunmu);
}

TEST_F(Ekran, CalendarBuiltMarkedSavedAndShownAgain)
{
    {
        // The inner block destroys this dialog before the second one opens, so the marks checked
        // below can only come from what was saved.
        Frm_GenelTakvim d;
        grid::Grid& g = *d.vaSpread1->grid();
        EXPECT_EQ(d.vaSpread1->objectName(), "vaSpread1");
        // Row 1 is September 2026, so row 2 is October and row 5 January 2027. The day stands one
        // column to the right of its number: day 29 is in column 30.
        EXPECT_EQ(g.text(1, 1), "2026-Eylül");
        // 29 October 2026 (row 2, day 29): a holiday, marked by Enter in the grid.
        g.setActiveCell(2, 30);
        // Enter marks the day and steps to the next one, column 30 to 31, in the same row.
        g.key(kTusEnter);
        EXPECT_EQ(g.activeCol(), 31);
        EXPECT_EQ(g.activeRow(), 2);
        g.setActiveCell(5, 2);   // 1 January 2027
        // F9 on 1 January gives another mark than Enter; it is read as "S" after reopening, and
        // the "T" of October must not change with it.
        d.tusBasildi(kTusF9);
        EXPECT_EQ(g.text(2, 30), "T");
        ASSERT_TRUE(d.CMD_KAYIT_Click());
        Resim(&d, "Frm_GenelTakvim");
    }
    Frm_GenelTakvim d;
    grid::Grid& g = *d.vaSpread1->grid();
    EXPECT_EQ(g.text(2, 30), "T");
    EXPECT_EQ(g.text(5, 2), "S");
    // Column 32 is day 31, which September does not have: the cell shows "X" and is locked against
    // typing.
    EXPECT_EQ(g.text(1, 32), "X");
    EXPECT_TRUE(g.isLocked(1, 32));
    EXPECT_EQ(g.backColor(2, 30), kTakvimKirmizi);
    db::Database yil = core::YilVeritabaniAc();
    // 12 months times 31 day columns make 372, so the days a month lacks are counted in the stored
    // calendar too.
    EXPECT_EQ(TakvimOku(yil)->size(), 372);
}

TEST_F(Ekran, SchoolsAndDepartmentsEnteredReorderedAndShownInOrder)
{
    {
        frm_Okul_tanimlama d;
        EXPECT_TRUE(d.yeniKayitModu());
        d.txt[0]->setText("12");
        d.Cmb_Tur->setEditText("Lise");
        d.txt[1]->setText("Fen Lisesi");
        d.txtIl->setText("Samsun");
        d.txtIlce->setText("Atakum");
        ASSERT_TRUE(d.Cmd_Kaydet_Click());
        // The form still holds number 12 and stays in new mode after a save, so a second save
        // meets the school just stored.
        EXPECT_FALSE(d.Cmd_Kaydet_Click());   // new mode: the number is taken
        EXPECT_EQ(p_.last().text, "Bu Numarada Okul Kayıtlı");
        EXPECT_EQ(d.sp1->grid()->maxRows(), 1);
        EXPECT_EQ(d.sp1->grid()->text(1, 4), "Samsun");
        d.txtIlce->clear();
        // Number 12 is still taken here, yet the message is about the district: empty boxes are
        // checked before the number.
        EXPECT_FALSE(d.Cmd_Kaydet_Click());
        EXPECT_EQ(p_.last().text, "Okul İlçe Giriniz.");
        // A click in the list shows that school for change, once the edits
        // on screen are saved or dropped.
        p_.answerMessage(sys::vbCancel);
        // click() takes the column first, so this is column 2 of row 1, the only school in the
        // list.
        d.sp1->grid()->click(2, 1);
        EXPECT_EQ(p_.last().text, "Değişiklikler kaydedilsin mi?");
        EXPECT_TRUE(d.yeniKayitModu());
        EXPECT_EQ(d.txtIlce->text(), "");
        // No drops the emptied district and goes on to show the stored school, so "Atakum" is back
        // and the form leaves new mode.
        p_.answerMessage(sys::vbNo);
        d.sp1->grid()->click(2, 1);
        EXPECT_FALSE(d.yeniKayitModu());
        EXPECT_EQ(d.txtIlce->text(), "Atakum");
        Resim(&d, "frm_Okul_tanimlama");
    }
    {
        db::Database yil = core::YilVeritabaniAc();
        // A student of school 12 in department 1, stored before any department is named, to see
        // later whether the student follows a department that moves.
        yil.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_BolumNo) VALUES (1, 1)", {}, db::FailOnError);
        yil.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (1, 12)", {}, db::FailOnError);
    }
    frmBolumTanimlama d;
    EXPECT_EQ(d.SeciliOkulNo, 12);
    grid::Grid& g = *d.SprOkulBolum->grid();
    ASSERT_EQ(g.maxRows(), 1);
    // No department is stored yet; the single empty row carries -1 in its second column.
    EXPECT_EQ(g.text(1, 2), "-1");
    Yaz(d.SprOkulBolum, 1, 1, "Sayısal");
    ASSERT_EQ(g.maxRows(), 2);   // typing in the last row appends an empty one
    Yaz(d.SprOkulBolum, 2, 1, "Sözel");
    EXPECT_TRUE(d.DegisiklikVar);
    ASSERT_TRUE(d.BolumleriKaydet());
    g.setActiveCell(2, 1);
    // Moves the active row up by one; the caret goes along with it, from row 2 to row 1.
    d.tasi(-1);
    EXPECT_EQ(g.activeRow(), 1);
    ASSERT_TRUE(d.BolumleriKaydet());
    EXPECT_EQ(g.text(1, 1), "Sözel");
    Resim(&d, "frmBolumTanimlama");
    db::Database yil = core::YilVeritabaniAc();
    // Sayısal was department 1 and became 2 when Sözel moved above it. The student stays in the
    // same department, so the stored number has to change from 1 to 2.
    EXPECT_EQ(yil.scalar("SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No = 1").asInt(), 2);
    EXPECT_EQ(yil.scalar("SELECT TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO = 12 AND LNGBOLUMSIRA = 1").asString(),
              "Sözel");
}

namespace {

// One settings screen with a pending edit, for the closing table.
struct KapanisEkrani {
    // Named in the failure trace, since the rows of the table run through the same checks.
    const char* ad;
    // Opens the screen and may first store what it needs; it is called again for each way of
    // closing.
    std::function<std::unique_ptr<forms::Dialog>()> ac;
    // Makes an edit complete enough to pass the screen's own checks, because the Yes round has to
    // store it.
    std::function<void(forms::Dialog&)> degistir;
    // The screen's own exit button, handed to EkraniKapat along with the way of closing.
    std::function<QPushButton*(forms::Dialog&)> cikis;
    std::function<bool()> kayitli;   // the edit reached the file
    QString soru;
    QString baslik;
};

// An unchecked cast: it is valid only because the functions of a table row name the same type that
// the row's ac creates.
template <class T>
T& ekran(forms::Dialog& d)
{
    return static_cast<T&>(d);
}

// Writes a school straight to the year's file, without a dialog and so without its questions. The
// closing test calls it with number 12 several times within one session.
void OkulEkle(qint64 no)
{
    db::Database yil = core::YilVeritabaniAc();
    OkulDeposu(yil).yaz({no, "Fen Lisesi", "Lise", "Samsun", "Atakum", "", ""}, true);
}

QList<KapanisEkrani> KapanisEkranlari()
{
    const QString genel = QStringLiteral("Değişiklikler kaydedilsin mi?");
    return {
        {"okullar", [] { return std::make_unique<frm_Okul_tanimlama>(); },
         [](forms::Dialog& d) {
             auto& e = ekran<frm_Okul_tanimlama>(d);
             e.txt[0]->setText("12");
             e.Cmb_Tur->setEditText("Lise");
             e.txt[1]->setText("Fen Lisesi");
             e.txtIl->setText("Samsun");
             e.txtIlce->setText("Atakum");
         },
         [](forms::Dialog& d) { return ekran<frm_Okul_tanimlama>(d).Cmd_Cikis; },
         [] {
             db::Database yil = core::YilVeritabaniAc();
             return OkulDeposu(yil).okul(12).has_value();
         },
         genel, "Okul Tanımlama"},
        {"takvim", [] { return std::make_unique<Frm_GenelTakvim>(); },
         [](forms::Dialog& d) {
             auto& e = ekran<Frm_GenelTakvim>(d);
             e.vaSpread1->grid()->setActiveCell(2, 30);
             e.tusBasildi(kTusEnter);
         },
         [](forms::Dialog& d) { return ekran<Frm_GenelTakvim>(d).Command1; },
         [] {
             db::Database yil = core::YilVeritabaniAc();
             // The table is looked for first; the short circuit keeps TakvimOku from reading one
             // that was never created.
             return TakvimTablosuVarmi(yil) && TakvimOku(yil).has_value();
         },
         genel, "Takvim"},
        {"bolumler",
         [] {
             // Departments belong to a school, so one must be stored before the screen opens.
             OkulEkle(12);
             return std::make_unique<frmBolumTanimlama>();
         },
         [](forms::Dialog& d) { Yaz(ekran<frmBolumTanimlama>(d).SprOkulBolum, 1, 1, "Sayısal"); },
         [](forms::Dialog& d) { return ekran<frmBolumTanimlama>(d).CmdCikis; },
         [] {
             db::Database yil = core::YilVeritabaniAc();
             return !BolumDeposu(yil).bolumler(12).isEmpty();
         },
         "Yaptığınız değişiklikler kayıt edilsin mi ?", "Dikkat"},
        {"sabit bilgiler", [] { return std::make_unique<frm_sabit_bilgiler>(); },
         [](forms::Dialog& d) {
             auto& e = ekran<frm_sabit_bilgiler>(d);
             e.Text1[0]->setText("Okul");
             e.Text1[5]->setText("2");
         },
         [](forms::Dialog& d) { return ekran<frm_sabit_bilgiler>(d).cmd_cikis; },
         [] { return AyarServisi::yilAyarlari("2026-2027").has_value(); }, genel, "Sabit Bilgiler"},
    };
}

}  // namespace

// Every screen, every way of closing: the pending edit is offered; Cancel
// stays with the edit, No closes without storing, Yes stores and closes.
TEST_F(Ekran, ClosingWithPendingEditsAsksFirst)
{
    for (const KapanisEkrani& e : KapanisEkranlari()) {
        for (testsupport::Kapanis k : testsupport::kKapanislar) {
            SCOPED_TRACE(testing::Message() << e.ad << " / " << int(k));
            p_.clear();
            auto d = e.ac();
            d->show();
            // Opening and showing a screen must not count as a change, otherwise each close would
            // ask.
            EXPECT_FALSE(d->hasUnsavedChanges());
            e.degistir(*d);
            ASSERT_TRUE(d->hasUnsavedChanges());
            // Cancel and No are tried on the same dialog: after Cancel the edit is still pending,
            // so the second attempt has to ask again.
            p_.answerMessage(sys::vbCancel);
            testsupport::EkraniKapat(*d, e.cikis(*d), k);
            ASSERT_EQ(p_.count(), 1);
            EXPECT_EQ(p_.last().text, e.soru);
            EXPECT_EQ(p_.last().title, e.baslik);
            EXPECT_EQ(p_.last().buttons, sys::vbYesNoCancel);
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(d->hasUnsavedChanges());
            p_.answerMessage(sys::vbNo);
            testsupport::EkraniKapat(*d, e.cikis(*d), k);
            EXPECT_FALSE(d->isVisible());
            // Holds in each round only because nothing has been stored so far in this test for
            // this screen.
            EXPECT_FALSE(e.kayitli());
        }
        SCOPED_TRACE(e.ad);
        p_.clear();
        auto d = e.ac();
        d->show();
        e.degistir(*d);
        // Yes comes after the loop and by one way of closing only; once the edit is stored, the
        // check that No stores nothing could no longer hold.
        p_.answerMessage(sys::vbYes);
        testsupport::EkraniKapat(*d, e.cikis(*d), testsupport::Kapanis::Cikis);
        // Counts the question by its text and not all messages, since a save may show one of its
        // own, as the departments do.
        EXPECT_EQ(testsupport::SoruSayisi(p_, e.soru), 1);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(e.kayitli());
    }
}

TEST_F(Ekran, ARefusedSaveOnClosingKeepsTheScreenAndItsEdits)
{
    // Takes the right away before the dialog is created, so the "Yes" on closing leads to a save
    // that is refused, and the refusal in turn keeps the window open.
    core::oturum().YazmaYetkileri.remove("T1");
    frm_Okul_tanimlama d;
    d.show();
    d.txt[0]->setText("12");
    d.Cmb_Tur->setEditText("Lise");
    d.txt[1]->setText("Fen Lisesi");
    d.txtIl->setText("Samsun");
    d.txtIlce->setText("Atakum");
    p_.answerMessage(sys::vbYes);
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.txt[1]->text(), "Fen Lisesi");
    EXPECT_TRUE(d.hasUnsavedChanges());
    EXPECT_EQ(p_.last().text, core::kKayitYetkisiYokMetni.toString());
}

TEST_F(Ekran, MakingTheCalendarAgainAsksBeforeDroppingMarkedDays)
{
    Frm_GenelTakvim d;
    grid::Grid& g = *d.vaSpread1->grid();
    // A fresh calendar over a fresh one loses nothing: no question.
    d.cmd_Takvim_Click();
    // No answer is queued either: the count shows that rebuilding an unmarked calendar stays
    // silent.
    EXPECT_EQ(p_.count(), 0);
    g.setActiveCell(2, 30);
    d.tusBasildi(kTusEnter);
    ASSERT_EQ(g.text(2, 30), "T");
    p_.answerMessage(sys::vbNo);
    d.cmd_Takvim_Click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().buttons, sys::vbYesNo);
    // No is preselected, as for the other questions here that can destroy stored or entered data.
    EXPECT_EQ(p_.last().defaultButton, 2);
    EXPECT_EQ(g.text(2, 30), "T");
    p_.answerMessage(sys::vbYes);
    d.cmd_Takvim_Click();
    EXPECT_EQ(g.text(2, 30), "");
    EXPECT_FALSE(d.hasUnsavedChanges());   // back to what was shown at opening
}

TEST_F(Ekran, MovingADepartmentIsAChange)
{
    OkulEkle(12);
    {
        frmBolumTanimlama d;
        Yaz(d.SprOkulBolum, 1, 1, "Sayısal");
        // Row 2 exists by now, because typing in row 1, the last one, appended an empty row.
        Yaz(d.SprOkulBolum, 2, 1, "Sözel");
        ASSERT_TRUE(d.BolumleriKaydet());
        EXPECT_FALSE(d.hasUnsavedChanges());
        d.SprOkulBolum->grid()->setActiveCell(2, 1);
        d.tasi(-1);
        // No cell was typed after the save; the new order alone must count as a change.
        EXPECT_TRUE(d.hasUnsavedChanges());
        p_.answerMessage(sys::vbYes);
        // Closes by the dialog's own reject, whose question is answered with Yes; the block then
        // ends, so the order is read back from the file with the dialog gone.
        d.reject();
    }
    db::Database yil = core::YilVeritabaniAc();
    EXPECT_EQ(yil.scalar("SELECT TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO = 12 AND LNGBOLUMSIRA = 1").asString(),
              "Sözel");
}

TEST_F(Ekran, AnotherYearOffersTheEditsOfTheYearShown)
{
    frm_sabit_bilgiler d;
    d.Text1[0]->setText("Okul");
    const int oteki = d.cmb_yil->findText("2027-2028", Qt::MatchStartsWith);
    ASSERT_GE(oteki, 0);
    p_.answerMessage(sys::vbCancel);
    d.cmb_yil->setCurrentIndex(oteki);
    // Sent by hand, because setCurrentIndex alone does not emit activated(), the signal of a
    // user's choice.
    emit d.cmb_yil->activated(oteki);
    EXPECT_EQ(d.gosterilenYil(), "2026-2027");
    // After Cancel the list has to go back as well; otherwise it would name 2027-2028 above the
    // settings of 2026-2027.
    EXPECT_TRUE(d.cmb_yil->currentText().startsWith("2026-2027"));
    EXPECT_EQ(d.Text1[0]->text(), "Okul");
    p_.answerMessage(sys::vbNo);
    d.cmb_yil->setCurrentIndex(oteki);
    emit d.cmb_yil->activated(oteki);
    EXPECT_EQ(d.gosterilenYil(), "2027-2028");
    EXPECT_FALSE(d.hasUnsavedChanges());
}

// A department name is cut at the width of its column while typed, so the
// save stores it instead of failing in the file.
TEST_F(Ekran, ADepartmentNameTakesNoMoreThanItsColumnHolds)
{
    OkulEkle(12);
    frmBolumTanimlama d;
    grid::Grid& g = *d.SprOkulBolum->grid();
    // Done step by step and not with Yaz, which would fail because the cell ends up shorter than
    // the 300 letters entered.
    ASSERT_TRUE(g.setActiveCell(1, 1));
    g.setEditMode(true);
    g.setEditText(QString(300, u'a'));
    g.setEditMode(false);
    EXPECT_EQ(g.text(1, 1), QString(kBolumAdiUzunlugu, u'a'));
    // The apostrophe is a quote mark in SQL, so this name also checks that the save passes it on
    // intact.
    Yaz(d.SprOkulBolum, 2, 1, "Fen'li");
    ASSERT_TRUE(d.BolumleriKaydet());
    EXPECT_EQ(p_.last().text, "Kayıt İşlemi Tamamlandı.");
    db::Database yil = core::YilVeritabaniAc();
    BolumDeposu depo(yil);
    const auto rows = depo.bolumler(12);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].ad, QString(kBolumAdiUzunlugu, u'a'));
    EXPECT_EQ(rows[1].ad, "Fen'li");
}

// A user who may open the screens of the settings but not change them: every
// path that writes says so and leaves the files as they were.
TEST_F(Ekran, WithoutTheWriteRightNothingChanges)
{
    OkulEkle(12);
    {
        db::Database yil = core::YilVeritabaniAc();
        // One stored row for a path to change or delete; without it a forbidden write might leave
        // nothing to notice.
        yil.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (12, 1, 'Sayısal')", {},
                    db::FailOnError);
        yil.execute("INSERT INTO ETUTDEVAM (LNGETUTNO) VALUES (1)", {}, db::FailOnError);
    }
    {
        // These saves run while the rights are still granted, so the snapshot below holds real
        // settings and a stored calendar.
        frm_sabit_bilgiler d;
        d.Text1[0]->setText("Okul");
        d.Text1[5]->setText("2");
        ASSERT_TRUE(d.Cmd_Kaydet_Click());
        frm_Okul_tanimlama o;
        Frm_GenelTakvim t;
        ASSERT_TRUE(t.CMD_KAYIT_Click());
    }
    // Collects one value from each place the paths below could write to. A missing settings row
    // yields empty texts, so a deleted year differs from a stored one.
    const auto yazim = [] {
        db::Database yil = core::YilVeritabaniAc();
        const auto a = AyarServisi::yilAyarlari("2026-2027");
        return QStringList{a ? a->Sb_OkulIsim : QString(), a ? QString::number(a->Tamgunmu) : QString(),
                           yil.scalar("SELECT Count(*) FROM Okul").asString(),
                           yil.scalar("SELECT TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO = 12").asString(),
                           yil.scalar("SELECT Count(*) FROM ETUTDEVAM").asString(),
                           yil.scalar("SELECT Takvim_Tatil FROM Sb_Takvim").asString()};
    };
    const QStringList once = yazim();
    auto& o = core::oturum();
    // The keys stay present with the value "0", a different case from the removed keys in the
    // other tests.
    for (const char* k : {"S1", "S3", "T1", "T6"})
        o.YazmaYetkileri.insert(k, "0");
    struct Adim {
        const char* ad;
        std::function<void()> calis;
    };
    const std::vector<Adim> adimlar{
        {"ayarlar kayıt", [] {
             frm_sabit_bilgiler d;
             d.Text1[0]->setText("Başka");
             EXPECT_FALSE(d.Cmd_Kaydet_Click());
             EXPECT_EQ(d.Text1[0]->text(), "Başka");
         }},
        {"yıl silme", [] { frm_sabit_bilgiler d; d.CMD_SIL_Click(); }},
        {"devam modu", [] {
             frm_sabit_bilgiler d;
             // The mode switch must be undone on screen too, otherwise Option2 would show a mode
             // that was not stored.
             d.Option2->setChecked(true);
             d.modSecildi(true);
             EXPECT_TRUE(d.Option1->isChecked());
         }},
        {"devamsızlık silme", [] {
             frm_sabit_bilgiler d;
             d.Chk_etutSil->setChecked(true);
             d.Command1_Click();
         }},
        {"okul silme", [] { frm_Okul_tanimlama d; d.CMD_SIL_Click(); }},
        {"okul kayıt", [] {
             frm_Okul_tanimlama d;
             d.sp1->grid()->click(1, 1);  // the stored school shown
             d.txt[1]->setText("Başka");
             EXPECT_FALSE(d.Cmd_Kaydet_Click());
         }},
        {"bölüm kayıt", [] {
             frmBolumTanimlama d;
             Yaz(d.SprOkulBolum, 1, 1, "Sözel");
             EXPECT_FALSE(d.BolumleriKaydet());
             // The refused save has to keep the change flag, so that the typed name is still
             // offered on closing.
             EXPECT_TRUE(d.DegisiklikVar);
         }},
        {"takvim kayıt", [] {
             Frm_GenelTakvim d;
             d.vaSpread1->grid()->setActiveCell(2, 30);
             d.tusBasildi(kTusEnter);
             EXPECT_FALSE(d.CMD_KAYIT_Click());
             EXPECT_TRUE(d.hasUnsavedChanges());
         }},
    };
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.ad);
        p_.clear();
        // Up to three questions on a path are answered with Yes, so a path cannot pass merely
        // because an unanswered question fell back to No.
        for (int i = 0; i < 3; ++i)
            p_.answerMessage(sys::vbYes);
        a.calis();
        EXPECT_GE(p_.count(), 1);
        EXPECT_TRUE(p_.last().text.contains(u"yetki")) << p_.last().text.toStdString();
        // Joined into one string, so a failure prints the values before and after side by side.
        EXPECT_EQ(yazim().join(u'|').toStdString(), once.join(u'|').toStdString());
    }
}

// With schools stored, the screen opens ready for a new one: the number box
// focused and empty, so that what is typed first makes a new school instead
// of landing in a stored one. A stored school shown by a click is written
// over only after a question that preselects "Hayır"; the question before
// closing counts as that question.
TEST_F(Ekran, SchoolsOpenForANewSchoolAndAChangeOfAStoredOneAsksFirst)
{
    OkulEkle(7);
    // Reads the name from the file; an empty text means that no such school is stored.
    const auto adi = [](qint64 no) {
        db::Database yil = core::YilVeritabaniAc();
        const auto o = OkulDeposu(yil).okul(no);
        return o ? o->Okul_Adi : QString();
    };
    {
        frm_Okul_tanimlama d;
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_TRUE(d.yeniKayitModu());
        EXPECT_EQ(QApplication::focusWidget(), d.txt[0]);
        EXPECT_EQ(d.txt[0]->text(), "");
        EXPECT_EQ(d.txt[1]->text(), "");
        EXPECT_FALSE(d.hasUnsavedChanges());
        // Typed without clearing or clicking anything first, as a user would right after opening.
        QTest::keyClicks(d.txt[0], "12");
        d.Cmb_Tur->setEditText("Lise");
        d.txt[1]->setText("Gazi Lisesi");
        d.txtIl->setText("Samsun");
        d.txtIlce->setText("İlkadım");
        ASSERT_TRUE(d.Cmd_Kaydet_Click());
        EXPECT_EQ(p_.count(), 0);
        // The new school must not have written over number 7, the one stored before the screen
        // opened.
        EXPECT_EQ(adi(7), "Fen Lisesi");
        EXPECT_EQ(adi(12), "Gazi Lisesi");

        // School 7 shown by a click, its name changed: Kayıt asks; Enter
        // (the preselected answer) keeps the stored school, the edit stays.
        int satir = 0;
        // Finds the row by the school number and not by an assumed order; grid rows start at 1, so
        // 0 means not found.
        for (int r = 1; r <= d.sp1->grid()->maxRows(); ++r)
            if (d.sp1->grid()->text(r, 1) == "7")
                satir = r;
        ASSERT_GT(satir, 0);
        d.sp1->grid()->click(1, satir);
        ASSERT_FALSE(d.yeniKayitModu());
        d.txt[1]->setText("Fen Lisesi Yeni");
        p_.clear();
        // No answer is queued, so the preselected No applies: the save reports false, the file
        // keeps the old name and the edit stays pending.
        EXPECT_FALSE(d.Cmd_Kaydet_Click());
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, "7 No'lu okulun kayıtlı bilgileri değiştirilsin mi?");
        EXPECT_EQ(p_.last().buttons, sys::vbYesNo);
        EXPECT_EQ(p_.last().defaultButton, 2);
        EXPECT_EQ(adi(7), "Fen Lisesi");
        EXPECT_TRUE(d.hasUnsavedChanges());
        EXPECT_EQ(d.txt[1]->text(), "Fen Lisesi Yeni");
        p_.answerMessage(sys::vbYes);
        EXPECT_TRUE(d.Cmd_Kaydet_Click());
        EXPECT_EQ(adi(7), "Fen Lisesi Yeni");

        // Unchanged, Kayıt asks nothing.
        p_.clear();
        EXPECT_TRUE(d.Cmd_Kaydet_Click());
        EXPECT_EQ(p_.count(), 0);

        // Closing with a change: "Evet" to the closing question saves without
        // a second question.
        d.txt[1]->setText("Fen Lisesi Son");
        p_.answerMessage(sys::vbYes);
        d.close();
        EXPECT_FALSE(d.isVisible());
        // The recorded messages were cleared before the unchanged save, which asked nothing, so
        // this one is the closing question itself.
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, "Değişiklikler kaydedilsin mi?");
        EXPECT_EQ(adi(7), "Fen Lisesi Son");
    }
}

// The study-hall periods are typed name, Enter, hour, Enter, as they are
// read: Enter goes from the name to the hour, then to the next period's
// name. A digit typed after a click on a limits tab lands in its first
// number, none is lost on the column of the warnings' names.
TEST_F(Ekran, PeriodsAreTypedAcrossAndTheFirstDigitAfterATabClickIsKept)
{
    frm_sabit_bilgiler d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTabBar* sekmeler = d.SSTab1->tabBar();

    QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(1).center());
    QCoreApplication::processEvents();
    grid::Grid& e = *d.SprEtutSaatleri->grid();
    ASSERT_TRUE(d.SprEtutSaatleri->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == d.SprEtutSaatleri);
    // The click puts the caret on the name column, so the first period can be typed at once.
    EXPECT_EQ(e.activeCol(), 2);
    // A "\n" stands for the Return key. Name, Return, hour, Return fills row 1 and then row 2, and
    // the last Return leaves the caret on the name of row 3.
    for (const char* t : {"1.ETUT", "\n", "19:00", "\n", "2.ETUT", "\n", "20:00", "\n"}) {
        // Wrapped in QByteArray to compare the characters; comparing two plain char pointers would
        // compare addresses.
        if (QByteArray(t) == "\n")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(t));
    }
    EXPECT_EQ(e.text(1, 2), "1.ETUT");
    EXPECT_EQ(e.text(1, 3), "19:00");
    EXPECT_EQ(e.text(2, 2), "2.ETUT");
    EXPECT_EQ(e.text(2, 3), "20:00");
    EXPECT_EQ(e.activeRow(), 3);
    EXPECT_EQ(e.activeCol(), 2);

    // The two limits pages; page 1 is current when the loop starts, so both clicks really change
    // the page.
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        d.cmd_kaydet->setFocus();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(i).center());
        QCoreApplication::processEvents();
        // Two digits are typed because a lost first one would then show: the cell would hold "7"
        // and not "57".
        QTest::keyClicks(QApplication::focusWidget(), "57");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const grid::Grid& b = *(i == 0 ? d.SP_devamsiz : d.Sp_EtutDev)->grid();
        EXPECT_EQ(b.text(1, 2), "57");
    }
}
