#include "platform/forms/Controls.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/forms/Twips.h"
#include "platform/text/TurkishText.h"

namespace forms {

void setupTree(QTreeWidget* tree, bool keepExpanded)
{
    if (!tree)
        return;
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    if (keepExpanded)
        QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                         [tree](QTreeWidgetItem* item) { tree->expandItem(item); });
}

QList<QLabel*> addStatusPanels(QStatusBar* bar, const QList<int>& widthsTwips)
{
    QList<QLabel*> panels;
    if (!bar)
        return panels;
    for (int w : widthsTwips) {
        auto* label = new QLabel(bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(2, 0, 2, 0);
        if (w > 0) {
            label->setFixedWidth(twipsToPixelsX(w, bar));
            bar->addPermanentWidget(label, 0);
        } else {
            bar->addPermanentWidget(label, 1);
        }
        panels.append(label);
    }
    return panels;
}

void setupTabStrip(QTabBar* bar, const QStringList& captions)
{
    if (!bar)
        return;
    bar->setElideMode(Qt::ElideNone);
    bar->setUsesScrollButtons(true);
    bar->setExpanding(false);
    for (const QString& c : captions)
        bar->addTab(c);
}

void setupTabs(QTabWidget* tabs, const QStringList& captions)
{
    if (!tabs)
        return;
    tabs->setElideMode(Qt::ElideNone);
    tabs->setUsesScrollButtons(true);
    for (int i = 0; i < captions.size() && i < tabs->count(); ++i)
        tabs->setTabText(i, captions.at(i));
}

QWidget* firstBoxOf(QWidget* page)
{
    if (!page)
        return nullptr;
    // A scroll area around boxes is no box of its own.
    const auto takesFocus = [page](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)
               && !qobject_cast<QScrollArea*>(w);
    };
    // The focus chain runs through the whole window in tab order: the first
    // box met after the page that lies inside it.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && takesFocus(w) && !w->focusProxy())
            return w;
    return takesFocus(page) || page->focusProxy() ? page : nullptr;
}

void focusFirstBoxOnTabClick(QWidget* screen)
{
    if (!screen)
        return;
    static const char* const kSet = "forms_tabClickFocus";
    const auto tabs = screen->findChildren<QTabWidget*>();
    for (QTabWidget* t : tabs) {
        if (t->property(kSet).toBool())
            continue;
        t->setProperty(kSet, true);
        QObject::connect(t, &QTabWidget::tabBarClicked, t, [t](int index) {
            if (index < 0 || !t->isTabEnabled(index))
                return;
            t->setCurrentIndex(index);
            if (QWidget* box = firstBoxOf(t->widget(index)))
                box->setFocus(Qt::MouseFocusReason);
        });
    }
}

void setupProgressBar(QProgressBar* bar, int minimum, int maximum)
{
    if (!bar)
        return;
    bar->setRange(minimum, maximum);
    bar->setValue(minimum);
    bar->setTextVisible(false);
}

void listeyiAc(QComboBox* combo)
{
    if (combo)
        combo->showPopup();
}

int listedeBul(const QComboBox* combo, const QString& text)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i)
        if (text::turkishStartsWith(combo->itemText(i), text))
            return i;
    return -1;
}

void setupDatePicker(QDateEdit* edit)
{
    if (!edit)
        return;
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    if (QCalendarWidget* cal = edit->calendarWidget()) {
        cal->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
        cal->setFirstDayOfWeek(Qt::Monday);
        cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    }
}

void kutuyaGit(QWidget* box)
{
    if (!box)
        return;
    // From the outermost page inwards: an inner tab control only shows once
    // its own page is current.
    QList<std::pair<QStackedWidget*, QWidget*>> sayfalar;
    for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget())
        if (auto* yigin = qobject_cast<QStackedWidget*>(w->parentWidget()))
            sayfalar.prepend({yigin, w});
    for (const auto& [yigin, sayfa] : sayfalar) {
        // A tab control's pages sit in its own stacked area: choosing the
        // tab keeps the tab bar in step.
        if (auto* sekmeler = qobject_cast<QTabWidget*>(yigin->parentWidget()))
            sekmeler->setCurrentWidget(sayfa);
        else
            yigin->setCurrentWidget(sayfa);
    }
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace forms
