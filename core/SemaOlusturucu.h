#pragma once
// Turns the schema catalogue into database files through the database layer,
// and dumps a file's schema as text (tests compare two dumps).

#include "core/Sema.h"
#include "platform/db/Database.h"

namespace core::sema {

db::FieldDef AlanTanimi(const Kolon& kolon);
db::IndexDef IndeksTanimi(const Indeks& indeks);
db::RelationDef IliskiTanimi(const Iliski& iliski);

// Makes the table with its columns and indexes (3010 when it exists).
void TabloOlustur(db::Database& veritabani, const Tablo& tablo);

// A new file holding every table and relation of the layout, made in one
// transaction (3204 when the file exists).
db::Database VeritabaniOlustur(const QString& yol, const Veritabani& sema);

// Writes the file when it is missing; true when it exists afterwards.
bool SablonYaz(const QString& yol, const Veritabani& sema);

// The school-program templates in the tool's folder, each written when no
// file of that name (in any letter case) is there: Startup.mdx, Vtl.mdx,
// Ogrenci.mdb, Telnotu.mdx and the tool's empty Startup.mdb. False when one
// could not be written.
bool OkulProgramiSablonlariniYaz(const QString& klasor);

// Tables (by name, case-insensitive order), their columns in order with type,
// size and flags, their indexes and the relations, one line each.
QString SemaDokumu(const db::Database& veritabani);

}  // namespace core::sema
