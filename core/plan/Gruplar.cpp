// Fields of a record that are one fact (AlanGrubu: a placement's building,
// floor, room, bed, locker), compared and written as one.

#include "core/plan/PlanParcalari.h"

namespace core::plan {

// The group (AlanGrubu) of each of the record's fields, -1 for none.
QList<int> GrupSiralari(const PlanKaydi& k)
{
    QList<int> grubu(k.alanlar.size(), -1);
    for (int g = 0; g < k.gruplar.size(); ++g)
        for (const QString& sutun : k.gruplar.at(g).sutunlar)
            for (int j = 0; j < k.alanlar.size(); ++j)
                if (k.alanlar.at(j).sutun.compare(sutun, Qt::CaseInsensitive) == 0 && !ParcaliBul(k, sutun))
                    grubu[j] = g;
    return grubu;
}


namespace {

// The question's line for group `ag` of the fields `alanlari`: the group as
// stored (`simdiler`) and as the clerk left it, each as the question shows it.
DegisenAlan GrupSorusu(const PlanKaydi& k, const AlanGrubu& ag, const QList<int>& alanlari,
                       const QList<db::Value>& simdiler)
{
    const auto goster = [&](const auto& deger) {
        if (ag.gorunum) {
            QHash<QString, db::Value> degerler;
            for (const int f : alanlari)
                degerler.insert(KucukAd(k.alanlar.at(f).sutun), deger(f));
            return ag.gorunum(degerler);
        }
        QStringList metinler;
        for (const int f : alanlari)
            metinler << Gorunen(k, k.alanlar.at(f), deger(f));
        return metinler.join(QStringLiteral(" / "));
    };
    return {ag.ad, goster([&](int f) { return simdiler.at(f); }),
            goster([&](int f) { return k.alanlar.at(f).deger; })};
}

}  // namespace

void GrubuKarsilastir(const KarsilastirilanKayit& r, const QList<db::Value>& simdiler, const QList<int>& grubu, int j,
                      bool birlesir, bool ekleGibi, Yazilacaklar& y, SorulanGruplar& sorulan,
                      QList<Cakisma>& cakisan)
{
    const PlanKaydi& k = r.k;
    const QHash<QString, db::Value>* yuklenen = r.yuklenen;
    const int g = grubu.at(j);
    if (grubu.indexOf(g) != j)
        return;     // compared with its group's first field
    QList<int> alanlari;
    for (int i2 = j; i2 < grubu.size(); ++i2)
        if (grubu.at(i2) == g)
            alanlari << i2;
    bool birakti = k.islem == PlanKaydi::Duzenle && yuklenen && !birlesir;
    bool yerinde = true, baskasi = false, hepsiBos = true;
    for (const int f : alanlari) {
        const YazilacakAlan& fa = k.alanlar.at(f);
        const db::Value& simdi = simdiler.at(f);
        const auto yd = yuklenen ? yuklenen->constFind(KucukAd(fa.sutun)) : QHash<QString, db::Value>::const_iterator();
        const bool yukluVar = yuklenen && yd != yuklenen->constEnd();
        birakti = birakti && yukluVar && AyniGorunen(*yd, fa.deger);
        yerinde = yerinde && AyniGorunen(simdi, fa.deger);
        hepsiBos = hepsiBos && AyniGorunen(simdi, db::Value());
        if (!ekleGibi && yukluVar && !AyniKayitliDeger(simdi, *yd))
            baskasi = true;
    }
    if (birakti || yerinde)
        return;     // not the clerk's change, or stored already as he wants it
    if (ekleGibi)
        baskasi = !(k.politika.bosuSormadanDoldurur() && hepsiBos);
    const int ilk = y.boyut();
    for (const int f : alanlari)
        y.ekle(k.alanlar.at(f), simdiler.at(f));
    if (!baskasi)
        return;
    QList<int> digerleri;
    for (int f = 1; f < alanlari.size(); ++f)
        digerleri << ilk + f;
    sorulan.insert(ilk, digerleri);
    cakisan.append({ilk, -1, GrupSorusu(k, k.gruplar.at(g), alanlari, simdiler)});
}

}  // namespace core::plan
