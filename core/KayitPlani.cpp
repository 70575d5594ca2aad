#include "core/KayitPlani.h"
#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <utility>

// The plan itself: its outcome and sentences, and the walk over its
// records that compares, asks and writes. What a record of each kind
// compares and writes is its piece's, in core/plan/.

namespace core {

using namespace plan;

namespace {

// How often a save compares again when the rows keep changing under it
// before it gives up without writing.
constexpr int kEnFazlaTur = 5;

// Names of records, each once, in the order first met.
class TekAdlar {
public:
    void ekle(const QString& ad)
    {
        if (!gorulen_.contains(ad)) {
            gorulen_.insert(ad);
            adlar_ << ad;
        }
    }
    bool bos() const { return adlar_.isEmpty(); }
    QString metin() const { return adlar_.join(QStringLiteral(", ")); }

private:
    QStringList adlar_;
    QSet<QString> gorulen_;
};

}  // namespace

QString GitmisKayitMesaji(const QString& ad, bool arsive)
{
    const QString kim = ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad;
    return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden %2.\n"
                          "Değişiklikleriniz kaydedilmedi; ekrandaki değerler duruyor.")
        .arg(kim, arsive ? QStringLiteral("arşive taşınmış") : QStringLiteral("silinmiş"));
}

QString YenidenYapilmisKayitMesaji(const QString& ad)
{
    return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinmiş. Yerine yeniden kaydedilen, "
                          "başka bir kayıttır; ona yazılmadı.\nDeğişiklikleriniz kaydedilmedi; ekrandaki değerler duruyor.")
        .arg(ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad);
}

QString EklenmisKayitMesaji(const QString& ad)
{
    const QString kim = ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad;
    return QStringLiteral("%1, siz bilgilerini girerken başka bir yerden kaydedilmiş.\n"
                          "Girdikleriniz onun üzerine yazılmadı; ekrandaki değerler duruyor.")
        .arg(kim);
}

QString ZatenSilinmisMesaji(const QString& ad)
{
    return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinmiş.")
        .arg(ad.isEmpty() ? QStringLiteral("Bu kayıt") : ad);
}

KayitBildirimi ZatenSilinmisBildirimi(const QString& ad)
{
    KayitBildirimi b = KayitBildirimi::Kaydedildi(ZatenSilinmisMesaji(ad));
    b.stil = sys::vbOKOnly | sys::vbExclamation;
    b.tur = KayitTuru::Gitmis;
    return b;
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

QString HataDosyasi(const db::Error& hata, const QString& dosya)
{
    const auto* m = dynamic_cast<const DosyaHatasi*>(&hata);
    return m ? m->dosya() : dosya;
}

QString MesgulMesaji(const db::Error& hata, const QString& dosya)
{
    return MesgulMesaji(HataDosyasi(hata, dosya));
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
QString KayitSonucu::mesaj(const KayitPlani& plan) const
{
    const auto adi = [&](int i) {
        const QString ad = i >= 0 && i < plan.boyut() ? plan.kayit(i).ad : QString();
        return ad.isEmpty() ? QStringLiteral("Bir kayıt") : ad;
    };
    switch (tur) {
    case Gitmis:
        // Deleted and made again under its key: the cause told too.
        if (baskaKayitlar.contains(kayit))
            return YenidenYapilmisKayitMesaji(adi(kayit));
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
    case Reddedildi:
        break;
    }
    // Each name once: records of one thing (a user's rows, one a program)
    // share it.
    TekAdlar gidenler, gelenler, yenidenYapilanlar, yenidenYapilanDuzenlemeler;
    const QSet<int> eklenmis(eklenmisler.cbegin(), eklenmisler.cend());
    QSet<int> baska;
    if (!baskaKayitlar.isEmpty())
        baska = QSet<int>(baskaKayitlar.cbegin(), baskaKayitlar.cend());
    for (const int i : atlananlar)
        (eklenmis.contains(i) ? gelenler : baska.contains(i) ? yenidenYapilanDuzenlemeler : gidenler).ekle(adi(i));
    QStringList cumleler;
    if (!gidenler.bos())
        cumleler << QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.")
                        .arg(gidenler.metin());
    if (!yenidenYapilanDuzenlemeler.bos())
        cumleler << QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi. "
                                   "Yerine yeniden kaydedilen, başka bir kayıttır; ona yazılmadı.")
                        .arg(yenidenYapilanDuzenlemeler.metin());
    if (!gelenler.bos())
        cumleler << QStringLiteral("%1, siz girerken başka bir yerden kaydedilmiş; üzerine yazılmadı.")
                        .arg(gelenler.metin());
    // A deletion whose record another copy deleted and made again under its
    // key: the record made again is not the clerk's to delete.
    for (const int i : baskaKayitlar)
        if (i >= 0 && i < plan.boyut() && plan.kayit(i).islem == PlanKaydi::Sil)
            yenidenYapilanlar.ekle(adi(i));
    if (!yenidenYapilanlar.bos())
        cumleler << QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinip yeniden kaydedilmiş; "
                                   "yeniden kaydedilen silinmedi.")
                        .arg(yenidenYapilanlar.metin());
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
    case Reddedildi:
        break;
    }
    return Silme::TekrarDegisti;
}

