#pragma once
// Option buttons in sets, one set per container, as the forms mean them.
//
// Qt makes auto-exclusive radio buttons exclusive among all the buttons
// under their parent, nested frames included: a set inside a frame that
// holds another set becomes one set with it, so choosing in one unchecks the
// other, and clicking the chosen option of the outer set unchecks it and
// leaves that set with none chosen. Each container's options therefore get
// their own exclusive button group. placeTwips puts every option button it
// places into its container's set; a screen that places options otherwise
// calls joinOptionSet (or groupOptionSets over a finished window).

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;
class QWidget;

namespace forms {

// Puts an auto-exclusive option into the exclusive set of its direct parent
// (made on first use). An option already in a group, or not exclusive, is
// left as it is. Returns the option's group (nullptr without one).
QButtonGroup* joinOptionSet(QRadioButton* option);
// The same for every option under `root` (nested frames included).
void groupOptionSets(QWidget* root);

// Checks or unchecks an option; unchecking works also on the chosen option
// of an exclusive set, for a screen that shows none chosen.
void setOptionChecked(QAbstractButton* option, bool checked);
// Unchecks every one of the options.
void uncheckOptions(std::initializer_list<QAbstractButton*> options);

}  // namespace forms
