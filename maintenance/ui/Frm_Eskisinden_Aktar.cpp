/*
 * Builds the import window and runs one import each time its button is pressed. The folder reaches
 * the import only through the path box, which the user can type into or fill from the folder tree;
 * the year comes from the text shown in the combo. The click handler checks the right and the
 * folder, closes the year database, runs the import while its steps appear in a label, and appends
 * the returned students to the grid. Events are pumped during the run, so the buttons stay
 * disabled until the result has been confirmed.
 */
#include "maintenance/ui/Frm_Eskisinden_Aktar.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "maintenance/EskisindenAktar.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace maintenance {

namespace {

// Lets labels and grid repaint during a long run. Key presses and mouse clicks are held back
// rather than lost: Qt delivers them once events are processed without this flag.
void bekle() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

Frm_Eskisinden_Aktar::Frm_Eskisinden_Aktar(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Aktarım"));
    setClientSizeTwips(9600, 7440);

    auto* l0 = new QLabel(QStringLiteral("Eski Tomra Programının Data Yolu"), this);
    placeTwips(l0, 120, 120, 4200, 300);
    yol_ = new QLineEdit(this);
    placeTwips(yol_, 120, 420, 4560, 315);
    auto* l2 = new QLabel(QStringLiteral("Eski Tomra Programının bulunduğu yeri seçiniz."), this);
    placeTwips(l2, 120, 840, 4560, 300);
    klasorler_ = new QFileSystemModel(this);
    klasorler_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    klasorler_->setRootPath(QDir::rootPath());
    dir1_ = new QTreeView(this);
    dir1_->setModel(klasorler_);
    // Column 0 holds the folder name; the size, type and date columns after it are hidden so that
    // the tree reads as a plain folder list.
    for (int c = 1; c < klasorler_->columnCount(); ++c) dir1_->hideColumn(c);
    dir1_->header()->hide();
    // This only places the cursor. Neither clicked nor activated fires for it, so the path box
    // stays empty until the user picks or types a folder.
    dir1_->setCurrentIndex(klasorler_->index(QDir::homePath()));
    placeTwips(dir1_, 120, 1140, 4560, 3000);
    connect(dir1_, &QTreeView::clicked, this, [this](const QModelIndex& i) { yol_->setText(klasorler_->filePath(i)); });
    // Covers the keyboard: Enter on a folder activates it without a click. Moving with the arrow
    // keys alone does not change the path box.
    connect(dir1_, &QTreeView::activated, this, [this](const QModelIndex& i) { yol_->setText(klasorler_->filePath(i)); });

    auto* l1 = new QLabel(QStringLiteral(" Aktarılacak Yıl"), this);
    placeTwips(l1, 120, 4320, 1500, 300);
    yil_ = new QComboBox(this);
    placeTwips(yil_, 1680, 4280, 1500, 315);

    izgara_ = new grid::GridView(this);
    placeTwips(izgara_, 4860, 120, 4620, 6000);
    grid::Grid& g = vaSpread1();
    g.setMaxCols(4);
    g.setMaxRows(0);
    const char* basliklar[4] = {"Konaklik No", "Okul No", "Adı", "Soyadı"};
    // The four columns fit beside the vertical scroll bar: no sideways scroll.
    const double genislik[4] = {9.5, 7.5, 10, 10};
    for (int c = 1; c <= 4; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
        g.setLocked(-1, c, true);
    }

    adim_ = new QLabel(this);
    adim_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    placeTwips(adim_, 120, 6300, 6000, 300);
    kaydet_ = new QPushButton(QStringLiteral("Aktar"), this);
    placeTwips(kaydet_, 6300, 6720, 1500, 540);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis_, 7980, 6720, 1500, 540);
    setEscapeButton(cikis_);

    connect(kaydet_, &QPushButton::clicked, this, &Frm_Eskisinden_Aktar::cmd_save_Click);
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);
    Yil_Doldur(0);
}

Frm_Eskisinden_Aktar::~Frm_Eskisinden_Aktar() = default;

grid::Grid& Frm_Eskisinden_Aktar::vaSpread1() const { return *izgara_->grid(); }

// An index above 0 selects that entry. With 0, as the constructor passes, EskiAktarimYilSecimi
// picks the entry from the list and the school year of the session.
void Frm_Eskisinden_Aktar::Yil_Doldur(int indeks)
{
    yil_->clear();
    const QStringList yillar = EskiAktarimYillari(sys::clock().today().year());
    // The first four characters become the item's number, so an entry starting with 2023 carries
    // 2023; the import itself uses the shown text.
    for (const QString& y : yillar) yil_->addItem(y, y.left(4).toInt());
    yil_->setCurrentIndex(indeks > 0 ? indeks : EskiAktarimYilSecimi(yillar, core::oturum().OgretimYili));
}

void Frm_Eskisinden_Aktar::cmd_save_Click()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return;
    const QString klasor = yol_->text().trimmed();
    // The test for empty text is needed besides exists(): a QDir made from an empty path means the
    // current directory, which would pass as an existing folder.
    if (klasor.isEmpty() || !QDir(klasor).exists()) {
        sys::msgBox(QStringLiteral("Eski Tomra programının data klasörü (%1) bulunamadı.").arg(klasor),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    kaydet_->setEnabled(false);
    cikis_->setEnabled(false);
    bekle();
    EskiAktarimSonucu s;
    {
        // The inner block ends the life of kum before the result message opens.
        forms::Hourglass kum;
        // A year file left open on another year never receives the students.
        core::VeriDosyalariniKapat(core::kYilVeritabani);
        s = EskiBilgileriAktar(klasor, yil_->currentText(), [this](const QString& a) {
            adim_->setText(a);
            bekle();
        });
    }
    grid::Grid& g = vaSpread1();
    // New students go below those of earlier runs in the same window. With 3 rows present and 2
    // students added, the grid grows to 5 and r takes the values 4 and 5.
    int r = g.maxRows();
    g.setMaxRows(r + int(s.eklenenler.size()));
    for (const EskiOgrenci& o : s.eklenenler) {
        ++r;
        g.setText(r, 1, QString::number(o.konaklikNo));
        g.setText(r, 2, QString::number(o.okulNo));
        g.setText(r, 3, o.adi);
        g.setText(r, 4, o.soyadi);
    }
    bekle();
    sys::msgBox(s.mesaj(), sys::vbOKOnly | (s.tamam() ? 0 : sys::vbExclamation), sys::programTitle(), this);
    kaydet_->setEnabled(true);
    cikis_->setEnabled(true);
}

}  // namespace maintenance
