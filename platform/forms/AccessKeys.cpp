#include "platform/forms/AccessKeys.h"

#include "platform/text/TurkishText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QTabBar>

namespace forms {

QChar accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;  // "&&" is a plain ampersand
            continue;
        }
        return text::turkishUpper(caption.at(i + 1));
    }
    return {};
}

QList<QChar> turkishAccessLetters(int qtKey, const QString& text)
{
    const QChar typed = text.size() == 1 ? text.at(0) : QChar();
    switch (qtKey) {
    case Qt::Key_I:
        // The dotless ı is the toolkit's own I; the dotted i is İ.
        if (typed == QChar(0x0131) || typed == QLatin1Char('I'))
            return {};
        return {QChar(0x0130)};
    case 0x0130: return {QChar(0x0130)};
    case Qt::Key_S:
    case 0x015E: return {QChar(0x015E)};
    case Qt::Key_G:
    case 0x011E: return {QChar(0x011E)};
    case Qt::Key_U:
    case Qt::Key_Udiaeresis: return {QChar(0x00DC)};
    case Qt::Key_O:
    case Qt::Key_Odiaeresis: return {QChar(0x00D6)};
    case Qt::Key_C:
    case Qt::Key_Ccedilla: return {QChar(0x00C7)};
    default: return {};
    }
}

QChar accessKeyOf(QChar letter)
{
    switch (letter.unicode()) {
    case 0x015E: return QLatin1Char('S');
    case 0x00C7: return QLatin1Char('C');
    case 0x011E: return QLatin1Char('G');
    case 0x00DC: return QLatin1Char('U');
    case 0x00D6: return QLatin1Char('O');
    case 0x0130: return QLatin1Char('I');
    default: return letter;
    }
}

namespace {

// A character an access key can stand on: one that Alt with a key of the
// keyboard reaches (a letter of the Turkish or the Latin alphabet, a digit).
bool keyable(QChar c)
{
    const QChar key = accessKeyOf(text::turkishUpper(c));
    return (key >= QLatin1Char('A') && key <= QLatin1Char('Z')) || (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
}

}  // namespace

QString withAccessKey(const QString& caption, const QSet<QChar>& taken)
{
    if (!accessLetter(caption).isNull())
        return caption;
    // Word starts first, then the other characters, in reading order.
    QList<qsizetype> order;
    for (int pass = 0; pass < 2; ++pass)
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const bool start = i == 0 || !caption.at(i - 1).isLetterOrNumber();
            if (start == (pass == 0) && keyable(caption.at(i)) && caption.at(i) != QLatin1Char('&'))
                order << i;
        }
    for (qsizetype i : order) {
        if (i > 0 && caption.at(i - 1) == QLatin1Char('&'))
            continue;  // "&&" is a plain ampersand: no key after it
        if (!taken.contains(accessKeyOf(text::turkishUpper(caption.at(i)))))
            return caption.left(i) + QLatin1Char('&') + caption.mid(i);
    }
    return caption;
}

namespace {

// Buttons that are parts of another control (a calendar's, a list's), not
// controls a screen placed.
bool partOfAControl(const QWidget* w, const QWidget* window)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->inherits("QAbstractItemView")
            || p->inherits("QComboBox") || p->inherits("QAbstractSpinBox") || p->inherits("QCalendarWidget"))
            return true;
    return false;
}

}  // namespace

void giveAccessKeys(QWidget* window)
{
    if (!window)
        return;
    QSet<QChar> taken;
    const auto take = [&](const QString& caption) {
        const QChar letter = accessLetter(caption);
        if (!letter.isNull())
            taken.insert(accessKeyOf(letter));
    };
    QList<QAbstractButton*> keyless;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != window)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            take(b->text());
            const bool captioned = qobject_cast<QPushButton*>(b) || qobject_cast<QRadioButton*>(b)
                                   || qobject_cast<QCheckBox*>(b);
            if (captioned && accessLetter(b->text()).isNull() && !partOfAControl(b, window))
                keyless << b;
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy())
                take(l->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            take(g->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                take(bar->tabText(i));
        }
    }
    std::stable_partition(keyless.begin(), keyless.end(),
                          [window](const QAbstractButton* b) { return b->isVisibleTo(window); });
    for (QAbstractButton* b : keyless) {
        const QString keyed = withAccessKey(b->text(), taken);
        if (keyed == b->text())
            continue;
        b->setText(keyed);
        take(keyed);
    }
}

