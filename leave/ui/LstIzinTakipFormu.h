#pragma once
// "İzin Takip Formu": the home-leave students of the selection panel, ticked
// for a leave-tracking form each. "Ö&nyüz listele" prints the fronts (the
// rules and the student's card with photo), "&Arka Yüz Listele" the backs
// (two ruled tables), in two runs on the same sheets. The return time and
// date the user types into the last two columns print on the card. The
// screen stores nothing.
//
// The sheets of the two runs match: each front run takes a snapshot of the
// ticked rows, and the back run prints one band per card of that snapshot,
// whatever the ticks say by then. Listing anew drops the snapshot.

#include "leave/IzinTakipFormu.h"
#include "leave/IzinTakipFormuRaporu.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;
namespace grid { class Grid; }

namespace leave {

class EvciSecimPaneli;

class LstIzinTakipFormu : public forms::Dialog {
    Q_OBJECT
public:
    // The screen writes nothing, so the opening node guards nothing here.
    explicit LstIzinTakipFormu(const QString& dugum = QStringLiteral("L27"), QWidget* parent = nullptr);

    EvciSecimPaneli* panel;
    QPlainTextEdit* Text1;
    QPushButton* Command1;
    QPushButton* liste_al;
    QPushButton* Cmd_Cikis;

    grid::Grid& spread() const;
    // The cards the two runs print from (the last front run's snapshot).
    const IzinTakipBaskisi& baski() const { return baski_; }

    // The layouts the two buttons preview; none while the grid is empty.
    // The front takes the snapshot anew; the back prints its card count.
    std::unique_ptr<IzinTakipFormuOnyuz> OnyuzHazirla();
    std::unique_ptr<IzinTakipFormuArkaYuz> ArkaYuzHazirla();
    void Command1_Click();
    void liste_al_Click();

private:
    IzinTakipBaskisi baski_;
};

}  // namespace leave
