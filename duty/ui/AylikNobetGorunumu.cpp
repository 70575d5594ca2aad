/*
 * Shows one month of duties in a grid, beside a calendar, a date box and a duty kind list, and
 * leads to the approval choice and the printed list. The constructor builds the window but loads
 * no rows; Spread3Doldur does that, when the window is shown or activated and when a calendar day
 * is chosen. The date box is what the parts share: calendar and grid write the date there, and the
 * load takes its month from it. The flag ogrenci_ makes it the student or the teacher window, and
 * the two classes at the end just set that flag.
 */
#include "duty/ui/AylikNobetGorunumu.h"

#include "common/Frm_OnaySecimi.h"
#include "common/OnayBloklari.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "duty/AylikNobet.h"
#include "duty/AylikNobetListesiRaporu.h"
#include "duty/NobetKaydi.h"
#include "duty/NobetYerleri.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VbColor.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace duty {

namespace {
// Number of approval blocks asked for, used both at construction and before the approval dialog,
// so the two requests agree.
constexpr int kOnaySayisi = 4;
}  // namespace

// dugum is moved into dugum_ here, so the body has to use dugum_; the parameter no longer holds
// the text.
AylikNobetGorunumu::AylikNobetGorunumu(bool ogrenci, QString dugum, QWidget* parent)
    : forms::Dialog(parent), ogrenci_(ogrenci), dugum_(std::move(dugum))
{
    setWindowTitle(ogrenci ? QStringLiteral("Öğrenci Nöbet") : QStringLiteral("Öğretmen Nöbet"));
    setClientSizeTwips(14400, 7140);

    auto* cerceve = new QGroupBox(QStringLiteral("Aylık Nöbet Görünümü"), this);
    placeTwips(cerceve, 120, 60, 3900, 4500);
    Takvim = new forms::CalendarBox(cerceve);
    placeTwips(Takvim, 120, 300, 3660, 2600);
    auto* tarihEtiketi = new QLabel(QStringLiteral(" Nöbet Tarihi"), cerceve);
    placeTwips(tarihEtiketi, 120, 3060, 1500, 285);
    msk_tarih = new forms::DateBox(cerceve);
    placeTwips(msk_tarih, 1680, 3030, 1400, 330);
    auto* turEtiketi = new QLabel(QStringLiteral(" Nöbetçi Türü"), cerceve);
    placeTwips(turEtiketi, 120, 3540, 1500, 285);
    cmb_nobet = new QComboBox(cerceve);
    placeTwips(cmb_nobet, 1680, 3510, 2100, 330);

    spread2_ = new grid::GridView(this);
    placeTwips(spread2_, 4140, 120, 10140, 6900);

    Command6 = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(Command6, 120, 4800, 3900, 480);
    Cmd_Liste = new QPushButton(ogrenci ? QStringLiteral("Öğrenci Nöbet Listesi Al")
                                        : QStringLiteral("Öğretmen Nöbet Listesi Al"),
                                this);
    placeTwips(Cmd_Liste, 120, 5400, 3900, 480);
    Command3 = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Command3, 120, 6000, 3900, 480);
    setEscapeButton(Command3);

    // Load: an empty grid, the kind choice at its first entry, today.
    AylikGridiHazirla(Spread2(), ogrenci ? 21.12 : 24.87);
    // The order of the entries matters: SatirTiklandi selects index 0 for a student row and 1 for
    // any other. The teacher window has a single entry, so a row never changes the choice there.
    if (ogrenci)
        cmb_nobet->addItems({QStringLiteral("Öğrenci"), QStringLiteral("Görevli")});
    else
        cmb_nobet->addItem(QStringLiteral("Görevli"));
    cmb_nobet->setCurrentIndex(0);
    const QDate bugun = sys::clock().today();
    // The box needs a valid date before the window is first shown, since that showing loads the
    // grid and would otherwise bring up the wrong date message. The connections are made further
    // down, so setting the calendar here starts no load.
    msk_tarih->setVbText(core::TarihMetni(bugun));
    Takvim->setDate(bugun);
    // The roster entry screen rebuilds its slot list at its next activation.
    NobetYenileDurumunuAyarla(2);

    // The lists print the approval blocks chosen for this kind of list, never
    // those another screen left behind.
    common::BesOnay& onay = common::besOnay();
    onay.dugum = dugum_;
    onay.wonaysayisi = kOnaySayisi;
    onay.Sabit_Onaylari_Oku();

    msk_tarih->installEventFilter(this);
    spread2_->installEventFilter(this);

    // The date goes into the box first because Spread3Doldur reads it from there, not from the
    // calendar.
    connect(Takvim, &forms::CalendarBox::dayChosen, this, [this](const QDate& d) {
        msk_tarih->setVbText(core::TarihMetni(d));
        Spread3Doldur();
    });
    connect(Spread2View()->grid(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // A click in row 0 sorts by the clicked column, and the block spans every column so that
        // rows stay whole. With no rows the block would run from row 1 to row 0, so the sort is
        // skipped; column 0 does not sort.
        if (e->row == 0) {
            if (e->col >= 1 && Spread2().maxRows() > 0)
                Spread2().sort(grid::Block{1, 1, Spread2().maxRows(), Spread2().maxCols()},
                               {grid::SortKey{e->col, 1}});
        } else {
            SatirTiklandi(e->row);
        }
    });
    // The arrow keys treat the row they move to as clicked.
    connect(Spread2View()->grid(), &grid::Grid::activeCellChanged, this, [this](int satir, int) {
        if (satir >= 1) SatirTiklandi(satir);
    });
    connect(Command6, &QPushButton::clicked, this, &AylikNobetGorunumu::OnaySec);
    connect(Cmd_Liste, &QPushButton::clicked, this, &AylikNobetGorunumu::ListeAl);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

