/*
 * Turns typed band cells into numbers and stored numbers back into text, and finds the first band
 * that holds a total.
 */
#include "settings/UyariBantlari.h"

#include "platform/text/Vb.h"

#include <QRegularExpression>
#include <cmath>

namespace settings {

BantHucresi BantHucresiOku(const QString& metin, std::optional<double>& deger)
{
    QString t = metin.trimmed();
    deger.reset();
    if (t.isEmpty())
        return BantHucresi::Bos;
    // "12,5" becomes "12.5" and passes the pattern. A sign, an exponent or a grouped number such
    // as "1.234,5" (two points by now) does not.
    t.replace(u',', u'.');
    static const QRegularExpression sayi(QStringLiteral("^\\d+(\\.\\d*)?$|^\\.\\d+$"));
    if (!sayi.match(t).hasMatch())
        return BantHucresi::Hatali;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return BantHucresi::Hatali;
    if (d == 0)
        return BantHucresi::Bos;
    deger = d;
    return BantHucresi::Sayi;
}

QString BantHucreMetni(const std::optional<double>& deger)
{
    return deger ? vb::cstr(*deger) : QString();
}

int UyariSeviyesi(const UyariBantlari& bantlar, double toplam)
{
    // No absence is never due a letter about absences; and so a band left
    // empty (read as 0 to 0) holds nobody.
    if (!(toplam > 0))
        return 0;
    // Bands may touch or overlap, the lower one wins: with 5..10 and 10..15 a total of 10 gives 1.
    for (int k = 0; k < 4; ++k) {
        const double bas = bantlar[k].bas.value_or(0);
        const double bit = bantlar[k].bit.value_or(0);
        if (bas <= toplam && toplam <= bit)
            return k + 1;
    }
    return 0;
}

}  // namespace settings
