/*
 * Converts single texts of the student pages and grid into the form the transfer needs, each
 * function standing alone and keeping no state.
 */
#include "eregister/common/OgrenciSayfalari.h"

#include "core/Degerler.h"
#include "eregister/web/TabloSatiri.h"

namespace eregister {

AdSoyad AdSoyadAyir(const QString& adSoyad)
{
    const qsizetype i = adSoyad.lastIndexOf(u' ');
    if (i < 0) return {};
    return {adSoyad.left(i), adSoyad.mid(i + 1)};
}

QString VeliMetni(const QString& secenek)
{
    if (secenek == u"Anne") return QStringLiteral("Annesi");
    if (secenek == u"Baba") return QStringLiteral("Babası");
    return secenek;
}

QString CinsiyetKodu(const QString& secenek)
{
    if (secenek.isEmpty()) return {};
    return secenek == u"Kız" ? QStringLiteral("K") : QStringLiteral("E");
}

bool SatirIsaretli(const QString& secHucresi)
{
    // The flag separates a real number from other text, which also converts to 0. "1" and "1.0"
    // count as ticked, "x" and an empty cell do not.
    bool sayi = false;
    const double v = core::Kirp(secHucresi).toDouble(&sayi);
    return sayi && v == 1.0;
}

qint32 OkulNumarasi(const QString& hucre)
{
    return BastakiTamSayi(hucre);
}

QString FotografDosyaAdi(qint64 okulNo)
{
    // The sign is added after padding so that it stays in front: -123 gives "-00000123.bmp".
    // Numbers longer than eight digits are not cut.
    const QString sayi = QString::number(qAbs(okulNo)).rightJustified(8, u'0');
    return (okulNo < 0 ? QStringLiteral("-") : QString()) + sayi + QStringLiteral(".bmp");
}

}  // namespace eregister
