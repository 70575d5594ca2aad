#pragma once
// The one clock of the program: every "today", "now" and elapsed-time reading
// goes through sys::clock(), so tests can fix the date and move time forward.

#include <QDate>
#include <QDateTime>
#include <cstdint>

#include "platform/sys/Seam.h"

namespace sys {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time of the wall clock.
    virtual QDateTime now() const = 0;
    virtual QDate today() const { return now().date(); }
    // Milliseconds of a monotonic clock; only differences carry meaning.
    virtual qint64 monotonicMs() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 monotonicMs() const override;
};

// A clock that stands still until told otherwise.
class FakeClock final : public Clock {
public:
    FakeClock();
    explicit FakeClock(const QDateTime& now, qint64 monotonicMs = 1000);

    QDateTime now() const override { return now_; }
    qint64 monotonicMs() const override { return monotonicMs_; }

    void setNow(const QDateTime& now) { now_ = now; }
    void setToday(const QDate& day) { now_ = QDateTime(day, now_.time()); }
    void setMonotonicMs(qint64 ms) { monotonicMs_ = ms; }
    // Moves both the wall clock and the monotonic clock forward.
    void advanceMs(qint64 ms);

private:
    QDateTime now_;
    qint64 monotonicMs_;
};

// The current clock; a SystemClock unless a test put another in place.
Clock& clock();
// Installs `replacement` (nullptr: the system clock again); returns the previous one.
Clock* setClock(Clock* replacement);
using ScopedClock = ScopedSeam<Clock>;

// The millisecond tick as a signed 32-bit number, wrapping as a 32-bit
// counter does (so it may be negative).
std::int32_t tickCount();

}  // namespace sys
