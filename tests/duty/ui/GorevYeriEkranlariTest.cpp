// The duty places and duty slots screens driven as a user would, on the year
// files of a scratch data root. With KONAKLIK_DUTY_SHOTS set to a folder,
// both screens are also saved there as pictures with a realistic load.

#include "duty/ui/Frm_Nobet_zamanlari_girisi.h"
#include "duty/ui/NobetEkranlari.h"
#include "duty/ui/frm_gorevyerleri_tanimlama.h"
#include "platform/db/Schema.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/duty/NobetFixture.h"
#include "tests/support/EkranKapatma.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace duty;

namespace dutytest {
namespace {

class GorevYeriEkranlari : public NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        core::oturum().YazmaYetkileri = {{"T4", "1"}, {"T5", "1"}};
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        oda(yil_, "A", "1", "101");
        oda(yil_, "A", "1", "102");
        oda(yil_, "A", "2", "201");
        oda(yil_, "B", "1", "10");
        oda(yil_, "B", "1", "9");
        gorevYeri(yil_, 5, "Kapı", "A", "1", "101");
        gorevYeri(yil_, 7, "Bahçe", "B", "1", "9");
    }
    void TearDown() override
    {
        use_.reset();
        NobetFixture::TearDown();
    }
    // Shown and active, so that the screen sees the keys first.
    static void goster(QDialog& f)
    {
        f.show();
        QApplication::setActiveWindow(&f);
    }
    static void tus(QDialog& f, Qt::Key k)
    {
        QWidget* odak = QApplication::focusWidget();
        QTest::keyClick(odak ? odak : &f, k);
    }
    static void sec(QComboBox* c, const QString& metin) { testsupport::listedenSec(c, metin); }
    static QStringList ogeler(const QComboBox* c)
    {
        QStringList s;
        for (int i = 0; i < c->count(); ++i) s << c->itemText(i);
        return s;
    }
    static void odaSec(const std::array<QComboBox*, 3>& l, const QString& b, const QString& k, const QString& o)
    {
        sec(l[0], b);
        sec(l[1], k);
        sec(l[2], o);
    }
    QString yerler() { return alan(yil_, "SELECT GROUP_CONCAT(GY_No || ':' || GY_Adi || ':' || GY_Oda_No, ' ') FROM "
                                        "(SELECT * FROM GorevYeri ORDER BY GY_No)"); }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(GorevYeriEkranlari, Registered)
{
    EXPECT_EQ(EkraninDugumu("frm_gorevyerleri_tanimlama"), "T4");
    EXPECT_EQ(EkraninDugumu("Frm_Nobet_zamanlari_girisi"), "T5");
}

// The lists offer the free rooms; a click on a place adds its room.
TEST_F(GorevYeriEkranlari, PlacesGridAndPickListsFollowTheCurrentPlace)
{
    frm_gorevyerleri_tanimlama f;
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1), "5");
    EXPECT_EQ(g.text(2, 2), "Bahçe");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[0]), QStringList({"A", "B"}));
    sec(f.cmb_binano_katno[0], "A");
    sec(f.cmb_binano_katno[1], "1");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[2]), QStringList({"102"}));
    g.click(1, 1);  // place 5 holds A 1 101
    EXPECT_EQ(f.gecerliYer(), "5");
    EXPECT_EQ(f.cmb_binano_katno[0]->currentIndex(), -1);  // the choice is dropped
    sec(f.cmb_binano_katno[0], "A");
    sec(f.cmb_binano_katno[1], "1");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[2]), QStringList({"101", "102"}));
    sec(f.cmb_binano_katno[0], "B");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[1]), QStringList({"1"}));
    sec(f.cmb_binano_katno[1], "1");
    EXPECT_EQ(ogeler(f.cmb_binano_katno[2]), QStringList({"10"}));  // 9 is place 7's
    g.click(1, 0);  // the header matches no place
    EXPECT_EQ(f.gecerliYer(), "0");
}

