#pragma once
// Access keys: which control of a window is reached by Alt and which
// letter. The key filter that presses them is AccessKeyFilter.h; the panel
// whose controls hold a window's keys while it shows is PanelScope.h.
//
// Access keys ("&" in a caption) on the Turkish capitals İ, Ş, Ğ, Ü, Ö and
// Ç. The toolkit matches an access key by the key code of the keyboard: the
// "i" key of a Turkish keyboard gives the code of I, so "&İptal" never fires,
// and on a keyboard without Ş or Ç those captions cannot be reached at all.
// An application-wide filter takes the Alt+letter that no shortcut took and
// fires the caption whose access letter it stands for: the letter itself,
// or its plain Latin base (Alt+S for Ş, Alt+I for İ, …), whatever the layout.
// It does so from every box of the window, a text box or a grid cell too;
// and an Alt+letter that no control answers types nothing there. A button
// pressed by its key takes the focus first, as on a click, so that the box
// left behind has finished its text when the button acts.

#include <QChar>
#include <QList>
#include <QSet>

class QWidget;

namespace forms {

// The access letter of a caption: the character after a single "&",
// upper-cased by the Turkish rules; a null character when there is none.
QChar accessLetter(const QString& caption);

// The Turkish capitals an Alt+key stands for, given the key code and the
// text of the key event: for "i" İ, for "ı" nothing (the toolkit's own I),
// for "s"/"ş" Ş, and so on; empty for other keys.
QList<QChar> turkishAccessLetters(int qtKey, const QString& text);

// The key an access letter is pressed with: the Turkish capitals share the
// key of their Latin base (Alt+S reaches "Ş" too, Alt+I "İ").
QChar accessKeyOf(QChar letter);

// `caption` with an access key on a letter whose key is not in `taken`: the
// first letter of a word first, then any other letter or digit. Unchanged
// when it has an access key already or no letter is free.
QString withAccessKey(const QString& caption, const QSet<QChar>& taken);

// Gives every button and option of `window` (a tool button that shows its
// text too), every command of its tool
// bars and of its menu bar (and of the bar's menus, each menu a set of its
// own) that shows a caption without an access key one of its own, so that
// each is reached by Alt and a letter, one key each in the window. The keys
// are given together, as a matching of controls to the letters of their
// captions: a control whose letters are all held by others still gets one
// when another control without a fixed key can move to a letter of its
// own. Keys a caption brings ("Çı&kış", a label's, a frame's, a tab's) are
// kept. One key each counts among the controls shown together: the pages of
// a tab control (of any stack of pages) are shown one at a time, so that
// controls on different pages may share a letter, never one with a control
// outside the pages (shown with every page), nor with one of a tab control
// the page lies on; a key of the window around goes, where it can, to a
// letter no page's control needs. Within such a set, the controls the user
// can reach (shown, or on a page not chosen yet) are served first, the keys
// their captions bring and then the given ones, before any hidden control:
// a hidden control (a panel shown later) holds no key one that is reached
// could have (on any page it may show beside), and takes what is left; a
// key its caption brings moves when a reached control holds it. A caption
// without a letter or digit (an arrow, "...", "+") and without a key of its
// own gets Alt with a free digit, named in its tip. Called again (a caption
// set since), it keeps the keys it gave where it can.
// The application's filter (installTurkishAccessKeys) calls it for every
// window as it shows and again on every Alt key.
void giveAccessKeys(QWidget* window);

// The access letters an Alt+key stands for: the Turkish capitals it
// reaches, then the letter or digit of the key itself. A key is told by
// its code, or, when the layout gives a letter the toolkit has no code for
// (the code is 0 or unknown, "ğ" typed), by the letter it types.
QList<QChar> accessLettersOf(int qtKey, const QString& text);

// The key that closes a screen ("Çı&kış" holds it on every one): the main
// window, under every screen, gives it to none of its controls.
QChar screenCloseKey();

// A main window whose own command closes the program, with no screen of
// the program's under it (Kayitgecir's "Kapat"): it keeps the close key for
// that command, as a screen does.
void keepCloseKey(QWidget* mainWindow);

}  // namespace forms
