/*
 * Converts between twips and pixels, and sizes or places widgets from lengths in twips. The widget
 * helpers take the dpi of the widget concerned, separately for each direction, and all round
 * through twipsToPixels().
 */
#include "platform/forms/Twips.h"

#include "platform/forms/OptionSets.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace forms {

int twipsToPixels(double twips, double dpi)
{
    const double px = twips * dpi / TwipsPerInch;
    // Negative lengths are rounded on their absolute value so both signs behave alike: at 96 dpi
    // 22.5 twips is 1.5 pixels and gives 2, and -22.5 gives -2.
    return int(px < 0 ? -std::floor(-px + 0.5) : std::floor(px + 0.5));
}

double pixelsToTwips(int pixels, double dpi)
{
    return dpi > 0 ? pixels * TwipsPerInch / dpi : 0.0;
}

double dpiX(const QWidget* widget)
{
    if (widget)
        return widget->logicalDpiX();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double dpiY(const QWidget* widget)
{
    if (widget)
        return widget->logicalDpiY();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int twipsToPixelsX(double twips, const QWidget* widget) { return twipsToPixels(twips, dpiX(widget)); }
int twipsToPixelsY(double twips, const QWidget* widget) { return twipsToPixels(twips, dpiY(widget)); }

QRect twipsRect(double left, double top, double width, double height, const QWidget* reference)
{
    const double dx = dpiX(reference);
    const double dy = dpiY(reference);
    // Position and size are rounded separately, so a right edge can differ by a pixel from its own
    // conversion: at 96 dpi left 22 and width 22 give 1 + 1 = 2, while 44 twips alone give 3.
    return QRect(twipsToPixels(left, dx), twipsToPixels(top, dy), twipsToPixels(width, dx),
                 twipsToPixels(height, dy));
}

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    if (!widget)
        return;
    widget->setGeometry(twipsRect(left, top, width, height, widget));
    // An option placed in a container joins that container's set only.
    if (auto* option = qobject_cast<QRadioButton*>(widget))
        joinOptionSet(option);
}

void setClientSizeTwips(QWidget* window, double width, double height)
{
    if (!window)
        return;
    window->resize(twipsToPixelsX(width, window), twipsToPixelsY(height, window));
}

void setFormSizeTwips(QWidget* window, double outerWidth, double outerHeight)
{
    // At 96 dpi an outer 4890 x 3405 leaves 4800 x 3000 twips, a window of 320 x 200 pixels.
    setClientSizeTwips(window, outerWidth - FormFrameWidthTwips, outerHeight - FormFrameHeightTwips);
}

}  // namespace forms
