/*
 * Lets the user edit the stored mail account settings in five boxes. The constructor builds the
 * boxes and fills them from EPostaAyarlariniOku(), and Cmd_Ok_Click() gathers them again, has them
 * checked and writes them. The dialog closes with accept() only after a successful write, so a
 * caller can simply read the settings again afterwards.
 */
#include "maintenance/ui/Frm_EMailProperties.h"

#include "maintenance/EPosta.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/WindowRules.h"
#include "platform/sys/Prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace maintenance {

Frm_EMailProperties::Frm_EMailProperties(QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("Frm_EMailProperties"));
    setWindowTitle(QStringLiteral("E-Mail Bilgileri"));
    setClientSizeTwips(5600, 2900);
    forms::noMinMax(this);
    const char* adlar[] = {"Txt_Smtp", "Txt_AdSoyad", "Txt_EMail", "Txt_UserName", "Txt_User_Pass"};
    const QString etiketler[] = {QStringLiteral("SMTP Server  :"), QStringLiteral("Ad Soyad        :"),
                                 QStringLiteral("E-Mail Adresi :"), QStringLiteral("Kullanıcı Adı   :"),
                                 QStringLiteral("Kullanıcı Şifre :")};
    QLineEdit* kutular[5];
    // One pass builds one label and its box, so `adlar`, `etiketler` and `kutular` must stay in
    // the same order. Rows are 420 twips apart: for i = 2 the label is at 150 + 840 = 990 and the
    // box at 960.
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLabel(etiketler[i], this);
        placeTwips(e, 120, 150 + i * 420, 1600, 315);
        kutular[i] = new QLineEdit(this);
        kutular[i]->setObjectName(QLatin1String(adlar[i]));
        placeTwips(kutular[i], 1750, 120 + i * 420, 3700, 330);
    }
    Txt_Smtp = kutular[0];
    Txt_AdSoyad = kutular[1];
    Txt_EMail = kutular[2];
    Txt_UserName = kutular[3];
    Txt_User_Pass = kutular[4];
    Txt_User_Pass->setEchoMode(QLineEdit::Password);

    Cmd_Ok = new QPushButton(QStringLiteral("&TAMAM"), this);
    Cmd_Ok->setObjectName(QStringLiteral("Cmd_Ok"));
    placeTwips(Cmd_Ok, 1750, 2280, 1750, 450);
    Cmd_Cancel = new QPushButton(QStringLiteral("İ&PTAL"), this);
    Cmd_Cancel->setObjectName(QStringLiteral("Cmd_Cancel"));
    placeTwips(Cmd_Cancel, 3700, 2280, 1750, 450);
    setEscapeCloses(true);
    forms::installEnterNavigation({Txt_Smtp, Txt_AdSoyad, Txt_EMail, Txt_UserName, Txt_User_Pass});

    forms::fareNormal();
    const EPostaAyarlari a = EPostaAyarlariniOku();
    // An empty server name counts as no stored settings: every box then stays blank, whatever the
    // other fields hold.
    if (!a.smtp.isEmpty()) {
        Txt_Smtp->setText(a.smtp);
        Txt_AdSoyad->setText(a.adSoyad);
        Txt_EMail->setText(a.eMail);
        Txt_UserName->setText(a.kullanici);
        Txt_User_Pass->setText(a.sifre);
    }
    // Must follow the filling, so that the loaded values are the state that later edits are
    // measured against.
    markSaved();

    connect(Cmd_Ok, &QPushButton::clicked, this, [this] {
        if (Cmd_Ok_Click()) accept();
    });
    connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList Frm_EMailProperties::editState() const
{
    return {Txt_Smtp->text(), Txt_AdSoyad->text(), Txt_EMail->text(), Txt_UserName->text(), Txt_User_Pass->text()};
}

bool Frm_EMailProperties::Cmd_Ok_Click()
{
    EPostaAyarlari a;
    a.smtp = Txt_Smtp->text();
    a.adSoyad = Txt_AdSoyad->text();
    a.eMail = Txt_EMail->text();
    a.kullanici = Txt_UserName->text();
    a.sifre = Txt_User_Pass->text();
    // `alan` receives the index of the box at fault and is used only when a text came back. The
    // order of `kutular` below therefore has to match the numbering used by
    // EPostaAyarlariniDenetle().
    int alan = -1;
    const QString eksik = EPostaAyarlariniDenetle(a, alan);
    QLineEdit* kutular[] = {Txt_Smtp, Txt_AdSoyad, Txt_EMail, Txt_UserName, Txt_User_Pass};
    if (!eksik.isEmpty()) {
        sys::msgBox(eksik, sys::vbInformation, QStringLiteral("Nerko"), this);
        kutular[alan]->setFocus();
        return false;
    }
    // A non-empty result is the error text of the write; the dialog then stays open with the boxes
    // as typed.
    const QString hata = EPostaAyarlariniYaz(a);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbCritical, sys::programTitle(), this);
        return false;
    }
    // The written values become the saved state, so closing afterwards finds nothing changed.
    markSaved();
    return true;
}

}  // namespace maintenance
