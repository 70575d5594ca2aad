#pragma once
// "&Sil" of the student form: deletes the loaded student with every row that
// hangs on his boarding number from the file of the archive mode, and his
// photo from the photo folder of that mode.
//
// The order: the write right of the form's node, the loaded-student check,
// the question, the rows in one transaction (kayitsil), then the photo files
// of the number (whatever their extension, so that no later student of that
// number shows this one's picture). A refused or failed delete leaves rows
// and photo in place and says why.

#include "students/KomutBaglami.h"

namespace students {

inline constexpr QStringView kSilmeSorusu = u"Seçilen öğrenci silinecektir. İşleme devam edilsin mi?";

struct SilmeSonucu {
    bool silindi = false;  // the rows are gone: the form empties itself and forgets the student
    QString mesaj;         // shown already; kept for the caller's log and the tests
};

// Asks and reports through sys::prompter().
SilmeSonucu OgrenciSil(const KomutBaglami& b);

// Deletes every photo file of the number in the folder of the session's
// year and mode (NNNNNNNN with any extension). False with the file named
// when one could not be deleted.
bool FotografDosyalariniSil(qint64 konaklikNo, QString* hata = nullptr);

}  // namespace students