KayitBildirimi KayitSonucu::bildirim(const KayitPlani& plan, const QString& basari) const
{
    const QString neden = mesaj(plan);
    if (!kaydedildi())
        return KayitBildirimi::Kaydedilmedi(neden, sys::vbExclamation, {}, tur);
    QStringList cumleler;
    if (tur == Kaydedildi && !basari.isEmpty())
        cumleler << basari;
    if (!neden.isEmpty())
        cumleler << neden;
    KayitBildirimi b = KayitBildirimi::Kaydedildi(cumleler.join(u'\n'));
    // Rows passed over are a warning, not news.
    if (!neden.isEmpty())
        b.stil = sys::vbOKOnly | sys::vbExclamation;
    b.tur = tur;
    return b;
}

KayitBildirimi KayitSonucu::silmeBildirimi(const KayitPlani& plan, const QString& ad) const
{
    switch (silme()) {
    case Silme::Silindi:
        return bildirim(plan);
    case Silme::Kaldi:
        return KayitBildirimi::Kaydedilmedi({}, sys::vbExclamation, {}, Degismedi);
    case Silme::ZatenSilinmis:
        // The key holds a record made again since: not the clerk's to delete.
        if (!baskaKayitlar.isEmpty())
            return KayitBildirimi::Kaydedilmedi(mesaj(plan), sys::vbExclamation, {}, Eklenmis);
        return ZatenSilinmisBildirimi(ad);
    case Silme::KosulBozuk:
    case Silme::TekrarDegisti:
        break;
    }
    return bildirim(plan);
}
int KayitPlani::ekle(PlanKaydi kayit)
{
    return ekle(std::move(kayit), {});
}

int KayitPlani::ekle(PlanKaydi&& kayit, YuklenenDegerler::Isaret isaret)
{
    Q_ASSERT(kayit.yuklenen);
    // Only a deletion or a move can meet another (most records are neither).
    if (kayit.islem == PlanKaydi::Sil || !kayit.yeniAnahtar.empty())
        tasimaSilmeDenetimi_.denetle(kayitlar_, kayit);
    kayitlar_.append(std::move(kayit));
    isaretler_.append(isaret);
    return int(kayitlar_.size()) - 1;
}

namespace {

QString TabloluImza(const PlanKaydi& k, const db::Params& anahtar)
{
    return k.yuklenen->tablo() + u'\x1e' + YuklenenDegerler::imza(anahtar);
}

}  // namespace

void KayitPlani::TasimaSilmeDenetimi::denetle(const QList<PlanKaydi>& oncekiler, const PlanKaydi& k)
{
    const bool sil = k.islem == PlanKaydi::Sil;
    if (!sil && !Tasinir(k))
        return;
    // The keys are looked at only once a plan holds both kinds: most plans
    // hold one, or none.
    if (!kumeler_ && (sil ? tasimaVar_ : silmeVar_)) {
        for (const PlanKaydi& o : oncekiler) {
            if (o.islem == PlanKaydi::Sil)
                silinecek_.insert(TabloluImza(o, o.anahtar));
            else if (Tasinir(o))
                hedef_.insert(TabloluImza(o, o.yeniAnahtar));
        }
        kumeler_ = true;
    }
    (sil ? silmeVar_ : tasimaVar_) = true;
    if (!kumeler_)
        return;
    const QString imza = TabloluImza(k, sil ? k.anahtar : k.yeniAnahtar);
    // The move would take the fields onto the row the same plan deletes
    // (or leave its own row for it): both would be lost.
    if ((sil ? hedef_ : silinecek_).contains(imza)) {
        const QString ad = k.ad.isEmpty() ? QStringLiteral("Bir kayıt") : k.ad;
        throw db::Error(db::err::Generic,
                        sil ? QStringLiteral("%1, aynı kayıtta başka bir kaydın taşındığı yerden silinemez; hiçbir şey "
                                             "kaydedilmedi.")
                                  .arg(ad)
                            : QStringLiteral("%1, aynı kayıtta silinen bir kaydın yerine taşınamaz; hiçbir şey "
                                             "kaydedilmedi.")
                                  .arg(ad));
    }
    (sil ? silinecek_ : hedef_).insert(imza);
}

