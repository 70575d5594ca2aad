#include "duty/ui/NobetEkranlari.h"

#include "duty/ui/Frm_Nobet_zamanlari_girisi.h"
#include "duty/ui/frmAylikNobOgretmenListesi.h"
#include "duty/ui/frmAylikNobOgretmenListesi2.h"
#include "duty/ui/frm_gorevyerleri_tanimlama.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama.h"
#include "duty/ui/AylikNobetGorunumu.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama_hizli.h"
#include "duty/ui/Frm_nobet_Lst.h"
#include "duty/ui/frmaylikogrencilistesi.h"
#include "duty/ui/Frm_Gorevli_Bilgi_Grs.h"
#include "duty/ui/Frm_Gorevli_Goster.h"
#include "duty/ui/Frm_Gorevli_Hizli_Giris.h"
#include "duty/ui/Frm_Nobet_Bilgi_Giris.h"

#include "common/EkranTablosu.h"

namespace duty {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    {u"frmAylikNobOgretmenListesi2", u"P6", &common::DiyalogAc<frmAylikNobOgretmenListesi2>},
    // No menu node opens the chart; it is reached by name, under the monthly list's node.
    {u"frmAylikNobOgretmenListesi", u"P6", &common::DiyalogAc<frmAylikNobOgretmenListesi>},
    {u"frm_nobet_yerleri_tanimlama", u"P1", &common::DiyalogAc<frm_nobet_yerleri_tanimlama>},
    // The places and slots screens guard their writes with their own node
    // whoever opened them, so they take no node.
    {u"frm_gorevyerleri_tanimlama", u"T4", [](QWidget* s, const QString&) { frm_gorevyerleri_tanimlama(s).exec(); }},
    {u"Frm_Nobet_zamanlari_girisi", u"T5", [](QWidget* s, const QString&) { Frm_Nobet_zamanlari_girisi(s).exec(); }},
    {u"frm_nobet_yerleri_tanimlama_hizli", u"P7", &common::DiyalogAc<frm_nobet_yerleri_tanimlama_hizli>},
    {u"frmogretmennobet", u"P5", &common::DiyalogAc<frmogretmennobet>},
    {u"frmogrencinobet", u"P8", &common::DiyalogAc<frmogrencinobet>},
    {u"Frm_nobet_Lst", u"P3", &common::DiyalogAc<Frm_nobet_Lst>},
    // No menu node opens the student chart; it is reached by name, under the student view's node.
    {u"frmaylikogrencilistesi", u"P8", &common::DiyalogAc<frmaylikogrencilistesi>},
    {u"Frm_Gorevli_Bilgi_Grs", u"G6", &common::DiyalogAc<Frm_Gorevli_Bilgi_Grs>},
    {u"Frm_Gorevli_Goster", u"G6", &common::DiyalogAc<Frm_Gorevli_Goster>},
    {u"Frm_Gorevli_Hızlı_Giris", u"G7", &common::DiyalogAc<Frm_Gorevli_Hizli_Giris>},
    // No menu node opens the duty entry grid; it is reached by name, under the roster's node.
    {u"Frm_Nobet_Bilgi_Giris", u"P1", &common::DiyalogAc<Frm_Nobet_Bilgi_Giris>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace duty
