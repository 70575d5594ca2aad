#include "core/KayitPlani.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace core {

namespace {

// How often a save compares again when the rows keep changing under it
// before it gives up without writing.
constexpr int kEnFazlaTur = 5;

// A record that moves to another key.
bool Tasinir(const PlanKaydi& k)
{
    return k.islem == PlanKaydi::Duzenle && !k.yeniAnahtar.empty()
        && YuklenenDegerler::imza(k.yeniAnahtar) != YuklenenDegerler::imza(k.anahtar);
}

// Whether a stored row still holds every value of `beklenen` (lower-case
// column → value).
bool Ayni(const QHash<QString, db::Value>& satir, const QHash<QString, db::Value>& beklenen)
{
    for (auto c = beklenen.cbegin(); c != beklenen.cend(); ++c) {
        const auto s = satir.constFind(c.key());
        if (s == satir.constEnd() || !AyniKayitliDeger(*s, *c))
            return false;
    }
    return true;
}

QString Gorunen(const PlanKaydi& k, const YazilacakAlan& a, const db::Value& d)
{
    if (k.gorunum)
        return k.gorunum(a.sutun, d);
    if (d.kind() == db::Value::Kind::Bool)
        return d.asBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    return d.asString().trimmed();
}

// The field of `sutun` the record compares part by part; nullptr for a
// field compared as a whole.
const ParcaliAlan* ParcaliBul(const PlanKaydi& k, const QString& sutun)
{
    for (const ParcaliAlan& p : k.parcali)
        if (p.sutun.size() == sutun.size() && p.sutun.compare(sutun, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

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

QString GitmisKayitMesaji(const QString& ad, bool arsive)
{
    const QString kim = ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad;
    return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden %2.\n"
                          "Değişiklikleriniz kaydedilmedi; ekrandaki değerler duruyor.")
        .arg(kim, arsive ? QStringLiteral("arşive taşınmış") : QStringLiteral("silinmiş"));
}

QString EklenmisKayitMesaji(const QString& ad)
{
    const QString kim = ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad;
    return QStringLiteral("%1, siz bilgilerini girerken başka bir yerden kaydedilmiş.\n"
                          "Girdikleriniz onun üzerine yazılmadı; ekrandaki değerler duruyor.")
        .arg(kim);
}

bool MesgulMu(const db::Error& hata)
{
    return hata.number() == db::err::RecordLocked || hata.number() == db::err::OpenedExclusively;
}

QString MesgulMesaji(const QString& dosya)
{
    return QStringLiteral("%1 dosyası şu anda başka bir yerden kullanıldığı için kayıt yapılamadı; girdikleriniz "
                          "ekranda duruyor, biraz sonra yeniden kaydedin.")
        .arg(dosya.isEmpty() ? QStringLiteral("Veri") : dosya);
}

QString MesgulMesaji(const db::Database& v)
{
    return MesgulMesaji(QFileInfo(v.path()).fileName());
}

QString TekrarDegistiMesaji()
{
    return QStringLiteral("Kayıt, kaydedilirken başka bir yerden tekrar tekrar değiştirildi; hiçbir şey "
                          "yazılmadı.\nEkrandaki değerler duruyor; biraz sonra yeniden kaydedin.");
}

QString KosulBozukMesaji(const QString& ad, const QString& durum)
{
    return QStringLiteral("%1, siz çalışırken başka bir yerden %2.\n"
                          "Hiçbir değişiklik yapılmadı; ekrandaki değerler duruyor.")
        .arg(ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad, durum);
}

bool PlanKosulu::tutuyor(db::Database& v) const
{
    for (db::Recordset rs = v.query(sorgu, degerler); !rs.eof(); rs.moveNext())
        if (!bozar || bozar(rs))
            return false;
    return true;
}

QString KayitSonucu::mesaj(const KayitPlani& plan) const
{
    const auto adi = [&](int i) {
        const QString ad = i >= 0 && i < plan.boyut() ? plan.kayit(i).ad : QString();
        return ad.isEmpty() ? QStringLiteral("Bir kayıt") : ad;
    };
    switch (tur) {
    case Gitmis:
        return GitmisKayitMesaji(kayit >= 0 && kayit < plan.boyut() ? plan.kayit(kayit).ad : QString());
    case Eklenmis:
        return EklenmisKayitMesaji(kayit >= 0 && kayit < plan.boyut() ? plan.kayit(kayit).ad : QString());
    case TekrarDegisti:
        return TekrarDegistiMesaji();
    case KosulBozuk:
        if (kosul >= 0 && kosul < plan.kosulSayisi())
            return KosulBozukMesaji(plan.kosul(kosul).ad, plan.kosul(kosul).durum);
        return TekrarDegistiMesaji();
    case Kaydedildi:
    case Degismedi:
        break;
    }
    QStringList gidenler, gelenler;
    for (const int i : atlananlar)
        (eklenmisler.contains(i) ? gelenler : gidenler) << adi(i);
    QStringList cumleler;
    if (!gidenler.isEmpty())
        cumleler << QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.")
                        .arg(gidenler.join(QStringLiteral(", ")));
    if (!gelenler.isEmpty())
        cumleler << QStringLiteral("%1, siz girerken başka bir yerden kaydedilmiş; üzerine yazılmadı.")
                        .arg(gelenler.join(QStringLiteral(", ")));
    if (!cumleler.isEmpty() && tur == Kaydedildi)
        cumleler << QStringLiteral("Diğer değişiklikler kaydedildi.");
    return cumleler.join(u'\n');
}

KayitSonucu::Silme KayitSonucu::silme() const
{
    switch (tur) {
    case Kaydedildi:
        return Silme::Silindi;
    case Degismedi:
        return hayirIleKalan > 0 ? Silme::Kaldi : Silme::ZatenSilinmis;
    case KosulBozuk:
        return Silme::KosulBozuk;
    case Gitmis:
    case Eklenmis:
    case TekrarDegisti:
        break;
    }
    return Silme::TekrarDegisti;
}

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

int KayitPlani::ekle(PlanKaydi kayit)
{
    return ekle(std::move(kayit), {});
}

int KayitPlani::ekle(PlanKaydi&& kayit, YuklenenDegerler::Isaret isaret)
{
    Q_ASSERT(kayit.yuklenen);
    kayitlar_.append(std::move(kayit));
    isaretler_.append(isaret);
    return int(kayitlar_.size()) - 1;
}

int KayitPlani::kosulEkle(PlanKosulu kosul)
{
    kosullar_.append(std::move(kosul));
    return int(kosullar_.size()) - 1;
}

namespace {

// The stored row of a key, every column (lower-case names), and its
// identity; false when there is none.
bool TumSatir(db::Database& v, const YuklenenDegerler& y, const db::Params& anahtar, QHash<QString, db::Value>& satir,
              qint64& kimlik)
{
    db::Recordset rs = v.query(y.satirSorgusu(), anahtar);
    satir.clear();
    kimlik = 0;
    if (rs.eof())
        return false;
    kimlik = rs.fields(0).value().asInt();
    satir = KucukAdlaSatir(rs, 1);
    return true;
}

// "[a],[b]": the columns of fields, for a read of only them.
QString SutunListesi(const QList<YazilacakAlan>& alanlar)
{
    QString s;
    for (const YazilacakAlan& a : alanlar) {
        if (!s.isEmpty())
            s += u',';
        s += u'[';
        s += a.sutun;
        s += u']';
    }
    return s;
}

// The texts of the statements a save runs for records of one table and
// one set of fields: made once per list, not per row. A text is found by
// the shape it was made for (its kind, the table's loaded values and the
// columns, compared as they are), without building any text for a row: a
// list's records share their column names, so most compare by address.
class Metinler {
public:
    const QString& metin(QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar,
                         const std::function<QString(const QString& sutunlar)>& yap)
    {
        for (size_t i = 0; i < kaliplar_.size(); ++i) {
            if (!ayni(kaliplar_[i], tur, y, alanlar))
                continue;
            if (i > 0)      // the one found first next time
                std::swap(kaliplar_[i], kaliplar_[0]);
            return kaliplar_[0].metin;
        }
        Kalip yeni{tur, &y, {}, yap(SutunListesi(alanlar))};
        yeni.sutunlar.reserve(alanlar.size());
        for (const YazilacakAlan& a : alanlar)
            yeni.sutunlar << a.sutun;   // kept: their addresses stay theirs
        if (kaliplar_.size() >= kEnFazla)
            kaliplar_.pop_back();
        kaliplar_.insert(kaliplar_.begin(), std::move(yeni));
        return kaliplar_[0].metin;
    }

private:
    struct Kalip {
        QChar tur;
        const YuklenenDegerler* y;
        QStringList sutunlar;
        QString metin;
    };
    static constexpr size_t kEnFazla = 16;

    static bool ayni(const Kalip& k, QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar)
    {
        if (k.tur != tur || k.y != &y || k.sutunlar.size() != alanlar.size())
            return false;
        for (qsizetype i = 0; i < alanlar.size(); ++i) {
            const QString& a = alanlar.at(i).sutun;
            const QString& b = k.sutunlar.at(i);
            if (a.size() != b.size() || (a.constData() != b.constData() && a != b))
                return false;
        }
        return true;
    }

    std::vector<Kalip> kaliplar_;
};

// The stored values of a record's fields, in their order, and the row's
// identity, read by its key; false when the key holds no row.
bool AlanlariOku(db::Database& v, Metinler& m, const YuklenenDegerler& y, const db::Params& anahtar,
                 const QList<YazilacakAlan>& alanlar, QList<db::Value>& degerler, qint64& kimlik)
{
    const QString& metin = m.metin(u'k', y, alanlar, [&](const QString& sutunlar) {
        return QStringLiteral("SELECT rowid%1%2 FROM [%3] WHERE %4")
            .arg(sutunlar.isEmpty() ? QString() : QStringLiteral(","), sutunlar, y.tablo(), y.anahtarKosulu());
    });
    db::Recordset rs = v.query(metin, anahtar);
    degerler.clear();
    kimlik = 0;
    if (rs.eof())
        return false;
    kimlik = rs.fields(0).asInt();  // straight from the row, not kept as a value first
    const int sayi = int(alanlar.size());
    degerler.reserve(sayi);
    for (int c = 1; c <= sayi; ++c)
        degerler.append(rs.fields(c).value());
    return true;
}

// The stored row of an identity, every column; false when it is gone.
bool KimlikliSatir(db::Database& v, const YuklenenDegerler& y, qint64 kimlik, QHash<QString, db::Value>& satir)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM [%1] WHERE rowid=?").arg(y.tablo()), {db::Value(kimlik)});
    satir.clear();
    if (rs.eof())
        return false;
    satir = KucukAdlaSatir(rs);
    return true;
}

// Under the write lock, when the file changed since the comparison: whether
// the row of `kimlik` is still at `anahtar` and holds, in each field the
// save writes, the value it held when compared.
bool HalaKarsilastirildigiGibi(db::Database& v, Metinler& m, const YuklenenDegerler& y, qint64 kimlik,
                               const db::Params& anahtar, const QList<YazilacakAlan>& yazilacak,
                               const QList<db::Value>& beklenen)
{
    const QString& metin = m.metin(u'd', y, yazilacak, [&](const QString& sutunlar) {
        return QStringLiteral("SELECT rowid%1%2 FROM [%3] WHERE rowid=? AND %4")
            .arg(sutunlar.isEmpty() ? QString() : QStringLiteral(","), sutunlar, y.tablo(), y.anahtarKosulu());
    });
    db::Params p;
    p.reserve(anahtar.size() + 1);
    p.push_back(db::Value(kimlik));
    p.insert(p.end(), anahtar.begin(), anahtar.end());
    db::Recordset rs = v.query(metin, p);
    if (rs.eof())
        return false;
    for (int a = 0; a < yazilacak.size(); ++a)
        if (!AyniKayitliDeger(rs.fields(a + 1).value(), beklenen.at(a)))
            return false;
    return true;
}

// Writes the fields to the row of `kimlik`.
void KimlikleGuncelle(db::Database& v, Metinler& m, const YuklenenDegerler& y, qint64 kimlik,
                      const QList<YazilacakAlan>& yazilacak)
{
    const QString& metin = m.metin(u'u', y, yazilacak, [&](const QString&) {
        QString atamalar;
        for (const YazilacakAlan& alan : yazilacak) {
            if (!atamalar.isEmpty())
                atamalar += u',';
            atamalar += u'[' + alan.sutun + QLatin1String("]=?");
        }
        return QStringLiteral("UPDATE [%1] SET %2 WHERE rowid=?").arg(y.tablo(), atamalar);
    });
    db::Params degerler;
    degerler.reserve(size_t(yazilacak.size()) + 1);
    for (const YazilacakAlan& alan : yazilacak)
        degerler.push_back(alan.deger);
    degerler.push_back(db::Value(kimlik));
    v.execute(metin, degerler, db::FailOnError);
}

void KimlikleSil(db::Database& v, const YuklenenDegerler& y, qint64 kimlik)
{
    v.execute(QStringLiteral("DELETE FROM [%1] WHERE rowid=?").arg(y.tablo()), {db::Value(kimlik)}, db::FailOnError);
}

// Adds a row of the columns (lower-case name → value); answers its identity.
qint64 SatirEkle(db::Database& v, const YuklenenDegerler& y, const QList<std::pair<QString, db::Value>>& sutunlar)
{
    // "INSERT INTO [t] ([k],[a],...) VALUES (?,?,...)", made in one text: a
    // new student's row has some seventy fields.
    QString adlar;
    db::Params degerler;
    degerler.reserve(size_t(sutunlar.size()));
    for (const auto& [sutun, deger] : sutunlar) {
        if (!adlar.isEmpty())
            adlar += u',';
        adlar += u'[';
        adlar += sutun;
        adlar += u']';
        degerler.push_back(deger);
    }
    QString yerler(std::max<qsizetype>(qsizetype(degerler.size()) * 2 - 1, 0), u',');
    for (qsizetype i = 0; i < yerler.size(); i += 2)
        yerler[i] = u'?';
    v.execute(QStringLiteral("INSERT INTO [") + y.tablo() + QStringLiteral("] (") + adlar + QStringLiteral(") VALUES (")
                  + yerler + u')',
              degerler, db::FailOnError);
    return v.lastInsertId();
}

// Whether a key holds a row.
bool AnahtarDolu(db::Database& v, Metinler& m, const YuklenenDegerler& y, const db::Params& anahtar)
{
    QList<db::Value> bos;
    qint64 kimlik = 0;
    return AlanlariOku(v, m, y, anahtar, {}, bos, kimlik);
}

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

}  // namespace

KayitPlani::Karar KayitPlani::karsilastir(db::Database& v, QList<Durum>& durumlar, QList<DegisenAlan>& sorulacak,
                                          QList<std::pair<int, int>>& sorulanlar, KayitSonucu& sonuc)
{
    durumlar.clear();
    durumlar.resize(kayitlar_.size());
    Metinler metinler;
    // The keys records of the plan move off: free for another record to
    // move onto, or to be added by, once the save has run.
    QSet<QString> bosalan;
    for (const PlanKaydi& k : kayitlar_)
        if (Tasinir(k))
            bosalan.insert(k.yuklenen->tablo() + u'\x1e' + YuklenenDegerler::imza(k.anahtar));
    const auto bosalir = [&](const PlanKaydi& k, const db::Params& anahtar) {
        return !bosalan.isEmpty() && bosalan.contains(k.yuklenen->tablo() + u'\x1e' + YuklenenDegerler::imza(anahtar));
    };
    QHash<QString, db::Value> kayitli;
    for (int i = 0; i < kayitlar_.size(); ++i) {
        islenen_ = i;
        const PlanKaydi& k = kayitlar_.at(i);
        Durum& d = durumlar[i];
        const YuklenenDegerler& y = *k.yuklenen;
        // The row the screen loaded, when it knows which: a row stored now
        // under the key but not that one is another record.
        // Found where the one adding the record found them (a record is
        // changed only through kayit(), which forgets the mark), else looked
        // up by the key; either way marked for the write.
        qint64 yukluKimlik = 0;
        const QHash<QString, db::Value>* yuklenen = y.degerler(isaretler_.at(i), yukluKimlik);
        if (!yuklenen)
            yuklenen = y.degerler(isaretler_[i], k.anahtar, yukluKimlik);
        if (k.islem == PlanKaydi::Ekle)
            yukluKimlik = 0;
        const auto baskaKayit = [&] { return d.vardi && yukluKimlik != 0 && d.kimlik != yukluKimlik; };

        if (k.islem == PlanKaydi::Sil) {
            d.vardi = TumSatir(v, y, k.anahtar, kayitli, d.kimlik);
            // A row already gone is left gone, and so is a record made again
            // under the key: it is not the one the clerk deleted.
            if (baskaKayit()) {
                d.vardi = false;
                sonuc.baskaKayitlar << i;
            }
            if (!d.vardi)
                continue;
            // Deleted only while as compared.
            d.silinecek = kayitli;
            // One another copy changed since the load is asked about before
            // it goes ("Hayır" keeps it).
            if (!yuklenen)
                continue;
            bool soruldu = false;
            for (auto yd = yuklenen->cbegin(); yd != yuklenen->cend(); ++yd) {
                const auto s = kayitli.constFind(yd.key());
                if (s == kayitli.constEnd() || AyniKayitliDeger(*s, *yd))
                    continue;
                const YazilacakAlan alan{yd.key(), *s, {}};
                // Named as the screen labels the field, when it passed its
                // fields along with the deletion.
                QString etiket;
                for (const YazilacakAlan& a : k.alanlar)
                    if (!a.ad.isEmpty() && KucukAd(a.sutun) == yd.key())
                        etiket = a.ad;
                if (etiket.isEmpty())
                    etiket = k.ad.isEmpty() ? yd.key() : QStringLiteral("%1, %2").arg(k.ad, yd.key());
                sorulacak.append({etiket, Gorunen(k, alan, *s), QStringLiteral("(silinecek)"), true});
                soruldu = true;
            }
            if (soruldu)
                sorulanlar.append({i, -1});
            continue;
        }

        const bool tasinir = Tasinir(k);
        // The stored value of each field as compared (Null: none stored).
        QList<db::Value>& simdiler = d.simdiler;
        if (tasinir) {
            d.vardi = TumSatir(v, y, k.anahtar, kayitli, d.kimlik);
        } else {
            d.vardi = AlanlariOku(v, metinler, y, k.anahtar, k.alanlar, simdiler, d.kimlik);
        }
        if (k.islem == PlanKaydi::Ekle && d.vardi && bosalir(k, k.anahtar)) {
            d.vardi = false;    // another record moves it off first
            d.kimlik = 0;
            simdiler.clear();
        }

        if (k.islem == PlanKaydi::Duzenle && (!d.vardi || baskaKayit())) {
            // Gone, or deleted and made again: the record the clerk edited
            // is no longer stored.
            if (baskaKayit())
                sonuc.baskaKayitlar << i;
            d.vardi = false;
            if (k.politika.gitmisseAtlar()) {
                d.atlandi = true;
                sonuc.atlananlar << i;
                continue;
            }
            sonuc.kayit = i;
            return Karar::Gitmis;
        }

        bool ekleGibi = k.islem == PlanKaydi::Ekle;
        if (tasinir) {
            d.tasinir = true;
            d.satir = kayitli;
            QHash<QString, db::Value> hedef;
            qint64 hedefKimlik = 0;
            const QHash<QString, db::Value>* kaynak = &d.satir;
            if (TumSatir(v, y, k.yeniAnahtar, hedef, hedefKimlik) && !bosalir(k, k.yeniAnahtar)) {
                // The key it moves to holds a row that stays.
                if (!k.politika.eklenmisseSorar()) {
                    if (k.politika.eklenmisseAtlar()) {
                        d.atlandi = true;
                        sonuc.atlananlar << i;
                        sonuc.eklenmisler << i;
                        continue;
                    }
                    sonuc.kayit = i;
                    return Karar::Eklenmis;
                }
                // That row takes the clerk's values, each asked about
                // where it holds another; the row moved from goes while it
                // is as compared.
                d.birlesir = true;
                d.silinecek = d.satir;
                d.hedefKimlik = hedefKimlik;
                d.hedef = hedef;
                kaynak = &d.hedef;
                ekleGibi = true;
            }
            simdiler.clear();
            simdiler.reserve(k.alanlar.size());
            for (const YazilacakAlan& a : k.alanlar)
                simdiler.append(kaynak->value(KucukAd(a.sutun)));
        }

        struct Cakisma {
            int konum;      // in d.yazilacak
            int parca;      // -1: the whole field
            DegisenAlan alan;
        };
        QList<Cakisma> cakisan;
        // Each field's group (AlanGrubu), -1 for none; a group is compared
        // whole at its first field.
        QList<int> grubu;
        if (!k.gruplar.isEmpty() && d.vardi)
            grubu = GrupSiralari(k);
        d.yazilacak.reserve(k.alanlar.size());
        d.beklenen.reserve(k.alanlar.size());
        for (int j = 0; j < k.alanlar.size(); ++j) {
            const YazilacakAlan& a = k.alanlar.at(j);
            if (!d.vardi) {     // a new row (an edit's gone row stopped above): every field is written
                d.yazilacak << a;
                d.beklenen << db::Value();
                continue;
            }
            if (!grubu.isEmpty() && grubu.at(j) >= 0) {
                const int g = grubu.at(j);
                if (grubu.indexOf(g) != j)
                    continue;   // compared with its group's first field
                QList<int> alanlari;
                for (int i2 = j; i2 < grubu.size(); ++i2)
                    if (grubu.at(i2) == g)
                        alanlari << i2;
                bool birakti = k.islem == PlanKaydi::Duzenle && yuklenen && !d.birlesir;
                bool yerinde = true, baskasi = false, hepsiBos = true;
                QHash<QString, db::Value> kayitliGrup, ekrandakiGrup;
                for (const int f : alanlari) {
                    const YazilacakAlan& fa = k.alanlar.at(f);
                    const db::Value& simdi = simdiler.at(f);
                    const auto yd = yuklenen ? yuklenen->constFind(KucukAd(fa.sutun))
                                             : QHash<QString, db::Value>::const_iterator();
                    const bool yukluVar = yuklenen && yd != yuklenen->constEnd();
                    birakti = birakti && yukluVar && AyniGorunen(*yd, fa.deger);
                    yerinde = yerinde && AyniGorunen(simdi, fa.deger);
                    hepsiBos = hepsiBos && AyniGorunen(simdi, db::Value());
                    if (!ekleGibi && yukluVar && !AyniKayitliDeger(simdi, *yd))
                        baskasi = true;
                    kayitliGrup.insert(KucukAd(fa.sutun), simdi);
                    ekrandakiGrup.insert(KucukAd(fa.sutun), fa.deger);
                }
                if (birakti || yerinde)
                    continue;   // not the clerk's change, or stored already as he wants it
                if (ekleGibi)
                    baskasi = !(k.politika.bosuSormadanDoldurur() && hepsiBos);
                const int ilk = int(d.yazilacak.size());
                for (const int f : alanlari) {
                    d.yazilacak << k.alanlar.at(f);
                    d.beklenen << simdiler.at(f);
                }
                if (baskasi) {
                    const AlanGrubu& ag = k.gruplar.at(g);
                    const auto goster = [&](const QHash<QString, db::Value>& degerler) {
                        if (ag.gorunum)
                            return ag.gorunum(degerler);
                        QStringList metinler;
                        for (const int f : alanlari)
                            metinler << Gorunen(k, k.alanlar.at(f), degerler.value(KucukAd(k.alanlar.at(f).sutun)));
                        return metinler.join(QStringLiteral(" / "));
                    };
                    QList<int> digerleri;
                    for (int f = 1; f < alanlari.size(); ++f)
                        digerleri << ilk + f;
                    d.grupKonumlari.insert(ilk, digerleri);
                    cakisan.append({ilk, -1, {ag.ad, goster(kayitliGrup), goster(ekrandakiGrup)}});
                }
                continue;
            }
            const db::Value& simdi = simdiler.at(j);
            if (const ParcaliAlan* p = ParcaliBul(k, a.sutun)) {
                const QString kayitliMetin = HamMetin(simdi);
                QString yukluMetin;
                const QString* yuklu = nullptr;
                if (ekleGibi) {
                    if (k.politika.bosuSormadanDoldurur())
                        yuklu = &yukluMetin;    // the record started blank
                } else if (p->yuklu) {
                    yuklu = &*p->yuklu;
                } else if (yuklenen) {
                    const auto yd = yuklenen->constFind(KucukAd(a.sutun));
                    if (yd != yuklenen->constEnd()) {
                        yukluMetin = HamMetin(*yd);
                        yuklu = &yukluMetin;
                    }
                }
                QList<int> parcalar;
                const QString birlesik = ParcalariBirlestir(HamMetin(a.deger), kayitliMetin, yuklu, ekleGibi,
                                                            std::max(p->genislik, 1), parcalar);
                if (parcalar.isEmpty() && AyniBosluklaDoldurunca(birlesik, kayitliMetin))
                    continue;   // nothing of the clerk's left to write
                const int konum = int(d.yazilacak.size());
                for (const int parca : parcalar) {
                    const QString ad = p->ad ? p->ad(parca)
                                             : QStringLiteral("%1, %2. parça")
                                                   .arg(a.ad.isEmpty() ? a.sutun : a.ad)
                                                   .arg(parca + 1);
                    const int g = std::max(p->genislik, 1);
                    cakisan.append({konum, parca,
                                    {ad, Gorunen(k, a, Parca(kayitliMetin, parca, g).toString()),
                                     Gorunen(k, a, Parca(birlesik, parca, g).toString())}});
                }
                d.yazilacak << YazilacakAlan{a.sutun, birlesik, a.ad};
                d.beklenen << simdi;
                continue;
            }
            const QHash<QString, db::Value>::const_iterator yd =
                yuklenen ? yuklenen->constFind(KucukAd(a.sutun)) : QHash<QString, db::Value>::const_iterator();
            const bool yukluVar = yuklenen && yd != yuklenen->constEnd();
            if (yukluVar && j < 64 && AyniKayitliDeger(simdi, *yd))
                d.yukluyleAyni |= quint64(1) << j;
            if (k.islem == PlanKaydi::Duzenle && yukluVar && !d.birlesir && AyniGorunen(*yd, a.deger))
                continue;       // left as loaded: not the clerk's change
            if (AyniGorunen(simdi, a.deger))
                continue;       // stored already as the clerk wants it
            bool baskasiDegistirdi = false;
            if (ekleGibi)
                baskasiDegistirdi = !(k.politika.bosuSormadanDoldurur() && AyniGorunen(simdi, db::Value()));
            else if (yukluVar)
                baskasiDegistirdi = !AyniKayitliDeger(simdi, *yd);
            if (baskasiDegistirdi)
                cakisan.append({int(d.yazilacak.size()), -1,
                                {a.ad.isEmpty() ? a.sutun : a.ad, Gorunen(k, a, simdi), Gorunen(k, a, a.deger)}});
            d.yazilacak << a;
            d.beklenen << simdi;
        }

        if (k.islem == PlanKaydi::Ekle && d.vardi && !cakisan.isEmpty() && !k.politika.eklenmisseSorar()) {
            if (k.politika.eklenmisseAtlar()) {
                d.atlandi = true;
                d.yazilacak.clear();
                d.beklenen.clear();
                sonuc.atlananlar << i;
                sonuc.eklenmisler << i;
                continue;
            }
            sonuc.kayit = i;
            return Karar::Eklenmis;
        }
        // (An empty list is not walked for writing: that would allocate it.)
        if (cakisan.isEmpty())
            continue;
        for (Cakisma& c : cakisan) {
            if (c.parca < 0)
                sorulanlar.append({i, c.konum});
            else
                d.sorulanParcalar.append({c.konum, c.parca});
            sorulacak.append(std::move(c.alan));
        }
    }
    islenen_ = -1;
    return Karar::Yaz;
}

bool KayitPlani::yazmayiDene(db::Database& v, const QList<Durum>& durumlar, const db::Database::ContentStamp& damga)
{
    Metinler metinler;
    islenen_ = -1;
    db::Transaction tx(v);
    // Nothing committed to the file since the comparison: every row is as
    // compared, and none is read again under the lock. Otherwise each row
    // written is checked first, and a change sends the save back to compare.
    const bool ayni = v.contentStamp() == damga;
    QHash<QString, db::Value> kayitli;
    // What each record's row holds once written (lower-case column → value),
    // and its identity: what the screen has loaded from here on.
    QList<std::pair<int, std::pair<QHash<QString, db::Value>, qint64>>> okunanlar;
    // Records whose row is known without reading it, made once the write
    // lock is let go: the record, its key once written, the row's identity.
    QList<std::tuple<int, const db::Params*, qint64>> bilinenler;

    // Every row that moves leaves its key first, so that records trading
    // keys find them free; each is written at its new key after the rest.
    QHash<int, QHash<QString, db::Value>> tasinan;
    QList<int> silinen;
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        if (d.atlandi || !d.tasinir)
            continue;
        islenen_ = i;
        const YuklenenDegerler& y = *k.yuklenen;
        QHash<QString, db::Value> satir = d.satir;
        if (!ayni) {
            if (!KimlikliSatir(v, y, d.kimlik, satir))
                return false;   // gone since the comparison
            if (!Ayni(satir, d.satir))
                return false;   // changed again since it was compared
        }
        KimlikleSil(v, y, d.kimlik);
        tasinan.insert(i, satir);
    }
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        if (d.atlandi || d.tasinir)
            continue;
        islenen_ = i;
        const YuklenenDegerler& y = *k.yuklenen;

        if (k.islem == PlanKaydi::Sil) {
            // A row absent when compared is not the clerk's to delete, even
            // when another copy made one under the key meanwhile.
            if (!d.vardi)
                continue;
            if (!ayni) {
                if (!KimlikliSatir(v, y, d.kimlik, kayitli))
                    continue;           // gone meanwhile: what the clerk wanted
                if (!Ayni(kayitli, d.silinecek))
                    return false;       // changed again since it was compared
            }
            KimlikleSil(v, y, d.kimlik);
            silinen << i;
            continue;
        }
        if (!d.vardi) {
            if (!ayni && AnahtarDolu(v, metinler, y, k.anahtar))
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
            const qint64 kimlik = SatirEkle(v, y, sutunlar);
            // A new row's other columns take their defaults: read once.
            if (KimlikliSatir(v, y, kimlik, kayitli))
                okunanlar.append({i, {kayitli, kimlik}});
            continue;
        }
        if (!d.yazilacak.isEmpty()) {
            if (!ayni && !HalaKarsilastirildigiGibi(v, metinler, y, d.kimlik, k.anahtar, d.yazilacak, d.beklenen))
                return false;   // changed again since it was compared (and maybe asked about)
            KimlikleGuncelle(v, metinler, y, d.kimlik, d.yazilacak);
        }
        bilinenler.append({i, &k.anahtar, d.kimlik});
    }
    for (auto t = tasinan.cbegin(); t != tasinan.cend(); ++t) {
        const int i = t.key();
        islenen_ = i;
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        const YuklenenDegerler& y = *k.yuklenen;
        if (d.birlesir) {
            if (!ayni
                && !HalaKarsilastirildigiGibi(v, metinler, y, d.hedefKimlik, k.yeniAnahtar, d.yazilacak, d.beklenen))
                return false;   // the row moved onto went or changed since it was compared
            if (!d.yazilacak.isEmpty())
                KimlikleGuncelle(v, metinler, y, d.hedefKimlik, d.yazilacak);
            bilinenler.append({i, &k.yeniAnahtar, d.hedefKimlik});
        } else {
            if (!ayni && AnahtarDolu(v, metinler, y, k.yeniAnahtar))
                return false;   // its new key was stored meanwhile
            // The row as stored, at its new key, with the clerk's fields.
            QHash<QString, db::Value> satir = t.value();
            for (int a = 0; a < y.anahtarKolonlari().size(); ++a)
                satir.insert(KucukAd(y.anahtarKolonlari().at(a)), k.yeniAnahtar.at(a));
            for (const YazilacakAlan& a : d.yazilacak)
                satir.insert(KucukAd(a.sutun), a.deger);
            QList<std::pair<QString, db::Value>> sutunlar;
            sutunlar.reserve(satir.size());
            for (auto c = satir.cbegin(); c != satir.cend(); ++c)
                sutunlar.append({c.key(), c.value()});
            const qint64 kimlik = SatirEkle(v, y, sutunlar);
            okunanlar.append({i, {satir, kimlik}});
        }
    }
    islenen_ = -1;
    // The conditions the save relies on, as the rows now stand with the
    // records written: one that no longer holds leaves everything unwritten.
    for (int i = 0; i < kosullar_.size(); ++i) {
        if (!kosullar_.at(i).tutuyor(v)) {
            bozulanKosul_ = i;
            return false;
        }
    }
    if (ekYazim_)
        ekYazim_(v);
    tx.commit();