int KayitPlani::kosulEkle(PlanKosulu kosul)
{
    kosullar_.append(std::move(kosul));
    return int(kosullar_.size()) - 1;
}

namespace {

// One record's comparison: its loaded values found, then handed to its
// pieces, each with the states it reads and writes.
Karar KaydiKarsilastir(Karsilastirma& c, int i, const PlanKaydi& k, YuklenenDegerler::Isaret& isaret, KayitDurumu& d)
{
    const YuklenenDegerler& y = *k.yuklenen;
    // The row the screen loaded, when it knows which: a row stored now
    // under the key but not that one is another record. Found where the one
    // adding the record found them (a record is changed only through
    // kayit(), which forgets the mark), else looked up by the key; either
    // way marked for the write.
    qint64 yukluKimlik = 0;
    const QHash<QString, db::Value>* yuklenen = y.degerler(std::as_const(isaret), yukluKimlik);
    if (!yuklenen)
        yuklenen = y.degerler(isaret, k.anahtar, yukluKimlik);
    if (k.islem == PlanKaydi::Ekle)
        yukluKimlik = 0;
    const KarsilastirilanKayit r{i, k, yuklenen, yukluKimlik};

    Karar karar = Karar::Yaz;
    bool ekleGibi = k.islem == PlanKaydi::Ekle;
    QList<Cakisma> cakisan;
    switch (k.islem) {
    case PlanKaydi::Sil:
        return SilmeyiKarsilastir(c, r, d.satir, d.silinecek);
    case PlanKaydi::Ekle:
        EklenecekSatir(c, r, d.satir);
        AlanlariKarsilastir(r, d.satir, false, ekleGibi, d.yazilacak, d.gruplar, cakisan);
        karar = EklenmisMi(c, r, d.satir, cakisan, d.yazilacak, d.atlandi);
        break;
    case PlanKaydi::Duzenle: {
        const bool tasinir = Tasinir(k);
        karar = DuzenlenenSatir(c, r, d.satir, tasinir ? &d.tasima.satir : nullptr, d.atlandi);
        if (karar == Karar::Yaz && !d.atlandi && tasinir)
            karar = TasimayiKarsilastir(c, r, d.satir, d.tasima, d.atlandi, ekleGibi);
        if (karar == Karar::Yaz && !d.atlandi)
            AlanlariKarsilastir(r, d.satir, d.tasima.birlesir, ekleGibi, d.yazilacak, d.gruplar, cakisan);
        break;
    }
    }
    if (karar == Karar::Yaz && !d.atlandi)
        Sorulacaklara(c, r, cakisan, d.parcalar);
    return karar;
}

// The clerk's answer to the fields another copy changed too: "Evet" writes
// his. Asked with no transaction open, so that nobody waits on him.
bool Evet(db::Database& v, const DegisiklikSorucu& sor, const QList<DegisenAlan>& sorulacak)
{
    if (v.inTransaction())
        throw db::Error(db::err::Generic,
                        QStringLiteral("Kayıt, açık bir işlemin içinden kaydedilemez; kimse bekletilmesin."));
    return sor && sor(sorulacak);
}

}  // namespace