TEST_F(GorevYeriEkranlari, AddPanelKeepsItsTextOnAMissingOrBadNumberAndStoresAQuote)
{
    arsivModu(true);  // the places are KONAKLIK.MDB's in either mode
    frm_gorevyerleri_tanimlama f;
    goster(f);
    tus(f, Qt::Key_F2);
    ASSERT_TRUE(f.Frame4->isVisible());
    EXPECT_FALSE(f.Frame1->isEnabled());
    // TAMAM without a room: the room message, the panel stays.
    p_.answerMessage(sys::vbOK);
    f.Cmd_D_Tamam->click();
    EXPECT_TRUE(p_.last().text.contains("bina, kat, oda bilgilerini"));
    EXPECT_TRUE(f.Frame4->isVisible());
    odaSec(f.cmb_binano_katno, "A", "2", "201");
    f.txtGorevYeriAdi->setText("Müdür'ün Kapısı");
    for (const char* no : {"", "-5", "0"}) {
        f.txtGorevYeriNo->setText(no);
        p_.answerMessage(sys::vbOK);
        EXPECT_FALSE(f.Kaydet()) << no;
        EXPECT_EQ(p_.last().icon, sys::vbCritical);
        EXPECT_TRUE(f.Frame4->isVisible());
        EXPECT_EQ(f.txtGorevYeriAdi->text(), "Müdür'ün Kapısı");
        EXPECT_EQ(f.cmb_binano_katno[2]->currentText(), "201");
    }
    EXPECT_EQ(yerler(), "5:Kapı:101 7:Bahçe:9");
    f.txtGorevYeriNo->setText("12");
    EXPECT_TRUE(f.Kaydet());
    EXPECT_FALSE(f.Frame4->isVisible());
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_EQ(yerler(), "5:Kapı:101 7:Bahçe:9 12:Müdür'ün Kapısı:201");
    EXPECT_EQ(f.izgara().maxRows(), 3);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM GorevYeri"), 0);
}

// A number the grid lists, also typed as 05, is refused on leaving the box
// and again at TAMAM, so a listed place is never overwritten.
TEST_F(GorevYeriEkranlari, AddPanelRefusesANumberInUse)
{
    frm_gorevyerleri_tanimlama f;
    goster(f);
    tus(f, Qt::Key_F2);
    f.txtGorevYeriNo->setFocus();
    f.txtGorevYeriNo->setText("05");
    p_.answerMessage(sys::vbOK);
    f.txtGorevYeriAdi->setFocus();
    ASSERT_GE(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("kullanılmaktadır"));
    EXPECT_EQ(f.txtGorevYeriNo->text(), "");
    odaSec(f.cmb_binano_katno, "A", "1", "102");
    f.txtGorevYeriNo->setText("7");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(yerler(), "5:Kapı:101 7:Bahçe:9");
}

TEST_F(GorevYeriEkranlari, ChangeRenumbersWithItsSlotsAndStaff)
{
    nobetZaman(yil_, 1, "08-12", 5);
    gorevli(yil_, 11, "Ali", "Er", "Öğretmen", 5);
    frm_gorevyerleri_tanimlama f;
    goster(f);
    f.izgara().setActiveCell(1, 1);
    tus(f, Qt::Key_F5);
    ASSERT_TRUE(f.Frm_Degistir->isVisible());
    EXPECT_EQ(f.txt_E_GY_No->text(), "5");
    EXPECT_EQ(f.txtE_Oda->text(), "101");
    EXPECT_EQ(f.gecerliYer(), "5");
    // Its own room is offered, place 7's is not.
    sec(f.Cmb_D_Bina[0], "A");
    sec(f.Cmb_D_Bina[1], "1");
    EXPECT_EQ(ogeler(f.Cmb_D_Bina[2]), QStringList({"101", "102"}));
    sec(f.Cmb_D_Bina[2], "101");
    for (const char* no : {"", "x", "-3"}) {
        f.txt_Y_GY_No->setText(no);
        p_.answerMessage(sys::vbOK);
        EXPECT_FALSE(f.GorevYeriDegistir()) << no;
        EXPECT_TRUE(p_.last().text.contains("eksik"));
    }
    f.txt_Y_GY_No->setText("5");  // its own number: a change always renumbers
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.GorevYeriDegistir());
    EXPECT_TRUE(f.Frm_Degistir->isVisible());
    f.txt_Y_GY_No->setText("15");
    f.txt_Y_GY_Adi->setText("Ön 'Kapı'");
    EXPECT_TRUE(f.GorevYeriDegistir());
    EXPECT_FALSE(f.Frm_Degistir->isVisible());
    EXPECT_EQ(yerler(), "7:Bahçe:9 15:Ön 'Kapı':101");
    EXPECT_EQ(sayi(yil_, "SELECT NB_Yeri_No FROM NobetZaman WHERE NB_No=1"), 15);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=11"), 15);
}

