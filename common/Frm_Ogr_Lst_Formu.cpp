/*
 * Lets the user pick one student from a year file and hands the choice to the shared selection
 * state. The constructor builds the window, applies the caller's preset and at once runs the same
 * listing as the Göster button; the rows land in satirlar_, from which the grid is filled. Grid
 * row r is entry r - 1 of that list, so a sort reorders the list and refills the grid. Tamam,
 * Enter or a double click take the active row, and closing goes through done, which reports a
 * cancel when nothing was taken.
 */
#include "common/Frm_Ogr_Lst_Formu.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/ColumnFit.h"
#include "platform/grid/GridView.h"
#include "platform/text/TurkishText.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace common {

namespace {
// Option index of each order (Op(3) boarding number, Op(0) school number,
// Op(1) first name, Op(2) surname).
OgrSiralama SiralamaOf(int op)
{
    switch (op) {
    case 3: return OgrSiralama::KonaklikNo;
    case 0: return OgrSiralama::OkulNo;
    case 1: return OgrSiralama::Adi;
    case 2: return OgrSiralama::Soyadi;
    default: return OgrSiralama::Yok;
    }
}
}  // namespace

Frm_Ogr_Lst_Formu::Frm_Ogr_Lst_Formu(QWidget* parent) : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Öğrenci Seçimi"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    setCentring(Centring::OverMainWindow);
    auto* kutu = new QVBoxLayout(this);
    Label27 = new QLabel(QStringLiteral("Öğrencilerin Listesi"), this);
    Label27->setAlignment(Qt::AlignCenter);
    Label27->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:4px"));
    kutu->addWidget(Label27);
    vaSpread1 = new grid::GridView(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    {
        grid::Grid& g = *vaSpread1->grid();
        g.setMaxCols(4);
        g.setMaxRows(0);
        g.setHeaderText(1, QStringLiteral("Konaklik No'su"));
        g.setHeaderText(2, QStringLiteral("Okul No'su"));
        g.setHeaderText(3, QStringLiteral("Öğrenci Adı"));
        g.setHeaderText(4, QStringLiteral("Öğrenci Soyadı"));
        g.setColWidth(1, 8.5);
        g.setColWidth(3, 17.62);
        g.setColWidth(4, 18.87);
        g.setRowHeight(0, 25.5);   // "Konaklik No'su" wraps onto two lines
        g.setKind(-1, 1, grid::CellKind::Integer);
        g.setLocked(-1, -1, true);
        g.setOperationMode(grid::OperationMode::Row);
    }
    kutu->addWidget(vaSpread1, 1);
    auto* toplam = new QHBoxLayout;
    auto* toplamBasligi = new QLabel(QStringLiteral("Toplam Öğrenci Sayısı :"), this);
    // The dots of the capital Ö reach above the line's box: a pixel of margin
    // keeps them inside the caption the layout gives.
    toplamBasligi->setMargin(1);
    toplam->addWidget(toplamBasligi);
    wtopogr = new QLabel(this);
    toplam->addWidget(wtopogr);
    toplam->addStretch();
    kutu->addLayout(toplam);

    auto* Frame1 = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* f = new QVBoxLayout(Frame1);
    auto* secenekler = new QHBoxLayout;
    const QString basliklar[4] = {QStringLiteral("Okul No'ya Göre"), QStringLiteral("Adına Göre"),
                                  QStringLiteral("Soyadına Göre"), QStringLiteral("Konaklik No'ya Göre")};
    for (int i = 0; i < 4; ++i)
        Op[i] = new QRadioButton(basliklar[i], Frame1);
    // The captions and Op share the index that SiralamaOf reads; only the order on screen differs,
    // with Op[3] first.
    for (int i : {3, 0, 1, 2})
        secenekler->addWidget(Op[i]);
    f->addLayout(secenekler);
    auto* aralik = new QHBoxLayout;
    aralik->addWidget(new QLabel(QStringLiteral("Başlangıç"), Frame1));
    Baslangic = new QLineEdit(Frame1);
    aralik->addWidget(Baslangic);
    aralik->addWidget(new QLabel(QStringLiteral("Bitiş"), Frame1));
    Bitis = new QLineEdit(Frame1);
    aralik->addWidget(Bitis);
    f->addLayout(aralik);
    kutu->addWidget(Frame1);

    auto* dugmeler = new QHBoxLayout;
    Cmd_Iptal = new QPushButton(QStringLiteral("İ&ptal"), this);
    Cmd_Goster = new QPushButton(QStringLiteral("&Göster"), this);
    Cmd_Tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    for (QPushButton* d : {Cmd_Iptal, Cmd_Goster, Cmd_Tamam})
        dugmeler->addWidget(d);
    kutu->addLayout(dugmeler);
    setEscapeButton(Cmd_Iptal);
    resize(600, 480);

    connect(Cmd_Iptal, &QPushButton::clicked, this, [this] { reject(); });
    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_Ogr_Lst_Formu::Cmd_Goster_Click);
    connect(Cmd_Tamam, &QPushButton::clicked, this, &Frm_Ogr_Lst_Formu::Cmd_Tamam_Click);
    grid::Grid& g = *vaSpread1->grid();
    connect(&g, &grid::Grid::doubleClicked, this, [this](int, int r) {
        // Row 0 is the header, where a double click must not take the active student.
        if (r >= 1)
            Cmd_Tamam_Click();
    });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0)
            siralaSutun(e->col);
    });
    connect(&g, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        // 13 is the Enter key.
        if (e->vk == 13) {
            e->vk = 0;
            Cmd_Tamam_Click();
        }
    });

    // Opening: the preset order, the title, the list and the count.
    auto& o = core::oturum();
    if (!ogrenciSecici().OgrFihrist) {
        // OgrSecimTuru counts in the order shown on screen, while Op has its own indices: 1 gives
        // Op[3], 2 gives Op[0], 4 gives Op[2]. Outside 1 to 4 no button is checked and the start
        // box stays empty; the range test also keeps the -1 entry from being used as an index.
        const int op[] = {-1, 3, 0, 1, 2};
        if (o.OgrSecimTuru >= 1 && o.OgrSecimTuru <= 4) {
            Op[op[o.OgrSecimTuru]]->setChecked(true);
            Baslangic->setText(o.OgrSecimBaslangic[o.OgrSecimTuru]);
        }
        if (o.SadeceOdasizlar)
            Label27->setText(QStringLiteral("Odası Olmayan Öğrencilerin Listesi"));
    }
    // Must come after the preset, because istek reads the order and the range from the controls.
    Cmd_Goster_Click();
    // The total is taken from the year file without the order, range or roomless choice, so it can
    // differ from the number of rows listed. It is set only here; Göster leaves it as it is.
    core::KomutCalistir(QStringLiteral("Frm_Ogr_Lst_Formu:Form_Load"), [this] {
        db::Database yil = core::YilVeritabaniAc(dosyaBayragi());
        wtopogr->setText(QString::number(OgrenciSayisi(yil)));
    });
    vaSpread1->setFocus();
}

