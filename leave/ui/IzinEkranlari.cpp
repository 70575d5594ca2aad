#include "leave/ui/IzinEkranlari.h"

#include "leave/ui/Frm_Dersane_Izin_Formu_Lst.h"
#include "leave/ui/Frm_Dilekce.h"
#include "leave/ui/Frm_EvciIzinTakibi.h"
#include "leave/ui/Lst_evci_listesi.h"

#include <vector>

namespace leave {

namespace {

using Acici = void (*)(QWidget* sahip, const QString& dugum);

template <class Ekran>
[[maybe_unused]] void Ac(QWidget* sahip, const QString& dugum)
{
    Ekran e(dugum, sahip);
    e.exec();
}

struct Kayit {
    QStringView ekran;
    QStringView dugum;
    Acici ac;
};

// One line per screen: {name, own node, opener}.
const std::vector<Kayit> kEkranlar = {
    {u"Frm_EvciIzinTakibi", u"P10", &Ac<Frm_EvciIzinTakibi>},
    {u"Frm_Dilekce", u"L15", &Ac<Frm_Dilekce>},
    {u"Frm_Dersane_Izin_Formu_Lst", u"L35", &Ac<Frm_Dersane_Izin_Formu_Lst>},
    {u"Lst_evci_listesi", u"L9", &Ac<Lst_evci_listesi>},
};

const Kayit* Bul(const QString& ekran)
{
    for (const Kayit& k : kEkranlar)
        if (k.ekran == ekran)
            return &k;
    return nullptr;
}

}  // namespace

QStringList Ekranlar()
{
    QStringList adlar;
    for (const Kayit& k : kEkranlar)
        adlar << k.ekran.toString();
    return adlar;
}

QString EkraninDugumu(const QString& ekran)
{
    const Kayit* k = Bul(ekran);
    return k ? k->dugum.toString() : QString();
}

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    if (const Kayit* k = Bul(ekran))
        k->ac(sahip, dugum.isEmpty() ? k->dugum.toString() : dugum);
}

}  // namespace leave
