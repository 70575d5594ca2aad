// The e-mail window and its settings dialog against a loopback SMTP server.
// With KONAKLIK_GRAB_DIR set the screens are saved there as PNG files.

#include "maintenance/EPosta.h"
#include "maintenance/ui/Frm_EMailProperties.h"
#include "maintenance/ui/Frm_Email.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/LoopbackSmtpServer.h"
#include "tests/support/OturumKapsami.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace maintenance;

// Does nothing unless the variable names a folder. The given name becomes the file name, so
// "Frm_Email" is saved as Frm_Email.png, and a failed save does not fail the test.
void Cek(QWidget* w, const char* ad)
{
    if (const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR"); !yol.isEmpty())
        w->grab().save(QDir(yol).filePath(QLatin1String(ad) + QStringLiteral(".png")));
}

// Gives each test its own temporary folder and session, a prompter that records message boxes, and
// helpers for the mail settings and an attachment. The settings start out absent, so a test that
// wants to send calls Ayarla before EMail_Liste.
class EPostaEkrani : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs with a session on an
        // invalid folder.
        ASSERT_TRUE(kok.isValid());
        oturum = std::make_unique<testsupport::OturumKapsami>(kok.path(), QStringLiteral("2026-2027"));
    }
    // Stores a full set of mail settings with the given server, written as host and port.
    void Ayarla(const QString& sunucu, const QString& kullanici = QStringLiteral("pansiyon"))
    {
        EPostaAyarlari a;
        a.smtp = sunucu;
        a.adSoyad = QStringLiteral("Ayşe Yılmaz");
        a.eMail = QStringLiteral("pansiyon@okul.example");
        a.kullanici = kullanici;
        a.sifre = QStringLiteral("gizli");
        // An empty string from the writer means success. The assertion leaves only this helper,
        // not the calling test.
        ASSERT_EQ(EPostaAyarlariniYaz(a), QString());
    }
    // Creates the attachment and returns its path. The space, the Ş and the ı in the name force
    // the encoded form of the file name in the mail header. A function that returns a value cannot
    // use ASSERT, hence EXPECT.
    QString Ek()
    {
        const QString yol = kok.filePath(QStringLiteral("Şubat yoklaması.txt"));
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Yoklama: 184 öğrenci\r\n");
        return yol;
    }

    // Members are destroyed in reverse order: the session goes before the folder it works in, and
    // kullan before the prompter it refers to.
    QTemporaryDir kok;
    std::unique_ptr<testsupport::OturumKapsami> oturum;
    sys::ScriptedPrompter soru;
    sys::ScopedPrompter kullan{sys::setPrompter, soru};
};