AylikNobetGorunumu::~AylikNobetGorunumu() = default;

grid::Grid& AylikNobetGorunumu::Spread2() const
{
    return *spread2_->grid();
}

// The text parameter is unnamed and ignored: the month comes from the date box. The date is
// checked before the year file is opened, so a bad one leaves the grid untouched.
void AylikNobetGorunumu::Spread3Doldur(const QString&)
{
    AylikSecim secim;
    secim.turMetni = cmb_nobet->currentText();
    secim.belletmenEki = !ogrenci_;
    const QString tarih = msk_tarih->vbText();
    if (!core::TarihOku(tarih).isValid()) {
        // A date that is none names no month: say so and keep the rows shown.
        sys::msgBox(kYanlisTarihMetni.toString(), sys::vbOKOnly | sys::vbCritical, kYanlisTarihBasligi.toString(),
                    this);
        msk_tarih->setFocus();
        return;
    }
    core::KomutCalistir(QStringLiteral("spread2 doldur"), [&] {
        // Always the normal year file, whatever the archive mode.
        db::Database v = core::YilVeritabaniAc(QString());
        AylikNobetleriYukle(v, Spread2(), tarih, secim);
    });
}

// Copies the row's date, and in the student window its kind, back into the entry fields without
// loading anything. Rows outside 1 to maxRows and rows without a date leave the fields as they
// are.
void AylikNobetGorunumu::SatirTiklandi(int satir)
{
    grid::Grid& g = Spread2();
    if (satir < 1 || satir > g.maxRows()) return;
    const QString tarih = g.text(satir, aylik::Tarih);
    if (tarih.isEmpty()) return;
    msk_tarih->setVbText(tarih);
    if (ogrenci_) cmb_nobet->setCurrentIndex(g.text(satir, aylik::NobetTuru) == u"Öğrenci" ? 0 : 1);
}

// The approval settings are shared with other screens, so this window's values are set again
// before the dialog is created.
void AylikNobetGorunumu::OnaySec()
{
    common::BesOnay& onay = common::besOnay();
    onay.dugum = dugum_;
    onay.wonaysayisi = kOnaySayisi;
    common::Frm_OnaySecimi d(this);
    d.exec();
}

// The report is handed the grid itself; no duties are read from the year file here.
std::unique_ptr<AylikNobetListesiRaporu> AylikNobetGorunumu::ListeHazirla()
{
    return rpt::make<AylikNobetListesiRaporu>(Spread2(), ogrenci_);
}

void AylikNobetGorunumu::ListeAl()
{
    auto r = ListeHazirla();
    rpt::showReport(*r, this);
}

// Opening the window can run this twice, once from showEvent and once from the activation, so it
// must stay repeatable.
void AylikNobetGorunumu::etkinlesti()
{
    Takvim->refresh();
    msk_tarih->setFocus();
    Spread3Doldur();
}

void AylikNobetGorunumu::showEvent(QShowEvent* event)
{
    forms::Dialog::showEvent(event);
    etkinlesti();
}

// ActivationChange also arrives when the window loses activation, which isActiveWindow filters
// out; isVisible holds back a load before the window is shown.
void AylikNobetGorunumu::changeEvent(QEvent* event)
{
    // Every activation (back from the approval dialog or the preview) loads
    // the month of the date box again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) etkinlesti();
    forms::Dialog::changeEvent(event);
}

bool AylikNobetGorunumu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msk_tarih && event->type() == QEvent::KeyPress) {
        // Enter and Down move on from the date box; the month follows the
        // typed date at the next load, not at once.
        auto* k = static_cast<QKeyEvent*>(event);
        // The result of tusIleIlerle decides whether the key stops here: true keeps it from the
        // box. Other keys go on to the base class.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down)
            return forms::tusIleIlerle(msk_tarih, k->key(), k->modifiers());
    }
    if (watched == msk_tarih && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool odak = event->type() == QEvent::FocusIn;
        // The palette is copied from the box and only its Base colour replaced: the editing colour
        // with focus, the window's own background without. The event is not consumed, so the box
        // still handles its focus change.
        QPalette p = msk_tarih->palette();
        p.setColor(QPalette::Base, odak ? grid::vbToColor(grid::vb::Editing) : palette().color(QPalette::Window));
        msk_tarih->setPalette(p);
        if (odak) msk_tarih->selectAll();
    } else if (watched == spread2_ && event->type() == QEvent::FocusIn) {
        core::SpreadOdakAldi(Spread2(), grid::vb::SelList);
    } else if (watched == spread2_ && event->type() == QEvent::FocusOut) {
        core::SpreadOdakKaybetti(Spread2());
    }
    return forms::Dialog::eventFilter(watched, event);
}

frmogretmennobet::frmogretmennobet(QString dugum, QWidget* parent)
    : AylikNobetGorunumu(false, std::move(dugum), parent)
{
}

frmogrencinobet::frmogrencinobet(QString dugum, QWidget* parent) : AylikNobetGorunumu(true, std::move(dugum), parent)
{
}

}  // namespace duty
