#pragma once
// The study-hall absence list: one line per student and date with the kind
// letter of each of the five periods, the student's counts on the student's
// first line, and the yearly sheet built from that list (months down, days
// across, four period cells a day).
//
//   grid::Grid liste, sp1;
//   EtutListeGridiniHazirla(liste);
//   const int okunan = EtutListesiniDoldur(dosya, {AralikSiniri(bas), AralikSiniri(bit)}, "2026-2027", liste);
//   if (okunan == 0) ... "Listelenecek kayit bulunamadi"
//   SenelikCizelgeyiKur(liste, sp1);
//
// Only rows of the school year's window count: September of the first
// calendar year to June of the second, year and month of the stored date
// compared as text. A row whose date is not a real date, or whose student has
// no OgrenciGenel row, is left out of the list.

#include <QString>
#include <array>
#include <optional>

namespace db { class Database; }
namespace grid { class Grid; }

namespace attendance {

// The window "yyyymm" .. "yyyymm" of a school year "yyyy-yyyy".
struct EtutPenceresi {
    QString bas, bit;
    // The first six characters of a stored date text lie inside it.
    bool icinde(const QString& saklananTarih) const;
};
EtutPenceresi EtutPenceresiOf(const QString& ogretimYili);

// The letter a stored kind shows: "I" becomes "İ", the other seven kinds
// stay; every other value shows nothing.
QString EtutTuruHarfi(const QString& saklanan);

// A student's counts per kind, in the order Y, I, R, H, S, G, N, D.
struct EtutSayilari {
    std::array<int, 8> tur{};
    bool satirVar = false;  // at least one row of the window, of any kind
    // Counts one stored kind (other kinds only mark the row).
    void say(const QString& saklanan);
    int toplam() const;
};
// "Y:2 İ:- R:1 H:- S:- G:- N:- D:- TOP.:3 ÖZS.:2"; "-" without any row.
QString EtutToplamMetni(const EtutSayilari& s);

// A range box: nothing when empty, else its number (0 when not a number).
std::optional<qint64> AralikSiniri(const QString& kutu);
struct EtutAraligi {
    std::optional<qint64> bas, bit;
};

// The list grid: 12 columns with their headers, no rows.
void EtutListeGridiniHazirla(grid::Grid& liste);
// Fills the list (emptied first) from `dosya`; returns the number of
// study-hall rows the range holds, before the window and the student check
// (0: nothing to list, the caller says so).
int EtutListesiniDoldur(db::Database& dosya, const EtutAraligi& aralik, const QString& ogretimYili,
                        grid::Grid& liste);

// The yearly sheet, 67 columns, 25 rows a student in list order (emptied
// first): name row, then two halves (days 1-16, days 17-31) of a "GÜNLER"
// row and ten month rows each, each half followed by an empty row.
inline constexpr int kSenelikSutun = 67;
inline constexpr int kSenelikBlok = 25;
void SenelikCizelgeyiKur(const grid::Grid& liste, grid::Grid& sp1);

// The ten months of the sheet, September first.
inline constexpr int kSenelikAySayisi = 10;
QString SenelikAyAdi(int i);    // "EYLÜL" for 0
int SenelikAyNumarasi(int i);   // 9 for 0

}  // namespace attendance
