#pragma once
// "Sabit Bilgiler": the message settings of the year (country code, digit
// counts of the phone numbers, the gateway account, messages per request),
// the first row of SabitBilgiler in the year file KONAKLIK.MDB. The save
// needs the write right of the screen's node; a refused or failed save keeps
// the edits, still marked changed.

#include "platform/forms/Dialog.h"
#include "sms/VodAyarlari.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sms {

class frm_SMSSabitBilgiler : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_SMSSabitBilgiler(const QString& dugum, QWidget* parent = nullptr);

    // "Ka&ydet"; true when stored.
    bool Command1_Click();
    // "Nerko Mesaj &Hizmetleri": the account page in the browser.
    void Command3_Click();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return Command1_Click(); }
    forms::SaveQuestion saveQuestion() const override;

    QLineEdit* Txt_UlkeKodu = nullptr;
    QLineEdit* Txt_GSMKoduHane = nullptr;
    QLineEdit* Txt_GSMNoHane = nullptr;
    QLineEdit* Txt_SMSUser = nullptr;
    QLineEdit* Txt_SMSPass = nullptr;
    QRadioButton* OpPaket[6] = {};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    static constexpr int kPaketler[6] = {100, 75, 50, 40, 25, 10};

private:
    void SabitBilgiler_Oku();

    QString dugum_;
    VodAyarlari ayarlar_;  // the settings in force (as last read or saved)
    SmsAyarHafizasi hafiza_;  // the row shown, as loaded
};

}  // namespace sms
