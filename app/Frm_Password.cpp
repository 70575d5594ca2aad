#include "app/Frm_Password.h"

#include "app/Frm_Cikis.h"
#include "app/PasswordHash.h"
#include "app/SchoolYear.h"
#include "app/Services.h"
#include "app/Users.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/forms/Placement.h"
#include "platform/forms/SessionEnd.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

Frm_Password::Frm_Password(QWidget* parent, Acilis acilis) : QDialog(parent), acilis_(acilis)
{
    setObjectName(QStringLiteral("Frm_Password"));
    setWindowTitle(QStringLiteral("Kullanıcı Giriş"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* v = new QVBoxLayout(this);
    Lbl_IlkKullanici = new QLabel(this);
    Lbl_IlkKullanici->setObjectName(QStringLiteral("Lbl_IlkKullanici"));
    Lbl_IlkKullanici->setWordWrap(true);
    v->addWidget(Lbl_IlkKullanici);

    auto* form = new QFormLayout;
    Txt_UserName = new QLineEdit(this);
    Txt_UserName->setObjectName(QStringLiteral("Txt_UserName"));
    Txt_Password = new QLineEdit(this);
    Txt_Password->setObjectName(QStringLiteral("Txt_Password"));
    Txt_Password->setEchoMode(QLineEdit::Password);
    Txt_Password2 = new QLineEdit(this);
    Txt_Password2->setObjectName(QStringLiteral("Txt_Password2"));
    Txt_Password2->setEchoMode(QLineEdit::Password);
    Com_Year = new QComboBox(this);
    Com_Year->setObjectName(QStringLiteral("Com_Year"));
    Com_Year->setEditable(true);
    form->addRow(QStringLiteral(" Kullanıcı Adı"), Txt_UserName);
    form->addRow(QStringLiteral(" Kullanıcı Şifresi"), Txt_Password);
    form->addRow(QStringLiteral(" Şifre (Tekrar)"), Txt_Password2);
    form->addRow(QStringLiteral(" Öğretim Yılı"), Com_Year);
    v->addLayout(form);

    auto* h = new QHBoxLayout;
    Cmd_Ok = new QPushButton(QStringLiteral("&Tamam"), this);
    Cmd_Ok->setObjectName(QStringLiteral("Cmd_Ok"));
    Cmd_Cancel = new QPushButton(QStringLiteral("Çı&kış"), this);
    Cmd_Cancel->setObjectName(QStringLiteral("Cmd_Cancel"));
    Cmd_Ok->setAutoDefault(false);
    Cmd_Cancel->setAutoDefault(false);
    h->addStretch();
    h->addWidget(Cmd_Ok);
    h->addWidget(Cmd_Cancel);
    v->addLayout(h);
    connect(Cmd_Ok, &QPushButton::clicked, this, &Frm_Password::Cmd_Ok_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &Frm_Password::Cmd_Cancel_Click);
    for (QWidget* w : {static_cast<QWidget*>(Txt_UserName), static_cast<QWidget*>(Txt_Password),
                       static_cast<QWidget*>(Txt_Password2), static_cast<QWidget*>(Com_Year)})
        w->installEventFilter(this);

    // Load: the settings database, the first-start rules, the year list.
    // Whether this is the first user's set-up is asked only once the
    // settings file is there, and in a step of its own, so that nothing
    // else of the load can keep the offer from the first user.
    // Without the settings database (a data root that cannot be used: a
    // folder without file locks, one another copy restores) nobody can sign
    // in: the cause is said once, plainly, and the window is not opened.
    try {
        run(hooks().ayarVeritabaniniHazirla);
        ayarlarHazir_ = true;
    } catch (const core::IslemIptal&) {
        // the upgrade has shown its own box
    } catch (...) {
        const core::HataBilgisi h = core::HataBilgisiOku(std::current_exception());
        sys::prompter().message({QStringLiteral("Program açılamıyor: ayar dosyası hazırlanamadı.\r\n\r\n") + h.aciklama,
                                 sys::programTitle(), sys::vbOKOnly | sys::vbCritical, nullptr});
    }
    if (ayarlarHazir_) {
        core::KomutCalistir(QStringLiteral("Frm_Password:Form_Load"), [this] { ilkKullanici_ = !store().kullaniciVarmi(); });
        core::KomutCalistir(QStringLiteral("Frm_Password:Form_Load"), [this] {
            if (store().yillar(true).isEmpty())
                store().yilEkle(schoolYearOf(sys::clock().today()));
            yillariDoldur();
        });
    }
    Lbl_IlkKullanici->setText(QStringLiteral(
        "Programda henüz kullanıcı yok. İlk kullanıcının adını ve şifresini yazınız; "
        "bu kullanıcı bütün bölümlerde okuma ve yazma yetkisine sahip olur."));
    Lbl_IlkKullanici->setVisible(ilkKullanici_);
    Txt_Password2->setVisible(ilkKullanici_);
    form->labelForField(Txt_Password2)->setVisible(ilkKullanici_);
    setFixedWidth(sizeHint().width() + 80);
}

void Frm_Password::yillariDoldur()
{
    Com_Year->clear();
    int selected = 0;
    Com_Year->addItems(loginYearChoices(store().yillar(true), loginDefaultYear(sys::clock().today()),
                                        &selected));
    Com_Year->setCurrentIndex(selected);
}

void Frm_Password::showEvent(QShowEvent* event)
{
    // The sign-in comes before the main window has its place: it stands in
    // the middle of the screen, not at the main window's corner.
    forms::centreOnScreen(this);
    QDialog::showEvent(event);
    Txt_UserName->setFocus();
}

bool Frm_Password::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
        // Enter moves on from box to box; in the last box it signs in.
        if (watched == Com_Year) {
            Cmd_Ok->setFocus();
            Cmd_Ok_Click();
        } else {
            focusNextChild();
        }
        return true;
    }
    if (key->key() == Qt::Key_B && key->modifiers() == Qt::ControlModifier) {
        if (watched == Txt_UserName) {
            Txt_UserName->setText(serviceUserName());
            Txt_Password->setFocus();
            return true;
        }
        if (watched == Txt_Password) {
            Txt_Password->setText(serviceUserName());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int Frm_Password::mesaj(const QString& text, int style)
{
    return sys::prompter().message({text, windowTitle(), style, this});
}

bool Frm_Password::ilkKullaniciyiKaydet()
{
    const QString ad = Txt_UserName->text().trimmed();
    if (ad.isEmpty() || Txt_Password->text().trimmed().isEmpty()) {
        mesaj(QStringLiteral("Kullanıcı adı ve şifre boş olamaz."), sys::vbExclamation);
        return false;
    }
    if (ad.size() > 20) {
        mesaj(QStringLiteral("Kullanıcı adı en çok 20 karakter olabilir."), sys::vbExclamation);
        return false;
    }
    if (Txt_Password->text() != Txt_Password2->text()) {
        mesaj(QStringLiteral("Yazdığınız iki şifre aynı değil."), sys::vbExclamation);
        Txt_Password2->setFocus();
        return false;
    }
    // Another copy of the program started at the same time may have stored
    // its first user meanwhile: there is only one first user, so this one is
    // told and signs in as any other user does. The store decides that in
    // the same write transaction that stores the user.
    switch (ilkKullaniciOlustur(store(), ad, Txt_Password->text())) {
    case IlkKullaniciSonucu::Kaydedildi:
        break;
    case IlkKullaniciSonucu::KullaniciVar:
        ilkKullanici_ = false;
        Lbl_IlkKullanici->hide();
        Txt_Password2->hide();
        mesaj(ilkKullaniciGecKaldiMetni(), sys::vbExclamation);
        return false;
    case IlkKullaniciSonucu::Hata:
        return false;
    }
    ilkKullanici_ = false;
    Lbl_IlkKullanici->hide();
    Txt_Password2->hide();
    return true;
}

void Frm_Password::Cmd_Ok_Click()
{
    core::KomutCalistir(QStringLiteral("Frm_Password:Cmd_Ok_Click"), [this] {
        const QString yil = Com_Year->currentText().trimmed();
        // The year names a folder: only a real school year is accepted.
        if (!isValidSchoolYear(yil)) {
            mesaj(QStringLiteral("Öğretim yılını 2026-2027 biçiminde yazınız."), sys::vbExclamation);
            Com_Year->setFocus();
            return;
        }
        if (ilkKullanici_ && !ilkKullaniciyiKaydet())
            return;
        const LoginOutcome r =
            evaluateLogin(store().kullaniciSatirlari(Txt_UserName->text().trimmed()), Txt_Password->text());
        if (r.result == LoginResult::NoUser) {
            mesaj(noSuchUserText(), sys::vbCritical);
            Txt_UserName->setFocus();
            return;
        }
        if (r.result == LoginResult::WrongPassword) {
            mesaj(wrongPasswordText(), sys::vbCritical);
            Txt_Password->setFocus();
            return;
        }
        core::Oturum& o = core::oturum();
        o.KullaniciAdi = r.userName;
        o.OkumaYetkileri = r.okuma;
        o.YazmaYetkileri = r.yazma;
        o.OgretimYili = yil;
        Txt_Password->clear();
        Txt_Password2->clear();
        accept();
    });
}

void Frm_Password::Cmd_Cancel_Click()
{
    // "HAYIR" is not "EVET": the clerk stays on the sign-in.
    Frm_Cikis cikis(this);
    if (cikis.exec() == QDialog::Accepted)
        done(kProgramdanCikildi);
}

void Frm_Password::reject()
{
    // Escape and the close box. A change of user is given up and the main
    // window goes on with the user it had. At the start the sign-in is the
    // first window and leaving it leaves the program: they ask as "Çı&kış"
    // does, so that no key ends the program unasked. A desktop session
    // ending asks nothing.
    if (acilis_ == Acilis::KullaniciDegistir || forms::sessionEnding()) {
        QDialog::reject();
        return;
    }
    Cmd_Cancel_Click();
}

}  // namespace app
