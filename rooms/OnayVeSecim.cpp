/*
 * Hands the shared dialogs their settings through shared state and reads the answer back the same
 * way. The approval record is filled before its dialog opens; the picker leaves its result in the
 * session, where the plain student pick collects it.
 */
#include "rooms/OnayVeSecim.h"

#include "common/Frm_Ogr_Lst_Formu.h"
#include "common/Frm_OnaySecimi.h"
#include "common/OnayBloklari.h"
#include "core/Oturum.h"

namespace rooms {

void OnaylariHazirla(const QString& dugum, const QString& liste, int blokSayisi)
{
    common::AltiOnay& onay = common::altiOnay();
    onay.dugum = dugum;
    onay.txtIniBolum = liste;
    onay.wonaysayisi = blokSayisi;
    onay.Sabit_Onaylari_Oku();
}

void OnayDialogu(QWidget* sahip, const QString& dugum, const QString& liste, int blokSayisi)
{
    OnaylariHazirla(dugum, liste, blokSayisi);
    common::Frm_OnaySecimi2 d(sahip);
    d.exec();
}

qint64 OgrenciSec(QWidget* sahip)
{
    core::Oturum& o = core::oturum();
    o.SecimSonucu.clear();
    common::Frm_Ogr_Lst_Formu d(sahip);
    d.exec();
    // A cancelled pick never brings back the student of an earlier one.
    return o.SecimSonucu == QLatin1String("Tamam") ? o.SecilenKonaklikNo : 0;
}

qint64 OgrenciSec(QWidget* sahip, const QString& arsivBayragi)
{
    common::OgrenciSeciciDurumu& s = common::ogrenciSecici();
    // A copy, since s is changed in place below. Only the two flag fields are put back, so other
    // changes the picker makes to its state stay.
    const common::OgrenciSeciciDurumu once = s;
    s.arsivBayragi = arsivBayragi;
    s.arsivBayragiVerildi = true;
    const qint64 no = OgrenciSec(sahip);
    s.arsivBayragi = once.arsivBayragi;
    s.arsivBayragiVerildi = once.arsivBayragiVerildi;
    return no;
}

}  // namespace rooms
