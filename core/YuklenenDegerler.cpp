#include "core/YuklenenDegerler.h"

#include "core/YuklenenAnahtarlar.h"
#include "platform/db/Database.h"
#include "platform/text/TurkishText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <vector>

namespace core {

namespace {

QString Kosul(const QStringList& kolonlar)
{
    QStringList parcalar;
    for (const QString& k : kolonlar)
        parcalar << u'[' + k + QLatin1String("]=?");
    return parcalar.join(QStringLiteral(" AND "));
}

QString Tirnakla(const QString& metin)
{
    return metin.isEmpty() ? QStringLiteral("(boş)") : QStringLiteral("\"%1\"").arg(metin);
}

// The shapes whose names were lowered last: the names as the recordset
// gives them (kept, so that their text cannot be freed and its address
// reused by another name) and lowered.
struct KolonAdlari {
    QStringList asil;
    QStringList kucuk;
};
constexpr int kEnFazlaSekil = 32;

bool AyniAdlar(const db::Recordset& rs, const QStringList& asil)
{
    const int n = rs.fieldCount();
    if (n != asil.size())
        return false;
    for (int c = 0; c < n; ++c) {
        const QString& ad = rs.fieldInfo(c).name;
        const QString& o = asil.at(c);
        // The same text of the same shape: no comparing of characters.
        if (ad.constData() == o.constData() && ad.size() == o.size())
            continue;
        if (ad != o)
            return false;
    }
    return true;
}

}  // namespace

QString KucukAd(const QString& ad)
{
    const auto* c = reinterpret_cast<const char16_t*>(ad.constData());
    const qsizetype n = ad.size();
    // A name lowered before, found by the address of its text: a list's
    // save lowers the same few column names at every record. The name is
    // kept with it, so that its text is neither freed (its address then
    // another's) nor changed in place (a shared text is copied first).
    // The last few are looked at first, before the name's letters or a
    // hash: a record's fields are a handful of names asked again and again.
    struct Onceki {
        QString asil, kucuk;
    };
    constexpr int kSonSayi = 8;
    thread_local Onceki son[kSonSayi];
    thread_local int sonraki = 0;
    for (const Onceki& o : son)
        if (o.asil.constData() == ad.constData() && o.asil.size() == n && n > 0)
            return o.kucuk;
    qsizetype i = 0;
    for (; i < n && c[i] < 0x80 && !(c[i] >= u'A' && c[i] <= u'Z'); ++i) {
    }
    if (i == n)
        return ad;
    thread_local QHash<const QChar*, Onceki> onceki;
    if (const auto bilinen = onceki.constFind(ad.constData());
        bilinen != onceki.constEnd() && bilinen->asil.size() == n) {
        son[sonraki] = *bilinen;
        sonraki = (sonraki + 1) % kSonSayi;
        return bilinen->kucuk;
    }
    QString kucuk(n, Qt::Uninitialized);
    auto* o = reinterpret_cast<char16_t*>(kucuk.data());
    std::copy(c, c + i, o);
    for (; i < n; ++i) {
        const char16_t h = c[i];
        if (h >= 0x80)
            return ad.toLower();
        o[i] = (h >= u'A' && h <= u'Z') ? char16_t(h + 32) : h;
    }
    if (onceki.size() >= 256)
        onceki.clear();
    onceki.insert(ad.constData(), {ad, kucuk});
    return kucuk;
}

const QStringList& KucukKolonAdlari(const db::Recordset& rs)
{
    thread_local std::vector<KolonAdlari> sekiller;
    for (size_t i = 0; i < sekiller.size(); ++i) {
        if (!AyniAdlar(rs, sekiller[i].asil))
            continue;
        if (i > 0)   // the one found first next time
            std::swap(sekiller[i], sekiller[0]);
        return sekiller[0].kucuk;
    }
    KolonAdlari yeni;
    const int n = rs.fieldCount();
    yeni.asil.reserve(n);
    yeni.kucuk.reserve(n);
    for (int c = 0; c < n; ++c) {
        const QString& ad = rs.fieldInfo(c).name;
        yeni.asil << ad;
        yeni.kucuk << KucukAd(ad);
    }
    if (int(sekiller.size()) >= kEnFazlaSekil)
        sekiller.pop_back();
    sekiller.insert(sekiller.begin(), std::move(yeni));
    return sekiller[0].kucuk;
}

QHash<QString, db::Value> KucukAdlaSatir(const db::Recordset& rs, int ilk)
{
    const QStringList& adlar = KucukKolonAdlari(rs);
    QHash<QString, db::Value> satir;
    satir.reserve(adlar.size());
    for (int c = ilk; c < adlar.size(); ++c)
        satir.insert(adlar.at(c), rs.fields(c).value());
    return satir;
}

bool AyniGorunen(const db::Value& a, const db::Value& b)
{
    // Texts are looked at trimmed in place, not copied trimmed: a list's
    // save compares every field it holds.
    if (a.isText() && b.isText()) {
        const QString sa = a.asString(), sb = b.asString();
        return QStringView(sa).trimmed() == QStringView(sb).trimmed();
    }
    const auto bosMetin = [](const db::Value& d) {
        if (d.isNull())
            return true;
        if (!d.isText())
            return false;
        const QString s = d.asString();
        return QStringView(s).trimmed().isEmpty();
    };
    if (bosMetin(a) && bosMetin(b))
        return true;
    return AyniKayitliDeger(a, b);
}

bool AyniKayitliDeger(const db::Value& a, const db::Value& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.isText() && b.isText())
        return a.asString() == b.asString();
    if ((a.isNumber() || a.isDate()) && (b.isNumber() || b.isDate()))
        return a.asDouble() == b.asDouble();
    return a.asString() == b.asString();
}