// A building whose every room is held still offers the clicked place's own
// room, so that place can be renumbered where it stands.
TEST_F(GorevYeriEkranlari, ChangeOffersTheOwnBuildingWhenItHasNoFreeRoom)
{
    gorevYeri(yil_, 8, "Kantin", "B", "1", "10");
    frm_gorevyerleri_tanimlama f;
    goster(f);
    EXPECT_EQ(ogeler(f.Cmb_D_Bina[0]), QStringList({"A"}));
    f.izgara().click(1, 2);  // place 7 holds B 1 9
    ASSERT_EQ(f.gecerliYer(), "7");
    tus(f, Qt::Key_F5);
    ASSERT_TRUE(f.Frm_Degistir->isVisible());
    EXPECT_EQ(ogeler(f.Cmb_D_Bina[0]), QStringList({"A", "B"}));
    odaSec(f.Cmb_D_Bina, "B", "1", "9");
    f.txt_Y_GY_No->setText("17");
    EXPECT_TRUE(f.GorevYeriDegistir());
    EXPECT_EQ(yerler(), "5:Kapı:101 8:Kantin:10 17:Bahçe:9");
    // Another click drops the choice and lists for that place again.
    f.izgara().click(1, 1);
    EXPECT_EQ(ogeler(f.cmb_binano_katno[0]), QStringList({"A"}));
    EXPECT_EQ(f.cmb_binano_katno[0]->currentIndex(), -1);
}

TEST_F(GorevYeriEkranlari, DeleteRefusesAPlaceInUse)
{
    nobetZaman(yil_, 3, "08-12", 5);
    frm_gorevyerleri_tanimlama f;
    f.izgara().setActiveCell(1, 1);
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.Silme());
    EXPECT_TRUE(p_.last().text.contains("Nöbet No: 3")) << qPrintable(p_.last().text);
    f.izgara().setActiveCell(2, 1);
    p_.answerMessage(sys::vbNo);
    EXPECT_FALSE(f.Silme());
    EXPECT_EQ(yerler(), "5:Kapı:101 7:Bahçe:9");
    f.izgara().setActiveCell(2, 1);
    p_.answerMessage(sys::vbYes);
    EXPECT_TRUE(f.Silme());
    EXPECT_EQ(yerler(), "5:Kapı:101");
    EXPECT_EQ(f.izgara().maxRows(), 1);
}

// Opened through another node (the slots screen of the roster), the places
// screen still needs its own node's right: add, change and delete alike.
TEST_F(GorevYeriEkranlari, EveryWriteNeedsTheRightOfT4)
{
    core::oturum().YazmaYetkileri = {{"T5", "1"}, {"P1", "1"}};
    core::oturum().AktifMenuKodu = "P1";
    frm_gorevyerleri_tanimlama f;
    odaSec(f.cmb_binano_katno, "A", "2", "201");
    f.txtGorevYeriNo->setText("12");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.Kaydet());
    f.izgara().setActiveCell(2, 1);
    f.DegistirmePaneliniAc();
    odaSec(f.Cmb_D_Bina, "A", "2", "201");
    f.txt_Y_GY_No->setText("20");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.GorevYeriDegistir());
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.Silme());
    EXPECT_EQ(yerler(), "5:Kapı:101 7:Bahçe:9");
    for (const auto& r : p_.records()) EXPECT_TRUE(r.text.contains("yetkiniz yok")) << qPrintable(r.text);
}

