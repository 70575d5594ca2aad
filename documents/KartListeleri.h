#pragma once
// The rows of the locker-card and bunk-card grids: columns 2 onwards for a
// student of the boarding list query, or of the number search.
//
//   list:   boarding and school number as numbers (a school number that is
//           no number shows 0), names and class trimmed, places as stored
//           (Null empty);
//   search: every value trimmed as stored.
//
// Locker grid: 2 boarding number, 3 school number, 4 first name,
// 5 surname, 6 class, 7 room, 8 locker. Bunk grid: the same with 8 bed and
// 9 locker.

#include <QStringList>

namespace db { class Recordset; }

namespace documents {

QStringList DolapKartiSatiri(db::Recordset& rs, bool numaraAramasi);
QStringList RanzaKartiSatiri(db::Recordset& rs, bool numaraAramasi);

}  // namespace documents
