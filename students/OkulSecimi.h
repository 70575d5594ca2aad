#pragma once
// The school of the student form: the choice in "Cmb_Okul" writes the
// school's number into "txtOgr_Okul_No" and refills the school's departments
// ("w_ogr_bolumu") and fields ("w_ogr_alani"), each list an empty entry with
// item number 0 followed by the school's rows carrying their numbers.

#include "platform/db/Database.h"
#include "students/OgrenciKaydi.h"

namespace students {

// What choosing a school does: looks the school up by the trimmed name of
// the selected "Cmb_Okul" item; when found its Okul_No goes into
// "txtOgr_Okul_No" (otherwise the box keeps what it holds); then the
// department and field lists are refilled for the number in that box.
void OkulSec(db::Database& v, OgrenciKaydi& kayit);

// The departments (BOLUMLER) and fields (ALANLAR, rows with a name only) of
// the school whose number is in "txtOgr_Okul_No", in their order; entry 0,
// the empty one, is selected.
void BolumEkle(db::Database& v, OgrenciKaydi& kayit);
void AlanEkle(db::Database& v, OgrenciKaydi& kayit);

// Selects the first department and field entries whose item numbers are
// `kayitliBolumNo` and `kayitliAlanNo`; a list without such an entry keeps
// its selection.
void BolumAlanSec(OgrenciKaydi& kayit);

}  // namespace students
