#include "platform/forms/AccessKeys.h"

#include "platform/forms/PanelScope.h"
#include "platform/forms/Placement.h"
#include "platform/text/TurkishText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QHash>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTabBar>

namespace forms {

namespace {

// The key that closes a screen: "Çı&kış" holds it on every one. The main
// window, under every screen, gives it to none of its controls (a caption
// there that brings it loses it), so that an Alt+K pressed once too often
// while closing screens does nothing there.
constexpr QChar kCloseKey = QChar(u'K');

// Whether a caption is that of a button that closes its window ("Çıkış",
// "Kapat", "ÇIKIŞ (Esc)"; not "ÇIKIŞ İşle"): the only kind of control the
// close key is given to where a caption does not bring it.
bool closingCaption(const QString& bare)
{
    // Most captions are told by their first letter, without a copy.
    const QString::const_iterator first =
        std::find_if(bare.cbegin(), bare.cend(), [](QChar c) { return !c.isSpace(); });
    if (first == bare.cend() || !QStringLiteral("ÇçKk").contains(*first))
        return false;
    const QString upper = text::turkishUpper(bare.trimmed());
    for (const QString& word : {QStringLiteral("ÇIKIŞ"), QStringLiteral("KAPAT")})
        if (upper.startsWith(word)) {
            const QString rest = upper.mid(word.size()).trimmed();
            return rest.isEmpty() || rest.startsWith(QLatin1Char('('));
        }
    return false;
}

}  // namespace

QChar screenCloseKey() { return kCloseKey; }

namespace {
constexpr const char* kKeepsCloseKey = "konaklik.accessKey.keepsCloseKey";
}  // namespace

void keepCloseKey(QWidget* mainWindow)
{
    if (mainWindow)
        mainWindow->setProperty(kKeepsCloseKey, true);
}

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

QList<QChar> accessLettersOf(int qtKey, const QString& text)
{
    // The toolkit fires the plain letter itself while the window's controls
    // hold the key; a key press that reaches a box with Alt held is one it
    // did not fire, and the filter tries it again with these.
    QList<QChar> letters = turkishAccessLetters(qtKey, text);
    const QChar typed = text.size() == 1 ? text.at(0) : QChar();
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        if (!letters.contains(QChar(qtKey)))
            letters.append(QChar(qtKey));
    } else if (typed.isLetterOrNumber()) {
        // A letter of the layout the toolkit gives no code of its own (the
        // code 0 or unknown, "ğ" typed), or a code of its own: the letter
        // typed is the key, by the Turkish capitals ("ı" is I, "i" İ).
        if (const QChar letter = text::turkishUpper(typed); !letters.contains(letter))
            letters.append(letter);
    }
    return letters;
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

namespace {

// A small letter whose descender or cedilla hides the underline under it:
// the key it would carry does not show.
bool markHidden(QChar c)
{
    static const QString hidden = QStringLiteral("gğjpqyçş");
    return hidden.contains(c);
}

// The places of `caption` an access key may stand on, in the order they are
// tried: the first letter of a word first, then any other letter or digit,
// in reading order; then a letter right after one whose descender reaches
// under it (the underline of the "r" of "Öğrenci" is read as the "ğ"'s, and
// the clerk presses Alt+ğ), and a letter whose own underline would not show
// last; one place per key.
QList<qsizetype> keyPlaces(const QString& caption)
{
    QList<qsizetype> order;
    // The keys met so far, one bit each (A to Z, then 0 to 9): the window's
    // keys are given again on every Alt key.
    quint64 keys = 0;
    for (int pass = 0; pass < 4; ++pass)
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const bool start = i == 0 || !caption.at(i - 1).isLetterOrNumber();
            const bool besideHidden = i > 0 && markHidden(caption.at(i - 1));
            const int passOf = markHidden(caption.at(i)) ? 3 : start ? 0 : besideHidden ? 2 : 1;
            if (passOf != pass || !keyable(caption.at(i)) || caption.at(i) == QLatin1Char('&'))
                continue;
            if (i > 0 && caption.at(i - 1) == QLatin1Char('&'))
                continue;  // "&&" is a plain ampersand: no key after it
            const QChar key = accessKeyOf(text::turkishUpper(caption.at(i)));
            const quint64 bit = quint64(1) << (key >= QLatin1Char('A') ? key.unicode() - u'A' : 26 + key.unicode() - u'0');
            if (keys & bit)
                continue;
            keys |= bit;
            order << i;
        }
    return order;
}

QChar keyAt(const QString& caption, qsizetype i) { return accessKeyOf(text::turkishUpper(caption.at(i))); }

}  // namespace

