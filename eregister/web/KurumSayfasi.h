#pragma once
// The institution page: the school and the school years the site offers,
// read after every sign-in; and the switch of the site to a chosen year.

#include "eregister/data/KurumBilgileri.h"

#include <QList>
#include <QString>

namespace eregister {

class ElemanIslemleri;
class EokulOturumu;
class SayfaSabitleri;
class Tarayici;

struct KurumOkumasi {
    bool sayfaAcildi = false;
    KurumEtiketi etiket;
    QList<YilSecenegi> secenekler;   // in page order
    int secili = -1;                 // the option selected on the page, -1 for none
    QString hata;                    // Turkish, when the settings rows could not be written
};

class KurumSayfasi {
public:
    KurumSayfasi(Tarayici& tarayici, ElemanIslemleri& elemanlar, EokulOturumu& oturum, const SayfaSabitleri& sabitler,
                 bool anaokulu, const QString& aracKlasoru);

    // The institution page of the mode.
    QString sayfa() const;
    // Opens the page (it goes on with whatever page shows when that fails),
    // reads school and years, and writes the years' rows of sabitbilgiler.
    // Never signs in: not signed in, the page is not reached.
    KurumOkumasi oku();
    // Switches the site to the year option of that value (list, term field,
    // form submitted, page awaited); false when the page could not be opened.
    bool yilSec(const QString& deger);

private:
    QString etiketOgesi() const;

    Tarayici& tarayici_;
    ElemanIslemleri& elemanlar_;
    EokulOturumu& oturum_;
    const SayfaSabitleri& sabitler_;
    bool anaokulu_;
    QString arac_;
};

}  // namespace eregister
