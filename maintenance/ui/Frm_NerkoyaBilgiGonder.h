#pragma once
// "NERKO'YA BİLGİ GÖNDERME": packs the current year's databases with a copy
// of the settings (without the users) and mails the archive to the support
// destination chosen in the grid, through the SMTP settings of the e-mail
// window. The destinations come from destek.lst (none built in). Nothing
// leaves before the user has seen what is packed and where it goes and has
// said yes; a failed packing sends nothing. The prepared files are removed
// once the send is over, whatever its outcome.

#include "maintenance/DestekGonderimi.h"
#include "platform/forms/Dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace maintenance {

class Frm_NerkoyaBilgiGonder : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_NerkoyaBilgiGonder(const QString& dugum, QWidget* parent = nullptr);

    // Makes the row the only chosen one; the heading row (-1) changes nothing.
    void AdresSec(int satir);
    // The chosen row, -1 for none.
    int seciliSatir() const;

    enum class Sonuc { Yetkisiz, AdresYok, Secilmedi, AyarEksik, Paketlenemedi, Vazgecildi, Ulasilamadi,
                       Reddedildi, Gonderildi };
    // "&Bilgileri Gönder"; the outcome for those who drive the screen.
    Sonuc Command1_Click();

    QTableWidget* vaSpread1 = nullptr;
    QLineEdit* Text1_0 = nullptr;   // the sender's name
    QLineEdit* Text1_1 = nullptr;   // the receiver's name
    QLineEdit* Txt_Parola = nullptr;  // optional archive password
    QPushButton* Command1 = nullptr;
    QPushButton* Cmd_Email = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Lbl_Yuzde = nullptr;
    QGroupBox* Fra_Status = nullptr;
    QListWidget* List1 = nullptr;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listeyeEkle(const QString& satir);
    void calisiyor(bool evet);

    QString dugum_;
    bool calisiyor_ = false;
    // The destinations the grid shows, row by row, and the one chosen: the
    // mail goes to what was read, not to what a cell shows.
    QList<DestekYeri> yerler_;
    int secili_ = -1;
};

}  // namespace maintenance
