#pragma once
// The bunk identity cards of the bunk-card screen's grid:
// "AR_Ranza_Kimlik_Karti" the full-size card (two across, three rows a
// page) and "AR_Ranza_Kimlik_Karti_Kucuk" the identity-card-size one (two
// across, five rows a page). One card for each ticked row: the school's
// name, "YATAKHANE KARTI", the photo, the boarding number, first name,
// surname, class, room, bed and locker, and the principal's name.
//
// Grid columns read: 1 tick, 2 boarding number, 4 first name, 5 surname,
// 6 class, 7 room, 8 bed, 9 locker.

#include "documents/KartRaporu.h"

namespace documents {

class RanzaKartiRaporu : public KartRaporu {
public:
    inline static const QString kBaslik = QStringLiteral("Ranza Kimlik Kartı");

    explicit RanzaKartiRaporu(const grid::Grid& g);
};

class RanzaKartiKucukRaporu : public KartRaporu {
public:
    explicit RanzaKartiKucukRaporu(const grid::Grid& g);
};

}  // namespace documents
