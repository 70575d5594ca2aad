/*
 * Builds the common frame of the tick-list screens: a grid of students, its command buttons and
 * the way from ticked rows to a printed report. A derived screen constructs this base, adds its
 * own options and then calls ac(), which fills the grid, loads the approval blocks and widens the
 * window. Ticks and sorting go through isaret_, which works on the same grid that ListeAl() later
 * checks before it asks the screen for Rapor().
 */
#include "documents/ui/OgrenciListeCercevesi.h"

#include "attendance/DevamDeposu.h"
#include "core/GridYardimcilari.h"
#include "documents/OgrenciListesi.h"
#include "platform/forms/Placement.h"
#include "platform/grid/GridView.h"
#include "platform/report/Report.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QGroupBox>
#include <QMargins>
#include <QPushButton>

#include <algorithm>

namespace documents {

namespace {
// Used both when the blocks are loaded in ac() and when the dialog offers them, so the two calls
// agree on the number.
constexpr int kBlokSayisi = 3;
}

OgrenciListeCercevesi::OgrenciListeCercevesi(QString dugum, QWidget* parent, const QString& ad, const QString& baslik)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(ad);
    setWindowTitle(baslik);
    setClientSizeTwips(12240, 7920);
    frRaporKriter = new QGroupBox(this);
    placeTwips(frRaporKriter, 120, 60, 12000, 7740);

    SprOgrenciList = new grid::GridView(frRaporKriter);
    SprOgrenciList->setObjectName(QStringLiteral("SprOgrenciList"));
    placeTwips(SprOgrenciList, 120, 780, 11760, 6120);
    grid::Grid& g = izgara();
    // Has to exist before the button below, which takes its first caption from it, and before the
    // click handlers, which use it without a null check.
    isaret_ = std::make_unique<IsaretIzgarasi>(g, OgrenciListesiIsaretAyarlari());

    cmdOgrenciSecim = new QPushButton(isaret_->dugmeYazisi(), frRaporKriter);
    placeTwips(cmdOgrenciSecim, 120, 7080, 2600, 480);
    cmdOnaySecim = new QPushButton(QStringLiteral("Onay Seç"), frRaporKriter);
    placeTwips(cmdOnaySecim, 5580, 7080, 2000, 480);
    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), frRaporKriter);
    placeTwips(cmdListeAl, 7730, 7080, 2000, 480);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), frRaporKriter);
    // Ends at 9880 + 2000 = 11880 twips, exactly the grid's right edge (120 + 11760).
    // izgarayaGoreGenislet() moves the right-hand buttons by the grid's growth to keep this.
    placeTwips(cmdCikis, 9880, 7080, 2000, 480);
    setEscapeButton(cmdCikis);

    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Row 0 is the header, so its clicks sort; the other rows toggle their tick.
        if (e->row == 0)
            isaret_->sirala(e->col);
        else
            isaret_->satirTiklandi(e->row);
    });
    // g is a reference, so the capture reaches the grid object itself and stays valid after the
    // constructor returns.
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
    connect(cmdOgrenciSecim, &QPushButton::clicked, this, &OgrenciListeCercevesi::cmdOgrenciSecim_Click);
    connect(cmdOnaySecim, &QPushButton::clicked, this, &OgrenciListeCercevesi::cmdOnaySecim_Click);
    connect(cmdListeAl, &QPushButton::clicked, this, &OgrenciListeCercevesi::cmdListeAl_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);
}

OgrenciListeCercevesi::~OgrenciListeCercevesi() = default;

// Calls the pure virtual ListeyiDoldur(), so it belongs in the derived constructor: while this
// base is still being built the screen's override is not yet in place.
void OgrenciListeCercevesi::ac()
{
    ListeyiDoldur();
    rooms::OnaylariHazirla(dugum_, kOgrenciListesiOnayi, kBlokSayisi);
    izgarayaGoreGenislet();
}

void OgrenciListeCercevesi::izgarayaGoreGenislet()
{
    // The list's columns are wider than the window as designed: where the
    // screen has room the window widens, so no column needs the scroll bar;
    // the commands at the right keep their place under the grid's edge.
    const int eksik = SprOgrenciList->widthForAllColumns() - SprOgrenciList->width();
    if (eksik <= 0)
        return;
    const QRect alan = forms::availableArea(this);
    const QMargins cerceve = forms::frameAround(this);
    // Room left on the screen beside the window and its frame. With 1366 available, a frame of 8 +
    // 8 and a width of 1200, yer is 150; a grid lacking 300 then grows by 150 only. An empty
    // screen area counts as no room.
    const int yer = alan.isEmpty() ? 0 : alan.width() - cerceve.left() - cerceve.right() - width();
    const int ek = std::min(eksik, yer);
    // yer is negative when the window is already wider than the screen; returning here keeps it
    // from being shrunk.
    if (ek <= 0)
        return;
    resize(width() + ek, height());
    for (QWidget* w : {static_cast<QWidget*>(frRaporKriter), static_cast<QWidget*>(SprOgrenciList)})
        w->resize(w->width() + ek, w->height());
    // cmdOgrenciSecim is left out because it stands at the left edge, which does not move.
    for (QWidget* w : {cmdOnaySecim, cmdListeAl, cmdCikis})
        w->move(w->x() + ek, w->y());
}

db::Database OgrenciListeCercevesi::Dosya() { return attendance::DevamDeposu::ArsivModuDosyasi(); }

grid::Grid& OgrenciListeCercevesi::izgara() const { return *SprOgrenciList->grid(); }

bool OgrenciListeCercevesi::SeciliKayitVarmi()
{
    // Qualified because this method hides the free function of the same name. An empty grid gives
    // false without a message; only rows without a tick bring the warning.
    switch (documents::SeciliKayitVarmi(izgara())) {
    case SeciliKayit::BosIzgara:
        return false;
    case SeciliKayit::IsaretYok:
        sys::msgBox(kSeciliKayitYok, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return false;
    case SeciliKayit::Var:
        return true;
    }
    return false;
}

std::unique_ptr<rpt::Report> OgrenciListeCercevesi::ListeAl()
{
    if (!SeciliKayitVarmi())
        return nullptr;
    return Rapor();
}

void OgrenciListeCercevesi::cmdOgrenciSecim_Click()
{
    isaret_->tumunuDegistir();
    cmdOgrenciSecim->setText(isaret_->dugmeYazisi());
}

void OgrenciListeCercevesi::cmdListeAl_Click()
{
    if (auto r = ListeAl())
        rpt::showReport(*r, this);
}

void OgrenciListeCercevesi::cmdOnaySecim_Click()
{
    rooms::OnayDialogu(this, dugum_, kOgrenciListesiOnayi, kBlokSayisi);
}

}  // namespace documents
