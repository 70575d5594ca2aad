#include "attendance/DevamDeposu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/sys/Prompter.h"

#include <QFileInfo>

namespace attendance {

namespace {

const QString kOku = QStringLiteral("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?");

GunDizisi Oku(const db::Value& v)
{
    return v.isNull() ? GunDizisi() : GunDizisi(v.asString());
}

bool SabahYazilir(DevamDeposu::Duzenlenen d) { return d != DevamDeposu::Duzenlenen::Oglen; }
bool OglenYazilir(DevamDeposu::Duzenlenen d) { return d != DevamDeposu::Duzenlenen::Sabah; }

// The slots the user changed since the load, laid over the stored string.
GunDizisi Birlestir(const GunDizisi& saklanan, const GunDizisi& yuklu, const GunDizisi& kopya)
{
    QString sonuc = saklanan.metin();
    const QString& y = yuklu.metin();
    const QString& k = kopya.metin();
    for (int i = 0; i < kTamponUzunlugu; ++i)
        if (k.at(i) != y.at(i))
            sonuc[i] = k.at(i);
    return GunDizisi(sonuc);
}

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
        GunDizisi sabah, oglen;
    };
    QList<Yazilacak> yazilacaklar;
    qint64 hataliNo = 0;
    const QString dosya = dosyaAdi();
    try {
        db::Transaction tx(dosya_);
        // Every row is checked before the first one is written.
        for (const qint64 no : degisen) {
            hataliNo = no;
            const Satir& s = satirlar_[no];
            Yazilacak y{no, false, GunDizisi(), GunDizisi()};
            db::Recordset rs = dosya_.query(kOku, {no});
            if (!rs.eof()) {
                y.satirVar = true;
                y.sabah = Oku(rs.fields(0).value());
                y.oglen = Oku(rs.fields(1).value());
            } else if (dosya_.scalar(QStringLiteral("SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no})
                           .asInt() == 0) {
                tx.rollback();
                sys::prompter().message(
                    {QStringLiteral("%1 numaralı öğrenci %2 dosyasında kayıtlı değil; devamsızlıklar kaydedilmedi.")
                         .arg(no)
                         .arg(dosya),
                     sys::programTitle(), sys::vbOKOnly | sys::vbExclamation, sahip});
                return false;
            }
            if (sabahYaz)
                y.sabah = Birlestir(y.sabah, s.yukluSabah, s.sabah);
            if (oglenYaz)
                y.oglen = Birlestir(y.oglen, s.yukluOglen, s.oglen);
            yazilacaklar.append(y);
        }
        for (const Yazilacak& y : yazilacaklar) {
            hataliNo = y.no;
            if (!y.satirVar) {
                dosya_.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) "
                                              "VALUES (?, ?, ?)"),
                               {y.no, y.sabah.metin(), y.oglen.metin()}, db::FailOnError);
            } else if (sabahYaz && oglenYaz) {
                dosya_.execute(QStringLiteral("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?"),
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
    } catch (const db::Error& e) {
        // A busy file is no student's fault; nor a failure before the first row.
        const bool mesgul = e.number() == db::err::RecordLocked || e.number() == db::err::OpenedExclusively;
        const QString ne = hataliNo > 0 && !mesgul
            ? QStringLiteral("%1 numaralı öğrencinin devamsızlıkları").arg(hataliNo)
            : QStringLiteral("Devamsızlıklar");
        sys::prompter().message(
            {QStringLiteral("%1 %2 dosyasına yazılamadı%3; hiçbir değişiklik kaydedilmedi.")
                 .arg(ne, dosya,
                      mesgul ? QStringLiteral(": dosya şu an başka bir programda kullanılıyor. Biraz sonra yeniden "
                                              "deneyiniz")
                             : QString()),
             sys::programTitle(), sys::vbOKOnly | sys::vbCritical, sahip});
        return false;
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
