#pragma once
// Thin set-ups that many screens repeat for their trees, tab strips, status
// bars and progress bars.

#include <QList>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace forms {

// A tree of menu-like nodes: no label editing, no header; with `keepExpanded`
// a node the user collapses opens again at once.
void setupTree(QTreeWidget* tree, bool keepExpanded = false);

// Status bar panels, left to right, each as wide as given in twips (0: the
// panel takes the room that is left). Returns the panels' labels.
QList<QLabel*> addStatusPanels(QStatusBar* bar, const QList<int>& widthsTwips);

// A tab strip with these captions (access keys with "&"), every caption shown
// whole, scroll buttons when they do not fit.
void setupTabStrip(QTabBar* bar, const QStringList& captions);
// The same look on a tab control whose pages exist already; captions are set
// page by page (fewer captions than pages leave the rest as they are).
void setupTabs(QTabWidget* tabs, const QStringList& captions = {});

// Clicking a tab of any tab control of `screen` puts the focus in the first
// box of its page (in tab order), so that what the user types next lands on
// the page just chosen, not on a button left focused elsewhere. Tab controls
// already set up are skipped; forms::Dialog does this for every screen when
// it is shown.
void focusFirstBoxOnTabClick(QWidget* screen);
// The first box of a page in tab order that can take the focus now (the page
// itself when it takes the focus and holds no such box); nullptr when none.
QWidget* firstBoxOf(QWidget* page);

// A plain progress bar from `minimum` to `maximum`, standing at the minimum,
// with no text on it.
void setupProgressBar(QProgressBar* bar, int minimum, int maximum);

// Opens a combo box's drop-down list (as the focus arrives in the box). In
// the open list Enter and Tab take the highlighted item and move on to the
// next box, Shift+Tab to the one before, Escape closes it and stays; once
// closed it opens again only after the focus has left the box.
void listeyiAc(QComboBox* combo);
// A pick list whose entries may begin with an empty one: when its
// drop-down list opens with nothing chosen, or with the empty entry, the
// first entry with a text is highlighted, so that Alt+Down then Enter
// chooses it (as a click on it would) rather than nothing or the blank.
void listeIlkDoluOgedenAcilsin(QComboBox* combo);
// The index of the first item that begins with `text`, letter case ignored
// (Turkish pairs included), searching from the top; -1 when none does.
int listedeBul(const QComboBox* combo, const QString& text);

// Puts the focus on a box, first bringing forward every tab page (and every
// page of a stacked area) that holds it, so that the box a refused save
// names is the one the user sees and types into.
void kutuyaGit(QWidget* box);

// A date picker whose text is its value: "dd.MM.yyyy" with a calendar pop-up
// (Turkish, Monday first).
void setupDatePicker(QDateEdit* edit);

}  // namespace forms