KayitPlani::Karar KayitPlani::karsilastir(db::Database& v, QList<Durum>& durumlar, QList<DegisenAlan>& sorulacak,
                                          QList<std::pair<int, int>>& sorulanlar, KayitSonucu& sonuc,
                                          db::Database::ContentStamp& damga)
{
    // One read for a consistent picture of every record; no write lock.
    db::Transaction okuma(v, db::Transaction::Read);
    durumlar.clear();
    durumlar.resize(kayitlar_.size());
    Karsilastirma c{v, sonuc, sorulacak, sorulanlar, {}, {}, {}};
    for (const PlanKaydi& k : kayitlar_)
        if (Tasinir(k))
            c.bosalan.insert(TabloluImza(k, k.anahtar));
    plan::OnceOku(c, kayitlar_, isaretler_, durumlar);
    Karar karar = Karar::Yaz;
    for (int i = 0; i < kayitlar_.size() && karar == Karar::Yaz; ++i) {
        islenen_ = i;
        karar = KaydiKarsilastir(c, i, kayitlar_.at(i), isaretler_[i], durumlar[i]);
    }
    islenen_ = -1;
    damga = v.contentStamp();
    okuma.commit();
    return karar;
}

bool KayitPlani::yazmayiDene(db::Database& v, const QList<Durum>& durumlar, const db::Database::ContentStamp& damga,
                             const QList<int>& hayirlaKalanlar)
{
    islenen_ = -1;
    std::shared_ptr<void> tutulan;   // let go after the transaction ends
    db::Transaction tx(v);
    if (yazimlaTut_)
        tutulan = yazimlaTut_();
    // Nothing committed to the file since the comparison: every row is as
    // compared, and none is read again under the lock. Otherwise each row
    // written is checked first, and a change sends the save back to compare.
    Yazim w{v, v.contentStamp() == damga, {}, {}, {}, {}, {}, {}, {}};
    if (!w.ayni && !hayirlaKalanlarYerinde(v, w.metinler, durumlar, hayirlaKalanlar))
        return false;
    if (!kayitlariYaz(w, durumlar))
        return false;
    // The conditions the save relies on, as the rows now stand with the
    // records written: one that no longer holds leaves everything unwritten.
    if (const int bozulan = BozulanKosul(v, kosullar_); bozulan >= 0) {
        bozulanKosul_ = bozulan;
        return false;
    }
    if (ekYazim_)
        ekYazim_(v);
    tx.commit();
    yazilanlariHatirla(w, durumlar);
    return true;
}

bool KayitPlani::kayitlariYaz(Yazim& w, const QList<Durum>& durumlar)
{
    // Every row that moves leaves its key first, so that records trading
    // keys find them free; each is written at its new key after the rest.
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const Durum& d = durumlar.at(i);
        if (d.atlandi || !d.tasima.tasinir)
            continue;
        islenen_ = i;
        if (!TasinaniKaldir(w, i, kayitlar_.at(i), d.satir.kimlik, d.tasima))
            return false;
    }
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        if (d.atlandi || d.tasima.tasinir)
            continue;
        islenen_ = i;
        bool yazildi;
        if (k.islem == PlanKaydi::Sil)
            yazildi = SilmeyiYaz(w, i, k, d.satir, d.silinecek);
        else if (!d.satir.vardi)
            yazildi = EklemeyiYaz(w, i, k, d.yazilacak);
        else    // an edit, or a record made over one another copy stored (asked about)
            yazildi = DuzenlemeyiYaz(w, i, k, d.satir, d.yazilacak);
        if (!yazildi)
            return false;
    }
    for (auto t = w.tasinan.cbegin(); t != w.tasinan.cend(); ++t) {
        islenen_ = t.key();
        const Durum& d = durumlar.at(t.key());
        if (!TasinaniYaz(w, t.key(), kayitlar_.at(t.key()), d.tasima, d.yazilacak, t.value()))
            return false;
    }
    islenen_ = -1;
    return true;
}

