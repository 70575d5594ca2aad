#pragma once
// The maintenance of the database files: the settings database and the year
// database of every school year of the institution. Each file is checked by
// SQLite itself (integrity check), then either compacted (VACUUM) or, when
// the check fails, rebuilt by copying every readable table into a new file
// (dump and reload); the damaged original stays beside it as a copy. After
// that its tables are compared with those of its template: a missing table
// marks the file damaged, and it can be put back from one of the backups.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace maintenance {

struct BakimDosyasi {
    QString yil;   // "" for the settings database
    QString ad;    // "STARTUP.MDB" or "KONAKLIK.MDB"
    QString yol;
    QString sablon;
};

// The settings database first, then each year's KONAKLIK.MDB, oldest first;
// missing files are passed over.
QList<BakimDosyasi> BakimDosyalari();

struct OnarimSonucu {
    bool tamam = false;       // the file is a sound database afterwards
    bool yeniden = false;     // it had to be rebuilt
    QString mesaj;            // why not, naming the file
};

// Integrity check, then VACUUM, or dump and reload into a new file that
// replaces the damaged one (kept as "<name>.<yyyyMMdd-HHmmss>.BOZUK").
OnarimSonucu DosyayiOnar(const QString& yol);

// True when the file has the shape of the template: every table of it with
// its columns and keys, nothing of its own the program never makes (a
// trigger, a view), a layout this build opens (db::shapeDifference, the
// check the database layer makes at every opening). A file that is no
// database, or a missing template, gives false; `neden`: the difference.
bool TablolariKarsilastir(const QString& yol, const QString& sablon, QString* neden = nullptr);

// True when SQLite opens the file and finds it sound (integrity check),
// read only; an empty file, a text or a damaged database gives false.
bool DosyaSaglam(const QString& yol);

struct BakimYedegi {
    QString ad;
    QString yol;
    QDateTime tarih;
};
// The backups of the default backup folder that hold the file at their root
// (a year database only from archives of its own year), newest first.
QList<BakimYedegi> BakimYedekleri(const BakimDosyasi& dosya);

// Puts the file back from the archive: only that entry is unpacked, the
// damaged file is kept beside it as a copy. "" on success, else the message.
QString YedektenYukle(const BakimDosyasi& dosya, const QString& arsivYolu);

}  // namespace maintenance
