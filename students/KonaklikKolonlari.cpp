// The boarding row's columns: placement, home-leave flags, aid and fees, then
// school, aid received, years stayed, health, leaving, free-boarding right and
// home-leave days.
#include "students/KolonTablosu.h"

namespace students {

const KolonTablosu& KonaklikKolonlari()
{
    static const KolonTablosu t = [] {
        KolonTablosu k;
        k.tablo = QStringLiteral("OgrenciKonaklik");
        k.anahtar = QStringLiteral("A_Ogr_Konaklik_No");
        return k;
    }();
    return t;
}

}  // namespace students