QString withAccessKey(const QString& caption, const QSet<QChar>& taken)
{
    if (!accessLetter(caption).isNull())
        return caption;
    for (qsizetype i : keyPlaces(caption))
        if (!taken.contains(keyAt(caption, i)))
            return caption.left(i) + QLatin1Char('&') + caption.mid(i);
    return caption;
}

namespace {

// Whether the user can get to `w` in the window as it stands: it is shown,
// or it lies on a page not chosen yet. A control hidden otherwise (a panel
// the screen shows later, a button taken away while a picture is shown) can
// be pressed by no key now: it holds none that a control the user can reach
// could have.
bool reachable(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !isPage(p))
            return false;
    return true;
}

// The page `w` lies on (the innermost), or null outside every page.
QWidget* pageOf(QWidget* w, const QWidget* window)
{
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (isPage(p))
            return p;
    return nullptr;
}

// What a key was given on, so that a later round tells a key it gave (which
// it may move) from one the caption brought (which it keeps).
constexpr const char* kGivenCaption = "konaklik.accessKey.given";
constexpr const char* kGivenDigit = "konaklik.accessKey.digit";
constexpr const char* kToolText = "konaklik.accessKey.toolText";

// A command of a tool bar shows the command's icon text: the caption with
// its key is put there, and follows the command's caption when it changes.
QAction* toolCommand(QAbstractButton* b)
{
    auto* tool = qobject_cast<QToolButton*>(b);
    if (!tool || !tool->defaultAction() || tool->defaultAction()->text().isEmpty())
        return nullptr;
    return tool->defaultAction();
}

// A control that carries, or may be given, an access key.
struct Keyed {
    QAbstractButton* button = nullptr;  // a button or an option
    QAction* action = nullptr;          // a command of a menu bar, of one of its menus, or of a tool bar
    bool tool = false;
    QString caption;                    // as shown, "&" and all
    QString bare;                       // the caption without a key the program gave
    bool given = false;                 // its key was given here before
    bool shown = true;

    void setCaption(const QString& keyed)
    {
        if (button && !tool) {
            button->setText(keyed);
            button->setProperty(kGivenCaption, keyed);
        } else if (tool) {
            action->setProperty(kToolText, action->text());
            action->setIconText(keyed);
            action->setProperty(kGivenCaption, keyed);
        } else {
            action->setText(keyed);
            action->setProperty(kGivenCaption, keyed);
        }
    }
};

// The caption without its access key ("&&", a plain ampersand, stays).
QString withoutAccessKey(QString caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        caption.remove(i, 1);
        break;
    }
    return caption;
}

Keyed keyedOf(QAbstractButton* b, QAction* tool, QAction* action)
{
    Keyed k;
    k.button = b;
    k.action = tool ? tool : action;
    k.tool = tool != nullptr;
    QObject* holder = k.action ? static_cast<QObject*>(k.action) : b;
    k.caption = k.action ? k.action->text() : b->text();
    // A tool command without a text of its own answers its icon text with
    // every "&" doubled: that is no caption to put a key on.
    if (k.tool && k.caption.contains(QLatin1String("&&"))
        && k.caption == QString(k.action->iconText()).replace(QLatin1Char('&'), QLatin1String("&&")))
        k.caption.clear();
    const QString given = holder->property(kGivenCaption).toString();
    if (k.tool) {
        // The icon text keeps the key while it was given for this caption.
        if (!given.isEmpty() && k.action->iconText() == given
            && k.action->property(kToolText).toString() == k.caption) {
            k.given = accessLetter(k.caption).isNull();
            k.caption = given;
        }
    } else {
        k.given = !given.isEmpty() && k.caption == given;
    }
    k.bare = k.given ? withoutAccessKey(k.caption) : k.caption;
    return k;
}

