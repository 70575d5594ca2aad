#pragma once
// The program's own number and date formats, outside programs, window
// captions and the progress text.

#include "platform/sys/ProcessRunner.h"

#include <QString>
#include <QStringList>

namespace core {

// Sets the program's own formats (decimal ".", thousands ",", the same for
// money, short date "dd.MM.yyyy") for this process only; the system and the
// user's locale are never changed.
void BolgeselAyarlariYap();

// Starts a program with an argument list (never through a shell) and waits
// for it while the windows stay alive. While another run is waiting nothing
// is started (status FailedToStart), so a second click cannot start the
// work twice. The result says whether it started and how it ended.
sys::RunResult CalistirVeBekle(const QString& program, const QStringList& argumanlar, int zamanAsimiMs = -1);
// The same for the commands older code ran through a batch file.
sys::RunResult KomutDosyasiylaCalistir(const QString& program, const QStringList& argumanlar, int zamanAsimiMs = -1);
// Opens a file or a web address with the desktop's default program; false
// when nothing could open it.
bool DosyaAc(const QString& yolVeyaAdres);

// "(3.7.2) " in front of a caption that does not begin with "(", then `ek`.
QString BaslikaSurumEkle(const QString& baslik, const QString& ek = QString());

// The text of a progress bar: the percentage (fraction x 100, rounded);
// below 0.5 % it shows 1 % unless `tam`; with a caption "45% (caption)".
QString IlerlemeMetni(double kesir, bool tam = false, const QString& baslik = QString());

// Hourglass pointer on and off (no event processing).
void FareBekle();
void FareNormal();

}  // namespace core
