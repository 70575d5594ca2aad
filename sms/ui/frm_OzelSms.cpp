#include "sms/ui/frm_OzelSms.h"

#include "platform/grid/Grid.h"
#include "sms/VodGonderimi.h"

#include <QPushButton>

namespace sms {

frm_OzelSms::frm_OzelSms(const QString& dugum, QWidget* parent, const QString& kisiTipi)
    : AliciEkrani(dugum, parent), KISI_TIPI(kisiTipi)
{
    setObjectName(QStringLiteral("frm_OzelSms"));
    setWindowTitle(veli() ? QStringLiteral("Veliye Özel VOD Gönderme") : QStringLiteral("Öğrenciye Özel VOD Gönderme"));
    setCentring(Centring::None);
    izgarayiKur({{QStringLiteral("Konaklik No"), 9},
                 {QStringLiteral("Öğrenci No"), 9},
                 {QStringLiteral("Adı"), 16},
                 {QStringLiteral("Soyadı"), 16},
                 {QStringLiteral("Sınıfı"), 8},
                 {veli() ? QStringLiteral("Veli GSM") : QStringLiteral("Öğrenci GSM"), 16}},
                7);
    siniriUygula(true);
    setEscapeButton(Cmd_Cikis);
    ac();
}

QVector<VodOgrencisi> frm_OzelSms::ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f)
{
    return FiltreliOgrenciler(yil, f);
}

void frm_OzelSms::satiriYaz(int r, const VodOgrencisi& o)
{
    grid::Grid& g = izgara();
    g.setText(r, 2, QString::number(o.konaklikNo));
    g.setText(r, 3, QString::number(o.ogrenciNo));
    g.setText(r, 4, o.adi);
    g.setText(r, 5, o.soyadi);
    g.setText(r, 6, o.sinif);
    g.setText(r, 7, veli() ? o.veliGsm : o.ogrenciGsm);
}

int frm_OzelSms::gonderimMetodu() const { return kDagitim; }

}  // namespace sms
