#include "platform/forms/AccessKeyFilter.h"

#include "platform/forms/AccessKeys.h"
#include "platform/forms/AppFilter.h"
#include "platform/forms/PanelScope.h"
#include "platform/forms/Placement.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace forms {

namespace {

// Set on a window from its show to its hide: a part shown meanwhile was
// shown over it, not with it.
constexpr const char* kWindowShown = "konaklik.window.shown";

}  // namespace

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
    if (!action->menu()) {
        // A command standing on the bar itself is given at once.
        action->trigger();
        return;
    }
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

// A tab shown by its key takes the keyboard into its page, as a click on a
// box of the page would: the page itself when it is a control (a grid), else
// its first box. A focus already on the page stays where it is.
void focusPage(QTabBar* bar, int tab)
{
    auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
    QWidget* page = tabs ? tabs->widget(tab) : nullptr;
    QWidget* now = QApplication::focusWidget();
    if (!page || (now && (now == page || page->isAncestorOf(now))))
        return;
    QWidget* box = usable(page) && (page->focusPolicy() & Qt::TabFocus) ? page : firstFocusableIn(page);
    if (box)
        box->setFocus(Qt::ShortcutFocusReason);
}

// The controls of `root` (a window, or the panel shown in it) that
// `letter` fires.
QList<Target> targets(QWidget* root, QChar letter)
{
    QList<Target> out;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!usable(w) || w->window() != root->window() || inPanelWithin(w, root))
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
                if (!a->isSeparator() && a->isVisible() && a->isEnabled() && accessLetter(a->text()) == letter)
                    out.append(Target{menus, nullptr, nullptr, nullptr, -1, menus, a});
        }
    }
    return out;
}

// A window whose buttons the program places: not a menu, a tip or a list's
// popup, nor one of the toolkit's standard dialogs (a file, an input box),
// whose buttons' captions the program sets and reads back as given.
bool ownWindow(const QWidget* w)
{
    if (qobject_cast<const QMenu*>(w))
        return false;
    for (const char* name : {"QTipLabel", "QComboBoxPrivateContainer", "QFileDialog", "QInputDialog", "QColorDialog",
                             "QFontDialog", "QProgressDialog", "QErrorMessage", "QWizard"})
        if (w->inherits(name))
            return false;
    return true;
}

// A window the close key closes when none of its controls holds the key:
// the program's own screens and lists, never the main window, a message box
// (its answers have keys of their own) or a standard dialog.
bool closesByKey(QWidget* window)
{
    return qobject_cast<QDialog*>(window) && !qobject_cast<QMessageBox*>(window) && ownWindow(window)
           && window != mainWindow() && window->isVisible();
}

class TurkishAccessKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
            shownOrHidden(static_cast<QWidget*>(watched), event);
            return false;
        }
        if (event->type() == QEvent::Shortcut) {
            auto* se = static_cast<QShortcutEvent*>(event);
            // A key of a control that a shown panel lies over (a key the
            // program set, Alt and a digit): the panel's controls take the
            // keys, that control none.
            if (QWidget* panel = panelOver(watched)) {
                const QKeyCombination key = se->key()[0];
                // Escape and the function keys of a command under it: the panel's.
                const QKeyEvent held(QEvent::KeyPress, key.key(), key.keyboardModifiers());
                if (panelHoldsKey(&held)) {
                    if (key.key() == Qt::Key_Escape)
                        closePanel(panel);
                    return true;
                }
                if (key.keyboardModifiers() & Qt::AltModifier) {
                    const QList<QChar> letters = accessLettersOf(key.key(), QString());
                    if (std::none_of(letters.cbegin(), letters.cend(),
                                     [panel](QChar letter) { return fireAccessKey(panel->window(), letter); }))
                        pressByKey(panel, se->key());
                    return true;
                }
            }
            // A panel's button and one under it on the same key the program
            // set (Alt and a digit): the panel's.
            if (auto* w = qobject_cast<QWidget*>(watched); w && se->isAmbiguous()) {
                QWidget* panel = shownPanel(w->window());
                if (panel && panel->isAncestorOf(w) && pressByKey(panel, se->key()))
                    return true;
            }
            // A tab's own key, which the toolkit fires: its page shows with
            // the keyboard in it.
            if (auto* bar = qobject_cast<QTabBar*>(watched); bar && !se->isAmbiguous())
                for (int i = 0; i < bar->count(); ++i)
                    if (bar->isTabEnabled(i) && bar->isTabVisible(i)
                        && QKeySequence::mnemonic(bar->tabText(i)) == se->key()) {
                        bar->setCurrentIndex(i);
                        focusPage(bar, i);
                        return true;
                    }
            // The toolkit presses a button by its access key without moving
            // the focus: the box being typed into (a grid cell) would not
            // have finished its text when the button acts. The focus goes to
            // the button first, as it does on a click. Nor does it press the
            // button at once: it holds it down and clicks a tenth of a second
            // later, while the keys typed after it are already handled (an
            // Escape right after "K&ayıt" only lets the held button up, the
            // screen's close question comes before the save). The button is
            // clicked here, before the next key.
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (!button || se->isAmbiguous() || !usable(button) || se->key() != button->shortcut())
                return false;
            if ((button->focusPolicy() & Qt::TabFocus) && !button->hasFocus())
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (keptByPanel(static_cast<QWidget*>(watched), k))
            return true;
        const auto mods = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (mods != Qt::AltModifier)
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window)
            return false;
        // A caption a screen set since it was shown has its key too.
        giveAccessKeys(window);
        const QList<QChar> letters = accessLettersOf(k->key(), typedText(k));
        for (QChar letter : letters)
            if (fireAccessKey(window, letter))
                return true;
        // The close key closes a screen whose controls do not hold it (its
        // exit button says "Geri Dön", or it has none), as its close box
        // does: edits not stored are offered for saving first. Not under a
        // panel, whose typing would go with it.
        if (letters.contains(screenCloseKey()) && closesByKey(window) && !shownPanel(window)) {
            window->close();
            return true;
        }
        // Alt with a letter is a command, never typing: a text box or a grid
        // cell that has the focus does not get the letter when no control of
        // the window answers it (its button greyed, say).
        return typesCharacter(k->text());
    }

