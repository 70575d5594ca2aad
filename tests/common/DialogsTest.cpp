#include "common/Frm_Ogr_Lst_Formu.h"
#include "common/Frm_OnaySecimi.h"
#include "common/Frm_Takvim.h"
#include "common/ListeTarihiKutusu.h"
#include "common/OnayBloklari.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/GridView.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include "platform/forms/Dialog.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/MaskedEdit.h"
#include <QRadioButton>
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/OturumKapsami.h"

#include <gtest/gtest.h>
#include <optional>

using namespace common;

namespace {

// Screens are grabbed into KONAKLIK_SHOTS when it is set (a look by eye).
void Resim(QWidget* w, const QString& ad)
{
    const QString klasor = qEnvironmentVariable("KONAKLIK_SHOTS");
    if (klasor.isEmpty())
        return;
    QDir().mkpath(klasor);
    w->show();
    w->grab().save(klasor + u'/' + ad + QStringLiteral(".png"));
}

class Pencereler : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum_.emplace(kok_.path(), QStringLiteral("2026-2027"));
        auto& o = core::oturum();
        o.OnaySecili = {};
        besOnay() = BesOnay{};
        altiOnay() = AltiOnay{};
        ogrenciSecici() = OgrenciSeciciDurumu{};
    }
    void TearDown() override
    {
        oturum_.reset();
    }
    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

}  // namespace

TEST_F(Pencereler, StudentPickerListsPresetsAndHandsTheChoiceBack)
{
    {
        db::Database yil = core::YilVeritabaniAc();
        const std::tuple<int, int, QString, QString> ogr[] = {
            {5, 50, "Zeynep", "Kaya"}, {7, 70, "Ahmet", "Şahin"}, {9, 0, "Emre", "Ak"}};
        for (const auto& [no, okul, ad, soyad] : ogr)
            yil.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?, ?, ?, ?)",
                        {no, okul, ad, soyad}, db::FailOnError);
    }
    auto& o = core::oturum();
    o.OgrSecimTuru = 3;   // first name
    o.OgrSecimBaslangic[3] = "B";
    o.SecilenKonaklikNo = 99;
    Frm_Ogr_Lst_Formu d;
    EXPECT_TRUE(d.Op[1]->isChecked());
    EXPECT_EQ(d.Baslangic->text(), "B");
    EXPECT_EQ(d.vaSpread1->grid()->maxRows(), 2);   // Emre, Zeynep
    EXPECT_EQ(d.wtopogr->text(), "3");
    Resim(&d, "Frm_Ogr_Lst_Formu");
    d.vaSpread1->grid()->click(1, 0);        // a header click sorts too: by boarding number, Zeynep (5) first
    EXPECT_EQ(d.vaSpread1->grid()->text(1, 3), "Zeynep");
    d.siralaSutun(2);                        // by school number: Emre (0), Zeynep (50)
    EXPECT_EQ(d.vaSpread1->grid()->text(1, 3), "Emre");
    EXPECT_EQ(d.vaSpread1->grid()->text(2, 2), "50");
    d.vaSpread1->grid()->setActiveCell(1, 1);
    d.Cmd_Tamam_Click();                     // school number 0: not taken
    EXPECT_EQ(o.SecimSonucu, "İptal");
    EXPECT_EQ(o.SecilenKonaklikNo, 99);
    EXPECT_EQ(o.OgrSecimBaslangic[1], "0");

    Frm_Ogr_Lst_Formu d2;
    d2.Baslangic->clear();
    d2.Cmd_Goster_Click();
    ASSERT_EQ(d2.vaSpread1->grid()->maxRows(), 3);
    EXPECT_TRUE(d2.vaSpread1->grid()->isLocked(1, 3));
    d2.vaSpread1->grid()->setActiveCell(1, 1);   // Ahmet
    d2.vaSpread1->grid()->key(13);               // Enter in the grid takes the student
    EXPECT_EQ(o.SecimSonucu, "Tamam");
    EXPECT_EQ(o.SecilenKonaklikNo, 7);
    EXPECT_EQ(o.SecilenSoyadi, "Şahin");
}

