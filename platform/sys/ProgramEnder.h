#pragma once
// Ending the program at once: the process stops without closing windows in
// order and without saving anything. Tests install FakeProgramEnder, which
// records the end and throws ProgramEnded so that, as in the real program,
// the caller's next statement never runs. Where a throw cannot pass (inside
// a Qt event handler reached through a simulated click) the fake can be told
// to record only; code that may run under such a fake returns right after
// asking for the end.

#include <exception>

#include "platform/sys/Seam.h"

namespace sys {

class ProgramEnder {
public:
    virtual ~ProgramEnder() = default;
    // Does not return in the real program.
    virtual void endNow(int exitCode) = 0;
};

class SystemProgramEnder final : public ProgramEnder {
public:
    [[noreturn]] void endNow(int exitCode) override;
};

// Thrown by FakeProgramEnder in place of the process end.
class ProgramEnded : public std::exception {
public:
    explicit ProgramEnded(int exitCode) : exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }
    const char* what() const noexcept override { return "program ended"; }

private:
    int exitCode_;
};

class FakeProgramEnder final : public ProgramEnder {
public:
    // Records the end; throws ProgramEnded unless setThrows(false).
    void endNow(int exitCode) override;
    void setThrows(bool throws) { throws_ = throws; }
    bool ended() const { return count_ > 0; }
    int count() const { return count_; }
    int lastExitCode() const { return lastExitCode_; }

private:
    int count_ = 0;
    int lastExitCode_ = 0;
    bool throws_ = true;
};

ProgramEnder& programEnder();
ProgramEnder* setProgramEnder(ProgramEnder* replacement);
using ScopedProgramEnder = ScopedSeam<ProgramEnder>;

// Ends the program through the current ender.
void endProgramNow(int exitCode = 0);

}  // namespace sys
