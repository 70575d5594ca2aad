/*
 * Gathers the warning rows and saves them, with the trimmed identity number as the key both in the
 * list and in the table. UyarilariYaz checks every total with ToplamDevamsizlik before it starts
 * the transaction, and parses it again when writing.
 */
#include "eregister/data/UyariKaydi.h"

#include "core/Degerler.h"
#include "eregister/common/Genel.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "platform/db/Database.h"

#include <QRegularExpression>

namespace eregister {

int UyariSatiriBul(QList<UyariSatiri>& satirlar, const QString& tcKimlik)
{
    const QString anahtar = tcKimlik.trimmed();
    for (int i = 0; i < satirlar.size(); ++i)
        if (satirlar.at(i).tcKimlik.trimmed() == anahtar) return i;
    UyariSatiri yeni;
    yeni.tcKimlik = anahtar;
    satirlar.append(yeni);
    // An index stays valid when a later append moves the list's storage; a reference would not.
    return int(satirlar.size()) - 1;
}

std::optional<double> ToplamDevamsizlik(const QString& metin)
{
    QString t = metin.trimmed();
    // Both decimal signs end up as a comma, so "12.5" is read as "12,5". "1.234,5" turns into
    // "1,234,5" and is refused, as is a negative total.
    t.replace(u'.', u',');
    static const QRegularExpression sayi(QStringLiteral("^[0-9]+(,[0-9]+)?$"));
    if (!sayi.match(t).hasMatch()) return std::nullopt;
    return SayisalDeger(t);
}

UyariKayitSonucu UyarilariYaz(const QString& kok, const QString& okulKodu, const QString& dersYili,
                             const QList<UyariSatiri>& satirlar)
{
    UyariKayitSonucu sonuc;
    auto vt = TelnotuAc(kok, okulKodu, dersYili, !okulKodu.isEmpty() && !dersYili.isEmpty());
    if (!vt) {
        sonuc.durum = UyariKayitDurumu::VeritabaniAcilamadi;
        return sonuc;
    }
    for (const UyariSatiri& s : satirlar) {
        // The result still holds its initial Hata here, so only the message is set. This pass also
        // guarantees a value for the dereference in the write loop.
        if (!ToplamDevamsizlik(s.toplam)) {
            sonuc.mesaj = QStringLiteral("\"Toplam Devam\" sayı değil: %1 (%2). Hiçbir satır kaydedilmedi.")
                              .arg(s.toplam.trimmed(), s.adSoyad);
            return sonuc;
        }
    }
    // Remains null if the transaction cannot even start; the message then has empty names.
    const UyariSatiri* simdiki = nullptr;
    try {
        db::Transaction tx(*vt);
        for (const UyariSatiri& s : satirlar) {
            simdiki = &s;
            const QString tc = s.tcKimlik.trimmed();
            db::Recordset r = vt->openRecordset("SELECT * FROM DevamsizlikUyarilari WHERE TCKimlikNo = ?", {tc});
            if (r.eof()) r.addNew();
            else r.edit();
            r["TCKimlikNo"] = tc;
            r["OgrenciNo"] = double(core::Val(s.okulNo.trimmed()));
            r["ToplamDevamsizlik"] = *ToplamDevamsizlik(s.toplam);
            // k runs from 0 to 3 and the columns from Uyari1Gonderildi to Uyari4Gonderildi.
            for (int k = 0; k < 4; ++k) r[QStringLiteral("Uyari%1Gonderildi").arg(k + 1)] = s.uyari[size_t(k)];
            r.update();
        }
        tx.commit();
    } catch (const db::Error&) {
        sonuc.mesaj = QStringLiteral("Devamsızlık Mektubu bilgileri kaydedilemedi (%1, %2). Hiçbir satır "
                                     "kaydedilmedi.")
                          .arg(simdiki ? simdiki->tcKimlik : QString(), simdiki ? simdiki->adSoyad : QString());
        return sonuc;
    }
    sonuc.durum = UyariKayitDurumu::Kaydedildi;
    return sonuc;
}

}  // namespace eregister
