#pragma once
// "VOD Gönder": the dialog every text message of the program leaves through.
// A message screen fills its list and opens it with SmsGonder; "VOD &Gönder"
// sends the rows not yet sent in requests of the package size, marks each
// accepted request's rows at once and logs them in VOD.mdb. Sending costs
// money and writes the log: it needs the write right of the node of the
// screen that opened the dialog. The gateway is asked in a worker thread
// while the dialog waits without taking clicks; a pass never starts twice.

#include "platform/forms/Dialog.h"
#include "sms/VodAyarlari.h"
#include "sms/VodGonderimi.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace grid {
class GridView;
class Grid;
}

namespace sms {

class frm_SendSms : public forms::Dialog {
    Q_OBJECT
public:
    frm_SendSms(AliciListesi liste, int method, const QString& mesajTuru, const VodAyarlari& ayarlar,
                const QString& dugum, QWidget* parent = nullptr, const QString& kayitId = QString());
    ~frm_SendSms() override;

    // One send pass ("VOD &Gönder").
    void Cmd_SendSMS_Click();

    const VodGonderimi& gonderim() const { return *gonderim_; }
    grid::Grid& izgara() const;
    QPushButton* Cmd_SendSMS = nullptr;
    QPushButton* Cmd_Exit = nullptr;
    QLabel* Lbl_SMSCount = nullptr;
    QLabel* Lbl_SMSGonderilen = nullptr;
    QLabel* Lbl_SMSGonderilemeyen = nullptr;
    QLabel* Picture1 = nullptr;   // the waiting notice
    QLabel* Frame1 = nullptr;     // an accepted request
    QLabel* Frame2 = nullptr;     // a failed request
    QStatusBar* StatusBar1 = nullptr;

    // Closing waits until a running pass has ended.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void listeyiYaz();
    void sayaclariYaz();
    QString istek(const QString& metod, const QString& numaralar, const QString& mesajlar);

    std::unique_ptr<VodGonderimi> gonderim_;
    VodSunucusu sunucu_;
    QString dugum_;
    grid::GridView* vaSpread1 = nullptr;
};

// Opens the dialog over `sahip` with the list and waits until it closes;
// true when a request of this opening was accepted. An empty list opens
// nothing. The kind is "O" (free text and absence) or "G" (birthday).
bool SmsGonder(const AliciListesi& liste, int method, const QString& mesajTuru, const VodAyarlari& ayarlar,
               const QString& dugum, QWidget* sahip);

// The seam the message screens open the dialog through (tests put a
// recorder in its place).
using GonderimAcici = std::function<bool(const AliciListesi& liste, int method, const QString& mesajTuru,
                                         const VodAyarlari& ayarlar, const QString& dugum, QWidget* sahip)>;
GonderimAcici& gonderimAcici();

}  // namespace sms
