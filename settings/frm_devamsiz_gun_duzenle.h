#pragma once
// "Devamsızlık Girişleri Düzenleme ": converts the roll-call day-strings of
// a school year to the other attendance mode and stores the new mode, in one
// transaction. tamamlandi() tells the caller whether the conversion ran.

#include "platform/forms/Dialog.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace settings {

class frm_devamsiz_gun_duzenle : public forms::Dialog {
    Q_OBJECT
public:
    // `tamGun`: the mode of the year before the switch.
    frm_devamsiz_gun_duzenle(const QString& ogretimYili, bool tamGun, QWidget* parent = nullptr);

    QLabel* lbl_aciklama;
    QCheckBox* Check1;
    QPushButton* cmd_devam;
    QPushButton* cmd_cikis;
    QProgressBar* ProgressBar1;

    void cmd_devam_Click();
    void cmd_cikis_Click();
    bool tamamlandi() const { return tamamlandi_; }

private:
    QString yil_;
    bool tamGun_;
    bool tamamlandi_ = false;
};

}  // namespace settings
