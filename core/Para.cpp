/*
 * Rounds money, converts between lira and whole kuruş, and writes amounts as text.
 */
#include "core/Para.h"

#include "platform/text/Vb.h"

#include <cmath>

namespace core {

double ParaYuvarla(double tutar) { return vb::round(tutar, 2); }

// The rounded amount lies within a hair of its whole number of kuruş.
qint64 Kurus(double tutar)
{
    // llround is needed because 0.29 * 100.0 falls just below 29 and a plain cast would give 28.
    // NaN and infinity count as 0.
    return std::isfinite(tutar) ? std::llround(ParaYuvarla(tutar) * 100.0) : 0;
}

double KurusTutari(qint64 kurus) { return double(kurus) / 100.0; }

QString ParaMetni(double tutar)
{
    const vb::detail::Digits d = vb::detail::roundedDigits(tutar, 2);
    const QString tam = d.whole.isEmpty() ? QStringLiteral("0") : d.whole;
    QString gruplu;
    for (qsizetype i = 0; i < tam.size(); ++i) {
        // 1234567 gets dots before positions 1 and 4: 1.234.567.
        if (i > 0 && (tam.size() - i) % 3 == 0)
            gruplu += u'.';
        gruplu += tam[i];
    }
    // -0.001 prints as "0,00", without a minus.
    const bool eksi = tutar < 0 && !d.isZero();
    return (eksi ? QStringLiteral("-") : QString()) + gruplu + u',' + d.fraction;
}

}  // namespace core
