#pragma once
// "Bilgilerin Yedeklenmesi": packs the year's databases with a copy of the
// settings into the archive of one of nine slots, to the default backup
// folder, a chosen folder or the removable media set in linux.conf. Nothing
// works before the signed-in user has typed their own password again.

#include "platform/forms/Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace maintenance {

class SifreSatiri;

class frmYedekAl : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmYedekAl(const QString& dugum, QWidget* parent = nullptr);
    // The opener of the screen table: needs the write right of `dugum`.
    static void ac(QWidget* sahip, const QString& dugum);

    // One backup into `slot` (1-9).
    void kaydet(int slot);
    void Command1_Click();  // "...": the target folder

    SifreSatiri* sifre = nullptr;
    QLabel* Label4 = nullptr;     // free space
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* Txt_Path = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* txtArsivSifresi = nullptr;
    QPushButton* cmdYedekAl[9] = {};
    QTableWidget* vaSpread1 = nullptr;
    QLabel* Lbl_Yuzde = nullptr;
    QPushButton* cmdCikis = nullptr;

private:
    void kilitle(bool kilitli);
    void Yedek_Goster();

    QString varsayilan_;
    QString tasinabilir_;
    QWidget* Frame2 = nullptr;
    QWidget* Frame3 = nullptr;
    QWidget* Fra_Path = nullptr;
};

}  // namespace maintenance
