#include "core/Para.h"

#include "platform/text/Vb.h"

namespace core {

double ParaYuvarla(double tutar) { return vb::round(tutar, 2); }

QString ParaMetni(double tutar)
{
    const vb::detail::Digits d = vb::detail::roundedDigits(tutar, 2);
    const QString tam = d.whole.isEmpty() ? QStringLiteral("0") : d.whole;
    QString gruplu;
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            gruplu += u'.';
        gruplu += tam[i];
    }
    const bool eksi = tutar < 0 && !d.isZero();
    return (eksi ? QStringLiteral("-") : QString()) + gruplu + u',' + d.fraction;
}

}  // namespace core
