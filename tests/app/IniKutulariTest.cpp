// Every screen that writes a typed text to an INI file, driven with a text
// the file cannot hold as typed (a line break, too long, an emoji): the
// save is refused with a message naming the box, the box has the focus,
// and not a byte of the text reaches any file of the data root.

#include "common/Frm_OnaySecimi.h"
#include "common/OnayBloklari.h"
#include "core/Oturum.h"
#include "documents/ui/Lst_HastaSevk.h"
#include "maintenance/EPosta.h"
#include "maintenance/ui/Frm_EMailProperties.h"
#include "maintenance/ui/Frm_Email.h"
#include "payroll/ui/frmbordro2.h"
#include "payroll/ui/frmsinifbordrosu.h"
#include "platform/forms/KeyFilters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/text/Cp1254.h"
#include "sms/ui/frmdogumgunumesaji.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An opened screen with the box under test. pencere owns the window, while kutu and the pointer
// caught inside kaydet only point into it, so kaydet must run while this struct still holds the
// window.
struct Ekran {
    std::unique_ptr<QWidget> pencere;
    QWidget* kutu = nullptr;
    // Whatever makes the particular screen store its text: closing the dialog, pressing its
    // button, or an edit signal from the box.
    std::function<void()> kaydet;
};

struct Durum {
    const char* ne;
    QString kutuAdi;                       // as the message names it
    // The argument is a marker text unique to the row; the row itself adds the part the file
    // cannot hold.
    std::function<Ekran(const QString&)> ac;   // the screen with the text typed into the box
};

// True when some file under `kok` holds `metin` (as the INI files store it,
// or as UTF-8).
bool dosyadaVar(const QString& kok, const QString& metin)
{
    // Walks the whole tree, hidden files too, and stops at the first hit. An empty metin would
    // match the first file read, so callers pass a real text.
    for (QDirIterator it(kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QByteArray b = testsupport::readBytes(it.next());
        // Both encodings are needed because the marker has letters outside ASCII: "ş" is one byte
        // in code page 1254 and two in UTF-8, so a search for one form misses the other.
        if (b.contains(text::toCp1254(metin)) || b.contains(metin.toUtf8()))
            return true;
    }
    return false;
}

}  // namespace

