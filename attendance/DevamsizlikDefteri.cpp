/*
 * Puts a one-letter roll-call code under its footer head and finds the slots of the day-strings
 * that a month or half month covers.
 */
#include "attendance/DevamsizlikDefteri.h"

namespace attendance {

DefterBasligi DefterBasligiBul(QStringView kod)
{
    const QStringView k = kod.trimmed();
    if (k.isEmpty()) return DefterBasligi::Bulunan;
    if (k.size() != 1) return DefterBasligi::Hicbiri;
    switch (k.front().unicode()) {
    case u'D': case u'd':
        return DefterBasligi::Ozursuz;
    case u'İ': case u'i': case u'I': case u'ı': case u'E': case u'e':
        return DefterBasligi::Izinli;
    case u'R': case u'r':
        return DefterBasligi::Raporlu;
    case u'G': case u'g': case u'N': case u'n': case u'C': case u'c':
    case u'S': case u's': case u'F': case u'f': case u'M': case u'm':
        return DefterBasligi::Diger;
    default:
        return DefterBasligi::Hicbiri;
    }
}

DefterDonemi DefterDonemiBul(int ayIndeksi, bool tamGun, bool ilkOnBesGun)
{
    // Every month takes 31 slots, whatever its real length. For October (index 1), second half:
    // day 16, 16 days, first slot 1 * 31 + 16 = 47, so slots 47 to 62.
    const int ilkGun = (tamGun || ilkOnBesGun) ? 1 : 16;
    const int gunSayisi = tamGun ? 31 : (ilkOnBesGun ? 15 : 16);
    return {ilkGun, gunSayisi, ayIndeksi * 31 + ilkGun};
}

}  // namespace attendance
