#pragma once
// "Dersaneye Giden Öğrencilerin Listesi": the students who attend a
// tutoring centre, listed from the current year's KONAKLIK.MDB as the screen
// opens (whatever the archive mode); a header click sorts by that column;
// "&Liste Al" prints every grid row through ar_dershane with the list date.

#include "platform/forms/Dialog.h"

#include <QPushButton>
#include <memory>

namespace common { class ListeTarihiDenetimi; }
namespace forms { class DateBox; }
namespace grid {
class Grid;
class GridView;
}

namespace documents {

class DershaneRaporu;

class lst_dersane : public forms::Dialog {
    Q_OBJECT
public:
    explicit lst_dersane(QString dugum = QStringLiteral("L10"), QWidget* parent = nullptr);
    ~lst_dersane() override;

    grid::GridView* spread;
    forms::DateBox* msk_tarih;
    QPushButton* liste_al;
    QPushButton* Cmd_Cikis;

    grid::Grid& liste() const;
    void OgrenciGetir();
    std::unique_ptr<DershaneRaporu> RaporHazirla();
    // A valid date (or, when leaving the box, the empty mask); otherwise
    // "Yanlış Tarih" and the focus goes back to the box (false).
    bool TarihiDenetle(bool bosOlabilir);

private:
    QString dugum_;
    common::ListeTarihiDenetimi* tarihDenetimi_;
};

}  // namespace documents
