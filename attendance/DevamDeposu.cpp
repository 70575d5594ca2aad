#include "attendance/DevamDeposu.h"

#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"

#include <QFileInfo>
#include <QSet>

#include <array>
#include <charconv>
#include <optional>

namespace attendance {

namespace {

// Numbers bound as one value, read back in the statement by json_each: a
// class is one statement however many students it holds. Written straight
// into one buffer, nothing allocated a number.
void SayiEkle(QByteArray& json, qint64 sayi)
{
    char yer[24];   // the longest qint64 is 20 characters
    const char* son = std::to_chars(yer, yer + sizeof yer, sayi).ptr;
    json.append(yer, son - yer);
}

QString NumaraListesi(const QList<qint64>& numaralar)
{
    QByteArray json;
    json.reserve(numaralar.size() * 8 + 2);
    json += '[';
    for (const qint64 no : numaralar) {
        if (json.size() > 1)
            json += ',';
        SayiEkle(json, no);
    }
    json += ']';
    return QString::fromLatin1(json);
}

// Pairs of numbers as one JSON object, the first of each its key.
QString SayiEslemesi(const QList<std::pair<qint64, qint64>>& ciftler)
{
    QByteArray json;
    json.reserve(ciftler.size() * 16 + 2);
    json += '{';
    for (const auto& [anahtar, deger] : ciftler) {
        if (json.size() > 1)
            json += ',';
        json += '"';
        SayiEkle(json, anahtar);
        json += "\":";
        SayiEkle(json, deger);
    }
    json += '}';
    return QString::fromLatin1(json);
}

// The identity of a student's OgrenciGenel row (alias g), read as an
// expression rather than as the column: the answer then needs none of the
// student table's field descriptions, which a connection would otherwise
// read in full the first time.
const QString& OgrenciKimligi()
{
    static const QString ifade = u'+' + core::YuklenenDegerler::KimlikSutunu(QStringLiteral("g"));
    return ifade;
}

// A class as stored, in one statement: each number with his roll-call row
// (its identity and strings; Null when he has none) and, only when he has
// none, the identity of his OgrenciGenel row. A row another copy deletes and
// makes again under the number, or a student deleted and another registered
// under it, is then another to the save.
const QString& SinifSorgusu()
{
    static const QString sorgu =
        QStringLiteral("SELECT n.value, %1, d.D_Sabah, d.D_Oglen, %2 FROM json_each(?) AS n "
                       "LEFT JOIN OgrenciDevamsizlik AS d ON d.D_Ogr_Konaklik_No=n.value "
                       "LEFT JOIN OgrenciGenel AS g ON d.D_Ogr_Konaklik_No IS NULL AND g.Ogr_Konaklik_No=n.value")
            .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("d")), OgrenciKimligi());
    return sorgu;
}

GunDizisi Oku(const db::Value& v)
{
    return v.isNull() ? GunDizisi() : GunDizisi(v.asString());
}

// Which of `numaralar` are students of the file, each with the identity of
// his OgrenciGenel row (the smallest, should a number be there twice): one
// statement for a class, not one query a student.
QHash<qint64, qint64> OgrenciOlanlar(db::Database& v, const QList<qint64>& numaralar)
{
    QHash<qint64, qint64> var;
    if (numaralar.isEmpty())
        return var;
    var.reserve(numaralar.size());
    static const QString sorgu =
        QStringLiteral("SELECT n.value, %1 FROM json_each(?) AS n JOIN OgrenciGenel AS g ON g.Ogr_Konaklik_No=n.value")
            .arg(OgrenciKimligi());
    for (db::Recordset rs = v.query(sorgu, {NumaraListesi(numaralar)}); !rs.eof(); rs.moveNext()) {
        const qint64 kimlik = rs.fields(1).asInt();
        qint64& k = var[rs.fields(0).asInt()];
        if (k == 0 || kimlik < k)
            k = kimlik;
    }
    return var;
}