// The picker as a user works it: the mouse on the headers and rows, the
// keyboard in the grid; the student handed back is the one on the row the
// user pressed, whatever the order the list was sorted into.
TEST_F(Pencereler, StudentPickerByMouseAndKeyboardHandsBackTheRowShown)
{
    {
        db::Database yil = core::YilVeritabaniAc();
        const std::tuple<int, int, QString, QString> ogr[] = {
            {3, 30, "Can", "Yılmaz"}, {4, 40, "Deniz", "Aksoy"}, {8, 80, "Çiğdem", "Bulut"}, {6, 60, "Ali", "Öztürk"}};
        for (const auto& [no, okul, ad, soyad] : ogr)
            yil.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?, ?, ?, ?)",
                        {no, okul, ad, soyad}, db::FailOnError);
    }
    auto& o = core::oturum();
    auto gorunen = [](Frm_Ogr_Lst_Formu& d, int satir) { return d.vaSpread1->grid()->text(satir, 4); };
    {
        Frm_Ogr_Lst_Formu d;
        d.show();
        QApplication::setActiveWindow(&d);
        grid::GridView* v = d.vaSpread1;
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->cellRect(0, 4).center());  // by surname
        ASSERT_EQ(gorunen(d, 1), "Aksoy");
        EXPECT_EQ(gorunen(d, 2), "Bulut");
        EXPECT_EQ(gorunen(d, 4), "Yılmaz");
        // A double click is a click and then the second press.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->cellRect(3, 3).center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->cellRect(3, 3).center());
        EXPECT_TRUE(d.isHidden());
        EXPECT_EQ(o.SecimSonucu, "Tamam");
        EXPECT_EQ(o.SecilenSoyadi, gorunen(d, 3));
        EXPECT_EQ(o.SecilenSoyadi, "Öztürk");
        EXPECT_EQ(o.SecilenKonaklikNo, 6);
        EXPECT_EQ(o.SecilenOkulNo, 60);
    }
    {
        Frm_Ogr_Lst_Formu d;
        d.show();
        QApplication::setActiveWindow(&d);
        d.Op[1]->click();  // by first name
        testsupport::klavyeyleYaz(d.Baslangic, "C");
        QTest::mouseClick(d.Cmd_Goster, Qt::LeftButton);
        ASSERT_EQ(d.vaSpread1->grid()->maxRows(), 3);  // Can, Çiğdem, Deniz
        EXPECT_EQ(d.vaSpread1->grid()->text(2, 3), "Çiğdem");
        d.vaSpread1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(d.isHidden());
        EXPECT_EQ(o.SecilenAdi, "Çiğdem");
        EXPECT_EQ(o.SecilenKonaklikNo, 8);
    }
}

TEST_F(Pencereler, DatePickerConfirmsOrCancels)
{
    Frm_Takvim d("15.03.2027");
    Resim(&d, "Frm_Takvim");
    d.onayla();
    EXPECT_EQ(d.Tarih, QDate(2027, 3, 15));
    Frm_Takvim b("yok");
    b.iptal();
    EXPECT_FALSE(b.Tarih.isValid());
}

// Enter confirms the shown day from the calendar, but on a button it
// presses that button.
TEST_F(Pencereler, DatePickerEnterOnTheCancelButtonCancels)
{
    struct Durum {
        const char* ad;
        int odak;       // -1 the calendar, else the button Command1[odak]
        bool onaylandi;
    };
    for (const Durum& d : {Durum{"takvim", -1, true}, Durum{"TAMAM", 0, true}, Durum{"İPTAL", 1, false}}) {
        Frm_Takvim t("15.03.2027");
        t.show();
        QApplication::setActiveWindow(&t);
        QWidget* odak = d.odak < 0 ? static_cast<QWidget*>(t.Calendar1) : t.Command1[d.odak];
        odak->setFocus();
        QWidget* alan = QApplication::focusWidget() ? QApplication::focusWidget() : odak;
        QTest::keyClick(alan, Qt::Key_Return);
        EXPECT_TRUE(t.isHidden()) << d.ad;
        EXPECT_EQ(t.Tarih.isValid(), d.onaylandi) << d.ad;
        if (d.onaylandi) {
            EXPECT_EQ(t.Tarih, QDate(2027, 3, 15)) << d.ad;
        }
    }
}

TEST_F(Pencereler, DatePickerWithoutADateOpensOnTheProgramsToday)
{
    sys::FakeClock saat(QDateTime(QDate(2031, 5, 20), QTime(9, 0)));
    sys::ScopedClock kullan(sys::setClock, saat);
    for (const char* metin : {"yok", "__.__.____", ""}) {
        Frm_Takvim d(QString::fromLatin1(metin));
        d.onayla();
        EXPECT_EQ(d.Tarih, QDate(2031, 5, 20)) << metin;
    }
}

