#include "leave/EvciListesi.h"

#include "leave/EvciIzinTakibi.h"
#include "platform/grid/Grid.h"

namespace leave {

QDate EvciListesiIzinBaslangici(const QDate& bugun)
{
    // The latest Friday on or before a day six days on is the first Friday
    // from today: today itself on a Friday, the next week's on a Saturday.
    return EvciCumasi(bugun.addDays(6));
}

QList<int> EvciListesiSatirlari(const grid::Grid& g)
{
    QList<int> l;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, evciliste::Sec) == u"1")
            l << r;
    return l;
}

QString EvciListesiBasligi(bool kalanlar)
{
    return kalanlar ? QStringLiteral(" KONAKLIKTA KALAN EVCİ ÖĞRENCİ LİSTESİ")
                    : QStringLiteral("EVCİ ÖĞRENCİLER LİSTESİ");
}

QString EvciListesiToplamYazisi(bool kalanlar)
{
    // The count names what the list shows: those who go, or those who stay.
    return kalanlar ? QStringLiteral("Toplam Konaklıkta Kalan Öğrenci Sayısı :")
                    : QStringLiteral("Toplam İzine Giden Öğrenci Sayısı :");
}

QList<KapakSatiri> KapakListesiHazirla(const grid::Grid& g)
{
    QList<KapakSatiri> l;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const QString sinif = g.text(r, evciliste::Sinif);
        if (l.isEmpty() || l.last().sinif != sinif)
            l.append(KapakSatiri{sinif, 0, 0});
        if (g.text(r, evciliste::Sec) == u"1")
            ++l.last().evci;
        else
            ++l.last().kalan;
    }
    return l;
}

QString KapakSayisi(qint64 n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace leave
