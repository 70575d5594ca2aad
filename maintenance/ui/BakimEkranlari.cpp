/*
 * Keeps one constant table that ties each maintenance screen's name to its own node and to the
 * function that opens it. The three functions below only ask that table, so a row added there is
 * at once listed, has its node answered and can be opened by name.
 */
#include "maintenance/ui/BakimEkranlari.h"

#include "common/EkranTablosu.h"
#include "maintenance/ui/Frm_Eskisinden_Aktar.h"
#include "maintenance/ui/frm_yil_aktarimi.h"
#include "maintenance/ui/frm_yil_aktarimi_Ozel.h"
#include "maintenance/ui/frmBakim.h"
#include "maintenance/ui/frmYedekAl.h"
#include "maintenance/ui/frmyedekac.h"
#include "maintenance/ui/Frm_Email.h"
#include "maintenance/ui/Frm_NerkoyaBilgiGonder.h"

namespace maintenance {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"frm_yil_aktarimi", u"YS1", &common::DiyalogAc<frm_yil_aktarimi>},
    {u"frm_yil_aktarimi_Ozel", u"YS1", &common::DiyalogAc<frm_yil_aktarimi_Ozel>},
    {u"Frm_Eskisinden_Aktar", u"O6", &common::DiyalogAc<Frm_Eskisinden_Aktar>},
    {u"frmYedekAl", u"O1", &frmYedekAl::ac},
    {u"frmyedekac", u"O2", &frmyedekac::ac},
    {u"frmBakim", u"O1", &frmBakim::ac},
    {u"Frm_Email", u"", &common::DiyalogAc<Frm_Email>},
    {u"Frm_NerkoyaBilgiGonder", u"S2", &common::DiyalogAc<Frm_NerkoyaBilgiGonder>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

// The node is the caller's: an empty `dugum` is passed on as it is, not replaced here by the
// screen's own node.
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    kEkranlar.ac(ekran, sahip, dugum);
}

}  // namespace maintenance
