#include "platform/forms/Placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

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

void centreOver(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    if (!owner) {
        centreOnScreen(window);
        return;
    }
    const QWidget* ownerWindow = owner->window();
    window->move(centredTopLeft(ownerWindow->frameGeometry(), window->frameGeometry().size()));
}

void centreOnScreen(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(centredTopLeft(screen->availableGeometry(), window->frameGeometry().size()));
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
