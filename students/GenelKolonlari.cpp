// The general row's columns: identity, school and contact; guardian and
// transfers; civil registry; parents, notes and flags.
#include "students/KolonTablosu.h"

namespace students {

const KolonTablosu& GenelKolonlari()
{
    static const KolonTablosu t = [] {
        KolonTablosu k;
        k.tablo = QStringLiteral("OgrenciGenel");
        k.anahtar = QStringLiteral("Ogr_Konaklik_No");
        return k;
    }();
    return t;
}

}  // namespace students