// Rooms added on the room screen are offered as soon as it closes.
TEST_F(GorevYeriEkranlari, RoomScreenThenReload)
{
    frm_gorevyerleri_tanimlama f;
    goster(f);
    QTimer::singleShot(0, &f, [this] {
        oda(yil_, "C", "1", "1");
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    f.cmd_yenioda->click();
    EXPECT_EQ(ogeler(f.cmb_binano_katno[0]), QStringList({"A", "B", "C"}));
    EXPECT_EQ(ogeler(f.Cmb_D_Bina[0]), QStringList({"A", "B", "C"}));
}

TEST_F(GorevYeriEkranlari, EscapeClosesThePanelsFirst)
{
    frm_gorevyerleri_tanimlama f;
    goster(f);
    tus(f, Qt::Key_F2);
    tus(f, Qt::Key_F5);
    tus(f, Qt::Key_Escape);
    EXPECT_FALSE(f.Frame4->isVisible());
    EXPECT_FALSE(f.Frm_Degistir->isVisible());
    EXPECT_TRUE(f.isVisible());
    tus(f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

// ---- Duty slots -------------------------------------------------------------

TEST_F(GorevYeriEkranlari, SlotsLoadByNumberAsTypedAndByClick)
{
    nobetZaman(yil_, 5, "08-12", 7);
    nobetZaman(yil_, 6, "12-16", 99);
    Frm_Nobet_zamanlari_girisi f;
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 4), "Bahçe");
    EXPECT_EQ(g.text(2, 4), "");  // a place that does not exist
    EXPECT_EQ(ogeler(f.cmb_gorevyeri), QStringList({"Kapı", "Bahçe"}));
    f.txt[0]->setText("05");
    f.SpreaddenGetir();
    EXPECT_EQ(f.txt[1]->text(), "");
    f.txt[0]->setText("5");
    f.SpreaddenGetir();
    EXPECT_EQ(f.txt[1]->text(), "08-12");
    EXPECT_EQ(f.cmb_gorevyeri->currentText(), "Bahçe");
    EXPECT_FALSE(f.degisti());
    f.txt[0]->setText("6");  // typing empties time and place
    EXPECT_EQ(f.txt[1]->text(), "");
    EXPECT_TRUE(f.degisti());
    g.click(1, 2);
    EXPECT_EQ(f.txt[0]->text(), "6");
    EXPECT_EQ(f.txt[1]->text(), "12-16");
    EXPECT_EQ(f.cmb_gorevyeri->currentIndex(), -1);
    EXPECT_FALSE(f.degisti());
}

TEST_F(GorevYeriEkranlari, SlotSaveRewritesAndARefusalKeepsTheEntry)
{
    nobetZaman(yil_, 5, "08-12", 7);
    Frm_Nobet_zamanlari_girisi f;
    f.txt[0]->setText("");
    EXPECT_FALSE(f.Kayit());  // no number: nothing, no message
    EXPECT_EQ(p_.count(), 0);
    f.txt[0]->setText("9");
    f.txt[1]->setText("gece");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.Kayit());
    EXPECT_EQ(p_.last().text, "Nöbet yeri ve numarasını boş geçemezsiniz!  ");
    EXPECT_EQ(f.txt[0]->text(), "9");
    EXPECT_EQ(f.txt[1]->text(), "gece");
    EXPECT_TRUE(f.degisti());
    sec(f.cmb_gorevyeri, "Kapı");
    EXPECT_TRUE(f.Kayit());
    EXPECT_EQ(f.txt[0]->text(), "");
    EXPECT_EQ(f.izgara().maxRows(), 2);
    f.txt[0]->setText("5");
    f.txt[1]->setText("07-08");
    sec(f.cmb_gorevyeri, "Kapı");
    EXPECT_TRUE(f.Kayit());  // rewrites slot 5 without a question
    EXPECT_EQ(alan(yil_, "SELECT GROUP_CONCAT(NB_No || ':' || NB_Zamani || ':' || NB_Yeri_No, ' ') FROM "
                         "(SELECT * FROM NobetZaman ORDER BY NB_No)"),
              "5:07-08:5 9:gece:5");
}

// "17:00-24:00" is eleven characters. The time box takes every one typed. A
// file whose column holds ten says so on saving, with nothing stored and the
// keyboard back in the time box; a file whose column holds eleven stores it
// whole.
TEST_F(GorevYeriEkranlari, ATimeLongerThanItsColumnIsToldNeverCut)
{
    for (const int genislik : {10, 11}) {
        SCOPED_TRACE(genislik);
        if (genislik == 11)
            yil_.schema().alterField(QStringLiteral("NobetZaman"), QStringLiteral("NB_Zamani"),
                                     db::FieldDef::text(QStringLiteral("NB_Zamani"), 11));
        Frm_Nobet_zamanlari_girisi f;
        goster(f);
        testsupport::klavyeyleYaz(f.txt[0], "9");
        testsupport::klavyeyleYaz(f.txt[1], "17:00-24:00");
        EXPECT_EQ(f.txt[1]->text(), "17:00-24:00");
        sec(f.cmb_gorevyeri, "Kapı");
        p_.clear();
        p_.answerMessage(sys::vbOK);
        const bool kaydedildi = f.Kayit();
        if (genislik == 10) {
            EXPECT_FALSE(kaydedildi);
            ASSERT_EQ(p_.count(), 1);
            EXPECT_TRUE(p_.last().text.startsWith(
                QStringLiteral("Nöbet Zamanı en çok 10 karakter olabilir; \"17:00-24:00\" 11 karakterdir.")))
                << qPrintable(p_.last().text);
            EXPECT_EQ(QApplication::focusWidget(), f.txt[1]);
            EXPECT_EQ(f.txt[1]->text(), "17:00-24:00");
            EXPECT_EQ(alan(yil_, "SELECT COUNT(*) FROM NobetZaman WHERE NB_No=9"), "0");
        } else {
            EXPECT_TRUE(kaydedildi);
            EXPECT_EQ(alan(yil_, "SELECT NB_Zamani FROM NobetZaman WHERE NB_No=9"), "17:00-24:00");
        }
        f.hide();
    }
}

TEST_F(GorevYeriEkranlari, SlotDeleteRefusedWhileDutiesNameIt)
{
    nobetZaman(yil_, 5, "08-12", 7);
    nobetZaman(yil_, 6, "12-16", 7);
    nobet(yil_, QDate(2026, 10, 1), "O", 5, 100);
    Frm_Nobet_zamanlari_girisi f;
    f.txt[0]->setText("5");
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.Sil());
    EXPECT_TRUE(p_.last().text.contains("1 nöbet kaydı")) << qPrintable(p_.last().text);
    f.txt[0]->setText("6");
    p_.answerMessage(sys::vbNo);
    EXPECT_FALSE(f.Sil());
    EXPECT_EQ(f.txt[0]->text(), "");
    f.txt[0]->setText("6");
    p_.answerMessage(sys::vbYes);
    EXPECT_TRUE(f.Sil());
    EXPECT_EQ(alan(yil_, "SELECT GROUP_CONCAT(NB_No) FROM NobetZaman"), "5");
}

