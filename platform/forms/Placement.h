#pragma once
// Where windows go: the main window every screen is centred over, and the
// centring rule itself.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// The program's main window (nullptr until the application registers it).
QWidget* mainWindow();
void setMainWindow(QWidget* window);

// Top-left corner that centres a window of `size` over `owner`: owner.left +
// (owner.width - width) / 2, the same for the top. A window larger than its
// owner overhangs it on both sides.
QPoint centredTopLeft(const QRect& owner, const QSize& size);

// Centres `window` over the main window; the main window itself (or any window
// when there is no main window) is centred on its screen.
void formOrtala(QWidget* window);
// Centres `window` over `owner` (on the screen when owner is null).
void centreOver(QWidget* window, const QWidget* owner);
void centreOnScreen(QWidget* window);

}  // namespace forms
