#pragma once
// Money amounts: every computed amount is brought to kuruş (two decimals,
// half away from zero) when it is computed, and totals add those rounded
// values, so a printed list adds up to the total it prints.

#include <QString>

namespace core {

// The amount rounded half away from zero to two decimals.
double ParaYuvarla(double tutar);
// The amount as printed on money lists: "." between thousands, "," before
// the two decimals: "1.234,50", "0,00", "-12,30".
QString ParaMetni(double tutar);

}  // namespace core