// What another copy did to a student without a row whom the save was to
// make one for: which of the two, the file no longer tells.
QString OgrenciDegisti() { return QStringLiteral("silinmiş ya da numarası değiştirilmiş"); }

bool SabahYazilir(DevamDeposu::Duzenlenen d) { return d != DevamDeposu::Duzenlenen::Oglen; }
bool OglenYazilir(DevamDeposu::Duzenlenen d) { return d != DevamDeposu::Duzenlenen::Sabah; }

}  // namespace

db::Database DevamDeposu::ArsivModuDosyasi()
{
    return core::YilVeritabaniAc(core::oturum().ArsivTuru == QLatin1String("A") ? QStringLiteral("A") : QString());
}

db::Database DevamDeposu::KonaklikDosyasi() { return core::YilVeritabaniAc(QString()); }

DevamDeposu::DevamDeposu(db::Database dosya, QString dugum) : dosya_(std::move(dosya)), dugum_(std::move(dugum)) {}

QString DevamDeposu::dosyaAdi() const { return QFileInfo(dosya_.path()).fileName(); }

void DevamDeposu::bosalt()
{
    sira_.clear();
    satirlar_.clear();
    okunanDamga_.reset();
}

void DevamDeposu::yukle(const QList<qint64>& numaralar, Duzenlenen duzenlenen)
{
    bosalt();
    duzenlenen_ = duzenlenen;
    for (const qint64 no : numaralar) {
        if (satirlar_.contains(no))
            continue;
        satirlar_.insert(no, Satir());
        sira_.append(no);
    }
    db::Transaction tx(dosya_, db::Transaction::Read);
    oku(sira_);
    okunanDamga_ = dosya_.contentStamp();
    tx.commit();
}

void DevamDeposu::oku(const QList<qint64>& numaralar)
{
    for (const qint64 no : numaralar) {
        Satir& s = satirlar_[no];
        s = Satir();
        s.no = no;
    }
    if (numaralar.isEmpty())
        return;
    for (db::Recordset rs = dosya_.query(SinifSorgusu(), {NumaraListesi(numaralar)}); !rs.eof(); rs.moveNext()) {
        Satir& s = satirlar_[rs.fields(0).asInt()];
        if (const db::Value kimlik = rs.fields(1).value(); !kimlik.isNull()) {
            if (s.satirVar)
                continue;   // a number listed twice: its row once
            s.satirVar = true;
            s.kimlik = kimlik.asInt();
            s.sabah = s.yukluSabah = Oku(rs.fields(2).value());
            s.oglen = s.yukluOglen = Oku(rs.fields(3).value());
        } else if (const qint64 ogrenci = rs.fields(4).asInt();
                   ogrenci != 0 && (s.ogrenciKimlik == 0 || ogrenci < s.ogrenciKimlik)) {
            s.ogrenciKimlik = ogrenci;
        }
    }
    for (const qint64 no : numaralar) {
        Satir& s = satirlar_[no];
        s.ogrenciVardi = s.satirVar || s.ogrenciKimlik != 0;
    }
}

void DevamDeposu::cikar(const QList<qint64>& numaralar)
{
    for (const qint64 no : numaralar) {
        satirlar_.remove(no);
        sira_.removeOne(no);
    }
}

void DevamDeposu::tazele(const QList<qint64>& numaralar)
{
    for (const qint64 no : numaralar)
        if (!satirlar_.contains(no)) {
            satirlar_.insert(no, Satir());
            sira_.append(no);
        }
    db::Transaction tx(dosya_, db::Transaction::Read);
    oku(numaralar);
    if (okunanDamga_ != dosya_.contentStamp())
        okunanDamga_.reset();   // the others were read as the file stood before
    tx.commit();
}

