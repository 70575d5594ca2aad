/*
 * Shows the recipients of one send, with counters, and runs the send when asked. The VodGonderimi
 * object owned by the dialog holds the list and the progress; the grid and the counters are
 * redrawn from it. Cmd_SendSMS_Click checks the right and the server address, then hands gonder()
 * the request function, the log writer and the redraw. Each request runs on its own thread while
 * istek() waits in a local event loop, so the window keeps painting. SmsGonder wraps all this in a
 * modal call.
 */
#include "sms/ui/frm_SendSms.h"

#include "core/Yetki.h"
#include "platform/grid/GridView.h"
#include "platform/http/HttpClient.h"
#include "platform/sys/Prompter.h"
#include "sms/VodGecidi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <thread>

namespace sms {

namespace {

QLabel* Etiket(QWidget* ata, const QString& metin, const QString& ad = QString())
{
    auto* e = new QLabel(metin, ata);
    if (!ad.isEmpty()) e->setObjectName(ad);
    return e;
}

// A coloured square standing for the outcome of the last request.
QLabel* Resim(QWidget* ata, const QString& ad, const char* renk)
{
    auto* e = Etiket(ata, QString(), ad);
    e->setStyleSheet(QStringLiteral("background:%1; border:1px solid #404040;").arg(QLatin1String(renk)));
    return e;
}

}  // namespace

// An empty kayitId is replaced by a new one from YeniKayitID(); a given one is used as it is. The
// list is moved into gonderim_, so the body must not read `liste`. The server settings are taken
// once here and serve all requests of this dialog.
frm_SendSms::frm_SendSms(AliciListesi liste, int method, const QString& mesajTuru, const VodAyarlari& ayarlar,
                         const QString& dugum, QWidget* parent, const QString& kayitId)
    : forms::Dialog(parent),
      gonderim_(std::make_unique<VodGonderimi>(std::move(liste), method, mesajTuru,
                                               kayitId.isEmpty() ? YeniKayitID() : kayitId, ayarlar)),
      sunucu_(VodSunucusunuOku()),
      dugum_(dugum)
{
    setObjectName(QStringLiteral("frm_SendSms"));
    setWindowTitle(QStringLiteral("VOD Gönder - (%1 mesaja göre gönderim)").arg(ayarlar.SmsPaket));
    setClientSizeTwips(11600, 7400);

    vaSpread1 = new grid::GridView(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    placeTwips(vaSpread1, 60, 60, 11480, 4700);
    grid::Grid& g = izgara();
    // Column c takes entry c - 1. listeyiYaz fills its cells in the same order, so a column moved
    // here has to move there too.
    const std::pair<const char*, double> kolonlar[] = {{"No.", 6},  {"Adı", 12},   {"Soyadı", 12}, {"Sınıf", 6},
                                                       {"Kime", 4}, {"GSM", 13},   {"Mesaj", 40},  {"Durum", 5}};
    g.setMaxCols(8);
    g.setColWidth(0, 4);
    for (int c = 1; c <= 8; ++c) {
        g.setHeaderText(c, QString::fromUtf8(kolonlar[c - 1].first));
        g.setColWidth(c, kolonlar[c - 1].second);
        g.setLocked(-1, c, true);
    }

    auto* Frame3 = new QGroupBox(this);
    placeTwips(Frame3, 60, 4800, 4300, 1250);
    const char* basliklar[3] = {"Toplam VOD Sayısı", "İşlenen VOD Sayısı", "Kalan VOD Sayısı"};
    // Addresses of the label members, so that the loop can create each label and store it in its
    // field. The three arrays have to keep the same order.
    QLabel** sayaclar[3] = {&Lbl_SMSCount, &Lbl_SMSGonderilen, &Lbl_SMSGonderilemeyen};
    const char* adlar[3] = {"Lbl_SMSCount", "Lbl_SMSGonderilen", "Lbl_SMSGonderilemeyen"};
    for (int i = 0; i < 3; ++i) {
        placeTwips(Etiket(Frame3, QString::fromUtf8(basliklar[i])), 120, 150 + i * 350, 2300, 300);
        *sayaclar[i] = Etiket(Frame3, QStringLiteral("0"), QLatin1String(adlar[i]));
        (*sayaclar[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(*sayaclar[i], 2500, 150 + i * 350, 1500, 300);
    }

    Picture1 = Etiket(this, QStringLiteral("Mesajınız Gönderiliyor\nLütfen Bekleyiniz"), QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setStyleSheet(QStringLiteral("background:#FFFFC8; border:1px solid #808080; font-weight:bold;"));
    placeTwips(Picture1, 4500, 4850, 3000, 1100);
    Picture1->hide();

    // These two squares report the outcome and stay hidden until a send has run; Image1 and Image2
    // below are the fixed legend in the same colours.
    Frame1 = Resim(this, QStringLiteral("Frame1"), "#20A040");
    placeTwips(Frame1, 7700, 4900, 500, 400);
    Frame2 = Resim(this, QStringLiteral("Frame2"), "#D03030");
    placeTwips(Frame2, 7700, 5450, 500, 400);
    Frame1->hide();
    Frame2->hide();
    auto* Picture2 = new QWidget(this);
    placeTwips(Picture2, 8250, 4900, 3200, 1000);
    placeTwips(Resim(Picture2, QStringLiteral("Image1"), "#20A040"), 0, 70, 300, 260);
    placeTwips(Etiket(Picture2, QStringLiteral("Gönderilen Mesaj"), QStringLiteral("Label3")), 400, 50, 2700, 300);
    placeTwips(Resim(Picture2, QStringLiteral("Image2"), "#D03030"), 0, 620, 300, 260);
    placeTwips(Etiket(Picture2, QStringLiteral("Gönderilmeyen Mesaj"), QStringLiteral("Label5")), 400, 600, 2700, 300);

    Cmd_SendSMS = new QPushButton(QStringLiteral("VOD &Gönder"), this);
    Cmd_SendSMS->setObjectName(QStringLiteral("Cmd_SendSMS"));
    placeTwips(Cmd_SendSMS, 6200, 6150, 2600, 500);
    Cmd_Exit = new QPushButton(QStringLiteral("Çı&kış"), this);
    Cmd_Exit->setObjectName(QStringLiteral("Cmd_Exit"));
    placeTwips(Cmd_Exit, 8950, 6150, 2600, 500);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    placeTwips(StatusBar1, 0, 6800, 11600, 600);

    connect(Cmd_SendSMS, &QPushButton::clicked, this, &frm_SendSms::Cmd_SendSMS_Click);
    connect(Cmd_Exit, &QPushButton::clicked, this, &QDialog::reject);
    listeyiYaz();
    sayaclariYaz();
}

frm_SendSms::~frm_SendSms() = default;

grid::Grid& frm_SendSms::izgara() const { return *vaSpread1->grid(); }

// Qt sends this event at each showing, not just the first, so etkinlestir() can run more than once
// for one dialog.
void frm_SendSms::showEvent(QShowEvent* e)
{
    gonderim_->etkinlestir();
    forms::Dialog::showEvent(e);
}

// Ignores closing during a send: gonder() is then still on the stack, with callbacks that use this
// dialog. The exit button is connected here, and QDialog routes Esc here as well.
void frm_SendSms::reject()
{
    if (gonderim_->calisiyor()) return;
    forms::Dialog::reject();
}

// Rewrites the whole grid from the list. Grid rows count from 1 and the list from 0, so row 1
// shows l[0]; an empty list gives no rows.
void frm_SendSms::listeyiYaz()
{
    grid::Grid& g = izgara();
    const AliciListesi& l = gonderim_->liste();
    g.beginUpdate();
    g.setMaxRows(int(l.size()));
    for (int r = 1; r <= l.size(); ++r) {
        const Alici& a = l[r - 1];
        const QString hucreler[8] = {a.no, a.adi, a.soyadi, a.sinif, a.kime, a.gsm, a.mesaj, a.durum};
        for (int c = 1; c <= 8; ++c) g.setText(r, c, hucreler[c - 1]);
        // A sent row stands out in green.
        g.setBackColor(r, 8, a.durum == QLatin1String("1") ? 0x80E080 : 0xFFFFFF);
    }
    g.endUpdate();
}

void frm_SendSms::sayaclariYaz()
{
    Lbl_SMSCount->setText(QString::number(gonderim_->toplam()));
    Lbl_SMSGonderilen->setText(QString::number(gonderim_->gonderilen()));
    Lbl_SMSGonderilemeyen->setText(QString::number(gonderim_->kalan()));
}

// Sends one request on a worker thread but returns its answer like a plain call. The worker stores
// the answer and then queues quit() for the waiting loop. Because the call is queued, an answer
// that comes before exec() has started is not lost: it is delivered once the loop runs.
QString frm_SendSms::istek(const QString& metod, const QString& numaralar, const QString& mesajlar)
{
    const VodSunucusu sunucu = sunucu_;
    const VodGonderimi& g = *gonderim_;
    // Copied before the thread starts, so the worker reads these locals and not the dialog's
    // members.
    const QString kullanici = g.ayarlar().SmsKullanici, sifre = g.ayarlar().SmsSifre, tur = g.mesajTuru();
    QString yanit;
    QEventLoop bekle;
    std::thread is([&] {
        http::HttpClient istemci;
        istemci.setLimits({sunucu.baglantiSn, sunucu.toplamSn});
        yanit = SmsWsGonder(istemci, sunucu, kullanici, sifre, metod, tur, numaralar, mesajlar);
        QMetaObject::invokeMethod(&bekle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The window repaints meanwhile but takes no clicks or keys.
    bekle.exec(QEventLoop::ExcludeUserInputEvents);
    // The worker holds references to the locals of this function, so it must have ended before
    // they go. Destroying a std::thread that was not joined would also end the program.
    is.join();
    return yanit;
}

// The checks come before anything in the window changes, so a refusal leaves the buttons and the
// outcome squares as they were. A running send or an empty list returns without a word.
void frm_SendSms::Cmd_SendSMS_Click()
{
    if (gonderim_->calisiyor() || gonderim_->toplam() == 0) return;
    if (!core::YazmaYetkisiniSor(dugum_, this)) return;
    if (sunucu_.adres.trimmed().isEmpty()) {
        sys::msgBox(SunucuAyarlanmamisMetni(u"adres"), sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    if (!GuvenliAdresMi(sunucu_.adres)) {
        sys::msgBox(GuvensizAdresMetni(u"adres"), sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    Frame1->hide();
    Frame2->hide();
    Cmd_SendSMS->setEnabled(false);
    Cmd_Exit->setEnabled(false);
    Picture1->show();
    // Lets the notice and the disabled buttons paint before the first request; leaving user input
    // out keeps a click from being handled at this point.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The three texts passed on to istek() are the method, the numbers and the messages, in that
    // order. The last callback redraws the list and the counters, then lets them paint while the
    // send goes on.
    const GecisSonucu s = gonderim_->gonder(
        [this](const QString& m, const QString& n, const QString& t) { return istek(m, n, t); },
        VodDbLogYazici(), [this] {
            listeyiYaz();
            sayaclariYaz();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });

    Picture1->hide();
    StatusBar1->showMessage(s.durumMetni);
    // Three outcomes follow. Not started: both squares stay hidden and the send button stays off.
    // Started and all gone: green, button off. Started with some left: red, and the button comes
    // back for another try.
    const bool basarisiz = s.basladi && !s.hepsiGitti;
    (basarisiz ? Frame2 : Frame1)->setVisible(s.basladi);
    Cmd_Exit->setEnabled(true);
    Cmd_SendSMS->setEnabled(basarisiz);
    if (s.mesajKutusu)
        sys::msgBox(kGonderilemediMetni.toString(), sys::vbInformation, kGonderilemediBasligi.toString(), this);
    if (!s.logHatalari.isEmpty()) sys::msgBox(kLogYazilamadiMetni.toString(), sys::vbCritical, windowTitle(), this);
}

// An empty list returns false without opening the dialog. Otherwise the result is read after
// exec(), while the dialog object still exists, since gonderim() belongs to it.
bool SmsGonder(const AliciListesi& liste, int method, const QString& mesajTuru, const VodAyarlari& ayarlar,
               const QString& dugum, QWidget* sahip)
{
    if (liste.isEmpty()) return false;
    frm_SendSms d(liste, method, mesajTuru, ayarlar, dugum, sahip);
    d.exec();
    return d.gonderim().kabulVar();
}

// Returns a reference to the static, so a caller can assign another opener and later calls will
// get that one; until then it is SmsGonder.
GonderimAcici& gonderimAcici()
{
    static GonderimAcici acici = &SmsGonder;
    return acici;
}

}  // namespace sms