    silinenler_ = std::move(silinen);
    yazilanlar_.resize(kayitlar_.size());
    for (const auto& [i, anahtar, kimlik] : bilinenler) {
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        // An edit that stays at its key: its loaded values are brought up
        // to date where they are. A copy made and the old one let go would
        // cost a list of a thousand rows a thousand new tables at every save.
        if (!d.tasinir && !d.birlesir) {
            // The mark the comparison set for this key: the records and the
            // loaded values stay as they were while the plan saves.
            if (QHash<QString, db::Value>* satir = k.yuklenen->guncellenecek(isaretler_.at(i), kimlik)) {
                GuncelDegerleriKoy(k, d, *satir, d.yukluyleAyni);
                yazilanlar_[i] = *satir;
                continue;
            }
        }
        okunanlar.append({i, {Hatirlanacak(k, d), kimlik}});
    }
    // What is stored now is what the screen has loaded from here on.
    for (int i = 0; i < kayitlar_.size(); ++i)
        if ((kayitlar_.at(i).islem == PlanKaydi::Sil || durumlar.at(i).tasinir) && !durumlar.at(i).atlandi)
            kayitlar_[i].yuklenen->unut(kayitlar_.at(i).anahtar);
    for (auto& [i, satir] : okunanlar) {
        const PlanKaydi& k = kayitlar_.at(i);
        yazilanlar_[i] = satir.first;
        k.yuklenen->kucukAdlarlaHatirla(durumlar.at(i).tasinir ? k.yeniAnahtar : k.anahtar, std::move(satir.first),
                                        satir.second);
    }
    return true;
}