const DevamDeposu::Satir* DevamDeposu::satir(qint64 no) const
{
    const auto it = satirlar_.constFind(no);
    return it == satirlar_.constEnd() ? nullptr : &*it;
}

GunDizisi* DevamDeposu::dizi(qint64 no, Dizi hangi)
{
    const auto it = satirlar_.find(no);
    if (it == satirlar_.end())
        return nullptr;
    return hangi == Dizi::Sabah ? &it->sabah : &it->oglen;
}

const GunDizisi* DevamDeposu::dizi(qint64 no, Dizi hangi) const
{
    const Satir* s = satir(no);
    if (!s)
        return nullptr;
    return hangi == Dizi::Sabah ? &s->sabah : &s->oglen;
}

bool DevamDeposu::degisti() const
{
    for (const Satir& s : satirlar_)
        if ((SabahYazilir(duzenlenen_) && s.sabah != s.yukluSabah)
            || (OglenYazilir(duzenlenen_) && s.oglen != s.yukluOglen))
            return true;
    return false;
}

void DevamDeposu::geriAl()
{
    for (Satir& s : satirlar_) {
        s.sabah = s.yukluSabah;
        s.oglen = s.yukluOglen;
    }
}

DevamsizlikToplamlari DevamDeposu::toplam(qint64 no, bool tamGun, const SayimKurali& kural) const
{
    const Satir* s = satir(no);
    if (!s)
        return {};
    return tamGun ? Devamsizliklari_Topla({s->sabah.metin()}, kural)
                  : Devamsizliklari_Topla({s->sabah.metin(), s->oglen.metin()}, kural);
}

core::KayitBildirimi DevamDeposu::kaydet(const core::DegisiklikSorucu& sor) { return kaydet({}, sor); }

// One save of the store, as its steps; each step leaves what it found for
// the next.
class DevamDeposu::Kaydedis {
public:
    Kaydedis(DevamDeposu& depo, const std::function<void(db::Database&)>& ek)
        : d_(depo), ek_(ek), sabahYaz_(SabahYazilir(depo.duzenlenen_)), oglenYaz_(OglenYazilir(depo.duzenlenen_)),
          dosya_(depo.dosyaAdi()), gunAdlari_{core::oturum().OgretimYili, !core::oturum().TamGun}
    {
    }

    core::KayitBildirimi calis(const core::DegisiklikSorucu& sor)
    {
        degisenleriBul();
        if (degisenler_.isEmpty() && !ek_)
            return core::KayitBildirimi::Kaydedildi();     // nothing of the clerk's
        if (!core::YazmaHakkiVar(d_.dugum_))
            return core::KayitBildirimi::YetkiYok();
        try {
            if (std::optional<core::KayitBildirimi> red = yapilacaklariDenetle())
                return *red;
            planla();
            if (std::optional<core::KayitBildirimi> red = yaz(sor))
                return *red;
            atlananlariAyir();
            degismediyseOku();
        } catch (const db::Error& e) {
            return hataBildirimi(e);
        }
        kopyalariGuncelle();
        return bildirim();
    }

private:
    // A day's name is made only for a question; each student's namer holds
    // no more than his number and roll-call beside this, so that making
    // one for every changed student allocates nothing. In morning-and-noon
    // mode the question names the roll-call as the screen's options do
    // ("Sabah", "Öğlen"); whole-day mode has one.
    struct GunAdlari {
        QString yil;
        bool ikiYoklama;
        QString ad(qint64 no, bool sabah, int parca) const
        {
            const int sira = parca + 1;
            const QDate gun = core::SiradakiTarih(sira, yil);
            const QString tarih = gun.isValid() ? gun.toString(QStringLiteral("dd.MM.yyyy"))
                                                : QStringLiteral("%1. gün").arg(sira);
            return ikiYoklama ? QStringLiteral("%1 numaralı öğrenci, %2 %3 yoklaması")
                                    .arg(no)
                                    .arg(tarih, sabah ? QStringLiteral("Sabah") : QStringLiteral("Öğlen"))
                              : QStringLiteral("%1 numaralı öğrenci, %2").arg(no).arg(tarih);
        }
    };

