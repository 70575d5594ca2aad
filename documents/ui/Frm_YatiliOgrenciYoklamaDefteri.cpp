/*
 * Runs the monthly roll-call screen, which has two independent parts: a grid refilled from the
 * year file for the chosen month, and the name of the person in charge, loaded at opening and
 * stored on leaving. The month box drives OgrencileriListele, and RaporHazirla takes the grid,
 * month and name as they stand at that moment. The name alone counts as an edit, through
 * editState, markSaved and saveChanges. The ticks and the month are not stored by this screen.
 */
#include "documents/ui/Frm_YatiliOgrenciYoklamaDefteri.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/YoklamaDefteri.h"
#include "documents/YoklamaDefteriRaporu.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace documents {

namespace {
const QString kBaslik = QStringLiteral("YOKLAMA DEFTERİ");
}

Frm_YatiliOgrenciYoklamaDefteri::Frm_YatiliOgrenciYoklamaDefteri(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(kBaslik);
    setClientSizeTwips(14880, 8520);
    setCentring(Centring::OnScreen);

    auto* lblAy = new QLabel(QStringLiteral(" Devamsızlık Ayı "), this);
    placeTwips(lblAy, 120, 150, 1500, 315);
    cmb_YIL_AY = new QComboBox(this);
    placeTwips(cmb_YIL_AY, 1680, 120, 2400, 315);
    auto* lblSorumlu = new QLabel(QStringLiteral("Konaklıktan Sorumlu Müdür Yardımcısı"), this);
    placeTwips(lblSorumlu, 4320, 150, 3720, 315);
    Text1 = new QLineEdit(this);
    placeTwips(Text1, 8100, 120, 4200, 315);

    liste_ = new grid::GridView(this);
    placeTwips(liste_, 120, 540, 14640, 7260);

    Command1 = new QPushButton(this);
    forms::makeTwoWay(Command1, QStringLiteral("+"), QStringLiteral("-"));
    placeTwips(Command1, 120, 7920, 600, 480);
    Cmd_Liste = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(Cmd_Liste, 10920, 7920, 1800, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 12960, 7920, 1800, 480);
    // Escape leaves without storing the name (asking first when it changed).
    setEscapeCloses(true);

    grid::Grid& g = vaSpread1();
    DefterGridiniHazirla(g);
    // Widths of the six leading columns; the 31 day columns follow them, which makes 37.
    const double genislikler[6] = {3.75, 22.75, 0, 5.25, 6.75, 6};
    for (int c = 1; c <= 37; ++c) {
        // Columns count from 1 and the array from 0: column 6 takes genislikler[5], which is 6,
        // while column 7, the first day, takes 2.5.
        g.setColWidth(c, c <= 6 ? genislikler[c - 1] : 2.5);
        // Column 1 holds the tick and stays open to the user; the student details and day marks
        // are locked.
        if (c > 1) g.setLocked(-1, c, true);
        if (c > 3) g.setAlignment(-1, c, grid::Align::Center);
    }
    g.setColHidden(3, true);
    g.setRowHeight(0, 30);
    g.setKind(-1, 1, grid::CellKind::Check);

    const core::Oturum& o = core::oturum();
    Text1->setText(SorumluAdiOku(o.MudurYardimcisi));
    // Must follow setText: the name just loaded becomes the saved state, so leaving without typing
    // raises no question.
    markSaved();

    cmb_YIL_AY->addItems(OkulYiliAyListesi(o.OgretimYili));
    cmb_YIL_AY->setCurrentIndex(AyListesiIndeksi(sys::clock().today()));
    // Called directly because activated fires on a choice by the user, not on setCurrentIndex;
    // without this the screen would open with an empty grid.
    OgrencileriListele();

    connect(cmb_YIL_AY, &QComboBox::activated, this, [this] { OgrencileriListele(); });
    connect(Command1, &QPushButton::clicked, this, &Frm_YatiliOgrenciYoklamaDefteri::TumunuIsaretle);
    connect(Cmd_Liste, &QPushButton::clicked, this, &Frm_YatiliOgrenciYoklamaDefteri::ListeAl);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &Frm_YatiliOgrenciYoklamaDefteri::Cikis);
}

Frm_YatiliOgrenciYoklamaDefteri::~Frm_YatiliOgrenciYoklamaDefteri() = default;

grid::Grid& Frm_YatiliOgrenciYoklamaDefteri::vaSpread1() const
{
    return *liste_->grid();
}

void Frm_YatiliOgrenciYoklamaDefteri::OgrencileriListele()
{
    grid::Grid& g = vaSpread1();
    g.setMaxRows(0);
    const int ay = cmb_YIL_AY->currentIndex();
    // A combo box without a selection gives -1. The grid has been emptied by then and stays so.
    if (ay < 0) return;
    const core::Oturum& o = core::oturum();
    core::KomutCalistir(QStringLiteral("OgrencileriListele"), [&] {
        db::Database v = core::YilVeritabaniAc(o.ArsivTuru);
        DefterGridiniDoldur(g, DefterOgrencileri(v, ay, o.TamGun));
    });
}

void Frm_YatiliOgrenciYoklamaDefteri::TumunuIsaretle()
{
    // Turns the button over and tells which action the press stood for, so the caption and the
    // ticks change together.
    const bool isaretle = forms::turnTwoWay(Command1);
    grid::Grid& g = vaSpread1();
    // Rows run from 1 to maxRows, leaving the header row 0 alone; an empty grid skips the loop.
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
}

std::unique_ptr<YoklamaDefteriRaporu> Frm_YatiliOgrenciYoklamaDefteri::RaporHazirla()
{
    // The name comes from the box, so a name typed but not yet stored is printed too.
    return rpt::make<YoklamaDefteriRaporu>(
        vaSpread1(), DefterSecimi{cmb_YIL_AY->currentIndex(), cmb_YIL_AY->currentText(), Text1->text()});
}

void Frm_YatiliOgrenciYoklamaDefteri::ListeAl()
{
    auto r = RaporHazirla();
    rpt::showReport(*r, this);
}

bool Frm_YatiliOgrenciYoklamaDefteri::saveChanges()
{
    // On a failed write the name is not marked as saved, and the false result keeps Cikis from
    // closing the screen.
    if (!SorumluAdiYaz(Text1->text())) {
        sys::msgBox(QStringLiteral("Sorumlu müdür yardımcısının adı sorumlu.ini dosyasına yazılamadı."),
                    sys::vbOKOnly | sys::vbExclamation, kBaslik, this);
        return false;
    }
    markSaved();
    return true;
}

void Frm_YatiliOgrenciYoklamaDefteri::Cikis()
{
    if (saveChanges()) accept();
}

QStringList Frm_YatiliOgrenciYoklamaDefteri::editState() const
{
    // Listing just the name here keeps tick and month changes from raising the question about
    // unsaved changes.
    return {Text1->text()};
}

}  // namespace documents
