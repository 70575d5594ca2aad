#include "platform/forms/KeyNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "platform/forms/Dialog.h"
#include "platform/forms/KeyFilters.h"

namespace forms {

namespace {

// QWidget::focusNextPrevChild is protected; a pointer to it, taken through a
// class that makes it accessible, may be called on any widget.
struct FocusChainAccess : QWidget {
    using QWidget::focusNextPrevChild;
};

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
        moveFocus(from, step > 0);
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

class EnterOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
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

void installButtonEnter(QCoreApplication& app)
{
    static QPointer<ButtonEnter> filter;
    if (filter)
        return;
    filter = new ButtonEnter(&app);
    app.installEventFilter(filter);
}

}  // namespace forms
