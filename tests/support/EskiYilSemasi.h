#pragma once
// A year file of the older layout, for tests of the upgrade and of what
// runs it: no Ogr_Turu but the six boarding flags, A_Ogr_EvciDurum, a
// 30-character department, no Okul_Turu, the old study-hall tables
// (EtudAciklama, Etud) instead of EtutOgrencileri, and the old relation.

#include "core/Sema.h"

namespace testsupport {

core::sema::Veritabani EskiYilSemasi();

}  // namespace testsupport
