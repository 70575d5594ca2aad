// A record the clerk makes by its key (PlanKaydi::Ekle): added, never
// written over; a key another copy stored meanwhile is the policy's
// (stop, pass over, or ask field by field as an edit).

#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

namespace core::plan {

void EklenecekSatir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s)
{
    const PlanKaydi& k = r.k;
    s.vardi = AlanlariOku(c.v, c.metinler, *k.yuklenen, k.anahtar, k.alanlar, s.degerler, s.kimlik);
    if (s.vardi && c.bosalir(k, k.anahtar)) {
        s.vardi = false;    // another record moves it off first
        s.kimlik = 0;
        s.degerler.clear();
    }
}

Karar EklenmisMi(Karsilastirma& c, const KarsilastirilanKayit& r, const KarsilastirilanSatir& s,
                 const QList<Cakisma>& cakisan, Yazilacaklar& y, bool& atlandi)
{
    const PlanKaydi& k = r.k;
    if (!s.vardi || cakisan.isEmpty() || k.politika.eklenmisseSorar())
        return Karar::Yaz;
    if (k.politika.eklenmisseAtlar()) {
        atlandi = true;
        y.bosalt();
        c.sonuc.atlananlar << r.sira;
        c.sonuc.eklenmisler << r.sira;
        return Karar::Yaz;
    }
    c.sonuc.kayit = r.sira;
    return Karar::Eklenmis;
}

bool EklemeyiYaz(Yazim& w, int i, const PlanKaydi& k, const Yazilacaklar& y)
{
    const YuklenenDegerler& yd = *k.yuklenen;
    if (!w.ayni && AnahtarDolu(w.v, w.metinler, yd, k.anahtar))
        return false;       // added since the comparison
    const QStringList& anahtarlar = yd.anahtarKolonlari();
    QList<std::pair<QString, db::Value>> sutunlar;
    sutunlar.reserve(anahtarlar.size() + y.boyut());
    for (int a = 0; a < anahtarlar.size(); ++a)
        sutunlar.append({anahtarlar.at(a), k.anahtar.at(a)});
    for (const YazilacakAlan& a : y.alanlar) {
        bool anahtarMi = false;
        for (const QString& ak : anahtarlar)
            anahtarMi = anahtarMi || (ak.size() == a.sutun.size() && ak.compare(a.sutun, Qt::CaseInsensitive) == 0);
        if (!anahtarMi)
            sutunlar.append({a.sutun, a.deger});
    }
    const qint64 kimlik = SatirEkle(w.v, yd, sutunlar);
    // A new row's other columns take their defaults: read once.
    if (KimlikliSatir(w.v, yd, kimlik, w.kayitli))
        w.okunanlar.append({i, {w.kayitli, kimlik}});
    return true;
}

}  // namespace core::plan
