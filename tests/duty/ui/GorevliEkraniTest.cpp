/*
 * Drives the staff entry form and its picker the way a clerk does, through boxes, buttons and
 * keys, and checks the result on the screen, in the year database and in the questions asked. The
 * fixture fills that database with three people, two places and three duties before each test, so
 * a test may change or delete rows freely. Message boxes go to a scripted prompter: a test queues
 * the answer first, then triggers the action, then reads what was asked. A form holds its own
 * picture of a person from the moment of the look-up, and several tests change the database behind
 * it to see how a save or a delete reacts.
 */
#include "duty/ui/Frm_Gorevli_Bilgi_Grs.h"
#include "duty/ui/Frm_Gorevli_Goster.h"
#include "duty/ui/NobetEkranlari.h"

#include "core/Yetki.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/EkranKapatma.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dutytest {
namespace {

// The small data set has its numbers chosen for the checks: people 5, 12 and 30 leave gaps, so a
// number such as 13 can stand between two stored ones. Person 12 is the one with duties.
class GorevliEkraniTest : public NobetFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below need its yil_ ready.
        NobetFixture::SetUp();
        // G6 is the key the entry form's write right is looked up under: "1" lets saves and
        // deletes through, "0" gets them refused with a message.
        core::oturum().YazmaYetkileri[QStringLiteral("G6")] = QStringLiteral("1");
        gorevYeri(yil_, 1, QStringLiteral("Etüt Salonu"));
        // The apostrophe makes this name a quoting check as well: it must come back unchanged in
        // the place list and be found again by its text.
        gorevYeri(yil_, 2, QStringLiteral("Öğretmen'in Odası"));
        nobetZaman(yil_, 10, QStringLiteral("20:00"), 1);
        // Inserted as 12, 30, 5, so a list or a button that gives 5, 12, 30 has really ordered by
        // number and not by insertion.
        gorevli(yil_, 12, QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), QStringLiteral("Matematik"), 2);
        gorevli(yil_, 30, QStringLiteral("Mehmet"), QStringLiteral("Öztürk"), QStringLiteral("Fizik"), 1);
        gorevli(yil_, 5, QStringLiteral("Zeynep"), QStringLiteral("Çelik"), QString(), 1);
        // The later date goes in first, so a duty list with 15.09.2026 in row 1 proves the
        // sorting. Two rows are of kind G and one of kind O, all under number 12: the G rows are
        // what the form shows and deletes.
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 10, 12, 1, 8);
        nobet(yil_, QDate(2026, 9, 15), QStringLiteral("G"), 10, 12, 2, 4);
        nobet(yil_, QDate(2026, 9, 16), QStringLiteral("O"), 10, 12);
    }
    // Box indexes as the tests use them: 0 is the number, 1 the first name, 2 the surname, 3 the
    // duty, 4 the number of the chosen place, and 5 to 7 the three parts of the address.
    static QString kutu(duty::Frm_Gorevli_Bilgi_Grs& f, int i) { return f.txtGorevli_Bilgisi[i]->text(); }
    // Replaces the whole text without key events; Qt emits textChanged for setText but not
    // textEdited. Where a test depends on real typing it uses keyClicks instead.
    static void yaz(duty::Frm_Gorevli_Bilgi_Grs& f, int i, const QString& t) { f.txtGorevli_Bilgisi[i]->setText(t); }

    // The order of these two matters: kullan_ is built on soru_, and members are destroyed in
    // reverse, so the prompter outlives the object that put it in use.
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter kullan_{sys::setPrompter, soru_};
};