QString Frm_Ogr_Lst_Formu::dosyaBayragi() const
{
    // The flag decides, not the text: a caller that sets arsivBayragiVerildi overrides ArsivTuru
    // even with an empty arsivBayragi.
    const auto& s = ogrenciSecici();
    return s.arsivBayragiVerildi ? s.arsivBayragi : core::oturum().ArsivTuru;
}

OgrenciListeIstegi Frm_Ogr_Lst_Formu::istek() const
{
    OgrenciListeIstegi i;
    i.fihristModu = ogrenciSecici().OgrFihrist;
    i.fihrist = ogrenciSecici().Fihrist;
    // The buttons share one parent and so exclude each other. With none checked, siralama keeps
    // the value it was created with.
    for (int op = 0; op < 4; ++op)
        if (Op[op]->isChecked())
            i.siralama = SiralamaOf(op);
    i.baslangic = Baslangic->text();
    i.bitis = Bitis->text();
    i.sadeceOdasizlar = core::oturum().SadeceOdasizlar;
    return i;
}

void Frm_Ogr_Lst_Formu::Cmd_Goster_Click()
{
    // One request serves both the list and the title, so the two describe the same choice.
    const OgrenciListeIstegi i = istek();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptied before the query, so a listing that fails leaves an empty table and not the rows of
    // the former request.
    satirlar_.clear();
    core::KomutCalistir(QStringLiteral("Frm_Ogr_Lst_Formu:Listele"), [&] {
        db::Database yil = core::YilVeritabaniAc(dosyaBayragi());
        satirlar_ = OgrencileriListele(yil, i);
    });
    setWindowTitle(SecimBasligi(i));
    tabloyuDoldur();
    QApplication::restoreOverrideCursor();
}

