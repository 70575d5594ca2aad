/*
 * Lets the clerk choose a building and then a floor, and set a gender code for each room or one
 * code for the whole floor. Moving to another row in either list first settles pending edits, then
 * reloads the grids that depend on it. The enabled state of the save button is the mark of unsaved
 * edits. yukluBina_ and yukluKat_ name the floor whose rooms are on screen, and a save writes
 * under them, not under the list row now active, which may already be the next choice.
 */
#include "rooms/Frm_OdaCinsiyetAtama.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "common/Yetki.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

namespace rooms {

Frm_OdaCinsiyetAtama::Frm_OdaCinsiyetAtama(QWidget* parent, QString dugum)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Odada Kalacak Öğrenci Cinsiyeti Belirleme"));
    setClientSizeTwips(9600, 7200);
    auto* frB = new QGroupBox(QStringLiteral("Binalar"), this);
    placeTwips(frB, 120, 120, 2400, 3300);
    auto* frK = new QGroupBox(QStringLiteral("Bina Katları"), this);
    placeTwips(frK, 120, 3540, 2400, 3540);
    auto* frO = new QGroupBox(QStringLiteral("Odalar"), this);
    placeTwips(frO, 2640, 120, 6840, 5700);
    bina_ = new grid::GridView(frB);
    placeTwips(bina_, 120, 300, 2160, 2880);
    kat_ = new grid::GridView(frK);
    placeTwips(kat_, 120, 300, 2160, 3120);
    oda_ = new grid::GridView(frO);
    placeTwips(oda_, 120, 300, 6600, 5280);
    cinsiyet_ = new QComboBox(this);
    placeTwips(cinsiyet_, 2640, 5940, 2400, 315);
    auto* uygula = new QPushButton(QStringLiteral("Tüm Odalara &Uygula"), this);
    placeTwips(uygula, 2640, 6360, 2400, 600);
    kayit_ = new QPushButton(QStringLiteral("K&ayıt"), this);
    placeTwips(kayit_, 5880, 6360, 1500, 600);
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis, 7560, 6360, 1500, 600);
    setEscapeButton(cikis);
    kayit_->setEnabled(false);

    binalar().setMaxCols(1);
    binalar().setHeaderText(1, QStringLiteral("Bina No"));
    katlar().setMaxCols(1);
    katlar().setHeaderText(1, QStringLiteral("Kat No"));
    odalar().setMaxCols(3);
    odalar().setHeaderText(1, QStringLiteral("Oda No"));
    odalar().setHeaderText(2, QStringLiteral("Kapasite"));
    odalar().setHeaderText(3, QStringLiteral("Odada kalacak Öğrenci Cinsiyeti"));
    odalar().setColWidth(3, 28);
    for (grid::Grid* g : {&binalar(), &katlar()}) {
        g->setLocked(-1, -1, true);
        g->setOperationMode(grid::OperationMode::Row);
    }
    odalar().setLocked(-1, 1, true);
    odalar().setLocked(-1, 2, true);
    odalar().setKind(-1, 3, grid::CellKind::Combo);
    // The position in this list is the stored code: 0 blank, 1 Erkek, 2 Kız. The cinsiyet_ box
    // must keep the same order, since its index is written straight into these cells.
    odalar().setItems(-1, 3, {QStringLiteral(" "), QStringLiteral("Erkek"), QStringLiteral("Kız")});
    cinsiyet_->addItems({QString(), QStringLiteral("Erkek"), QStringLiteral("Kız")});
    cinsiyet_->setCurrentIndex(0);

    // The flag keeps geriDon's own move back to the old row from being taken for a new choice,
    // which would ask the save question again.
    connect(&binalar(), &grid::Grid::leaveRow, this, [this](int eski, int yeni) {
        if (!geriDonuluyor_) BinaSec(yeni, eski);
    });
    connect(&katlar(), &grid::Grid::leaveRow, this, [this](int eski, int yeni) {
        if (!geriDonuluyor_) KatSec(yeni, eski);
    });
    // Filling the grid from the database also sets cells; without this test a freshly loaded floor
    // would count as edited.
    connect(&odalar(), &grid::Grid::changed, this, [this](int, int) {
        if (!yukleniyor_) kayit_->setEnabled(true);
    });
    connect(uygula, &QPushButton::clicked, this, [this] { TumOdalaraUygula(cinsiyet_->currentIndex()); });
    connect(kayit_, &QPushButton::clicked, this, &Frm_OdaCinsiyetAtama::saveChanges);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    // If opening the year file throws, veri_ stays null; BinaSec, KatSec and CinsiyetleriKaydet
    // test for that before doing anything. The first building and its first floor are loaded
    // directly here, without waiting for a row change.
    core::KomutCalistir(QStringLiteral("BinalariYukle"), [this] {
        veri_ = std::make_unique<OdaCinsiyet>(core::YilVeritabaniAc());
        const QStringList b = veri_->Binalar();
        binalar().setMaxRows(b.size());
        for (int r = 1; r <= b.size(); ++r) binalar().setText(r, 1, b.at(r - 1));
        if (!b.isEmpty()) {
            katlariYukle(b.first());
            if (katlar().maxRows() > 0) odalariYukle(b.first(), katlar().text(1, 1));
        }
    });
}

