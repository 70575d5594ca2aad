/*
 * Ends the process through one replaceable ender, either at once or, with the fake, by recording
 * the request and normally throwing.
 */
#include "platform/sys/ProgramEnder.h"

#include <cstdio>
#include <cstdlib>

namespace sys {

void SystemProgramEnder::endNow(int exitCode)
{
    // Messages already written should still reach the log; nothing else is saved.
    std::fflush(stdout);
    std::fflush(stderr);
    // Runs no destructors or atexit handlers and need not flush streams, hence the flushes above.
    std::_Exit(exitCode);
}

void FakeProgramEnder::endNow(int exitCode)
{
    // Recorded before the throw, so a test can read both values after catching it.
    ++count_;
    lastExitCode_ = exitCode;
    if (throws_)
        throw ProgramEnded(exitCode);
}

namespace {
SystemProgramEnder systemEnder;
ProgramEnder* currentProgramEnder = nullptr;
}  // namespace

ProgramEnder& programEnder()
{
    return currentProgramEnder ? *currentProgramEnder : systemEnder;
}

ProgramEnder* setProgramEnder(ProgramEnder* replacement)
{
    ProgramEnder* previous = currentProgramEnder ? currentProgramEnder : &systemEnder;
    // The system ender is stored as nullptr, so handing back the returned pointer restores the
    // default.
    currentProgramEnder = (replacement == &systemEnder) ? nullptr : replacement;
    return previous;
}

void endProgramNow(int exitCode)
{
    programEnder().endNow(exitCode);
}

}  // namespace sys
