#pragma once
// The system beep behind a seam: tests count beeps instead of hearing them.
//
// This layer has no window system of its own; the application installs a
// beeper that uses the desktop's bell (QApplication::beep) at start. Until
// then the terminal bell character is written to standard error.

#include <functional>

#include "platform/sys/Seam.h"

namespace sys {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// Calls the given function for each beep; without one it rings the terminal bell.
class SystemBeeper final : public Beeper {
public:
    SystemBeeper() = default;
    explicit SystemBeeper(std::function<void()> bell) : bell_(std::move(bell)) {}
    void beep() override;

private:
    std::function<void()> bell_;
};

class FakeBeeper final : public Beeper {
public:
    void beep() override { ++count_; }
    int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
};

Beeper& beeper();
Beeper* setBeeper(Beeper* replacement);
using ScopedBeeper = ScopedSeam<Beeper>;

// Beeps `times` times, one after another.
void beep(int times = 1);

}  // namespace sys
