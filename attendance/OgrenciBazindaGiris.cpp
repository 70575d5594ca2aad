/*
 * Loads and saves roll-call codes for students typed by boarding number. One lazily built
 * DevamDeposu is shared state: yukle refreshes it when the codes go into cells, and kaydet writes
 * the typed codes into its day-strings and lets it save them. unut drops it, so the next use
 * builds a fresh one. The name lookup and the banner open the file themselves and leave that store
 * alone.
 */
#include "attendance/OgrenciBazindaGiris.h"

#include "attendance/DevamDeposu.h"
#include "attendance/GirisRutinleri.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/sys/Prompter.h"

#include <optional>

namespace attendance {

qint64 KonaklikNoOku(const QString& metin)
{
    const QString t = metin.trimmed();
    int n = 0;
    while (n < t.size() && t[n] >= u'0' && t[n] <= u'9') ++n;
    // At most 18 digits are converted, because every 18-digit number fits in a qint64 while one of
    // 19 digits may not; "12a4" gives 12.
    return n == 0 ? 0 : t.left(qMin(n, 18)).toLongLong();
}

OgrenciBazindaGiris::OgrenciBazindaGiris(QString dugum) : dugum_(std::move(dugum)) {}

OgrenciBazindaGiris::~OgrenciBazindaGiris() = default;

DevamDeposu& OgrenciBazindaGiris::depo()
{
    if (!depo_) {
        depo_ = std::make_unique<DevamDeposu>(DevamDeposu::KonaklikDosyasi(), dugum_);
        // The mode is read once, when the store is built, so a changed TamGun reaches it only
        // after unut().
        depo_->yukle({}, core::oturum().TamGun ? DevamDeposu::Duzenlenen::Sabah : DevamDeposu::Duzenlenen::Ikisi);
    }
    return *depo_;
}

void OgrenciBazindaGiris::unut() { depo_.reset(); }

OgrenciBilgisi OgrenciBazindaGiris::OgrenciSatiriniDoldur(qint64 no) const
{
    db::Database v = DevamDeposu::KonaklikDosyasi();
    OgrenciBilgisi b;
    db::Recordset rs = v.query(QStringLiteral("SELECT Ogr_Sinif, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no});
    if (!rs.eof()) {
        b.bulundu = true;
        b.sinif = rs.fields(0).asString();
        b.adi = rs.fields(1).asString();
        b.soyadi = rs.fields(2).asString();
    }
    return b;
}

QString OgrenciBazindaGiris::evciBandi(qint64 no) const
{
    db::Database v = DevamDeposu::KonaklikDosyasi();
    return EvciDurumuGoster(v, no, EvciBandi::Diger);
}

OgrenciYili OgrenciBazindaGiris::yukle(qint64 no, bool oglen, int sira, bool gosterilir)
{
    const bool tamGun = core::oturum().TamGun;
    oglen = oglen && !tamGun;
    // Codes put into the cells are remembered as shown; a row the clerk
    // typed into keeps what it was shown before, only the year is read.
    std::optional<DevamDeposu> okunan;
    const DevamDeposu* kaynak = nullptr;
    if (gosterilir) {
        depo().tazele({no});
        kaynak = depo_.get();
    } else {
        okunan.emplace(DevamDeposu::KonaklikDosyasi(), dugum_);
        okunan->yukle({no}, DevamDeposu::Duzenlenen::Ikisi);
        kaynak = &*okunan;
    }
    OgrenciYili y;
    const GunDizisi& sabah = *kaynak->dizi(no, DevamDeposu::Dizi::Sabah);
    const GunDizisi& ogle = *kaynak->dizi(no, DevamDeposu::Dizi::Oglen);
    // The result holds copies, so it stays valid after okunan ends with this call.
    y.gosterilen = oglen ? ogle : sabah;
    y.toplam = kaynak->toplam(no, tamGun, kOgrenciYilSayimi);
    if (sira > 0) {
        y.sabahKodu = sabah.kod(sira);
        if (!tamGun) y.oglenKodu = ogle.kod(sira);
    }
    return y;
}

core::KayitBildirimi OgrenciBazindaGiris::kaydet(const QDate& tarih, const QVector<OgrenciKodSatiri>& satirlar,
                                                 const core::DegisiklikSorucu& sor)
{
    const core::Oturum& o = core::oturum();
    // Checked before the slot is worked out, so a date outside the school year returns its message
    // with the store untouched.
    const QString hata = OkulYiliTarihHatasi(tarih, o.OgretimYili);
    if (!hata.isEmpty()) return core::KayitBildirimi::Kaydedilmedi(hata, 0);
    const int sira = core::OkulYiliGunSirasi(tarih, o.OgretimYili);
    QList<qint64> numaralar, okunacak;
    for (const OgrenciKodSatiri& s : satirlar)
        if (const qint64 no = KonaklikNoOku(s.konaklik)) numaralar.push_back(no);
    // With no numbered row there is nothing to write, and that counts as saved, not as an error.
    if (numaralar.isEmpty()) return core::KayitBildirimi::Kaydedildi();

    DevamDeposu& d = depo();
    // A student whose codes were never shown is compared with what is
    // stored now.
    for (const qint64 no : std::as_const(numaralar))
        if (!d.yuklu(no) && !okunacak.contains(no)) okunacak.push_back(no);
    if (!okunacak.isEmpty()) d.tazele(okunacak);
    // Called before the typed codes go in, and again after a save that did not go through, so that
    // one attempt's codes do not carry over into the next.
    d.geriAl();
    for (const OgrenciKodSatiri& s : satirlar) {
        const qint64 no = KonaklikNoOku(s.konaklik);
        if (no == 0) continue;
        // yaz keeps the first character and turns an empty cell into a blank, so clearing a cell
        // clears the slot. In whole-day mode the noon string is left as it is.
        d.dizi(no, DevamDeposu::Dizi::Sabah)->yaz(sira, s.sabah);
        if (!o.TamGun) d.dizi(no, DevamDeposu::Dizi::Oglen)->yaz(sira, s.oglen);
    }
    core::KayitBildirimi b = d.kaydet(sor);
    if (!b.kaydedildi) d.geriAl();
    return b;
}

}  // namespace attendance
