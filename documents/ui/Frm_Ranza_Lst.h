#pragma once
// "Ranza Kimlik Kartı Basımı": bunk identity cards for the ticked students
// of the boarding list, full size or, with "Kimlik Boyutunda Bas",
// identity-card size. The place lists offer dormitory rooms only; the
// students are not filtered by room kind. The screen centres itself again
// whenever it comes back from a window of the program (the picker, a
// preview) and puts the focus into the number box.

#include "documents/ui/BelgeListeFormu.h"

#include <memory>

class QCheckBox;

namespace documents {

class KartRaporu;

class Frm_Ranza_Lst : public BelgeListeFormu {
    Q_OBJECT
public:
    explicit Frm_Ranza_Lst(QString dugum = QStringLiteral("L3"), QWidget* parent = nullptr);

    QCheckBox* chk_kimlik;

    // The layout "Liste Al" shows over the grid.
    std::unique_ptr<KartRaporu> Kart() const;

protected:
    void ListeAl() override;
    void changeEvent(QEvent* e) override;

private:
    bool icPencereden_ = false;  // lost the activation to another window of the program
};

}  // namespace documents
