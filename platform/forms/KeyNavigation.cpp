#include "platform/forms/KeyNavigation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "platform/forms/AppFilter.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/KeyFilters.h"

namespace forms {

namespace {

// QWidget::focusNextPrevChild is protected; a pointer to it, taken through a
// class that makes it accessible, may be called on any widget.
struct FocusChainAccess : QWidget {
    using QWidget::focusNextPrevChild;
};

// A control the user types into or ticks: what Enter moves between. A line
// inside a drop-down list counts as the list.
bool isBox(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) && qobject_cast<const QComboBox*>(w->parentWidget()))
        return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QCheckBox*>(w)
        || qobject_cast<const QRadioButton*>(w);
}

bool takesFocus(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The page of a tab control that holds `w` (the innermost one), or nullptr.
QWidget* tabPageOf(QWidget* w, QTabWidget** tabs)
{
    for (QWidget* child = w; child && !child->isWindow(); child = child->parentWidget()) {
        QWidget* stack = child->parentWidget();
        auto* t = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (t && t->indexOf(child) >= 0) {
            *tabs = t;
            return child;
        }
    }
    return nullptr;
}

// The first box of `page` in the window's focus order (the page must be shown).
QWidget* firstBoxOf(QWidget* page)
{
    QWidget* w = page->nextInFocusChain();
    for (int guard = 0; w && w != page && guard < 100000; ++guard, w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && isBox(w) && takesFocus(w))
            return w;
    return nullptr;
}

// Whether `page` holds a box the user could move to once it is shown.
bool hasBox(const QWidget* page)
{
    const QList<QWidget*> all = page->findChildren<QWidget*>();
    for (const QWidget* w : all)
        if (isBox(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page))
            return true;
    return false;
}

// On a tab page Enter goes from box to box of the page (buttons and grids
// on it are passed), and leaves the page only from its last box, for the
// first box of the next page that has one (a page that holds no box, a grid
// only, is passed). Coming to a tab control from outside, Enter goes to the
// first box of the page on show, not onto the tab strip. Everywhere else, and
// after the last page, the focus moves as Tab would. `from` is where the
// focus is before the move.
void moveOnByEnter(QWidget* from, bool next)
{
    QTabWidget* tabs = nullptr;
    QWidget* page = next ? tabPageOf(from, &tabs) : nullptr;
    if (!page) {
        moveFocus(from, next);
        // Coming to a tab control, Enter goes into the page on show.
        QWidget* now = QApplication::focusWidget();
        auto* onto = next && now ? qobject_cast<QTabWidget*>(now->parentWidget()) : nullptr;
        if (onto && now == static_cast<QWidget*>(onto->tabBar()) && onto->currentWidget())
            if (QWidget* box = firstBoxOf(onto->currentWidget()))
                box->setFocus(Qt::TabFocusReason);
        return;
    }
    // The chain runs from the window through its controls back to the
    // window: what follows `from` up to there comes after it.
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w && w != window && w != from; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && isBox(w) && takesFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    for (int i = tabs->indexOf(page) + 1; i < tabs->count(); ++i) {
        QWidget* p = tabs->widget(i);
        if (!tabs->isTabEnabled(i) || !hasBox(p))
            continue;
        tabs->setCurrentIndex(i);
        if (QWidget* box = firstBoxOf(p)) {
            box->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    moveFocus(from, next);
}

}  // namespace

bool moveFocus(QWidget* from, bool next)
{
    if (!from)
        return false;
    QWidget* window = from->window();
    // The chain is walked from the widget that has the focus now, as Tab would.
    if (QWidget* focused = QApplication::focusWidget(); !focused || focused->window() != window)
        from->setFocus(Qt::OtherFocusReason);
    bool (QWidget::*step)(bool) = &FocusChainAccess::focusNextPrevChild;
    return (window->*step)(next);
}

int navigationStep(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier))
        return 0;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: return 1;
    case Qt::Key_Up: return -1;
    default: return 0;
    }
}

