#include "core/KayitPlani.h"

#include "core/Hata.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/Prompter.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>

namespace core {

namespace {

// How often a save compares again when the rows keep changing under it
// before it gives up without writing.
constexpr int kEnFazlaTur = 5;

// The stored row of a record's key, column names lower-cased; false when
// there is none.
bool KayitliSatir(db::Database& v, const YuklenenDegerler& y, const db::Params& anahtar,
                  QHash<QString, db::Value>& satir)
{
    db::Recordset rs = v.query(y.satirSorgusu(), anahtar);
    satir.clear();
    if (rs.eof())
        return false;
    satir = KucukAdlaSatir(rs);
    return true;
}

// Whether a stored row still holds, in each field the save writes, the
// value it held when compared.
bool BeklenenDuruyor(const QHash<QString, db::Value>& satir, const QList<YazilacakAlan>& yazilacak,
                     const QList<db::Value>& beklenen)
{
    for (int a = 0; a < yazilacak.size(); ++a) {
        const auto s = satir.constFind(KucukAd(yazilacak.at(a).sutun));
        if (!AyniKayitliDeger(s == satir.constEnd() ? db::Value() : *s, beklenen.at(a)))
            return false;
    }
    return true;
}

// Writes the fields to the stored row of `anahtar`.
void Guncelle(db::Database& v, const YuklenenDegerler& y, const db::Params& anahtar,
              const QList<YazilacakAlan>& yazilacak)
{
    QStringList atamalar;
    db::Params degerler;
    for (const YazilacakAlan& alan : yazilacak) {
        atamalar << u'[' + alan.sutun + QLatin1String("]=?");
        degerler.push_back(alan.deger);
    }
    degerler.insert(degerler.end(), anahtar.begin(), anahtar.end());
    v.execute(QStringLiteral("UPDATE [%1] SET %2 WHERE %3").arg(y.tablo(), atamalar.join(u','), y.anahtarKosulu()),
              degerler, db::FailOnError);
}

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

DegisiklikSorucu SoruKutusu(QObject* sahip)
{
    return [sahip](const QList<DegisenAlan>& alanlar) { return DegisenAlanlarUzerineYazilsinmi(alanlar, sahip); };
}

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

bool MesgulseSoyle(const db::Error& hata, const QString& dosya, QObject* sahip)
{
    if (!MesgulMu(hata))
        return false;
    sys::msgBox(MesgulMesaji(dosya), sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dosya Kullanımda"), sahip);
    return true;
}

bool KayitCalistir(const QString& etiket, const QString& dosya, const std::function<void()>& kaydet, QObject* sahip)
{
    return KomutCalistir(etiket, [&] {
        try {
            kaydet();
        } catch (const db::Error& e) {
            if (!MesgulseSoyle(e, dosya, sahip))
                throw;
            throw IslemIptal(etiket, e.number(), e.description());
        }
    });
}

QString TekrarDegistiMesaji()
{
    return QStringLiteral("Kayıt, kaydedilirken başka bir yerden tekrar tekrar değiştirildi; hiçbir şey "
                          "yazılmadı.\nEkrandaki değerler duruyor; biraz sonra yeniden kaydedin.");
}

QString KayitSonucu::mesaj(const KayitPlani& plan) const
{
    const QString ad = kayit >= 0 && kayit < plan.boyut() ? plan.kayit(kayit).ad : QString();
    switch (tur) {
    case Gitmis:
        return GitmisKayitMesaji(ad);
    case Eklenmis:
        return EklenmisKayitMesaji(ad);
    case TekrarDegisti:
        return TekrarDegistiMesaji();
    case Kaydedildi:
    case Degismedi:
        break;
    }
    return {};
}

int KayitPlani::ekle(PlanKaydi kayit)
{
    Q_ASSERT(kayit.yuklenen);
    kayitlar_.append(std::move(kayit));
    return int(kayitlar_.size()) - 1;
}

KayitPlani::Karar KayitPlani::karsilastir(db::Database& v, QList<Durum>& durumlar, QList<DegisenAlan>& sorulacak,
                                          QList<std::pair<int, int>>& sorulanlar, KayitSonucu& sonuc)
{
    durumlar.clear();
    durumlar.resize(kayitlar_.size());
    // The keys records of the plan move off: free for another record to
    // move onto, or to be added by, once the save has run.
    QSet<QString> bosalan;
    for (const PlanKaydi& k : kayitlar_)
        if (Tasinir(k))
            bosalan.insert(k.yuklenen->tablo() + u'\x1e' + YuklenenDegerler::imza(k.anahtar));
    const auto bosalir = [&](const PlanKaydi& k, const db::Params& anahtar) {
        return bosalan.contains(k.yuklenen->tablo() + u'\x1e' + YuklenenDegerler::imza(anahtar));
    };
    QHash<QString, db::Value> kayitli;
    for (int i = 0; i < kayitlar_.size(); ++i) {
        islenen_ = i;
        const PlanKaydi& k = kayitlar_.at(i);
        Durum& d = durumlar[i];
        d.vardi = KayitliSatir(v, *k.yuklenen, k.anahtar, kayitli);
        if (k.islem == PlanKaydi::Ekle && d.vardi && bosalir(k, k.anahtar)) {
            d.vardi = false;    // another record moves it off first
            kayitli.clear();
        }
        if (k.islem == PlanKaydi::Sil) {
            // A row already gone is left gone. One another copy changed since
            // the load is asked about before it goes ("Hayır" keeps it).
            const QHash<QString, db::Value>* yuklenen = k.yuklenen->degerler(k.anahtar);
            if (!d.vardi || !yuklenen)
                continue;
            d.silinecek = kayitli;
            bool soruldu = false;
            for (auto y = yuklenen->cbegin(); y != yuklenen->cend(); ++y) {
                const auto s = kayitli.constFind(y.key());
                if (s == kayitli.constEnd() || AyniKayitliDeger(*s, *y))
                    continue;
                const YazilacakAlan alan{y.key(), *s, {}};
                // Named as the screen labels the field, when it passed its
                // fields along with the deletion.
                QString etiket;
                for (const YazilacakAlan& a : k.alanlar)
                    if (!a.ad.isEmpty() && KucukAd(a.sutun) == y.key())
                        etiket = a.ad;
                if (etiket.isEmpty())
                    etiket = k.ad.isEmpty() ? y.key() : QStringLiteral("%1, %2").arg(k.ad, y.key());
                sorulacak.append({etiket, Gorunen(k, alan, *s), QStringLiteral("(silinecek)")});
                soruldu = true;
            }
            if (soruldu)
                sorulanlar.append({i, -1});
            continue;
        }

        const QHash<QString, db::Value>* yuklenen = k.yuklenen->degerler(k.anahtar);
        if (k.islem == PlanKaydi::Duzenle && !d.vardi) {
            if (k.atlanabilir) {
                d.atlandi = true;
                sonuc.atlananlar << i;
                continue;
            }
            sonuc.kayit = i;
            return Karar::Gitmis;
        }

        bool ekleGibi = k.islem == PlanKaydi::Ekle;
        if (Tasinir(k)) {
            d.tasinir = true;
            QHash<QString, db::Value> hedef;
            if (KayitliSatir(v, *k.yuklenen, k.yeniAnahtar, hedef) && !bosalir(k, k.yeniAnahtar)) {
                // The key it moves to holds a row that stays.
                if (!k.eklenmisseSor) {
                    if (k.atlanabilir) {
                        d.atlandi = true;
                        sonuc.atlananlar << i;
                        continue;
                    }
                    sonuc.kayit = i;
                    return Karar::Eklenmis;
                }
                // That row takes the clerk's values, each asked about
                // where it holds another; the row moved from goes while it
                // is as compared.
                d.birlesir = true;
                d.silinecek = kayitli;
                kayitli = hedef;
                ekleGibi = true;
            }
        }

        struct Cakisma {
            int konum;      // in d.yazilacak
            int parca;      // -1: the whole field
            DegisenAlan alan;
        };
        QList<Cakisma> cakisan;
        d.yazilacak.reserve(k.alanlar.size());
        d.beklenen.reserve(k.alanlar.size());
        for (const YazilacakAlan& a : k.alanlar) {
            if (!d.vardi) {     // a new row (an edit's gone row stopped above): every field is written
                d.yazilacak << a;
                d.beklenen << db::Value();
                continue;
            }
            const QString sutun = KucukAd(a.sutun);
            if (const ParcaliAlan* p = ParcaliBul(k, a.sutun)) {
                const auto s = kayitli.constFind(sutun);
                const db::Value simdi = s == kayitli.constEnd() ? db::Value() : *s;
                const QString kayitliMetin = HamMetin(simdi);
                QString yukluMetin;
                const QString* yuklu = nullptr;
                if (ekleGibi) {
                    if (k.bosuSormadanDoldur)
                        yuklu = &yukluMetin;    // the record started blank
                } else if (p->yuklu) {
                    yuklu = &*p->yuklu;
                } else if (yuklenen) {
                    const auto y = yuklenen->constFind(sutun);
                    if (y != yuklenen->constEnd()) {
                        yukluMetin = HamMetin(*y);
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
            if (k.islem == PlanKaydi::Duzenle && yuklenen && !d.birlesir) {
                const auto y = yuklenen->constFind(sutun);
                if (y != yuklenen->constEnd() && AyniGorunen(*y, a.deger))
                    continue;   // left as loaded: not the clerk's change
            }
            const auto s = kayitli.constFind(sutun);
            const db::Value simdi = s == kayitli.constEnd() ? db::Value() : *s;
            if (AyniGorunen(simdi, a.deger))
                continue;       // stored already as the clerk wants it
            bool baskasiDegistirdi = false;
            if (ekleGibi) {
                baskasiDegistirdi = !(k.bosuSormadanDoldur && AyniGorunen(simdi, db::Value()));
            } else if (yuklenen) {
                const auto y = yuklenen->constFind(sutun);
                baskasiDegistirdi = y != yuklenen->constEnd() && !AyniKayitliDeger(simdi, *y);
            }
            if (baskasiDegistirdi)
                cakisan.append({int(d.yazilacak.size()), -1,
                                {a.ad.isEmpty() ? a.sutun : a.ad, Gorunen(k, a, simdi), Gorunen(k, a, a.deger)}});
            d.yazilacak << a;
            d.beklenen << simdi;
        }

        if (k.islem == PlanKaydi::Ekle && d.vardi && !cakisan.isEmpty() && !k.eklenmisseSor) {
            if (k.atlanabilir) {
                d.atlandi = true;
                d.yazilacak.clear();
                d.beklenen.clear();
                sonuc.atlananlar << i;
                continue;
            }
            sonuc.kayit = i;
            return Karar::Eklenmis;
        }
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

bool KayitPlani::yazmayiDene(db::Database& v, const QList<Durum>& durumlar)
{
    QList<std::pair<int, QHash<QString, db::Value>>> okunanlar;
    islenen_ = -1;
    db::Transaction tx(v);
    QHash<QString, db::Value> kayitli;
    // Every row that moves leaves its key first, so that records trading
    // keys find them free; each is written at its new key after the rest.
    QHash<int, QHash<QString, db::Value>> tasinan;
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        if (d.atlandi || !d.tasinir)
            continue;
        islenen_ = i;
        if (!KayitliSatir(v, *k.yuklenen, k.anahtar, kayitli))
            return false;       // gone since the comparison
        if (d.birlesir ? !Ayni(kayitli, d.silinecek) : !BeklenenDuruyor(kayitli, d.yazilacak, d.beklenen))
            return false;       // changed again since it was compared
        v.execute(QStringLiteral("DELETE FROM [%1] WHERE %2").arg(k.yuklenen->tablo(), k.yuklenen->anahtarKosulu()),
                  k.anahtar, db::FailOnError);
        tasinan.insert(i, kayitli);
    }
    for (int i = 0; i < kayitlar_.size(); ++i) {
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        if (d.atlandi || d.tasinir)
            continue;
        islenen_ = i;
        const YuklenenDegerler& y = *k.yuklenen;
        const bool var = KayitliSatir(v, y, k.anahtar, kayitli);

        if (k.islem == PlanKaydi::Sil) {
            if (var && !d.silinecek.isEmpty() && !Ayni(kayitli, d.silinecek))
                return false;   // changed again since it was compared
            if (var)
                v.execute(QStringLiteral("DELETE FROM [%1] WHERE %2").arg(y.tablo(), y.anahtarKosulu()), k.anahtar,
                          db::FailOnError);
            continue;
        }
        if (var != d.vardi)
            return false;       // gone, or added, since the comparison
        if (!var) {
            // "INSERT INTO [t] ([k],[a],...) VALUES (?,?,...)", made in one
            // text: a new student's row has some seventy fields.
            const QStringList& anahtarlar = y.anahtarKolonlari();
            const auto anahtarMi = [&](const QString& sutun) {
                for (const QString& ak : anahtarlar)
                    if (ak.size() == sutun.size() && ak.compare(sutun, Qt::CaseInsensitive) == 0)
                        return true;
                return false;
            };
            QString sutunlar;
            db::Params degerler;
            degerler.reserve(size_t(anahtarlar.size() + d.yazilacak.size()));
            const auto ekle = [&](const QString& sutun, const db::Value& deger) {
                if (!sutunlar.isEmpty())
                    sutunlar += u',';
                sutunlar += u'[';
                sutunlar += sutun;
                sutunlar += u']';
                degerler.push_back(deger);
            };
            for (int a = 0; a < anahtarlar.size(); ++a)
                ekle(anahtarlar.at(a), k.anahtar.at(a));
            for (const YazilacakAlan& a : d.yazilacak)
                if (!anahtarMi(a.sutun))
                    ekle(a.sutun, a.deger);
            QString yerler(std::max<qsizetype>(qsizetype(degerler.size()) * 2 - 1, 0), u',');
            for (qsizetype i = 0; i < yerler.size(); i += 2)
                yerler[i] = u'?';
            v.execute(QStringLiteral("INSERT INTO [") + y.tablo() + QStringLiteral("] (") + sutunlar
                          + QStringLiteral(") VALUES (") + yerler + u')',
                      degerler, db::FailOnError);
        } else if (!d.yazilacak.isEmpty()) {
            if (!BeklenenDuruyor(kayitli, d.yazilacak, d.beklenen))
                return false;   // changed again since it was compared (and maybe asked about)
            Guncelle(v, y, k.anahtar, d.yazilacak);
        }
        if (KayitliSatir(v, y, k.anahtar, kayitli))
            okunanlar.append({i, kayitli});
    }
    for (auto t = tasinan.cbegin(); t != tasinan.cend(); ++t) {
        const int i = t.key();
        islenen_ = i;
        const PlanKaydi& k = kayitlar_.at(i);
        const Durum& d = durumlar.at(i);
        const YuklenenDegerler& y = *k.yuklenen;
        const bool var = KayitliSatir(v, y, k.yeniAnahtar, kayitli);
        if (d.birlesir) {
            if (!var || !BeklenenDuruyor(kayitli, d.yazilacak, d.beklenen))
                return false;   // the row moved onto went or changed since it was compared
            if (!d.yazilacak.isEmpty())
                Guncelle(v, y, k.yeniAnahtar, d.yazilacak);
        } else {
            if (var)
                return false;   // its new key was stored meanwhile
            // The row as stored, at its new key, with the clerk's fields.
            QHash<QString, db::Value> satir = t.value();
            for (int a = 0; a < y.anahtarKolonlari().size(); ++a)
                satir.insert(KucukAd(y.anahtarKolonlari().at(a)), k.yeniAnahtar.at(a));
            for (const YazilacakAlan& a : d.yazilacak)
                satir.insert(KucukAd(a.sutun), a.deger);
            QStringList sutunlar;
            QStringList yerler;
            db::Params degerler;
            for (auto c = satir.cbegin(); c != satir.cend(); ++c) {
                sutunlar << QStringLiteral("[%1]").arg(c.key());
                yerler << QStringLiteral("?");
                degerler.push_back(c.value());
            }
            v.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                          .arg(y.tablo(), sutunlar.join(u','), yerler.join(u',')),
                      degerler, db::FailOnError);
        }
        if (KayitliSatir(v, y, k.yeniAnahtar, kayitli))
            okunanlar.append({i, kayitli});
    }
    islenen_ = -1;
    if (ekYazim_)
        ekYazim_(v);
    tx.commit();

    // What is stored now is what the screen has loaded from here on.
    for (int i = 0; i < kayitlar_.size(); ++i)
        if ((kayitlar_.at(i).islem == PlanKaydi::Sil || durumlar.at(i).tasinir) && !durumlar.at(i).atlandi)
            kayitlar_[i].yuklenen->unut(kayitlar_.at(i).anahtar);
    yazilanlar_.resize(kayitlar_.size());
    for (auto& [i, satir] : okunanlar) {
        const PlanKaydi& k = kayitlar_.at(i);
        yazilanlar_[i] = satir;
        k.yuklenen->kucukAdlarlaHatirla(durumlar.at(i).tasinir ? k.yeniAnahtar : k.anahtar, std::move(satir));
    }
    return true;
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
            cikacak[i] << konum;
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
    for (int tur = 0; tur < kEnFazlaTur; ++tur) {
        KayitSonucu sonuc;
        QList<Durum> durumlar;
        QList<DegisenAlan> sorulacak;
        QList<std::pair<int, int>> sorulanlar;
        Karar karar;
        {
            // One read for a consistent picture of every record; no write lock.
            db::Transaction okuma(v, db::Transaction::Read);
            karar = karsilastir(v, durumlar, sorulacak, sorulanlar, sonuc);
            islenen_ = -1;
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
        if (yazmayiDene(v, durumlar)) {
            sonuc.tur = yazilacakVar ? KayitSonucu::Kaydedildi : KayitSonucu::Degismedi;
            return sonuc;
        }
    }
    KayitSonucu sonuc;
    sonuc.tur = KayitSonucu::TekrarDegisti;
    return sonuc;
}

}  // namespace core