TEST_F(Pencereler, ApprovalDialogsSaveOnClose)
{
    // The calling screen's node, with its write right.
    core::oturum().YazmaYetkileri.insert("L1", "1");
    besOnay().dugum = "L1";
    altiOnay().dugum = "L1";
    besOnay().wonaysayisi = 2;
    {
        Frm_OnaySecimi d;
        d.wonay1[6]->setText("KURUM AMİRİ");
        d.Frm_OnaySec_Click(1);   // off
        d.Frm_OnaySec_Click(3);
        d.wwortala->setChecked(false);
        Resim(&d, "Frm_OnaySecimi");
        d.accept();
    }
    const auto& o = core::oturum();
    EXPECT_FALSE(o.OnayOrtala);
    EXPECT_EQ(o.OnayBloklari[1][0].trimmed(), "");   // block 2 first: empty lines
    EXPECT_EQ(o.OnayBloklari[2][0].trimmed(), "KURUM AMİRİ");
    EXPECT_EQ(ini::IniFile(kok_.file("KONAKLIK.INI")).value(u"ONAY", u"3_ONAY_2"), "1");

    altiOnay().txtIniBolum = "OGRENCI LISTESI";
    altiOnay().wonaysayisi = 3;
    altiOnay().Sabit_Onaylari_Oku();
    {
        Frm_OnaySecimi2 d;
        EXPECT_EQ(d.wonay1[0]->text(), "OKUL MÜDÜRÜ");
        d.wonay1[15]->setText("ALTINCI");
        d.Frm_OnaySec_Click(6);   // block 1 drops
        Resim(&d, "Frm_OnaySecimi2");
        d.accept();
    }
    EXPECT_EQ(o.OnayBloklari[3][0].trimmed(), "ALTINCI");
    const ini::IniFile f(kok_.file("KONAKLIKONAY.INI"));
    EXPECT_EQ(f.value(u"OGRENCI LISTESIONAY", u"6_ONAY"), "1");
    EXPECT_EQ(f.value(u"OGRENCI LISTESIONAY", u"1_ONAY"), "0");
}

// The six-block dialog stores its lines when it closes, in a file that holds
// only Turkish letters: a letter it cannot hold is refused as it is typed,
// never stored as "?" behind the user's back.
TEST_F(Pencereler, SixBlockDialogRefusesALetterItsFileCannotHold)
{
    core::oturum().YazmaYetkileri.insert("L1", "1");
    altiOnay().dugum = "L1";
    altiOnay().txtIniBolum = "EVCI IZIN";
    altiOnay().wonaysayisi = 2;
    altiOnay().Sabit_Onaylari_Oku();
    {
        Frm_OnaySecimi2 d;
        d.show();
        testsupport::klavyeyleYaz(d.wonay1[6], QStringLiteral("NÖBETÇİ"));
        p_.answerMessage(sys::vbOK);
        d.wonay1[6]->insert(QStringLiteral("Ə"));  // as the keyboard types it
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text,
                  QStringLiteral("\"Onay - 3, 1. satır\" kutusundaki \"Ə\" karakteri saklanamaz. Bu karakteri kaldırınız."));
        EXPECT_EQ(d.wonay1[6]->text(), QStringLiteral("NÖBETÇİ"));
        d.accept();
    }
    EXPECT_EQ(ini::IniFile(kok_.file("KONAKLIKONAY.INI")).value(u"EVCI IZINONAY", u"31_ONAY"), QStringLiteral("NÖBETÇİ"));
}

// The list-date check shared by the list screens: Enter wants a date (or,
// where the screen allows it, the empty mask), leaving accepts the empty mask,
// a wrong date shows the one message and keeps the focus in the box.
TEST_F(Pencereler, ListDateBoxChecksOnEnterAndOnLeaving)
{
    for (const bool enterdeBos : {false, true}) {
        forms::Dialog d;
        auto* kutu = new forms::DateBox(&d);
        auto* sonraki = new QLineEdit(&d);
        kutu->move(0, 0);
        sonraki->move(0, 40);
        auto* denetim = new ListeTarihiDenetimi(kutu, enterdeBos);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        const int once = p_.count();

        kutu->setFocus();
        kutu->setVbText("31.02.2026");
        QTest::keyClick(kutu, Qt::Key_Return);
        ASSERT_EQ(p_.count(), once + 1);
        EXPECT_EQ(p_.last().text, kYanlisTarihMesaji);
        EXPECT_EQ(p_.last().title, "Yanlış Tarih");
        EXPECT_EQ(p_.last().icon, sys::vbCritical);
        EXPECT_TRUE(kutu->hasFocus());

        kutu->setVbText("");
        QTest::keyClick(kutu, Qt::Key_Return);
        EXPECT_EQ(p_.count(), once + (enterdeBos ? 1 : 2));
        EXPECT_EQ(sonraki->hasFocus(), enterdeBos);

        // Leaving the empty box is allowed; leaving a wrong date is not.
        kutu->setFocus();
        sonraki->setFocus();
        EXPECT_EQ(p_.count(), once + (enterdeBos ? 1 : 2));
        kutu->setFocus();
        kutu->setVbText("14.13.2026");
        sonraki->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(p_.count(), once + (enterdeBos ? 2 : 3));
        EXPECT_TRUE(kutu->hasFocus());

        kutu->setVbText("14.12.2026");
        QTest::keyClick(kutu, Qt::Key_Return);
        EXPECT_TRUE(sonraki->hasFocus());
        EXPECT_TRUE(denetim->denetle(false));
        EXPECT_EQ(p_.count(), once + (enterdeBos ? 2 : 3));
    }
}
