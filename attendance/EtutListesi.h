#pragma once
// The seating lists of the study halls: the study rooms (kind 'E') with a
// tick each, and the seated students of the ticked rooms, hall by hall in
// the halls' order and within a hall in seat order, each with a tick. The
// layouts print the ticked students of that grid. Reading only: the seats
// are assigned on the study-hall seating screen.

#include "platform/db/Database.h"

#include <QString>

namespace grid { class Grid; }

namespace attendance {

// Columns of the hall grid.
enum EtutSalonuSutunu { kSalonTik = 1, kSalonBina, kSalonKat, kSalonOda, kSalonAciklama, kSalonEtiket };
// Columns of the student grid.
enum EtutListesiSutunu {
    kListeTik = 1, kListeNo, kListeAdiSoyadi, kListeSinif, kListeBina, kListeKat, kListeOda,
    kListeEtiket, kListeEtutBina, kListeEtutKat, kListeEtutOda
};

void EtutSalonGridiniHazirla(grid::Grid& g);
void EtutOgrenciGridiniHazirla(grid::Grid& g);

// The study rooms of the year file `v`, sorted by building, floor and room
// as texts, every row ticked.
void EtutSalonlariniYukle(db::Database& v, grid::Grid& salonlar);
// The seated students of the ticked halls, every row ticked. A seat whose
// student has no boarding row is left out.
void EtutOgrencileriniYukle(db::Database& v, const grid::Grid& salonlar, grid::Grid& liste);

// Ticks (or unticks) every row of a grid's tick column.
void TumunuIsaretle(grid::Grid& g, bool isaretli);

}  // namespace attendance