// Gives keys to `items` together: each one without a key a key of its own
// among the letters of its caption, none a key in `taken` or another's. A
// matching of controls to keys: a control whose letters are all held by
// others gets one when another control can move to a letter of its own
// (the first letter of a word is tried first; a key given before is kept
// when it can be). The order of `items` is their precedence.
// Only the first `own` items are given their keys; the others stand for the
// controls of the pages below, shown with them one page at a time: they
// steer the keys of the first ones toward letters no page needs, but never
// move a key given to one of those before.
// With `closeKeyKept`, the close key goes only to a button that closes the
// window: any other control is given another letter.
void matchKeys(QList<Keyed>& items, const QSet<QChar>& taken, qsizetype own = -1, bool closeKeyKept = false)
{
    const qsizetype n = items.size();
    if (own < 0)
        own = n;
    QList<QList<QChar>> options(n);
    for (qsizetype c = 0; c < n; ++c) {
        const Keyed& k = items[c];
        const bool closes = closeKeyKept && closingCaption(k.bare);
        const auto free = [&](QChar key) { return !taken.contains(key) && (closes || !closeKeyKept || key != kCloseKey); };
        // A button that closes the window shows the close key where it can.
        if (closes && free(kCloseKey) && std::any_of(k.bare.cbegin(), k.bare.cend(), [](QChar ch) {
                return accessKeyOf(text::turkishUpper(ch)) == kCloseKey;
            }))
            options[c] << kCloseKey;
        if (const QChar had = accessKeyOf(accessLetter(k.caption)); k.given && !had.isNull() && free(had)
            && !options[c].contains(had))
            options[c] << had;
        for (qsizetype i : keyPlaces(k.bare))
            if (const QChar key = keyAt(k.bare, i); free(key) && !options[c].contains(key))
                options[c] << key;
    }
    QHash<QChar, qsizetype> holder;  // key -> control
    QSet<QChar> seen;
    std::function<bool(qsizetype, qsizetype)> place = [&](qsizetype c, qsizetype from) {
        // A free key first: a control moves another only when it must.
        for (QChar key : options[c])
            if (!holder.contains(key)) {
                holder.insert(key, c);
                return true;
            }
        for (QChar key : options[c]) {
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const auto it = holder.constFind(key);
            if (it != holder.cend() && from >= own && it.value() < own && items[it.value()].given)
                continue;
            if (it == holder.cend() || place(it.value(), from)) {
                holder.insert(key, c);
                return true;
            }
        }
        return false;
    };
    for (qsizetype c = 0; c < n; ++c) {
        seen.clear();
        place(c, c);
    }
    QHash<qsizetype, QChar> keyOf;
    for (auto it = holder.cbegin(); it != holder.cend(); ++it)
        keyOf.insert(it.value(), it.key());
    for (qsizetype c = 0; c < own; ++c) {
        Keyed& k = items[c];
        const QChar key = keyOf.value(c);
        if (key.isNull()) {
            if (k.given)
                k.setCaption(k.bare);  // its key went to another: better none than a shared one
            continue;
        }
        if (k.given && !accessLetter(k.caption).isNull() && accessKeyOf(accessLetter(k.caption)) == key)
            continue;
        for (qsizetype i : keyPlaces(k.bare))
            if (keyAt(k.bare, i) == key) {
                k.setCaption(k.bare.left(i) + QLatin1Char('&') + k.bare.mid(i));
                break;
            }
    }
}