    // The students whose days the clerk changed, in the screen's order:
    // each student's strings compared once, here. A student with a row:
    // the string(s) the load was made for; one without: a string edited
    // that is no longer blank (his row is made by the save).
    void degisenleriBul()
    {
        for (const qint64 no : std::as_const(d_.sira_)) {
            const Satir& s = *d_.satirlar_.constFind(no);
            const bool degisti = s.satirVar
                ? (sabahYaz_ && s.sabah != s.yukluSabah) || (oglenYaz_ && s.oglen != s.yukluOglen)
                : (sabahYaz_ && s.sabah != bos_) || (oglenYaz_ && s.oglen != bos_);
            if (degisti)
                degisenler_.append(&s);
        }
    }

    // A row is made only for a student of this file, and only for the
    // student loaded. One who was a student of it at the load and has left
    // since, or whose number another student was registered under since, is
    // passed over; a number that never was one is the clerk's to correct.
    std::optional<core::KayitBildirimi> yapilacaklariDenetle()
    {
        QList<qint64> yapilacak;    // in the screen's order: the first refused is the first the clerk sees
        for (const Satir* s : std::as_const(degisenler_))
            if (!s->satirVar)
                yapilacak.append(s->no);
        if (yapilacak.isEmpty())
            return std::nullopt;
        db::Transaction okuma(d_.dosya_, db::Transaction::Read);
        // Nothing committed to the file since the load: each is as loaded.
        // The connection learns what others committed only as the
        // transaction first reads: one keyed read before the stamp.
        static const QString ilkOkuma = QStringLiteral("SELECT 1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?");
        d_.dosya_.query(ilkOkuma, {yapilacak.constFirst()});
        const bool okunduguGibi = d_.okunanDamga_ == d_.dosya_.contentStamp();
        const QHash<qint64, qint64> ogrenciler =
            okunduguGibi ? QHash<qint64, qint64>() : OgrenciOlanlar(d_.dosya_, yapilacak);
        for (const qint64 no : std::as_const(yapilacak)) {
            const Satir& s = *d_.satir(no);
            if (const qint64 kimlik = okunduguGibi ? s.ogrenciKimlik : ogrenciler.value(no); kimlik != 0) {
                (kimlik == s.ogrenciKimlik ? ayniOgrenciler_ : yeniKayitlilar_).insert(no);
                continue;
            }
            hataliNo_ = no;
            static const QString satiriVar =
                QStringLiteral("SELECT 1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?");
            if (!d_.dosya_.query(satiriVar, {no}).eof())
                continue;
            if (!s.ogrenciVardi) {
                okuma.commit();
                return core::KayitBildirimi::Kaydedilmedi(kayitliDegilMetni(no));
            }
            gidenOgrenciler_.insert(no);
        }
        okuma.commit();
        hataliNo_ = 0;
        return std::nullopt;
    }