// Once committed: what is stored now is what the screen has loaded from
// here on.
void KayitPlani::yazilanlariHatirla(Yazim& w, const QList<Durum>& durumlar)
{
    silinenler_ = std::move(w.silinen);
    yenidenYapilanlar_ = std::move(w.yenidenYapilan);
    yazilanlar_.resize(kayitlar_.size());
    for (const auto& [i, anahtar, kimlik] : w.bilinenler) {
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        // An edit that stays at its key: its loaded values are brought up
        // to date where they are. A copy made and the old one let go would
        // cost a list of a thousand rows a thousand new tables at every save.
        if (!d.tasima.tasinir && !d.tasima.birlesir) {
            // The mark the comparison set for this key: the records and the
            // loaded values stay as they were while the plan saves.
            if (QHash<QString, db::Value>* satir = k.yuklenen->guncellenecek(isaretler_.at(i), kimlik)) {
                GuncelDegerleriKoy(k, d.satir.degerler, d.yazilacak, *satir, d.yazilacak.yukluyleAyni);
                yazilanlar_[i] = *satir;
                continue;
            }
        }
        w.okunanlar.append({i, {Hatirlanacak(k, d.tasima, d.satir, d.yazilacak), kimlik}});
    }
    for (int i = 0; i < kayitlar_.size(); ++i)
        if ((kayitlar_.at(i).islem == PlanKaydi::Sil || durumlar.at(i).tasima.tasinir) && !durumlar.at(i).atlandi)
            kayitlar_[i].yuklenen->unut(kayitlar_.at(i).anahtar);
    for (auto& [i, satir] : w.okunanlar) {
        const PlanKaydi& k = kayitlar_.at(i);
        yazilanlar_[i] = satir.first;
        k.yuklenen->kucukAdlarlaHatirla(durumlar.at(i).tasima.tasinir ? k.yeniAnahtar : k.anahtar,
                                        std::move(satir.first), satir.second);
    }
}

// "Hayır": the stored values stay, the other edits go on: the fields asked
// about are taken out of the write, the parts asked about go back to the
// stored ones in their merged texts. Answers how many were kept so; the
// loaded records kept so to `kalanlar`.
int KayitPlani::hayirIleKalsin(QList<Durum>& durumlar, const QList<std::pair<int, int>>& sorulanlar,
                               QList<int>& kalanlar) const
{
    QHash<int, QList<int>> cikacak;     // record → positions in its yazilacak
    for (const auto& [i, konum] : sorulanlar) {
        if (konum < 0)      // a deletion: the record stays as the other copy left it
            durumlar[i].atlandi = true;
        else
            cikacak[i] << konum << durumlar.at(i).gruplar.value(konum);  // a group goes whole
    }
    int kalan = int(sorulanlar.size());
    for (int i = 0; i < durumlar.size(); ++i) {
        Durum& d = durumlar[i];
        if (d.parcalar.isEmpty())
            continue;
        kalan += int(d.parcalar.size());
        SorulanParcalariGeriKoy(kayitlar_.at(i), d.parcalar, d.yazilacak, cikacak[i]);
    }
    for (auto c = cikacak.begin(); c != cikacak.end(); ++c) {
        std::sort(c->begin(), c->end(), std::greater<>());
        durumlar[c.key()].yazilacak.cikar(*c);
    }
    // The loaded records kept as stored, each once: one another copy deleted
    // while the clerk was asked is found by the write, or before saying
    // nothing was written.
    for (const auto& [i, konum] : sorulanlar)
        kalanlar << i;
    for (int i = 0; i < durumlar.size(); ++i)
        if (!durumlar.at(i).parcalar.isEmpty())
            kalanlar << i;
    std::sort(kalanlar.begin(), kalanlar.end());
    kalanlar.erase(std::unique(kalanlar.begin(), kalanlar.end()), kalanlar.end());
    kalanlar.removeIf([&](int i) {
        const Durum& d = durumlar.at(i);
        return kayitlar_.at(i).islem == PlanKaydi::Ekle || d.tasima.tasinir || !d.satir.vardi;
    });
    return kalan;
}

bool KayitPlani::hayirlaKalanlarYerinde(db::Database& v, Metinler& m, const QList<Durum>& durumlar,
                                        const QList<int>& kalanlar)
{
    for (const int i : kalanlar) {
        islenen_ = i;
        if (!HalaYerinde(v, m, kayitlar_.at(i), durumlar.at(i).satir.kimlik))
            return false;
    }
    islenen_ = -1;
    return true;
}

bool KayitPlani::yazacakVar(const QList<Durum>& durumlar, const QSet<int>& haric) const
{
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const Durum& d = durumlar.at(i);
        if (d.atlandi || (!haric.isEmpty() && haric.contains(i)))
            continue;
        const PlanKaydi::Islem islem = kayitlar_.at(i).islem;
        if ((islem == PlanKaydi::Sil && d.satir.vardi) || (islem == PlanKaydi::Ekle && !d.satir.vardi)
            || d.tasima.tasinir || !d.yazilacak.bos())
            return true;
    }
    return false;
}