TEST_F(GorevliEkraniTest, ShowsAPersonWithPlaceAddressAndStaffDuties)
{
    // The address lives in one column as parts padded to 30 characters. With the middle part
    // empty, "Konak" still starts at position 61, and it must land in box 7, not in box 6.
    yil_.execute("UPDATE Gorevli SET G_Ev_Adres_1=? WHERE G_Sicil_No=12",
                 {duty::AdresBirlestir(QStringLiteral("Çınar Sk. 4"), QString(), QStringLiteral("Konak"))});
    duty::Frm_Gorevli_Bilgi_Grs f;
    EXPECT_EQ(f.Cmb_Gorev_Yeri->count(), 2);
    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Ayşe"));
    EXPECT_EQ(kutu(f, 3), QStringLiteral("Matematik"));
    // The person row stores place number 2; the form turns it into the name in the list and shows
    // the number itself in box 4.
    EXPECT_EQ(f.Cmb_Gorev_Yeri->currentText(), QStringLiteral("Öğretmen'in Odası"));
    EXPECT_EQ(kutu(f, 4), QStringLiteral("2"));
    // The padding is kept on the screen: the 11 characters of the street come back with 19 spaces
    // behind them.
    EXPECT_EQ(kutu(f, 5), QStringLiteral("Çınar Sk. 4").leftJustified(30));
    EXPECT_EQ(kutu(f, 7), QStringLiteral("Konak").leftJustified(30));
    // Staff duties by date; the student duty under the same number is not his.
    ASSERT_EQ(f.nobetListesi().maxRows(), 2);
    EXPECT_EQ(f.nobetListesi().text(1, 1), QStringLiteral("15.09.2026"));
    EXPECT_EQ(f.nobetListesi().text(2, 2), QStringLiteral("Etüt Salonu"));
    // Filling the boxes from the database must not count as an edit, or closing after a mere
    // look-up would ask about saving.
    EXPECT_FALSE(f.degisti());

    // An unknown number leaves the boxes empty and the number in its box.
    yaz(f, 0, QStringLiteral("13"));
    EXPECT_TRUE(kutu(f, 1).isEmpty());   // typing a number clears the person
    f.NumaraGirildi();
    EXPECT_EQ(kutu(f, 0), QStringLiteral("13"));
    EXPECT_TRUE(kutu(f, 1).isEmpty());
    // Index -1 is Qt's "nothing selected": the place of the person shown before must not stay
    // behind.
    EXPECT_EQ(f.Cmb_Gorev_Yeri->currentIndex(), -1);
    EXPECT_EQ(f.nobetListesi().maxRows(), 0);

    yaz(f, 0, QStringLiteral("abc"));
    f.NumaraGirildi();
    EXPECT_EQ(soru_.last().text, QStringLiteral("Görevli Numarasını Sayı Giriniz..."));
}

TEST_F(GorevliEkraniTest, NavigationButtons)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    // With 5, 12 and 30 stored, the first and last buttons ignore the box, while next and previous
    // take the nearest stored number on their side: from 13, next gives 30 and previous gives 12.
    // An empty box gives 5 both ways. Stepping past either end finds nobody.
    const struct {
        // A pointer to member, so that one loop can press a different button of the same form for
        // each row.
        QPushButton* duty::Frm_Gorevli_Bilgi_Grs::*dugme;
        const char* kutu;
        const char* beklenen;  // "" nobody: boxes empty, number kept
    } durumlar[] = {
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Baslangic, "30", "5"},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Bitis, "", "30"},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Sonraki, "", "5"},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Sonraki, "5", "12"},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Sonraki, "13", "30"},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Onceki, "13", "12"},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Onceki, "", "5"},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Sonraki, "30", ""},
        {&duty::Frm_Gorevli_Bilgi_Grs::Cmd_Onceki, "5", ""},
    };
    for (const auto& d : durumlar) {
        yaz(f, 0, QString::fromUtf8(d.kutu));
        QTest::mouseClick(f.*d.dugme, Qt::LeftButton);
        // Tests the first character: an empty expected string is the "nobody" case.
        if (*d.beklenen) {
            EXPECT_EQ(kutu(f, 0), QString::fromUtf8(d.beklenen)) << d.kutu;
            // The name shows that the person was loaded, not just that a number was written into
            // the box.
            EXPECT_FALSE(kutu(f, 1).isEmpty()) << d.kutu;
        } else {
            EXPECT_EQ(kutu(f, 0), QString::fromUtf8(d.kutu));
            EXPECT_TRUE(kutu(f, 1).isEmpty());
        }
    }
    // Looking people up and stepping past the end types nothing that could
    // be lost: Escape closes without a question.
    yaz(f, 0, QStringLiteral("30"));
    f.NumaraGirildi();
    EXPECT_FALSE(f.degisti());
    QTest::mouseClick(f.Cmd_Sonraki, Qt::LeftButton);
    const int sorular = soru_.count();
    // A form that was never shown is not visible anyway, so without this the last check would
    // prove nothing.
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(soru_.count(), sorular);
    EXPECT_FALSE(f.isVisible());
}

