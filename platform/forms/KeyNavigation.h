#pragma once
// Keyboard movement between the fields of a form: Enter and Down go to the
// next field in tab order, Up to the previous one. The key itself is not
// swallowed, so the field still handles it (a drop-down list changes its item
// on Down) before the focus moves; the move is queued for that reason.
// On a tab control the move keeps to the page: Enter (or Down) leaves a page
// only from its last box, for the first box of the next page that has one.

#include <QList>
#include <Qt>
#include <initializer_list>

class QAbstractItemView;
class QCoreApplication;
class QWidget;
class QKeyEvent;

namespace forms {

// Moves the focus now from `from` to the next (or previous) control of its
// window, exactly where Tab (or Shift+Tab) would put it. False when no
// control can take the focus.
bool moveFocus(QWidget* from, bool next);

// What the navigation does with a key: +1 next field, -1 previous, 0 nothing.
// Enter (both keys) and Down give +1, Up gives -1, with any modifiers but Alt
// (Alt+Down opens a drop-down list) and Ctrl.
int navigationStep(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Called from a field's key handling: for Enter, Down and Up it queues the
// focus move and returns true; other keys do nothing. The caller does not
// consume the key on our account. On a screen with a default button (see
// Dialog::setDefaultButton) Enter is left to that button and moves nothing.
bool tusIleIlerle(QWidget* field, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same move, for the screens that let pending events run first: the move
// is queued behind them in the same way.
bool tusIleGec(QWidget* field, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Installs Enter/Down/Up navigation on each field: tusIleIlerle for every
// key pressed in it, before any key filter of the field (KeyFilters.h) sees
// the key.
void installEnterNavigation(std::initializer_list<QWidget*> fields);
void installEnterNavigation(const QList<QWidget*>& fields);

// Enter (either key) in each field moves on as Tab would; the arrows stay
// with the field, so a drop-down list keeps choosing its item with them,
// also while closed (a list with nothing chosen and an empty first entry
// goes to its first real item on Down).
void installEnterOnlyNavigation(const QList<QWidget*>& fields);

// Enter and keypad Enter on a focused push or tool button press it, in every
// window of the program (screens, the sign-in, message boxes, the main
// window), as Space does. Installed once on the application object; it also
// scrolls whatever gets the focus inside a scroll area into view.
void installButtonEnter(QCoreApplication& app);

// After a box or a screen over a window goes, the window in front takes the
// keyboard back when the window manager gave it to none. Installed once on
// the application object; it serves every window, a screen or not.
void installKeyboardAfterBoxes(QCoreApplication& app);

}  // namespace forms
