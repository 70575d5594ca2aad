// The fields of an edit or of a record the clerk makes, each compared
// with the row as stored now and as loaded: a field the clerk left as
// loaded, or stored already as he wants it, is not written; one another
// copy changed too is asked about. Parts and groups have their pieces.

#include "core/plan/PlanParcalari.h"

namespace core::plan {

void AlanlariKarsilastir(const KarsilastirilanKayit& r, const KarsilastirilanSatir& s, bool birlesir, bool ekleGibi,
                         Yazilacaklar& y, SorulanGruplar& gruplar, QList<Cakisma>& cakisan)
{
    const PlanKaydi& k = r.k;
    const QHash<QString, db::Value>* yuklenen = r.yuklenen;
    // Each field's group (AlanGrubu), -1 for none; a group is compared
    // whole at its first field.
    QList<int> grubu;
    if (!k.gruplar.isEmpty() && s.vardi)
        grubu = GrupSiralari(k);
    y.alanlar.reserve(k.alanlar.size());
    y.beklenen.reserve(k.alanlar.size());
    for (int j = 0; j < k.alanlar.size(); ++j) {
        const YazilacakAlan& a = k.alanlar.at(j);
        if (!s.vardi) {     // a new row (an edit's gone row stopped before): every field is written
            y.alanlar << a;
            y.beklenen << db::Value();
            continue;
        }
        if (!grubu.isEmpty() && grubu.at(j) >= 0) {
            GrubuKarsilastir(r, s.degerler, grubu, j, birlesir, ekleGibi, y, gruplar, cakisan);
            continue;
        }
        if (const ParcaliAlan* p = ParcaliBul(k, a.sutun)) {
            ParcaliyiKarsilastir(r, j, s.degerler.at(j), ekleGibi, *p, y, cakisan);
            continue;
        }
        const db::Value& simdi = s.degerler.at(j);
        const QHash<QString, db::Value>::const_iterator yd =
            yuklenen ? yuklenen->constFind(KucukAd(a.sutun)) : QHash<QString, db::Value>::const_iterator();
        const bool yukluVar = yuklenen && yd != yuklenen->constEnd();
        if (yukluVar && j < 64 && AyniKayitliDeger(simdi, *yd))
            y.yukluyleAyni |= quint64(1) << j;
        if (k.islem == PlanKaydi::Duzenle && yukluVar && !birlesir && AyniGorunen(*yd, a.deger))
            continue;       // left as loaded: not the clerk's change
        if (AyniGorunen(simdi, a.deger))
            continue;       // stored already as the clerk wants it
        bool baskasiDegistirdi = false;
        if (ekleGibi)
            baskasiDegistirdi = !(k.politika.bosuSormadanDoldurur() && AyniGorunen(simdi, db::Value()));
        else if (yukluVar)
            baskasiDegistirdi = !AyniKayitliDeger(simdi, *yd);
        if (baskasiDegistirdi)
            cakisan.append({y.boyut(), -1,
                            {a.ad.isEmpty() ? a.sutun : a.ad, Gorunen(k, a, simdi), Gorunen(k, a, a.deger)}});
        y.ekle(a, simdi);
    }
}

void Sorulacaklara(Karsilastirma& c, const KarsilastirilanKayit& r, QList<Cakisma>& cakisan, SorulanParcalar& parcalar)
{
    // (An empty list is not walked for writing: that would allocate it.)
    if (cakisan.isEmpty())
        return;
    for (Cakisma& ck : cakisan) {
        if (ck.parca < 0)
            c.sorulanlar.append({r.sira, ck.konum});
        else
            parcalar.append({ck.konum, ck.parca});
        c.sorulacak.append(std::move(ck.alan));
    }
}

}  // namespace core::plan
