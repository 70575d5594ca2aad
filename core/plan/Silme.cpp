// A loaded record the clerk deleted (PlanKaydi::Sil): deleted while it is
// as compared; one another copy changed since the load is asked about
// first, one gone or made again is left as it is.

#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

namespace core::plan {

Karar SilmeyiKarsilastir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s,
                         SilinecekSatir& kayitli)
{
    const PlanKaydi& k = r.k;
    // Read whole: deleted only while it is as compared.
    s.vardi = TumSatir(c.v, *k.yuklenen, k.anahtar, kayitli, s.kimlik);
    // A row already gone is left gone, and so is a record made again
    // under the key: it is not the one the clerk deleted.
    if (r.baskaKayit(s)) {
        s.vardi = false;
        c.sonuc.baskaKayitlar << r.sira;
    }
    if (!s.vardi)
        return Karar::Yaz;
    // One another copy changed since the load is asked about before it
    // goes ("Hayır" keeps it).
    if (!r.yuklenen)
        return Karar::Yaz;
    bool soruldu = false;
    for (auto yd = r.yuklenen->cbegin(); yd != r.yuklenen->cend(); ++yd) {
        const auto d = kayitli.constFind(yd.key());
        if (d == kayitli.constEnd() || AyniKayitliDeger(*d, *yd))
            continue;
        const YazilacakAlan alan{yd.key(), *d, {}};
        // Named as the screen labels the field, when it passed its fields
        // along with the deletion.
        QString etiket;
        for (const YazilacakAlan& a : k.alanlar)
            if (!a.ad.isEmpty() && KucukAd(a.sutun) == yd.key())
                etiket = a.ad;
        if (etiket.isEmpty())
            etiket = k.ad.isEmpty() ? yd.key() : QStringLiteral("%1, %2").arg(k.ad, yd.key());
        c.sorulacak.append({etiket, Gorunen(k, alan, *d), QStringLiteral("(silinecek)"), true});
        soruldu = true;
    }
    if (soruldu)
        c.sorulanlar.append({r.sira, -1});
    return Karar::Yaz;
}

bool SilmeyiYaz(Yazim& w, int i, const PlanKaydi& k, const KarsilastirilanSatir& s, const SilinecekSatir& sil)
{
    // A row absent when compared is not the clerk's to delete, even when
    // another copy made one under the key meanwhile.
    if (!s.vardi)
        return true;
    const YuklenenDegerler& y = *k.yuklenen;
    if (!w.ayni) {
        if (!KimlikliSatir(w.v, y, s.kimlik, w.kayitli)) {
            // Gone meanwhile: what the clerk wanted; a record made again
            // under the key is another one, left as it is and named.
            if (AnahtarDolu(w.v, w.metinler, y, k.anahtar))
                w.yenidenYapilan << i;
            return true;
        }
        if (!Ayni(w.kayitli, sil))
            return false;       // changed again since it was compared
    }
    KimlikleSil(w.v, y, s.kimlik);
    w.silinen << i;
    return true;
}

}  // namespace core::plan
