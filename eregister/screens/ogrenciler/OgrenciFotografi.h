#pragma once
// Students' photos: the picture the student's general page loaded, taken
// from the page itself (drawn to a canvas, so exactly what the browser
// shows) and kept as a bitmap file 1/fotograf/N/<year>/NNNNNNNN.bmp of the
// tool folder, owner-only, replacing a file of that name.

#include <QImage>
#include <QString>

namespace eregister {

class Tarayici;

// The picture of the <img> whose address is `adres` on the page shown; a
// null image when the page has none, or it did not load.
QImage SayfadakiResim(Tarayici& tarayici, const QString& adres);

struct FotografSonucu {
    bool yazildi = false;
    QString hata;     // Turkish, naming the folder or file; "" when nothing failed
};

// Saves the picture as the student's photo. The school-code folder "1" must
// exist already (the year's database made it); the photo folders below it
// are made one level after the other. A null picture writes nothing. A stale
// tmp.jpg in the tool folder is removed.
FotografSonucu FotografiYaz(const QString& aracKlasoru, const QString& dersYili, qint64 okulNo, const QImage& resim);

}  // namespace eregister