void Frm_Ogr_Lst_Formu::tabloyuDoldur()
{
    grid::Grid& g = *vaSpread1->grid();
    g.beginUpdate();
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar_.size()));
    for (int r = 1; r <= satirlar_.size(); ++r) {
        const OgrenciSatiri& s = satirlar_[r - 1];
        g.setText(r, 1, QString::number(s.konaklikNo));
        g.setText(r, 2, QString::number(s.okulNo));
        g.setText(r, 3, s.adi);
        g.setText(r, 4, s.soyadi);
    }
    g.endUpdate();
    // A longer name than the list held before widens its column.
    grid::growColumnsToContents(*vaSpread1);
    // Each fill, also the one after a sort, moves the active cell back to the first student; an
    // empty list has no cell to activate.
    if (!satirlar_.isEmpty())
        g.setActiveCell(1, 1);
}

void Frm_Ogr_Lst_Formu::siralaSutun(int sutun)
{
    if (sutun < 1 || sutun > 4)
        return;
    // Columns 1 and 2 compare by the number, 3 and 4 by the text; the other half of the pair is a
    // constant.
    auto anahtar = [](const OgrenciSatiri& s, int c) -> std::pair<qint64, QString> {
        switch (c) {
        case 1: return {s.konaklikNo, {}};
        case 2: return {s.okulNo, {}};
        case 3: return {0, s.adi};
        case 4: return {0, s.soyadi};
        default: return {0, {}};
        }
    };
    auto kucuk = [&](const OgrenciSatiri& a, const OgrenciSatiri& b, int c) {
        const auto x = anahtar(a, c), y = anahtar(b, c);
        if (c <= 2)
            return x.first < y.first;
        return text::turkishCompare(x.second, y.second) < 0;
    };
    // A tie is decided by the next column alone: a click on column 3 puts two students of the same
    // first name in surname order. Column 4 has no next one, so equal surnames keep their former
    // order, which is why the sort must be stable. Both directions are tested because a tie shows
    // only when neither row is smaller.
    std::stable_sort(satirlar_.begin(), satirlar_.end(), [&](const OgrenciSatiri& a, const OgrenciSatiri& b) {
        if (kucuk(a, b, sutun)) return true;
        if (kucuk(b, a, sutun)) return false;
        return sutun < 4 && kucuk(a, b, sutun + 1);
    });
    tabloyuDoldur();
}

void Frm_Ogr_Lst_Formu::Cmd_Tamam_Click()
{
    // Grid row 3 is satirlar_[2]; a row outside the list, as when it is empty, passes null.
    // alindi_ has to be set before done, which reads it to tell a choice from a cancel.
    const int r = vaSpread1->grid()->activeRow() - 1;
    alindi_ = OgrenciyiAl(r >= 0 && r < satirlar_.size() ? &satirlar_[r] : nullptr);
    done(alindi_ ? QDialog::Accepted : QDialog::Rejected);
}

void Frm_Ogr_Lst_Formu::done(int result)
{
    // İptal gets here too, as QDialog's reject calls done. The selection state is settled before
    // the base class closes the dialog, so the caller finds it ready when exec returns.
    if (!alindi_)
        SecimIptal();
    SecimKapanisi();
    forms::Dialog::done(result);
}

}  // namespace common
