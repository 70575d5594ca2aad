#include "documents/ui/BelgeEkranlari.h"

#include "common/EkranTablosu.h"
#include "documents/ui/Frm_YatiliOgrenciYoklamaDefteri.h"
#include "documents/ui/Frm_YemekFisi.h"

namespace documents {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"Frm_YatiliOgrenciYoklamaDefteri", u"L33", &common::DiyalogAc<Frm_YatiliOgrenciYoklamaDefteri>},
    {u"Frm_YemekFisi", u"L36", &common::DiyalogAc<Frm_YemekFisi>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace documents
