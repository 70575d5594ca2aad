#include "attendance/GunBazindaGiris.h"

#include "core/Oturum.h"
#include "core/Tarih.h"

namespace attendance {

namespace {

// `kod` made the code of slot `sira` of `d` (as GunDizisi::kod gives it),
// and only when it is another: a class's codes are not made anew at every
// save.
void KoduTazele(QString& kod, const GunDizisi& d, int sira)
{
    const QString& metin = d.metin();
    const QChar c = sira >= 1 && sira <= metin.size() ? metin.at(sira - 1) : QChar(u' ');
    if (c.isSpace() ? kod.isEmpty() : kod.size() == 1 && kod.at(0) == c)
        return;
    kod = d.kod(sira);
}

}  // namespace

GunBazindaGiris::GunBazindaGiris(QString dugum) : dugum_(std::move(dugum)) {}

void GunBazindaGiris::bosalt()
{
    y_ = GunYuklemesi();
    if (depo_) depo_->bosalt();
}

QString GunBazindaGiris::listele(const GunListeIstegi& istek, const QDate& tarih, bool oglen)
{
    bosalt();
    const core::Oturum& o = core::oturum();
    const QString hata = OkulYiliTarihHatasi(tarih, o.OgretimYili);
    if (!hata.isEmpty()) return hata;

    // Each listing takes the file of the archive mode as it stands now.
    depo_.emplace(DevamDeposu::ArsivModuDosyasi(), dugum_);
    GunYuklemesi y;
    y.tarih = tarih;
    y.sira = core::OkulYiliGunSirasi(tarih, o.OgretimYili);
    y.oglen = oglen && !o.TamGun;
    y.ogrenciler = GunOgrencileriniListele(depo_->dosya(), istek);

    QList<qint64> numaralar;
    numaralar.reserve(y.ogrenciler.size());
    for (const GunListeSatiri& s : y.ogrenciler) numaralar.push_back(s.konaklikNo);
    depo_->yukle(numaralar, y.oglen ? DevamDeposu::Duzenlenen::Oglen : DevamDeposu::Duzenlenen::Sabah);
    const DevamDeposu::Dizi hangi = y.oglen ? DevamDeposu::Dizi::Oglen : DevamDeposu::Dizi::Sabah;
    y.kodlar.reserve(y.ogrenciler.size());
    for (const GunListeSatiri& s : y.ogrenciler) y.kodlar.push_back(depo_->dizi(s.konaklikNo, hangi)->kod(y.sira));
    y_ = std::move(y);
    return {};
}

DevamsizlikToplamlari GunBazindaGiris::toplam(qint64 no) const
{
    if (!depo_ || !depo_->yuklu(no)) return {};
    return depo_->toplam(no, core::oturum().TamGun, kGunSayimi);
}

core::KayitBildirimi GunBazindaGiris::kaydet(const QStringList& kodlar, const core::DegisiklikSorucu& sor)
{
    if (!depo_ || y_.bos()) return core::KayitBildirimi::Kaydedildi();
    const DevamDeposu::Dizi hangi = y_.oglen ? DevamDeposu::Dizi::Oglen : DevamDeposu::Dizi::Sabah;
    depo_->geriAl();
    // A code as listed writes the character the string holds already: only
    // the others are written, so that a class's untouched strings stay the
    // ones loaded (no copy made, none compared character by character).
    for (int i = 0; i < y_.ogrenciler.size() && i < kodlar.size(); ++i)
        if (kodlar[i] != y_.kodlar[i])
            depo_->dizi(y_.ogrenciler[i].konaklikNo, hangi)->yaz(y_.sira, kodlar[i]);
    core::KayitBildirimi b = depo_->kaydet(sor);
    if (!b.kaydedildi) return b;
    // A student another copy archived or deleted since the listing was
    // passed over by the save (the clerk is told): he leaves the list.
    if (!depo_->gidenler().isEmpty()) {
        for (qsizetype i = y_.ogrenciler.size() - 1; i >= 0; --i) {
            if (depo_->yuklu(y_.ogrenciler[i].konaklikNo)) continue;
            y_.ogrenciler.removeAt(i);
            y_.kodlar.removeAt(i);
        }
    }
    // Read back without the writable look-up: nothing changes here.
    const DevamDeposu& kayitli = *depo_;
    for (int i = 0; i < y_.ogrenciler.size(); ++i)
        KoduTazele(y_.kodlar[i], *kayitli.dizi(y_.ogrenciler[i].konaklikNo, hangi), y_.sira);
    return b;
}

db::Database* GunBazindaGiris::dosya() { return depo_ ? &depo_->dosya() : nullptr; }

}  // namespace attendance
