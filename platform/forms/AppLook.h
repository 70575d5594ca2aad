#pragma once
// The look every window shares: the application font and Qt's own texts
// (file dialog, print dialog, context menus of edit boxes) in Turkish.
// app/main calls setupApplicationLook() once, after the QApplication exists.

class QApplication;
class QCoreApplication;

namespace forms {

// The font of the forms (MS Sans Serif 8 on the original system): Liberation Sans 8 pt.
void applyApplicationFont(QApplication& app);
// Scroll bars with a grey handle on a light groove (see AppLook.cpp).
void applyScrollBarLook(QApplication& app);
// Loads Qt's Turkish translation (qtbase_tr.qm) from Qt's translation folder,
// with the texts Qt 6 asks for under a context the catalogue names otherwise;
// false when it is not installed (the texts stay English then). Call it
// before the first window is made.
bool installTurkishTranslator(QCoreApplication& app);
// The system beep through the desktop's bell (sys::beep then rings it).
void installDesktopBeeper();
// All of the above, the widget prompter (see WidgetPrompter.h) and Enter on
// a focused button (see KeyNavigation.h).
void setupApplicationLook(QApplication& app);

}  // namespace forms
