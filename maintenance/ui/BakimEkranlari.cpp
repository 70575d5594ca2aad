#include "maintenance/ui/BakimEkranlari.h"

#include "common/EkranTablosu.h"
#include "maintenance/ui/Frm_Email.h"

namespace maintenance {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"Frm_Email", u"", &common::DiyalogAc<Frm_Email>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    kEkranlar.ac(ekran, sahip, dugum);
}

}  // namespace maintenance
