#pragma once
// What the photo box of the student form does to files: reading a chosen
// picture, the temporary file of a webcam capture, removing the student's
// photo and putting a captured picture in its place. No windows here; the
// rights and current-student checks are the caller's.

#include "core/KayitPlani.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTime>

namespace students {

// The picture in a file, its format taken from the content (a bitmap under
// ".jpg" loads too). Null when the file holds no picture we can read; then
// with a Turkish message naming the file in `hata` when it is no plain file
// (a FIFO, a device: never waited on) or cannot be read, and when it is a
// JPEG cut short (its lower part would show grey).
// A file larger than kEnBuyukResimDosyasi is no photo: it is refused, named,
// without being read whole.
QImage ResimDosyasiOku(const QString& yol, QString* hata = nullptr);
inline constexpr qint64 kEnBuyukResimDosyasi = qint64(64) << 20;

// Opens the picture file `yol` into `dosya` for reading, when it is a plain
// file (a FIFO or a device under the name is never waited on) no larger
// than kEnBuyukResimDosyasi: else false, with a Turkish message naming the
// file in `hata`.
bool ResimDosyasiniAc(const QString& yol, QFile& dosya, QString* hata = nullptr);

// The webcam's temporary capture file: "tmp" + hh_mm_ss + ".bmp" in the
// system's temporary folder (two captures in one second share the name).
QString GeciciCekimDosyasi(const QTime& saat);

// What the form loaded of a student's photo file (the file it shows: the
// first of the 8-digit number), so that a change can tell whether another
// copy of the program replaced or removed it since. Looked at with lstat: a
// plain file is known by its content, anything else under the name (a
// link, a FIFO, a file that cannot be read) by what lstat tells of it,
// never read; each counts as a photo.
struct FotografIzi {
    qint64 no = 0;          // 0: nothing loaded, nothing to compare
    bool var = false;
    QByteArray ozet;        // the file's bytes, hashed
    bool operator==(const FotografIzi&) const = default;
};
FotografIzi FotografIziOku(qint64 konaklikNo);

// Whether a change of the student's photo file may go on: the file is as
// `izi` found it (or `izi` is of no loaded photo of this student), or the
// clerk answers "Evet" through `sor` to the question about the photo another
// copy put there, replaced or removed since; `ekrandaki` names what the
// change would leave there.
bool FotografDegisikligiSurebilir(qint64 konaklikNo, const FotografIzi& izi, const QString& ekrandaki,
                                  const core::DegisiklikSorucu& sor);

// How a change of the photo file ended.
enum class FotografSonucu {
    Yapildi,        // deleted / written
    Birakildi,      // another copy changed the photo since the load and the clerk kept its photo
    Hata,           // could not be written (the message says why)
};

// Deletes the photo file the form shows for the student (the first file of
// the 8-digit number with any extension, in the folder of the session's
// mode). A photo another copy put there since `izi` was read is asked about
// through `sor` ("Hayır" keeps it); one already gone is left gone. A link or
// an odd file under the name is not deleted: Hata, with a Turkish message
// naming it. `izi` then holds what is there.
FotografSonucu FotografDosyasiniSil(qint64 konaklikNo, FotografIzi& izi, const core::DegisiklikSorucu& sor,
                                    QString* hata = nullptr);

// Makes `resim` the student's photo through FotografYaz (OgrenciFotografi.h):
// NNNNNNNN.JPG written through a temporary file renamed over the old one,
// the number's files of other extensions gone, anything under a name of the
// number that is no plain file refused and named. A photo another copy
// replaced or removed since `izi` was read is asked about through `sor`
// ("Hayır" keeps it). Hata with a Turkish message naming the file when the
// picture could not be written (the old photo then stays as it was). `izi`
// then holds what is there.
FotografSonucu FotografDegistir(qint64 konaklikNo, const QImage& resim, FotografIzi& izi,
                                const core::DegisiklikSorucu& sor, QString* hata = nullptr);

}  // namespace students
