#pragma once
// Warning bands: four dormitory and four study-hall bands of absence totals
// per school year. A total T is due the warning of the first band k (tried
// 1, 2, 3, 4) with Bas(k) <= T <= Bit(k); an empty end reads as 0. A total
// of 0 is due none.

#include <QString>
#include <array>
#include <optional>

namespace settings {

struct UyariBandi {
    std::optional<double> bas;
    std::optional<double> bit;
};
using UyariBantlari = std::array<UyariBandi, 4>;

// Reading a band cell as typed: "," or "." as the decimal point.
enum class BantHucresi {
    Bos,      // empty or 0: the band's value is cleared
    Sayi,     // a number
    Hatali,   // not a number: the save is refused
};
BantHucresi BantHucresiOku(const QString& metin, std::optional<double>& deger);

// The text a cell shows for a stored value, as the program writes numbers:
// whole numbers without decimals, "." as the point ("5", "12.5", "2.25");
// "" for Null.
QString BantHucreMetni(const std::optional<double>& deger);

// The warning level (1..4) of a total, 0 when no band holds it. A total of 0
// has no level (no absence is due no warning), so an empty band, which reads
// as 0 to 0, holds nobody.
int UyariSeviyesi(const UyariBantlari& bantlar, double toplam);

}  // namespace settings
