#pragma once
// Helpers of the forms tests: readable QString output, letting queued work
// run, and answering a modal window from a timer.

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace formstest {

// Runs queued events (the focus moves are queued behind the key).
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Calls `act` with the first modal window of type T that appears, from
// inside its event loop; polls every 10 ms for up to two seconds.
template <class T>
void whenModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            act(w);
        } else if (clock->elapsed() > 2000) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

}  // namespace formstest
