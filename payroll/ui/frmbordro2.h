#pragma once
// "Öğrenci Bordrosu (Yeni yönetmeliğe göre)": the boarding students of the
// archive mode's year file with expense amounts on their boarding row,
// optionally of a building, floor and room and a range of boarding numbers;
// per row the six expenses, the accrual total, stamp duty and other
// deductions at the two rates, their total and the amount payable; under
// the grid the totals of the ticked rows. "&Liste Al" prints the ticked
// rows. The rates, signatories and month come from and go back to
// Bordro.Ini. A changed rate recomputes every listed row. Nothing is written
// to the database.

#include "documents/ui/BelgeListeFormu.h"
#include "payroll/BordroAyarlari.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms { class MaskedEdit; }

namespace payroll {

struct YeniBordroEkrani;

class frmbordro2 : public documents::BelgeListeFormu {
    Q_OBJECT
public:
    explicit frmbordro2(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~frmbordro2() override;

    QLineEdit* MaskEdBox1;          // stamp-duty rate, digits and "."
    forms::MaskedEdit* MaskEdBox2;  // rate of other deductions, "#.###"
    QLineEdit* txt_mutemet;
    QLineEdit* txt_MutemetUnvani;
    QLineEdit* txtbirimamiri;
    QLineEdit* txtbirimamiriunvani;
    QLineEdit* txt_tahakkuk;
    QLineEdit* TXT_bordro_ayi;
    forms::MaskedEdit* msk_tarih;
    QPushButton* CmdYuvarla;        // "&Yuvarlama Bilgileri": kept without an action
    grid::GridView* vaSpread1;      // the totals row

    // The rounding choices read at opening; no amount is rounded by them.
    YuvarlamaBilgileri yuvarlama;

    grid::Grid& toplamlar() const;
    void BilgiOku();
    // False, nothing stored, when a typed text cannot be stored as it stands.
    bool BilgiYaz();
    // The totals row over the ticked rows.
    void ToplamlariYaz();
    // A rate box was left: every listed row takes the new rates (a rate that
    // is not a number is refused with a message and changes nothing).
    void OranDegisti();
    YeniBordroEkrani ekran() const;

protected:
    bool listelenebilir() override;
    void ListeAl() override;
    void done(int sonuc) override;

private:
    bool oranlarGecerli();
};

}  // namespace payroll
