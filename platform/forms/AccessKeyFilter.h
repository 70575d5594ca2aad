#pragma once
// The application's key filter: an Alt+letter that no shortcut took fires
// the caption whose access letter it stands for (AccessKeys.h gives the
// letters), from every box of the window; a panel shown over a window
// holds its keys (PanelScope.h) before any screen's own key handling sees
// them.

#include <QChar>

class QCoreApplication;
class QWidget;

namespace forms {

// Fires the access key `letter` in `window` as the toolkit does, among the
// controls shown (a page not chosen holds none that fires; with a panel
// shown, among the panel's only): a button is
// focused and pressed, a label's buddy focused (pressed when a button), a
// group box's first box focused (a checkable one toggled), a tab shown, a
// menu of the menu bar opened with its first command chosen.
// Several with the same letter: the focus goes to the next of them, nothing
// is pressed. False when the window has no visible, enabled one.
bool fireAccessKey(QWidget* window, QChar letter);

// Installs the filter on the application once.
void installTurkishAccessKeys(QCoreApplication& app);

}  // namespace forms
