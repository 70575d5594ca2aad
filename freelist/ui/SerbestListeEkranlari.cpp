#include "freelist/ui/SerbestListeEkranlari.h"

#include "common/EkranTablosu.h"
#include "freelist/ui/frm_serbest_liste_dizayn.h"

namespace freelist {

namespace {

// The preview opens only from the designer, over its result grid.
const common::EkranTablosu kEkranlar = {
    {u"frm_serbest_liste_dizayn", u"L17", &common::DiyalogAc<frm_serbest_liste_dizayn>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace freelist
