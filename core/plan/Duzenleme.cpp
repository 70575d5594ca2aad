// An edit of a loaded record (PlanKaydi::Duzenle): only the fields the
// clerk changed are written, each only while the row holds what was
// compared; a record gone (or deleted and made again) is never added back.

#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

namespace core::plan {

Karar DuzenlenenSatir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s,
                      QHash<QString, db::Value>* butun, bool& atlandi)
{
    const PlanKaydi& k = r.k;
    // A row that moves is read whole (it goes with every column it holds);
    // one that stays, only its fields.
    if (butun)
        s.vardi = TumSatir(c.v, *k.yuklenen, k.anahtar, *butun, s.kimlik);
    else
        s.vardi = AlanlariOku(c.v, c.metinler, *k.yuklenen, k.anahtar, k.alanlar, s.degerler, s.kimlik);
    if (s.vardi && !r.baskaKayit(s))
        return Karar::Yaz;
    // Gone, or deleted and made again: the record the clerk edited is no
    // longer stored.
    if (r.baskaKayit(s))
        c.sonuc.baskaKayitlar << r.sira;
    s.vardi = false;
    if (k.politika.gitmisseAtlar()) {
        atlandi = true;
        c.sonuc.atlananlar << r.sira;
        return Karar::Yaz;
    }
    c.sonuc.kayit = r.sira;
    return Karar::Gitmis;
}

bool DuzenlemeyiYaz(Yazim& w, int i, const PlanKaydi& k, const KarsilastirilanSatir& s, const Yazilacaklar& y)
{
    const YuklenenDegerler& yd = *k.yuklenen;
    if (!y.bos()) {
        if (!w.ayni && !HalaKarsilastirildigiGibi(w.v, w.metinler, yd, s.kimlik, k.anahtar, y.alanlar, y.beklenen))
            return false;   // changed again since it was compared (and maybe asked about)
        KimlikleGuncelle(w.v, w.metinler, yd, s.kimlik, y.alanlar);
    }
    w.bilinenler.append({i, &k.anahtar, s.kimlik});
    return true;
}

// The row of a written record whose key was not loaded (a record made
// over one another copy stored, a row moved onto one that stays), from
// what was read to compare it: the row moved onto as compared, the fields
// as compared, the clerk's fields as written. No row is read again for it.
// (A loaded record's values are brought up to date where they are.)
QHash<QString, db::Value> Hatirlanacak(const PlanKaydi& k, const TasimaDurumu& t, const KarsilastirilanSatir& s,
                                       const Yazilacaklar& y)
{
    QHash<QString, db::Value> satir;
    if (t.birlesir)
        satir = t.hedef;
    satir.reserve(satir.size() + k.alanlar.size());
    GuncelDegerleriKoy(k, s.degerler, y, satir, 0);
    return satir;
}

void GuncelDegerleriKoy(const PlanKaydi& k, const QList<db::Value>& simdiler, const Yazilacaklar& y,
                        QHash<QString, db::Value>& satir, quint64 ayniKalan)
{
    const auto koy = [&](const QString& sutun, const db::Value& deger) {
        const QString ad = KucukAd(sutun);
        if (const auto s = satir.find(ad); s != satir.end())
            *s = deger;
        else
            satir.insert(ad, deger);
    };
    // The fields written are those of the record, mostly in its order (a
    // copy shares its column's text): each field is put once, as written
    // or as compared; the written ones out of that order are put after.
    const auto ayniSutun = [](const QString& a, const QString& b) {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    };
    const QList<YazilacakAlan>& yazilan = y.alanlar;
    qsizetype n = 0;
    for (int j = 0; j < k.alanlar.size() && j < simdiler.size(); ++j) {
        if (n < yazilan.size() && ayniSutun(yazilan.at(n).sutun, k.alanlar.at(j).sutun))
            koy(k.alanlar.at(j).sutun, yazilan.at(n++).deger);
        else if (j >= 64 || !(ayniKalan & (quint64(1) << j)))
            koy(k.alanlar.at(j).sutun, simdiler.at(j));
    }
    for (; n < yazilan.size(); ++n)
        koy(yazilan.at(n).sutun, yazilan.at(n).deger);
}

}  // namespace core::plan
