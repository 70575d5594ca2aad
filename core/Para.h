#pragma once
// Money amounts: every computed amount is brought to kuruş (two decimals,
// half away from zero) when it is computed, and totals add those rounded
// values as whole kuruş, so a printed list adds up to the total it prints
// however long it is (a running total kept in lira would be rounded again
// at every row).

#include <QString>
#include <QtGlobal>

namespace core {

// The amount rounded half away from zero to two decimals.
double ParaYuvarla(double tutar);
// The amount in whole kuruş, rounded as ParaYuvarla rounds.
qint64 Kurus(double tutar);
// Whole kuruş as an amount in lira (the double nearest to it).
double KurusTutari(qint64 kurus);
// The amount as printed on money lists: "." between thousands, "," before
// the two decimals: "1.234,50", "0,00", "-12,30".
QString ParaMetni(double tutar);

// A money total: each amount added is rounded to kuruş first, and the sum
// is kept in whole kuruş.
class ParaToplami {
public:
    void ekle(double tutar) { kurus_ += Kurus(tutar); }
    qint64 kurus() const { return kurus_; }
    double tutar() const { return KurusTutari(kurus_); }

private:
    qint64 kurus_ = 0;
};

}  // namespace core
