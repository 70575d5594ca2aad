#pragma once
// "Öğrenci Bordrosu": the students receiving aid of the archive mode's year
// file, optionally of a building, floor and room and a range of boarding
// numbers, with gross, stamp duty and net per row. The user unticks, edits
// a gross or a stamp duty, types the month and the two signatories, and
// "&Liste Al" numbers the ticked rows in pages of 26 and prints the payroll.
// The rate, names and month come from and go back to Bordro.Ini. A changed
// rate recomputes every listed row. Nothing is written to the database.

#include "payroll/ui/BordroFormu.h"

namespace payroll {

class Frm_Ogr_Bordrosu : public BordroFormu {
    Q_OBJECT
public:
    explicit Frm_Ogr_Bordrosu(const QString& dugum = QString(), QWidget* parent = nullptr);

    QLineEdit* MaskEdBox1;        // stamp-duty rate

protected:
    QString oranMetni() const override;
    void oranYaz(const QString& kayitli) override;
    QString listeTarihi() const override;
};

}  // namespace payroll
