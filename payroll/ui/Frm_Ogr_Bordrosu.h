#pragma once
// "Öğrenci Bordrosu": the students receiving aid of the archive mode's year
// file, optionally of a building, floor and room and a range of boarding
// numbers, with gross, stamp duty and net per row. The user unticks, edits
// a gross or a stamp duty, types the month and the two signatories, and
// "&Liste Al" numbers the ticked rows in pages of 26 and prints the payroll.
// The rate, names and month come from and go back to Bordro.Ini. A changed
// rate recomputes every listed row. Nothing is written to the database.

#include "documents/ui/BelgeListeFormu.h"
#include "payroll/BordroAyarlari.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms { class MaskedEdit; }

namespace payroll {

struct BordroEkrani;

class Frm_Ogr_Bordrosu : public documents::BelgeListeFormu {
    Q_OBJECT
public:
    explicit Frm_Ogr_Bordrosu(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~Frm_Ogr_Bordrosu() override;

    QLineEdit* MaskEdBox1;        // stamp-duty rate
    QLineEdit* txt_mutemet;
    QLineEdit* txt_tahakkuk;
    QLineEdit* TXT_bordro_ayi;
    forms::MaskedEdit* msk_tarih;
    QPushButton* CmdYuvarla;      // "&Yuvarlama Bilgileri": kept without an action
    QLabel* Label1[5] = {};

    // The rounding choices read at opening; no amount is rounded by them.
    YuvarlamaBilgileri yuvarlama;

    void BilgiOku();
    void BilgiYaz();
    // Recomputes a row after the user changed one of its cells.
    void SatirHesapla(int satir, int kolon);
    // The rate box changed: every listed row takes the new rate.
    void OranDegisti();
    // What the layout reads from this screen besides the grid.
    BordroEkrani ekran() const;

    struct Kaynak;

protected:
    Frm_Ogr_Bordrosu(std::shared_ptr<Kaynak> k, QWidget* parent);
    void ListeAl() override;
    void done(int sonuc) override;

private:
    std::shared_ptr<Kaynak> kaynak_;
    bool hesaplaniyor_ = false;
};

}  // namespace payroll
