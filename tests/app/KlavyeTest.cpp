// The clerk's keyboard, keys only: the sign-in and the institution list, the
// student form and the schools screen, each a row of keys typed into
// whatever has the focus, and what the screen must have done after them.
// Enter moves on from box to box, Enter (and the keypad's Enter) presses a
// focused button, Enter in the sign-in's last box signs in, Enter on the
// institution list chooses, no question comes in the middle of typing, and a
// refused save leaves the focus in the box it concerns, on its tab.

#include "app/CoreHooks.h"
#include "app/DbStartupStore.h"
#include "app/Frm_KurumListesi.h"
#include "app/Frm_Password.h"
#include "app/PasswordHash.h"
#include "app/Services.h"
#include "app/Users.h"
#include "core/Oturum.h"
#include "platform/forms/AccessKeyFilter.h"
#include "platform/forms/AccessKeys.h"
#include "platform/sys/ScriptedPrompter.h"
#include "settings/frm_Okul_tanimlama.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/KlavyeYazimi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds on the student fixture by adding a user store, one user, two institutions and a school,
// all made once for the test. The rows of a table therefore share the same databases, and what one
// row saves the next one sees.
class Klavye : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        app::installCoreHooks();
        // The store is handed a way to open the database instead of an open one.
        store_ = std::make_unique<app::DbStartupStore>([] { return core::SabitVeritabaniAc(); });
        // app gets a bare pointer while store_ keeps ownership, so TearDown has to take it back
        // before the store goes.
        app::setStore(store_.get());
        QHash<QString, app::Tick> hepsi;
        // The names given to firstUserRows do not matter here; its rows are read just for their
        // program IDs, and each ID gets both ticks.
        for (const auto& r : app::firstUserRows("x", "y"))
            hepsi.insert(r.Usr_ProgramID, {true, true});
        // The empty first name means a new user and not a change to an existing one. The password
        // is stored hashed, and the sign-in rows type it as plain "1".
        ASSERT_TRUE(app::store().kullaniciKaydet(QString(), "ali", app::rowsForSave("ali", app::hashPassword("1"), hepsi)));
        app::store().kurumlarTablosunuOlustur();
        // Two institutions, so that one press of Down in the list has somewhere to go: from 1 to
        // 2.
        app::store().kurumlariKaydet({{1, "Merkez"}, {2, "Şube"}});
        for (const char* dugum : {"G1", "S3", "S4", "S5"})
            core::oturum().YazmaYetkileri.insert(QString::fromLatin1(dugum), QStringLiteral("1"));
        // The school goes into the year's and the archive's database alike; the student form's row
        // later picks it from the list by this name.
        for (db::Database* v : {&yil_, &arsiv_})
            okul(*v, 7, "Atatürk Lisesi");
    }
    void TearDown() override
    {
        // Cleared before the base class takes its part down, so app no longer points at a store
        // that is about to be destroyed.
        app::setStore(nullptr);
        OgrenciFixture::TearDown();
    }

    sys::ScriptedPrompter p_;
    // Must stay below p_: members are built in order and destroyed in reverse, so the prompter is
    // there for as long as it is installed.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::unique_ptr<app::DbStartupStore> store_;
};

// One row of the table. The loop runs ac, then hazirla if there is one, then types tuslar, then
// calls denetle, all on the same window.
struct Satir {
    const char* ne;
    // Opens the screen and gives the control that has the focus at first.
    std::function<std::pair<std::unique_ptr<QWidget>, QWidget*>()> ac;
    // "\n" stands for Enter, "\r" for the keypad's Enter, "\t" for Tab and "↓" for Down; other
    // characters are typed as they are.
    QString tuslar;
    std::function<void(QWidget*)> denetle;
    // Run once the screen stands, before the keys.
    std::function<void(QWidget*)> hazirla = nullptr;
};

QString odakAdi()
{
    QWidget* w = QApplication::focusWidget();
    // Gives a readable name when nothing has the focus, so a failed comparison prints "(none)"
    // instead of crashing on a null widget.
    return w ? w->objectName() : QStringLiteral("(none)");
}

}  // namespace

