/*
 * Serves the names, default nodes and openers of the two photo screens from one constant table, so
 * the three functions agree on which screens exist and a further screen needs a line there.
 */
#include "photos/ui/FotografEkranlari.h"

#include "common/EkranTablosu.h"
#include "photos/ui/Fotograf_Basimi.h"
#include "photos/ui/Frm_resimtara.h"

#include <QPushButton>

namespace photos {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"Frm_resimtara", u"F1", &common::DiyalogAc<Frm_resimtara>},
    {u"Fotograf_Basimi", u"F2", &common::DiyalogAc<Fotograf_Basimi>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace photos
