#pragma once
// The aid payroll screens' common part: the payroll's grid (tick, number,
// name, gross, stamp duty, net) filled from the students receiving aid, with
// the rate, month, the two signatories and the list date in boxes under the
// grid. The rate, names and month come from Bordro.Ini at opening and go back
// to it on "&Liste Al" and on closing; a changed rate recomputes every listed
// row, an edited gross or stamp duty its own row. "&Liste Al" numbers the
// ticked rows in pages of 26 and prints the payroll. Nothing is written to
// the database.
//
// A screen makes its rate box in Frame5 (a plain or a masked box), hands it
// to kutulariKur(), says how its rate and list date read, and calls
// BilgiOku() when it stands.

#include "documents/ui/BelgeListeFormu.h"
#include "payroll/BordroAyarlari.h"
#include "payroll/OgrenciBordrosuRaporu.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms { class MaskedEdit; }

namespace payroll {

class BordroFormu : public documents::BelgeListeFormu {
    Q_OBJECT
public:
    QLineEdit* txt_mutemet = nullptr;
    QLineEdit* txt_tahakkuk = nullptr;
    QLineEdit* TXT_bordro_ayi = nullptr;
    forms::MaskedEdit* msk_tarih = nullptr;
    QPushButton* CmdYuvarla = nullptr;  // "&Yuvarlama Bilgileri": kept without an action
    QLabel* Label1[5] = {};

    // The rounding choices read at opening; no amount is rounded by them.
    YuvarlamaBilgileri yuvarlama;

    void BilgiOku();
    // Stores the boxes; false, nothing stored, when a typed text cannot be
    // stored as it stands (its box then has the message and the focus).
    bool BilgiYaz();
    // Recomputes a row after the user changed one of its cells.
    void SatirHesapla(int satir, int kolon);
    // The rate box was left: every listed row takes the new rate (unless the
    // screen refuses the rate).
    void OranDegisti();
    // What the layout reads from this screen besides the grid.
    BordroEkrani ekran() const;

protected:
    // The payroll's list settings under the caption; rows are filled with the
    // rate the screen's box holds when it lists.
    BordroFormu(const QString& baslik, documents::BelgeListeAyarlari a, OgrenciBordrosuRaporu::Tur tur,
                QWidget* parent);

    // Places the screen's rate box and makes the payroll's other boxes.
    void kutulariKur(QLineEdit* oranKutusu);

    // The rate as the settings store it, and the stored rate into the box.
    virtual QString oranMetni() const = 0;
    virtual void oranYaz(const QString& kayitli) = 0;
    // The list date as printed.
    virtual QString listeTarihi() const = 0;
    // A rate the screen will not list or print with gets its message here.
    virtual bool oranGecerli() { return true; }

    void ListeAl() override;
    void done(int sonuc) override;

private:
    QLineEdit* oranKutusu_ = nullptr;
    OgrenciBordrosuRaporu::Tur tur_;
    bool hesaplaniyor_ = false;
};

}  // namespace payroll
