/*
 * Drives one support mailing from choice to outcome. The destinations are read once into yerler_,
 * whose order matches the grid rows, and secili_ holds the chosen index. Command1_Click then runs
 * straight through: permission, destination, mail settings, packing, the user's consent and the
 * send, leaving with its own result at the first step that fails. Packing and sending block the
 * method while events are still pumped, so calisiyor_ keeps a second run from starting and the
 * window from closing in between.
 */
#include "maintenance/ui/Frm_NerkoyaBilgiGonder.h"

#include "core/Yetki.h"
#include "maintenance/DestekGonderimi.h"
#include "maintenance/EPosta.h"
#include "maintenance/ui/Frm_EMailProperties.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/WindowRules.h"
#include "platform/http/SmtpSender.h"
#include "platform/sys/Prompter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace maintenance {

namespace {

const QString kSecimYok = QStringLiteral("Lütfen Bilgilerin Gönderileceği Adresi Seçiniz !!");

}  // namespace

// An empty dugum falls back to kDestekDugumu, so the permission check in Command1_Click has a node
// to ask about.
Frm_NerkoyaBilgiGonder::Frm_NerkoyaBilgiGonder(const QString& dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugum.isEmpty() ? kDestekDugumu : dugum)
{
    setObjectName(QStringLiteral("Frm_NerkoyaBilgiGonder"));
    setWindowTitle(QStringLiteral("NERKO'YA BİLGİ GÖNDERME"));
    setClientSizeTwips(8900, 6500);
    forms::noMinMax(this);

    auto* aciklama = new QLabel(QStringLiteral("Çalışmakta Olduğunuz Okula Ait Bilgiler NERKO BİLGİSAYAR A.Ş'ye "
                                               "gönderilecektir. Bilgileri Gönderen ve Alan Kişilerin İsimlerini "
                                               "Yazmayı Unutmayınız."),
                                this);
    aciklama->setWordWrap(true);
    placeTwips(aciklama, 120, 100, 8660, 520);

    auto* cerceve = new QGroupBox(QStringLiteral("Bilgilerin Gönderileceği Adres"), this);
    placeTwips(cerceve, 120, 660, 8660, 2700);
    vaSpread1 = new QTableWidget(0, 3, cerceve);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setHorizontalHeaderLabels(
        {QStringLiteral("Gönderilecek Yer"), QStringLiteral("E-MAIL Adresi"), QStringLiteral("Seç")});
    vaSpread1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread1->setSelectionBehavior(QAbstractItemView::SelectRows);
    vaSpread1->setSelectionMode(QAbstractItemView::SingleSelection);
    vaSpread1->verticalHeader()->setDefaultSectionSize(20);
    placeTwips(vaSpread1, 120, 280, 8420, 2300);
    vaSpread1->setColumnWidth(0, 250);
    vaSpread1->setColumnWidth(1, 250);
    vaSpread1->setColumnWidth(2, 40);
    // Row i shows entry i, and Command1_Click uses the chosen row as an index into yerler_.
    // Sorting or moving grid rows without the list would send the mail to another destination.
    yerler_ = DestekYerleri();
    vaSpread1->setRowCount(int(yerler_.size()));
    for (int i = 0; i < yerler_.size(); ++i) {
        vaSpread1->setItem(i, 0, new QTableWidgetItem(yerler_.at(i).ad));
        vaSpread1->setItem(i, 1, new QTableWidgetItem(yerler_.at(i).adres));
        // The choice is drawn as "1" or "0" in this column. AdresSec writes to the item of each
        // row without testing for null, so a row must not be added without it.
        vaSpread1->setItem(i, 2, new QTableWidgetItem(QStringLiteral("0")));
        vaSpread1->item(i, 2)->setTextAlignment(Qt::AlignCenter);
    }

    const QString etiketler[] = {QStringLiteral("Bilgiyi Gönderenin Adı"), QStringLiteral("Bilgiyi Alacak Kişi Adı"),
                                 QStringLiteral("Arşiv Parolası (isteğe bağlı)")};
    // Labels sit at 3520, 3940 and 4360 twips. Each input box starts 40 twips higher (3480, 3900,
    // 4320) so that its text lines up with the label.
    for (int i = 0; i < 3; ++i) placeTwips(new QLabel(etiketler[i], this), 120, 3520 + i * 420, 2500, 315);
    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1(0)"));
    placeTwips(Text1_0, 2700, 3480, 4000, 330);
    Text1_1 = new QLineEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1(1)"));
    placeTwips(Text1_1, 2700, 3900, 4000, 330);
    Txt_Parola = new QLineEdit(this);
    Txt_Parola->setObjectName(QStringLiteral("Txt_Parola"));
    Txt_Parola->setEchoMode(QLineEdit::Password);
    placeTwips(Txt_Parola, 2700, 4320, 4000, 330);

    Command1 = new QPushButton(QStringLiteral("&Bilgileri Gönder"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 6900, 3480, 1880, 450);
    Cmd_Email = new QPushButton(QStringLiteral("&E-Mail Ayarlari"), this);
    Cmd_Email->setObjectName(QStringLiteral("Cmd_Email"));
    placeTwips(Cmd_Email, 6900, 3990, 1880, 450);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 6900, 4500, 1880, 450);
    setEscapeButton(Command2);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The frame lies over the destination group, so it needs a filled background; otherwise the
    // grid would show through the progress text.
    Frame3->setAutoFillBackground(true);
    placeTwips(Frame3, 1200, 1400, 6500, 1300);
    Label3 = new QLabel(QStringLiteral("Gönderilecek Bilgiler Hazırlanıyor. Lütfen Bekleyiniz !"), Frame3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    placeTwips(Label3, 120, 250, 6260, 400);
    Lbl_Yuzde = new QLabel(Frame3);
    Lbl_Yuzde->setObjectName(QStringLiteral("Lbl_Yuzde"));
    Lbl_Yuzde->setAlignment(Qt::AlignCenter);
    placeTwips(Lbl_Yuzde, 120, 750, 6260, 350);
    Lbl_Yuzde->hide();
    Frame3->hide();

    Fra_Status = new QGroupBox(QStringLiteral("Durum"), this);
    Fra_Status->setObjectName(QStringLiteral("Fra_Status"));
    Fra_Status->setAutoFillBackground(true);
    placeTwips(Fra_Status, 120, 4800, 8660, 1600);
    List1 = new QListWidget(Fra_Status);
    List1->setObjectName(QStringLiteral("List1"));
    placeTwips(List1, 120, 280, 8420, 1220);
    Fra_Status->hide();

    forms::installEnterNavigation({Text1_0, Text1_1, Txt_Parola});
    // The Enter navigation above covers just the three input boxes; the grid gets its keys through
    // eventFilter.
    vaSpread1->installEventFilter(this);
    // The column is ignored, so a click in any cell chooses its row.
    connect(vaSpread1, &QTableWidget::cellClicked, this, [this](int r, int) { AdresSec(r); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Cmd_Email, &QPushButton::clicked, this, [this] {
        Frm_EMailProperties d(this);
        d.exec();
    });
    connect(Command2, &QPushButton::clicked, this, &Frm_NerkoyaBilgiGonder::reject);
}

// Refuses to close during a run. QDialog sends Esc and the close box through here too, and the
// callbacks of a running pack or send still write to this window's widgets.
void Frm_NerkoyaBilgiGonder::reject()
{
    if (!calisiyor_) forms::Dialog::reject();
}

// Gives the grid its keyboard use: Space chooses the current row and Enter moves on to the next
// control. Returning true keeps the table from handling the key as well. Without a current row,
// currentRow() is -1 and AdresSec ignores it.
bool Frm_NerkoyaBilgiGonder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vaSpread1 && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_Space) {
            AdresSec(vaSpread1->currentRow());
            return true;
        }
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return forms::Dialog::eventFilter(watched, event);
}

