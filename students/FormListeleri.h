#pragma once
// What the student form's load and its clearing do to the record, without a
// window: the fixed lists with their entries (an entry's position is the code
// stored for it), the suggestion lists of values already stored, the school
// list, and the resets that ready the form for another student.

#include "platform/db/Database.h"
#include "students/OgrenciKaydi.h"

namespace students {

// The form's load: fills every fixed list, the suggestion lists and the
// school list from the open file `v`, and marks that no student is shown.
void FormYukle(OgrenciKaydi& kayit, db::Database& v);

// The suggestion lists refilled on every clearing (tutoring course, school
// came from and went to): an empty entry, then each distinct non-blank value.
void OneriListeleriniDoldur(OgrenciKaydi& kayit, db::Database& v);

// The clearing: empties what describes a student, resets the lists to their
// starting entries and empties the photo; both number boxes, the guardian's
// relation, the identity card's issuing reason, the gender and marital
// options and the free-boarding right keep what they hold.
void KayitTemizle(OgrenciKaydi& kayit);
// The same, refilling the suggestion lists of the clearing from `v`.
void KayitTemizle(OgrenciKaydi& kayit, db::Database& v);

// The bases of the free-boarding right, by stored code (A_DPYHakTipi 0..7;
// 0 has the empty text).
const QStringList& DpyHakKazanmaSekilleri();

}  // namespace students
