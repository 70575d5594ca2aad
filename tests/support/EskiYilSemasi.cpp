/*
 * Derives the older layout from the template YilSablonu() gives rather than spelling it out, so
 * whatever is not changed here follows the template. Columns are edited first through pointers to
 * three tables, then whole tables are swapped and the relation added.
 */
#include "tests/support/EskiYilSemasi.h"


#include <algorithm>

namespace testsupport {

using namespace core::sema;

Veritabani EskiYilSemasi()
{
    Veritabani v = YilSablonu();
    Tablo* genel = nullptr;
    Tablo* konaklik = nullptr;
    Tablo* okul = nullptr;
    // Taken by reference, so the pointers aim into v.tablolar itself; all three names must be in
    // the template, as they are used unchecked below.
    for (Tablo& t : v.tablolar) {
        if (t.ad == "OgrenciGenel") genel = &t;
        if (t.ad == "OgrenciKonaklik") konaklik = &t;
        if (t.ad == "Okul") okul = &t;
    }
    std::erase_if(genel->kolonlar, [](const Kolon& k) { return k.ad == "Ogr_Turu"; });
    for (Kolon& k : genel->kolonlar)
        if (k.ad == "Ogr_Bolumu") k.boyut = 30;
    for (const char* b : {"Ogr_Parali_Yatili", "Ogr_Parasiz_Yatili", "ogr_yatili", "ogr_burslu", "Ogr_Gunduzlu", "Ogr_Tasimali"})
        genel->kolonlar.push_back({b, Tur::Metin, 1, true});
    konaklik->kolonlar.push_back({"A_Ogr_EvciDurum", Tur::Metin, 1, true});
    // Carries the same name as the relation added at the end.
    konaklik->indeksler.push_back({EskiIliskiAdi(), {"A_Ogr_Konaklik_No"}, false, true, false});
    std::erase_if(okul->kolonlar, [](const Kolon& k) { return k.ad == "Okul_Turu"; });
    // Erasing and appending tables can move the rest, so genel, konaklik and okul must not be used
    // from here on.
    std::erase_if(v.tablolar, [](const Tablo& t) { return t.ad == "EtutOgrencileri"; });
    v.tablolar.push_back({"EtudAciklama",
                          {{"Etd_no", Tur::Uzun}, {"Etud_Bina_No", Tur::Metin, 5}, {"Etud_Kat_No", Tur::Metin, 5},
                           {"Etud_Oda_No", Tur::Metin, 10}, {"Etd_aciklama", Tur::Metin, 250}},
                          {}});
    v.tablolar.push_back({"Etud", {{"Etud_No", Tur::Uzun}, {"Etud_Konaklik_No", Tur::Uzun}}, {}});
    v.iliskiler.push_back({EskiIliskiAdi(), "OgrenciGenel", "OgrenciKonaklik", {"Ogr_Konaklik_No"}, {"A_Ogr_Konaklik_No"}, 0});
    return v;
}

}  // namespace testsupport