// A number typed and looked up with Enter is no edit: Escape closes at
// once. A name typed is: Escape asks, "Hayır" preselected.
TEST_F(GorevliEkraniTest, EscapeAfterALookUpClosesAndAfterTypingAsks)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    f.show();
    // Keyboard focus belongs to the active window in Qt; without this focusWidget() below may not
    // be a box of this form.
    QApplication::setActiveWindow(&f);
    f.txtGorevli_Bilgisi[0]->setFocus();
    QTest::keyClicks(f.txtGorevli_Bilgisi[0], "12");
    QTest::keyClick(f.txtGorevli_Bilgisi[0], Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(kutu(f, 1), QStringLiteral("Ayşe"));
    // Sent to whatever holds the focus after Enter, as a real key would be, and not to a box
    // picked by the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(soru_.count(), 0) << qPrintable(soru_.count() ? soru_.last().text : QString());
    EXPECT_FALSE(f.isVisible());

    duty::Frm_Gorevli_Bilgi_Grs g;
    g.show();
    QApplication::setActiveWindow(&g);
    g.txtGorevli_Bilgisi[1]->setFocus();
    QTest::keyClicks(g.txtGorevli_Bilgisi[1], "Can");
    // The answer has to be queued before the key is sent: the question is put and answered inside
    // the keyClick call.
    soru_.answerMessage(sys::vbCancel);
    QTest::keyClick(g.txtGorevli_Bilgisi[1], Qt::Key_Escape);
    ASSERT_EQ(soru_.count(), 1);
    EXPECT_EQ(soru_.last().text, QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    // Button 2 is "Hayır", so a hasty Enter does not save.
    EXPECT_EQ(soru_.last().defaultButton, 2);
    EXPECT_TRUE(g.isVisible());
    // Ends the form directly; after Cancel the edit is still there, and another Escape would ask
    // again.
    g.done(0);
}

// A number from the picker is loaded at once. Without one, the form falls back on its own box: it
// loads the number standing there, or the first person, 5, when the box is empty.
TEST_F(GorevliEkraniTest, PickerAnswerShowsThePickOrTheBoxAgain)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    f.PickerSonucu(30);
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Mehmet"));
    yaz(f, 0, QString());
    f.PickerSonucu(std::nullopt);   // cancelled on an empty box: the first person
    EXPECT_EQ(kutu(f, 0), QStringLiteral("5"));
    yaz(f, 0, QStringLiteral("12"));
    f.PickerSonucu(std::nullopt);
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Ayşe"));
}

// The same button adds or changes, depending on whether the number is stored: 44 is new and gets a
// row, 12 exists and its row is updated, which the count of 1 confirms.
TEST_F(GorevliEkraniTest, SaveNewPersonThenChangeOne)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    yaz(f, 0, QStringLiteral("44"));
    yaz(f, 1, QStringLiteral("Can"));
    yaz(f, 2, QStringLiteral("D'Souza"));
    yaz(f, 5, QStringLiteral("A"));
    // Found by its text, because an index in the list is not the place number. Box 4 follows the
    // choice, and its number 2 is what the save stores.
    f.Cmb_Gorev_Yeri->setCurrentIndex(f.Cmb_Gorev_Yeri->findText(QStringLiteral("Öğretmen'in Odası")));
    EXPECT_EQ(kutu(f, 4), QStringLiteral("2"));
    EXPECT_TRUE(f.KayitTus_Click());
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=44"), 2);
    EXPECT_EQ(alan(yil_, "SELECT G_Soyadi FROM Gorevli WHERE G_Sicil_No=44"), QStringLiteral("D'Souza"));
    // Three parts of 30 make 90 characters, so a single "A" is stored with 89 spaces even though
    // the other two parts were left empty.
    EXPECT_EQ(yil_.scalar("SELECT G_Ev_Adres_1 FROM Gorevli WHERE G_Sicil_No=44").asString(),
              QStringLiteral("A") + QString(89, u' '));
    // The screen is emptied and not marked changed.
    for (int i = 0; i <= 12; ++i)
        EXPECT_TRUE(kutu(f, i).isEmpty()) << i;
    EXPECT_FALSE(f.degisti());

    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    yaz(f, 3, QStringLiteral("Müdür Yardımcısı"));
    EXPECT_TRUE(f.degisti());
    EXPECT_TRUE(f.KayitTus_Click());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 1);
    EXPECT_EQ(alan(yil_, "SELECT G_Gorevi FROM Gorevli WHERE G_Sicil_No=12"), QStringLiteral("Müdür Yardımcısı"));
    // A field the clerk did not touch keeps its stored value.
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=12"), QStringLiteral("Ayşe"));
}

