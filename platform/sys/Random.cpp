/*
 * Numbers come from one process-wide source: callers go through random(), which uses the operating
 * system's generator until setRandom() swaps in another.
 */
#include "platform/sys/Random.h"

#include <QRandomGenerator>
#include <algorithm>

namespace sys {

// The upper end is widened to 64 bits because highest + 1 would overflow an int at INT_MAX.
int SystemRandom::between(int lowest, int highest)
{
    if (highest <= lowest)
        return lowest;
    // bounded() takes an exclusive upper end.
    return static_cast<int>(QRandomGenerator::system()->bounded(static_cast<qint64>(lowest),
                                                                static_cast<qint64>(highest) + 1));
}

int FakeRandom::between(int lowest, int highest)
{
    ++calls_;
    if (script_.isEmpty())
        return lowest;
    const int value = script_.takeFirst();
    return std::clamp(value, lowest, std::max(lowest, highest));
}

namespace {
SystemRandom systemRandom;
Random* currentRandom = nullptr;
}  // namespace

Random& random()
{
    return currentRandom ? *currentRandom : systemRandom;
}

Random* setRandom(Random* replacement)
{
    Random* previous = currentRandom ? currentRandom : &systemRandom;
    // Null stands for the system source, so handing back &systemRandom restores the default.
    currentRandom = (replacement == &systemRandom) ? nullptr : replacement;
    return previous;
}

}  // namespace sys
