/*
 * Scrambles and unscrambles text with one routine, kaydir, run with opposite signs; the QString
 * functions convert to Windows-1254 bytes, call the byte functions and convert back.
 */
#include "core/MetinSifrele.h"

#include "platform/text/Cp1254.h"

namespace core {

namespace {

QByteArray kaydir(const QByteArray& girdi, int yon)
{
    QByteArray cikti(girdi.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < girdi.size(); ++i) {
        const int c = static_cast<unsigned char>(girdi[i]);
        const int konum = static_cast<int>((i + 1) % 256);
        const int d = c + yon * (kSabitKayma - kKonumCarpani * konum);
        // In C++ the remainder of a negative number is negative, hence the added 256. Code 65 at
        // position 100: 65 + 17 - 300 = -218, stored as 38.
        cikti[i] = static_cast<char>(((d % 256) + 256) % 256);
    }
    return cikti;
}

}  // namespace

QByteArray MetinSifreleBayt(const QByteArray& baytlar)
{
    return kaydir(baytlar, +1);
}

QByteArray MetinCozBayt(const QByteArray& baytlar)
{
    return kaydir(baytlar, -1);
}

QString MetinSifrele(const QString& metin)
{
    return text::fromCp1254(MetinSifreleBayt(text::toCp1254(metin)));
}

QString MetinCoz(const QString& metin)
{
    return text::fromCp1254(MetinCozBayt(text::toCp1254(metin)));
}

bool MetinSifreleyebilirMi(const QString& metin)
{
    return text::fitsCp1254(metin);
}

}  // namespace core
