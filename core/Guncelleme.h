#pragma once
// Schema upgrades of the settings and year databases. They carry no version
// number: every step tests whether its column, table or index is there and
// adds only what is missing, so a run on an up-to-date file changes nothing
// and writes nothing (a read-only file is fine). Each upgrade stage runs in
// one transaction: it happens whole or not at all.

#include "platform/db/Database.h"

#include <QString>

namespace core {

// Settings database: the newer SabitBilgiler columns, their Null defaults,
// and ETUTSAAT made and seeded when missing. Throws db::Error when a step
// fails; the file stays as it was.
void SabitMdb_Guncelle(const QString& yol);
// The same, reporting a failure through the common error box
// ("SabitMdb_YeniAlanEkle"); false when the file could not be upgraded.
bool SabitMdb_YeniAlanEkle(const QString& yol);

// Year or archive database: both stages of the year upgrade with the
// one-time conversions of older files. No file at the path: nothing.
// Throws db::Error when a step fails (the file stays as it was), or
// IslemIptal after its own box for the conversions of the second stage.
void YilMdb_YeniAlanEkle(const QString& yol);

// Second stage on an open handle, inside the caller's transaction.
void ALAN_EKLE_KONAKLIK(db::Database& v, const QString& yol);

// Copies the year folder's files into Versiyon323/D_yyyymmdd_hhmmss before
// an older file is converted: KONAKLIK.MDB with ARSIV.MDB beside it, or, for
// an archive file whose old columns are about to be dropped, ARSIV.MDB.
// Returns the backup folder.
QString Versiyon323Yedekle(const QString& yol);

// Study-hall migration of older files: rooms of EtudAciklama become study
// rooms ('E'), the seats of Etud go into EtutOgrencileri, the old tables
// are dropped. All or nothing; a failure shows its box and leaves the old
// tables for the next run.
void ETUT_ICIN_ODA_TURU_GUNCELLE(db::Database& v);

}  // namespace core