// A command of a tool bar follows its caption: a caption set anew takes
// back the icon text the key was put on, and the window's keys are given
// again.
void followToolCaption(QAction* action, QWidget* window)
{
    if (action->property("konaklik.accessKey.follows").toBool())
        return;
    action->setProperty("konaklik.accessKey.follows", true);
    QPointer<QWidget> w(window);
    QObject::connect(action, &QAction::changed, action, [action, w] {
        const QString given = action->property(kGivenCaption).toString();
        if (given.isEmpty() || action->property(kToolText).toString() == action->text())
            return;
        action->setProperty(kGivenCaption, QVariant());
        action->setProperty(kToolText, QVariant());
        if (action->iconText() == given)
            action->setIconText(QString());
        if (w)
            giveAccessKeys(w);
    });
}

// A caption without a letter or digit (an arrow, "...", "+") cannot carry
// an access key: its button is pressed with Alt and a free digit instead,
// which its tip names.
// A control whose key is pressed with Alt and a digit: a button, or a
// command of a tool bar.
struct DigitKeyed {
    QAbstractButton* button = nullptr;
    QAction* action = nullptr;
    QObject* holder() const { return action ? static_cast<QObject*>(action) : button; }
    QKeySequence shortcut() const { return action ? action->shortcut() : button->shortcut(); }
    void setShortcut(const QKeySequence& k) const { action ? action->setShortcut(k) : button->setShortcut(k); }
    QString toolTip() const { return action ? action->toolTip() : button->toolTip(); }
    void setToolTip(const QString& t) const { action ? action->setToolTip(t) : button->setToolTip(t); }
};

void giveDigits(const QList<DigitKeyed>& letterless, QSet<QChar>& taken)
{
    static const QString digits = QStringLiteral("1234567890");
    for (const DigitKeyed& b : letterless) {
        const QString had = b.holder()->property(kGivenDigit).toString();
        const QKeySequence mine = had.isEmpty() ? QKeySequence()
                                                : QKeySequence(Qt::ALT | Qt::Key(had.at(0).unicode()));
        QString tip = b.toolTip();
        if (!had.isEmpty() && b.shortcut() == mine && !taken.contains(had.at(0))) {
            taken.insert(had.at(0));
            // A tip the program set anew names the key again.
            if (!tip.contains(QStringLiteral("Alt+") + had))
                b.setToolTip(tip.isEmpty() ? QStringLiteral("Alt+") + had : tip + QStringLiteral(" (Alt+") + had + u')');
            continue;
        }
        if (!b.shortcut().isEmpty() && b.shortcut() != mine)
            continue;  // a key of its own
        if (!had.isEmpty())
            tip.remove(QStringLiteral(" (Alt+") + had + u')');
        QChar digit;
        for (QChar d : digits)
            if (!taken.contains(d)) {
                digit = d;
                break;
            }
        if (digit.isNull())
            return;
        taken.insert(digit);
        b.setShortcut(QKeySequence(Qt::ALT | Qt::Key(digit.unicode())));
        b.holder()->setProperty(kGivenDigit, QString(digit));
        b.setToolTip(tip.isEmpty() ? QStringLiteral("Alt+") + digit : tip + QStringLiteral(" (Alt+") + digit + u')');
    }
}

bool hasKeyableLetter(const QString& caption) { return !keyPlaces(caption).isEmpty(); }

// The commands of a menu of the bar, and of its menus, each menu a set of
// keys of its own (a menu's keys are letters typed while it is open).
void giveMenuKeys(QMenu* menu, int depth = 0)
{
    if (!menu || depth > 8)
        return;
    QSet<QChar> taken;
    QList<Keyed> items;
    const auto actions = menu->actions();
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        Keyed k = keyedOf(nullptr, nullptr, a);
        if (!k.given && !accessLetter(k.caption).isNull())
            taken.insert(accessKeyOf(accessLetter(k.caption)));
        else
            items << k;
        giveMenuKeys(a->menu(), depth + 1);
    }
    std::stable_partition(items.begin(), items.end(), [](const Keyed& k) { return k.given; });
    std::stable_partition(items.begin(), items.end(), [](const Keyed& k) { return k.action->isVisible(); });
    matchKeys(items, taken);
}

}  // namespace