// A row outside the grid leaves the previous choice standing. Otherwise the whole mark column is
// rewritten: choosing row 1 of three gives "0", "1", "0".
void Frm_NerkoyaBilgiGonder::AdresSec(int satir)
{
    if (satir < 0 || satir >= vaSpread1->rowCount()) return;
    secili_ = satir;
    for (int r = 0; r < vaSpread1->rowCount(); ++r)
        vaSpread1->item(r, 2)->setText(r == satir ? QStringLiteral("1") : QStringLiteral("0"));
}

int Frm_NerkoyaBilgiGonder::seciliSatir() const
{
    return secili_;
}

void Frm_NerkoyaBilgiGonder::listeyeEkle(const QString& satir)
{
    List1->addItem(satir);
    // Making the newest line current scrolls it into view.
    List1->setCurrentRow(List1->count() - 1);
}

// Switches the window between idle and busy. Once Command1_Click has called it with true, each way
// out must call it with false, or the buttons stay disabled and the window cannot be closed. Going
// idle also restores the preparing text, which the send overwrites, so that the next attempt
// starts with the right message. The final processEvents paints the change before blocking work
// begins.
void Frm_NerkoyaBilgiGonder::calisiyor(bool evet)
{
    calisiyor_ = evet;
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Cmd_Email, Command2}) w->setEnabled(!evet);
    if (evet) {
        forms::fareBekle();
        Frame3->show();
        Frame3->raise();
    } else {
        Frame3->hide();
        Lbl_Yuzde->hide();
        Label3->setText(QStringLiteral("Gönderilecek Bilgiler Hazırlanıyor. Lütfen Bekleyiniz !"));
        forms::fareNormal();
    }
    QCoreApplication::processEvents();
}

