#pragma once
// "&Sil" of the student form: deletes the loaded student with every row that
// hangs on his boarding number from the file of the archive mode, and his
// photo from the photo folder of that mode.
//
// The order: the write right of the form's node, the loaded-student check,
// the question, the rows in one transaction (see OgrenciSil), then the photo files
// of the number (whatever their extension, so that no later student of that
// number shows this one's picture). A refused or failed delete leaves rows
// and photo in place and says why.

#include "core/KayitBildirimi.h"
#include "students/KomutBaglami.h"

namespace students {

inline constexpr QStringView kSilmeSorusu = u"Seçilen öğrenci silinecektir. İşleme devam edilsin mi?";

// Asks through sys::prompter() (the write right, the question, a change
// another copy made); what the delete tells is answered, for the screen to
// show (common::Bildir): `kaydedildi` when the rows are gone (the form
// empties itself and forgets the student), also when another copy deleted
// him first (told so); refused with the reason otherwise ("" after "Hayır"
// or without the right, whose box was shown already). The student's two
// rows go through the one save of loaded records, each by the identity the
// form loaded it with: one another copy changed since is asked about
// ("Hayır" keeps the student), and a student deleted and registered again
// under the number is another one: nothing of his is deleted, and the clerk
// is told (BaskaOgrenciMesaji). What else hangs on the number goes in the
// same transaction, only while the number holds no student any more.
core::KayitBildirimi OgrenciSil(const KomutBaglami& b);

// The number the form loaded now holds another student (the loaded one was
// deleted and another registered under it meanwhile).
QString BaskaOgrenciMesaji(qint64 no);

// Deletes every photo file of the number in the folder of the session's
// year and mode (NNNNNNNN with any extension). False with the file named
// when one could not be deleted.
bool FotografDosyalariniSil(qint64 konaklikNo, QString* hata = nullptr);

}  // namespace students