// A loaded record whose load kept no identity cannot be told from one
// another copy made again under its key: it is never edited or deleted in
// that one's place, and the save is refused before it compares.
void KayitPlani::kimliksizleriReddet()
{
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const PlanKaydi& k = kayitlar_.at(i);
        if (k.islem == PlanKaydi::Ekle)
            continue;
        const YuklenenDegerler& y = *k.yuklenen;
        qint64 kimlik = 0;
        if (!y.degerler(isaretler_.at(i), kimlik) && !y.degerler(isaretler_[i], k.anahtar, kimlik))
            continue;   // not loaded: nothing to tell it from
        if (kimlik == 0) {
            islenen_ = i;
            throw db::Error(db::err::Generic,
                            QStringLiteral("%1, hangi satırdan okunduğu bilinmeden ekrana getirilmiş; kaydedilmedi.")
                                .arg(k.ad.isEmpty() ? QStringLiteral("Bir kayıt") : k.ad));
        }
    }
}

KayitSonucu KayitPlani::kaydet(db::Database& v, const DegisiklikSorucu& sor)
{
    islenen_ = -1;
    yazilanlar_.clear();
    silinenler_.clear();
    yenidenYapilanlar_.clear();
    kimliksizleriReddet();
    for (int tur = 0; tur < kEnFazlaTur; ++tur)
        if (std::optional<KayitSonucu> sonuc = birTur(v, sor))
            return *sonuc;
    KayitSonucu sonuc;
    sonuc.tur = KayitSonucu::TekrarDegisti;
    return sonuc;
}

std::optional<KayitSonucu> KayitPlani::birTur(db::Database& v, const DegisiklikSorucu& sor)
{
    KayitSonucu sonuc;
    QList<Durum> durumlar;
    QList<DegisenAlan> sorulacak;
    QList<std::pair<int, int>> sorulanlar;
    db::Database::ContentStamp damga;
    const Karar karar = karsilastir(v, durumlar, sorulacak, sorulanlar, sonuc, damga);
    if (karar != Karar::Yaz) {
        sonuc.tur = karar == Karar::Gitmis ? KayitSonucu::Gitmis : KayitSonucu::Eklenmis;
        return sonuc;
    }
    QList<int> hayirlaKalanlar;
    if (!sorulacak.isEmpty() && !Evet(v, sor, sorulacak))
        sonuc.hayirIleKalan = hayirIleKalsin(durumlar, sorulanlar, hayirlaKalanlar);

    const bool yazilacakVar = yazacakVar(durumlar);
    if (!yazilacakVar && !(ekYazim_ && ekYazimHerZaman_)) {
        // Nothing to write; but a record kept on "Hayır" that another copy
        // deleted (or made again) while the clerk was asked is compared
        // again, so that he is told, not left believing it stored.
        if (!hayirlaKalanlar.isEmpty()) {
            db::Transaction okuma(v, db::Transaction::Read);
            Metinler m;
            const bool yerinde = hayirlaKalanlarYerinde(v, m, durumlar, hayirlaKalanlar);
            okuma.commit();
            if (!yerinde)
                return std::nullopt;
        }
        sonuc.tur = KayitSonucu::Degismedi;
        return sonuc;
    }
    bozulanKosul_ = -1;
    if (!yazmayiDene(v, durumlar, damga, hayirlaKalanlar)) {
        if (bozulanKosul_ < 0)
            return std::nullopt;    // rows changed under the write: compared again
        sonuc.tur = KayitSonucu::KosulBozuk;
        sonuc.kosul = bozulanKosul_;
        return sonuc;
    }
    for (const int i : yenidenYapilanlar_)
        if (!sonuc.baskaKayitlar.contains(i))
            sonuc.baskaKayitlar << i;
    // Deletions that met a record made again wrote nothing: a save of
    // nothing else is not told as saved.
    const bool yazildi = yazilacakVar
        && (yenidenYapilanlar_.isEmpty()
            || yazacakVar(durumlar, QSet<int>(yenidenYapilanlar_.cbegin(), yenidenYapilanlar_.cend())));
    sonuc.tur = yazildi ? KayitSonucu::Kaydedildi : KayitSonucu::Degismedi;
    return sonuc;
}

}  // namespace core
