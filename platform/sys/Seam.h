#pragma once
// A swappable process-wide service (clock, random numbers, beeper, ...).
//
// Each seam keeps one current instance. Production code asks for it through
// its accessor (sys::clock(), sys::random(), ...); tests put a fake in place
// for the length of a scope with ScopedSeam and get the real one back after.

namespace sys {

template <class T>
class ScopedSeam {
public:
    using Setter = T* (*)(T*);
    ScopedSeam(Setter set, T& replacement) : set_(set), previous_(set(&replacement)) {}
    ~ScopedSeam() { set_(previous_); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    Setter set_;
    T* previous_;
};

}  // namespace sys
