#pragma once
// "Devamsızlık Mesajı": the guardians of the students with counted absences
// get their totals; in the home-leave mode the guardians of the students on
// home leave on a chosen date get a notice. Every ticked row gets a text of
// its own; a text too long for one message is announced before it goes out
// cut.

#include "sms/ui/AliciEkrani.h"

class QCheckBox;

namespace forms {
class MaskedEdit;
}

namespace sms {

class frmdevamsizlikmesaji : public AliciEkrani {
    Q_OBJECT
public:
    explicit frmdevamsizlikmesaji(const QString& dugum, QWidget* parent = nullptr);

    QCheckBox* chkEvci = nullptr;
    forms::MaskedEdit* txtTarih = nullptr;

    // The message of a row as the screen's state builds it now.
    QString DevamsizlikMetni(int satir) const;

protected:
    bool aramaUygun() override;
    QVector<VodOgrencisi> ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f) override;
    void ekKolonlariYaz(int satir, const VodOgrencisi& o) override;
    QString satirMetni(int satir) const override { return DevamsizlikMetni(satir); }
    int gonderimMetodu() const override;
    QString mesajTuru() const override { return QStringLiteral("O"); }
};

}  // namespace sms
