/*
 * Composes one mail with an optional attachment and sends it with the stored account settings. On
 * first show the address book fills the sender list, and the settings dialog opens if no server is
 * stored; without one the window closes. Cmd_Send_Click() checks the input, SendEMail() runs the
 * transfer and reports how far it came, and that result decides whether the window closes.
 * `gonderiliyor_` is shared by the send, the button rule and reject(), and holds off a second send
 * or a close while a transfer runs.
 */
#include "maintenance/ui/Frm_Email.h"

#include "common/IniKutulari.h"
#include "maintenance/EPosta.h"
#include "maintenance/ui/Frm_EMailProperties.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/WindowRules.h"
#include "platform/http/SmtpSender.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace maintenance {

namespace {

const QString kGonderilemedi = QStringLiteral("MAİL GÖNDERİLEMEDİ.");
const QString kGonderildi = QStringLiteral("BİLGİLERİNİZ GÖNDERİLMİŞTİR.");

}  // namespace

Frm_Email::Frm_Email(const QString&, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("Frm_Email"));
    setWindowTitle(QStringLiteral("Elektronik Posta (e-mail)  Gönderme"));
    setClientSizeTwips(8700, 5800);
    forms::noMinMax(this);
    const QString etiketler[] = {QStringLiteral("Gönderen (e-mail)"), QStringLiteral("Kime (e-mail)"),
                                 QStringLiteral("Konu"), QStringLiteral("Dosya Adı")};
    for (int i = 0; i < 4; ++i) placeTwips(new QLabel(etiketler[i], this), 120, 150 + i * 420, 1700, 315);

    Com_AdSoyad = new QComboBox(this);
    Com_AdSoyad->setObjectName(QStringLiteral("Com_AdSoyad"));
    Com_AdSoyad->setEditable(true);
    // A typed name stays in the edit field only; without this, Enter would add it to the list.
    Com_AdSoyad->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(Com_AdSoyad, 1850, 120, 4700, 330);
    Txt_Kime = new QLineEdit(this);
    Txt_Kime->setObjectName(QStringLiteral("Txt_Kime"));
    placeTwips(Txt_Kime, 1850, 540, 4700, 330);
    Txt_Konu = new QLineEdit(this);
    Txt_Konu->setObjectName(QStringLiteral("Txt_Konu"));
    placeTwips(Txt_Konu, 1850, 960, 4700, 330);
    Txt_Dosya = new QLineEdit(this);
    Txt_Dosya->setObjectName(QStringLiteral("Txt_Dosya"));
    placeTwips(Txt_Dosya, 1850, 1380, 4200, 330);
    Command1 = new QPushButton(QStringLiteral("..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 6100, 1380, 450, 330);
    Txt_Mesaj = new QPlainTextEdit(this);
    Txt_Mesaj->setObjectName(QStringLiteral("Txt_Mesaj"));
    placeTwips(Txt_Mesaj, 120, 1850, 6430, 3800);

    Fra_Status = new QGroupBox(QStringLiteral("Durum"), this);
    Fra_Status->setObjectName(QStringLiteral("Fra_Status"));
    // Same rectangle as Txt_Mesaj: the status frame covers the message text during a send and is
    // hidden otherwise.
    placeTwips(Fra_Status, 120, 1850, 6430, 3800);
    List1 = new QListWidget(Fra_Status);
    List1->setObjectName(QStringLiteral("List1"));
    placeTwips(List1, 120, 300, 6190, 3380);
    Fra_Status->setAutoFillBackground(true);
    Fra_Status->hide();

    Command2 = new QPushButton(QStringLiteral("&E-MAIL Ayarları"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 6700, 120, 1880, 500);
    Cmd_Send = new QPushButton(QStringLiteral("&Gönder"), this);
    Cmd_Send->setObjectName(QStringLiteral("Cmd_Send"));
    placeTwips(Cmd_Send, 6700, 700, 1880, 500);
    Cmd_Exit = new QPushButton(QStringLiteral("Çı&kış (ESC)"), this);
    Cmd_Exit->setObjectName(QStringLiteral("Cmd_Exit"));
    placeTwips(Cmd_Exit, 6700, 1280, 1880, 500);
    setEscapeButton(Cmd_Exit);

    // The recipient preset is empty: no mailbox is built in.
    forms::installEnterNavigation({Com_AdSoyad, Txt_Kime, Txt_Konu, Txt_Dosya});
    Txt_Kime->installEventFilter(this);
    // textChanged fires only on a change, so the empty box needs its button state set by hand.
    Cmd_Send->setEnabled(false);

    connect(Txt_Kime, &QLineEdit::textChanged, this, [this] { dugmeKurali(); });
    // `activated` comes only from a choice by the user, so text set by code leaves the recipient
    // alone. Setting Txt_Kime here also runs dugmeKurali() through textChanged.
    connect(Com_AdSoyad, &QComboBox::activated, this, [this](int i) {
        Txt_Kime->setText(AdresDefteriAdresi(Com_AdSoyad->itemText(i)));
    });
    connect(Command1, &QPushButton::clicked, this, &Frm_Email::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] {
        Frm_EMailProperties d(this);
        d.exec();
    });
    connect(Cmd_Send, &QPushButton::clicked, this, &Frm_Email::Cmd_Send_Click);
    connect(Cmd_Exit, &QPushButton::clicked, this, &Frm_Email::reject);
}

// Ignored during a send, because SendEMail() is then still on the stack and its callbacks use this
// window.
void Frm_Email::reject()
{
    if (!gonderiliyor_) forms::Dialog::reject();
}

void Frm_Email::showEvent(QShowEvent* event)
{
    forms::Dialog::showEvent(event);
    if (!ilkAcilis_) return;
    ilkAcilis_ = false;
    // Put off to the event loop so that the window is shown before EMail_Liste() may open a modal
    // dialog or close it. `listelendi_` is tested again there, since the list may have been filled
    // by a direct call in between.
    QTimer::singleShot(0, this, [this] {
        if (!listelendi_ && EMail_Liste()) dugmeKurali();
    });
}

bool Frm_Email::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Txt_Kime && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Txt_Kime, [k = Txt_Kime] { k->selectAll(); });
    return forms::Dialog::eventFilter(watched, event);
}

