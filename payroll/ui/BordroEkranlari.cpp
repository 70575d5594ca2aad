#include "payroll/ui/BordroEkranlari.h"

#include "common/EkranTablosu.h"
#include "payroll/ui/FrmYuvarlama.h"
#include "payroll/ui/Frm_Ogr_Bordrosu.h"
#include "payroll/ui/frmTopluOdemeGirisi.h"
#include "payroll/ui/frmbordro2.h"
#include "payroll/ui/frmsinifbordrosu.h"

namespace payroll {

namespace {

// One line per screen: {name, own node, opener}.
const common::EkranTablosu kEkranlar = {
    // No menu node or button opens the rounding settings: registered by name only.
    {u"FrmYuvarlama", u"", &common::DiyalogAc<FrmYuvarlama>},
    {u"Frm_Ogr_Bordrosu", u"L6", &common::DiyalogAc<Frm_Ogr_Bordrosu>},
    {u"frmTopluOdemeGirisi", u"P9", &common::DiyalogAc<frmTopluOdemeGirisi>},
    {u"frmsinifbordrosu", u"L31", &common::DiyalogAc<frmsinifbordrosu>},
    {u"frmbordro2", u"L32", &common::DiyalogAc<frmbordro2>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum) { kEkranlar.ac(ekran, sahip, dugum); }

}  // namespace payroll