namespace {

// The controls of a window that are shown together: those outside every page
// (a set of its own), and each page's, shown with the sets above it. Pages
// of one stack are never shown together: they may use the same keys, never
// one of a control shown with every page.
struct KeySet {
    int parent = -1;
    QList<int> pages;           // the sets of the pages on this one
    QSet<QChar> unmoved;        // keys of its labels, frames and tabs
    QList<Keyed> fixed;         // controls whose caption brings its key
    QList<Keyed> items;         // controls given a key here
};

// The keys of the sets below `s` that a control of `s` must leave to them:
// those of their labels, frames and tabs (they never move) and, in `all`,
// those their captions bring.
void keysBelow(const QList<KeySet>& sets, int s, QSet<QChar>& unmoved, QSet<QChar>& all)
{
    for (int p : sets[s].pages) {
        unmoved.unite(sets[p].unmoved);
        all.unite(sets[p].unmoved);
        for (const Keyed& k : sets[p].fixed)
            all.insert(accessKeyOf(accessLetter(k.caption)));
        keysBelow(sets, p, unmoved, all);
    }
}

void itemsBelow(const QList<KeySet>& sets, int s, QList<Keyed>& out)
{
    for (int p : sets[s].pages) {
        for (const Keyed& k : sets[p].items)
            if (k.shown)
                out << k;
        itemsBelow(sets, p, out);
    }
}

QString shownCaption(const Keyed& k)
{
    return k.tool ? k.action->iconText() : k.action ? k.action->text() : k.button->text();
}

// Gives the keys of set `s`, shown with the keys `above`, then of the pages
// on it; answers every key used in `s` and below. `served` collects the
// controls given a key.
QSet<QChar> giveSetKeys(QList<KeySet>& sets, int s, const QSet<QChar>& above, QList<Keyed>& served,
                        bool closeKeyKept)
{
    QSet<QChar> taken = above;
    taken.unite(sets[s].unmoved);
    QSet<QChar> unmovedBelow, fixedBelow;
    keysBelow(sets, s, unmovedBelow, fixedBelow);
    const auto take = [](QSet<QChar>& into, const QString& caption) {
        if (const QChar letter = accessLetter(caption); !letter.isNull())
            into.insert(accessKeyOf(letter));
    };
    // The controls the user can reach are served first: their keys (those
    // their captions bring, then those given) before any hidden one's, so
    // that a hidden control (a panel's "&Vazgeç") never leaves one that is
    // shown without a letter. Then the hidden ones, with the letters left.
    // Two captions may bring the same key (a panel's "&Tamam" shown later
    // over a form's "Bi&tiş"): the toolkit would then only move the focus
    // between them. The control reached (then the first in the window) keeps
    // the key; one whose key a label, frame, tab or an earlier control holds
    // is given another like a caption without one.
    const auto round = [&](bool shown, QSet<QChar>& against, const QSet<QChar>& unmovable) {
        QList<Keyed> out;
        for (const Keyed& k : std::as_const(sets[s].fixed)) {
            if (k.shown != shown)
                continue;
            const QChar key = accessKeyOf(accessLetter(k.caption));
            if (!against.contains(key) && !unmovable.contains(key)) {
                against.insert(key);
                continue;
            }
            // As if the key had been given here: moved, or taken off when no
            // letter of it is free, never left shared.
            Keyed moved = k;
            moved.bare = withoutAccessKey(k.caption);
            moved.given = true;
            out << moved;
        }
        for (const Keyed& k : std::as_const(sets[s].items))
            if (k.shown == shown)
                out << k;
        // The keys given before first, so that a key stays where it was;
        // then the order of the window.
        std::stable_partition(out.begin(), out.end(), [](const Keyed& k) { return k.given; });
        return out;
    };
    QList<Keyed> shown = round(true, taken, unmovedBelow);
    // Matched beside the controls of the pages, so that a key shown with
    // every page goes where no page's control needs it.
    const qsizetype own = shown.size();
    itemsBelow(sets, s, shown);
    matchKeys(shown, taken + fixedBelow, own, closeKeyKept);
    shown.resize(own);
    for (const Keyed& k : std::as_const(shown))
        take(taken, shownCaption(k));
    served += shown;
    QSet<QChar> below;
    for (int p : sets[s].pages)
        below.unite(giveSetKeys(sets, p, taken, served, closeKeyKept));
    // A hidden control shows later beside any page: it takes no key of them.
    taken.unite(below);
    QList<Keyed> hidden = round(false, taken, {});
    matchKeys(hidden, taken, -1, closeKeyKept);
    for (const Keyed& k : std::as_const(hidden))
        take(taken, shownCaption(k));
    served += hidden;
    return taken;
}

}  // namespace