Frm_NerkoyaBilgiGonder::Sonuc Frm_NerkoyaBilgiGonder::Command1_Click()
{
    // The disabled button does not cover direct calls to this public method, so the flag is tested
    // here too.
    if (calisiyor_) return Sonuc::Vazgecildi;
    // Puts the normal pointer back before the box opens, since some calls come while the wait
    // pointer is set.
    const auto uyar = [this](const QString& metin, int stil) {
        forms::fareNormal();
        sys::msgBox(metin, stil, stil == sys::vbExclamation ? QString() : sys::programTitle(), this);
    };
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return Sonuc::Yetkisiz;
    if (vaSpread1->rowCount() == 0) {
        uyar(DestekAdresiYokMesaji(), sys::vbExclamation);
        return Sonuc::AdresYok;
    }
    const int satir = seciliSatir();
    if (satir < 0) {
        uyar(kSecimYok, sys::vbExclamation);
        vaSpread1->setFocus();
        return Sonuc::Secilmedi;
    }
    // Copied before any events are pumped. The grid stays enabled during the run, so a later click
    // may change secili_, but the question and the mail keep the same destination.
    const DestekYeri yer = yerler_.at(satir);

    // The settings are settled before anything is packed.
    EPostaAyarlari a = EPostaAyarlariniOku();
    if (!a.tamam()) {
        Frm_EMailProperties d(this);
        d.exec();
        // How the settings window was closed does not matter: the stored settings are read again
        // and they alone decide.
        a = EPostaAyarlariniOku();
        if (!a.tamam()) {
            uyar(QStringLiteral("E-Mail ayarları (SMTP Server, Adı Soyadı, E-Mail adresi) eksik; "
                                "hiçbir bilgi gönderilmedi."),
                 sys::vbOKOnly);
            return Sonuc::AyarEksik;
        }
    }

    calisiyor(true);
    // Stays in scope until the method returns, and so outlasts the send that uses its archive.
    DestekPaketi paket;
    const bool paketlendi = paket.hazirla(Txt_Parola->text(), [this](int yuzde) {
        // The sign comes first here, so 40 shows as "%40"; the label appears with the first
        // reported value.
        Lbl_Yuzde->setText(QStringLiteral("%") + QString::number(yuzde));
        Lbl_Yuzde->show();
        QCoreApplication::processEvents();
    });
    if (!paketlendi) {
        calisiyor(false);
        uyar(QStringLiteral("Yedek alınacak verilerin ön izlemesinde hata oluşmuştur.\r\n\r\n") + paket.hata()
                 + QStringLiteral("\r\n\r\nBilgiler gönderilmedi. Lütfen bir süre sonra tekrar deneyiniz."),
             sys::vbOKOnly);
        return Sonuc::Paketlenemedi;
    }
    forms::fareNormal();
    // "No" is the default button, so a hasty Enter sends nothing. Any answer other than vbYes
    // counts as a refusal.
    if (sys::msgBox(DestekSorusu(paket, yer), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2,
                    sys::programTitle(), this)
        != sys::vbYes) {
        calisiyor(false);
        return Sonuc::Vazgecildi;
    }
    forms::fareBekle();

    Label3->setText(QStringLiteral("BİLGİLER GÖNDERİLİYOR !"));
    Fra_Status->show();
    Fra_Status->raise();
    // After a failed connection the window stays open, so lines of the previous attempt may still
    // be in the list.
    List1->clear();
    QCoreApplication::processEvents();

    http::SmtpSender gonderici;
    gonderici.onStatus = [this](const QString& s) { listeyeEkle(s); };
    gonderici.onProgress = [this](int yuzde) { Label3->setText(QString::number(yuzde) + QStringLiteral("% Gönderildi.")); };
    // The callbacks must be set before send(). This one and the next hold uyar by reference, which
    // works because gonderici is a local too and send() returns its result before the method ends.
    // Their message boxes open while the window is still marked busy.
    gonderici.onSendFailed = [this, &uyar](const QString& aciklama) {
        listeyeEkle(aciklama);
        listeyeEkle(QStringLiteral("MAİL GÖNDERİLEMEDİ."));
        uyar(QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n") + aciklama, sys::vbOKOnly);
    };
    gonderici.onSendSuccessful = [this, &uyar] {
        listeyeEkle(QStringLiteral("BİLGİLERİNİZ GÖNDERİLMİŞTİR."));
        uyar(QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"), sys::vbExclamation);
    };
    const http::SmtpResult r = gonderici.send(DestekIletisi(a, yer, Text1_0->text(), Text1_1->text(), paket.arsiv()));
    // Status and busy state are cleared before the outcome is handled, so the window is usable
    // again if it stays open.
    Fra_Status->hide();
    calisiyor(false);
    // A server that answered ends the matter even when it refused the mail: the window closes with
    // accept() in both cases. The dialog code therefore does not tell success from refusal; the
    // returned Sonuc does.
    if (r.sent || r.reached) {
        accept();
        return r.sent ? Sonuc::Gonderildi : Sonuc::Reddedildi;
    }
    // No server answered: say why and leave the screen for another try.
    uyar(QStringLiteral("MAİL GÖNDERİLEMEDİ !(") + r.explanation + u')', sys::vbExclamation);
    return Sonuc::Ulasilamadi;
}

}  // namespace maintenance
