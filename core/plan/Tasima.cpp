// An edit that moves its row to another key (PlanKaydi::yeniAnahtar): the
// row keeps every column it holds, takes the new key and the clerk's
// fields. Every moving row leaves its key first, so that records of one
// plan may trade keys; a key held by a row that stays is the policy's
// (stop, pass over, or that row takes the clerk's fields, asked about).

#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

namespace core::plan {

Karar TasimayiKarsilastir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s, TasimaDurumu& t,
                          bool& atlandi, bool& ekleGibi)
{
    const PlanKaydi& k = r.k;
    t.tasinir = true;
    QHash<QString, db::Value> hedef;
    qint64 hedefKimlik = 0;
    const QHash<QString, db::Value>* kaynak = &t.satir;
    if (TumSatir(c.v, *k.yuklenen, k.yeniAnahtar, hedef, hedefKimlik) && !c.bosalir(k, k.yeniAnahtar)) {
        // The key it moves to holds a row that stays.
        if (!k.politika.eklenmisseSorar()) {
            if (k.politika.eklenmisseAtlar()) {
                atlandi = true;
                c.sonuc.atlananlar << r.sira;
                c.sonuc.eklenmisler << r.sira;
                return Karar::Yaz;
            }
            c.sonuc.kayit = r.sira;
            return Karar::Eklenmis;
        }
        // That row takes the clerk's values, each asked about where it
        // holds another; the row moved from goes while it is as compared.
        t.birlesir = true;
        t.hedefKimlik = hedefKimlik;
        t.hedef = hedef;
        kaynak = &t.hedef;
        ekleGibi = true;
    }
    s.degerler.clear();
    s.degerler.reserve(k.alanlar.size());
    for (const YazilacakAlan& a : k.alanlar)
        s.degerler.append(kaynak->value(KucukAd(a.sutun)));
    return Karar::Yaz;
}

bool TasinaniKaldir(Yazim& w, int i, const PlanKaydi& k, qint64 kimlik, const TasimaDurumu& t)
{
    const YuklenenDegerler& y = *k.yuklenen;
    QHash<QString, db::Value> satir = t.satir;
    if (!w.ayni) {
        if (!KimlikliSatir(w.v, y, kimlik, satir))
            return false;   // gone since the comparison
        if (!Ayni(satir, t.satir))
            return false;   // changed again since it was compared
    }
    KimlikleSil(w.v, y, kimlik);
    w.tasinan.insert(i, satir);
    return true;
}

bool TasinaniYaz(Yazim& w, int i, const PlanKaydi& k, const TasimaDurumu& t, const Yazilacaklar& yazilacak,
                 const QHash<QString, db::Value>& kaldirilan)
{
    const YuklenenDegerler& y = *k.yuklenen;
    if (t.birlesir) {
        if (!w.ayni
            && !HalaKarsilastirildigiGibi(w.v, w.metinler, y, t.hedefKimlik, k.yeniAnahtar, yazilacak.alanlar,
                                          yazilacak.beklenen))
            return false;   // the row moved onto went or changed since it was compared
        if (!yazilacak.bos())
            KimlikleGuncelle(w.v, w.metinler, y, t.hedefKimlik, yazilacak.alanlar);
        w.bilinenler.append({i, &k.yeniAnahtar, t.hedefKimlik});
        return true;
    }
    if (!w.ayni && AnahtarDolu(w.v, w.metinler, y, k.yeniAnahtar))
        return false;   // its new key was stored meanwhile
    // The row as stored, at its new key, with the clerk's fields.
    QHash<QString, db::Value> satir = kaldirilan;
    for (int a = 0; a < y.anahtarKolonlari().size(); ++a)
        satir.insert(KucukAd(y.anahtarKolonlari().at(a)), k.yeniAnahtar.at(a));
    for (const YazilacakAlan& a : yazilacak.alanlar)
        satir.insert(KucukAd(a.sutun), a.deger);
    QList<std::pair<QString, db::Value>> sutunlar;
    sutunlar.reserve(satir.size());
    for (auto c = satir.cbegin(); c != satir.cend(); ++c)
        sutunlar.append({c.key(), c.value()});
    const qint64 kimlik = SatirEkle(w.v, y, sutunlar);
    w.okunanlar.append({i, {satir, kimlik}});
    return true;
}

}  // namespace core::plan
