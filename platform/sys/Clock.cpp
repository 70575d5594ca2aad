/*
 * Reads time through one replaceable clock, the system's while the current pointer is null.
 */
#include "platform/sys/Clock.h"

#include <QElapsedTimer>

namespace sys {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::monotonicMs() const
{
    QElapsedTimer timer;
    // Starting a fresh timer makes its offset from the reference the current monotonic time, so no
    // state is kept between calls.
    timer.start();
    return timer.msecsSinceReference();
}

FakeClock::FakeClock() : FakeClock(QDateTime(QDate(2024, 9, 16), QTime(9, 0, 0))) {}

FakeClock::FakeClock(const QDateTime& now, qint64 monotonicMs) : now_(now), monotonicMs_(monotonicMs) {}

void FakeClock::advanceMs(qint64 ms)
{
    now_ = now_.addMSecs(ms);
    monotonicMs_ += ms;
}

namespace {
SystemClock systemClock;
Clock* currentClock = nullptr;
}  // namespace

Clock& clock()
{
    return currentClock ? *currentClock : systemClock;
}

Clock* setClock(Clock* replacement)
{
    Clock* previous = currentClock ? currentClock : &systemClock;
    currentClock = (replacement == &systemClock) ? nullptr : replacement;
    return previous;
}

// A reading of 3000000000 ms comes out as 3000000000 - 4294967296 = -1294967296, so a larger tick
// is not necessarily a later one.
std::int32_t tickCount()
{
    // Keep the low 32 bits and read them as signed, as a 32-bit tick does.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(clock().monotonicMs() & 0xFFFFFFFFLL));
}

}  // namespace sys