TEST_F(GorevliEkraniTest, RefusedSavesKeepTheEdits)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    // Each row breaks one condition: no place chosen, a number with a letter in it, no number, no
    // write right. The message must name that condition.
    const struct {
        const char* numara;
        int yer;   // combo index, -1 none
        bool yetki;
        QString mesaj;
    } durumlar[] = {
        {"45", -1, true, duty::kYerKayitliDegilMetni.toString()},
        {"4a5", 0, true, duty::kNumaraHataliMetni.toString()},
        {"", 0, true, duty::kNumaraHataliMetni.toString()},
        {"45", 0, false, core::kDegisiklikYetkisiYokMetni.toString()},
    };
    for (const auto& d : durumlar) {
        core::oturum().YazmaYetkileri[QStringLiteral("G6")] = d.yetki ? QStringLiteral("1") : QStringLiteral("0");
        yaz(f, 0, QString::fromUtf8(d.numara));
        // Written after the number, because changing the number can clear the person boxes.
        yaz(f, 1, QStringLiteral("Deniz"));
        f.Cmb_Gorev_Yeri->setCurrentIndex(d.yer);
        EXPECT_FALSE(f.KayitTus_Click()) << d.numara;
        EXPECT_EQ(soru_.last().text, d.mesaj) << d.numara;
        EXPECT_EQ(kutu(f, 1), QStringLiteral("Deniz"));
        EXPECT_TRUE(f.degisti());
    }
    // The three people of the fixture and no more: none of the refused saves left a row for 45.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 3);
    // A place deleted since the list was loaded is refused too.
    core::oturum().YazmaYetkileri[QStringLiteral("G6")] = QStringLiteral("1");
    yaz(f, 0, QStringLiteral("45"));
    f.txtGorevli_Bilgisi[1]->clear();
    QTest::keyClicks(f.txtGorevli_Bilgisi[1], "Deniz");  // typed: closing asks about it
    f.Cmb_Gorev_Yeri->setCurrentIndex(0);
    // The list on the form still offers the place, so the refusal that follows can only come from
    // checking the table at the moment of saving.
    yil_.execute("DELETE FROM GorevYeri");
    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_EQ(soru_.last().text, duty::kYerKayitliDegilMetni.toString());

    // Closing: Yes with the place still missing keeps the screen open.
    f.show();
    // Yes means save first, then close. The save is refused as before, so the form must stay open
    // with the edits; No drops them and closes.
    soru_.answerMessage(sys::vbYes);
    QTest::mouseClick(f.Cmd_Cikis, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    soru_.answerMessage(sys::vbNo);
    QTest::mouseClick(f.Cmd_Cikis, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

// One form goes through the cases in turn: empty box, question declined, right missing, question
// accepted, unknown number. The edit typed on the way stays on the form until the accepted delete
// empties it.
TEST_F(GorevliEkraniTest, DeleteAsksAndTakesTheStaffDutiesOnly)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    // An empty box: nothing asked, nothing done.
    f.Cmd_Delete_Click();
    EXPECT_EQ(soru_.count(), 0);

    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    soru_.answerMessage(sys::vbNo);
    f.txtGorevli_Bilgisi[1]->clear();
    QTest::keyClicks(f.txtGorevli_Bilgisi[1], "x");
    f.Cmd_Delete_Click();
    EXPECT_EQ(soru_.last().text, QStringLiteral("Görevliyi silmek istediğinize emin misiniz?"));
    EXPECT_EQ(soru_.last().title, QStringLiteral("Uyarı"));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 1);
    // Declined, the delete leaves the typed edit marked: closing asks.
    EXPECT_TRUE(f.degisti());
    f.show();
    soru_.answerMessage(sys::vbCancel);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(soru_.last().text, QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    EXPECT_TRUE(f.isVisible());

    // With the right taken away the refusal is the last thing said, and the row is still there.
    core::oturum().YazmaYetkileri[QStringLiteral("G6")] = QStringLiteral("0");
    f.Cmd_Delete_Click();
    EXPECT_EQ(soru_.last().text, core::kDegisiklikYetkisiYokMetni.toString());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 1);

    core::oturum().YazmaYetkileri[QStringLiteral("G6")] = QStringLiteral("1");
    soru_.answerMessage(sys::vbYes);
    f.Cmd_Delete_Click();
    // The number told is that of the G duties: 2, although three rows carry number 12. The O row
    // must survive, as the counts below check.
    EXPECT_EQ(soru_.last().text, QStringLiteral("12 sicil numaralı görevli ve 2 nöbeti silindi."));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='G'"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='O'"), 1);
    EXPECT_TRUE(kutu(f, 0).isEmpty());
    EXPECT_FALSE(f.degisti());

    // A number nobody has deletes nothing, and never says a deletion went
    // through: after the question, nothing is told.
    yaz(f, 0, QStringLiteral("99"));
    soru_.answerMessage(sys::vbYes);
    // Counted beforehand, so that exactly one more prompt proves that the question was put and no
    // message followed it.
    const int once = soru_.count();
    f.Cmd_Delete_Click();
    EXPECT_EQ(soru_.count(), once + 1);
    EXPECT_EQ(soru_.last().text, QStringLiteral("Görevliyi silmek istediğinize emin misiniz?"));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 2);
}

