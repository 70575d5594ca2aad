#pragma once
// The busy pointer. One pointer state for the whole program, set and reset
// in different places: "busy" shows the hourglass when it is not shown yet,
// "normal" brings back the arrow whatever was set before (no counting).
// Hourglass is the scoped form: it gives back the arrow at the end of the
// scope unless the pointer was already busy when the scope began.

namespace forms {

void fareBekle();
void fareNormal();
bool isBusy();

// The same, letting queued drawing run so that the new pointer shows at once
// (input events are held back until the caller returns).
void beklemeBasla();
void beklemeBitir();

class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool wasBusy_;
};

}  // namespace forms
