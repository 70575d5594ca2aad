/*
 * Fits the shared recipient screen to one typed message; KISI_TIPI, fixed at construction, picks
 * the caption, the heading and the number shown.
 */
#include "sms/ui/frm_OzelSms.h"

#include "platform/grid/Grid.h"
#include "sms/VodGonderimi.h"

#include <QPushButton>

namespace sms {

frm_OzelSms::frm_OzelSms(const QString& dugum, QWidget* parent, const QString& kisiTipi)
    : AliciEkrani(dugum, parent), KISI_TIPI(kisiTipi)
{
    kimlik(QStringLiteral("frm_OzelSms"),
           veli() ? QStringLiteral("Veliye Özel VOD Gönderme") : QStringLiteral("Öğrenciye Özel VOD Gönderme"));
    // Column 7 is the only extra column and also the one named as holding the number to send to,
    // so ekKolonlariYaz has to fill that same column.
    izgarayiKur({{veli() ? QStringLiteral("Veli GSM") : QStringLiteral("Öğrenci GSM"), 16}}, 7);
    siniriUygula(true);
    setEscapeButton(Cmd_Cikis);
    ac();
}

QVector<VodOgrencisi> frm_OzelSms::ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f)
{
    return FiltreliOgrenciler(yil, f);
}

void frm_OzelSms::ekKolonlariYaz(int r, const VodOgrencisi& o)
{
    izgara().setText(r, 7, veli() ? o.veliGsm : o.ogrenciGsm);
}

int frm_OzelSms::gonderimMetodu() const { return kDagitim; }

}  // namespace sms
