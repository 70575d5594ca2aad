/*
 * Rings through the installed beeper, or the built-in one while the current pointer is null.
 */
#include "platform/sys/Beeper.h"

#include <cstdio>

namespace sys {

void SystemBeeper::beep()
{
    if (bell_) {
        bell_();
        return;
    }
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

namespace {
SystemBeeper systemBeeper;
Beeper* currentBeeper = nullptr;
}  // namespace

Beeper& beeper()
{
    return currentBeeper ? *currentBeeper : systemBeeper;
}

Beeper* setBeeper(Beeper* replacement)
{
    Beeper* previous = currentBeeper ? currentBeeper : &systemBeeper;
    // The built-in beeper is stored as null, so handing back the pointer returned here restores
    // the earlier state.
    currentBeeper = (replacement == &systemBeeper) ? nullptr : replacement;
    return previous;
}

void beep(int times)
{
    for (int i = 0; i < times; ++i)
        beeper().beep();
}

}  // namespace sys
