#pragma once
// The locker cards of the locker-card screen's grid: "Act_Dolap_Karti" the
// full-size card (two across, three rows a page) and
// "Act_Dolap_Karti_Kucuk" the identity-card-size one (two across, five
// rows a page). One card for each ticked row: the school's name, "DOLAP
// KARTI", the photo, the boarding number, first name, surname, class, room
// and locker, and the principal's name.
//
// Grid columns read: 1 tick, 2 boarding number, 4 first name, 5 surname,
// 6 class, 7 room, 8 locker.

#include "documents/KartRaporu.h"

namespace documents {

class DolapKartiRaporu : public KartRaporu {
public:
    inline static const QString kBaslik = QStringLiteral("Dolap Karti");

    explicit DolapKartiRaporu(const grid::Grid& g);
};

class DolapKartiKucukRaporu : public KartRaporu {
public:
    explicit DolapKartiKucukRaporu(const grid::Grid& g);
};

}  // namespace documents
