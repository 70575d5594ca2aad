#pragma once
// What the room screens need of the sign-in state and of the shared dialogs:
// the write-right checks, and seams for the approval dialog and the student
// picker, which the program wires to the shared dialogs at start.

#include <QString>
#include <functional>

class QWidget;

namespace rooms {

// True when the signed-in user holds the write right of the menu node.
bool YazmaHakkiVar(const QString& dugum);
// The check added where a screen wrote without one: without the right shows
// "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"
// titled "Uyarı".
bool YazmaYetkisiniSor(const QString& dugum);
// The check of the short dialog: sets YazmaYetkisi and, without the right,
// shows "Programda değişiklik yapma yetkiniz yok!" / "Sistem yetkilisiyle
// görüşünüz." with the information icon.
bool DegisiklikYetkisiVarmi(const QString& dugum);

struct OdaServisleri {
    // Loads the stored approval choice of a list into OnayBloklari.
    std::function<void(const QString& liste, int blokSayisi)> onaylariHazirla;
    // Shows the approval dialog of a list and stores the choice.
    std::function<void(QWidget* sahip, const QString& liste, int blokSayisi)> onayDialogu;
    // Shows the student picker; the chosen boarding number, 0 when none.
    std::function<qint64(QWidget* sahip)> ogrenciSec;
};
OdaServisleri& servisler();

}  // namespace rooms
