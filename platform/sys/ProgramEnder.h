#pragma once
// Ending the program at once: the process stops without closing windows in
// order and without saving anything. Tests install FakeProgramEnder, which
// records the end and throws ProgramEnded so that, as in the real program,
// the caller's next statement never runs.

#include <exception>

#include "platform/sys/Seam.h"

namespace sys {

class ProgramEnder {
public:
    virtual ~ProgramEnder() = default;
    // Never returns normally.
    [[noreturn]] virtual void endNow(int exitCode) = 0;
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
    [[noreturn]] void endNow(int exitCode) override;
    bool ended() const { return count_ > 0; }
    int count() const { return count_; }
    int lastExitCode() const { return lastExitCode_; }

private:
    int count_ = 0;
    int lastExitCode_ = 0;
};

ProgramEnder& programEnder();
ProgramEnder* setProgramEnder(ProgramEnder* replacement);
using ScopedProgramEnder = ScopedSeam<ProgramEnder>;

// Ends the program through the current ender.
[[noreturn]] void endProgramNow(int exitCode = 0);

}  // namespace sys