QString DegisenAlanlarSorusu(const QList<DegisenAlan>& alanlar)
{
    QString m = QStringLiteral("Bu kayıt, ekrana getirildikten sonra başka bir yerden değiştirilmiş:\n");
    bool silme = false, duzenleme = false;
    for (const DegisenAlan& a : alanlar) {
        (a.silinecek ? silme : duzenleme) = true;
        if (a.silinecek)
            m += QStringLiteral("\n%1: kayıtlı %2 (silinecek)").arg(a.ad, Tirnakla(a.kayitli));
        else
            m += QStringLiteral("\n%1: kayıtlı %2, ekrandaki %3").arg(a.ad, Tirnakla(a.kayitli), Tirnakla(a.ekrandaki));
    }
    if (silme && !duzenleme)
        m += QStringLiteral("\n\nKayıt yine de silinsin mi?\n"
                            "Evet: kayıt, başka bir yerden yapılan değişikliklerle birlikte silinir.\n"
                            "Hayır: kayıt silinmez, kayıtlı değerleriyle kalır.");
    else if (silme)
        m += QStringLiteral("\n\nEkrandaki değerler kayıtlı olanların üzerine yazılsın, silinecek kayıtlar silinsin mi?\n"
                            "Evet: ekrandaki değerler yazılır, silinecek kayıtlar silinir.\n"
                            "Hayır: kayıtlı değerler kalır, silinecek kayıtlar silinmez; diğer değişiklikleriniz "
                            "kaydedilir.");
    else
        m += QStringLiteral("\n\nEkrandaki değerler kayıtlı olanların üzerine yazılsın mı?\n"
                            "Evet: ekrandaki değerler yazılır.\n"
                            "Hayır: kayıtlı değerler kalır, diğer değişiklikleriniz kaydedilir.");
    return m;
}

YuklenenDegerler::YuklenenDegerler(QString tablo, QStringList anahtarKolonlari)
    : tablo_(std::move(tablo)), anahtarKolonlari_(std::move(anahtarKolonlari)),
      anahtarKosulu_(Kosul(anahtarKolonlari_)),
      satirSorgusu_(QStringLiteral("SELECT rowid, * FROM [%1] WHERE %2").arg(tablo_, anahtarKosulu_))
{
}

