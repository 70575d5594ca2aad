#pragma once
// What the photo box of the student form does to files: reading a chosen
// picture, the temporary file of a webcam capture, removing the student's
// photo and putting a captured picture in its place. No windows here; the
// rights and current-student checks are the caller's.

#include <QImage>
#include <QString>
#include <QTime>

namespace students {

// The picture in a file, its format taken from the content (a bitmap under
// ".jpg" loads too). Null when the file holds no picture we can read.
QImage ResimDosyasiOku(const QString& yol);

// The webcam's temporary capture file: "tmp" + hh_mm_ss + ".bmp" in the
// system's temporary folder (two captures in one second share the name).
QString GeciciCekimDosyasi(const QTime& saat);

// Deletes the photo file the form shows for the student (the first file of
// the 8-digit number with any extension, in the folder of the session's
// mode). Answers the path deleted, "" when the student had none.
QString FotografDosyasiniSil(qint64 konaklikNo);

// Makes `resim` the student's photo: written as NNNNNNNN.JPG through a
// temporary file renamed over the old one; a photo file of another
// extension that the form would show before it goes. False with a Turkish
// message naming the file when the picture could not be written (the old
// photo then stays as it was).
bool FotografDegistir(qint64 konaklikNo, const QImage& resim, QString* hata = nullptr);

}  // namespace students
