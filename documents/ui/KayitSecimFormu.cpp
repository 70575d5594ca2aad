/*
 * Serves two register forms with one screen, the kind given at construction deciding the titles,
 * the positions, the extra options and the layouts on offer. Opening fills the grid with what the
 * list shows. Printing takes a second step: SeciliRapor checks for a ticked row,
 * SeciliKayitlariOku reads the full records of the ticked students into the same grid, and only
 * then is a layout built over it. Both reads open the normal year file, so the records match the
 * list. Ticks and sorting go through isaret_.
 */
#include "documents/ui/KayitSecimFormu.h"

#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "documents/KayitZarfiRaporu.h"
#include "documents/KutukDefteriRaporu.h"
#include "documents/YurtKartiRaporu.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace documents {

KayitSecimFormu::KayitSecimFormu(KayitFormuTuru tur, QString dugum, QWidget* parent)
    : forms::Dialog(parent), tur_(tur), dugum_(std::move(dugum))
{
    // Decides the branch below. For the register book optYurtKarti, Frame1, Option1 and Option2
    // are never created and stay null, so later code must check the kind or the pointer before
    // using them.
    const bool zarf = tur == KayitFormuTuru::KayitZarfi;
    setObjectName(zarf ? QStringLiteral("frmOgrenciKayitZarfi") : QStringLiteral("frmOgrenciKutukDefteri"));
    setWindowTitle(zarf ? QStringLiteral("Öğrenci Kayıt Zarfı") : QStringLiteral("Öğrenci Kütük Defteri"));
    setClientSizeTwips(zarf ? 11880 : 11900, 8100);

    Frame5 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    vaSpread2 = new grid::GridView(Frame5);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    Command3 = new QPushButton(Frame5);
    Shape1 = new QFrame(Frame5);
    Shape1->setFrameShape(QFrame::Box);
    opA4 = new QRadioButton(QStringLiteral("A4 "), Frame5);
    opDarForm = new QRadioButton(QStringLiteral("Dar Form"), Frame5);
    op2560 = new QRadioButton(QStringLiteral("2560 Sayılı Tebliğler Dergisine Göre"), Frame5);
    // The layout options share Frame5 and so form one group; the header
    // options have theirs.
    Cmd_Liste = new QPushButton(QStringLiteral("Liste Al"), Frame5);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), Frame5);
    if (zarf) {
        placeTwips(Frame5, 90, 30, 11655, 7845);
        placeTwips(vaSpread2, 210, 360, 11340, 6165);
        // The tick-all button as wide as its longer caption ("Tüm Öğrenciler
        // İşaretsiz"); the layout options' rectangle begins right of it.
        placeTwips(Command3, 165, 6810, 2310, 825);
        // The four options one under the other without touching, inside the
        // rectangle's lines (the system's 210-twip steps overlap by a pixel
        // or two at our 15 twips a pixel); the rectangle a little taller.
        placeTwips(Shape1, 2550, 6615, 3855, 1110);
        placeTwips(opA4, 2640, 6660, 1875, 240);
        placeTwips(opDarForm, 2640, 6915, 1875, 240);
        placeTwips(op2560, 2640, 7170, 3690, 240);
        optYurtKarti = new QRadioButton(QStringLiteral("Yurt Kartı"), Frame5);
        placeTwips(optYurtKarti, 2640, 7425, 3690, 240);
        // "A4 " is what "Liste Al" prints when no layout is chosen: it shows
        // chosen from the start.
        opA4->setChecked(true);
        Frame1 = new QGroupBox(QStringLiteral("Başlık İçin"), Frame5);
        placeTwips(Frame1, 6480, 6600, 1695, 1035);
        Option1 = new QRadioButton(QStringLiteral("Valilik"), Frame1);
        placeTwips(Option1, 60, 290, 1605, 240);  // below the frame's line
        Option2 = new QRadioButton(QStringLiteral("Kaymakamlık"), Frame1);
        placeTwips(Option2, 60, 560, 1605, 240);
        // One of the two headings is chosen from the start; SeciliRapor reads Option1 alone and
        // takes unchecked to mean this one.
        Option2->setChecked(true);
        placeTwips(Cmd_Liste, 8250, 6840, 1590, 825);
        placeTwips(Cmd_Cikis, 9870, 6840, 1590, 825);
    } else {
        placeTwips(Frame5, 90, 90, 11685, 7875);
        placeTwips(vaSpread2, 180, 300, 11325, 6195);
        placeTwips(Command3, 165, 6750, 2580, 945);
        placeTwips(Shape1, 2900, 6660, 4065, 900);
        placeTwips(opA4, 2990, 6720, 1875, 240);
        placeTwips(opDarForm, 2990, 6990, 1875, 240);
        placeTwips(op2560, 2990, 7260, 3825, 240);
        opA4->setChecked(true);
        placeTwips(Cmd_Liste, 8250, 6810, 1590, 825);
        placeTwips(Cmd_Cikis, 9870, 6810, 1590, 825);
    }
    setEscapeButton(Cmd_Cikis);

    grid::Grid& g = izgara();
    // The columns depend on the kind and are set up before the tick helper gets the grid and
    // before rows are loaded.
    KayitListeGridiniHazirla(g, tur_);
    isaret_ = std::make_unique<IsaretIzgarasi>(g, KayitIsaretAyarlari());
    Command3_Click_Yazisi();
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Row 0 is the header: a click there sorts by that column and must not reach the tick
        // handling. Column 0, the row header's corner, sorts nothing.
        if (e->row == 0) {
            if (e->col >= 1) isaret_->sirala(e->col);
            return;
        }
        isaret_->satirTiklandi(e->row);
    });
    connect(Command3, &QPushButton::clicked, this, &KayitSecimFormu::Command3_Click);
    connect(Cmd_Liste, &QPushButton::clicked, this, &KayitSecimFormu::Cmd_Liste_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Each call puts its second widget right after its first, so the calls form a chain from the
    // grid through the buttons to the options and must keep this order.
    QWidget::setTabOrder(vaSpread2, Command3);
    QWidget::setTabOrder(Command3, Cmd_Liste);
    QWidget::setTabOrder(Cmd_Liste, Cmd_Cikis);
    QWidget::setTabOrder(Cmd_Cikis, opA4);
    QWidget::setTabOrder(opA4, opDarForm);
    QWidget::setTabOrder(opDarForm, op2560);
    // The register book has no such option, and its chain ends at op2560.
    if (optYurtKarti) QWidget::setTabOrder(op2560, optYurtKarti);
    vaSpread2->setFocus();

    // Its result is not needed here: after a failure the screen still opens with the rows read so
    // far.
    OgrenciListesiniDoldur();
}