    // Each changed student's day-strings, compared, asked about and merged
    // day by day: a student with a row edits the row loaded (by its
    // identity), one without makes it (the row another copy made meanwhile
    // takes the clerk's days over its blanks, while he is still the student
    // loaded); a loaded row another copy deleted is passed over, the others
    // saved.
    void planla()
    {
        const QString sabahSutun = QStringLiteral("D_Sabah"), oglenSutun = QStringLiteral("D_Oglen");
        // A stored row: the string(s) the load was made for. A row made:
        // both strings, the one not edited blank, as both were loaded.
        QList<core::ParcaliAlan> duzenlenen;
        if (sabahYaz_)
            duzenlenen.append({sabahSutun, 1, {}});
        if (oglenYaz_)
            duzenlenen.append({oglenSutun, 1, {}});
        const QList<core::ParcaliAlan> eklenen{{sabahSutun, 1, {}}, {oglenSutun, 1, {}}};
        std::array<core::ListePlani::ParcaliMetin, 2> metinler{};
        // Names a record made, from its key: one namer for every row.
        const GunAdlari* adlar = &gunAdlari_;
        const std::function<void(core::PlanKaydi&)> adlandir = [&](core::PlanKaydi& k) {
            const qint64 no = k.anahtar.at(0).asInt();
            k.ad = QString::number(no) + QStringLiteral(" numaralı öğrenci");
            // Two words held, number and roll-call in one: no allocation.
            for (core::ParcaliAlan& p : k.parcali)
                p.ad = [adlar, kod = no * 2 + (p.sutun == sabahSutun ? 1 : 0)](int parca) {
                    return adlar->ad(kod >> 1, (kod & 1) != 0, parca);
                };
        };
        core::ListePlani liste(plan_, yuklenen_,
                               {core::Politika::Gitmisse::Atla, core::Politika::Eklenmisse::BosuDoldurSor});
        db::Params anahtar{db::Value(qint64(0))};
        QList<std::pair<qint64, qint64>> kalacaklar;    // without a row, still the student loaded: number, identity
        for (const Satir* s : std::as_const(degisenler_)) {
            if (gidenOgrenciler_.contains(s->no) || yeniKayitlilar_.contains(s->no))
                continue;
            const auto anahtarYap = [&]() -> const db::Params& {
                anahtar[0] = db::Value(s->no);
                return anahtar;
            };
            int i = -1;
            if (s->satirVar) {
                // The row the clerk edits is the one loaded: its identity,
                // remembered for the students he changed only.
                yuklenen_.hatirla({s->no}, {}, s->kimlik);
                size_t n = 0;
                if (sabahYaz_)
                    metinler[n++] = {&s->sabah.metin(), &s->yukluSabah.metin()};
                if (oglenYaz_)
                    metinler[n++] = {&s->oglen.metin(), &s->yukluOglen.metin()};
                i = liste.parcaliSatir(anahtarYap, true, duzenlenen, {metinler.data(), n}, adlandir);
            } else {
                const QString* bos = &bos_.metin();
                metinler[0] = {sabahYaz_ ? &s->sabah.metin() : bos, bos};
                metinler[1] = {oglenYaz_ ? &s->oglen.metin() : bos, bos};
                i = liste.parcaliSatir(anahtarYap, false, eklenen, metinler, adlandir);
                if (i >= 0 && ayniOgrenciler_.contains(s->no))
                    kalacaklar.append({s->no, s->ogrenciKimlik});
            }
            if (i >= 0)
                kayitlar_.append(s->no);
        }
        ogrencilerKalsin(kalacaklar);
        if (ek_)
            plan_.ekYazim(ek_, core::KayitPlani::EkYazimZamani::HerZaman);
    }

