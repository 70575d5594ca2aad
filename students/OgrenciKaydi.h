#pragma once
// One boarding student as the student form holds him: what its controls hold
// (box texts, list items and positions, item numbers, check states, the
// picture), the form-level values the save and the shows set and read, and
// a copy of the controls as the last show left them.
//
// The form only copies its widgets to and from this value; the save, the
// shows, the free-place lists and the bulk archive run work on it without a
// window. Controls are named as on the form, array elements with their index
// in brackets: "txtKonaklik(6)", "Cmb_Oda_Bilgileri(3)", "txtSaglik(11)".

#include "platform/db/Value.h"
#include "students/FotografIslemleri.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace students {

// One control. Which members matter depends on its kind:
//  - text box, masked box, editable combo: `metin`;
//  - list (pick only): `ogeler`, `konum`, and `ogeNolari` where the list
//    carries item numbers (department, field); `metin` is then the text of
//    the selected item ("" with none), kept in step by `sec`;
//  - check box, option button: `isaret`.
struct KontrolDegeri {
    QString metin;
    QStringList ogeler;
    QList<qint64> ogeNolari;  // empty, or as long as `ogeler`
    int konum = -1;           // selected item, -1 none
    bool isaret = false;
    bool gorunur = true;

    // Selects item i (-1 none) and sets `metin` to its text.
    void sec(int i);
    // Item number of the selected item; 0 with none or without numbers.
    qint64 seciliOgeNo() const;
    // Empties the list (items, numbers, selection, text).
    void listeyiBosalt();
    // Appends an item (with its number when the list carries numbers).
    void ogeEkle(const QString& oge, qint64 no = 0);
};

// Equality of what a control holds for the save: text, selection, item
// number of the selection and check state; the items offered do not count.
bool AyniDeger(const KontrolDegeri& a, const KontrolDegeri& b);

struct OgrenciKaydi {
    QMap<QString, KontrolDegeri> kontroller;

    // The control of that name, made empty on first use.
    KontrolDegeri& operator[](const QString& ad) { return kontroller[ad]; }
    // Read access without making the control ("" / -1 / false when absent).
    KontrolDegeri kontrol(const QString& ad) const { return kontroller.value(ad); }
    QString metin(const QString& ad) const { return kontroller.value(ad).metin; }

    // The picture of the photo box (null: the box is empty) and whether it
    // was put there since the last show (a new picture to be written).
    QImage fotograf;
    bool fotografYeni = false;
    // The student's photo file as the last show found it: a new picture is
    // written over it only while it is still so (another copy's is asked
    // about). A failed write leaves it as it was.
    FotografIzi fotografIzi;
    // Visibility of "&Fotoğraf Al" and "&Web Cam ile Fotoğraf Çek".
    bool fotografDugmeleriGorunur = true;

    // Form-level values set and read by the save and the shows.
    qint64 aktifKonaklikNo = -1;   // whose rows the delete removes
    qint64 aktifOkulNo = 0;        // whose school row goes to the archive
    QString aktifAyrilmaNedeni;
    qint64 kayitliBolumNo = 0;
    qint64 kayitliAlanNo = 0;

    // The controls as the last show of this student left them; empty when
    // nothing was shown. The save writes back only columns whose controls
    // differ from this copy, so what the user did not touch stays as stored.
    std::optional<QMap<QString, KontrolDegeri>> gosterilen;
    // The number the copy belongs to.
    qint64 gosterilenNo = 0;
    // The stored rows as the last show (or save) read them, table → column →
    // value: the save asks before it writes a field over a value another
    // copy of the program stored since.
    QHash<QString, QHash<QString, db::Value>> yuklenenSatirlar;
    // The identity (row number in the file) of each of those rows, table →
    // number: a student deleted and registered again under the number is
    // another student, whom the save and the delete leave alone.
    QHash<QString, qint64> yuklenenKimlikler;
    // The captions of the controls on the form, naming the fields in that
    // question (a control without one is named by its column).
    QMap<QString, QString> alanAdlari;
    // The last show failed with an error: saving is refused until the
    // student is shown again.
    bool gosterimHatali = false;
};

}  // namespace students
