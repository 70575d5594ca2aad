#pragma once
// Where windows go: the main window every screen is centred over, and the
// centring rule itself.

#include <QMargins>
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

// What the window manager puts around a window before its frame is known:
// a caption and thin borders. A window is placed with room for at least this.
inline constexpr QMargins AssumedFrame{4, 30, 4, 4};

// The top-left corner (of the frame) that keeps a window of `outer` size
// (frame included) inside `area`: moved in from the right and the bottom
// first, then from the left and the top, so a window never gets a negative
// position and its caption stays reachable.
QPoint keptInside(const QRect& area, const QSize& outer, const QPoint& topLeft);

// The frame around `window`: the one it has, at least AssumedFrame.
QMargins frameAround(const QWidget* window);
// The available area of the screen the window is on (or would be on at `at`).
QRect availableArea(const QWidget* window);

// Makes a window fit the available area before it is shown: a window laid
// out by a layout is made smaller; a window whose controls are placed by
// position keeps their places inside a scroll area as large as the screen
// allows. A maximised window gets the scroll area when its controls reach
// further than the screen. Then its position is kept inside the area.
// Called again after a shown window has been made larger, it brings the
// window back inside the area.
void fitIntoScreen(QWidget* window);

// Centres `window` over the main window; the main window itself (or any window
// when there is no main window) is centred on its screen.
void formOrtala(QWidget* window);
// Centres `window` over `owner` (on the screen when owner is null).
void centreOver(QWidget* window, const QWidget* owner);
void centreOnScreen(QWidget* window);

}  // namespace forms