// Another copy changed the person shown: the save asks about the field both
// changed, and "Hayır" leaves the screen showing what is stored (the clerk's
// other change written, the other copy's value kept), not an empty form; a
// delete asks first too, and "Hayır" keeps the person shown as stored.
TEST_F(GorevliEkraniTest, AnotherCopysValueKeptOnHayirIsShown)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    // Changed after the look-up, so three values now exist for the duty: "Matematik" as loaded,
    // "Fizik" as stored and, two lines on, "Kimya" on the screen. That makes it a conflict, while
    // the first name was changed on the screen only and is written without a question.
    yil_.execute("UPDATE Gorevli SET G_Gorevi='Fizik' WHERE G_Sicil_No=12", {}, db::FailOnError);
    // setText leaves the cursor at the end, so the keys append: "Ayşe" becomes "Ayşe Nur".
    QTest::keyClicks(f.txtGorevli_Bilgisi[1], " Nur");
    yaz(f, 3, QStringLiteral("Kimya"));
    soru_.answerMessage(sys::vbNo);
    // True even after "Hayır": the answer settles just the disputed field, and the rest of the
    // save goes through.
    EXPECT_TRUE(f.KayitTus_Click());
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("Görevli Görevi"))) << qPrintable(soru_.last().text);
    EXPECT_EQ(alan(yil_, "SELECT G_Adi || '/' || G_Gorevi FROM Gorevli WHERE G_Sicil_No=12"),
              QStringLiteral("Ayşe Nur/Fizik"));
    EXPECT_EQ(kutu(f, 0), QStringLiteral("12"));
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Ayşe Nur"));
    EXPECT_EQ(kutu(f, 3), QStringLiteral("Fizik"));
    EXPECT_EQ(f.nobetListesi().maxRows(), 2);
    EXPECT_FALSE(f.degisti());

    // The save above reloaded the person, so the form now compares against "Fizik"; this change
    // makes the stored row differ from it once more.
    yil_.execute("UPDATE Gorevli SET G_Gorevi='Kimya' WHERE G_Sicil_No=12", {}, db::FailOnError);
    // The two answers are used in the order they are queued, one for each question.
    soru_.answerMessage(sys::vbYes);    // the delete question
    soru_.answerMessage(sys::vbNo);     // the changed person: kept
    f.Cmd_Delete_Click();
    // Asked in delete words: "Evet" deletes him, it writes no screen value.
    const sys::ScriptedPrompter::Record soru = soru_.last();
    EXPECT_TRUE(soru.text.contains(QStringLiteral("Görevli Görevi: kayıtlı \"Kimya\" (silinecek)")))
        << qPrintable(soru.text);
    EXPECT_TRUE(soru.text.contains(QStringLiteral("Kayıt yine de silinsin mi?"))) << qPrintable(soru.text);
    EXPECT_TRUE(soru.text.contains(QStringLiteral("Evet: kayıt, başka bir yerden yapılan değişikliklerle birlikte "
                                                  "silinir.")))
        << qPrintable(soru.text);
    EXPECT_FALSE(soru.text.contains(QStringLiteral("ekrandaki"))) << qPrintable(soru.text);
    EXPECT_EQ(soru.defaultButton, 2);   // "Hayır"
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='G'"), 2);
    // Keeping him also refreshes the form: it now shows the stored value, which the next save or
    // delete will compare against.
    EXPECT_EQ(kutu(f, 3), QStringLiteral("Kimya"));
}