// Opened from the roster (node P1), the slots screen needs T5's right; the
// files are KONAKLIK.MDB's also in archive mode.
TEST_F(GorevYeriEkranlari, SlotWritesNeedT5AndGoToTheYearFileInArchiveMode)
{
    arsivModu(true);
    core::oturum().YazmaYetkileri = {{"P1", "1"}, {"T4", "1"}};
    core::oturum().AktifMenuKodu = "P1";
    Frm_Nobet_zamanlari_girisi f;
    EXPECT_EQ(ogeler(f.cmb_gorevyeri), QStringList({"Kapı", "Bahçe"}));
    f.txt[0]->setText("9");
    sec(f.cmb_gorevyeri, "Kapı");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.Kayit());
    EXPECT_TRUE(p_.last().text.contains("yetkiniz yok"));
    core::oturum().YazmaYetkileri = {{"T5", "1"}};
    EXPECT_TRUE(f.Kayit());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM NobetZaman WHERE NB_No=9"), 1);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM NobetZaman"), 0);
}

TEST_F(GorevYeriEkranlari, SlotsClosingAsksWithTypingAndSetsTheRefreshNumber)
{
    using testsupport::Kapanis;
    for (Kapanis k : testsupport::kKapanislar) {
        p_.clear();
        NobetYenileDurumunuAyarla(1);
        Frm_Nobet_zamanlari_girisi f;
        f.show();
        f.txt[0]->setText("9");
        p_.answerMessage(sys::vbCancel);
        testsupport::EkraniKapat(f, f.cmd_cikis, k);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(testsupport::SoruSayisi(p_, "Bilgilerinizi KAYDETMEK istiyor musunuz?"), 1);
        p_.answerMessage(sys::vbNo);
        testsupport::EkraniKapat(f, f.cmd_cikis, k);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(NobetYenileDurumu(), 2);
    }
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM NobetZaman"), 0);
}