// The row of a written record whose key was not loaded (a record made
// over one another copy stored, a row moved onto one that stays), from
// what was read to compare it: the row moved onto as compared, the fields
// as compared, the clerk's fields as written. No row is read again for it.
// (A loaded record's values are brought up to date where they are.)
QHash<QString, db::Value> KayitPlani::Hatirlanacak(const PlanKaydi& k, const Durum& d)
{
    QHash<QString, db::Value> satir;
    if (d.birlesir)
        satir = d.hedef;
    satir.reserve(satir.size() + k.alanlar.size());
    GuncelDegerleriKoy(k, d, satir, 0);
    return satir;
}

void KayitPlani::GuncelDegerleriKoy(const PlanKaydi& k, const Durum& d, QHash<QString, db::Value>& satir,
                                    quint64 ayniKalan)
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
    qsizetype y = 0;
    for (int j = 0; j < k.alanlar.size() && j < d.simdiler.size(); ++j) {
        if (y < d.yazilacak.size() && ayniSutun(d.yazilacak.at(y).sutun, k.alanlar.at(j).sutun))
            koy(k.alanlar.at(j).sutun, d.yazilacak.at(y++).deger);
        else if (j >= 64 || !(ayniKalan & (quint64(1) << j)))
            koy(k.alanlar.at(j).sutun, d.simdiler.at(j));
    }
    for (; y < d.yazilacak.size(); ++y)
        koy(d.yazilacak.at(y).sutun, d.yazilacak.at(y).deger);
}