namespace {

// The captions a shown panel took the key off, by holder: what each was and
// what it shows meanwhile.
constexpr const char* kUnderPanel = "konaklik.accessKey.underPanel";

// Gives the keys of the controls of `root`, a window or a panel, one set
// of its own: the controls of a panel inside it are not among them.
void giveKeysIn(QWidget* root)
{
    // The set of the window outside every page first, then one per page.
    QList<KeySet> sets(1);
    QHash<QWidget*, int> setOfPage;
    std::function<int(QWidget*)> setOf = [&](QWidget* w) -> int {
        QWidget* page = pageOf(w, root);
        if (!page)
            return 0;
        if (const auto it = setOfPage.constFind(page); it != setOfPage.cend())
            return it.value();
        const int parent = setOf(page->parentWidget());
        KeySet set;
        set.parent = parent;
        sets.append(set);
        const int at = int(sets.size()) - 1;
        sets[parent].pages << at;
        setOfPage.insert(page, at);
        return at;
    };
    const auto take = [&](QWidget* w, const QString& caption) {
        const QChar letter = accessLetter(caption);
        if (!letter.isNull())
            sets[setOf(w)].unmoved.insert(accessKeyOf(letter));
    };
    QList<DigitKeyed> letterless;
    const auto consider = [&](QWidget* w, Keyed k, bool captioned) {
        if (!k.given && !accessLetter(k.caption).isNull()) {
            sets[setOf(w)].fixed << k;
            return;
        }
        if (k.given || (captioned && hasKeyableLetter(k.bare)))
            sets[setOf(w)].items << k;
        else if (captioned && k.button && !k.tool && !k.caption.trimmed().isEmpty())
            letterless << DigitKeyed{k.button, nullptr};
        else if (captioned && k.tool && !k.caption.trimmed().isEmpty())
            letterless << DigitKeyed{nullptr, k.action};
    };
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != root->window() || inPanelWithin(w, root))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (QAction* a = toolCommand(b)) {
                followToolCaption(a, root->window());
                Keyed k = keyedOf(b, a, nullptr);
                k.shown = reachable(b, root);
                // A key the caption brings shows on the tool too.
                if (!k.given && !accessLetter(k.caption).isNull() && a->iconText() != k.caption) {
                    a->setProperty(kToolText, k.caption);
                    a->setIconText(k.caption);
                    a->setProperty(kGivenCaption, k.caption);
                }
                consider(b, k, !partOfAControl(b, root));
                continue;
            }
            // A tool button that shows its text (a main window's "Yedekle")
            // is a button like any other.
            const auto* tool = qobject_cast<QToolButton*>(b);
            const bool captionShown = tool && (tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly);
            const bool captioned = (qobject_cast<QPushButton*>(b) || qobject_cast<QRadioButton*>(b)
                                    || qobject_cast<QCheckBox*>(b) || captionShown)
                                   && !partOfAControl(b, root);
            Keyed k = keyedOf(b, nullptr, nullptr);
            k.shown = reachable(b, root);
            consider(b, k, captioned);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy())
                take(l, l->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            take(g, g->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                take(bar, bar->tabText(i));
        } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
            const auto actions = menus->actions();
            for (QAction* a : actions) {
                if (a->isSeparator() || a->text().isEmpty())
                    continue;
                Keyed k = keyedOf(nullptr, nullptr, a);
                k.shown = a->isVisible();
                consider(menus, k, true);
                giveMenuKeys(a->menu());
            }
        }
    }
    QList<Keyed> served;
    QSet<QChar> reserved;
    if (root == mainWindow() && !root->property(kKeepsCloseKey).toBool())
        reserved.insert(kCloseKey);
    // On any other window the close key stays for closing it: a caption
    // that brings it keeps it, but no other control is given it ("Kayıt"
    // would otherwise save where the clerk pressed Alt+K to leave).
    QSet<QChar> taken = giveSetKeys(sets, 0, reserved, served, true);
    // A window with more captioned controls than letters: the controls
    // left without one are pressed with a digit too.
    QList<DigitKeyed> unmatched;
    for (const Keyed& k : served)
        if (accessLetter(shownCaption(k)).isNull() && k.button)
            unmatched << (k.tool ? DigitKeyed{nullptr, k.action} : DigitKeyed{k.button, nullptr});
    const auto shownFirst = [root](const DigitKeyed& d) {
        return d.button ? reachable(d.button, root) : d.action->isVisible();
    };
    std::stable_partition(letterless.begin(), letterless.end(), shownFirst);
    std::stable_partition(unmatched.begin(), unmatched.end(), shownFirst);
    giveDigits(letterless + unmatched, taken);
}

