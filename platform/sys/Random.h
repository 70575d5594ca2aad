#pragma once
// Random numbers behind a seam, so a test can script the next values.

#include <QList>

#include "platform/sys/Seam.h"

namespace sys {

class Random {
public:
    virtual ~Random() = default;
    // A whole number in [lowest, highest]; lowest <= highest.
    virtual int between(int lowest, int highest) = 0;
};

class SystemRandom final : public Random {
public:
    int between(int lowest, int highest) override;
};

// Hands out the scripted values in order (each clamped into the asked range),
// then the lowest value of the range once the script is used up.
class FakeRandom final : public Random {
public:
    FakeRandom() = default;
    explicit FakeRandom(QList<int> script) : script_(std::move(script)) {}
    void push(int value) { script_.append(value); }
    int between(int lowest, int highest) override;
    int calls() const { return calls_; }

private:
    QList<int> script_;
    int calls_ = 0;
};

Random& random();
Random* setRandom(Random* replacement);
using ScopedRandom = ScopedSeam<Random>;

}  // namespace sys
