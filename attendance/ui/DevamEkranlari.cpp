/*
 * Maps the name of each roll-call screen to its node and to a function that opens it, so the main
 * window can list, guard and open the screens without knowing their classes. The three public
 * functions hold no logic of their own: they read one constant table built at program start. Most
 * rows open their dialog through the shared template; the yearly grid has an opener here, because
 * it needs the student's values and hands a result back.
 */
#include "attendance/ui/DevamEkranlari.h"

#include "attendance/ui/Devamsiz_Ogr_giris.h"
#include "attendance/ui/Frm_Devam_Gun_Giris.h"
#include "attendance/ui/Frm_Devamsizlik_Defteri.h"
#include "attendance/ui/frmTopluDevamsizlikIptali.h"
#include "attendance/ui/Frm_Devam_Toplu_Ogr_Giris.h"
#include "attendance/ui/Frm_yoklamafis.h"
#include "attendance/ui/frM_Gunluk_Tabela_Yoklamasi.h"
#include "attendance/ui/Frm_devamsizform.h"
#include "attendance/ui/Frm_OgrDevamsizlikSil.h"
#include "attendance/ui/Belli_Tarihte_Devamsizlik.h"
#include "attendance/ui/Lst_Sinif_Devamsizlik.h"
#include "attendance/ui/devamsiz_giris.h"
#include "attendance/ui/frmRptSinifDevamsizlikListesi.h"
#include "attendance/ui/frmEtutDevamsizlikListesi.h"
#include "attendance/ui/Belli_Tarihte_EtutDevamsizlik.h"
#include "attendance/ui/Lst_DevamDefteri.h"
#include "attendance/ui/frmEtutDevamsizlik.h"
#include "attendance/ui/frmEtutYoklamaFisi.h"
#include "attendance/ui/Lst_EtutListesi.h"

#include "common/EkranTablosu.h"

namespace attendance {

namespace {

// The student's yearly grid, opened from the student form with its four
// values; without a boarding number above 0 it opens nothing. Closed by its
// exit button it asks the student form back to its first tab.
QVariantMap DevamsizFormuAc(QWidget* sahip, const QString& dugum, const QVariantMap& girdiler)
{
    // The inputs are checked before any widget exists. A refusal returns the same empty map as a
    // screen closed without a result, so the caller can't tell the two apart.
    const std::optional<DevamsizFormGirdileri> g = DevamsizFormGirdileriOku(girdiler);
    if (!g)
        return {};
    // This dialog takes the student's values first and the node last, unlike the (dugum, sahip)
    // order the template relies on.
    Frm_devamsizform f(*g, sahip, dugum);
    f.exec();
    // The closing button is asked for while the dialog object still lives on the stack; closed any
    // other way, the map stays empty.
    return f.cikisDugmesiyle() ? QVariantMap{{QStringLiteral("ilkSekme"), true}} : QVariantMap{};
}

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"Devamsiz_Ogr_giris", u"D1", &common::DiyalogAc<Devamsiz_Ogr_giris>},
    {u"Frm_Devam_Gun_Giris", u"D3", &common::DiyalogAc<Frm_Devam_Gun_Giris>},
    {u"frmTopluDevamsizlikIptali", u"O8", &common::DiyalogAc<frmTopluDevamsizlikIptali>},
    {u"Frm_Devam_Toplu_Ogr_Giris", u"D2", &common::DiyalogAc<Frm_Devam_Toplu_Ogr_Giris>},
    {u"Frm_yoklamafis", u"D6", &common::DiyalogAc<Frm_yoklamafis>},
    {u"frM_Gunluk_Tabela_Yoklamasi", u"L16", &common::DiyalogAc<frM_Gunluk_Tabela_Yoklamasi>},
    {u"devamsiz_giris", u"D9", &common::DiyalogAc<devamsiz_giris>},
    {u"Frm_devamsizform", u"G1", &DevamsizFormuAc},
    {u"Frm_Devamsızlık_Defteri", u"D7", &common::DiyalogAc<Frm_Devamsizlik_Defteri>},
    {u"Frm_OgrDevamsizlikSil", u"S2", &common::DiyalogAc<Frm_OgrDevamsizlikSil>},
    {u"Belli_Tarihte_Devamsizlik", u"D4", &common::DiyalogAc<Belli_Tarihte_Devamsizlik>},
    {u"frmRptSinifDevamsizlikListesi", u"D10", &common::DiyalogAc<frmRptSinifDevamsizlikListesi>},
    {u"Lst_Sinif_Devamsizlik", u"D5", &common::DiyalogAc<Lst_Sinif_Devamsizlik>},
    {u"frmEtutDevamsizlikListesi", u"D14", &common::DiyalogAc<frmEtutDevamsizlikListesi>},
    {u"Belli_Tarihte_EtutDevamsizlik", u"D16", &common::DiyalogAc<Belli_Tarihte_EtutDevamsizlik>},
    {u"Lst_DevamDefteri", u"D11", &common::DiyalogAc<Lst_DevamDefteri>},
    {u"frmEtutDevamsizlik", u"D12", &common::DiyalogAc<frmEtutDevamsizlik>},
    {u"frmEtutYoklamaFisi", u"D13", &common::DiyalogAc<frmEtutYoklamaFisi>},
    {u"Lst_EtutListesi", u"L24", &common::DiyalogAc<Lst_EtutListesi>},
};

}  // namespace

// Pass these names on exactly as listed: they need not match the class, as in
// "Frm_Devamsızlık_Defteri" with its dotless ı.
QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

// An empty node goes on to the table as it is; nothing is substituted here.
QVariantMap EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum, const QVariantMap& girdiler)
{
    return kEkranlar.ac(ekran, sahip, dugum, girdiler);
}

}  // namespace attendance