// Returns false when there is still no server after the settings dialog, in which case the window
// has already been told to close. Both flags are set first, so a later show does not fill the list
// again.
bool Frm_Email::EMail_Liste()
{
    ilkAcilis_ = false;
    listelendi_ = true;
    Com_AdSoyad->clear();
    Com_AdSoyad->addItems(AdresDefteriAdlari());
    EPostaAyarlari a = EPostaAyarlariniOku();
    if (a.smtp.isEmpty()) {
        Frm_EMailProperties d(this);
        d.exec();
        a = EPostaAyarlariniOku();
        if (a.smtp.isEmpty()) {
            forms::fareNormal();
            reject();
            return false;
        }
    }
    // Comes after addItems(), which makes the first entry current in an empty box; the user's own
    // address replaces that text.
    Com_AdSoyad->setEditText(a.eMail);
    return true;
}

void Frm_Email::dugmeKurali()
{
    Cmd_Send->setEnabled(!gonderiliyor_ && GonderilebilirMi(Txt_Kime->text()));
}

void Frm_Email::Command1_Click()
{
    sys::FileRequest r;
    r.title = QStringLiteral("Dosya Seçiniz");
    r.owner = this;
    const sys::FileChoice c = sys::prompter().openFile(r);
    if (c.accepted()) Txt_Dosya->setText(c.path);
}

void Frm_Email::listeyeEkle(const QString& satir)
{
    List1->addItem(satir);
    // Making the newest row current keeps it scrolled into view.
    List1->setCurrentRow(List1->count() - 1);
}

