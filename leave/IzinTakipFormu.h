#pragma once
// The leave-tracking form: one card per ticked home-leave student, printed
// in two runs on the two sides of the same sheets (front: the rules and the
// student's card with photo; back: two ruled tables filled in by hand).
//
// Both runs print from one snapshot of the ticked rows, taken at the first
// print after the list was filled: unticking or ticking a row between the
// front run and the back run changes neither, so the sheets of the two runs
// always match. Filling the list anew drops the snapshot.
//
//   IzinTakipBaskisi baski;                        // held by the screen
//   auto on = rpt::make<IzinTakipFormuOnyuz>(baski.Kartlar(spread));
//   auto arka = rpt::make<IzinTakipFormuArkaYuz>(baski.Kartlar(spread).size());

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace grid { class Grid; }

namespace leave {

// The columns of the screen's grid (1-based).
enum IzinTakipKolonu {
    kItSec = 1,
    kItKonaklikNo = 2,
    kItAdSoyad = 3,
    kItOdaNo = 4,
    kItAdres1 = 5,
    kItAdres2 = 6,
    kItAkrabalik = 7,
    kItTelefon = 8,
    kItOkulNo = 9,
    kItSinif = 10,
    kItAdi = 11,
    kItSoyadi = 12,
    kItAdres3 = 13,
    kItDonusSaati = 14,
    kItDonusTarihi = 15,
    kItKolonSayisi = 15,
};

// What one front card prints, copied from a ticked grid row.
struct IzinTakipKarti {
    QString konaklikNo, adi, soyadi, okulNo, sinif, odaNo;
    QString adres1, adres2, adres3, telefon, donusSaati, donusTarihi;
};

// The cards of the rows whose tick reads exactly "1", in grid order.
std::vector<IzinTakipKarti> IzinTakipKartlari(const grid::Grid& g);

// The texts of one grid row from a row of the list query (OgrenciKonaklik
// joined with OgrenciGenel): element i is column i + 1; the tick and the
// return time and date (columns 1, 14, 15) stay empty.
// Address lines are written only when not empty (an empty string here).
QStringList IzinTakipSatiri(const QVariantMap& kayit);

// The print snapshot the screen keeps between its two print runs.
class IzinTakipBaskisi {
public:
    // The snapshot; taken from `g` on the first call after Sifirla.
    const std::vector<IzinTakipKarti>& Kartlar(const grid::Grid& g);
    bool AlindiMi() const { return kartlar_.has_value(); }
    void Sifirla() { kartlar_.reset(); }

private:
    std::optional<std::vector<IzinTakipKarti>> kartlar_;
};

}  // namespace leave
