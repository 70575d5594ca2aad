/*
 * Keeps one exclusive button group per container, found again by its object name, so no separate
 * table of sets is needed. Grouping a whole window sends each radio button through the
 * single-option path and can be repeated, since grouped buttons are skipped. Unchecking lifts the
 * exclusiveness of the group, or of the button itself when it has no exclusive group, then
 * restores it.
 */
#include "platform/forms/OptionSets.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace forms {

namespace {

constexpr char kOptionSetName[] = "forms_option_set";

}  // namespace

QButtonGroup* joinOptionSet(QRadioButton* option)
{
    if (!option)
        return nullptr;
    QWidget* parent = option->parentWidget();
    if (option->group() || !option->autoExclusive() || !parent)
        return option->group();
    // Direct children only: a deeper search could return a nested frame's group and merge the two
    // sets.
    auto* set = parent->findChild<QButtonGroup*>(QLatin1String(kOptionSetName), Qt::FindDirectChildrenOnly);
    if (!set) {
        set = new QButtonGroup(parent);
        set->setObjectName(QLatin1String(kOptionSetName));
        set->setExclusive(true);
    }
    set->addButton(option);
    return set;
}

void groupOptionSets(QWidget* root)
{
    if (!root)
        return;
    const auto options = root->findChildren<QRadioButton*>();
    for (QRadioButton* o : options)
        joinOptionSet(o);
}

void setOptionChecked(QAbstractButton* option, bool checked)
{
    if (!option)
        return;
    if (checked || !option->isChecked()) {
        option->setChecked(checked);
        return;
    }
    // The chosen option of an exclusive set refuses to be unchecked: the
    // set's exclusiveness is lifted for that one step.
    if (QButtonGroup* set = option->group(); set && set->exclusive()) {
        // Slots connected directly to toggled run inside setChecked, while the set is still not
        // exclusive.
        set->setExclusive(false);
        option->setChecked(false);
        set->setExclusive(true);
    } else if (option->autoExclusive()) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    } else {
        option->setChecked(false);
    }
}

void uncheckOptions(std::initializer_list<QAbstractButton*> options)
{
    for (QAbstractButton* o : options)
        setOptionChecked(o, false);
}

}  // namespace forms