TEST_F(EPostaEkrani, SendsWithAttachmentClosesAndStoresTheAddressBookEntry)
{
    testsupport::LoopbackSmtpServer sunucu;
    Ayarla(sunucu.address());
    // Stored before the window loads its list, so the combo box has exactly this one entry.
    AdresDefterineYaz(QStringLiteral("Müdür Yardımcısı"), QStringLiteral("mudur@okul.example"));

    Frm_Email w{QString()};
    w.show();
    ASSERT_TRUE(w.EMail_Liste());
    EXPECT_EQ(w.Com_AdSoyad->count(), 1);
    // The box starts with the sender's own address, not with the entry it lists. Send stays
    // disabled while there is no recipient.
    EXPECT_EQ(w.Com_AdSoyad->currentText(), QStringLiteral("pansiyon@okul.example"));
    EXPECT_FALSE(w.Cmd_Send->isEnabled());
    w.Com_AdSoyad->setCurrentIndex(0);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to have the address filled in.
    emit w.Com_AdSoyad->activated(0);
    EXPECT_EQ(w.Txt_Kime->text(), QStringLiteral("mudur@okul.example"));
    // Two addresses parted by a semicolon must give two RCPT commands but a single message.
    w.Txt_Kime->setText(QStringLiteral("mudur@okul.example; veli@ev.example"));
    EXPECT_TRUE(w.Cmd_Send->isEnabled());
    w.Txt_Konu->setText(QStringLiteral("Şubat yoklaması"));
    w.Txt_Mesaj->setPlainText(QStringLiteral("Ekte bu ayın yoklaması var."));
    w.Txt_Dosya->setText(Ek());
    Cek(&w, "Frm_Email");

    QTest::mouseClick(w.Cmd_Send, Qt::LeftButton);

    ASSERT_EQ(sunucu.messages().size(), 1);
    EXPECT_EQ(sunucu.commands("RCPT").size(), 2);
    // The name travels as percent-encoded UTF-8: Ş is the bytes C5 9E, ı is C4 B1, and the space
    // becomes %20.
    EXPECT_TRUE(sunucu.messages().first().contains("filename*=UTF-8''%C5%9Eubat%20yoklamas%C4%B1.txt"));
    ASSERT_GE(soru.count(), 1);
    EXPECT_EQ(soru.last().text, QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"));
    EXPECT_EQ(soru.last().icon, sys::vbExclamation);
    EXPECT_EQ(w.List1->item(w.List1->count() - 1)->text(), QStringLiteral("BİLGİLERİNİZ GÖNDERİLMİŞTİR."));
    // The list also keeps the server's replies, such as those with code 250.
    EXPECT_FALSE(w.List1->findItems(QStringLiteral("250"), Qt::MatchStartsWith).isEmpty());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The chosen name stays the key, and its single address is replaced by the edited pair.
    EXPECT_EQ(AdresDefteriAdresi(QStringLiteral("Müdür Yardımcısı")),
              QStringLiteral("mudur@okul.example; veli@ev.example"));
    // The window has already closed here; the status frame is shown just for the second picture.
    w.Fra_Status->show();
    Cek(&w, "Frm_Email_durum");
}

TEST_F(EPostaEkrani, RefusedRecipientIsShownThenTheWindowClosesAndTheEntryIsStored)
{
    testsupport::LoopbackSmtpServer sunucu;
    // The only recipient is refused, so the server never gets a message body.
    sunucu.refuseRecipient("yok@okul.example");
    Ayarla(sunucu.address());
    Frm_Email w{QString()};
    w.show();
    ASSERT_TRUE(w.EMail_Liste());
    w.Txt_Kime->setText(QStringLiteral("yok@okul.example"));
    QTest::mouseClick(w.Cmd_Send, Qt::LeftButton);

    EXPECT_TRUE(sunucu.messages().isEmpty());
    ASSERT_GE(soru.count(), 1);
    EXPECT_TRUE(soru.last().text.startsWith(QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\n")));
    EXPECT_TRUE(soru.last().text.contains(QStringLiteral("550 5.1.1 <yok@okul.example>")));
    // The failure box carries no icon, while the success box uses vbExclamation.
    EXPECT_EQ(soru.last().icon, 0);
    EXPECT_EQ(w.List1->item(w.List1->count() - 1)->text(), QStringLiteral("MAİL GÖNDERİLEMEDİ."));
    // A refusal by the server still closes the window as accepted, unlike a missing attachment or
    // a failed connection, which keep it open.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Left as filled in: the key is the sender's own address.
    EXPECT_EQ(AdresDefteriAdresi(QStringLiteral("pansiyon@okul.example")), QStringLiteral("yok@okul.example"));
}

TEST_F(EPostaEkrani, AMissingAttachmentIsNamedAndNothingGoesWithoutIt)
{
    testsupport::LoopbackSmtpServer sunucu;
    Ayarla(sunucu.address());
    Frm_Email w{QString()};
    w.show();
    ASSERT_TRUE(w.EMail_Liste());
    w.Txt_Kime->setText(QStringLiteral("destek@okul.example"));
    w.Txt_Mesaj->setPlainText(QStringLiteral("Yedek ekte."));
    // The Yedek subfolder is never created, so this path cannot exist.
    const QString yok = kok.filePath(QStringLiteral("Yedek/KONAKLIK.zip"));
    w.Txt_Dosya->setText(yok);

    QTest::mouseClick(w.Cmd_Send, Qt::LeftButton);
    EXPECT_TRUE(sunucu.messages().isEmpty());
    ASSERT_GE(soru.count(), 1);
    EXPECT_TRUE(soru.last().text.contains(QStringLiteral("Eklenecek dosya bulunamadı")));
    EXPECT_TRUE(soru.last().text.contains(yok));
    EXPECT_TRUE(w.isVisible());
    // focusWidget gives the window's own focus child, so the check holds even when the window is
    // not the active one. The user is led back to the wrong path, and no address is stored.
    EXPECT_EQ(w.focusWidget(), w.Txt_Dosya);
    EXPECT_EQ(AdresDefteriAdresi(QStringLiteral("pansiyon@okul.example")), QString());

    // An empty box sends without an attachment, as before.
    w.Txt_Dosya->clear();
    QTest::mouseClick(w.Cmd_Send, Qt::LeftButton);
    // Exactly one message shows that the first attempt sent nothing.
    EXPECT_EQ(sunucu.messages().size(), 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(EPostaEkrani, UnreachableServerKeepsTheWindowAndTheMessage)
{
    quint16 kapali = 0;
    {
        // The temporary server is given a port, and the end of the block shuts it down, so the
        // number is left with no listener behind it.
        testsupport::LoopbackSmtpServer gecici(1);
        kapali = gecici.port();
    }
    Ayarla(QStringLiteral("127.0.0.1:%1").arg(kapali));
    Frm_Email w{QString()};
    w.show();
    ASSERT_TRUE(w.EMail_Liste());
    w.Txt_Kime->setText(QStringLiteral("mudur@okul.example"));
    w.Txt_Mesaj->setPlainText(QStringLiteral("uzun bir mesaj"));
    QTest::mouseClick(w.Cmd_Send, Qt::LeftButton);

    ASSERT_GE(soru.count(), 1);
    EXPECT_TRUE(soru.last().text.contains(QStringLiteral("SMTP sunucusuna bağlanılamadı"))) << soru.last().text.toStdString();
    EXPECT_TRUE(w.isVisible());
    // After a failed connection the text is kept and both buttons work again, so the user can
    // retry or leave.
    EXPECT_EQ(w.Txt_Mesaj->toPlainText(), QStringLiteral("uzun bir mesaj"));
    EXPECT_TRUE(w.Cmd_Send->isEnabled());
    EXPECT_TRUE(w.Cmd_Exit->isEnabled());
}

TEST_F(EPostaEkrani, WithoutAServerTheWindowAsksForOneAndClosesWhenNoneIsGiven)
{
    Frm_Email w{QString()};
    w.show();
    bool diyalogAcildi = false;
    // Queued before the call because EMail_Liste blocks in the modal dialog. The dialog's own
    // event loop runs the lambda, which notes which dialog is open and cancels it.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            diyalogAcildi = d->objectName() == QStringLiteral("Frm_EMailProperties");
            d->reject();
        }
    });
    EXPECT_FALSE(w.EMail_Liste());
    EXPECT_TRUE(diyalogAcildi);
    EXPECT_FALSE(w.isVisible());
    // Cancelling the settings closes the window without a message box.
    EXPECT_EQ(soru.count(), 0);
}

TEST_F(EPostaEkrani, SettingsDialogRefusesAMissingNameAndMasksThePassword)
{
    Frm_EMailProperties d;
    d.show();
    EXPECT_EQ(d.Txt_User_Pass->echoMode(), QLineEdit::Password);
    d.Txt_Smtp->setText(QStringLiteral("mail.okul.example"));
    d.Txt_EMail->setText(QStringLiteral("pansiyon@okul.example"));
    d.Txt_UserName->setText(QStringLiteral("pansiyon"));
    d.Txt_User_Pass->setText(QStringLiteral("gizli"));
    Cek(&d, "Frm_EMailProperties");
    // All fields but the name are filled in, so the refusal can only come from the name. Nothing
    // may be written to the settings file before the check passes.
    EXPECT_FALSE(d.Cmd_Ok_Click());
    ASSERT_EQ(soru.count(), 1);
    EXPECT_EQ(soru.last().title, QStringLiteral("Nerko"));
    EXPECT_EQ(soru.last().text, QStringLiteral("E-Mail'inizin yerine ulaşması için Adınız ve Soyadınızı giriniz."));
    EXPECT_FALSE(QFile::exists(EPostaAyarDosyasi()));

    d.Txt_AdSoyad->setText(QStringLiteral("Ayşe Yılmaz"));
    EXPECT_TRUE(d.Cmd_Ok_Click());
    EXPECT_EQ(EPostaAyarlariniOku().sifre, QStringLiteral("gizli"));
    // A second dialog must load the stored values by itself when it is built.
    Frm_EMailProperties tekrar;
    EXPECT_EQ(tekrar.Txt_User_Pass->text(), QStringLiteral("gizli"));
    EXPECT_EQ(tekrar.Txt_AdSoyad->text(), QStringLiteral("Ayşe Yılmaz"));
}

}  // namespace
