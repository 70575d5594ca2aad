#pragma once
// "Dolap Kartı Basımı": locker cards for the ticked students of the
// boarding list, full size or, with "Kimlik Boyutunda", identity-card size.
// Every student of the range and places is listed (no condition of its
// own); the grid has no focus colours.

#include "documents/ui/BelgeListeFormu.h"

#include <memory>

class QCheckBox;

namespace documents {

class KartRaporu;

class Frm_Dolap_Lst : public BelgeListeFormu {
    Q_OBJECT
public:
    explicit Frm_Dolap_Lst(QString dugum = QStringLiteral("L4"), QWidget* parent = nullptr);

    QCheckBox* chk_kimlik_boyutunda;

    // The layout "Liste Al" shows over the grid.
    std::unique_ptr<KartRaporu> Kart() const;

protected:
    void ListeAl() override;
};

}  // namespace documents