Frm_OdaCinsiyetAtama::~Frm_OdaCinsiyetAtama() = default;

grid::Grid& Frm_OdaCinsiyetAtama::binalar() const { return *bina_->grid(); }
grid::Grid& Frm_OdaCinsiyetAtama::katlar() const { return *kat_->grid(); }
grid::Grid& Frm_OdaCinsiyetAtama::odalar() const { return *oda_->grid(); }

void Frm_OdaCinsiyetAtama::katlariYukle(const QString& bina)
{
    const QStringList k = veri_->Katlar(bina);
    katlar().setMaxRows(0);
    katlar().setMaxRows(k.size());
    for (int r = 1; r <= k.size(); ++r) katlar().setText(r, 1, k.at(r - 1));
    // The room grid never keeps the rooms of another floor: a save writes
    // every row under the floor it names.
    odalar().setMaxRows(0);
    yukluBina_ = bina;
    // No floor is loaded until odalariYukle runs. For a building without floors it does not run,
    // so the name stays empty beside an empty room grid.
    yukluKat_.clear();
}

void Frm_OdaCinsiyetAtama::odalariYukle(const QString& bina, const QString& kat)
{
    yukleniyor_ = true;
    const auto v = veri_->Odalar(bina, kat);
    odalar().setMaxRows(0);
    odalar().setMaxRows(int(v.size()));
    int r = 0;
    for (const CinsiyetSatiri& s : v) {
        ++r;
        odalar().setText(r, 1, s.oda);
        odalar().setText(r, 2, QString::number(s.yatak));
        odalar().setComboIndex(r, 3, s.kod);
    }
    // Set together with the rows, so that a later save names the floor these rooms came from.
    yukluBina_ = bina;
    yukluKat_ = kat;
    yukleniyor_ = false;
}

