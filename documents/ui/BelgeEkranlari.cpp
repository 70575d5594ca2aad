/*
 * Maps the name of each document screen to its node and to the function that opens it, all held in
 * one constant table. The public functions keep no state and pass straight through to that table,
 * so a screen's name, node and opener are changed together in one row. Rows built on DiyalogAc
 * name a dialog class and need its header included above, while the two KayitSecimAc rows differ
 * in a KayitFormuTuru value instead of a class.
 */
#include "documents/ui/BelgeEkranlari.h"

#include "common/EkranTablosu.h"
#include "documents/ui/Frm_BarinanlaraAitKimlikBildirmeBelgesi.h"
#include "documents/ui/Frm_Dolap_Lst.h"
#include "documents/ui/Frm_Ranza_Lst.h"
#include "documents/ui/Frm_YatiliOgrenciKarti.h"
#include "documents/ui/Frm_Kacak_Lst.h"
#include "documents/ui/Frm_Ogrenci_Lst.h"
#include "documents/ui/Frm_YatiliOgrenciYoklamaDefteri.h"
#include "documents/ui/Frm_YemekFisi.h"
#include "documents/ui/KayitSecimFormu.h"
#include "documents/ui/frmRptOgrenciBilgiFormu.h"
#include "documents/ui/frm_sinifaGore_ogrenci_listesi.h"
#include "documents/ui/lst_dersane.h"
#include "documents/ui/Lst_HastaSevk.h"
#include "documents/ui/Lst_Konaklik_Durum.h"
#include "documents/ui/YemekListesiFormu.h"
#include "documents/ui/frmjandarma.h"
#include "documents/ui/frmogrenciodabilgileri.h"
#include "documents/ui/frmRptBolumOgrenciListesi.h"
#include "documents/ui/frmRptOgrenciListesi.h"
#include "documents/ui/Frm_OgrenciCinsiyetListesi.h"

namespace documents {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"Frm_YatiliOgrenciYoklamaDefteri", u"L33", &common::DiyalogAc<Frm_YatiliOgrenciYoklamaDefteri>},
    {u"Frm_YemekFisi", u"L36", &common::DiyalogAc<Frm_YemekFisi>},
    {u"frm_sinifaGore_ogrenci_listesi", u"L30", &common::DiyalogAc<frm_sinifaGore_ogrenci_listesi>},
    {u"lst_dersane", u"L10", &common::DiyalogAc<lst_dersane>},
    {u"Lst_Konaklik_Durum", u"L14", &common::DiyalogAc<Lst_Konaklik_Durum>},
    {u"frmogrenciodabilgileri", u"G10", &common::DiyalogAc<frmogrenciodabilgileri>},
    {u"Frm_Dolap_Lst", u"L4", &common::DiyalogAc<Frm_Dolap_Lst>},
    {u"Frm_Ranza_Lst", u"L3", &common::DiyalogAc<Frm_Ranza_Lst>},
    {u"frmOgrenciKutukDefteri", u"L25", &KayitSecimAc<KayitFormuTuru::KutukDefteri>},
    {u"frmjandarma", u"L29", &common::DiyalogAc<frmjandarma>},
    {u"frmOgrenciKayitZarfi", u"L26", &KayitSecimAc<KayitFormuTuru::KayitZarfi>},
    {u"frmRptOgrenciBilgiFormu", u"L22", &common::DiyalogAc<frmRptOgrenciBilgiFormu>},
    {u"Frm_YatiliOgrenciKarti", u"L23", &common::DiyalogAc<Frm_YatiliOgrenciKarti>},
    {u"Lst_HastaSevk", u"L7", &common::DiyalogAc<Lst_HastaSevk>},
    {u"Frm_Ogrenci_Lst", u"L5", &common::DiyalogAc<Frm_Ogrenci_Lst>},
    {u"Frm_Kacak_Lst", u"L8", &common::DiyalogAc<Frm_Kacak_Lst>},
    {u"Frm_parasizyemek_Lst", u"L12", &common::DiyalogAc<Frm_parasizyemek_Lst>},
    {u"Frm_paraliyemek_Lst", u"L11", &common::DiyalogAc<Frm_paraliyemek_Lst>},
    {u"Frm_parayardimi_Lst", u"L13", &common::DiyalogAc<Frm_parayardimi_Lst>},
    {u"Frm_BarinanlaraAitKimlikBildirmeBelgesi", u"L28", &common::DiyalogAc<Frm_BarinanlaraAitKimlikBildirmeBelgesi>},
    {u"frmRptBolumOgrenciListesi", u"L19", &common::DiyalogAc<frmRptBolumOgrenciListesi>},
    {u"frmRptOgrenciListesi", u"L21", &common::DiyalogAc<frmRptOgrenciListesi>},
    {u"Frm_OgrenciCinsiyetListesi", u"L34", &common::DiyalogAc<Frm_OgrenciCinsiyetListesi>},
};

}  // namespace

// The strings returned here are the keys the two functions below look up, so callers pass them
// back unchanged: "Lst_HastaSevk" stands for the row with node "L7".
QStringList Ekranlar() { return kEkranlar.adlar(); }

// Reads the second field of the screen's row: "Frm_Dolap_Lst" gives "L4", wherever the screen was
// opened from.
QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

// An empty dugum is passed on as it is. Nothing here replaces it with the screen's own node, so
// that choice lies behind ac and not with the caller.
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace documents
