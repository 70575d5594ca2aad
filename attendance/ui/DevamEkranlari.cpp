#include "attendance/ui/DevamEkranlari.h"

#include "attendance/ui/Devamsiz_Ogr_giris.h"
#include "attendance/ui/Frm_Devam_Gun_Giris.h"
#include "attendance/ui/frmTopluDevamsizlikIptali.h"
#include "attendance/ui/Frm_Devam_Toplu_Ogr_Giris.h"
#include "attendance/ui/Frm_yoklamafis.h"
#include "attendance/ui/frM_Gunluk_Tabela_Yoklamasi.h"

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
