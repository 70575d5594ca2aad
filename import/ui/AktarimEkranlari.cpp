/*
 * Answers by screen name through one constant table, which supplies the names, each screen's own
 * node and the function that opens it.
 */
#include "import/ui/AktarimEkranlari.h"

#include "common/EkranTablosu.h"
#include "import/ui/ogrenci_aktarim.h"
#include "import/ui/Frm_Ogrenci_Kayit_Excel.h"

namespace aktarim {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"ogrenci_aktarim", u"O6",
     [](QWidget* sahip, const QString& dugum) {
         // The dialog asks its write right by this node, so an empty one becomes O6.
         ogrenci_aktarim e(sahip, dugum.isEmpty() ? QStringLiteral("O6") : dugum);
         e.exec();
     }},
    {u"Frm_Ogrenci_Kayit_Excel", u"O3", &common::DiyalogAc<Frm_Ogrenci_Kayit_Excel>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    kEkranlar.ac(ekran, sahip, dugum);
}

}  // namespace aktarim
