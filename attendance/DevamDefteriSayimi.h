#pragma once
// How the yearly attendance sheets count one month of a student's day-strings.
// Codes compare case-sensitively: an upper-case code adds 1, its lower-case
// form 0.5, and d, Y and y each add half a day of unexcused absence. Home
// leave (E/e), the dotless I and any other character count nothing but still
// print in their cell. The month's total is unexcused + sick note + leave +
// duty + punished leave + referred; activity, excuses and lates stay out.

#include <QString>
#include <QStringView>
#include <array>

namespace attendance {

struct DefterAyToplamlari {
    double ozursuz = 0, izinli = 0, rapor = 0, gec = 0, nobet = 0, ceza = 0, sevk = 0, fly = 0, maz = 0;

    double toplam() const { return ozursuz + rapor + izinli + nobet + ceza + sevk; }
    // The part of the sheet's yearly "Özürlü" that this month gives.
    double ozurlu() const { return izinli + rapor + nobet + ceza + sevk; }
    bool operator==(const DefterAyToplamlari&) const = default;
};

// One month row of a sheet: what each day cell prints and the month's totals.
struct DefterAyi {
    std::array<QString, 31> hucreler;  // day 1..31 at index 0..30
    DefterAyToplamlari toplamlar;
};

// Month `ay` of the sheet (1 September .. 10 June) read from the stored
// day-strings (any length, Null as empty). Whole-day mode reads and counts the
// morning string only; otherwise a day with both codes prints "sabah/oglen".
// An empty day prints one blank.
DefterAyi DevamDefteriAyi(QStringView sabah, QStringView oglen, int ay, bool tamGun);

// A count as the sheet prints it, whatever the locale: 3 -> "3",
// 2.5 -> "2.5", 0 -> "".
QString DefterSayisi(double deger);

}  // namespace attendance
