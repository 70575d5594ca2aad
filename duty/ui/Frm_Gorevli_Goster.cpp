/*
 * Shows a modal list of the staff and returns the number of the one picked. Sec opens it, and the
 * caller gets an empty value unless Cmd_Tamam_Click has stored a number. The button, a double
 * click on a row and the Enter key all end in that method, while header clicks only reorder the
 * rows. The list is read once, in the constructor.
 */
#include "duty/ui/Frm_Gorevli_Goster.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/WindowRules.h"
#include "platform/grid/GridView.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace duty {

Frm_Gorevli_Goster::Frm_Gorevli_Goster(QWidget* sahip) : forms::Dialog(sahip)
{
    setObjectName(QStringLiteral("Frm_Gorevli_Goster"));
    setWindowTitle(QStringLiteral("Görevli Listesi Formu"));
    forms::noMinMax(this);
    // The dialog places itself with move() at the end, so the base class is told not to centre it.
    setCentring(Centring::None);
    auto* kutu = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Görevli Listesi"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:4px"));
    kutu->addWidget(Label1);
    vaSpread1 = new grid::GridView(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    grid::Grid& g = izgara();
    g.setMaxCols(3);
    g.setMaxRows(0);
    g.setHeaderText(1, QStringLiteral("Görevli No"));
    g.setHeaderText(2, QStringLiteral("Görevlinin Adı"));
    g.setHeaderText(3, QStringLiteral("Görevlinin Soyadı"));
    g.setColWidth(1, 9);
    g.setColWidth(2, 18);
    g.setColWidth(3, 18);
    g.setKind(-1, 1, grid::CellKind::Integer);
    g.setLocked(-1, -1, true);
    g.setOperationMode(grid::OperationMode::Row);
    kutu->addWidget(vaSpread1, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    Cmd_Tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    Cmd_Iptal = new QPushButton(QStringLiteral("İ&ptal"), this);
    dugmeler->addWidget(Cmd_Tamam);
    dugmeler->addWidget(Cmd_Iptal);
    kutu->addLayout(dugmeler);
    setEscapeButton(Cmd_Iptal);
    resize(420, 520);

    connect(Cmd_Tamam, &QPushButton::clicked, this, &Frm_Gorevli_Goster::Cmd_Tamam_Click);
    connect(Cmd_Iptal, &QPushButton::clicked, this, [this] { reject(); });
    // Row 0 is the header, where a double click must not close the picker.
    connect(&g, &grid::Grid::doubleClicked, this, [this](int, int r) {
        if (r >= 1)
            Cmd_Tamam_Click();
    });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0)
            siralaSutun(e->col);
    });
    // The left button is left out because the clicked handler already sorts for it.
    connect(&g, &grid::Grid::mouseReleased, this, [this](grid::MouseEvent* e) {
        if (e->row == 0 && e->button != Qt::LeftButton)
            basliktaBirakildi(e->button);
    });
    connect(&g, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        if (e->vk == 13) {
            e->vk = 0;
            Cmd_Tamam_Click();
        }
    });

    // The list: a failure keeps the rows read so far, and the picker still opens.
    QList<GorevliKisisi> liste;
    core::KomutCalistir(QStringLiteral("Frm_Gorevli_Goster:Form_Load"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        liste = GorevliKisileri(yil);
    });
    g.beginUpdate();
    g.setMaxRows(int(liste.size()));
    for (int r = 1; r <= liste.size(); ++r) {
        const GorevliKisisi& s = liste[r - 1];
        g.setText(r, 1, QString::number(s.sicilNo));
        g.setText(r, 2, s.adi);
        g.setText(r, 3, s.soyadi);
    }
    g.endUpdate();
    // With row 1 active, Enter or the button can pick at once. An empty list has no row to pick.
    if (!liste.isEmpty())
        g.setActiveCell(1, 1);
    vaSpread1->setFocus();

    // At the top edge of the screen, centred across.
    if (QScreen* ekran = sahip ? sahip->screen() : QGuiApplication::primaryScreen()) {
        // Relies on the size set by resize above: in an area 1920 wide starting at 0, a width of
        // 420 gives a left edge of (1920 - 420) / 2 = 750.
        const QRect alan = ekran->availableGeometry();
        move(alan.left() + (alan.width() - width()) / 2, alan.top());
    }
}

grid::Grid& Frm_Gorevli_Goster::izgara() const { return *vaSpread1->grid(); }

std::optional<qint64> Frm_Gorevli_Goster::Sec(QWidget* sahip)
{
    Frm_Gorevli_Goster f(sahip);
    // The result of exec is not needed: on cancel secilen_ was never set.
    f.exec();
    return f.secilen();
}

void Frm_Gorevli_Goster::Cmd_Tamam_Click()
{
    const grid::Grid& g = izgara();
    const int r = g.activeRow();
    // Without a valid row or a readable number secilen_ stays empty, yet the dialog still closes;
    // the caller then sees the same as after a cancel.
    if (r >= 1 && r <= g.maxRows()) {
        bool sayi = false;
        const qint64 no = g.text(r, 1).trimmed().toLongLong(&sayi);
        if (sayi) {
            secilen_ = no;
            core::oturum().SecilenOkulNo = int32_t(no);
        }
    }
    accept();
}

// The column to the right serves as second key: column 2 sorts by first name, then by surname
// among equal names, while column 3 stands alone. Column 1 is compared as numbers, since as text
// 10 would come before 9.
void Frm_Gorevli_Goster::sirala(int sutun, int yon)
{
    grid::Grid& g = izgara();
    if (sutun < 1 || sutun > 3 || g.maxRows() < 1)
        return;
    auto anahtar = [yon](int c) {
        return grid::SortKey{c, yon, c == 1 ? grid::Compare::Number : grid::Compare::Text};
    };
    QList<grid::SortKey> anahtarlar{anahtar(sutun)};
    if (sutun < 3)
        anahtarlar << anahtar(sutun + 1);
    g.sort(grid::Block{1, 1, g.maxRows(), 3}, anahtarlar);
}

void Frm_Gorevli_Goster::siralaSutun(int sutun) { sirala(sutun, 1); }

// Sorts by the active cell's column, not the one under the pointer. The right button passes
// direction 2; other buttons pass 1, the same as a plain header click.
void Frm_Gorevli_Goster::basliktaBirakildi(Qt::MouseButton dugme)
{
    sirala(izgara().activeCol(), dugme == Qt::RightButton ? 2 : 1);
}

}  // namespace duty
