#pragma once
// The last step of a year roll-over: the new year file takes its name and
// the new year's settings row replaces the old one, as one. The file is
// placed through the program's placing journal (platform/sys/
// TopluYerlestirme.h) and the settings row rides in it as its note: once the
// journal is on the disk the roll-over counts as done, and whoever finds it
// (the roll-over itself, or the next start of the program, whatever year it
// opens) places the file and writes the row; before it nothing of the new
// year has changed.

#include "platform/db/Value.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <utility>

namespace core {

// The note that carries the new year's settings row (column by column,
// Sb_Yil included).
QJsonObject YilAktarimNotu(const QString& ogretimYili, const QList<std::pair<QString, db::Value>>& sabitSatiri);

// Whether a note read from a journal is a roll-over's, well formed (a valid
// year, plain column names).
bool YilAktarimNotuGecerli(const QJsonObject& not_);

// Writes the settings row of the note, replacing the year's row (can be
// done again). "" when it was written, else why not, in Turkish.
QString YilAktarimNotunuUygula(const QJsonObject& not_);

// Where older versions of the program kept the record of a stopped
// roll-over, in the year's folder ("" when the year is not valid).
QString EskiYilAktarimKaydiYolu(const QString& ogretimYili);

}  // namespace core
