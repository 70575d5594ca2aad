/*
 * Carries leave-tracking data through a grid: IzinTakipSatiri makes a row of texts from a query
 * record, and IzinTakipKartlari reads the ticked rows back as cards. The tick, return time and
 * return date are not taken from the record, so the cards are built from the grid.
 * IzinTakipBaskisi holds the first set of cards until it is reset.
 */
#include "leave/IzinTakipFormu.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "platform/grid/Grid.h"

namespace leave {

std::vector<IzinTakipKarti> IzinTakipKartlari(const grid::Grid& g)
{
    std::vector<IzinTakipKarti> kartlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (g.text(r, kItSec) != QLatin1String("1")) continue;
        const auto h = [&](int c) { return g.text(r, c); };
        // The order follows the fields of IzinTakipKarti; all are QString, so a swap would still
        // compile.
        kartlar.push_back({h(kItKonaklikNo), h(kItAdi), h(kItSoyadi), h(kItOkulNo), h(kItSinif), h(kItOdaNo),
                           h(kItAdres1), h(kItAdres2), h(kItAdres3), h(kItTelefon), h(kItDonusSaati),
                           h(kItDonusTarihi)});
    }
    return kartlar;
}

QStringList IzinTakipSatiri(const QVariantMap& kayit)
{
    const auto metin = [&](const char* alan) {
        const QVariant v = kayit.value(QString::fromLatin1(alan));
        return v.isNull() ? QString() : v.toString();
    };
    // One spare element lets the 1-based column numbers serve as indexes; removeFirst then moves
    // kItAdi from 11 to 10.
    QStringList s(kItKolonSayisi + 1);
    s[kItKonaklikNo] = metin("A_Ogr_Konaklik_No");
    s[kItAdSoyad] = metin("Ogr_Adi") + u' ' + metin("Ogr_Soyadi");
    s[kItOdaNo] = metin("A_Ogr_Oda_No");
    s[kItAdres1] = core::AdresMetni(metin("A_Ogr_Evci_Adres_1"));
    s[kItAdres2] = core::AdresMetni(metin("A_Ogr_Evci_Adres_2"));
    s[kItAkrabalik] = metin("A_EVCIAKRABALIKDERECE").trimmed();
    s[kItTelefon] = metin("Ogr_Telefon");
    // The school number as a whole number ("0" when missing or not numeric).
    s[kItOkulNo] = QString::number(qint64(core::N_TVAL(kayit.value(QStringLiteral("Ogr_Numarasi")))));
    s[kItSinif] = metin("Ogr_Sinif").trimmed();
    s[kItAdi] = metin("Ogr_Adi");
    s[kItSoyadi] = metin("Ogr_Soyadi");
    s[kItAdres3] = core::AdresMetni(metin("A_Ogr_Evci_Adres_3"));
    s.removeFirst();
    return s;
}

const std::vector<IzinTakipKarti>& IzinTakipBaskisi::Kartlar(const grid::Grid& g)
{
    // An empty set of cards is kept too, and later calls do not look at `g`. The returned
    // reference holds until Sifirla.
    if (!kartlar_) kartlar_ = IzinTakipKartlari(g);
    return *kartlar_;
}

}  // namespace leave
