#pragma once
// The meal tickets' people: a row of the ticket grid (columns 2..5: number,
// "name surname", name, surname) for a boarding student of the list query
// or for a member of staff.

#include <QStringList>
#include <vector>

namespace db { class Database; class Recordset; }

namespace documents {

// Columns 2..5 of a student row of the boarding list query.
QStringList YemekFisiOgrenciSatiri(db::Recordset& rs);
// Every member of staff (no condition, the table's order), columns 2..5.
std::vector<QStringList> YemekFisiGorevlileri(db::Database& v);

}  // namespace documents
