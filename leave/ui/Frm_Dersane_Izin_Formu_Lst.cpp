/*
 * Adds a document-kind box to the shared selection panel and turns its choice into a report:
 * ListeAl has RaporHazirla build one from the grid as it stands and shows it at once.
 */
#include "leave/ui/Frm_Dersane_Izin_Formu_Lst.h"

#include "core/GridYardimcilari.h"
#include "leave/DersaneIzinRaporu.h"
#include "platform/report/ui/ReportUi.h"

#include <QComboBox>
#include <QLabel>

namespace leave {

Frm_Dersane_Izin_Formu_Lst::Frm_Dersane_Izin_Formu_Lst(QString dugum, QWidget* parent)
    : IzinSecimPaneli(IzinListesi::Dersane, std::move(dugum), parent)
{
    setWindowTitle(QStringLiteral("Dersane İzin Formu"));
    setClientSizeTwips(12000, 8400);
    izgaraYerlestir(1560, 5700, 7800);
    auto* etiket = new QLabel(QStringLiteral(" Belge Türü"), this);
    placeTwips(etiket, 3300, 7860, 1200, 300);
    cmb_Belge_Turu = new QComboBox(this);
    placeTwips(cmb_Belge_Turu, 4500, 7820, 2400, 315);
    cmb_Belge_Turu->addItems({QStringLiteral("FOTOĞRAFLI"), QStringLiteral("FOTOĞRAFSIZ")});
    // Set after addItems, because filling an empty box selects item 0, the kind with the photo.
    cmb_Belge_Turu->setCurrentIndex(1);
}

Frm_Dersane_Izin_Formu_Lst::~Frm_Dersane_Izin_Formu_Lst() = default;

std::unique_ptr<DersaneIzinRaporu> Frm_Dersane_Izin_Formu_Lst::RaporHazirla()
{
    return rpt::make<DersaneIzinRaporu>(liste(), cmb_Belge_Turu->currentIndex() == 0);
}

void Frm_Dersane_Izin_Formu_Lst::ListeAl()
{
    auto r = RaporHazirla();
    rpt::showReport(*r, this);
}

void Frm_Dersane_Izin_Formu_Lst::izgaraTiklandi(int sutun, int satir, bool)
{
    // Row 0 is the heading; a click on a data row does nothing here.
    if (satir == 0 && sutun >= 1) core::SpreadSirala(liste(), sutun, 1);
}

}  // namespace leave