TEST(IniKutulari, TextsTheFileCannotHoldAreRefusedOnEveryScreen)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), testsupport::kYil);
    // L7, M4 and V5 are also the nodes named by rows below, so a screen opened for one of them
    // finds its entry here.
    for (const char* dugum : {"L7", "L32", "L33", "M3", "M4", "V3", "V5", "O8"})
        core::oturum().YazmaYetkileri.insert(QString::fromLatin1(dugum), QStringLiteral("1"));
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use{sys::setPrompter, prompter};
    const QString satirSonu = QStringLiteral(" ikinci\nsatır");
    const QString emoji = QStringLiteral(" 😀");
    // With the 12 characters of a marker such as "İşaretMetni2" in front, the box is given 272
    // characters.
    const QString uzun = QString(260, u'x');

    const Durum durumlar[] = {
        {"new payroll, title with an emoji", QStringLiteral("Mutemet Unvanı"),
         [&](const QString& isaret) {
             auto f = std::make_unique<payroll::frmbordro2>();
             f->txt_MutemetUnvani->setText(isaret + emoji);
             // The box pointer is read while f still holds the window. Moving f into pencere later
             // changes the owner and not the address, so this pointer and p stay good; after the
             // move f itself is null.
             Ekran e{nullptr, f->txt_MutemetUnvani, nullptr};
             auto* p = f.get();
             // done() is virtual, so the call through QDialog still runs the screen's own
             // override. Closing is the act that saves here, and Rejected shows that even a
             // cancelled close must not drop the bad text silently.
             e.kaydet = [p] { static_cast<QDialog*>(p)->done(QDialog::Rejected); };
             e.pencere = std::move(f);
             return e;
         }},
        {"class payroll, name too long", QStringLiteral("Mutemet"),
         [&](const QString& isaret) {
             auto f = std::make_unique<payroll::frmsinifbordrosu>();
             f->txt_mutemet->setText(isaret + uzun);
             Ekran e{nullptr, f->txt_mutemet, nullptr};
             auto* p = f.get();
             e.kaydet = [p] { static_cast<QDialog*>(p)->done(QDialog::Rejected); };
             e.pencere = std::move(f);
             return e;
         }},
        {"e-mail settings, name with a line break", QStringLiteral("Ad Soyad"),
         [&](const QString& isaret) {
             auto f = std::make_unique<maintenance::Frm_EMailProperties>();
             // The other boxes get ordinary values, so the name is the one text left to object to
             // and the message has to name that box.
             f->Txt_Smtp->setText(QStringLiteral("mail.okul.example"));
             f->Txt_EMail->setText(QStringLiteral("pansiyon@okul.example"));
             f->Txt_AdSoyad->setText(isaret + satirSonu);
             Ekran e{nullptr, f->Txt_AdSoyad, nullptr};
             auto* p = f.get();
             // The check sits inside the lambda because the click happens later, in the loop, once
             // the window is shown.
             e.kaydet = [p] { EXPECT_FALSE(p->Cmd_Ok_Click()); };
             e.pencere = std::move(f);
             return e;
         }},
        {"e-mail, address book name with an emoji", QStringLiteral("Gönderen (e-mail)"),
         [&](const QString& isaret) {
             maintenance::EPostaAyarlari a;
             a.smtp = QStringLiteral("127.0.0.1:1");
             a.adSoyad = QStringLiteral("Ayşe Yılmaz");
             a.eMail = QStringLiteral("pansiyon@okul.example");
             // An empty result means the settings were stored. They must not hold the marker,
             // since the loop afterwards searches every file under the data root for it.
             EXPECT_EQ(maintenance::EPostaAyarlariniYaz(a), QString());
             auto f = std::make_unique<maintenance::Frm_Email>(QStringLiteral("M4"));
             Ekran e{nullptr, f->Com_AdSoyad, nullptr};
             auto* p = f.get();
             // Typed once the window stands: opening fills the boxes.
             e.kaydet = [p, isaret, emoji] {
                 p->Com_AdSoyad->setEditText(isaret + emoji);
                 p->Txt_Kime->setText(QStringLiteral("mudur@okul.example"));
                 p->Cmd_Send_Click();
             };
             e.pencere = std::move(f);
             return e;
         }},
        {"sick referral, title with an emoji", QStringLiteral("Ünvanı"),
         [&](const QString& isaret) {
             auto f = std::make_unique<documents::Lst_HastaSevk>();
             f->chkPYAyriListele->setChecked(true);
             f->yetkili_unvan->setText(isaret + emoji);
             Ekran e{nullptr, f->yetkili_unvan, nullptr};
             auto* p = f.get();
             e.kaydet = [p] { p->Cmd_Cikis_Click(); };
             e.pencere = std::move(f);
             return e;
         }},
        {"birthday message, emoji", QStringLiteral("Tebrik Mesajı Metni"),
         [&](const QString& isaret) {
             auto f = std::make_unique<sms::frmdogumgunumesaji>(QStringLiteral("V5"));
             auto* p = f.get();
             Ekran e{nullptr, f->Txt_Metin, nullptr};
             // The marker goes in after Cmd_Metin_Click, so nothing that click does to the box can
             // replace it before Command6_Click.
             e.kaydet = [p, isaret, emoji] {
                 p->Cmd_Metin_Click();
                 p->Txt_Metin->setPlainText(isaret + emoji);
                 p->Command6_Click();
             };
             e.pencere = std::move(f);
             return e;
         }},
        {"message header, line break", QStringLiteral("Mesaj (başlık satırı)"),
         [&](const QString& isaret) {
             auto f = std::make_unique<sms::frmdogumgunumesaji>(QStringLiteral("V5"));
             f->Text2->setPlainText(isaret + satirSonu);
             Ekran e{nullptr, f->Text2, nullptr};
             auto* p = f.get();
             // The same screen as in the row above, but here the text is saved by closing the
             // window instead of by a button.
             e.kaydet = [p] { static_cast<QDialog*>(p)->done(QDialog::Rejected); };
             e.pencere = std::move(f);
             return e;
         }},
        {"approval block line, emoji", QStringLiteral("Onay - 2, 2. satır"),
         [&](const QString& isaret) {
             // Set before the screen is constructed, so that the constructor already sees node L7.
             common::besOnay().dugum = QStringLiteral("L7");
             auto f = std::make_unique<common::Frm_OnaySecimi>();
             // Index 4 is the second line of the second block when three lines a block are counted
             // from 0: 4 = 1 * 3 + 1.
             QLineEdit* kutu = f->wonay1[4];
             Ekran e{nullptr, kutu, nullptr};
             e.kaydet = [kutu, isaret, emoji] {
                 kutu->setFocus();
                 kutu->setText(isaret + emoji);
                 // setText() does not emit textEdited, which Qt keeps for the user's own typing,
                 // so the signal is sent by hand to stand for a keystroke.
                 emit kutu->textEdited(kutu->text());
             };
             e.pencere = std::move(f);
             return e;
         }},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // All rows share one data root, so each has its own marker and a leak is reported on the
        // row that caused it. With eight rows the number stays one digit; a tenth marker would
        // contain the first one.
        const QString isaret = QStringLiteral("İşaretMetni%1").arg(++n);
        Ekran e = d.ac(isaret);
        e.pencere->show();
        QApplication::setActiveWindow(e.pencere.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.pencere.get()));
        // Counted after the window is up, so a message shown while opening is not taken for the
        // refusal.
        const int once = prompter.count();
        e.kaydet();
        QApplication::processEvents();
        // Exactly one message. It is an ASSERT because prompter.last() below needs a message to
        // exist.
        ASSERT_EQ(prompter.count(), once + 1);
        EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("\"%1\" kutusundaki").arg(d.kutuAdi)))
            << prompter.last().text.toStdString();
        EXPECT_TRUE(e.pencere->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), e.kutu);
        // The marker is searched without its bad tail, so a text stored cut short, or with the
        // emoji replaced, is found as well.
        EXPECT_FALSE(dosyadaVar(kok.path(), isaret));
        // hide() does not pass through done(), whereas closing the dialog would set off the
        // refused save again.
        e.pencere->hide();
    }
}