// Another copy (a second process) gives the person shown a staff duty: the
// delete removes nothing, says so and shows him with it; deleted again, he
// goes with his three duties and the screen says how many went.
TEST_F(GorevliEkraniTest, DeleteSaysHowManyDutiesWentAndNeverTakesOneGivenSince)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    ASSERT_EQ(f.nobetListesi().maxRows(), 2);
    // The other copy opens the database anew by its path and does not use the connection behind
    // yil_.
    const QString yol = yil_.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                  "VALUES (?, 'G', 10, 12, 1, 8)",
                  {QDate(2026, 11, 1)}, db::FailOnError);
        return true;
    }));
    // One answer is enough: the form loaded 2 duties and now finds 3, so after the question it
    // gives a message about the 1 new duty instead of deleting.
    soru_.answerMessage(sys::vbYes);
    f.Cmd_Delete_Click();
    EXPECT_EQ(soru_.last().text,
              QStringLiteral("12 sicil numaralı görevliye, ekrana getirildikten sonra başka bir yerden 1 nöbet "
                             "verilmiş. Görevli ve nöbetleri silinmedi.\nEkranda görevlinin şimdiki nöbetleri "
                             "gösteriliyor; yine de silmek isterseniz yeniden silin."));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='G'"), 3);
    EXPECT_EQ(kutu(f, 0), QStringLiteral("12"));
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Ayşe"));
    EXPECT_EQ(f.nobetListesi().maxRows(), 3);

    // The reload has made 3 the number the form knows, so the same action now matches the table
    // and goes through.
    soru_.answerMessage(sys::vbYes);
    f.Cmd_Delete_Click();
    EXPECT_EQ(soru_.last().text, QStringLiteral("12 sicil numaralı görevli ve 3 nöbeti silindi."));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='G'"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='O'"), 1);
    EXPECT_TRUE(kutu(f, 0).isEmpty());
}

// Person 77 exists in arsiv_ only and the other three in yil_ only. Finding 12 but not 77
// therefore shows which of the two databases the forms read while archive mode is on.
TEST_F(GorevliEkraniTest, WorksOnTheYearFileInArchiveMode)
{
    gorevli(arsiv_, 77, QStringLiteral("Arşiv"), QStringLiteral("Kişisi"));
    arsivModu(true);
    duty::Frm_Gorevli_Goster p;
    const grid::Grid& g = *p.vaSpread1->grid();
    ASSERT_EQ(g.maxRows(), 3);
    // Sorted as numbers: as text, "12" and "30" would come before "5".
    EXPECT_EQ(g.text(1, 1), QStringLiteral("5"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("30"));

    duty::Frm_Gorevli_Bilgi_Grs f;
    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Ayşe"));
    yaz(f, 0, QStringLiteral("77"));
    f.NumaraGirildi();
    EXPECT_TRUE(kutu(f, 1).isEmpty());
}

TEST_F(GorevliEkraniTest, PickerTakesTheActiveRowAndSorts)
{
    // A value no person has, so the 12 found here later must have been put there by the picker.
    core::oturum().SecilenOkulNo = 99;
    {
        duty::Frm_Gorevli_Goster p;
        grid::Grid& g = *p.vaSpread1->grid();
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Görevli Listesi Formu"));
        EXPECT_EQ(g.headerText(3), QStringLiteral("Görevlinin Soyadı"));
        // Surnames: Çelik, Öztürk, Yılmaz (Turkish order).
        p.siralaSutun(3);
        EXPECT_EQ(g.text(1, 3), QStringLiteral("Çelik"));
        EXPECT_EQ(g.text(3, 3), QStringLiteral("Yılmaz"));
        // A right-button release in the header band: descending by the active column.
        g.setActiveCell(1, 1);
        p.basliktaBirakildi(Qt::RightButton);
        EXPECT_EQ(g.text(1, 1), QStringLiteral("30"));
        EXPECT_EQ(g.text(3, 1), QStringLiteral("5"));
        // Row 2 of that order is person 12. The pick must follow the rows as displayed, not as
        // they were loaded.
        g.setActiveCell(2, 1);
        p.Cmd_Tamam_Click();
        EXPECT_EQ(p.secilen(), 12);
        EXPECT_EQ(core::oturum().SecilenOkulNo, 12);
    }
    {
        duty::Frm_Gorevli_Goster p;
        p.show();
        QTest::keyClick(&p, Qt::Key_Escape);
        // An empty result stands for "cancelled", and the session keeps the 12 of the earlier
        // pick.
        EXPECT_FALSE(p.secilen());
        EXPECT_EQ(core::oturum().SecilenOkulNo, 12);
    }
}

TEST_F(GorevliEkraniTest, RegisteredUnderTheirNames)
{
    const QStringList e = duty::Ekranlar();
    EXPECT_TRUE(e.contains(QStringLiteral("Frm_Gorevli_Bilgi_Grs")));
    // The same key the write right is set under in SetUp; if the two drifted apart, the right
    // would be looked up for another screen.
    EXPECT_EQ(duty::EkraninDugumu(QStringLiteral("Frm_Gorevli_Bilgi_Grs")), QStringLiteral("G6"));
    EXPECT_TRUE(e.contains(QStringLiteral("Frm_Gorevli_Goster")));
}

// Makes pictures for people to look at and checks nothing. It runs only when the environment
// variable is set, and its value is the folder the two images go into.
TEST_F(GorevliEkraniTest, Pictures)
{
    if (!qEnvironmentVariableIsSet("KONAKLIK_DUTY_SHOTS"))
        GTEST_SKIP();
    const QString kat = qEnvironmentVariable("KONAKLIK_DUTY_SHOTS");
    // Enough rows to fill the lists: 40 more people make 43 in the picker, and 20 more duties make
    // 22 for person 12.
    for (int i = 0; i < 40; ++i)
        gorevli(yil_, 100 + i, QStringLiteral("Öğretmen%1").arg(i), QStringLiteral("Şahinoğlu"), QStringLiteral("Türkçe"), 1);
    for (int d = 1; d <= 20; ++d)
        nobet(yil_, QDate(2026, 11, d), QStringLiteral("G"), 10, 12, 1, 8);
    duty::Frm_Gorevli_Bilgi_Grs f;
    f.show();
    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    QCoreApplication::processEvents();
    f.grab().save(kat + "/Frm_Gorevli_Bilgi_Grs.png");
    duty::Frm_Gorevli_Goster p;
    p.show();
    QCoreApplication::processEvents();
    p.grab().save(kat + "/Frm_Gorevli_Goster.png");
}

TEST_F(GorevliEkraniTest, NumberBoxTypedOverWholeAndPlaceListDropsDownOnEntry)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    yaz(f, 0, QStringLiteral("12"));
    f.NumaraGirildi();
    // A mouse click too, not only the Tab key Qt already selects on.
    f.txtGorevli_Bilgisi[1]->setFocus();
    QTest::mouseClick(f.txtGorevli_Bilgisi[0], Qt::LeftButton);
    // The selection is made by a queued event, after the click itself has placed the cursor, so
    // the events must run before it is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.txtGorevli_Bilgisi[0]);
    EXPECT_EQ(f.txtGorevli_Bilgisi[0]->selectedText(), QStringLiteral("12"));

    EXPECT_FALSE(f.Cmb_Gorev_Yeri->view()->isVisible());
    f.Cmb_Gorev_Yeri->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Cmb_Gorev_Yeri->view()->isVisible());
    // An open popup takes the keyboard and mouse, so it is closed before the form goes away.
    f.Cmb_Gorev_Yeri->hidePopup();
}