// The place list of the slots screen drops open when the clerk enters it,
// not when the window gets the activation back with the list focused (a
// question box closing over it): a list opened then held the keyboard after
// the screen closed through its question, and the main window lost it.
TEST_F(GorevYeriEkranlari, SlotsPlaceListOpensOnlyWhenEntered)
{
    gorevYeri(yil_, 1, "Kapı");
    Frm_Nobet_zamanlari_girisi f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.cmb_gorevyeri->setFocus(Qt::ActiveWindowFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.cmb_gorevyeri->view()->isVisible());
    ASSERT_TRUE(f.cmb_gorevyeri->hasFocus());
    f.txt[1]->setFocus(Qt::TabFocusReason);
    f.cmb_gorevyeri->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.cmb_gorevyeri->view()->isVisible());
    // Closed through its question with the list open: no list outlives it.
    f.txt[0]->setText("9");
    p_.answerMessage(sys::vbNo);
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.cmb_gorevyeri->view()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The slots screen after a refusal, driven by the keys: another copy (a
// process of its own) deleted or stored the slot the clerk saves, or the
// clerk left the place out, or duties name the slot he deletes. The keyboard
// is on the box refused, not parked on "K&ayıt"; the list shows the slots as
// stored now; what the clerk typed stays in the boxes, still marked.
TEST_F(GorevYeriEkranlari, AfterARefusalTheKeysAreOnTheRefusedBoxAndTheListIsAsStored)
{
    enum Tus { Kayit, Sil };
    struct Durum {
        const char* ad;
        const char* no;
        const char* zamani;     // typed ("" : as loaded)
        const char* yer;        // picked ("" : none, or as loaded)
        const char* arkadan;    // the other copy, before the key
        Tus tus;
        const char* mesajda;
        const char* odak;       // "no", "yer"
        const char* liste;      // the slots listed afterwards: "no:time:place"
        const char* kutular;    // the boxes afterwards: "no|time|place"
        bool degisti;
    };
    const Durum durumlar[] = {
        {"slot deleted elsewhere", "5", "10-14", "", "DELETE FROM NobetZaman WHERE NB_No=5", Kayit, "silinmiş", "no",
         "6:12-16:Kapı", "5|10-14|Bahçe", true},
        {"slot stored elsewhere", "9", "20-24", "Kapı",
         "INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (9, '18-22', 7)", Kayit, "kaydedilmiş", "no",
         "5:08-12:Bahçe 6:12-16:Kapı 9:18-22:Bahçe", "9|20-24|Kapı", true},
        {"no place", "9", "20-24", "", "", Kayit, "boş geçemezsiniz", "yer", "5:08-12:Bahçe 6:12-16:Kapı",
         "9|20-24|", true},
        {"delete of a slot duties name", "5", "", "", "", Sil, "nöbet kaydı kullanmaktadır", "no",
         "5:08-12:Bahçe 6:12-16:Kapı", "5|08-12|Bahçe", false},
        {"delete of a slot changed elsewhere, Hayır", "6", "", "", "UPDATE NobetZaman SET NB_Zamani='13-17' WHERE NB_No=6",
         Sil, "6 numaralı nöbetin zamanı", "no", "5:08-12:Bahçe 6:13-17:Kapı", "6|13-17|Kapı", false},
    };
    const auto bas = [](int tus, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, Qt::Key(tus), m);
        QCoreApplication::processEvents();
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p_.clear();
        yil_.execute("DELETE FROM NobetZaman", {}, db::FailOnError);
        yil_.execute("DELETE FROM Nobet", {}, db::FailOnError);
        nobetZaman(yil_, 5, "08-12", 7);
        nobetZaman(yil_, 6, "12-16", 5);
        nobet(yil_, QDate(2026, 10, 1), "O", 5, 100);
        Frm_Nobet_zamanlari_girisi f;
        goster(f);
        f.txt[0]->setFocus();
        QTest::keyClicks(f.txt[0], d.no);
        bas(Qt::Key_Return);            // to the time: the slot of the number is loaded
        if (*d.zamani) {
            ASSERT_EQ(QApplication::focusWidget(), f.txt[1]);
            f.txt[1]->selectAll();
            QTest::keyClicks(f.txt[1], d.zamani);
        }
        if (*d.yer) sec(f.cmb_gorevyeri, QString::fromUtf8(d.yer));
        if (*d.arkadan) {
            const QString yol = yil_.path();
            const QString sql = QString::fromUtf8(d.arkadan);
            ASSERT_TRUE(testsupport::BaskaKopya([yol, sql] {
                db::Database b = db::Database::open(yol);
                b.execute(sql, {}, db::FailOnError);
                b.close();
                return true;
            }));
        }
        const int once = p_.count();
        if (d.tus == Kayit) {
            p_.answerMessage(sys::vbOK);
            bas(Qt::Key_A, Qt::AltModifier);
        } else {
            p_.answerMessage(sys::vbYes);   // "Silmek istediğinizden emin misiniz ?"
            // "Hayır" to the question about the other copy's change, or the refusal read.
            p_.answerMessage(*d.arkadan ? sys::vbNo : sys::vbOK);
            bas(Qt::Key_S, Qt::AltModifier);
        }
        // The button's key presses it as a click does, a moment later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return p_.count() > once + (d.tus == Sil ? 1 : 0); }, 2000));
        QCoreApplication::processEvents();
        QStringList metinler;
        for (int i = once; i < p_.count(); ++i) metinler << p_.records().at(i).text;
        EXPECT_TRUE(metinler.join(u'\n').contains(QString::fromUtf8(d.mesajda))) << qPrintable(metinler.join(u'\n'));
        QWidget* beklenen = QByteArray(d.odak) == "yer" ? static_cast<QWidget*>(f.cmb_gorevyeri) : f.txt[0];
        // The place list, entered, drops open: its items have the keys then.
        QWidget* odak = QApplication::focusWidget();
        EXPECT_TRUE(odak == beklenen || (beklenen == f.cmb_gorevyeri && f.cmb_gorevyeri->view()->isVisible()))
            << qPrintable(odak ? odak->metaObject()->className() : "-");
        f.cmb_gorevyeri->hidePopup();
        QStringList liste;
        const grid::Grid& g = f.izgara();
        for (int r = 1; r <= g.maxRows(); ++r) liste << g.text(r, 1) + u':' + g.text(r, 2) + u':' + g.text(r, 4);
        EXPECT_EQ(liste.join(u' '), QString::fromUtf8(d.liste));
        EXPECT_EQ(f.txt[0]->text() + u'|' + f.txt[1]->text() + u'|' + f.cmb_gorevyeri->currentText(),
                  QString::fromUtf8(d.kutular));
        EXPECT_EQ(f.degisti(), d.degisti);
        f.hide();
    }
}