TEST_F(Klavye, KeysOnlyDriveTheSignInTheStudentFormAndTheSchoolsScreen)
{
    const auto girisAc = [] {
        auto p = std::make_unique<app::Frm_Password>();
        // Read before p is moved into the pair, because p is null afterwards.
        QWidget* ilk = p->Txt_UserName;
        return std::pair<std::unique_ptr<QWidget>, QWidget*>(std::move(p), ilk);
    };
    const auto girdi = [this](QWidget* w) {
        EXPECT_EQ(static_cast<QDialog*>(w)->result(), QDialog::Accepted);
        // The loop empties KullaniciAdi before each row, so "ali" can only come from this row's
        // sign-in.
        EXPECT_EQ(core::oturum().KullaniciAdi, QStringLiteral("ali"));
        EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
    };
    const auto formAc = [] {
        auto f = std::make_unique<students::Frm_Ogr_Giris>();
        QWidget* ilk = f->kutu("txtKonaklik_No");
        return std::pair<std::unique_ptr<QWidget>, QWidget*>(std::move(f), ilk);
    };
    const auto okulAc = [] {
        auto f = std::make_unique<settings::frm_Okul_tanimlama>(QStringLiteral("S3"));
        QWidget* ilk = f->Cmd_Yeni_Kayit;
        return std::pair<std::unique_ptr<QWidget>, QWidget*>(std::move(f), ilk);
    };
    const Satir satirlar[] = {
        {"sign-in: Enter from box to box, Enter in the year signs in", girisAc, "ali\n1\n\n", girdi},
        {"sign-in: Tab to Tamam, the keypad's Enter presses it", girisAc, "ali\t1\t\t\r", girdi},
        {"sign-in: a wrong password is refused, the focus back in its box", girisAc, "ali\nyanlis\n\n",
         [this](QWidget* w) {
             EXPECT_NE(static_cast<QDialog*>(w)->result(), QDialog::Accepted);
             // Stops this check if there is no message, since last() is read next.
             ASSERT_EQ(p_.count(), 1);
             EXPECT_EQ(p_.last().text, app::wrongPasswordText());
             EXPECT_EQ(odakAdi(), QStringLiteral("Txt_Password"));
         }},
        {"institution list: Down, Enter chooses the second",
         [] {
             auto k = std::make_unique<app::Frm_KurumListesi>();
             QWidget* ilk = k->spKurum;
             return std::pair<std::unique_ptr<QWidget>, QWidget*>(std::move(k), ilk);
         },
         "↓\n",
         [](QWidget* w) {
             EXPECT_EQ(static_cast<QDialog*>(w)->result(), QDialog::Accepted);
             // The loop sets KurumKodu to 1 first, so 2 proves that the choice was taken over.
             EXPECT_EQ(core::oturum().KurumKodu, 2);
         }},
        {"student form: boarding number, Enter, school number, Enter: no question, on to the class", formAc,
         "1\n101\n",
         [this](QWidget* w) {
             auto* f = static_cast<students::Frm_Ogr_Giris*>(w);
             EXPECT_EQ(f->kutu("txtKonaklik_No")->text(), QStringLiteral("1"));
             EXPECT_EQ(f->kutu("txtOkul_No")->text(), QStringLiteral("101"));
             EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
             EXPECT_EQ(odakAdi(), QStringLiteral("w_ogr_sinif"));
         }},
        {"student form: the same with the keypad's Enter, then the class and the names", formAc,
         "1\r101\r9-A\rAli\rVeli\r",
         [this](QWidget* w) {
             auto* f = static_cast<students::Frm_Ogr_Giris*>(w);
             EXPECT_EQ(f->kutu("txtKonaklik_No")->text(), QStringLiteral("1"));
             EXPECT_EQ(f->kutu("txtOkul_No")->text(), QStringLiteral("101"));
             EXPECT_EQ(f->kutu("w_ogr_sinif")->text(), QStringLiteral("9-A"));
             EXPECT_EQ(f->kutu("w_ogr_adi")->text(), QStringLiteral("Ali"));
             EXPECT_EQ(f->kutu("w_ogr_soyadi")->text(), QStringLiteral("Veli"));
             EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
         }},
        {"student form: Enter on the save button; the refusal puts the focus on its box, on its tab", formAc, "\n",
         [this](QWidget* w) {
             auto* f = static_cast<students::Frm_Ogr_Giris*>(w);
             ASSERT_GE(p_.count(), 1);
             EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("Doğum Tarihi"))) << p_.last().text.toStdString();
             EXPECT_EQ(odakAdi(), QStringLiteral("txtNufus(4)"));
             // isVisible() is true only when the tab page around the box is shown too, so this
             // also proves that the form turned to the right tab.
             EXPECT_TRUE(f->kutu("txtNufus(4)")->isVisible());
             // The refusal must come before anything is written: no student row at all, not even a
             // partial one.
             EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciGenel"), 0);
         },
         [](QWidget* w) {
             // A new student typed in, with a registry date that is no date
             // on its tab; the user is back on the first tab when he saves.
             auto* f = static_cast<students::Frm_Ogr_Giris*>(w);
             testsupport::klavyeyleBas("1\n101\n9-A\nAli\nVeli\n");
             auto* sekmeler = f->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
             QLineEdit* dogum = f->kutu("txtNufus(4)");
             // setCurrentWidget() needs the page itself, which works here as long as the box is a
             // direct child of its page. The page is shown first so that the box can take the
             // typing.
             sekmeler->setCurrentWidget(dogum->parentWidget());
             // Neither part exists: there is no day 32 and no month 13.
             testsupport::klavyeyleYaz(dogum, QStringLiteral("32.13.2005"));
             // Back on the first tab, so the box in error is out of sight and the form has to
             // bring it up by itself.
             sekmeler->setCurrentIndex(0);
             testsupport::listedenSec(f->liste("Cmb_Okul"), QStringLiteral("Atatürk Lisesi"));
             // The user has gone to the save button (Tab or the mouse).
             f->dugme(QStringLiteral("Cmd_Kayit"))->setFocus();
             // Lets the focus change and other pending events finish before the Enter under test
             // is typed.
             QCoreApplication::processEvents();
         }},
        {"schools: Enter on the focused new-record button, then Enter moves on through the typed school kind",
         okulAc, "\n12\nLise\nAtatürk Lisesi\nSamsun\n",
         [](QWidget* w) {
             auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
             EXPECT_EQ(f->txt[0]->text(), QStringLiteral("12"));
             EXPECT_EQ(f->Cmb_Tur->currentText(), QStringLiteral("Lise"));
             EXPECT_EQ(f->txt[1]->text(), QStringLiteral("Atatürk Lisesi"));
             EXPECT_EQ(f->txtIl->text(), QStringLiteral("Samsun"));
             EXPECT_EQ(QApplication::focusWidget(), f->txtIlce);
         }},
        {"schools: Enter only forward, through the e-mail and the phone to \"Kayıt\", where Enter saves", okulAc,
         "\n14\nLise\nSamsun Lisesi\nSamsun\nAtakum\nokul@meb.gov.tr\n4441234\n\n",
         [this](QWidget* w) {
             auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
             EXPECT_EQ(f->Cmb_Tur->currentText(), QStringLiteral("Lise"));
             EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
             EXPECT_EQ(alan(yil_, "SELECT Okul_Ilce FROM Okul WHERE Okul_No=14"), QStringLiteral("Atakum"));
             EXPECT_EQ(alan(yil_, "SELECT E_Posta FROM Okul WHERE Okul_No=14"), QStringLiteral("okul@meb.gov.tr"));
             EXPECT_EQ(alan(yil_, "SELECT Telefon FROM Okul WHERE Okul_No=14"), QStringLiteral("4441234"));
             EXPECT_EQ(alan(yil_, "SELECT Okul_Turu FROM Okul WHERE Okul_No=14"), QStringLiteral("Lise"));
         }},
        {"schools: Enter on the focused save button saves", okulAc, "\n",
         [this](QWidget*) {
             EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
             EXPECT_EQ(alan(yil_, "SELECT Okul_Adi FROM Okul WHERE Okul_No=12"), QStringLiteral("Gazi Lisesi"));
         },
         [](QWidget* w) {
             auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
             // No Enter after "Atakum": the walk stops in that box with the e-mail and phone
             // empty, and the focus is then put on the save button directly.
             testsupport::klavyeyleBas("\n12\nLise\nGazi Lisesi\nSamsun\nAtakum");
             f->Cmd_Kaydet->setFocus();
             QCoreApplication::processEvents();
         }},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ne);
        // Messages, user name and institution carry over from the row before, so they are reset
        // here; otherwise a check could pass on an old value.
        p_.clear();
        core::oturum().KullaniciAdi.clear();
        core::oturum().KurumKodu = 1;
        auto [pencere, ilk] = s.ac();
        pencere->show();
        QApplication::setActiveWindow(pencere.get());
        // Waits for an active window, not just a visible one, because Qt reports a focus widget
        // only within the active window and the keys go to that widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
        ilk->setFocus();
        QCoreApplication::processEvents();
        if (s.hazirla) {
            // A failed ASSERT inside a called function only returns from that function. This
            // wrapper ends the whole test as well, so no keys are typed into a screen that was not
            // prepared.
            ASSERT_NO_FATAL_FAILURE(s.hazirla(pencere.get()));
        }
        ASSERT_NO_FATAL_FAILURE(testsupport::klavyeyleBas(s.tuslar));
        // Not wrapped, so an ASSERT failing in a row's check ends that check alone; the window is
        // still hidden and the next rows still run.
        s.denetle(pencere.get());
        pencere->hide();
    }
}

