// A record the clerk makes by its key (PlanKaydi::Ekle): added, never
// written over; a key another copy stored meanwhile is the policy's
// (stop, pass over, or ask field by field as an edit).

#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

namespace core::plan {

void EklenecekSatir(Karsilastirma& c, const KarsilastirilanKayit& r)
{
    const PlanKaydi& k = r.k;
    KayitDurumu& d = r.d;
    d.vardi = AlanlariOku(c.v, c.metinler, *k.yuklenen, k.anahtar, k.alanlar, d.simdiler, d.kimlik);
    if (d.vardi && c.bosalir(k, k.anahtar)) {
        d.vardi = false;    // another record moves it off first
        d.kimlik = 0;
        d.simdiler.clear();
    }
}

Karar EklenmisMi(Karsilastirma& c, const KarsilastirilanKayit& r, const QList<Cakisma>& cakisan)
{
    const PlanKaydi& k = r.k;
    KayitDurumu& d = r.d;
    if (!d.vardi || cakisan.isEmpty() || k.politika.eklenmisseSorar())
        return Karar::Yaz;
    if (k.politika.eklenmisseAtlar()) {
        d.atlandi = true;
        d.yazilacak.clear();
        d.beklenen.clear();
        c.sonuc.atlananlar << r.sira;
        c.sonuc.eklenmisler << r.sira;
        return Karar::Yaz;
    }
    c.sonuc.kayit = r.sira;
    return Karar::Eklenmis;
}

bool EklemeyiYaz(Yazim& w, int i, const PlanKaydi& k, const KayitDurumu& d)
{
    const YuklenenDegerler& y = *k.yuklenen;
    if (!w.ayni && AnahtarDolu(w.v, w.metinler, y, k.anahtar))
        return false;       // added since the comparison
    const QStringList& anahtarlar = y.anahtarKolonlari();
    QList<std::pair<QString, db::Value>> sutunlar;
    sutunlar.reserve(anahtarlar.size() + d.yazilacak.size());
    for (int a = 0; a < anahtarlar.size(); ++a)
        sutunlar.append({anahtarlar.at(a), k.anahtar.at(a)});
    for (const YazilacakAlan& a : d.yazilacak) {
        bool anahtarMi = false;
        for (const QString& ak : anahtarlar)
            anahtarMi = anahtarMi || (ak.size() == a.sutun.size() && ak.compare(a.sutun, Qt::CaseInsensitive) == 0);
        if (!anahtarMi)
            sutunlar.append({a.sutun, a.deger});
    }
    const qint64 kimlik = SatirEkle(w.v, y, sutunlar);
    // A new row's other columns take their defaults: read once.
    if (KimlikliSatir(w.v, y, kimlik, w.kayitli))
        w.okunanlar.append({i, {w.kayitli, kimlik}});
    return true;
}

}  // namespace core::plan
