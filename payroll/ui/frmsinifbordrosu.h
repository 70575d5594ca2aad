#pragma once
// "Sınıf Bazında Öğrenci Bordroları": the aid payroll of one class. The
// students receiving aid of the archive mode's year file, of the class
// chosen in "Öğrenci Sınıfı" (every class when it is empty) and a range of
// boarding numbers, with gross, stamp duty and net per row; "&Liste Al"
// numbers the ticked rows in pages of 26 and prints the class payroll. The
// rate box has the pattern "#.###"; the rate, names and month come from and
// go back to Bordro.Ini. A changed rate recomputes every listed row.
// Nothing is written to the database.

#include "payroll/ui/BordroFormu.h"

class QComboBox;

namespace payroll {

class frmsinifbordrosu : public BordroFormu {
    Q_OBJECT
public:
    explicit frmsinifbordrosu(const QString& dugum = QString(), QWidget* parent = nullptr);

    QComboBox* cmbogrencibordrosu;  // the class
    forms::MaskedEdit* MaskEdBox1;  // stamp-duty rate, "#.###"

    // The classes of every student of the year file, each once.
    void SinifListesiDoldur();

protected:
    QString oranMetni() const override;
    void oranYaz(const QString& kayitli) override;
    QString listeTarihi() const override;
    // A rate that is not a number is refused with a message naming the box.
    bool oranGecerli() override;
    documents::ListeKosulu ekKosul() const override;
    bool listelenebilir() override;
};

}  // namespace payroll