// The keys only, as the clerk types: the screen opens on the number; a save
// refused for the number puts the focus back there, and the number typed
// then joins what was typed before it; a number typed over the edits of a
// person shown asks the closing question first (Cancel keeps everything,
// No drops the edits, Yes saves them).
TEST_F(GorevliEkraniTest, KeysLandInTheBoxTheRefusalOrTheQuestionNames)
{
    duty::Frm_Gorevli_Bilgi_Grs f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    QLineEdit* no = f.txtGorevli_Bilgisi[0];
    EXPECT_EQ(QApplication::focusWidget(), no);
    // Types into whatever box has the focus at that moment, looked up anew for each key, so a jump
    // of the focus shows in where the text lands. '\n' stands for Enter. The ASSERT inside leaves
    // only the lambda, not the test.
    const auto bas = [](const char* tuslar) {
        for (const char* c = tuslar; *c; ++c) {
            QCoreApplication::processEvents();  // what the focus-in queued (the number selected)
            QWidget* odak = QApplication::focusWidget();
            ASSERT_NE(odak, nullptr);
            if (*c == '\n')
                QTest::keyClick(odak, Qt::Key_Return);
            else
                QTest::keyClick(odak, *c);
            QCoreApplication::processEvents();
        }
    };

    // The name typed first, then "Kaydet": refused for the number.
    f.txtGorevli_Bilgisi[1]->setFocus();
    // Each Enter moves one box on: from the first name to the surname, then to box 3.
    bas("Deniz\nKaya\n");
    EXPECT_EQ(QApplication::focusWidget(), f.txtGorevli_Bilgisi[3]);
    f.Cmb_Gorev_Yeri->setCurrentIndex(0);
    f.KayitTus->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(soru_.last().text, duty::kNumaraHataliMetni.toString());
    EXPECT_EQ(QApplication::focusWidget(), no);
    // Typing the missing number must not ask anything: no stored person is shown, so the name and
    // surname are simply part of the new entry.
    const int sorular = soru_.count();
    bas("45");
    EXPECT_EQ(soru_.count(), sorular);
    EXPECT_EQ(kutu(f, 0), QStringLiteral("45"));
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Deniz"));
    EXPECT_EQ(kutu(f, 2), QStringLiteral("Kaya"));
    f.KayitTus->click();
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=45"), QStringLiteral("Deniz"));
    EXPECT_EQ(QApplication::focusWidget(), no);

    // A number that is no number: the focus stays for the correction.
    bas("4x\n");
    EXPECT_EQ(soru_.last().text, QStringLiteral("Görevli Numarasını Sayı Giriniz..."));
    EXPECT_EQ(QApplication::focusWidget(), no);

    // Person 12 shown by Enter, his duty changed, then a number typed over.
    no->selectAll();
    bas("12\n");
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Ayşe"));
    f.txtGorevli_Bilgisi[3]->setFocus();
    f.txtGorevli_Bilgisi[3]->selectAll();
    bas("Fizik");
    no->setFocus();
    no->selectAll();
    // The key "3" hits a selected "12" while the duty is edited. Cancel swallows the key and
    // restores 12 with its edit. No lets the key in and empties the boxes. Neither changes the
    // stored duty. Cancel has to come first, because No ends the edit both rows rely on.
    const struct {
        int cevap;
        const char* numara;
        const char* gorevi;      // on the screen afterwards
        const char* kayitli;     // stored for 12
    } cevaplar[] = {
        {sys::vbCancel, "12", "Fizik", "Matematik"},
        {sys::vbNo, "3", "", "Matematik"},
    };
    for (const auto& c : cevaplar) {
        SCOPED_TRACE(c.cevap);
        const int once = soru_.count();
        soru_.answerMessage(c.cevap);
        bas("3");
        ASSERT_EQ(soru_.count(), once + 1);
        EXPECT_EQ(soru_.last().text, QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
        EXPECT_EQ(kutu(f, 0), QString::fromLatin1(c.numara));
        EXPECT_EQ(kutu(f, 3), QString::fromUtf8(c.gorevi));
        EXPECT_EQ(alan(yil_, "SELECT G_Gorevi FROM Gorevli WHERE G_Sicil_No=12"), QString::fromUtf8(c.kayitli));
        // Selects the number again, so the next "3" replaces it instead of being added to it.
        no->selectAll();
    }
    // Yes saves the edits under the number shown, then takes the key.
    no->setText(QString());
    bas("12\n");
    f.txtGorevli_Bilgisi[3]->setFocus();
    f.txtGorevli_Bilgisi[3]->selectAll();
    bas("Fizik");
    no->setFocus();
    no->selectAll();
    // The save must use 12, the number of the person shown, and not the 3 being typed; only then
    // does the key go into the box.
    soru_.answerMessage(sys::vbYes);
    bas("3");
    EXPECT_EQ(alan(yil_, "SELECT G_Gorevi FROM Gorevli WHERE G_Sicil_No=12"), QStringLiteral("Fizik"));
    EXPECT_EQ(kutu(f, 0), QStringLiteral("3"));
    // Enter on the number of a person whose boxes were changed asks too.
    bas("0");
    EXPECT_EQ(kutu(f, 0), QStringLiteral("30"));
    bas("\n");
    EXPECT_EQ(kutu(f, 1), QStringLiteral("Mehmet"));
    f.txtGorevli_Bilgisi[1]->setFocus();
    bas("x");
    no->setFocus();
    const int once = soru_.count();
    // Enter would reload person 30 from the database and lose the "x", so it is guarded like
    // typing a new number. Cancel keeps the edit and the focus.
    soru_.answerMessage(sys::vbCancel);
    bas("\n");
    EXPECT_EQ(soru_.count(), once + 1);
    EXPECT_EQ(QApplication::focusWidget(), no);
    EXPECT_TRUE(kutu(f, 1).endsWith(QLatin1Char('x')));
    // The "x" is still unsaved, so closing asks once more; this answer lets the form go.
    soru_.answerMessage(sys::vbNo);
    f.reject();
}

}  // namespace
}  // namespace dutytest
