#include "app/TypeAhead.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace app {

TypeAhead::TypeAhead(QWidget* opener)
{
    // Only keys typed into the program wait: an opener that has not the
    // keyboard (the program in the background) has none coming.
    QWindow* odak = QGuiApplication::focusWindow();
    QWidget* pencere = opener ? opener->window() : nullptr;
    if (!odak || (pencere && pencere->windowHandle() != odak) || !qApp)
        return;
    acan_ = odak;
    qApp->installEventFilter(this);
}

TypeAhead::~TypeAhead()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (bekleniyor_ || event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || w->windowHandle() == acan_ || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
        return false;
    // The window is not on the screen yet (the show event comes first): the
    // wait starts as the event loop runs again, before it hands out the
    // keys waiting for the program.
    bekleniyor_ = true;
    QTimer::singleShot(0, this, [this, ekran = QPointer<QWidget>(w)] { klavyeyiBekle(ekran); });
    return false;
}

void TypeAhead::klavyeyiBekle(const QPointer<QWidget>& ekran)
{
    const auto geldi = [this](QWindow* odak) { return odak && odak != acan_; };
    if (!ekran || !ekran->isVisible() || !acan_ || geldi(QGuiApplication::focusWindow()))
        return;
    // Everything but the user's input goes on meanwhile (the screen's own
    // work, its drawing, the window system's news); the input waits in its
    // queue, and is handed to the window that has the keyboard by then.
    QEventLoop dongu;
    QTimer sinir;
    sinir.setSingleShot(true);
    connect(&sinir, &QTimer::timeout, &dongu, &QEventLoop::quit);
    connect(qApp, &QGuiApplication::focusWindowChanged, &dongu, [&](QWindow* odak) {
        if (geldi(odak))
            dongu.quit();
    });
    connect(ekran.data(), &QObject::destroyed, &dongu, &QEventLoop::quit);
    QTimer bakis;  // the screen closed before it had the keyboard
    connect(&bakis, &QTimer::timeout, &dongu, [&] {
        if (!ekran || !ekran->isVisible())
            dongu.quit();
    });
    bakis.start(10);
    sinir.start(kBeklemeMs);
    dongu.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace app