namespace {

struct Target {
    QWidget* widget = nullptr;  // what takes the focus
    QAbstractButton* press = nullptr;
    QGroupBox* toggle = nullptr;
    QTabBar* tabs = nullptr;
    int tab = -1;
    QMenuBar* bar = nullptr;  // a menu of the bar, opened
    QAction* menu = nullptr;
};

// Opens a menu of the bar as its own access key does: the menu shows with
// its first command chosen, so that Enter gives it and the arrows move on.
void openMenu(QMenuBar* bar, QAction* action)
{
    bar->setActiveAction(action);
    QMenu* menu = action->menu();
    if (!menu)
        return;
    const auto commands = menu->actions();
    for (QAction* a : commands)
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            menu->setActiveAction(a);
            return;
        }
}

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

QWidget* firstFocusableIn(QWidget* box)
{
    for (QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain()) {
        if (!box->isAncestorOf(w))
            break;
        if (usable(w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

QList<Target> targets(QWidget* window, QChar letter)
{
    QList<Target> out;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!usable(w) || w->window() != window)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (accessLetter(b->text()) == letter)
                out.append(Target{b, b});
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (usable(l->buddy()) && accessLetter(l->text()) == letter)
                out.append(Target{l->buddy(), qobject_cast<QAbstractButton*>(l->buddy())});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (accessLetter(g->title()) == letter) {
                Target t{g->isCheckable() ? static_cast<QWidget*>(g) : firstFocusableIn(g)};
                if (g->isCheckable())
                    t.toggle = g;
                if (t.widget)
                    out.append(t);
            }
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabEnabled(i) && bar->isTabVisible(i) && accessLetter(bar->tabText(i)) == letter)
                    out.append(Target{bar, nullptr, nullptr, bar, i});
        } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
            const auto actions = menus->actions();
            for (QAction* a : actions)
                if (a->menu() && a->isVisible() && a->isEnabled() && accessLetter(a->text()) == letter)
                    out.append(Target{menus, nullptr, nullptr, nullptr, -1, menus, a});
        }
    }
    return out;
}

class TurkishAccessKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            // The toolkit presses a button by its access key without moving
            // the focus: the box being typed into (a grid cell) would not
            // have finished its text when the button acts. The focus goes to
            // the button first, as it does on a click.
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (button && !static_cast<QShortcutEvent*>(event)->isAmbiguous() && usable(button)
                && (button->focusPolicy() & Qt::TabFocus) && !button->hasFocus())
                button->setFocus(Qt::ShortcutFocusReason);
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        const auto mods = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (mods != Qt::AltModifier)
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window)
            return false;
        // A caption a screen set since it was shown has its key too.
        giveAccessKeys(window);
        for (QChar letter : accessLettersOf(k->key(), k->text()))
            if (fireAccessKey(window, letter))
                return true;
        // Alt with a letter is a command, never typing: a text box or a grid
        // cell that has the focus does not get the letter when no control of
        // the window answers it (its button greyed, say).
        return typesCharacter(k->text());
    }

private:
    // The access letters an Alt+key can stand for: the Turkish capitals it
    // reaches, then the plain letter (or digit) of the key. The toolkit
    // fires the plain letter itself while the window's controls hold the
    // key; a key press that reaches a box with Alt held is one it did not
    // fire, and the filter tries it again here.
    static QList<QChar> accessLettersOf(int qtKey, const QString& text)
    {
        QList<QChar> letters = turkishAccessLetters(qtKey, text);
        if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
            letters.append(QChar(qtKey));
        return letters;
    }

    static bool typesCharacter(const QString& text)
    {
        return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
    }
};

}  // namespace

bool fireAccessKey(QWidget* window, QChar letter)
{
    if (!window || letter.isNull())
        return false;
    const QList<Target> found = targets(window, letter);
    if (found.isEmpty())
        return false;
    if (found.size() > 1) {
        // As the toolkit does with an ambiguous access key: the focus walks
        // the candidates, nothing is pressed.
        QWidget* now = QApplication::focusWidget();
        int at = -1;
        for (int i = 0; i < found.size(); ++i)
            if (found[i].widget == now)
                at = i;
        const Target& t = found[(at + 1) % found.size()];
        if (t.bar) {
            openMenu(t.bar, t.menu);
            return true;
        }
        if (t.tabs)
            t.tabs->setCurrentIndex(t.tab);
        t.widget->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    const Target& t = found.first();
    QPointer<QWidget> w(t.widget);
    if (t.tabs) {
        t.tabs->setCurrentIndex(t.tab);
        return true;
    }
    if (t.bar) {
        openMenu(t.bar, t.menu);
        return true;
    }
    if (w->focusPolicy() != Qt::NoFocus)
        w->setFocus(Qt::ShortcutFocusReason);
    if (t.toggle)
        t.toggle->setChecked(!t.toggle->isChecked());
    else if (t.press)
        t.press->click();
    return true;
}

void installTurkishAccessKeys(QCoreApplication& app)
{
    static QPointer<TurkishAccessKeyFilter> filter;
    if (filter)
        return;
    filter = new TurkishAccessKeyFilter(&app);
    app.installEventFilter(filter);
}

}  // namespace forms
