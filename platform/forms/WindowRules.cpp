/*
 * Holds windows in a wanted state by means of an event filter that is parented to the window and
 * so dies with it, and trims title bar buttons through the window flags.
 */
#include "platform/forms/WindowRules.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace forms {

namespace {

class StateKeeper : public QObject {
public:
    StateKeeper(QWidget* window, Qt::WindowStates wanted) : QObject(window), window_(window), wanted_(wanted)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange) {
            // Only these two bits are compared, so being full screen or active does not count as
            // leaving the wanted state.
            const Qt::WindowStates now = window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
            if (now != wanted_) {
                // Set the state once the change has run its course.
                QTimer::singleShot(0, window_, [w = window_, wanted = wanted_] {
                    w->setWindowState((w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | wanted);
                });
            }
        }
        return false;
    }

private:
    QWidget* window_;
    Qt::WindowStates wanted_;
};

}  // namespace

void keepMaximised(QWidget* window)
{
    if (!window)
        return;
    // Two keepers wanting different states would undo each other without end, so a window takes
    // this or noMinMax, not both.
    new StateKeeper(window, Qt::WindowMaximized);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void noMinMax(QWidget* window)
{
    if (!window)
        return;
    Qt::WindowFlags f = window->windowFlags() | Qt::CustomizeWindowHint;
    f &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint);
    // Setting flags hides a window already on screen, so call this before show().
    window->setWindowFlags(f);
    new StateKeeper(window, Qt::WindowNoState);
}

void removeCloseButton(QWidget* window)
{
    if (!window)
        return;
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
}

}  // namespace forms
