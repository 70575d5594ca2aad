#include "letters/ui/MektupEkranlari.h"

#include "letters/ui/Frm_Veliye_Devamsizlik_Mektubu.h"
#include "letters/ui/Frm_Veliye_Etut_Devamsizlik_Mektubu.h"

#include <vector>

namespace letters {

namespace {

using Acici = void (*)(QWidget* sahip, const QString& dugum);

template <class Ekran>
[[maybe_unused]] void Ac(QWidget* sahip, const QString& dugum)
{
    Ekran e(dugum, sahip);
    e.exec();
}

struct Kayit {
    QStringView ekran;
    QStringView dugum;
    Acici ac;
};

// One line per screen: {name, own node, opener}.
const std::vector<Kayit> kEkranlar = {
    {u"Frm_Veliye_Devamsizlik_Mektubu", u"D8", &Ac<Frm_Veliye_Devamsizlik_Mektubu>},
    {u"Frm_Veliye_Etut_Devamsizlik_Mektubu", u"D15", &Ac<Frm_Veliye_Etut_Devamsizlik_Mektubu>},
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

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    if (const Kayit* k = Bul(ekran))
        k->ac(sahip, dugum.isEmpty() ? k->dugum.toString() : dugum);
}

}  // namespace letters
