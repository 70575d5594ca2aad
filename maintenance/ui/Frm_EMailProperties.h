#pragma once
// "E-Mail Bilgileri": the outgoing server, the sender's name and address and
// an optional SMTP account, kept in emailsmtp.ini (owner-only, the account
// scrambled). The password box is masked. "&TAMAM" checks the three required
// boxes and writes; "İ&PTAL" and Escape close without writing (after asking
// when boxes were changed).

#include "platform/forms/Dialog.h"

class QLineEdit;
class QPushButton;

namespace maintenance {

class Frm_EMailProperties : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_EMailProperties(QWidget* parent = nullptr);

    // "&TAMAM": true when the settings were written (the dialog then closes).
    bool Cmd_Ok_Click();

    bool saveChanges() override { return Cmd_Ok_Click(); }

    QLineEdit* Txt_Smtp = nullptr;
    QLineEdit* Txt_AdSoyad = nullptr;
    QLineEdit* Txt_EMail = nullptr;
    QLineEdit* Txt_UserName = nullptr;
    QLineEdit* Txt_User_Pass = nullptr;
    QPushButton* Cmd_Ok = nullptr;
    QPushButton* Cmd_Cancel = nullptr;

protected:
    QStringList editState() const override;
};

}  // namespace maintenance
