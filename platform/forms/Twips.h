#pragma once
// Placement in twips. Screens give positions and sizes in twips (1/1440 inch);
// on screen 15 twips make one pixel at 96 dpi, and the screen's logical dpi
// scales that, so a larger system font setting enlarges the forms alike.

#include <QRect>

class QWidget;

namespace forms {

inline constexpr double TwipsPerInch = 1440.0;

// Pixels for a length in twips at `dpi` dots per inch, rounded half away from zero.
int twipsToPixels(double twips, double dpi);
// Twips for a length in pixels at `dpi`.
double pixelsToTwips(int pixels, double dpi);

// The logical dpi that a widget is shown with (the primary screen's when the
// widget is null); horizontal and vertical may differ.
double dpiX(const QWidget* widget = nullptr);
double dpiY(const QWidget* widget = nullptr);

int twipsToPixelsX(double twips, const QWidget* widget = nullptr);
int twipsToPixelsY(double twips, const QWidget* widget = nullptr);

// A rectangle given in twips, in pixels for the screen `reference` is on.
QRect twipsRect(double left, double top, double width, double height, const QWidget* reference = nullptr);

// Places a control in its parent: Left, Top, Width, Height in twips. An
// option button also joins the set of options of its parent (OptionSets.h).
void placeTwips(QWidget* widget, double left, double top, double width, double height);
// Sizes a window's inside (the form's ScaleWidth and ScaleHeight) in twips.
void setClientSizeTwips(QWidget* window, double width, double height);
// Sizes a window from its outer Width and Height in twips, as forms give
// them: the fixed dialog frame of that system (3 pixels on each side and a
// 21-pixel caption at 96 dpi) is taken off, since the window manager draws
// its own.
void setFormSizeTwips(QWidget* window, double outerWidth, double outerHeight);
inline constexpr double FormFrameWidthTwips = 90;    // 2 x 3 px
inline constexpr double FormFrameHeightTwips = 405;  // 21 px caption + 2 x 3 px

}  // namespace forms
