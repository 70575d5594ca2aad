/*
 * Finds the leave screens by name in one constant table, from which the names are listed, a
 * screen's own node is looked up and the screen is opened over its owner; a further screen needs
 * its header included above and one more row, while the three functions stay unchanged.
 */
#include "leave/ui/IzinEkranlari.h"

#include "leave/ui/Frm_Dersane_Izin_Formu_Lst.h"
#include "leave/ui/Frm_Dilekce.h"
#include "leave/ui/Frm_EvciIzinTakibi.h"
#include "leave/ui/LstIzinTakipFormu.h"
#include "leave/ui/Lst_evci_listesi.h"

#include "common/EkranTablosu.h"

namespace leave {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"Frm_EvciIzinTakibi", u"P10", &common::DiyalogAc<Frm_EvciIzinTakibi>},
    {u"Frm_Dilekce", u"L15", &common::DiyalogAc<Frm_Dilekce>},
    {u"Frm_Dersane_Izin_Formu_Lst", u"L35", &common::DiyalogAc<Frm_Dersane_Izin_Formu_Lst>},
    {u"Lst_evci_listesi", u"L9", &common::DiyalogAc<Lst_evci_listesi>},
    {u"LstIzinTakipFormu", u"L27", &common::DiyalogAc<LstIzinTakipFormu>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace leave