private:
    // A window shows: its panels are known before its keys are given. A
    // part shown over it later may be a panel: it takes the window's keys
    // and the keyboard as it shows and gives them back as it hides.
    static void shownOrHidden(QWidget* w, QEvent* event)
    {
        const bool show = event->type() == QEvent::Show;
        if (w->isWindow()) {
            if (!ownWindow(w))
                return;
            w->setProperty(kWindowShown, show);
            if (show) {
                recognisePanels(w);
                giveAccessKeys(w);
            }
            return;
        }
        // The parts shown with their window, and those a restored window
        // shows again, were there before: no panel comes with them.
        if (show && !event->spontaneous() && w->window()->property(kWindowShown).toBool())
            recognisePanel(w);
        if (!isPanel(w) || !w->window()->isVisible())
            return;
        giveAccessKeys(w->window());
        if (show)
            panelShown(w);
        else
            panelHidden(w);
    }

    // A key the panel shown over the window keeps from the screen under
    // it. A key that leaves the panel untaken (a control of it did not
    // use it) goes no further: Escape closes the panel, any other key is
    // nothing to the screen beneath (its Enter would press the screen's
    // default button). A key typed to a control beneath the panel: Escape
    // and the function keys are the panel's.
    static bool keptByPanel(QWidget* watched, QKeyEvent* k)
    {
        QWidget* panel = shownPanel(watched->window());
        if (!panel || (watched != panel && panel->isAncestorOf(watched)))
            return false;
        if (watched != panel && !panelHoldsKey(k))
            return false;
        if (k->key() == Qt::Key_Escape)
            closePanel(panel);
        k->accept();
        return true;
    }

    // The panel shown over the control (or the command's control) that a
    // key event goes to, when the control is not on it; else null.
    static QWidget* panelOver(QObject* receiver)
    {
        QWidget* w = qobject_cast<QWidget*>(receiver);
        if (auto* a = qobject_cast<QAction*>(receiver)) {
            const auto objects = a->associatedObjects();
            for (QObject* o : objects)
                if ((w = qobject_cast<QWidget*>(o)))
                    break;
        }
        QWidget* panel = w ? shownPanel(w->window()) : nullptr;
        return panel && panel != w && !panel->isAncestorOf(w) ? panel : nullptr;
    }

    // Presses the button of `panel` whose key the program set to `key`.
    static bool pressByKey(QWidget* panel, const QKeySequence& key)
    {
        const auto buttons = panel->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons)
            if (usable(b) && b->shortcut() == key) {
                if ((b->focusPolicy() & Qt::TabFocus) && !b->hasFocus())
                    b->setFocus(Qt::ShortcutFocusReason);
                b->click();
                return true;
            }
        return false;
    }

    // What a key types. A key the toolkit gives neither a code nor a text
    // (a Turkish letter, on some setups, with Alt held) is told by the
    // keyboard's own name of it.
    static QString typedText(const QKeyEvent* k)
    {
        if (!k->text().isEmpty() || (k->key() != 0 && k->key() != Qt::Key_unknown))
            return k->text();
        const quint32 sym = k->nativeVirtualKey();
        switch (sym) {
        case 0x2bb: return QStringLiteral("ğ");
        case 0x2ab: return QStringLiteral("Ğ");
        case 0x1ba: return QStringLiteral("ş");
        case 0x1aa: return QStringLiteral("Ş");
        case 0x2b9: return QStringLiteral("ı");
        case 0x2a9: return QStringLiteral("İ");
        default: break;
        }
        if (sym >= 0x1000000 && sym < 0x1010000)  // a letter named by its code
            return QString(QChar(char16_t(sym - 0x1000000)));
        if (sym >= 0x20 && sym < 0x100)  // ç, ö, ü and the Latin letters
            return QString(QChar(char16_t(sym)));
        return {};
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
    // A panel shown over the window takes the keys: none goes under it.
    QWidget* panel = shownPanel(window);
    const QList<Target> found = targets(panel ? panel : window, letter);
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
        focusPage(t.tabs, t.tab);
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

void installTurkishAccessKeys(QCoreApplication& app) { installOnce<TurkishAccessKeyFilter>(app); }

}  // namespace forms
