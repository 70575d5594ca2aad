#include "platform/forms/PanelScope.h"

#include "platform/text/TurkishText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace forms {

namespace {

constexpr const char* kPanel = "konaklik.panel";

// Where the keyboard was when a panel took it, kept with the panel under
// a name of its own.
class FocusBefore : public QObject {
public:
    explicit FocusBefore(QObject* panel) : QObject(panel) { setObjectName(name()); }
    static QString name() { return QStringLiteral("konaklik.panel.focusBefore"); }
    static FocusBefore* of(const QWidget* panel)
    {
        return static_cast<FocusBefore*>(panel->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
    }
    QPointer<QWidget> widget;
};

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Whether `part` is of a panel's shape: a part of its window placed by the
// screen over controls of the window shown beside it, with buttons of its
// own.
bool panelShape(const QWidget* part)
{
    const QWidget* parent = part->parentWidget();
    const QWidget* window = part->window();
    if (part->isWindow() || !parent || isPage(part) || qobject_cast<const QAbstractButton*>(part)
        || partOfAControl(part, window) || inPanelWithin(parent, window))
        return false;
    if (parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(part)) >= 0)
        return false;
    const auto buttons = part->findChildren<QPushButton*>();
    if (std::none_of(buttons.cbegin(), buttons.cend(), [window](const QWidget* b) { return !partOfAControl(b, window); }))
        return false;
    const auto siblings = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.cbegin(), siblings.cend(), [part](const QWidget* s) {
        return s != part && !s->isWindow() && s->isVisible() && s->geometry().intersects(part->geometry());
    });
}

// What a button of a panel is to Escape, by its caption (its tip when the
// caption has no word): 0 it cancels, 1 it closes the panel, 2 neither.
int cancelRank(const QAbstractButton* b)
{
    QString caption = b->text();
    caption.remove(QLatin1Char('&'));
    if (std::none_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter() && c != u'X' && c != u'x'; }))
        caption = b->toolTip();
    const QString word = text::turkishUpper(caption.simplified());
    const auto begins = [&word](const char16_t* start) {
        const QString s = QString::fromUtf16(start);
        return word.startsWith(s) && (word.size() == s.size() || !word.at(s.size()).isLetter());
    };
    if (begins(u"VAZGEÇ") || begins(u"İPTAL"))
        return 0;
    if (begins(u"KAPAT") || begins(u"ÇIKIŞ") || begins(u"GERİ DÖN"))
        return 1;
    return 2;
}

}  // namespace

bool partOfAControl(const QWidget* w, const QWidget* window)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->inherits("QAbstractItemView") || p->inherits("QComboBox") || p->inherits("QAbstractSpinBox")
            || p->inherits("QCalendarWidget"))
            return true;
    return false;
}

// Only one page of a stack shows at a time, the others wait to be chosen.
bool isPage(const QWidget* w) { return qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr; }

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

void recognisePanels(QWidget* window)
{
    if (!window)
        return;
    // Children come before their own children: a panel is known before the
    // frames inside it, which are its own.
    const auto parts = window->findChildren<QWidget*>();
    for (QWidget* part : parts)
        if (part->isHidden() && part->window() == window && !isPanel(part) && panelShape(part))
            part->setProperty(kPanel, true);
}

void recognisePanel(QWidget* part)
{
    if (part && !isPanel(part) && part->isVisible() && panelShape(part))
        part->setProperty(kPanel, true);
}

bool isPanel(const QWidget* w) { return w && !w->isWindow() && w->property(kPanel).toBool(); }

bool inPanelWithin(const QWidget* w, const QWidget* root)
{
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        if (isPanel(p))
            return true;
    return false;
}

QWidget* shownPanel(const QWidget* window)
{
    if (!window)
        return nullptr;
    // Children come in the order they lie, the front one last.
    QWidget* front = nullptr;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        if (isPanel(w) && w->window() == window && w->isVisible() && !inPanelWithin(w->parentWidget(), window))
            front = w;
    return front;
}

QAbstractButton* panelCancel(const QWidget* panel)
{
    if (!panel)
        return nullptr;
    QAbstractButton* best = nullptr;
    int bestRank = 2;
    const auto buttons = panel->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        if (!usable(b) || partOfAControl(b, panel->window()) || inPanelWithin(b->parentWidget(), panel))
            continue;
        if (const int rank = cancelRank(b); rank < bestRank) {
            best = b;
            bestRank = rank;
        }
    }
    return best;
}

void closePanel(QWidget* panel)
{
    if (!panel)
        return;
    if (QAbstractButton* cancel = panelCancel(panel)) {
        cancel->click();
        return;
    }
    panel->hide();
}

bool panelHoldsKey(const QKeyEvent* key)
{
    const int k = key->key();
    return k == Qt::Key_Escape || (k >= Qt::Key_F1 && k <= Qt::Key_F35);
}

void panelShown(QWidget* panel)
{
    QWidget* now = QApplication::focusWidget();
    if (now && (now == panel || panel->isAncestorOf(now)))
        return;
    FocusBefore* before = FocusBefore::of(panel);
    if (!before)
        before = new FocusBefore(panel);
    before->widget = now && now->window() == panel->window() ? now : nullptr;
    if (QWidget* first = firstFocusableIn(panel))
        first->setFocus(Qt::OtherFocusReason);
}

void panelHidden(QWidget* panel)
{
    FocusBefore* before = FocusBefore::of(panel);
    QWidget* back = before ? before->widget.data() : nullptr;
    if (before)
        before->widget = nullptr;
    // A screen that put the keyboard elsewhere as the panel went keeps it there.
    QWidget* now = QApplication::focusWidget();
    if (back && usable(back) && (!now || now == panel || panel->isAncestorOf(now)))
        back->setFocus(Qt::OtherFocusReason);
}

}  // namespace forms
