#pragma once
// "Veliye Özel VOD Gönderme" / "Öğrenciye Özel VOD Gönderme": one typed
// message to the guardians' mobiles (KISI_TIPI "Veli") or to the students'
// own (anything else).

#include "sms/ui/AliciEkrani.h"

namespace sms {

class frm_OzelSms : public AliciEkrani {
    Q_OBJECT
public:
    frm_OzelSms(const QString& dugum, QWidget* parent = nullptr, const QString& kisiTipi = QStringLiteral("Veli"));

    const QString KISI_TIPI;

protected:
    QVector<VodOgrencisi> ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f) override;
    void ekKolonlariYaz(int satir, const VodOgrencisi& o) override;
    int gonderimMetodu() const override;
    QString mesajTuru() const override { return QStringLiteral("O"); }

private:
    bool veli() const { return KISI_TIPI == QLatin1String("Veli"); }
};

}  // namespace sms