KayitSecimFormu::~KayitSecimFormu() = default;

grid::Grid& KayitSecimFormu::izgara() const { return *vaSpread2->grid(); }

bool KayitSecimFormu::OgrenciListesiniDoldur()
{
    forms::Hourglass kum;
    // Starts false and is set as the last step inside the command, so a failure that breaks off
    // the work leaves false to be returned.
    bool tamam = false;
    core::KomutCalistir(QStringLiteral("Ogrenci Listesini Doldur"), [this, &tamam] {
        // Always the normal year file, whatever the archive mode.
        db::Database v = core::YilVeritabaniAc(QString());
        tamam = KayitListesiniAc(v, izgara(), tur_);
    });
    return tamam;
}

bool KayitSecimFormu::SeciliKayitlariOku()
{
    forms::Hourglass kum;
    bool tamam = false;
    core::KomutCalistir(QStringLiteral("Liste Al"), [this, &tamam] {
        // The file the list came from.
        db::Database v = core::YilVeritabaniAc(QString());
        // Fills working columns of the rows already in the grid, so the user's order and ticks
        // carry over to the print.
        tamam = IsaretlilerinKayitlariniDoldur(v, izgara(), tur_);
    });
    return tamam;
}

void KayitSecimFormu::Command3_Click()
{
    isaret_->tumunuDegistir();
    // The helper has changed state, so the button must now offer the opposite action.
    Command3_Click_Yazisi();
}

void KayitSecimFormu::Command3_Click_Yazisi()
{
    Command3->setText(isaret_->dugmeYazisi());
}

std::unique_ptr<KayitRaporu> KayitSecimFormu::SeciliRapor()
{
    // Asked first, so that an empty choice costs no trip to the database.
    if (!SeciliOgrenciVarmi(izgara())) {
        sys::msgBox(kSeciliOgrenciYok, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"), this);
        return nullptr;
    }
    // Quiet here because the user has already seen the error box; printing on would show rows
    // whose records are incomplete.
    if (!SeciliKayitlariOku()) return nullptr;
    const grid::Grid& g = izgara();
    // Settled before the envelope tests, since those use option buttons that are null for the
    // register book.
    if (tur_ == KayitFormuTuru::KutukDefteri) {
        if (op2560->isChecked()) return rpt::make<KutukDefteri2560Raporu>(g);
        // The flag asks for the narrow form. A4 gives false, Dar Form gives true, and no choice at
        // all gives false, so A4 is the fallback.
        return rpt::make<KutukDefteriRaporu>(g, !opA4->isChecked() && opDarForm->isChecked());
    }
    // This layout is told which heading to print: true for Valilik, false for Kaymakamlık. The
    // other two envelope layouts take just the grid.
    if (op2560->isChecked()) return rpt::make<KayitZarif2560Raporu>(g, Option1->isChecked());
    if (optYurtKarti->isChecked()) return rpt::make<YurtKartiRaporu>(g);
    return rpt::make<KayitZarifRaporu>(g);
}

void KayitSecimFormu::Cmd_Liste_Click()
{
    // The report lives until the end of this statement, so it outlasts the showReport call that
    // uses it; null means there is nothing to show and the user has been told why.
    if (auto r = SeciliRapor()) rpt::showReport(*r, this);
}

}  // namespace documents
