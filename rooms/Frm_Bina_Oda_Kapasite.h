#pragma once
// "Bina / Oda Kapasite Listesi": every room with capacity, placed students
// and free places, printed through Act_Bina_Kapasite.

#include "platform/forms/Dialog.h"

namespace grid { class Grid; class GridView; }

namespace rooms {

class Frm_Bina_Oda_Kapasite : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the menu node whose write right stores the approval choice.
    explicit Frm_Bina_Oda_Kapasite(QWidget* parent = nullptr, QString dugum = QStringLiteral("L2"));
    grid::Grid& izgara() const;
    void ListeAl();

private:
    QString dugum_;
    grid::GridView* vagoster_ = nullptr;
};

}  // namespace rooms