// 30 places in two buildings and 40 slots, saved as pictures when asked.
TEST_F(GorevYeriEkranlari, PicturesWithARealisticLoad)
{
    const QString klasor = qEnvironmentVariable("KONAKLIK_DUTY_SHOTS");
    const char* adlar[] = {"Giriş Kapısı", "Yemekhane", "Etüt Salonu", "Revir", "Bahçe", "Kantin", "Çamaşırhane",
                           "Kütüphane", "Spor Salonu", "Koridor"};
    for (int i = 1; i <= 30; ++i) {
        const QString bina = i <= 15 ? "A" : "B";
        const QString kat = QString::number((i - 1) % 15 / 5 + 1);
        const QString odaNo = kat + QString::number(10 + i);
        oda(yil_, bina, kat, odaNo);
        if (i > 2) gorevYeri(yil_, 100 + i, QString::fromUtf8(adlar[i % 10]) + " " + bina + kat, bina, kat, odaNo);
    }
    for (int i = 1; i <= 40; ++i)
        nobetZaman(yil_, i, QString("%1-%2").arg(8 + i % 12, 2, 10, QChar('0')).arg(10 + i % 12, 2, 10, QChar('0')),
                   100 + 3 + i % 28);
    frm_gorevyerleri_tanimlama yer;
    EXPECT_EQ(yer.izgara().maxRows(), 30);
    Frm_Nobet_zamanlari_girisi zaman;
    EXPECT_EQ(zaman.izgara().maxRows(), 40);
    if (klasor.isEmpty()) return;
    yer.show();
    yer.grab().save(klasor + "/gorevyerleri.png");
    yer.izgara().setActiveCell(4, 1);
    yer.DegistirmePaneliniAc();
    yer.grab().save(klasor + "/gorevyerleri_degistir.png");
    yer.PanelleriKapat();
    yer.EklemePaneliniAc();
    yer.grab().save(klasor + "/gorevyerleri_ekle.png");
    zaman.show();
    zaman.izgara().click(1, 3);
    zaman.grab().save(klasor + "/nobetzamanlari.png");
}

}  // namespace
}  // namespace dutytest

