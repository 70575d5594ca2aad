/*
 * Reads the students into a grid when the screen opens and prints that grid with a list date the
 * user can change. The constructor prepares the grid, presets the date to today and then calls
 * OgrenciGetir. RaporHazirla takes the grid and the date as they stand at the click.
 */
#include "documents/ui/lst_dersane.h"

#include "common/ListeTarihiKutusu.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "documents/DersaneListesi.h"
#include "documents/DershaneRaporu.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QLabel>
#include <QPushButton>

namespace documents {

lst_dersane::lst_dersane(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("lst_dersane"));
    setWindowTitle(QStringLiteral("Dersaneye Giden Öğrencilerin Listesi"));
    setClientSizeTwips(12600, 7200);
    spread = new grid::GridView(this);
    placeTwips(spread, 120, 120, 12360, 6180);
    auto* etiket = new QLabel(QStringLiteral(" Liste Tarihi"), this);
    placeTwips(etiket, 120, 6510, 1200, 300);
    msk_tarih = new forms::DateBox(this);
    placeTwips(msk_tarih, 1340, 6480, 1200, 330);
    liste_al = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(liste_al, 8280, 6420, 2000, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 10480, 6420, 2000, 480);
    setEscapeButton(Cmd_Cikis);

    DersaneGridiniHazirla(liste());
    // Only the heading row sorts, and not its corner cell in column 0. The direction is fixed at
    // 1, so a second click does not reverse it.
    connect(&liste(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0 && e->col >= 1) core::SpreadSirala(liste(), e->col, 1);
    });
    connect(liste_al, &QPushButton::clicked, this, [this] {
        if (auto r = RaporHazirla()) rpt::showReport(*r, this);
    });
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    tarihDenetimi_ = new common::ListeTarihiDenetimi(msk_tarih, false);

    msk_tarih->setVbText(core::TarihMetni(sys::clock().today()));
    OgrenciGetir();
}

lst_dersane::~lst_dersane() = default;

grid::Grid& lst_dersane::liste() const { return *spread->grid(); }

void lst_dersane::OgrenciGetir()
{
    forms::Hourglass kum;
    liste().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Ogrenci Getir"), [this] {
        std::vector<DersaneSatiri> satirlar;
        // Only opening and reading belong to the step that may be tried again. satirlar is
        // assigned as a whole and the grid is written afterwards, so a repeated read adds no row
        // twice.
        core::KorunanAdim(QStringLiteral("Ogrenci Getir"), core::HataSonrasi::TekrarDene, [&] {
            // The current year's file, whatever the archive mode.
            db::Database v = core::YilVeritabaniAc(QString());
            satirlar = DersaneyeGidenler(v);
        });
        DersaneGrideYaz(liste(), satirlar);
    });
    // An empty result still leaves one blank row, so RaporHazirla's check for rows passes and a
    // blank list can be previewed.
    if (liste().maxRows() < 1) liste().setMaxRows(1);
}

std::unique_ptr<DershaneRaporu> lst_dersane::RaporHazirla()
{
    if (liste().maxRows() < 1) return nullptr;
    return rpt::make<DershaneRaporu>(liste(), msk_tarih->value());
}

bool lst_dersane::TarihiDenetle(bool bosOlabilir) { return tarihDenetimi_->denetle(bosOlabilir); }

}  // namespace documents
