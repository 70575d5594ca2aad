#pragma once
// Duty places (GorevYeri) and numbered duty slots (NobetZaman): the lists the
// screens offer, the slot captions and the refresh number the roster entry
// screen reads when it becomes active again.

namespace duty {

// What the duty roster entry screen does at its next activation: 2 rebuilds
// its slot list and empties its entry fields, 1 leaves them alone. The slots
// screen and the month views set it to 2; picking a student sets it to 1.
int NobetYenileDurumu();
void NobetYenileDurumunuAyarla(int durum);

}  // namespace duty
