#pragma once
// "Sınıf Bazında Öğrenci Bordroları": the aid payroll of one class. The
// students receiving aid of the archive mode's year file, of the class
// chosen in "Öğrenci Sınıfı" (every class when it is empty) and a range of
// boarding numbers, with gross, stamp duty and net per row; "&Liste Al"
// numbers the ticked rows in pages of 26 and prints the class payroll. The
// rate box has the pattern "#.###"; the rate, names and month come from and
// go back to Bordro.Ini. A changed rate recomputes every listed row.
// Nothing is written to the database.

#include "documents/ui/BelgeListeFormu.h"
#include "payroll/BordroAyarlari.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace forms { class MaskedEdit; }

namespace payroll {

struct BordroEkrani;

class frmsinifbordrosu : public documents::BelgeListeFormu {
    Q_OBJECT
public:
    explicit frmsinifbordrosu(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~frmsinifbordrosu() override;

    QComboBox* cmbogrencibordrosu;  // the class
    forms::MaskedEdit* MaskEdBox1;  // stamp-duty rate, "#.###"
    QLineEdit* txt_mutemet;
    QLineEdit* txt_tahakkuk;
    QLineEdit* TXT_bordro_ayi;
    forms::MaskedEdit* msk_tarih;
    QPushButton* CmdYuvarla;        // "&Yuvarlama Bilgileri": kept without an action
    QLabel* Label1[5] = {};

    // The rounding choices read at opening; no amount is rounded by them.
    YuvarlamaBilgileri yuvarlama;

    // The classes of every student of the year file, each once.
    void SinifListesiDoldur();
    void BilgiOku();
    void BilgiYaz();
    void SatirHesapla(int satir, int kolon);
    // The rate box was left: every listed row takes the new rate (a rate
    // that is not a number is refused with a message and changes nothing).
    void OranDegisti();
    BordroEkrani ekran() const;

protected:
    documents::ListeKosulu ekKosul() const override;
    bool listelenebilir() override;
    void ListeAl() override;
    void done(int sonuc) override;

private:
    bool oranGecerli();
    bool hesaplaniyor_ = false;
};

}  // namespace payroll
