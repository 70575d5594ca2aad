/*
 * Reads classes and students from the school year's database, stores fetched absences in
 * OgrenciDevam and prepares the rows to send to the site. Each database function opens the
 * database itself and turns a db::Error into nullopt or a status, so callers see no such
 * exception. DevamsizliklariYaz puts codes into the day-string by slot, and GonderimSatirlari
 * walks the same slots to turn them back into dated rows. After a send, GonderimGunluguYaz records
 * the outcome of each row.
 */
#include "eregister/data/DevamKaydi.h"

#include "core/Degerler.h"
#include "eregister/common/DevamGunleri.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"

#include <algorithm>

namespace eregister {

namespace {

// For names, numbers and codes only. Day-strings must not pass through here, because trimming
// leading blanks would move every later code to an earlier slot.
QString metin(const db::Field& f)
{
    return f.isNull() ? QString() : f.asString().trimmed();
}

// NumaraMetni and DevamsizliklariYaz share this conversion, so the number shown and the number
// stored agree: "0123" is 123 in both.
qint64 numaraDegeri(const QString& numara)
{
    return qint64(core::Val(numara));
}

}  // namespace

std::optional<QStringList> SinifKodlari(const QString& kok, const QString& dersYili)
{
    auto vt = OgrenciVeritabaniAc(kok, dersYili);
    if (!vt) return std::nullopt;
    QStringList kodlar;
    try {
        db::Recordset r = vt->query("SELECT S_Sinifkod FROM Siniflar ORDER BY S_Seviye, S_Sinifkod");
        for (; !r.eof(); r.moveNext()) kodlar << metin(r["S_Sinifkod"]);
    } catch (const db::Error&) {
        // Rows read before the error are dropped, so a caller does not take a partial list for the
        // full one. An empty list means that the query ran and found no class.
        return std::nullopt;
    }
    return kodlar;
}

std::optional<QList<SinifOgrencisi>> SinifOgrencileri(const QString& kok, const QString& dersYili,
                                                     const QString& sinifKodu)
{
    auto vt = OgrenciVeritabaniAc(kok, dersYili);
    if (!vt) return std::nullopt;
    QList<SinifOgrencisi> liste;
    try {
        db::Recordset r = vt->query(
            "SELECT Ogr_MernisNo, Ogr_Sinif, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciMAin "
            "WHERE Ogr_Sinif = ? ORDER BY Ogr_Numarasi",
            {sinifKodu});
        for (; !r.eof(); r.moveNext())
            liste.append({metin(r["Ogr_MernisNo"]), metin(r["Ogr_Sinif"]), metin(r["Ogr_Numarasi"]),
                          metin(r["Ogr_Adi"]), metin(r["Ogr_Soyadi"])});
    } catch (const db::Error&) {
        return std::nullopt;
    }
    return liste;
}

QString NumaraMetni(const QString& numara)
{
    // Without this test a blank number would be shown as "0".
    if (numara.trimmed().isEmpty()) return {};
    return QString::number(numaraDegeri(numara));
}

DevamKayitSonucu DevamsizliklariYaz(const QString& kok, const QString& dersYili,
                                   const QList<DevamsizlikSatiri>& satirlar)
{
    DevamKayitSonucu sonuc;
    auto vt = OgrenciVeritabaniAc(kok, dersYili);
    if (!vt) {
        sonuc.durum = DevamKayitDurumu::VeritabaniAcilamadi;
        return sonuc;
    }
    // Counts from 1 and lives outside the try block, so that the handler can name the row that
    // failed.
    int sira = 0;
    try {
        // One transaction spans all rows and is committed only after the last, which is what lets
        // the error message say that no row was saved.
        db::Transaction tx(*vt);
        for (const DevamsizlikSatiri& s : satirlar) {
            ++sira;
            const qint64 numara = numaraDegeri(s.numara);
            const int slot = devamsiz_index_bul(s.tarih.month(), s.tarih.day());
            // An unknown kind gives an empty code, which GunKoduYaz ignores, so the student's
            // day-string keeps its content.
            const QString kod = DevamsizlikKodu(s.tur);
            // The student is looked up anew for each absence, so a second absence in the same list
            // finds the row added by the first. Number and both names must match; the same number
            // under another name gets its own row.
            db::Recordset r = vt->openRecordset(
                "SELECT * FROM OgrenciDevam WHERE D_Ogr_Numarasi = ? AND D_OGR_ADI = ? AND D_OGR_SOYADI = ?",
                {numara, s.adi, s.soyadi});
            if (r.eof()) {
                r.addNew();
                r["D_Ogr_Numarasi"] = numara;
                r["D_OGR_ADI"] = s.adi;
                r["D_OGR_SOYADI"] = s.soyadi;
                // Fetched absences go into the morning string only; the noon string is not touched
                // here.
                r["D_Sabah"] = GunKoduYaz(QString(kOkulGunDizisiUzunlugu, u' '), slot, kod);
            } else {
                r.edit();
                // Read without trimming, since the position of a character is its day.
                const QString dizi = r["D_Sabah"].isNull() ? QString() : r["D_Sabah"].asString();
                r["D_Sabah"] = GunKoduYaz(dizi, slot, kod);
            }
            r.update();
        }
        tx.commit();
    } catch (const db::Error&) {
        sonuc.durum = DevamKayitDurumu::Hata;
        const DevamsizlikSatiri& s = satirlar.at(sira - 1);
        // The three texts go into one arg call, so a "%" followed by a digit inside a name is not
        // taken for a placeholder.
        sonuc.mesaj = QStringLiteral("Devamsızlık bilgileri kaydedilemedi (%1. satır: %2 %3 %4). Hiçbir satır "
                                     "kaydedilmedi.")
                          .arg(sira)
                          .arg(s.numara, s.adi, s.soyadi);
        return sonuc;
    }
    sonuc.durum = DevamKayitDurumu::Kaydedildi;
    return sonuc;
}

std::optional<QList<GonderimSatiri>> GonderimSatirlari(const QString& kok, const QString& dersYili,
                                                      const QString& sinifKodu, const QString& sube,
                                                      const QDate& bas, const QDate& bit,
                                                      const QStringList& sayfa)
{
    auto vt = OgrenciVeritabaniAc(kok, dersYili);
    if (!vt) return std::nullopt;
    // Only day and month count, so 1 September to 30 June covers slots 1 to 309 in any school
    // year.
    const int a = devamsiz_index_bul(bas.month(), bas.day());
    const int b = devamsiz_index_bul(bit.month(), bit.day());
    QList<GonderimSatiri> satirlar;
    try {
        db::Recordset o = vt->query(
            "SELECT Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi, Ogr_MernisNo FROM OgrenciMAin WHERE Ogr_Sinif = ? "
            "ORDER BY Ogr_Numarasi",
            {sinifKodu});
        for (; !o.eof(); o.moveNext()) {
            // The number and, below, the names are passed on as stored, because the second query
            // compares with the stored values; the trimmed copies are for the result rows.
            const db::Value numara = o["Ogr_Numarasi"].value();
            const QString adi = metin(o["Ogr_Adi"]);
            const QString soyadi = metin(o["Ogr_Soyadi"]);
            const QString tc = metin(o["Ogr_MernisNo"]);
            db::Recordset d = vt->query(
                "SELECT D_Sabah, D_Ogle FROM OgrenciDevam WHERE D_Ogr_Numarasi = ? AND D_OGR_SOYADI = ? "
                "AND D_OGR_ADI = ?",
                {numara, o["Ogr_Soyadi"].value(), o["Ogr_Adi"].value()});
            // A student without an absence row adds nothing to the list.
            if (d.eof()) continue;
            const QString sabah = d["D_Sabah"].isNull() ? QString() : d["D_Sabah"].asString();
            const QString ogle = d["D_Ogle"].isNull() ? QString() : d["D_Ogle"].asString();
            // Looked up once per student, as it does not depend on the day. Students who are not
            // on the page are still listed, but with both flags off.
            const bool bulundu = SayfaSirasiBul(sayfa, tc) != -1;
            // Taking the smaller slot first lets the two dates come in either order.
            for (int slot = qMin(a, b); slot <= qMax(a, b); ++slot) {
                const QChar m = GunKodu(sabah, slot);
                const QChar n = GunKodu(ogle, slot);
                if (m == u' ' && n == u' ') continue;
                const QString gun = Devamsiz_Tarih_Bul(slot, dersYili);
                // Every month has 31 slots, so some name no real day: slot 31 would be 31
                // September. A school year that cannot be read gives an empty text, which is
                // dropped here too.
                if (!QDate::fromString(gun, QStringLiteral("dd.MM.yyyy")).isValid()) continue;
                GonderimSatiri s;
                s.sec = bulundu;
                s.kontrol = bulundu;
                s.tarih = gun;
                s.tcKimlik = tc;
                s.numara = metin(o["Ogr_Numarasi"]);
                s.adi = adi;
                s.soyadi = soyadi;
                // A blank slot becomes an empty text, so a row may carry only one of the two
                // codes.
                s.sabah = m == u' ' ? QString() : QString(m);
                s.ogle = n == u' ' ? QString() : QString(n);
                s.sube = sube;
                satirlar << s;
            }
        }
    } catch (const db::Error&) {
        return std::nullopt;
    }
    return satirlar;
}

// The sort is stable, so rows with the same section, date and surname keep the order they came in,
// which from GonderimSatirlari is by student number.
void GonderimSirala(QList<GonderimSatiri>& satirlar)
{
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const GonderimSatiri& x, const GonderimSatiri& y) {
        if (x.sube != y.sube) return x.sube < y.sube;
        if (x.tarih != y.tarih) return x.tarih < y.tarih;
        return x.soyadi < y.soyadi;
    });
}

