#pragma once
// "Yuvarlama Bilgileri": the three rounding choices of the payrolls (gross,
// stamp duty, net), each round up, round down or none, with its amount.
// "Kayıt" stores them in Bordro.Ini and leaves the screen open; "Kapat"
// closes without storing.

#include "payroll/BordroAyarlari.h"
#include "platform/forms/Dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace payroll {

class FrmYuvarlama : public forms::Dialog {
    Q_OBJECT
public:
    explicit FrmYuvarlama(const QString& dugum = QString(), QWidget* parent = nullptr);

    QLineEdit* TxtBrutYuvarlama;
    QCheckBox* ChkBrutYukari;
    QCheckBox* ChkBrutAsagi;
    QLineEdit* TxtDamgaYuvarlama;
    QCheckBox* ChkDamgaYukari;
    QCheckBox* ChkDamgaAsagi;
    QLineEdit* TxtNetYuvarlama;
    QCheckBox* ChkNetYukari;
    QCheckBox* ChkNetAsagi;
    QPushButton* CmdKayit;
    QPushButton* CmdKapat;

    void BilgiOku();
    bool BilgiYaz();
    YuvarlamaKutulari kutular() const;

    // The boxes' state of the last read or save: closing with other boxes
    // asks first.
    QStringList editState() const override;
    bool saveChanges() override;
};

}  // namespace payroll
