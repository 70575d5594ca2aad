#pragma once
// The look every window shares: the application font and Qt's own texts
// (file dialog, print dialog, context menus of edit boxes) in Turkish.
// app/main calls setupApplicationLook() once, after the QApplication exists.

class QApplication;
class QCoreApplication;

namespace forms {

// The font of the forms (MS Sans Serif 8 on the original system): Liberation Sans 8 pt.
void applyApplicationFont(QApplication& app);
// Loads Qt's Turkish translation (qtbase_tr.qm) from Qt's translation folder;
// false when it is not installed (the texts stay English then).
bool installTurkishTranslator(QCoreApplication& app);
// The system beep through the desktop's bell (sys::beep then rings it).
void installDesktopBeeper();
// All of the above, and the widget prompter (see WidgetPrompter.h).
void setupApplicationLook(QApplication& app);

}  // namespace forms
