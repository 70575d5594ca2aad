/*
 * Turns one month of a student's day-strings into printable cells and totals by kind in a single
 * pass over the days, and formats such totals as text.
 */
#include "attendance/DevamDefteriSayimi.h"

#include "attendance/GunDizisi.h"

namespace attendance {

namespace {

void KoduSay(DefterAyToplamlari& t, const QString& kod)
{
    // An empty code must leave here, since front() needs a character.
    if (kod.size() != 1)
        return;
    switch (kod.front().unicode()) {
    case u'D': t.ozursuz += 1; break;
    case u'd': case u'Y': case u'y': t.ozursuz += 0.5; break;
    case 0x0130: t.izinli += 1; break;  // İ
    case u'i': t.izinli += 0.5; break;
    case u'R': t.rapor += 1; break;
    case u'r': t.rapor += 0.5; break;
    case u'G': t.gec += 1; break;
    case u'g': t.gec += 0.5; break;
    case u'N': t.nobet += 1; break;
    case u'n': t.nobet += 0.5; break;
    case u'C': t.ceza += 1; break;
    case u'c': t.ceza += 0.5; break;
    case u'S': t.sevk += 1; break;
    case u's': t.sevk += 0.5; break;
    case u'F': t.fly += 1; break;
    case u'f': t.fly += 0.5; break;
    case u'M': t.maz += 1; break;
    case u'm': t.maz += 0.5; break;
    default: break;  // E, e, I, ı and the rest print but do not count
    }
}

}  // namespace

DefterAyi DevamDefteriAyi(QStringView sabah, QStringView oglen, int ay, bool tamGun)
{
    DefterAyi a;
    for (int gun = 1; gun <= 31; ++gun) {
        // Each month takes 31 places whatever its length, so 1 October (ay 2) is 31 * 1 + 1 = 32.
        const int sira = 31 * (ay - 1) + gun;
        const QString s = GunKodu(sabah, sira);
        // A blank noon code keeps noon out of both the cell and the totals.
        const QString o = tamGun ? QString() : GunKodu(oglen, sira);
        QString& hucre = a.hucreler[gun - 1];
        if (!s.isEmpty() && !o.isEmpty())
            hucre = s + u'/' + o;
        else if (!s.isEmpty())
            hucre = s;
        else if (!o.isEmpty())
            hucre = o;
        else
            hucre = QStringLiteral(" ");
        // Counted from the separate codes, not the joined cell: "D/d" has three characters and
        // would count nothing, while D and d give 1.5.
        KoduSay(a.toplamlar, s);
        KoduSay(a.toplamlar, o);
    }
    return a;
}

QString DefterSayisi(double deger)
{
    // Written as a negation so that NaN, like zero and negatives, prints nothing.
    if (!(deger > 0))
        return QString();
    return QString::number(deger, 'g', 15);
}

}  // namespace attendance
