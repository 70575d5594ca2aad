#pragma once
// The warning-letter data without windows: the rows the warning page lists
// band by band, gathered one per identity number, and their save into
// DevamsizlikUyarilari of the year's Telnotu.Mdb.

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace eregister {

struct UyariSatiri {
    QString sinifSube;
    QString okulNo;
    QString tcKimlik;
    QString adSoyad;
    QString toplam;
    std::array<bool, 4> uyari{};   // listed under band 1..4
};

// The row of an identity number (compared trimmed), appended when missing;
// its index.
int UyariSatiriBul(QList<UyariSatiri>& satirlar, const QString& tcKimlik);

// A total as the page writes it ("12", "12.5", "12,5") as a number; nullopt
// when it is empty or not a number.
std::optional<double> ToplamDevamsizlik(const QString& metin);

enum class UyariKayitDurumu { VeritabaniAcilamadi, Hata, Kaydedildi };
struct UyariKayitSonucu {
    UyariKayitDurumu durum = UyariKayitDurumu::Hata;
    QString mesaj;   // Turkish, naming the row that failed
};
// One row per identity number, added or rewritten (the key, the school
// number, the total and the four warnings; other columns stay). A total that
// is not a number refuses the save, naming the student; nothing is stored then.
UyariKayitSonucu UyarilariYaz(const QString& kok, const QString& okulKodu, const QString& dersYili,
                             const QList<UyariSatiri>& satirlar);

}  // namespace eregister