void Frm_Email::Cmd_Send_Click()
{
    if (gonderiliyor_) return;
    // Both texts are taken before the send, so the pair stored afterwards is the one that was
    // checked and used.
    const QString anahtar = Com_AdSoyad->currentText();
    const QString kime = Txt_Kime->text();
    // The address book keeps the pair as typed or the send does not start.
    if (!anahtar.isEmpty() && !kime.isEmpty()
        && !common::IniyeYazilabilir({{Com_AdSoyad, anahtar, QStringLiteral("Gönderen (e-mail)")},
                                      {Txt_Kime, kime, QStringLiteral("Kime (e-mail)")}},
                                     this))
        return;
    // A file asked for that is not there would leave the message without it
    // while the window reports it sent: the box is corrected first.
    const QString ek = Txt_Dosya->text();
    if (!ek.trimmed().isEmpty() && !QFileInfo(ek).isFile()) {
        sys::msgBox(QStringLiteral("Eklenecek dosya bulunamadı:\r\n%1\r\n\r\nDosya Adı kutusunu düzeltiniz ya da "
                                   "boşaltınız.")
                        .arg(QDir::toNativeSeparators(ek)),
                    sys::vbExclamation, windowTitle(), this);
        Txt_Dosya->setFocus();
        return;
    }
    forms::fareBekle();
    // Returns only when the attempt is over, including the message boxes shown on the way.
    const Sonuc s = SendEMail(kime, Txt_Konu->text(), Txt_Mesaj->toPlainText(), Txt_Dosya->text());
    // Stored whatever the outcome, before the window may close.
    AdresDefterineYaz(anahtar, kime);
    forms::fareNormal();
    // Gonderilmedi and Ulasilamadi keep the window and its text for another try.
    if (s == Sonuc::Reddedildi || s == Sonuc::Gonderildi) accept();
}

// Gonderilmedi means the settings stayed incomplete and nothing was tried. Otherwise the sender's
// result decides: sent gives Gonderildi, reached but not sent gives Reddedildi, and neither gives
// Ulasilamadi.
Frm_Email::Sonuc Frm_Email::SendEMail(const QString& msgTo, const QString& msgSubject, const QString& msgText,
                                      const QString& fName)
{
    EPostaAyarlari a = EPostaAyarlariniOku();
    if (!a.tamam()) {
        // The caller has set the wait cursor; it is lifted while the user fills in the settings
        // and set again before the transfer.
        forms::fareNormal();
        Frm_EMailProperties d(this);
        d.exec();
        a = EPostaAyarlariniOku();
        if (!a.tamam()) return Sonuc::Gonderilmedi;
        forms::fareBekle();
    }
    const http::MailMessage ileti = EPostaIletisi(a, msgTo, msgSubject, msgText, fName);

    // Set before processEvents() below, since events handled there could otherwise start another
    // send or close the window.
    gonderiliyor_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd_Send, Command1, Command2, Cmd_Exit}) w->setEnabled(false);
    Fra_Status->show();
    Fra_Status->raise();
    List1->clear();
    // Lets the status frame be painted before the transfer begins.
    QCoreApplication::processEvents();

    http::SmtpSender gonderici;
    // The callbacks capture `this`, and `gonderici` is a local that ends with this call, so none
    // of them outlives the window.
    gonderici.onStatus = [this](const QString& satir) { listeyeEkle(satir); };
    gonderici.onSendFailed = [this](const QString& aciklama) {
        listeyeEkle(aciklama);
        listeyeEkle(kGonderilemedi);
        forms::fareNormal();
        sys::msgBox(QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\n") + aciklama, sys::vbOKOnly, sys::programTitle(),
                    this);
    };
    gonderici.onSendSuccessful = [this] {
        listeyeEkle(kGonderildi);
        forms::fareNormal();
        sys::msgBox(QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"), sys::vbExclamation, sys::programTitle(),
                    this);
    };
    const http::SmtpResult r = gonderici.send(ileti);

    gonderiliyor_ = false;
    // Cmd_Send is left out because its state depends on the recipient; dugmeKurali() sets it, and
    // needs `gonderiliyor_` cleared first.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Cmd_Exit}) w->setEnabled(true);
    dugmeKurali();
    Fra_Status->setAutoFillBackground(true);
    Fra_Status->hide();
    if (r.sent) return Sonuc::Gonderildi;
    if (r.reached) return Sonuc::Reddedildi;
    // Nothing reached a server: say why and keep the message for another try.
    forms::fareNormal();
    sys::msgBox(QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\n") + r.explanation, sys::vbOKOnly, sys::programTitle(),
                this);
    return Sonuc::Ulasilamadi;
}

}  // namespace maintenance