// The student form's tab pages are shown one at a time: the options and
// buttons of a page take their letters beside those of the form around the
// pages, sharing them with the other pages ("Öğrenciden Adres Kopya" on the
// guardian's, the mother's and the father's page; "Evli" and "Servis"), and
// Alt with the letter presses the one on the page shown, never one of a page
// not chosen.
TEST_F(Klavye, TheStudentFormsPagesShareLettersAndAnAltLetterPressesTheShownPagesControl)
{
    forms::installTurkishAccessKeys(*qApp);
    students::Frm_Ogr_Giris f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* sekmeler = f.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(sekmeler, nullptr);
    const auto dugmesi = [&](const char* ad) { return f.findChild<QAbstractButton*>(QString::fromLatin1(ad)); };
    // Gives the key that presses a button, or a null QChar if its text has no access letter. Keys
    // are compared and not letters, as that is what decides whether two buttons collide.
    const auto tusu = [](const QAbstractButton* b) {
        const QChar h = forms::accessLetter(b->text());
        return h.isNull() ? QChar() : forms::accessKeyOf(h);
    };
    // Has to come before the comparisons below: two buttons without a letter would both give a
    // null key and count as equal.
    for (const char* ad : {"Cmd_Aktar", "Adres_Veli", "Adres_kopya_anne", "Adres_kopya_baba"}) {
        QAbstractButton* b = dugmesi(ad);
        ASSERT_NE(b, nullptr) << ad;
        EXPECT_FALSE(tusu(b).isNull()) << ad << " \"" << b->text().toStdString() << '"';
    }
    EXPECT_EQ(tusu(dugmesi("Adres_kopya_anne")), tusu(dugmesi("Adres_Veli")));
    EXPECT_EQ(tusu(dugmesi("Adres_kopya_baba")), tusu(dugmesi("Adres_Veli")));
    // Neither button is in the loop above; that their shared key is a real one is checked in the
    // loop below.
    EXPECT_EQ(tusu(dugmesi("w_ogr_nufus_medeni_halie")), tusu(dugmesi("w_ogr_servis")));

    for (const char* ad : {"w_ogr_nufus_medeni_halie", "w_ogr_servis", "Adres_kopya_anne", "Adres_Veli"}) {
        SCOPED_TRACE(ad);
        QAbstractButton* b = dugmesi(ad);
        ASSERT_NE(b, nullptr);
        const QChar tus = tusu(b);
        ASSERT_FALSE(tus.isNull()) << b->text().toStdString();
        // Looks for the page that holds the button at any depth. It stays -1 for a button outside
        // the tabs, which the ASSERT then catches.
        int sayfa = -1;
        for (int i = 0; i < sekmeler->count(); ++i)
            if (sekmeler->widget(i)->isAncestorOf(b))
                sayfa = i;
        ASSERT_GE(sayfa, 0);
        sekmeler->setCurrentIndex(sayfa);
        QCoreApplication::processEvents();
        // Every control of the form on the same key, this one and those of
        // the pages not chosen.
        QHash<QAbstractButton*, int> basildi;
        QList<QMetaObject::Connection> baglar;
        for (QAbstractButton* o : f.findChildren<QAbstractButton*>())
            if (tusu(o) == tus) {
                // Starting at 0 enters each button sharing the key into the map, so those that are
                // never pressed are checked at the end too.
                basildi.insert(o, 0);
                baglar << QObject::connect(o, &QAbstractButton::clicked, &f, [&basildi, o] { ++basildi[o]; });
            }
        const QString yazi = tus == QLatin1Char('I') ? QStringLiteral("i") : QString(tus).toLower();
        // With nothing focused the key goes to the form itself, since sendKeyEvent() needs a
        // widget.
        QWidget* odak = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&f);
        // For the letters A to Z Qt's key code equals the capital's Unicode value, for example
        // 0x41 for A, so the character can be cast to a key.
        QTest::sendKeyEvent(QTest::Click, odak, Qt::Key(tus.unicode()), yazi, Qt::AltModifier);
        // The click may arrive after the key event has returned, so it is waited for, up to a
        // second. The count must be exactly 1.
        EXPECT_TRUE(QTest::qWaitFor([&] { return basildi.value(b) == 1; }, 1000))
            << "Alt+" << QString(tus).toStdString() << " on " << sekmeler->tabText(sayfa).toStdString();
        // The letter must act on the shown page and not jump to another page that has the same
        // letter.
        EXPECT_EQ(sekmeler->currentIndex(), sayfa);
        for (auto it = basildi.cbegin(); it != basildi.cend(); ++it)
            if (it.key() != b) {
                EXPECT_EQ(it.value(), 0) << it.key()->objectName().toStdString() << " pressed too";
            }
        // Without this, a click in a later round would still call these handlers, whose map no
        // longer exists by then.
        for (const auto& c : baglar)
            QObject::disconnect(c);
    }
}
