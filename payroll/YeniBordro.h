#pragma once
// The new-regulation payroll's arithmetic, on the screen's grids (no
// widgets): one row per boarding student with expense amounts (the six
// payment columns of his boarding row), the accrual total, stamp duty,
// other deductions, their total and the amount payable; the totals row over
// the ticked rows; the two sentences of the printed payroll.
//
// Money: each amount is rounded half away from zero to two decimals when it
// is computed; the totals add those values in whole kuruş over the ticked
// rows only, so the totals line and the sentence show one total, the sum of
// the printed rows, however many rows there are.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace db { class Recordset; }
namespace grid { class Grid; }

namespace payroll {

// Columns of the new-regulation `vaSpread2` (16 is the hidden surname, the
// sort key of "Soyada Göre").
enum YeniBordroKolonu {
    kYSec = 1,
    kYKonaklikNo = 2,
    kYAdiSoyadi = 3,
    kYHarclik = 4,  // the six expenses: 4 to 9
    kYOgrenimHarci = 5,
    kYBurs = 6,
    kYBeslenme = 7,
    kYKitapKirtasiye = 8,
    kYDiger = 9,
    kYTahakkuk = 10,
    kYDamga = 11,
    kYDigerKesinti = 12,
    kYKesintiler = 13,
    kYOdenecek = 14,
    kYSinif = 15,
    kYSoyadi = 16,
    kYKolonSayisi = 16
};
inline constexpr int kYIlkTutar = kYHarclik, kYSonTutar = kYOdenecek;

// The six payment columns of OgrenciKonaklik in the order of columns 4 to 9.
extern const std::array<const char*, 6> kGiderKolonlari;

// Headers, kinds and ranges; no rows. The amount cells are read-only: the
// amounts come from the boarding rows and the rates.
void YeniBordroIzgarasiKur(grid::Grid& g);
// The totals grid `vaSpread1`: one row, columns 4 to 14.
void ToplamIzgarasiKur(grid::Grid& t);

// One student of the list query.
struct GiderKaydi {
    QString konaklikNo, adi, soyadi, sinif;
    std::array<double, 6> giderler{};  // columns 4 to 9
};
GiderKaydi GiderKaydiOku(db::Recordset& rs);

struct YeniSatirTutari {
    double tahakkuk = 0, damga = 0, diger = 0, kesintiler = 0, odenecek = 0;
};
// From the expenses at the two rates, each amount rounded.
YeniSatirTutari YeniTutarHesapla(const std::array<double, 6>& giderler, double damgaOrani, double digerOrani);

// Appends a ticked row for the student unless his accrual total is 0 or
// less (false then). An amount of 0 or less leaves its cell empty; an empty
// rate box (also "_.___") counts as rate 0.
bool YeniSatirEkle(grid::Grid& g, const GiderKaydi& k, const QString& damgaMetni, const QString& digerMetni);

// The texts of columns 2 to 16 of the row YeniSatirEkle gives the student;
// empty when he gets no row.
QStringList YeniSatirMetinleri(const GiderKaydi& k, const QString& damgaMetni, const QString& digerMetni);
// New rates: every listed row's accrual total, deductions and amount
// payable are computed again from its expenses.
void YeniOranUygula(grid::Grid& g, const QString& damgaMetni, const QString& digerMetni);

// Row 1 of the totals grid: columns 4 to 14 summed over the ticked rows.
void ToplamlariHesapla(const grid::Grid& g, grid::Grid& toplam);

// The first sentence under the totals: the school's boarding expenses of
// the month for `adet` students amounting to `toplam` have accrued.
QString TahakkukCumlesi(const QString& okulAdi, const QString& ay, int adet, double toplam);
// The second: paid by the paying officer into an account of a bank branch.
QString OdemeCumlesi(const QString& mutemet);

// Why the payroll cannot be printed yet: the school's name of the year's
// settings is empty (it heads the page and opens the first sentence), told
// with the field and the screen it is entered on. "" when it is there.
QString OkulAdiEksikMesaji(const QString& okulAdi, const QString& ogretimYili);

}  // namespace payroll
