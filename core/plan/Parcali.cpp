// Fields made of parts (ParcaliAlan: a year of days, one character a
// day), compared and merged part by part.

#include "core/plan/PlanParcalari.h"

#include <algorithm>

namespace core::plan {

// The field of `sutun` the record compares part by part; nullptr for a
// field compared as a whole.
const ParcaliAlan* ParcaliBul(const PlanKaydi& k, const QString& sutun)
{
    for (const ParcaliAlan& p : k.parcali)
        if (p.sutun.size() == sutun.size() && p.sutun.compare(sutun, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

namespace {

// A stored text as it is, blanks and all (a part-wise field's parts sit
// at fixed places); "" for Null.
QString HamMetin(const db::Value& d) { return d.isNull() ? QString() : d.asString(); }

// Part `i` of a text of parts `genislik` wide: shorter, or empty, past the
// text's end.
QStringView Parca(const QString& metin, qsizetype i, int genislik)
{
    const qsizetype bas = i * genislik;
    return bas >= metin.size() ? QStringView() : QStringView(metin).mid(bas, genislik);
}

}  // namespace

// Whether two texts (or parts) are the same once the shorter is filled
// with blanks.
bool AyniBosluklaDoldurunca(QStringView a, QStringView b)
{
    if (a.size() == b.size())
        return a == b;
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.first(b.size()) != b)
        return false;
    for (const QChar c : a.sliced(b.size()))
        if (c != u' ')
            return false;
    return true;
}

namespace {


// `metin` filled with blanks to `uzunluk`.
QString Uzat(const QString& metin, qsizetype uzunluk)
{
    if (metin.size() >= uzunluk)
        return metin;
    QString sonuc = metin;
    sonuc.resize(uzunluk, u' ');
    return sonuc;
}

// Puts part `i` of `kaynak` into `hedef` (blanks past its end).
void ParcayiKoy(QChar* hedef, qsizetype uzunluk, qsizetype i, int genislik, const QString& kaynak)
{
    const QStringView k = Parca(kaynak, i, genislik);
    const qsizetype bas = i * genislik;
    for (qsizetype j = bas; j < std::min(bas + genislik, uzunluk); ++j)
        hedef[j] = j - bas < k.size() ? k[j - bas] : QChar(u' ');
}

void ParcayiKoy(QString& metin, qsizetype i, int genislik, const QString& kaynak)
{
    ParcayiKoy(metin.data(), metin.size(), i, genislik, kaynak);
}

// The part-wise compare of a field (see ParcaliAlan): the merged text, with
// the clerk's part where both changed one; those parts are appended to
// `cakisan`. `yuklu`: the text both started from; without it, every part
// that differs is the other copy's when `sorulur`, else the clerk's.
QString ParcalariBirlestir(const QString& ekrandaki, const QString& kayitli, const QString* yuklu, bool sorulur,
                           int genislik, QList<int>& cakisan)
{
    const qsizetype uzunluk = std::max(ekrandaki.size(), kayitli.size());
    // The usual cases, in one pass over the text: the clerk left the field
    // as loaded, or only he changed it.
    if (yuklu ? AyniBosluklaDoldurunca(ekrandaki, *yuklu) : false)
        return Uzat(kayitli, uzunluk);
    if (yuklu ? AyniBosluklaDoldurunca(kayitli, *yuklu) : !sorulur)
        return Uzat(ekrandaki, uzunluk);
    QString sonuc = Uzat(ekrandaki, uzunluk);
    QChar* yaz = sonuc.data();
    const qsizetype sayi = (uzunluk + genislik - 1) / genislik;
    for (qsizetype i = 0; i < sayi; ++i) {
        const QStringView e = Parca(ekrandaki, i, genislik);
        const QStringView k = Parca(kayitli, i, genislik);
        if (AyniBosluklaDoldurunca(e, k))
            continue;
        if (yuklu && AyniBosluklaDoldurunca(e, Parca(*yuklu, i, genislik)))
            ParcayiKoy(yaz, uzunluk, i, genislik, kayitli);     // left as loaded: the stored part
        else if (yuklu ? !AyniBosluklaDoldurunca(k, Parca(*yuklu, i, genislik)) : sorulur)
            cakisan << int(i);
    }
    return sonuc;
}

}  // namespace

void ParcaliyiKarsilastir(const KarsilastirilanKayit& r, int j, const db::Value& simdi, bool ekleGibi,
                          const ParcaliAlan& p, Yazilacaklar& y, QList<Cakisma>& cakisan)
{
    const PlanKaydi& k = r.k;
    const YazilacakAlan& a = k.alanlar.at(j);
    const QString kayitliMetin = HamMetin(simdi);
    QString yukluMetin;
    const QString* yuklu = nullptr;
    if (ekleGibi) {
        if (k.politika.bosuSormadanDoldurur())
            yuklu = &yukluMetin;    // the record started blank
    } else if (p.yuklu) {
        yuklu = &*p.yuklu;
    } else if (r.yuklenen) {
        const auto yd = r.yuklenen->constFind(KucukAd(a.sutun));
        if (yd != r.yuklenen->constEnd()) {
            yukluMetin = HamMetin(*yd);
            yuklu = &yukluMetin;
        }
    }
    QList<int> parcalar;
    const QString birlesik = ParcalariBirlestir(HamMetin(a.deger), kayitliMetin, yuklu, ekleGibi,
                                                std::max(p.genislik, 1), parcalar);
    if (parcalar.isEmpty() && AyniBosluklaDoldurunca(birlesik, kayitliMetin))
        return;     // nothing of the clerk's left to write
    const int konum = y.boyut();
    for (const int parca : parcalar) {
        const QString ad = p.ad ? p.ad(parca)
                                : QStringLiteral("%1, %2. parça").arg(a.ad.isEmpty() ? a.sutun : a.ad).arg(parca + 1);
        const int g = std::max(p.genislik, 1);
        cakisan.append({konum, parca,
                        {ad, Gorunen(k, a, Parca(kayitliMetin, parca, g).toString()),
                         Gorunen(k, a, Parca(birlesik, parca, g).toString())}});
    }
    y.ekle(YazilacakAlan{a.sutun, birlesik, a.ad}, simdi);
}

void SorulanParcalariGeriKoy(const PlanKaydi& k, const SorulanParcalar& sorulan, Yazilacaklar& y,
                             QList<int>& cikacak)
{
    QHash<int, QString> metinler;   // position → its merged text
    for (const auto& [konum, parca] : sorulan) {
        auto m = metinler.find(konum);
        if (m == metinler.end())
            m = metinler.insert(konum, HamMetin(y.alanlar.at(konum).deger));
        const ParcaliAlan* p = ParcaliBul(k, y.alanlar.at(konum).sutun);
        ParcayiKoy(*m, parca, std::max(p->genislik, 1), HamMetin(y.beklenen.at(konum)));
    }
    for (auto m = metinler.cbegin(); m != metinler.cend(); ++m) {
        if (AyniBosluklaDoldurunca(*m, HamMetin(y.beklenen.at(m.key()))))
            cikacak << m.key();     // nothing of the clerk's left in it
        else
            y.alanlar[m.key()].deger = *m;
    }
}

}  // namespace core::plan
