#pragma once
// The shared dialogs as the room screens use them: the approval blocks of a
// list and the student picker.

#include <QString>

class QWidget;

namespace rooms {

// Loads the stored approval choice of a list (six-block dialog) into the
// shared approval blocks, without showing anything. `dugum` is the menu node
// of the calling screen: only its write right lets the choice be stored.
void OnaylariHazirla(const QString& dugum, const QString& liste, int blokSayisi = 3);
// Shows the approval dialog of a list; the choice is in force for the
// print, and stored with the write right of `dugum`.
void OnayDialogu(QWidget* sahip, const QString& dugum, const QString& liste, int blokSayisi = 3);
// Shows the student picker; the boarding number taken with OK, 0 otherwise.
qint64 OgrenciSec(QWidget* sahip);
// The same over the students of the year file named by the flag ("" the
// KONAKLIK.MDB of the year, "A" the archive); what the picker keeps for its
// other callers comes back afterwards.
qint64 OgrenciSec(QWidget* sahip, const QString& arsivBayragi);

}  // namespace rooms