forms::SaveQuestion Frm_OdaCinsiyetAtama::saveQuestion() const
{
    return {QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?"), QStringLiteral("Dikkat"), sys::vbQuestion};
}

bool Frm_OdaCinsiyetAtama::hasUnsavedChanges() const { return kayit_->isEnabled(); }

bool Frm_OdaCinsiyetAtama::saveChanges()
{
    if (!CinsiyetleriKaydet()) return false;
    kayit_->setEnabled(false);
    return true;
}

// Returns true when the caller may replace the rooms on screen: nothing was pending, the save
// succeeded, or the clerk declined it, in which case the edits are dropped by the caller's reload.
// Only a "Yes" whose save does not go through gives false.
bool Frm_OdaCinsiyetAtama::degisiklikleriSor()
{
    const forms::SaveQuestion q = saveQuestion();
    if (kayit_->isEnabled() && sys::msgBox(q.text, sys::vbYesNo | q.icon, q.title) == sys::vbYes &&
        !CinsiyetleriKaydet())
        return false;  // refused or failed: the edits stay, still marked
    kayit_->setEnabled(false);
    return true;
}

// Puts the selection back on the row left behind, so the list agrees with the rooms still shown. A
// number below 1 means there was no earlier row.
void Frm_OdaCinsiyetAtama::geriDon(grid::Grid& g, int eski)
{
    if (eski < 1) return;
    geriDonuluyor_ = true;
    g.setActiveCell(eski, 1);
    geriDonuluyor_ = false;
}

void Frm_OdaCinsiyetAtama::BinaSec(int satir, int eski)
{
    if (satir < 1 || !veri_) return;
    core::KomutCalistir(QStringLiteral("KatlariYukle"), [&] {
        // Must come before katlariYukle, which empties the room grid and changes yukluBina_, both
        // needed by the save. For example, moving from row 2 to row 4 with a failing save returns
        // to row 2 with the edits intact.
        if (!degisiklikleriSor()) return geriDon(binalar(), eski);
        const QString bina = binalar().text(satir, 1);
        katlariYukle(bina);
        if (katlar().maxRows() > 0) odalariYukle(bina, katlar().text(1, 1));
    });
}

void Frm_OdaCinsiyetAtama::KatSec(int satir, int eski)
{
    if (satir < 1 || !veri_) return;
    core::KomutCalistir(QStringLiteral("OdalariYukle"), [&] {
        if (!degisiklikleriSor()) return geriDon(katlar(), eski);
        // The building is the loaded one, the same whose floors fill this list.
        odalariYukle(yukluBina_, katlar().text(satir, 1));
    });
}

// Changes the grid only; storing waits for a save. Code 0 blanks every room, and the button is
// enabled even if the rooms already had the chosen code.
void Frm_OdaCinsiyetAtama::TumOdalaraUygula(int kod)
{
    if (odalar().maxRows() < 1) return;
    for (int r = 1; r <= odalar().maxRows(); ++r) odalar().setComboIndex(r, 3, kod);
    kayit_->setEnabled(true);
}

// Writes every room of the loaded floor and then reloads it. The button is left to the callers,
// which disable it only after true; the reload itself does not mark the floor as edited.
bool Frm_OdaCinsiyetAtama::CinsiyetleriKaydet()
{
    if (!veri_ || !common::YazmaYetkisiniSor(dugum_, this)) return false;
    bool yazildi = false;
    QString mesaj;
    const bool tamam = common::KayitCalistir(
        QStringLiteral("CinsiyetleriKaydet"), QFileInfo(veri_->veritabani().path()).fileName(),
        [&] {
            std::vector<CinsiyetSatiri> v;
            // Only the room and its code are taken from the grid; the bed count is passed as 0. A
            // combo without a selection (-1) becomes 0, the blank choice, while 2 stays 2.
            for (int r = 1; r <= odalar().maxRows(); ++r)
                v.push_back({odalar().text(r, 1), 0, std::max(0, odalar().comboIndex(r, 3))});
            yazildi = veri_->Kaydet(yukluBina_, yukluKat_, v, common::SoruKutusu(this), &mesaj);
        },
        this);
    // Shown once the save command has returned, and before the result is judged, so a refusal's
    // reason reaches the clerk.
    if (!mesaj.isEmpty()) sys::msgBox(mesaj, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
    if (!tamam || !yazildi) return false;   // the edits stay on screen, still marked
    // The grid shows what is stored now: the codes kept on "Hayır", and
    // what another copy changed on the rooms this save did not touch.
    core::KomutCalistir(QStringLiteral("OdalariYukle"), [&] { odalariYukle(yukluBina_, yukluKat_); });
    return true;
}

}  // namespace rooms
