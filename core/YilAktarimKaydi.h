#pragma once
// The last step of a year roll-over, kept as a record in the new year's
// folder so that a roll-over stopped at any moment (killed, a power cut)
// leaves either the old state or the whole new one.
//
// The roll-over first makes the new year file whole under a temporary name.
// Writing the record (whole, on the disk) is the moment it counts as done;
// before it nothing of the new year has changed. The record names that file
// and holds the new year's settings row; its steps (the settings row
// replaced, the file given its name, the record removed) can each be done
// again, so whoever finds the record carries them out: the roll-over itself,
// or, when it was stopped, the next opening of that year (before any of its
// files is opened or its settings are read).

#include "platform/db/Value.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace core {

struct YilAktarimKaydi {
    QString yil;      // the new school year
    QString gecici;   // the new year file under its temporary name (full path)
    // The new year's settings row, column by column (Sb_Yil included).
    QList<std::pair<QString, db::Value>> sabitSatiri;
};

// Where the record of a year lies ("" when the year is not valid).
QString YilAktarimKaydiYolu(const QString& ogretimYili);

// Writes the record (and first waits until the temporary file is on the
// disk). False when it could not be written; nothing has changed then.
bool YilAktarimKaydiYaz(const YilAktarimKaydi& kayit);

// Carries out the record of the year when there is one; `adim` (may be
// empty) is told "sabit" before the settings row is written, "ad" before the
// file takes its name and "son" before the record goes. True when there was
// a record. Throws db::Error / sys::SysError when a step fails: the record
// stays for the next opening.
bool YilAktariminiBitir(const QString& ogretimYili, const std::function<void(const QString&)>& adim = {});

// For process tests: a process whose KONAKLIK_KESME_NOKTASI names this step
// ends at once, as a kill would end it.
void KesmeNoktasi(const QString& adim);

}  // namespace core
