#pragma once
// The arithmetic of the photo capture, apart from any window: fitting a
// picture into the frame, turning a selection on the fitted picture into a
// rectangle of the full-size picture, the crop preview's size, and the
// brightness and contrast steps.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace photos {

// The frame the working picture is shown in (5910 x 6540 twips) and the crop
// preview (1524 x 1668 twips), in screen pixels of 15 twips.
inline constexpr QSize kCerceve{394, 436};
inline constexpr QSize kOnizlemeKutusu{101, 111};

// The factor that fits a picture into the frame: 1 when it fits already (a
// picture is never enlarged), else the smaller of the two quotients of the
// sides that are too long.
double UydurmaOrani(const QSizeF& resim, const QSizeF& cerceve);
// The picture's pixel size times the factor, each side the nearest whole
// number (halves to even).
QSize UydurulmusBoyut(const QSize& piksel, double oran);

// The part of the full-size picture (pixel size `tam`) that a selection
// between two corners on the shown picture (size `gosterilen`) marks: the
// corners ordered, scaled by the smaller of the two side quotients, each
// value the nearest whole number (halves to even). An empty selection gives
// an empty rectangle.
QRect KirpmaAlani(QPointF kose1, QPointF kose2, const QSize& tam, const QSizeF& gosterilen);

// The size the crop preview shows a picture at: never enlarged, shrunk to
// fit the box with its proportions, each side cut to a whole number.
QSize OnizlemeBoyutu(const QSize& resim, const QSize& kutu = kOnizlemeKutusu);

// Brightness and contrast, each -100 to +100 (0 leaves the picture as it
// is), by a look-up table on every colour channel. `kontrastOnce`: contrast
// is applied before brightness.
QImage ParlaklikKontrast(const QImage& resim, int parlaklik, int kontrast, bool kontrastOnce = false);

}  // namespace photos
