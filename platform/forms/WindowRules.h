#pragma once
// Window-state rules that several screens share: a screen that is always
// maximised, a screen that can be neither minimised nor maximised, and a
// main window without a close button.

class QWidget;

namespace forms {

// The window is shown maximised and goes back to maximised whenever the user
// restores or minimises it.
void keepMaximised(QWidget* window);
// No minimise and maximise buttons; a state change the window manager makes
// anyway is undone.
void noMinMax(QWidget* window);
// No close button in the title bar. The window's own closeEvent must still
// ignore the close, because the window manager has the last word on buttons.
void removeCloseButton(QWidget* window);

}  // namespace forms
