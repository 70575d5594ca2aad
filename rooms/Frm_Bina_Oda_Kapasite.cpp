/*
 * Shows one read-only snapshot of room capacities: the constructor prepares the grid, then fills
 * it once from the year database. The report is built from that same grid rather than from a
 * second read, so a change made elsewhere after opening appears in neither. The approval dialog
 * and the approval setup at opening work on the same node, list name and count.
 */
#include "rooms/Frm_Bina_Oda_Kapasite.h"

#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "rooms/KapasiteListesi.h"
#include "rooms/OdaListesiRaporu.h"
#include "common/Yetki.h"
#include "rooms/OnayVeSecim.h"

#include <QGroupBox>
#include <QPushButton>

namespace rooms {

namespace {
// Passed to both OnayDialogu and OnaylariHazirla; the two calls must keep the same name and the
// same 3 to speak of one list.
const QString kListeAdi = QStringLiteral("BINA ODA KAPASITE LISTESI");
}

Frm_Bina_Oda_Kapasite::Frm_Bina_Oda_Kapasite(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Bina / Oda Kapasite Listesi"));
    setClientSizeTwips(11400, 7800);
    auto* frame = new QGroupBox(this);
    placeTwips(frame, 120, 60, 11160, 7620);
    vagoster_ = new grid::GridView(frame);
    placeTwips(vagoster_, 120, 240, 10920, 6300);
    auto* onay = new QPushButton(QStringLiteral("Onay Seç"), frame);
    placeTwips(onay, 5760, 6720, 1600, 700);
    auto* liste = new QPushButton(QStringLiteral("Liste Al"), frame);
    placeTwips(liste, 7480, 6720, 1600, 700);
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), frame);
    placeTwips(cikis, 9200, 6720, 1600, 700);
    setEscapeButton(cikis);
    KapasiteGridiniHazirla(izgara());
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste, &QPushButton::clicked, this, &Frm_Bina_Oda_Kapasite::ListeAl);
    connect(onay, &QPushButton::clicked, this, [this] {
        OnayDialogu(this, dugum_, kListeAdi, 3);
    });
    // The database handle lives only inside this command. Nothing reads through it later, because
    // ListeAl needs just the grid.
    core::KomutCalistir(QStringLiteral("kapasite"), [this] {
        db::Database v = core::YilVeritabaniAc();
        KapasiteGrideYaz(izgara(), KapasiteOku(v));
    });
    OnaylariHazirla(dugum_, kListeAdi, 3);
}

grid::Grid& Frm_Bina_Oda_Kapasite::izgara() const
{
    return *vagoster_->grid();
}

void Frm_Bina_Oda_Kapasite::ListeAl()
{
    // With no rows there is nothing to print, so the button does nothing, without a message.
    if (izgara().maxRows() < 1) return;
    auto r = rpt::make<BinaKapasiteRaporu>(izgara());
    rpt::showReport(*r, this);
}

}  // namespace rooms