    // A row made for a student is made only while he is the student loaded:
    // checked inside the write, so that a student deleted and another
    // registered under his number meanwhile gets nothing of his. One
    // condition for all of them, each number bound with the identity loaded
    // (a JSON object, number → identity), not one query a student; the
    // first found broken is the one the refusal names.
    void ogrencilerKalsin(const QList<std::pair<qint64, qint64>>& kalacaklar)
    {
        if (kalacaklar.isEmpty())
            return;
        static const QString sorgu =
            QStringLiteral("SELECT CAST(n.key AS INTEGER) FROM json_each(?) AS n WHERE NOT EXISTS "
                           "(SELECT 1 FROM (SELECT %1 FROM OgrenciGenel AS g "
                           "WHERE g.Ogr_Konaklik_No=CAST(n.key AS INTEGER)) WHERE kimlik_=n.value)")
                .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("g")));
        ogrenciKosulu_ = plan_.kosulEkle({QStringLiteral("Bir öğrenci"), OgrenciDegisti(), sorgu,
                                          {SayiEslemesi(kalacaklar)},
                                          [this](const db::Recordset& rs) {
                                              bozanNo_ = rs.fields(0).asInt();
                                              return true;
                                          }});
    }

    std::optional<core::KayitBildirimi> yaz(const core::DegisiklikSorucu& sor)
    {
        if (plan_.bos() && !ek_)
            return std::nullopt;
        sonuc_ = plan_.kaydet(d_.dosya_, sor);
        if (sonuc_.tur == core::KayitSonucu::KosulBozuk && sonuc_.kosul == ogrenciKosulu_ && bozanNo_ != 0)
            return core::KayitBildirimi::Kaydedilmedi(core::KosulBozukMesaji(
                QString::number(bozanNo_) + QStringLiteral(" numaralı öğrenci"), OgrenciDegisti()));
        if (!sonuc_.kaydedildi())
            return core::KayitBildirimi::Kaydedilmedi(sonuc_.mesaj(plan_));
        return std::nullopt;
    }

    // A row passed over because it went with its student says more as the
    // student gone from the file.
    void atlananlariAyir()
    {
        if (sonuc_.atlananlar.isEmpty())
            return;
        db::Transaction okuma(d_.dosya_, db::Transaction::Read);
        for (const int i : std::as_const(sonuc_.atlananlar)) {
            const qint64 no = kayitlar_.value(i);
            hataliNo_ = no;
            const bool ogrenciVar =
                d_.dosya_.scalar(QStringLiteral("SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no})
                    .asInt()
                != 0;
            (ogrenciVar ? gidenSatirlar_ : gidenOgrenciler_).insert(no);
        }
        okuma.commit();
        hataliNo_ = 0;
    }

    bool okundu() const { return sonuc_.tur == core::KayitSonucu::Degismedi && !ek_ && !plan_.bos(); }

    // Nothing written (every day kept as another copy stored it): the
    // copies take what is stored.
    void degismediyseOku()
    {
        if (!okundu())
            return;
        db::Transaction okuma(d_.dosya_, db::Transaction::Read);
        for (const qint64 no : std::as_const(kayitlar_))
            yuklenen_.oku(d_.dosya_, {no});
        okuma.commit();
    }

    // The copies hold what was stored.
    void kopyalariGuncelle()
    {
        const bool okundu = this->okundu();
        for (int i = 0; i < kayitlar_.size(); ++i) {
            const qint64 no = kayitlar_.at(i);
            const QHash<QString, db::Value>* okunan = okundu ? yuklenen_.degerler({no}) : nullptr;
            const QHash<QString, db::Value> kayitli = okundu ? (okunan ? *okunan : QHash<QString, db::Value>())
                                                             : plan_.kayitliSatir(i);
            if (kayitli.isEmpty())
                continue;
            Satir& s = d_.satirlar_[no];
            s.satirVar = true;
            s.ogrenciVardi = true;
            if (const qint64 kimlik = yuklenen_.kimlik({no}); kimlik != 0)
                s.kimlik = kimlik;
            if (sabahYaz_)
                s.sabah = s.yukluSabah = Oku(kayitli.value(QStringLiteral("d_sabah")));
            if (oglenYaz_)
                s.oglen = s.yukluOglen = Oku(kayitli.value(QStringLiteral("d_oglen")));
        }
    }

    // The students gone leave the store, and the screen with it; each is
    // named: one gone from the file, or whose number another student now
    // holds, by the store's sentence, one whose row went by the plan's.
    core::KayitBildirimi bildirim()
    {
        if (gidenOgrenciler_.isEmpty() && gidenSatirlar_.isEmpty() && yeniKayitlilar_.isEmpty())
            return core::KayitBildirimi::Kaydedildi(sonuc_.mesaj(plan_));
        QStringList cumleler;
        for (const qint64 no : std::as_const(d_.sira_)) {
            if (gidenOgrenciler_.contains(no))
                cumleler << kayitliDegilMetni(no);
            else if (yeniKayitlilar_.contains(no))
                cumleler << QStringLiteral("%1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş; "
                                           "bu numarayla kaydedilen öğrenciye devamsızlıkları yazılmadı.")
                                .arg(no);
            else if (!gidenSatirlar_.contains(no))
                continue;
            d_.gidenler_.append(no);
        }
        d_.cikar(d_.gidenler_);
        core::KayitSonucu satirlarinki = sonuc_;
        satirlarinki.atlananlar.removeIf([&](int i) { return !gidenSatirlar_.contains(kayitlar_.value(i)); });
        if (const QString m = satirlarinki.mesaj(plan_); !m.isEmpty())
            cumleler << m;      // it ends with the others saved, when any were
        else if (sonuc_.tur == core::KayitSonucu::Kaydedildi)
            cumleler << QStringLiteral("Diğer değişiklikler kaydedildi.");
        core::KayitBildirimi b = core::KayitBildirimi::Kaydedildi(cumleler.join(u'\n'));
        b.stil = sys::vbOKOnly | sys::vbExclamation;
        return b;
    }

    core::KayitBildirimi hataBildirimi(const db::Error& e)
    {
        // A busy file is no student's fault: the one sentence of a busy save.
        if (core::MesgulMu(e))
            return core::KayitBildirimi::Kaydedilmedi(core::MesgulMesaji(dosya_));
        if (plan_.hataliKayit() >= 0)
            hataliNo_ = kayitlar_.value(plan_.hataliKayit());
        const QString ne = hataliNo_ > 0 ? QStringLiteral("%1 numaralı öğrencinin devamsızlıkları").arg(hataliNo_)
                                         : QStringLiteral("Devamsızlıklar");
        return core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral("%1 %2 dosyasına yazılamadı; hiçbir değişiklik kaydedilmedi.").arg(ne, dosya_),
            sys::vbCritical);
    }

    QString kayitliDegilMetni(qint64 no) const
    {
        return QStringLiteral("%1 numaralı öğrenci %2 dosyasında kayıtlı değil; devamsızlıklar kaydedilmedi.")
            .arg(no)
            .arg(dosya_);
    }

    DevamDeposu& d_;
    const std::function<void(db::Database&)>& ek_;
    const bool sabahYaz_, oglenYaz_;
    const QString dosya_;
    const GunDizisi bos_;   // a year of blanks
    const GunAdlari gunAdlari_;
    QList<const Satir*> degisenler_;    // into the store's rows, which stay put until the copies are updated
    QSet<qint64> ayniOgrenciler_;       // without a row, still the student loaded
    QSet<qint64> yeniKayitlilar_;       // without a row, another student under the number now: passed over
    QSet<qint64> gidenOgrenciler_;      // students no longer in the file: passed over
    QSet<qint64> gidenSatirlar_;        // students whose loaded row another copy deleted
    // The identities of the rows the clerk changed, and after the save of
    // the rows written (the day-strings themselves are the Satir's).
    core::YuklenenDegerler yuklenen_{QStringLiteral("OgrenciDevamsizlik"), {QStringLiteral("D_Ogr_Konaklik_No")}};
    core::KayitPlani plan_;
    QList<qint64> kayitlar_;            // the student of each record of the plan
    int ogrenciKosulu_ = -1;            // the condition that the students without a row are still those loaded
    qint64 bozanNo_ = 0;                // ... the student its last check found gone
    core::KayitSonucu sonuc_;
    qint64 hataliNo_ = 0;
};

core::KayitBildirimi DevamDeposu::kaydet(const std::function<void(db::Database&)>& ek,
                                         const core::DegisiklikSorucu& sor)
{
    gidenler_.clear();
    return Kaydedis(*this, ek).calis(sor);
}

}  // namespace attendance
