#include "attendance/DevamDeposu.h"

#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/sys/Prompter.h"

#include <QFileInfo>
#include <QSet>

namespace attendance {

namespace {

const QString kOku = QStringLiteral("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?");

GunDizisi Oku(const db::Value& v)
{
    return v.isNull() ? GunDizisi() : GunDizisi(v.asString());
}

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
}

void DevamDeposu::yukle(const QList<qint64>& numaralar, Duzenlenen duzenlenen)
{
    bosalt();
    duzenlenen_ = duzenlenen;
    db::Transaction tx(dosya_, db::Transaction::Read);
    for (const qint64 no : numaralar) {
        if (satirlar_.contains(no))
            continue;
        Satir s;
        s.no = no;
        db::Recordset rs = dosya_.query(kOku, {no});
        if (!rs.eof()) {
            s.satirVar = true;
            s.sabah = Oku(rs.fields(0).value());
            s.oglen = Oku(rs.fields(1).value());
        }
        s.yukluSabah = s.sabah;
        s.yukluOglen = s.oglen;
        satirlar_.insert(no, s);
        sira_.append(no);
    }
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

bool DevamDeposu::kaydet(QObject* sahip) { return kaydet(sahip, {}); }

bool DevamDeposu::kaydet(QObject* sahip, const std::function<void(db::Database&)>& ek)
{
    return kaydet(sahip, ek, core::SoruKutusu(sahip));
}

bool DevamDeposu::kaydet(QObject* sahip, const std::function<void(db::Database&)>& ek,
                         const core::DegisiklikSorucu& sor)
{
    const bool sabahYaz = SabahYazilir(duzenlenen_);
    const bool oglenYaz = OglenYazilir(duzenlenen_);
    QList<qint64> degisen;
    for (const qint64 no : sira_) {
        const Satir& s = satirlar_[no];
        if ((sabahYaz && s.sabah != s.yukluSabah) || (oglenYaz && s.oglen != s.yukluOglen))
            degisen.append(no);
    }
    if (degisen.isEmpty() && !ek)
        return true;
    if (!core::YazmaYetkisiniSor(dugum_, sahip))
        return false;

    struct Yazilacak {
        qint64 no;
        bool satirVar;
        GunDizisi sabah, oglen;                 // what is written
        db::Value kayitliSabah, kayitliOglen;   // as compared: written only while still so
    };
    QList<Yazilacak> yazilacaklar;
    qint64 hataliNo = 0;
    const QString dosya = dosyaAdi();
    const auto kaydedilmedi = [&](const QString& mesaj, int simge) {
        sys::prompter().message({mesaj, sys::programTitle(), sys::vbOKOnly | simge, sahip});
        return false;
    };
    const auto farkli = [](const db::Value& a, const db::Value& b) { return !core::AyniKayitliDeger(a, b); };
    try {
        bool yazildi = false;
        for (int tur = 0; tur < 5 && !yazildi; ++tur) {
            // 1. Compared with what is stored now, with no write lock held.
            yazilacaklar.clear();
            struct Cakisan {
                int yazilacak;
                bool sabah;
                int sira;
            };
            QList<Cakisan> cakisanlar;
            QList<core::DegisenAlan> sorulacak;
            {
                db::Transaction okuma(dosya_, db::Transaction::Read);
                for (const qint64 no : degisen) {
                    hataliNo = no;
                    const Satir& s = satirlar_[no];
                    Yazilacak y{no, false, GunDizisi(), GunDizisi(), {}, {}};
                    db::Recordset rs = dosya_.query(kOku, {no});
                    if (!rs.eof()) {
                        y.satirVar = true;
                        y.kayitliSabah = rs.fields(0).value();
                        y.kayitliOglen = rs.fields(1).value();
                        y.sabah = Oku(y.kayitliSabah);
                        y.oglen = Oku(y.kayitliOglen);
                    } else if (dosya_.scalar(QStringLiteral("SELECT Count(*) FROM OgrenciGenel WHERE "
                                                            "Ogr_Konaklik_No=?"),
                                             {no})
                                   .asInt() == 0) {
                        okuma.commit();
                        return kaydedilmedi(
                            QStringLiteral("%1 numaralı öğrenci %2 dosyasında kayıtlı değil; devamsızlıklar "
                                           "kaydedilmedi.")
                                .arg(no)
                                .arg(dosya),
                            sys::vbExclamation);
                    }
                    // A slot the clerk changed that another copy changed too
                    // (to something else) is asked about.
                    const auto bak = [&](bool sabah, const GunDizisi& kayitli, const GunDizisi& yuklu,
                                         const GunDizisi& kopya) {
                        for (int i = 1; i <= kTamponUzunlugu; ++i) {
                            const QString k = kopya.kod(i), yk = yuklu.kod(i), sk = kayitli.kod(i);
                            if (k == yk || sk == yk || sk == k)
                                continue;
                            const QDate gun = core::SiradakiTarih(i, core::oturum().OgretimYili);
                            cakisanlar.append({int(yazilacaklar.size()), sabah, i});
                            sorulacak.append(
                                {QStringLiteral("%1 numaralı öğrenci, %2 %3")
                                     .arg(no)
                                     .arg(gun.isValid() ? gun.toString(QStringLiteral("dd.MM.yyyy"))
                                                        : QStringLiteral("%1. gün").arg(i))
                                     .arg(duzenlenen_ == Duzenlenen::Ikisi ? (sabah ? QStringLiteral("sabah")
                                                                                    : QStringLiteral("öğlen"))
                                                                           : QString())
                                     .trimmed(),
                                 sk, k});
                        }
                    };
                    if (sabahYaz)
                        bak(true, y.sabah, s.yukluSabah, s.sabah);
                    if (oglenYaz)
                        bak(false, y.oglen, s.yukluOglen, s.oglen);
                    yazilacaklar.append(y);
                }
                okuma.commit();
            }
            // 2. Asked with no transaction open; "Hayır" keeps those slots as stored.
            const auto slot = [](int yazilacak, bool sabah, int sira) {
                return (qint64(yazilacak) * 2 + (sabah ? 1 : 0)) * 1000 + sira;
            };
            QSet<qint64> korunan;
            if (!sorulacak.isEmpty() && !(sor && sor(sorulacak)))
                for (const Cakisan& c : cakisanlar)
                    korunan.insert(slot(c.yazilacak, c.sabah, c.sira));
            for (int i = 0; i < yazilacaklar.size(); ++i) {
                Yazilacak& y = yazilacaklar[i];
                const Satir& s = satirlar_[y.no];
                const auto birlestir = [&](bool sabah, const GunDizisi& kayitli, const GunDizisi& yuklu,
                                           const GunDizisi& kopya) {
                    QString sonuc = kayitli.metin();
                    for (int k = 1; k <= kTamponUzunlugu; ++k)
                        if (kopya.metin().at(k - 1) != yuklu.metin().at(k - 1) && !korunan.contains(slot(i, sabah, k)))
                            sonuc[k - 1] = kopya.metin().at(k - 1);
                    return GunDizisi(sonuc);
                };
                if (sabahYaz)
                    y.sabah = birlestir(true, y.sabah, s.yukluSabah, s.sabah);
                if (oglenYaz)
                    y.oglen = birlestir(false, y.oglen, s.yukluOglen, s.oglen);
            }

            // 3. One short transaction, each row only while still as compared.
            db::Transaction tx(dosya_);
            bool ayni = true;
            for (const Yazilacak& y : yazilacaklar) {
                db::Recordset rs = dosya_.query(kOku, {y.no});
                if (rs.eof() == y.satirVar
                    || (y.satirVar && (farkli(rs.fields(0).value(), y.kayitliSabah)
                                       || farkli(rs.fields(1).value(), y.kayitliOglen)))) {
                    ayni = false;
                    break;
                }
            }
            if (!ayni) {
                tx.rollback();
                continue;   // changed again meanwhile: compared (and asked) again
            }
            for (const Yazilacak& y : yazilacaklar) {
                hataliNo = y.no;
                if (!y.satirVar) {
                    dosya_.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, "
                                                  "D_Oglen) VALUES (?, ?, ?)"),
                                   {y.no, y.sabah.metin(), y.oglen.metin()}, db::FailOnError);
                } else if (sabahYaz && oglenYaz) {
                    dosya_.execute(QStringLiteral("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE "
                                                  "D_Ogr_Konaklik_No=?"),
                                   {y.sabah.metin(), y.oglen.metin(), y.no}, db::FailOnError);
                } else if (sabahYaz) {
                    dosya_.execute(QStringLiteral("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=?"),
                                   {y.sabah.metin(), y.no}, db::FailOnError);
                } else {
                    dosya_.execute(QStringLiteral("UPDATE OgrenciDevamsizlik SET D_Oglen=? WHERE D_Ogr_Konaklik_No=?"),
                                   {y.oglen.metin(), y.no}, db::FailOnError);
                }
            }
            if (ek)
                ek(dosya_);
            tx.commit();
            yazildi = true;
        }
        if (!yazildi)
            return kaydedilmedi(QStringLiteral("Devamsızlıklar, kaydedilirken başka bir yerden tekrar tekrar "
                                               "değiştirildi; hiçbir şey yazılmadı.\nEkrandaki değerler duruyor; "
                                               "biraz sonra yeniden kaydedin."),
                                sys::vbExclamation);
    } catch (const db::Error& e) {
        // A busy file is no student's fault; nor a failure before the first row.
        const bool mesgul = e.number() == db::err::RecordLocked || e.number() == db::err::OpenedExclusively;
        const QString ne = hataliNo > 0 && !mesgul
            ? QStringLiteral("%1 numaralı öğrencinin devamsızlıkları").arg(hataliNo)
            : QStringLiteral("Devamsızlıklar");
        return kaydedilmedi(QStringLiteral("%1 %2 dosyasına yazılamadı%3; hiçbir değişiklik kaydedilmedi.")
                                .arg(ne, dosya,
                                     mesgul ? QStringLiteral(": dosya şu an başka bir programda kullanılıyor. Biraz "
                                                             "sonra yeniden deneyiniz")
                                            : QString()),
                            sys::vbCritical);
    }
    for (const Yazilacak& y : yazilacaklar) {
        Satir& s = satirlar_[y.no];
        s.satirVar = true;
        if (sabahYaz)
            s.sabah = s.yukluSabah = y.sabah;
        if (oglenYaz)
            s.oglen = s.yukluOglen = y.oglen;
    }
    return true;
}

}  // namespace attendance
