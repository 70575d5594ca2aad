#include "platform/forms/Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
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

#include "platform/forms/KeyNavigation.h"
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

namespace {

// The keys of a list opened as the focus arrives: Enter and Tab take the
// highlighted item and go on to the next box (Shift+Tab to the one before),
// Escape closes the list and stays on the box. A list that closed opens
// again only once the focus has really left its box: the focus coming back
// from the list (or from the window it was shown in) must not open it anew,
// or no key could ever leave it.
class AcilanListeTuslari : public QObject {
public:
    explicit AcilanListeTuslari(QComboBox* combo) : QObject(combo), combo_(combo)
    {
        setObjectName(QStringLiteral("AcilanListeTuslari"));
        combo->installEventFilter(this);
        QAbstractItemView* v = combo->view();
        v->installEventFilter(this);
        if (QWidget* kap = v->window(); kap && kap != combo->window())
            kap->installEventFilter(this);
    }
    bool kapandi() const { return kapandi_; }
    void acildi() { kapandi_ = false; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool tusOlayi = e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
        if (tusOlayi && yutulecek_
            && static_cast<QKeyEvent*>(e)->key() == yutulecek_) {
            // The key press that follows a key already acted on.
            if (e->type() == QEvent::KeyPress)
                yutulecek_ = 0;
            e->accept();
            return true;
        }
        if (o == combo_) {
            if (e->type() == QEvent::FocusOut) {
                const auto neden = static_cast<QFocusEvent*>(e)->reason();
                if (neden != Qt::PopupFocusReason && neden != Qt::ActiveWindowFocusReason)
                    kapandi_ = false;
            }
            return false;
        }
        if (o != combo_->view()) {  // the list's window
            if (e->type() == QEvent::Show)
                acik_ = true;
            else if (e->type() == QEvent::Hide && acik_)
                acik_ = false, kapandi_ = true;
        }
        if (!tusOlayi)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const int tus = k->key();
        if (tus == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)) {
            // Alt+Down is how a clerk opens a list; the list that opened by
            // itself as the focus came is already open, and the key must
            // not close it (the toolkit's list closes on it), or the list
            // seems never to open and the Enter that follows finds nothing
            // chosen.
            e->accept();
            return true;
        }
        const bool sekme = tus == Qt::Key_Tab || tus == Qt::Key_Backtab;
        const bool giris = tus == Qt::Key_Return || tus == Qt::Key_Enter;
        if (!sekme && !giris)
            return false;  // Escape and the rest: the list's own handling
        // The list takes Enter before it is pressed (as a shortcut would):
        // we act there, and swallow the key press that follows.
        if (e->type() == QEvent::ShortcutOverride) {
            yutulecek_ = tus;
            QTimer::singleShot(0, this, [this] { yutulecek_ = 0; });
        }
        e->accept();
        sec(!(tus == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier)));
        return true;
    }

private:
    void sec(bool ileri)
    {
        const int secilen = combo_->view()->currentIndex().row();
        QPointer<QComboBox> c(combo_);
        // The highlighted item is taken as a click on it takes it.
        combo_->hidePopup();
        if (c && secilen >= 0 && secilen < c->count()) {
            c->setCurrentIndex(secilen);
            emit c->activated(secilen);
            emit c->textActivated(c->itemText(secilen));
        }
        QTimer::singleShot(0, c, [c, ileri] {
            if (!c || c->view()->isVisible())
                return;
            // Wherever the closing list left the focus, unless it went on
            // to another box of the window already.
            QWidget* f = QApplication::focusWidget();
            if (!f || f == c || f->window() != c->window())
                moveFocus(c, ileri);
        });
    }

    QComboBox* combo_;
    int yutulecek_ = 0;
    bool acik_ = false;
    bool kapandi_ = false;
};

}  // namespace

void listeyiAc(QComboBox* combo)
{
    if (!combo)
        return;
    auto* tuslar = dynamic_cast<AcilanListeTuslari*>(
        combo->findChild<QObject*>(QStringLiteral("AcilanListeTuslari"), Qt::FindDirectChildrenOnly));
    if (!tuslar)
        tuslar = new AcilanListeTuslari(combo);
    if (tuslar->kapandi())
        return;
    tuslar->acildi();
    // Once the focus has settled in the box: a list opened in the middle of
    // the focus change is closed again by it.
    QPointer<QComboBox> c(combo);
    QTimer::singleShot(0, combo, [c] {
        if (c && c->isVisible() && c->hasFocus() && !c->view()->isVisible())
            c->showPopup();
    });
}

namespace {

// Watches the window of a list's drop-down: as it shows, the highlight goes
// from nothing or the blank entry to the first entry with a text.
class IlkDoluOge : public QObject {
public:
    explicit IlkDoluOge(QComboBox* combo) : QObject(combo), combo_(combo)
    {
        setObjectName(QStringLiteral("IlkDoluOge"));
        if (QWidget* kap = combo->view()->window(); kap && kap != combo->window())
            kap->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && combo_->currentText().trimmed().isEmpty())
            for (int i = 0; i < combo_->count(); ++i)
                if (!combo_->itemText(i).trimmed().isEmpty()) {
                    combo_->view()->setCurrentIndex(
                        combo_->model()->index(i, combo_->modelColumn(), combo_->rootModelIndex()));
                    break;
                }
        return false;
    }

private:
    QComboBox* combo_;
};

}  // namespace

void listeIlkDoluOgedenAcilsin(QComboBox* combo)
{
    if (combo && !combo->findChild<QObject*>(QStringLiteral("IlkDoluOge"), Qt::FindDirectChildrenOnly))
        new IlkDoluOge(combo);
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
