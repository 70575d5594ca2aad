/*
 * Checks the values the form was opened with, then loads and saves one student's attendance
 * through a row store of its own. The mode and the half given at the load decide which day-string
 * is shown, and the load, the read-out and the save all ask gosterilenDizi() for it, so they work
 * on the same one. A save replaces the store's working copy and passes along a callback that works
 * out the earlier totals again.
 */
#include "attendance/DevamsizFormu.h"

#include "core/Oturum.h"

namespace attendance {

std::optional<DevamsizFormGirdileri> DevamsizFormGirdileriOku(const QVariantMap& girdiler)
{
    bool tamam = false;
    const qint64 no = girdiler.value(QStringLiteral("konaklikNo")).toLongLong(&tamam);
    // A missing key or a text that is no number leaves tamam false; 0 and negatives are refused as
    // well. The three names may be missing: they come out as empty texts.
    if (!tamam || no <= 0) return std::nullopt;
    return DevamsizFormGirdileri{no, girdiler.value(QStringLiteral("okulNo")).toString().trimmed(),
                                 girdiler.value(QStringLiteral("adi")).toString().trimmed(),
                                 girdiler.value(QStringLiteral("soyadi")).toString().trimmed()};
}

OncekiToplamlar OncekiToplamlariHesapla(const QString& sabah, const QString& oglen, bool tamGun)
{
    // The stored totals are what the registers and letters read, so they
    // follow the common rule (dotless I is leave) rather than this form's
    // own shown counts.
    static constexpr SayimKurali kural{true, true};
    // In whole-day mode the noon string is left out even if it holds codes.
    const DevamsizlikToplamlari t =
        Devamsizliklari_Topla(tamGun ? QStringList{sabah} : QStringList{sabah, oglen}, kural);
    return {t.Ozursuz(), t.Ozurlu()};
}

DevamsizFormVerisi::DevamsizFormVerisi(qint64 konaklikNo, const QString& dugum)
    : no_(konaklikNo), tamGun_(core::oturum().TamGun), depo_(DevamDeposu::ArsivModuDosyasi(), dugum)
{
}

DevamDeposu::Dizi DevamsizFormVerisi::gosterilenDizi() const
{
    return (!tamGun_ && girisTuru_ == 2) ? DevamDeposu::Dizi::Oglen : DevamDeposu::Dizi::Sabah;
}

void DevamsizFormVerisi::yukle(int girisTuru)
{
    // Any value but 2 becomes 1. Set before the load below, because gosterilenDizi() reads it.
    girisTuru_ = girisTuru == 2 ? 2 : 1;
    depo_.yukle({no_}, gosterilenDizi() == DevamDeposu::Dizi::Oglen ? DevamDeposu::Duzenlenen::Oglen
                                                                    : DevamDeposu::Duzenlenen::Sabah);
}

GunDizisi DevamsizFormVerisi::gosterilen() const
{
    const GunDizisi* d = depo_.dizi(no_, gosterilenDizi());
    return d ? *d : GunDizisi();
}

DevamsizlikToplamlari DevamsizFormVerisi::kayitli() const { return depo_.toplam(no_, tamGun_, kFormSayimi); }

core::KayitBildirimi DevamsizFormVerisi::kaydet(const GunDizisi& yeni, const core::DegisiklikSorucu& sor)
{
    GunDizisi* d = depo_.dizi(no_, gosterilenDizi());
    // No working copy: nothing was loaded yet, or an earlier save found the student gone.
    if (!d) return core::KayitBildirimi::Kaydedilmedi({});
    *d = yeni;
    const qint64 no = no_;
    const bool tamGun = tamGun_;
    // Inside the store's transaction, after the day-string is written: the
    // totals come from both strings as they now stand in the file.
    return depo_.kaydet([no, tamGun](db::Database& v) {
        db::Recordset rs = v.query(u"SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no});
        // Without a row there is nothing to count, and the stored totals stay as they are.
        if (rs.eof()) return;
        const OncekiToplamlar t = OncekiToplamlariHesapla(rs.fields(0).asString(), rs.fields(1).asString(), tamGun);
        v.execute(u"UPDATE OgrenciGenel SET Ogr_Onceki_Ozursuz=?, Ogr_Onceki_Ozurlu=? WHERE Ogr_Konaklik_No=?",
                  {t.ozursuz, t.ozurlu, no}, db::FailOnError);
    }, sor);
}

}  // namespace attendance
