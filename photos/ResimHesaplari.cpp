/*
 * Works out the sizes, crop rectangles and colour changes of the photo capture without keeping any
 * state. The fitted size comes from UydurmaOrani followed by UydurulmusBoyut, and KirpmaAlani goes
 * the other way, from the shown picture back to the full-size one. ParlaklikKontrast joins two
 * 256-entry tables into one and runs every pixel through it.
 */
#include "photos/ResimHesaplari.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace photos {

// A 788 x 600 picture in a 394 x 436 frame has the quotients 0.5 and about 0.73; the smaller wins
// and gives 394 x 300. A side of zero is never divided by.
double UydurmaOrani(const QSizeF& resim, const QSizeF& cerceve)
{
    double oran = 1;
    if (resim.width() > 0 && cerceve.width() < resim.width()) oran = cerceve.width() / resim.width();
    if (resim.height() > 0 && cerceve.height() < resim.height())
        oran = std::min(oran, cerceve.height() / resim.height());
    return oran;
}

QSize UydurulmusBoyut(const QSize& piksel, double oran)
{
    return QSize(int(std::nearbyint(piksel.width() * oran)), int(std::nearbyint(piksel.height() * oran)));
}

QRect KirpmaAlani(QPointF kose1, QPointF kose2, const QSize& tam, const QSizeF& gosterilen)
{
    if (gosterilen.isEmpty() || tam.isEmpty()) return {};
    const double sol = std::min(kose1.x(), kose2.x()), sag = std::max(kose1.x(), kose2.x());
    const double ust = std::min(kose1.y(), kose2.y()), alt = std::max(kose1.y(), kose2.y());
    // The quotients can differ slightly because the fitted sides were rounded. With 788 x 600
    // shown at 394 x 300 the factor is 2, so corners (100,150) and (50,50) mark 100 x 200 pixels
    // from (100,100).
    const double s = std::min(tam.width() / gosterilen.width(), tam.height() / gosterilen.height());
    const QRect r(int(std::nearbyint(sol * s)), int(std::nearbyint(ust * s)), int(std::nearbyint((sag - sol) * s)),
                  int(std::nearbyint((alt - ust) * s)));
    // Rounding may reach one pixel past the picture's edge.
    return r.isEmpty() ? QRect() : r.intersected(QRect(QPoint(0, 0), tam));
}

QSize OnizlemeBoyutu(const QSize& resim, const QSize& kutu)
{
    if (resim.isEmpty()) return {};
    double q = 1;
    if (resim.width() > kutu.width()) q = double(kutu.width()) / resim.width();
    if (resim.height() > kutu.height()) q = std::min(q, double(kutu.height()) / resim.height());
    // Cutting instead of rounding keeps both sides within the box: 404 x 222 has the factor 0.25
    // and becomes 101 x 55, not 56.
    return QSize(int(resim.width() * q), int(resim.height() * q));
}

namespace {

using Tablo = std::array<uchar, 256>;

// Clamped before the cast, since a uchar would wrap: 300 must become 255, not 44.
uchar Sinirla(double v) { return uchar(std::clamp(std::lround(v), 0L, 255L)); }

// Brightness shifts every value by up to half the range.
Tablo ParlaklikTablosu(int parlaklik)
{
    Tablo t;
    for (int v = 0; v < 256; ++v) t[size_t(v)] = Sinirla(v + parlaklik * 127.5 / 100.0);
    return t;
}

// Contrast stretches the values about the middle grey: +100 pushes every
// value to the nearest end, -100 makes every value middle grey.
Tablo KontrastTablosu(int kontrast)
{
    const double c = std::clamp(kontrast, -100, 100) * 2.55;
    // At 0 the factor is 1. At +100 the formula would give only 129.5, taking 127 to about 63, so
    // a huge factor is used to push 127 to 0 and 128 to 255.
    const double f = kontrast >= 100 ? 1e6 : (259.0 * (c + 255.0)) / (255.0 * (259.0 - c));
    Tablo t;
    for (int v = 0; v < 256; ++v) t[size_t(v)] = Sinirla(f * (v - 127.5) + 127.5);
    return t;
}

}  // namespace

QImage ParlaklikKontrast(const QImage& resim, int parlaklik, int kontrast, bool kontrastOnce)
{
    if (resim.isNull() || (parlaklik == 0 && kontrast == 0)) return resim;
    const Tablo p = ParlaklikTablosu(std::clamp(parlaklik, -100, 100)), k = KontrastTablosu(kontrast);
    Tablo t;
    // The order matters: with brightness +100 and contrast -100, brightness first ends in middle
    // grey, contrast first in white.
    for (size_t v = 0; v < 256; ++v) t[v] = kontrastOnce ? p[k[v]] : k[p[v]];
    // The loop reads each pixel as a 32-bit QRgb, which this format guarantees; transparency is
    // lost. The non-const scanLine detaches shared data, so the caller's picture stays unchanged.
    QImage sonuc = resim.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < sonuc.height(); ++y) {
        QRgb* satir = reinterpret_cast<QRgb*>(sonuc.scanLine(y));
        for (int x = 0; x < sonuc.width(); ++x) {
            const QRgb c = satir[x];
            satir[x] = qRgb(t[size_t(qRed(c))], t[size_t(qGreen(c))], t[size_t(qBlue(c))]);
        }
    }
    return sonuc;
}

}  // namespace photos