// A number as the signature writes it: a whole number by its digits (the
// usual key), any other by the bits of its double, so that two numbers
// share a text only when they are the same value. Without the shortest
// decimal form of a double: that took most of a list save's time.
namespace {

// The signature is written into a buffer on the stack and made a text
// once: it is made several times a record of a list's save.
using ImzaTamponu = QVarLengthArray<char16_t, 64>;

// A number as the signature writes it: a whole number by its digits (the
// usual key), any other by the bits of its double, so that two numbers
// share a text only when they are the same value. Without the shortest
// decimal form of a double: that took most of a list save's time.
void SayiImzasi(ImzaTamponu& s, double d)
{
    if (d == 0)
        d = 0;      // -0 is 0
    if (d >= -9.0e15 && d <= 9.0e15 && d == double(qint64(d))) {
        const qint64 n = qint64(d);
        quint64 m = n < 0 ? quint64(-n) : quint64(n);
        char16_t rakamlar[20];
        int i = 20;
        do {
            rakamlar[--i] = char16_t(u'0' + m % 10);
            m /= 10;
        } while (m);
        if (n < 0)
            s.append(u'-');
        s.append(rakamlar + i, 20 - i);
        return;
    }
    quint64 bitler = 0;
    std::memcpy(&bitler, &d, sizeof d);
    s.append(u'x');
    const QString onaltilik = QString::number(bitler, 16);
    s.append(reinterpret_cast<const char16_t*>(onaltilik.constData()), onaltilik.size());
}

}  // namespace

QString YuklenenDegerler::imza(const db::Params& anahtar)
{
    ImzaTamponu s;
    for (const db::Value& d : anahtar) {
        if (d.isNull()) {
            s.append(u'0');
        } else if (d.isText()) {
            s.append(u'T');
            // Upper-cased the Turkish way, blanks at the ends left out (an
            // upper-case letter is never a blank).
            const QString metin = d.asString();
            for (const QChar c : QStringView(metin).trimmed()) {
                const char16_t h = c.unicode();
                if (h >= 0x80 || h == u'i')
                    s.append(text::turkishUpper(c).unicode());
                else
                    s.append(h >= u'a' && h <= u'z' ? char16_t(h - 32) : h);
            }
        } else if (d.isNumber()) {
            s.append(u'N');
            SayiImzasi(s, d.asDouble());
        } else {
            s.append(u'D');
            SayiImzasi(s, d.dateSerial());
        }
        s.append(u'\x1f');
    }
    return QString(reinterpret_cast<const QChar*>(s.constData()), s.size());
}

const YuklenenDegerler::Kayit* YuklenenDegerler::bul(const db::Params& anahtar) const
{
    const auto kova = kayitlar_.constFind(imza(anahtar));
    if (kova == kayitlar_.constEnd())
        return nullptr;
    for (const Kayit& k : *kova)
        if (AyniAnahtar(k.anahtar, anahtar))
            return &k;
    return nullptr;
}

const YuklenenDegerler::Kayit* YuklenenDegerler::isaretle(Isaret& isaret, const db::Params& anahtar) const
{
    // Still the record of this key (the plan's record may have been given
    // another key since it was found): a comparison of two keys, not a search.
    if (isaret.kayit_ && isaret.surum_ == surum_ && AyniAnahtar(isaret.kayit_->anahtar, anahtar))
        return isaret.kayit_;
    isaret = Isaret(bul(anahtar), surum_);
    return isaret.kayit_;
}

bool YuklenenDegerler::oku(db::Database& v, const db::Params& anahtar)
{
    db::Recordset rs = v.query(satirSorgusu_, anahtar);
    if (rs.eof()) {
        unut(anahtar);
        return false;
    }
    kucukAdlarlaHatirla(anahtar, KucukAdlaSatir(rs, 1), rs.fields(0).value().asInt());
    return true;
}

