/*
 * Shows the counts for one day's meal sheet in a grid and prints them. The constructor lays out
 * the controls and the grid, puts today's date in the box and ends with TabelaSay, which reads the
 * year's database and fills the grid. ListeAl then has RaporHazirla build the report from the grid
 * as it stands at that moment and the value of the date box, so what was changed on screen goes to
 * paper.
 */
#include "attendance/ui/frM_Gunluk_Tabela_Yoklamasi.h"

#include "attendance/TabelaYoklamasi.h"
#include "attendance/TabelaYoklamasiRaporu.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

namespace attendance {

frM_Gunluk_Tabela_Yoklamasi::frM_Gunluk_Tabela_Yoklamasi(const QString&, QWidget* parent) : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Günlük Yemek Tabela Yoklaması"));
    setClientSizeTwips(11880, 4560);
    auto* Frame1 = new QGroupBox(QStringLiteral("Günlük Yemek Tabela Yoklaması"), this);
    placeTwips(Frame1, 120, 60, 11640, 4380);
    auto* Frame2 = new QGroupBox(QStringLiteral("Yoklama Tarihi"), Frame1);
    placeTwips(Frame2, 120, 300, 2160, 720);
    txtBelgeTarihi = new forms::DateBox(Frame2);
    placeTwips(txtBelgeTarihi, 180, 300, 1500, 315);
    tabela_ = new grid::GridView(Frame1);
    placeTwips(tabela_, 120, 1140, 11400, 2340);
    Cmd_Liste = new QPushButton(QStringLiteral("Liste Al"), Frame1);
    placeTwips(Cmd_Liste, 7440, 3660, 1900, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), Frame1);
    placeTwips(Cmd_Cikis, 9540, 3660, 1900, 480);

    grid::Grid& g = tabela();
    TabelaGridiniHazirla(g);
    g.setColWidth(0, 9);
    // The array starts at 0 but the data columns at 1, so column c takes entry c - 1: column 1 is
    // 12 wide, column 7 is 8.
    const double genislikler[] = {12, 17, 8, 10, 17, 18, 8};
    for (int c = 1; c <= 7; ++c) {
        g.setColWidth(c, genislikler[c - 1]);
        g.setAlignment(-1, c, grid::Align::Center);
    }
    g.setRowHeight(0, 30);
    g.setRowHeight(-1, 20);

    txtBelgeTarihi->setVbText(core::TarihMetni(sys::clock().today()));
    txtBelgeTarihi->installEventFilter(this);
    connect(Cmd_Liste, &QPushButton::clicked, this, &frM_Gunluk_Tabela_Yoklamasi::ListeAl);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it writes into the grid that TabelaGridiniHazirla has set up.
    TabelaSay();
}

frM_Gunluk_Tabela_Yoklamasi::~frM_Gunluk_Tabela_Yoklamasi() = default;

grid::Grid& frM_Gunluk_Tabela_Yoklamasi::tabela() const
{
    return *tabela_->grid();
}

bool frM_Gunluk_Tabela_Yoklamasi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter moves on only from a valid date; the date is printed as typed.
    if (nesne == txtBelgeTarihi && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Enter is swallowed whether or not the date is valid, so the dialog never acts on it;
            // with a bad date the focus stays in the box.
            if (core::TarihKontrol(txtBelgeTarihi->vbText())) focusNextChild();
            return true;
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

void frM_Gunluk_Tabela_Yoklamasi::TabelaSay()
{
    core::KomutCalistir(QStringLiteral("TabelaSay"), [this] {
        db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        // The namespace must be written out: the bare name would find this method, which takes no
        // database.
        TabelaGrideYaz(tabela(), attendance::TabelaSay(v));
    });
}

std::unique_ptr<TabelaYoklamasiRaporu> frM_Gunluk_Tabela_Yoklamasi::RaporHazirla()
{
    return rpt::make<TabelaYoklamasiRaporu>(tabela(), txtBelgeTarihi->value());
}

void frM_Gunluk_Tabela_Yoklamasi::ListeAl()
{
    // The report is owned here and destroyed when this method returns, after showReport is done.
    auto r = RaporHazirla();
    rpt::showReport(*r, this);
}

}  // namespace attendance
