/*
 * Converts table cell texts and column lists into typed values, with BastakiTamSayi doing the
 * number reading for both the record's fourth field and the column numbers.
 */
#include "eregister/web/TabloSatiri.h"

#include <cmath>
#include <limits>

namespace eregister {

qint32 BastakiTamSayi(const QString& metin)
{
    qsizetype i = 0;
    while (i < metin.size() && metin.at(i) == u' ') ++i;
    QString sayi;
    // Only the leading run that can form a number is collected: "-7.6x" gives "-7.6" and then -8,
    // and "1.2.3" stops at the second point and gives 1.
    if (i < metin.size() && (metin.at(i) == u'-' || metin.at(i) == u'+')) sayi += metin.at(i++);
    bool nokta = false;
    for (; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c >= u'0' && c <= u'9') {
            sayi += c;
        } else if (c == u'.' && !nokta) {
            nokta = true;
            sayi += c;
        } else {
            break;
        }
    }
    bool tamam = false;
    const double d = sayi.toDouble(&tamam);
    if (!tamam) return 0;
    const double yuvarlak = std::nearbyint(d);   // the default rounding: halves to even
    // Checked before the cast, which is undefined outside the range; 3000000000 gives 0.
    if (yuvarlak > std::numeric_limits<qint32>::max() || yuvarlak < std::numeric_limits<qint32>::min()) return 0;
    return static_cast<qint32>(yuvarlak);
}

TabloSatiri TabloSatiriKur(const QStringList& hucreler)
{
    TabloSatiri s;
    // value() gives "" past the end, so short rows need no check.
    s.alan1 = hucreler.value(0);
    s.alan2 = hucreler.value(1);
    s.alan3 = hucreler.value(2);
    s.sayi = BastakiTamSayi(hucreler.value(3));
    s.alan5 = hucreler.value(4);
    return s;
}

QList<int> KolonListesi(const QString& liste)
{
    QList<int> kolonlar;
    // An empty list still splits into one empty item and so gives the single column 0.
    for (const QString& parca : liste.split(u',')) {
        if (kolonlar.size() == 5) break;
        kolonlar << BastakiTamSayi(parca);
    }
    return kolonlar;
}

}  // namespace eregister