// With a panel shown in `window`, takes the access keys off the captions
// of the window's other controls, each remembered as it was; with none,
// gives every caption so taken back, unless the program has set another
// since.
void keysUnderPanel(QWidget* window, const QWidget* panel)
{
    const auto under = [panel](QObject* holder, const QString& place, const QString& caption,
                               const std::function<void(const QString&)>& set) {
        QVariantMap taken = holder->property(kUnderPanel).toMap();
        if (panel) {
            if (accessLetter(caption).isNull())
                return;
            const QString bare = withoutAccessKey(caption);
            taken.insert(place, QStringList{caption, bare});
            holder->setProperty(kUnderPanel, taken);
            set(bare);
            return;
        }
        if (!taken.contains(place))
            return;
        const QStringList was = taken.take(place).toStringList();
        holder->setProperty(kUnderPanel, taken.isEmpty() ? QVariant() : QVariant(taken));
        if (caption == was.value(1))
            set(was.value(0));
    };
    const QString text = QStringLiteral("text");
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != window || (panel && inPanelWithin(w, window)))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (QAction* a = toolCommand(b))
                under(a, text, a->iconText(), [a](const QString& t) { a->setIconText(t); });
            else
                under(b, text, b->text(), [b](const QString& t) { b->setText(t); });
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy())
                under(l, text, l->text(), [l](const QString& t) { l->setText(t); });
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            under(g, text, g->title(), [g](const QString& t) { g->setTitle(t); });
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                under(bar, QString::number(i), bar->tabText(i), [bar, i](const QString& t) { bar->setTabText(i, t); });
        } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
            const auto actions = menus->actions();
            for (QAction* a : actions)
                if (!a->isSeparator())
                    under(a, text, a->text(), [a](const QString& t) { a->setText(t); });
        }
    }
}

}  // namespace

void giveAccessKeys(QWidget* window)
{
    if (!window)
        return;
    // Each panel's controls have keys of their own, shown or not: while it
    // shows, they are the window's only keys.
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        if (isPanel(w) && w->window() == window)
            giveKeysIn(w);
    const QWidget* panel = shownPanel(window);
    keysUnderPanel(window, panel);
    if (!panel)
        giveKeysIn(window);
}

}  // namespace forms
