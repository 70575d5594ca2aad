/*
 * Shows the study halls, lists the students of the ticked ones and prints the ticked students. One
 * database connection, v_, is opened in the constructor and used for the halls, the students and
 * the report until the destructor closes it. Data moves from the hall grid to the student grid in
 * OgrencileriGoster and from there to the report in RaporHazirla. Ticks in the hall grid take
 * effect only when the students are loaded again.
 */
#include "attendance/ui/Lst_EtutListesi.h"

#include "attendance/EtutListesi.h"
#include "attendance/EtutListesiRaporu.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace attendance {

Lst_EtutListesi::Lst_EtutListesi(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Etüt Listesi"));
    setClientSizeTwips(13560, 8160);

    auto* salonFrame = new QGroupBox(QStringLiteral("Etüt Salonları"), this);
    placeTwips(salonFrame, 120, 60, 6600, 3600);
    salonlar_ = new grid::GridView(salonFrame);
    placeTwips(salonlar_, 120, 300, 6360, 3180);
    auto* listeFrame = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(listeFrame, 120, 4040, 13320, 3580);  // below the halls' tick button
    liste_ = new grid::GridView(listeFrame);
    placeTwips(liste_, 120, 300, 13080, 3160);

    // Each grid's pair of buttons: the one shown is the next action.
    const double ustler[2] = {3720, 7680};
    const double sollar[2] = {4920, 11640};
    for (int i = 0; i < 2; ++i) {
        picSelect[i] = new QToolButton(this);
        picSelect[i]->setText(QStringLiteral("Tümünü İşaretle"));
        picDeselect[i] = new QToolButton(this);
        picDeselect[i]->setText(QStringLiteral("İşaretleri Kaldır"));
        for (QToolButton* b : {picSelect[i], picDeselect[i]}) placeTwips(b, sollar[i], ustler[i] - 40, 1800, 315);
        picSelect[i]->hide();
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        connect(picSelect[i], &QToolButton::clicked, this, [this, i] { isaretle(i, true); });
        connect(picDeselect[i], &QToolButton::clicked, this, [this, i] { isaretle(i, false); });
    }

    auto* tarihEtiket = new QLabel(QStringLiteral("Liste Tarihi"), this);
    placeTwips(tarihEtiket, 6960, 180, 1300, 300);
    mskTarih = new QDateEdit(this);
    forms::setupDatePicker(mskTarih);
    placeTwips(mskTarih, 8280, 120, 1600, 330);

    auto* tipFrame = new QGroupBox(QStringLiteral("Liste Seçimi "), this);
    placeTwips(tipFrame, 6960, 660, 2920, 1020);
    // The array index, not the place on screen, gives the meaning: the first button shown is entry
    // 1, and RaporHazirla tests entry 0 for photos.
    OPT_LIST_TIPI[1] = new QRadioButton(QStringLiteral("Fotoğrafsız"), tipFrame);
    placeTwips(OPT_LIST_TIPI[1], 180, 300, 2500, 285);
    OPT_LIST_TIPI[0] = new QRadioButton(QStringLiteral("Fotoğraflı"), tipFrame);
    placeTwips(OPT_LIST_TIPI[0], 180, 620, 2500, 285);
    OPT_LIST_TIPI[1]->setChecked(true);

    Cmd_Goster = new QPushButton(QStringLiteral("&Öğrenci Göster"), this);
    placeTwips(Cmd_Goster, 6960, 1860, 2920, 480);
    cmdListele = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(cmdListele, 6960, 2460, 2920, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
    placeTwips(Cmd_Cikis, 6960, 3060, 2920, 480);
    setEscapeButton(Cmd_Cikis);

    // Both grids get their layout before the halls are loaded into the first one.
    EtutSalonGridiniHazirla(SPR_ETUT_SALONU());
    EtutOgrenciGridiniHazirla(SprEtutList());
    mskTarih->setDate(sys::clock().today());

    connect(Cmd_Goster, &QPushButton::clicked, this, &Lst_EtutListesi::OgrencileriGoster);
    connect(cmdListele, &QPushButton::clicked, this, &Lst_EtutListesi::ListeAl);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Opening and loading run inside KomutCalistir. If v_ is not open afterwards,
    // OgrencileriGoster does nothing.
    core::KomutCalistir(QStringLiteral("Form_Load"), [this] {
        // The halls and seats of the normal year file, whatever is open elsewhere.
        v_ = core::YilVeritabaniAc(QString());
        forms::Hourglass bekle;
        EtutSalonlariniYukle(v_, SPR_ETUT_SALONU());
    });
}

Lst_EtutListesi::~Lst_EtutListesi()
{
    v_.close();
}

grid::Grid& Lst_EtutListesi::SPR_ETUT_SALONU() const
{
    return *salonlar_->grid();
}

grid::Grid& Lst_EtutListesi::SprEtutList() const
{
    return *liste_->grid();
}

// Ticks or unticks a whole grid and swaps its two buttons, so the opposite action is offered next.
// The index also selects from the button arrays and must be 0 or 1.
void Lst_EtutListesi::isaretle(int izgara, bool isaretli)
{
    TumunuIsaretle(izgara == 0 ? SPR_ETUT_SALONU() : SprEtutList(), isaretli);
    picSelect[izgara]->setVisible(!isaretli);
    picDeselect[izgara]->setVisible(isaretli);
}

void Lst_EtutListesi::OgrencileriGoster()
{
    if (!v_.isOpen()) return;
    core::KomutCalistir(QStringLiteral("Cmd_Goster_Click"), [this] {
        forms::Hourglass bekle;
        // Reads the ticks of the first grid and fills the second.
        EtutOgrencileriniYukle(v_, SPR_ETUT_SALONU(), SprEtutList());
        // The new rows start ticked: unticking them is the next action.
        picSelect[1]->hide();
        picDeselect[1]->show();
    });
}

std::unique_ptr<EtutListesiRaporu> Lst_EtutListesi::RaporHazirla()
{
    if (SprEtutList().maxRows() < 1) return nullptr;
    // The report is given the student grid and v_ themselves along with the photo choice; the date
    // goes in as text with leading zeros, so day 5 of month 3 begins "05.03.".
    return rpt::make<EtutListesiRaporu>(SprEtutList(), OPT_LIST_TIPI[0]->isChecked(), v_,
                                        mskTarih->date().toString(QStringLiteral("dd.MM.yyyy")));
}

void Lst_EtutListesi::ListeAl()
{
    auto r = RaporHazirla();
    // The report is handed over by reference and stays owned by r, which destroys it when this
    // method returns.
    if (r) rpt::showReport(*r, this);
}

}  // namespace attendance
