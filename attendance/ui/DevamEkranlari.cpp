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


#include <vector>

namespace attendance {

namespace {

using Acici = QVariantMap (*)(QWidget* sahip, const QString& dugum, const QVariantMap& girdiler);

template <class Ekran>
[[maybe_unused]] QVariantMap Ac(QWidget* sahip, const QString& dugum, const QVariantMap&)
{
    Ekran e(dugum, sahip);
    e.exec();
    return {};
}

// The student's yearly grid, opened from the student form with its four
// values; without a boarding number above 0 it opens nothing. Closed by its
// exit button it asks the student form back to its first tab.
QVariantMap DevamsizFormuAc(QWidget* sahip, const QString& dugum, const QVariantMap& girdiler)
{
    const std::optional<DevamsizFormGirdileri> g = DevamsizFormGirdileriOku(girdiler);
    if (!g)
        return {};
    Frm_devamsizform f(*g, sahip, dugum);
    f.exec();
    return f.cikisDugmesiyle() ? QVariantMap{{QStringLiteral("ilkSekme"), true}} : QVariantMap{};
}

struct Kayit {
    QStringView ekran;
    QStringView dugum;
    Acici ac;
};

// One line per screen: {name, own node, opener}.
const std::vector<Kayit> kEkranlar = {
    {u"Devamsiz_Ogr_giris", u"D1", &Ac<Devamsiz_Ogr_giris>},
    {u"Frm_Devam_Gun_Giris", u"D3", &Ac<Frm_Devam_Gun_Giris>},
    {u"frmTopluDevamsizlikIptali", u"O8", &Ac<frmTopluDevamsizlikIptali>},
    {u"Frm_Devam_Toplu_Ogr_Giris", u"D2", &Ac<Frm_Devam_Toplu_Ogr_Giris>},
    {u"Frm_yoklamafis", u"D6", &Ac<Frm_yoklamafis>},
    {u"frM_Gunluk_Tabela_Yoklamasi", u"L16", &Ac<frM_Gunluk_Tabela_Yoklamasi>},
    {u"devamsiz_giris", u"D9", &Ac<devamsiz_giris>},
    {u"Frm_devamsizform", u"G1", &DevamsizFormuAc},
    {u"Frm_Devamsızlık_Defteri", u"D7", &Ac<Frm_Devamsizlik_Defteri>},
    {u"Frm_OgrDevamsizlikSil", u"S2", &Ac<Frm_OgrDevamsizlikSil>},
    {u"Belli_Tarihte_Devamsizlik", u"D4", &Ac<Belli_Tarihte_Devamsizlik>},
    {u"frmRptSinifDevamsizlikListesi", u"D10", &Ac<frmRptSinifDevamsizlikListesi>},
    {u"Lst_Sinif_Devamsizlik", u"D5", &Ac<Lst_Sinif_Devamsizlik>},
    {u"frmEtutDevamsizlikListesi", u"D14", &Ac<frmEtutDevamsizlikListesi>},
    {u"Belli_Tarihte_EtutDevamsizlik", u"D16", &Ac<Belli_Tarihte_EtutDevamsizlik>},
    {u"Lst_DevamDefteri", u"D11", &Ac<Lst_DevamDefteri>},
    {u"frmEtutDevamsizlik", u"D12", &Ac<frmEtutDevamsizlik>},
    {u"frmEtutYoklamaFisi", u"D13", &Ac<frmEtutYoklamaFisi>},
    {u"Lst_EtutListesi", u"L24", &Ac<Lst_EtutListesi>},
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

QVariantMap EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum, const QVariantMap& girdiler)
{
    const Kayit* k = Bul(ekran);
    if (!k)
        return {};
    return k->ac(sahip, dugum.isEmpty() ? k->dugum.toString() : dugum, girdiler);
}

}  // namespace attendance
