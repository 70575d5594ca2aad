#pragma once
// The shared dialogs as the room screens use them: the approval blocks of a
// list and the student picker.

#include <QString>

class QWidget;

namespace rooms {

// Loads the stored approval choice of a list (six-block dialog) into the
// shared approval blocks, without showing anything.
void OnaylariHazirla(const QString& liste, int blokSayisi = 3);
// Shows the approval dialog of a list; the choice is stored and in force.
void OnayDialogu(QWidget* sahip, const QString& liste, int blokSayisi = 3);
// Shows the student picker; the boarding number taken with OK, 0 otherwise.
qint64 OgrenciSec(QWidget* sahip);

}  // namespace rooms
