#pragma once
// The protected columns of each record kind, per list set, in the order they
// are deciphered (a column named twice is deciphered twice).

#include <QStringList>

namespace cozucu {

// Kinds 0..5 and list sets 0/1. nullptr where a set has no list for the kind
// (set 0 has none for kind 5).
const QStringList* KorumaliAlanlar(int listeSeti, int tur);
const QStringList* EkKorumaliAlanlar(int listeSeti, int tur);

}  // namespace cozucu
