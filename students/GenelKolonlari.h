#pragma once
// What the general row's column table shares with the student form: the
// state of the two check boxes that can be greyed.

#include "students/OgrenciKaydi.h"

namespace students {

// The meal and transport boxes can be greyed. Their state is kept as the
// form's check value: 0 unticked, 1 ticked, 2 greyed. `isaret` is true for
// any state but unticked; `konum` is 2 while the box is greyed and -1
// otherwise, so a plain check box stays a plain one, and clearing `isaret`
// unticks a greyed box too.
int OnayDurumu(const KontrolDegeri& kutu);
void OnayDurumuKoy(KontrolDegeri& kutu, int durum);

}  // namespace students