// "Hayır": the stored values stay, the other edits go on: the fields asked
// about are taken out of the write, the parts asked about go back to the
// stored ones in their merged texts. Answers how many were kept so.
int KayitPlani::hayirIleKalsin(QList<Durum>& durumlar, const QList<std::pair<int, int>>& sorulanlar) const
{
    QHash<int, QList<int>> cikacak;     // record → positions in its yazilacak
    for (const auto& [i, konum] : sorulanlar) {
        if (konum < 0)      // a deletion: the record stays as the other copy left it
            durumlar[i].atlandi = true;
        else
            cikacak[i] << konum << durumlar.at(i).grupKonumlari.value(konum);  // a group goes whole
    }
    int kalan = int(sorulanlar.size());
    for (int i = 0; i < durumlar.size(); ++i) {
        Durum& d = durumlar[i];
        if (d.sorulanParcalar.isEmpty())
            continue;
        kalan += int(d.sorulanParcalar.size());
        QHash<int, QString> metinler;   // position → its merged text
        for (const auto& [konum, parca] : d.sorulanParcalar) {
            auto m = metinler.find(konum);
            if (m == metinler.end())
                m = metinler.insert(konum, HamMetin(d.yazilacak.at(konum).deger));
            const ParcaliAlan* p = ParcaliBul(kayitlar_.at(i), d.yazilacak.at(konum).sutun);
            ParcayiKoy(*m, parca, std::max(p->genislik, 1), HamMetin(d.beklenen.at(konum)));
        }
        for (auto m = metinler.cbegin(); m != metinler.cend(); ++m) {
            if (AyniBosluklaDoldurunca(*m, HamMetin(d.beklenen.at(m.key()))))
                cikacak[i] << m.key();      // nothing of the clerk's left in it
            else
                d.yazilacak[m.key()].deger = *m;
        }
    }
    for (auto c = cikacak.begin(); c != cikacak.end(); ++c) {
        std::sort(c->begin(), c->end(), std::greater<>());
        Durum& d = durumlar[c.key()];
        for (const int konum : *c) {
            d.yazilacak.removeAt(konum);
            d.beklenen.removeAt(konum);
        }
    }
    return kalan;
}