namespace dutytest {
namespace {

// The add panel by keys only: each pick list opens as the focus arrives,
// and Enter in the open list takes the highlighted item and goes on to the
// next box, so the whole place is entered and stored without the mouse;
// Escape closes a list and leaves the focus on its box.
TEST_F(GorevYeriEkranlari, AddPanelPickListsAreLeftByTheKeys)
{
    frm_gorevyerleri_tanimlama f;
    goster(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    tus(f, Qt::Key_F2);
    ASSERT_TRUE(f.Frame4->isVisible());
    f.txtGorevYeriNo->setFocus();
    QTest::keyClicks(f.txtGorevYeriNo, "12");
    tus(f, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Ek");
    tus(f, Qt::Key_Return);
    // The window gets the keys back as a list closes: a window manager gives
    // it back its activation, the test's platform does not always.
    auto geriEtkin = [&] {
        QWidget* etkin = QApplication::activeWindow();
        if ((!etkin || !etkin->isVisible()) && !QApplication::activePopupWidget()) QApplication::setActiveWindow(&f);
    };
    auto listeAcik = [&](int i) {
        return QTest::qWaitFor([&] { return geriEtkin(), f.cmb_binano_katno[i]->view()->isVisible(); }, 1000);
    };
    ASSERT_TRUE(listeAcik(0));
    // Escape closes the list, the focus stays, the list does not open again.
    tus(f, Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[0]);
    EXPECT_FALSE(f.cmb_binano_katno[0]->view()->isVisible());
    EXPECT_TRUE(f.Frame4->isVisible());
    f.cmb_binano_katno[0]->showPopup();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(listeAcik(i)) << i;
        const int hedef = f.cmb_binano_katno[i]->findText(i == 0 ? "A" : i == 1 ? "2" : "201");
        ASSERT_GE(hedef, 0) << i;
        f.cmb_binano_katno[i]->view()->setCurrentIndex(f.cmb_binano_katno[i]->model()->index(hedef, 0));
        tus(f, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return geriEtkin(), QApplication::focusWidget() != f.cmb_binano_katno[i]
                                                 && !f.cmb_binano_katno[i]->view()->isVisible(); }, 1000)) << i;
    }
    EXPECT_EQ(QApplication::focusWidget(), f.Cmd_D_Tamam);
    tus(f, Qt::Key_Return);
    EXPECT_EQ(yerler(), "5:Kapı:101 7:Bahçe:9 12:Ek:201");
}

}  // namespace
}  // namespace dutytest

namespace dutytest {
namespace {

// The building list of either panel opens by itself as Enter brings the
// focus to it. Alt+Down, the clerk's key for opening a list, leaves it open
// (the toolkit's list would close on it, and the Enter that followed found
// nothing chosen and refused); Enter then takes the highlighted building
// and goes on to the floor list without a message.
TEST_F(GorevYeriEkranlari, AltDownKeepsTheBuildingListOpenAndEnterTakesItsItem)
{
    for (const bool degistirme : {false, true}) {
        SCOPED_TRACE(degistirme ? "change panel" : "add panel");
        frm_gorevyerleri_tanimlama f;
        goster(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const auto& listeler = degistirme ? f.Cmb_D_Bina : f.cmb_binano_katno;
        tus(f, degistirme ? Qt::Key_F5 : Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        tus(f, Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "Ek");
        tus(f, Qt::Key_Return);
        const auto acik = [&](int i) {
            return QTest::qWaitFor([&] { return listeler[i]->view()->isVisible(); }, 1000);
        };
        ASSERT_TRUE(acik(0));
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
            QTest::qWait(20);
            ASSERT_TRUE(listeler[0]->view()->isVisible()) << "closed by Alt+Down " << i + 1;
        }
        tus(f, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != listeler[0]->view()
                                                 && !listeler[0]->view()->isVisible(); }, 1000));
        EXPECT_EQ(listeler[0]->currentText(), QStringLiteral("A"));
        EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
        EXPECT_EQ(ogeler(listeler[1]), QStringList({"1", "2"}));
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        p_.clear();
    }
}

// Enter in a pick list with nothing chosen: a list with items asks for a
// choice; an empty one says why it is empty, so that the clerk is not sent
// to choose from nothing (no room defined, or the list above unchosen).
TEST_F(GorevYeriEkranlari, EnterInAnEmptyPickListSaysWhy)
{
    const struct {
        const char* ne;
        bool odalar;
        int liste;
        const char* metin;
    } durumlar[] = {
        {"building, rooms free", true, 0, "Bir numara seçmelisiniz."},
        {"building, no room", false, 0, "\"Bina / Kat / Oda Tanımlama\""},
        {"floor, no building chosen", true, 1, "Önce bir bina seçmelisiniz."},
        {"room, no floor chosen", true, 2, "Önce bir kat seçmelisiniz."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        if (!d.odalar)
            yil_.execute("DELETE FROM Oda");
        frm_gorevyerleri_tanimlama f;
        goster(f);
        tus(f, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        f.cmb_binano_katno[d.liste]->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        if (QWidget* acilan = QApplication::activePopupWidget())
            acilan->close();
        f.cmb_binano_katno[d.liste]->setFocus(Qt::OtherFocusReason);
        p_.clear();
        QTest::keyClick(f.cmb_binano_katno[d.liste], Qt::Key_Return);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_TRUE(p_.last().text.contains(QString::fromUtf8(d.metin))) << p_.last().text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[d.liste]);
    }
}

}  // namespace
}  // namespace dutytest
