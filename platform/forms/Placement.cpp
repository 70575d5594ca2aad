#include "platform/forms/Placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace forms {

namespace {
QPointer<QWidget>& mainWindowSlot()
{
    static QPointer<QWidget> slot;
    return slot;
}
}  // namespace

QWidget* mainWindow() { return mainWindowSlot().data(); }
void setMainWindow(QWidget* window) { mainWindowSlot() = window; }

QPoint centredTopLeft(const QRect& owner, const QSize& size)
{
    return QPoint(owner.left() + (owner.width() - size.width()) / 2,
                  owner.top() + (owner.height() - size.height()) / 2);
}

QPoint keptInside(const QRect& area, const QSize& outer, const QPoint& topLeft)
{
    int x = std::min(topLeft.x(), area.left() + area.width() - outer.width());
    int y = std::min(topLeft.y(), area.top() + area.height() - outer.height());
    return QPoint(std::max(x, area.left()), std::max(y, area.top()));
}

QMargins frameAround(const QWidget* window)
{
    const QRect f = window->frameGeometry(), g = window->geometry();
    return QMargins(std::max(g.left() - f.left(), AssumedFrame.left()), std::max(g.top() - f.top(), AssumedFrame.top()),
                    std::max(f.right() - g.right(), AssumedFrame.right()),
                    std::max(f.bottom() - g.bottom(), AssumedFrame.bottom()));
}

QRect availableArea(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

// Moves the window's controls into a scroll area that fills the window; the
// controls keep their places (and the focus chain its order, since the
// window they belong to stays the same).
void scrollContent(QWidget* window, const QSize& content)
{
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("qt_fitScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("qt_fitContent"));
    area->setWidget(inner);
    if (QLayout* own = window->layout())
        inner->setLayout(own);  // takes the layout and the controls it holds
    else
        inner->setMinimumSize(content);
    const QList<QWidget*> children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        if (w == area || w->isWindow())
            continue;
        const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect g = w->geometry();
        w->setParent(inner);
        w->setGeometry(g);
        if (!hidden)
            w->show();
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // A child made after its window is on screen stays hidden until shown:
    // a window fitted while open would otherwise lose all its controls.
    area->show();
}

}  // namespace

void fitIntoScreen(QWidget* window)
{
    if (!window)
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QMargins m = frameAround(window);
    const QSize room(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    const bool maximised = window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QSize shown = maximised ? room : window->size();
    const bool wrapped = window->findChild<QScrollArea*>(QStringLiteral("qt_fitScrollArea"));
    const bool laidOut = window->layout() != nullptr;
    if (laidOut && !wrapped) {
        const QSize least = window->layout()->totalMinimumSize();
        if (least.width() > room.width() || least.height() > room.height()) {
            const QSize before = window->size().expandedTo(least);
            scrollContent(window, least);
            window->setMinimumSize(0, 0);
            const int bar = 18;
            QSize want = before;
            if (before.height() > room.height()) want.setWidth(before.width() + bar);
            if (before.width() > room.width()) want.setHeight(before.height() + bar);
            window->resize(want.boundedTo(room));
        } else if (!maximised && (window->width() > room.width() || window->height() > room.height())) {
            window->resize(window->size().boundedTo(room));
        }
    } else if (!laidOut && !wrapped) {
        // How far the controls reach: the window scrolls only for them, never
        // for empty room below or beside them.
        QSize reach(0, 0);
        for (const QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                continue;
            reach = reach.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
        }
        const QSize content = reach.expandedTo(window->size().boundedTo(room));
        if (reach.width() > room.width() || reach.height() > room.height()
            || content.width() > shown.width() || content.height() > shown.height()) {
            const QSize before = window->size();
            scrollContent(window, content);
            // The window keeps its size where the screen allows, with room for the scroll bars.
            const int bar = 18;
            QSize want = before;
            if (before.height() > room.height()) want.setWidth(before.width() + bar);
            if (before.width() > room.width()) want.setHeight(before.height() + bar);
            window->setMinimumSize(0, 0);
            window->resize(want.boundedTo(room));
        } else if (!maximised && (window->width() > room.width() || window->height() > room.height())) {
            // Larger than the screen only by room its controls leave empty.
            window->resize(window->size().boundedTo(room));
        }
    } else if (wrapped && !maximised && (window->width() > room.width() || window->height() > room.height())) {
        // Made larger by its screen after it was fitted (a part shown):
        // its scroll area takes what the screen has no room for.
        window->resize(window->size().boundedTo(room));
    }
    if (!maximised) {
        const QSize outer = window->size().grownBy(m);
        window->move(keptInside(area, outer, window->pos()));
    }
}

void centreOver(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    if (!owner) {
        centreOnScreen(window);
        return;
    }
    const QWidget* ownerWindow = owner->window();
    // Centred as the window stands; kept inside with room for the frame.
    const QSize outer = window->size().grownBy(frameAround(window));
    window->move(keptInside(availableArea(ownerWindow), outer,
                            centredTopLeft(ownerWindow->frameGeometry(), window->frameGeometry().size())));
}

void centreOnScreen(QWidget* window)
{
    if (!window)
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize outer = window->size().grownBy(frameAround(window));
    window->move(keptInside(area, outer, centredTopLeft(area, window->frameGeometry().size())));
}

void formOrtala(QWidget* window)
{
    QWidget* main = mainWindow();
    if (!main || window == main)
        centreOnScreen(window);
    else
        centreOver(window, main);
}

}  // namespace forms