KayitSonucu KayitPlani::kaydet(db::Database& v, const DegisiklikSorucu& sor)
{
    islenen_ = -1;
    yazilanlar_.clear();
    silinenler_.clear();
    for (int tur = 0; tur < kEnFazlaTur; ++tur) {
        KayitSonucu sonuc;
        QList<Durum> durumlar;
        QList<DegisenAlan> sorulacak;
        QList<std::pair<int, int>> sorulanlar;
        Karar karar;
        db::Database::ContentStamp damga;
        {
            // One read for a consistent picture of every record; no write lock.
            db::Transaction okuma(v, db::Transaction::Read);
            karar = karsilastir(v, durumlar, sorulacak, sorulanlar, sonuc);
            islenen_ = -1;
            damga = v.contentStamp();
            okuma.commit();
        }
        if (karar == Karar::Gitmis) {
            sonuc.tur = KayitSonucu::Gitmis;
            return sonuc;
        }
        if (karar == Karar::Eklenmis) {
            sonuc.tur = KayitSonucu::Eklenmis;
            return sonuc;
        }

        if (!sorulacak.isEmpty()) {
            if (v.inTransaction())
                throw db::Error(db::err::Generic,
                                QStringLiteral("Kayıt, açık bir işlemin içinden kaydedilemez; kimse bekletilmesin."));
            if (!sor || !sor(sorulacak))
                sonuc.hayirIleKalan = hayirIleKalsin(durumlar, sorulanlar);
        }

        bool yazilacakVar = false;
        for (int i = 0; i < kayitlar_.size() && !yazilacakVar; ++i) {
            const Durum& d = durumlar.at(i);
            if (d.atlandi)
                continue;
            const PlanKaydi::Islem islem = kayitlar_.at(i).islem;
            yazilacakVar = (islem == PlanKaydi::Sil && d.vardi) || (islem == PlanKaydi::Ekle && !d.vardi)
                || d.tasinir || !d.yazilacak.isEmpty();
        }
        if (!yazilacakVar && !(ekYazim_ && ekYazimHerZaman_)) {
            sonuc.tur = KayitSonucu::Degismedi;
            return sonuc;
        }
        bozulanKosul_ = -1;
        if (yazmayiDene(v, durumlar, damga)) {
            sonuc.tur = yazilacakVar ? KayitSonucu::Kaydedildi : KayitSonucu::Degismedi;
            return sonuc;
        }
        if (bozulanKosul_ >= 0) {
            sonuc.tur = KayitSonucu::KosulBozuk;
            sonuc.kosul = bozulanKosul_;
            return sonuc;
        }
    }
    KayitSonucu sonuc;
    sonuc.tur = KayitSonucu::TekrarDegisti;
    return sonuc;
}

}  // namespace core
