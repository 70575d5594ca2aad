#pragma once
// "Elektronik Posta (e-mail)  Gönderme": one message with at most one
// attached file through the SMTP server of emailsmtp.ini. The sender combo
// lists the names of the address book email.lst; picking one fills the
// recipient box. Every send attempt stores "combo text = recipient text" in
// the address book. While sending, the server's replies run in the status
// list; the window closes after the outcome has been shown. A server that
// cannot be reached is reported and the window stays open with the message.

#include "platform/forms/Dialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace maintenance {

class Frm_Email : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Email(const QString& dugum, QWidget* parent = nullptr);

    // The first activation: the address book listed, the server setting
    // looked up (asked for when missing); false when the window closes
    // because no server was given.
    bool EMail_Liste();
    // "&Gönder".
    void Cmd_Send_Click();
    // "...": the file to attach.
    void Command1_Click();

    enum class Sonuc { Gonderilmedi, Ulasilamadi, Reddedildi, Gonderildi };
    // Sends one message; Gonderilmedi when the settings are incomplete.
    Sonuc SendEMail(const QString& msgTo, const QString& msgSubject, const QString& msgText, const QString& fName);

    QComboBox* Com_AdSoyad = nullptr;
    QLineEdit* Txt_Kime = nullptr;
    QLineEdit* Txt_Konu = nullptr;
    QLineEdit* Txt_Dosya = nullptr;
    QPlainTextEdit* Txt_Mesaj = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Cmd_Send = nullptr;
    QPushButton* Cmd_Exit = nullptr;
    QGroupBox* Fra_Status = nullptr;
    QListWidget* List1 = nullptr;

    // No closing while a message is on its way (the close box included).
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listeyeEkle(const QString& satir);
    void dugmeKurali();

    bool ilkAcilis_ = true;
    bool listelendi_ = false;
    bool gonderiliyor_ = false;
};

}  // namespace maintenance
