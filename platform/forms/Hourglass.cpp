/*
 * Drives the wait pointer through Qt's override cursor stack, which also serves as the busy flag.
 */
#include "platform/forms/Hourglass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace forms {

bool isBusy() { return QGuiApplication::overrideCursor() != nullptr; }

void fareBekle()
{
    if (!isBusy())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void fareNormal()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void beklemeBasla()
{
    fareBekle();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void beklemeBitir()
{
    fareNormal();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The old state is read before fareBekle sets the cursor; read after it, wasBusy_ would come out
// true and the destructor would not reset.
Hourglass::Hourglass() : wasBusy_(isBusy()) { fareBekle(); }

Hourglass::~Hourglass()
{
    if (!wasBusy_)
        fareNormal();
}

}  // namespace forms