int SayfaSirasiBul(const QStringList& sayfa, const QString& metin)
{
    // Without this test a student with no identity number would match a blank entry of the page.
    if (metin.isEmpty()) return -1;
    // Entry 0 is never compared, so a hit is at least 1 and can be used directly as an index into
    // `sayfa`.
    for (int i = 1; i < sayfa.size(); ++i)
        if (sayfa.at(i) == metin) return i;
    return -1;
}

bool GonderimGunluguYaz(const QString& klasor, const QList<GonderimSatiri>& satirlar,
                        const QList<bool>& gonderildi)
{
    ini::IniFile gunluk(klasor + QStringLiteral("/DVMAKTAR.ini"));
    for (int i = 0; i < satirlar.size(); ++i) {
        const GonderimSatiri& s = satirlar.at(i);
        // Date, section and identity number together name one entry, so sending the same day again
        // addresses the same key.
        const QString anahtar = s.tarih.trimmed() + QStringLiteral(" - ") + s.sube.trimmed() +
                                QStringLiteral(" - ") + s.tcKimlik.trimmed();
        // value(i) gives false past the end of the list, so rows without a recorded result are
        // logged as not transferred.
        gunluk.setValue(QStringLiteral("DEVMASIZLIKLAR"), anahtar,
                        gonderildi.value(i) ? QStringLiteral("Aktarıldı") : QStringLiteral("Aktarılmadı"));
    }
    // The result tells only whether the log was saved, not whether the rows were sent.
    return gunluk.save();
}

}  // namespace eregister
