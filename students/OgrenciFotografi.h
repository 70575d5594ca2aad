#pragma once
// A student's photo file: NNNNNNNN.JPG in the photo folder of the school
// year and archive mode (Data/Fotograf/<year> or Data/FotografArsiv/<year>),
// found without regard to letter case, recognised by content (JPEG or BMP).

#include <QImage>
#include <QString>

namespace students {

// The picture of the student in the folder of the session's mode: the first
// file named with the 8-digit number and any extension. Null when none or
// unreadable; `yol` gets the file found.
QImage FotografYukle(qint64 konaklikNo, QString* yol = nullptr);
// The same from the photo folder of the year file named by the flag ("A" the
// archive, anything else KONAKLIK.MDB's), whatever the session's mode.
QImage FotografYukle(qint64 konaklikNo, const QString& arsivBayragi, QString* yol = nullptr);

// Writes the picture as JPEG data (quality 90) under NNNNNNNN.JPG in the
// photo folder of the session's mode, through a temporary file renamed over
// the old one (owner-only); every other file of the number, whatever its
// letter case or extension, goes afterwards (readers take the first). The
// one save of a photo file: the folder is reached from the data root down,
// never through a link, and anything under a name of the number that is no
// plain file (a FIFO, a link, a folder) is refused, named and left as it
// is, never replaced. False with a Turkish message naming the file when it
// could not be written (the old photos then stay).
bool FotografYaz(qint64 konaklikNo, const QImage& resim, QString* hata = nullptr);

}  // namespace students