void YuklenenDegerler::kimligiOku(db::Database& v, const db::Params& anahtar)
{
    const auto kova = kayitlar_.find(imza(anahtar));
    if (kova == kayitlar_.end())
        return;
    for (Kayit& k : *kova) {
        if (!AyniAnahtar(k.anahtar, anahtar))
            continue;
        db::Recordset rs = v.query(QStringLiteral("SELECT rowid FROM [%1] WHERE %2").arg(tablo_, anahtarKosulu_), anahtar);
        k.kimlik = rs.eof() ? 0 : rs.fields(0).value().asInt();
    }
}

namespace {
const QString kKimlikAdi = QStringLiteral("kimlik_");
}

QString YuklenenDegerler::KimlikSutunu(const QString& tablo)
{
    return QStringLiteral("[%1].rowid AS %2").arg(tablo, kKimlikAdi);
}

void YuklenenDegerler::hatirla(const db::Params& anahtar, const db::Recordset& rs)
{
    // The columns' names are looked up once for both the identity and the
    // values.
    const QStringList& adlar = KucukKolonAdlari(rs);
    const int ilk = !adlar.isEmpty() && adlar.first() == kKimlikAdi ? 1 : 0;
    QHash<QString, db::Value> satir;
    satir.reserve(adlar.size() - ilk);
    for (int c = ilk; c < adlar.size(); ++c)
        satir.insert(adlar.at(c), rs.fields(c).value());
    kucukAdlarlaHatirla(anahtar, std::move(satir), ilk ? rs.fields(0).value().asInt() : 0);
}

void YuklenenDegerler::hatirla(const db::Params& anahtar, const QHash<QString, db::Value>& degerler,
                               qint64 kimlik)
{
    // Names already lower-case (a row read by KucukAdlaSatir) are kept as
    // they are: no new hash.
    bool kucuk = true;
    for (auto it = degerler.cbegin(); it != degerler.cend() && kucuk; ++it)
        kucuk = KucukAd(it.key()) == it.key();
    if (kucuk) {
        kucukAdlarlaHatirla(anahtar, degerler, kimlik);
        return;
    }
    QHash<QString, db::Value> d;
    d.reserve(degerler.size());
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        d.insert(KucukAd(it.key()), it.value());
    kucukAdlarlaHatirla(anahtar, std::move(d), kimlik);
}

void YuklenenDegerler::kucukAdlarlaHatirla(const db::Params& anahtar, QHash<QString, db::Value> degerler,
                                           qint64 kimlik)
{
    QList<Kayit>& kova = kayitlar_[imza(anahtar)];
    for (Kayit& k : kova) {
        if (AyniAnahtar(k.anahtar, anahtar)) {
            k.degerler = std::move(degerler);
            k.kimlik = kimlik;
            ++surum_;   // other values: what was found in the old ones is not in these
            return;
        }
    }
    kova.append(Kayit{anahtar, std::move(degerler), kimlik});
    ++surum_;   // the table may have moved its records
}

void YuklenenDegerler::unut(const db::Params& anahtar)
{
    const auto kova = kayitlar_.find(imza(anahtar));
    if (kova == kayitlar_.end())
        return;
    kova->removeIf([&](const Kayit& k) { return AyniAnahtar(k.anahtar, anahtar); });
    if (kova->isEmpty())
        kayitlar_.erase(kova);
    ++surum_;
}

void YuklenenDegerler::degismeyenleriCikar(const db::Params& anahtar, QList<YazilacakAlan>& yazilacak) const
{
    const Kayit* k = bul(anahtar);
    if (!k)
        return;
    const QHash<QString, db::Value>& yuklenen = k->degerler;
    yazilacak.removeIf([&](const YazilacakAlan& a) {
        const auto y = yuklenen.constFind(KucukAd(a.sutun));
        return y != yuklenen.constEnd() && AyniGorunen(*y, a.deger);
    });
}

}  // namespace core