bool tusIleIlerle(QWidget* field, int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int step = navigationStep(qtKey, modifiers);
    if (step == 0 || !field)
        return false;
    // Where the screen names a default button, Enter belongs to that button.
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        if (auto* dlg = qobject_cast<Dialog*>(field->window()))
            if (QPushButton* def = dlg->defaultButton(); def && def->isEnabled() && def->isVisible())
                return false;
    QPointer<QWidget> guard(field);
    QTimer::singleShot(0, field, [guard, step] {
        if (!guard)
            return;
        // Start from wherever the focus is by now in that window.
        QWidget* from = QApplication::focusWidget();
        if (!from || from->window() != guard->window())
            from = guard;
        moveOnByEnter(from, step > 0);
    });
    return true;
}

bool tusIleGec(QWidget* field, int qtKey, Qt::KeyboardModifiers modifiers)
{
    return tusIleIlerle(field, qtKey, modifiers);
}

void installEnterNavigation(const QList<QWidget*>& fields)
{
    for (QWidget* f : fields)
        setFieldNavigation(f, true);
}

void installEnterNavigation(std::initializer_list<QWidget*> fields)
{
    installEnterNavigation(QList<QWidget*>(fields));
}

namespace {

// A closed pick list with nothing chosen whose first item is the empty
// entry: Down chooses the first real item, as it would from the empty
// entry (without this the first Down only "chooses" the blank line, and the
// list looks as if the arrows did nothing). True when it chose.
bool chooseFromNone(QComboBox* list)
{
    if (!list || list->isEditable() || list->currentIndex() != -1 || list->count() < 2
        || !list->itemText(0).trimmed().isEmpty() || list->view()->isVisible())
        return false;
    list->setCurrentIndex(1);
    emit list->activated(1);
    emit list->textActivated(list->itemText(1));
    return true;
}

class EnterOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && !(key->modifiers() & ~Qt::KeypadModifier))
            return chooseFromNone(qobject_cast<QComboBox*>(watched));
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // Where the screen names a default button the key stays its own.
        return tusIleIlerle(static_cast<QWidget*>(watched), key->key(), key->modifiers());
    }
};

}  // namespace

void installEnterOnlyNavigation(const QList<QWidget*>& fields)
{
    for (QWidget* f : fields)
        if (f)
            f->installEventFilter(new EnterOnly(f));
}

namespace {

class ButtonEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // Only the button the key was sent to: the key then travels up its
        // parents, which are not the focused button.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)))
            return false;
        if (!button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

}  // namespace

namespace {

// The control that gets the focus inside a scroll area (a window too tall
// for the screen, a scrolled panel) is scrolled into view, whichever way it
// got there: Tab, Enter, a refusal that puts the focus back, a command that
// starts a new record.
void scrollTo(QWidget* now)
{
    for (QWidget* p = now->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(now)) {
            // The whole box, not only its text cursor (which is all that
            // ensureWidgetVisible looks at in a text box).
            const QRect r(now->mapTo(area->widget(), QPoint(0, 0)), now->size());
            area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
        }
}

void keepInView(QWidget* now)
{
    if (!now)
        return;
    scrollTo(now);
    // Once more after the work that came with the move (a record cleared,
    // a page shown) has laid the window out anew.
    QTimer::singleShot(0, now, [p = QPointer<QWidget>(now)] {
        if (p && p->hasFocus())
            scrollTo(p);
    });
}

}  // namespace

void installButtonEnter(QCoreApplication& app)
{
    ButtonEnter* filter = installOnce<ButtonEnter>(app);
    if (auto* gui = qobject_cast<QApplication*>(&app); filter && gui)
        QObject::connect(gui, &QApplication::focusChanged, filter, [](QWidget*, QWidget* now) { keepInView(now); });
}

namespace {

// A box or a screen over a window has gone (a save's refusal, a question, a
// list it opened). Window managers do not always give the activation back to
// the window below: the keys would go nowhere and Escape, Alt+K, Tab and
// Enter would do nothing until a click. Once the going is through, the window
// in front takes it back when no shown window has it: a screen of the
// program's own, a list, the users' screen alike.
class KeyboardAfterBoxes : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowUnblocked || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        QTimer::singleShot(0, window, [window] {
            const QWidget* active = QApplication::activeWindow();
            if (window->isVisible() && QApplication::activeModalWidget() == window && (!active || !active->isVisible()))
                window->activateWindow();
        });
        return false;
    }
};

}  // namespace

void installKeyboardAfterBoxes(QCoreApplication& app) { installOnce<KeyboardAfterBoxes>(app); }

}  // namespace forms
