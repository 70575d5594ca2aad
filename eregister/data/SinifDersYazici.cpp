/*
 * Stores the class and course rows by finding or adding each row through satirBul, filling its
 * fields and calling update. SiniflariYaz works in one database; SinifDersleriniYaz writes a
 * course to one and its teacher to another, under two transactions that are open side by side.
 * Rows without a code are set aside in yazilmayanlar and do not stop the save, while a db::Error
 * abandons it and replaces the whole result.
 */
#include "eregister/data/SinifDersYazici.h"

#include "core/Degerler.h"
#include "eregister/common/DersKodu.h"
#include "eregister/common/Genel.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace eregister {

namespace {

// The row of `tablo` with these key values, in edit: the first stored one,
// or a new one carrying the key.
db::Recordset satirBul(db::Database& vt, const QString& tablo, const QStringList& kolonlar, const db::Params& anahtar)
{
    // Table and column names are joined into the statement, so they must come from the code; only
    // the key values are bound. Two columns give "... WHERE Sd_Sinifkod=? AND Sd_Derskod=?", with
    // anahtar in the same order as kolonlar.
    QString sql = QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" WHERE ");
    for (qsizetype i = 0; i < kolonlar.size(); ++i)
        sql += (i ? QStringLiteral(" AND ") : QString()) + kolonlar[i] + QStringLiteral("=?");
    db::Recordset rs = vt.openRecordset(sql, anahtar);
    if (rs.eof()) {
        rs.addNew();
        for (qsizetype i = 0; i < kolonlar.size(); ++i) rs.fields(kolonlar[i]) = anahtar[size_t(i)];
    } else {
        rs.edit();
    }
    // Nothing is stored yet: the caller fills the other fields and must call update().
    return rs;
}

qint16 onAltiBit(double v)
{
    // Rounds first, halves away from zero, then limits to the 16-bit range: 2.5 becomes 3 and
    // 40000 becomes 32767 instead of wrapping round.
    return qint16(qBound(-32768.0, std::round(v), 32767.0));
}

}  // namespace

YazmaSonucu SiniflariYaz(const QString& aracKlasoru, const QString& dersYili, const QList<SinifSatiri>& satirlar)
{
    YazmaSonucu sonuc;
    std::optional<db::Database> vt = OgrenciVeritabaniAc(aracKlasoru, dersYili);
    if (!vt) {
        sonuc.durum = YazmaDurumu::VeritabaniAcilamadi;
        return sonuc;
    }
    try {
        db::Transaction islem(*vt);
        for (const SinifSatiri& s : satirlar) {
            if (s.kod.isEmpty()) {
                sonuc.yazilmayanlar << s.metin;
                continue;
            }
            db::Recordset rs = satirBul(*vt, QStringLiteral("Siniflar"), {QStringLiteral("S_Sinifkod")}, {s.kod});
            rs.fields(QStringLiteral("S_Sinif_Ogretmeni")) = s.ogretmen.left(30);
            rs.fields(QStringLiteral("S_Mudur_Yardimcisi")) = s.mudurYardimcisi.left(30);
            rs.fields(QStringLiteral("S_Seviye")) = s.seviye;
            rs.update();
            ++sonuc.yazilan;
        }
        islem.commit();
    } catch (const db::Error&) {
        // The counts gathered so far belong to rows that were not committed, so the result starts
        // again from empty.
        sonuc = {};
        sonuc.durum = YazmaDurumu::Hata;
        sonuc.hata = QStringLiteral("Sınıf bilgileri Siniflar tablosuna yazılamadı; hiçbir sınıf kaydedilmedi.");
    }
    return sonuc;
}

