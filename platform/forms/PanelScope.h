#pragma once
// A panel: a part of a window that a command shows over the window's other
// controls while the clerk fills it in (a frame of boxes with its "&Tamam"
// and "&Vazgeç", a staff list, a page box), hidden again by its own
// buttons. A panel is known by what it is, never by a mark a screen must
// remember: a part of the window (not a page of a stack, a button, nor a
// part of another control; not placed by its parent's layout) that holds
// buttons of its own and lies over controls of the window shown beside it,
// hidden when the window showed or shown over them since. A frame inside a
// panel is the panel's, not a panel of its own.
//
// While a panel shows it holds the keys, whoever showed it (the key filter,
// AccessKeyFilter.h, routes them): its access keys are the window's only
// ones; Escape is its own cancel or close (else it hides, leaving the
// screen as it was); the screen's function keys and key preview do not see
// the keys the panel holds, and no key leaves the panel for the screen
// beneath. A function key a control of the panel uses is still that
// control's. It takes the keyboard as it shows, and gives it back to where
// it was as it hides.

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace forms {

// Recognises the panels of `window` as it shows: every part hidden over its
// shown controls with buttons of its own.
void recognisePanels(QWidget* window);
// Recognises `part`, shown over its window's controls after the window
// showed.
void recognisePanel(QWidget* part);
bool isPanel(const QWidget* w);

// Whether `w` lies in a panel inside `root` (`root` itself not counted).
bool inPanelWithin(const QWidget* w, const QWidget* root);

// The panel shown in `window` (the one in front when several are), or null.
QWidget* shownPanel(const QWidget* window);

// The button of `panel` that leaves it without doing anything: its
// "Vazgeç" or "İptal", else the one that closes it ("Kapat", "Çıkış",
// "Geri Dön"; a button without a word by its tip); null when it has none
// usable.
QAbstractButton* panelCancel(const QWidget* panel);

// Escape over `panel`: its cancel or close is pressed; a panel without one
// hides, the screen under it left as it was.
void closePanel(QWidget* panel);

// The keys a shown panel keeps from the screen under it, whatever control
// has the focus: Escape and the function keys.
bool panelHoldsKey(const QKeyEvent* key);

// A panel shown: the keyboard goes into it (unless it is there already),
// and where it was is remembered. A panel hidden: the keyboard, when it
// was in the panel, goes back there.
void panelShown(QWidget* panel);
void panelHidden(QWidget* panel);

// Buttons that are parts of another control (a calendar's, a list's), not
// controls a screen placed.
bool partOfAControl(const QWidget* w, const QWidget* window);
// A page of a tab control or of a stack of pages.
bool isPage(const QWidget* w);
// The first control inside `box` that Tab reaches, or null.
QWidget* firstFocusableIn(QWidget* box);

}  // namespace forms
