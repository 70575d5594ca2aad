#include "students/OgrenciKaydi.h"

namespace students {

void KontrolDegeri::sec(int i)
{
    konum = (i >= 0 && i < ogeler.size()) ? i : -1;
    metin = konum >= 0 ? ogeler.at(konum) : QString();
}

qint64 KontrolDegeri::seciliOgeNo() const
{
    return (konum >= 0 && konum < ogeNolari.size()) ? ogeNolari.at(konum) : 0;
}

void KontrolDegeri::listeyiBosalt()
{
    ogeler.clear();
    ogeNolari.clear();
    konum = -1;
    metin.clear();
}

void KontrolDegeri::ogeEkle(const QString& oge, qint64 no)
{
    // A list carries numbers from its first nonzero one on; earlier items
    // get 0 (the empty entry of the department and field lists is 0 too).
    if (!ogeNolari.isEmpty() || no != 0) {
        while (ogeNolari.size() < ogeler.size())
            ogeNolari.append(0);
        ogeNolari.append(no);
    }
    ogeler.append(oge);
}

bool AyniDeger(const KontrolDegeri& a, const KontrolDegeri& b)
{
    return a.metin == b.metin && a.konum == b.konum && a.seciliOgeNo() == b.seciliOgeNo() && a.isaret == b.isaret;
}

}  // namespace students
