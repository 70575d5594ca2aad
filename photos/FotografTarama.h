#pragma once
// The picture work of the photo capture screen, apart from its window: a
// full-size picture from which every crop is cut, the fitted working copy the
// screen shows (kept as a scratch JPEG that every slider step starts from
// again), the crop, and the save as the student's photo file.
//
// The two scratch files (the last scanned picture and the fitted working
// copy) live in a folder of their own under the system's temporary folder,
// made for this object and removed with it.

#include "students/FotografIslemleri.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace photos {

class FotografTarama {
public:
    explicit FotografTarama(QSize cerceve = QSize(394, 436));
    ~FotografTarama();

    // The scratch files: the last scanned picture and the fitted working copy.
    QString taramaDosyasi() const;
    QString calismaDosyasi() const;

    // Loads a picture file (its format told by its content) as the full-size
    // picture, fits a copy into the frame and writes that copy to the working
    // file. False when the file holds no readable picture or the working copy
    // could not be written; the pictures are then empty.
    bool dosyaYukle(const QString& yol);
    // A scanned picture: written to the scan file, then loaded like a file.
    bool taramaYukle(const QImage& taranan);
    // Empties every picture (the selection is the screen's own).
    void bosalt();

    // A slider step: the working copy read back from its file, brightness
    // and contrast applied (contrast first when `kontrastOnce`). False when
    // nothing is loaded.
    bool ayarla(int parlaklik, int kontrast, bool kontrastOnce);

    // The crop between two corners of the shown picture, cut from the
    // full-size picture (never from an earlier crop), with brightness then
    // contrast applied. An empty selection keeps the whole picture.
    const QImage& kes(QPointF kose1, QPointF kose2, int parlaklik, int kontrast);

    bool yuklu() const { return !tam_.isNull(); }
    const QImage& tam() const { return tam_; }
    const QImage& gosterilen() const { return gosterilen_; }
    const QImage& kirpilmis() const { return kirpilmis_; }

private:
    QSize cerceve_;
    QTemporaryDir klasor_;
    QImage tam_, gosterilen_, kirpilmis_;
};

// Makes `resim` the photo of student `konaklikNo` in the photo folder of the
// session's year and mode: JPEG (quality 90) written through a temporary
// file renamed to NNNNNNNN.JPG; every other file of that number, whatever its
// letter case or extension, goes afterwards. False with a Turkish message
// naming the file when it could not be written (the old photos then stay).
bool FotografKaydet(qint64 konaklikNo, const QImage& resim, QString* hata = nullptr);
// The same over the photo the screen found when the number was typed
// (`izi`, read with students::FotografIziOku): a photo another copy put
// there, replaced or removed since is asked about through `sor` ("Hayır",
// or no asker, keeps it, and nothing is written). `izi` then holds what is
// there; after a failed write it stays as it was, so that the next try
// compares with what the screen found.
students::FotografSonucu FotografKaydet(qint64 konaklikNo, const QImage& resim, students::FotografIzi& izi,
                                        const core::DegisiklikSorucu& sor, QString* hata = nullptr);

// The student typed into the number box: digits only, compared as a number
// (so "00000123" is student 123). `bulundu` false for text that is no number
// or a number without a student.
struct TaranacakOgrenci {
    bool bulundu = false;
    qint64 no = 0;
    QString adi, soyadi;
};
TaranacakOgrenci OgrenciBul(const QString& metin);

// The number as the photo file names it: eight digits with leading zeros.
QString SekizHane(qint64 no);

}  // namespace photos
