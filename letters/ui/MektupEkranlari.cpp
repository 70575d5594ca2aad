/*
 * Maps each letter screen's name to its own node and to the function that opens it as a dialog.
 * The public functions just forward to one constant table, so a screen is listed, looked up and
 * opened from the same row.
 */
#include "letters/ui/MektupEkranlari.h"

#include "letters/ui/Frm_Veliye_Devamsizlik_Mektubu.h"
#include "letters/ui/Frm_Veliye_Etut_Devamsizlik_Mektubu.h"

#include "common/EkranTablosu.h"

namespace letters {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"Frm_Veliye_Devamsizlik_Mektubu", u"D8", &common::DiyalogAc<Frm_Veliye_Devamsizlik_Mektubu>},
    {u"Frm_Veliye_Etut_Devamsizlik_Mektubu", u"D15", &common::DiyalogAc<Frm_Veliye_Etut_Devamsizlik_Mektubu>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace letters