YazmaSonucu SinifDersleriniYaz(const QString& aracKlasoru, const QString& dersYili, bool okulVar,
                               const QList<DersSatiri>& satirlar)
{
    YazmaSonucu sonuc;
    std::optional<db::Database> ogrenci = OgrenciVeritabaniAc(aracKlasoru, dersYili);
    // Vtl.mdb is tried only after the year's database has opened, so an invalid year does not
    // create it.
    std::optional<db::Database> vtl = ogrenci ? VtlVeritabaniAc(aracKlasoru, okulVar) : std::nullopt;
    if (!ogrenci || !vtl) {
        sonuc.durum = YazmaDurumu::VeritabaniAcilamadi;
        return sonuc;
    }
    // Follows the table being written, so that the error text can name it.
    QString tablo = QStringLiteral("sinifdersleri");
    try {
        db::Transaction dersIslem(*ogrenci);
        db::Transaction ogretmenIslem(*vtl);
        QString onceki;
        int sira = 0;
        for (const DersSatiri& d : satirlar) {
            // Compares with the previous row only, so the rows of a class must stand together:
            // classes A, B, A would start A at 1 twice.
            if (d.sinifKodu != onceki) {
                onceki = d.sinifKodu;
                sira = 0;
            }
            // Left before sira is raised, so the numbers stay without gaps: a course with a code,
            // one without and another with a code give 1, none and 2.
            if (d.dersKodu.isEmpty()) {
                sonuc.yazilmayanlar << core::Kirp(d.sinifMetni) + QStringLiteral(" ") + d.dersAdi;
                continue;
            }
            ++sira;
            const OgretmenKaydi ogretmen = OgretmenKaydiKur(d.ogretmen);
            tablo = QStringLiteral("sinifdersleri");
            db::Recordset rs = satirBul(*ogrenci, tablo, {QStringLiteral("Sd_Sinifkod"), QStringLiteral("Sd_Derskod")},
                                        {d.sinifKodu, d.dersKodu});
            rs.fields(QStringLiteral("Sd_Dersadi")) = ParantezOncesi(d.dersAdi).left(30);
            rs.fields(QStringLiteral("Sd_Haftalik_Derssaati")) = int(onAltiBit(SayisalDeger(d.saat)));
            rs.fields(QStringLiteral("Sd_Ders_Ogretmeni")) = ogretmen.kisa;
            rs.fields(QStringLiteral("Sd_Secmeli_Ders_Kodu")) = d.secmeli ? QStringLiteral("X") : QString();
            rs.fields(QStringLiteral("Sd_Takdir_Tesekkur_Siniri")) = 2;
            rs.fields(QStringLiteral("Sd_Basari_Siniri")) = 2;
            rs.fields(QStringLiteral("Sd_Karne_Sirasi")) = sira;
            rs.fields(QStringLiteral("Sd_Sira")) = sira;
            rs.update();
            ++sonuc.yazilan;

            // The course row is already stored and counted at this point; only the teacher row is
            // left out.
            if (!ogretmen.yazilir) continue;
            tablo = QStringLiteral("Vtl_Ogretmen");
            // A teacher with several courses is looked up once per course; the row added earlier
            // in this transaction is found and rewritten, not added again.
            db::Recordset o = satirBul(*vtl, tablo, {QStringLiteral("Vtl_Ogrt_Gorevden_Ayrilis_Acik")}, {ogretmen.anahtar});
            o.fields(QStringLiteral("Vtl_Ogrt_Soyadi")) = ogretmen.soyadi;
            o.fields(QStringLiteral("Vtl_Ogrt_Adi")) = ogretmen.adi;
            o.fields(QStringLiteral("Vtl_Ogrt_MernisNo")) = QStringLiteral("0");
            o.update();
        }
        // The databases commit one after the other, teachers first. A failure in either commit
        // leaves the course rows uncommitted, which is what the error text states.
        ogretmenIslem.commit();
        dersIslem.commit();
    } catch (const db::Error&) {
        sonuc = {};
        sonuc.durum = YazmaDurumu::Hata;
        sonuc.hata = QStringLiteral("Ders bilgileri %1 tablosuna yazılamadı; hiçbir ders kaydedilmedi.").arg(tablo);
    }
    return sonuc;
}

}  // namespace eregister
