// ListePlani: a list's save built on the one save plan (see KayitPlani.h).

#include "core/KayitPlani.h"
#include "core/plan/PlanParcalari.h"

#include <algorithm>

namespace core {

using plan::AyniBosluklaDoldurunca;

ListePlani::ListePlani(KayitPlani& plan, YuklenenDegerler& yuklenen, Politika politika, DegerGorunumu gorunum)
    : plan_(plan), yuklenen_(yuklenen), politika_(politika), gorunum_(std::move(gorunum))
{
}

int ListePlani::satir(const db::Params& anahtar, QList<YazilacakAlan> alanlar, const QString& ad,
                      const QList<YazilacakAlan>& ekAlanlar)
{
    // Found once: the plan finds the record again by its mark.
    YuklenenDegerler::Isaret isaret;
    qint64 kimlik = 0;
    if (const QHash<QString, db::Value>* yuklu = yuklenen_.degerler(isaret, anahtar, kimlik))
        return duzenle(anahtar, yuklu, isaret, std::move(alanlar), ad, ekAlanlar);
    return ekle(anahtar, std::move(alanlar), ad, ekAlanlar);
}

int ListePlani::duzenle(const db::Params& anahtar, QList<YazilacakAlan> alanlar, const QString& ad,
                        const QList<YazilacakAlan>& ekAlanlar)
{
    YuklenenDegerler::Isaret isaret;
    qint64 kimlik = 0;
    const QHash<QString, db::Value>* yuklu = yuklenen_.degerler(isaret, anahtar, kimlik);
    return duzenle(anahtar, yuklu, isaret, std::move(alanlar), ad, ekAlanlar);
}

int ListePlani::duzenle(const db::Params& anahtar, const QHash<QString, db::Value>* yuklu,
                        YuklenenDegerler::Isaret isaret, QList<YazilacakAlan> alanlar, const QString& ad,
                        const QList<YazilacakAlan>& ekAlanlar)
{
    if (yuklu) {
        // Shown: not to be deleted. A loaded record's values stay where they
        // are while the plan is built, so they name it without a signature.
        gosterilen_.insert(yuklu);
        // What the clerk left as loaded is not his to write.
        alanlar.removeIf([&](const YazilacakAlan& a) { return yukluGibi(*yuklu, a); });
        if (alanlar.isEmpty())
            return -1;
    }
    PlanKaydi k{&yuklenen_, anahtar, std::move(alanlar), PlanKaydi::Duzenle, gorunum_, ad};
    k.alanlar.append(ekAlanlar);
    k.politika = politika_;
    return plan_.ekle(std::move(k), isaret);
}

bool ListePlani::yukluGibi(const QHash<QString, db::Value>& yuklu, const YazilacakAlan& a) const
{
    const auto y = yuklu.constFind(KucukAd(a.sutun));
    return y != yuklu.constEnd()
        && (AyniGorunen(*y, a.deger) || (gorunum_ && gorunum_(a.sutun, *y) == gorunum_(a.sutun, a.deger)));
}

bool ListePlani::birakilmis(const db::Params& anahtar, const QList<YazilacakAlan>& alanlar) const
{
    const QHash<QString, db::Value>* yuklu = yuklenen_.degerler(anahtar);
    return yuklu && std::all_of(alanlar.cbegin(), alanlar.cend(), [&](const YazilacakAlan& a) {
        return yukluGibi(*yuklu, a);
    });
}

int ListePlani::tasi(const db::Params& anahtar, const db::Params& yeniAnahtar, QList<YazilacakAlan> alanlar,
                     const QString& ad, const QList<YazilacakAlan>& ekAlanlar)
{
    if (YuklenenDegerler::imza(yeniAnahtar) == YuklenenDegerler::imza(anahtar))
        return duzenle(anahtar, std::move(alanlar), ad, ekAlanlar);
    YuklenenDegerler::Isaret isaret;
    qint64 kimlik = 0;
    if (const QHash<QString, db::Value>* yuklu = yuklenen_.degerler(isaret, anahtar, kimlik)) {
        gosterilen_.insert(yuklu);
        // A field left as the list shows its loaded value moves as it was
        // loaded (a Null the list shows as 0 stays Null), and is no change
        // of the clerk's at the new key unless a stored row there takes it.
        for (YazilacakAlan& a : alanlar)
            if (yukluGibi(*yuklu, a))
                a.deger = yuklu->value(KucukAd(a.sutun));
    }
    PlanKaydi k{&yuklenen_, anahtar, std::move(alanlar), PlanKaydi::Duzenle, gorunum_, ad};
    k.alanlar.append(ekAlanlar);
    k.politika = politika_;
    k.yeniAnahtar = yeniAnahtar;
    return plan_.ekle(std::move(k), isaret);
}

int ListePlani::ekle(const db::Params& anahtar, QList<YazilacakAlan> alanlar, const QString& ad,
                     const QList<YazilacakAlan>& ekAlanlar)
{
    PlanKaydi k{&yuklenen_, anahtar, ekAlanlar, PlanKaydi::Ekle, gorunum_, ad};
    k.alanlar.append(alanlar);
    k.politika = politika_;
    return plan_.ekle(std::move(k));
}

int ListePlani::parcaliKayit(const db::Params& anahtar, bool kayitliydi, const QList<ParcaliAlan>& alanlar,
                             std::span<const ParcaliMetin> metinler, const std::function<void(PlanKaydi&)>& adlandir)
{
    Q_ASSERT(qsizetype(metinler.size()) == alanlar.size());
    const auto birakti = [](const ParcaliMetin& m) { return AyniBosluklaDoldurunca(*m.ekrandaki, *m.yuklu); };
    PlanKaydi k{&yuklenen_, anahtar, {}, kayitliydi ? PlanKaydi::Duzenle : PlanKaydi::Ekle, gorunum_, {}};
    k.alanlar.reserve(alanlar.size());
    k.parcali.reserve(alanlar.size());
    for (qsizetype j = 0; j < alanlar.size(); ++j) {
        const ParcaliMetin& m = metinler[size_t(j)];
        // An edit writes only what the clerk changed; a record he makes, every field.
        if (kayitliydi && birakti(m))
            continue;
        const ParcaliAlan& a = alanlar.at(j);
        k.alanlar.append({a.sutun, *m.ekrandaki, {}});
        k.parcali.append({a.sutun, a.genislik, a.ad, *m.yuklu});
    }
    k.politika = politika_;
    if (adlandir)
        adlandir(k);
    return plan_.ekle(std::move(k));
}

bool ListePlani::parcalarBirakilmis(std::span<const ParcaliMetin> metinler)
{
    return std::all_of(metinler.begin(), metinler.end(),
                       [](const ParcaliMetin& m) { return AyniBosluklaDoldurunca(*m.ekrandaki, *m.yuklu); });
}

int ListePlani::sil(const db::Params& anahtar, const QString& ad, const QList<YazilacakAlan>& adlar)
{
    YuklenenDegerler::Isaret isaret;
    qint64 kimlik = 0;
    const QHash<QString, db::Value>* yuklu = yuklenen_.degerler(isaret, anahtar, kimlik);
    return sil(anahtar, yuklu, isaret, ad, adlar);
}

int ListePlani::sil(const db::Params& anahtar, const QHash<QString, db::Value>* yuklu, YuklenenDegerler::Isaret isaret,
                    const QString& ad, const QList<YazilacakAlan>& adlar)
{
    PlanKaydi k{&yuklenen_, anahtar, adlar, PlanKaydi::Sil, gorunum_, ad};
    // The question names a field another copy changed as the screen labels
    // it; a column the screen gave no label is named by the record itself.
    if (yuklu) {
        const QString kayit = ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad;
        for (auto s = yuklu->cbegin(); s != yuklu->cend(); ++s) {
            const bool adli = std::any_of(adlar.cbegin(), adlar.cend(), [&](const YazilacakAlan& a) {
                return !a.ad.isEmpty() && KucukAd(a.sutun) == s.key();
            });
            if (!adli)
                k.alanlar.append({s.key(), {}, kayit});
        }
    }
    return plan_.ekle(std::move(k), isaret);
}

void ListePlani::kalanlariSil(const QList<db::Params>& yuklenenler,
                              const std::function<QString(const db::Params&)>& ad,
                              const std::function<QList<YazilacakAlan>(const db::Params&)>& adlar)
{
    for (const db::Params& anahtar : yuklenenler) {
        YuklenenDegerler::Isaret isaret;
        qint64 kimlik = 0;
        const QHash<QString, db::Value>* yuklu = yuklenen_.degerler(isaret, anahtar, kimlik);
        if (!yuklu || !gosterilen_.contains(yuklu))
            sil(anahtar, yuklu, isaret, ad ? ad(anahtar) : QString(), adlar ? adlar(anahtar) : QList<YazilacakAlan>());
    }
}

}  // namespace core
