/*
 * Turns the ticked students of one building into pages and prints them with a dwelling address, a
 * dwelling type and an approval block. Choosing a building reloads the student grid; "Liste Al"
 * goes through RaporHazirla, which has the page grid composed first and then hands it to the
 * report with the address, the type and the approval state. The eight address boxes are the
 * screen's editable state: OnayGetir loads them, editState returns them and OnayYaz stores them.
 * The year file is opened anew for each read.
 */
#include "documents/ui/frmjandarma.h"

#include "common/Frm_OnaySecimi.h"
#include "common/OnayBloklari.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "documents/Jandarma.h"
#include "documents/KayitFormu.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace documents {

using namespace jandarma;

namespace {

// The heading sort's direction goes on from one opening to the next for
// the whole run of the program, one direction for every column.
bool azalanSirala = false;

}  // namespace

frmjandarma::frmjandarma(const QString& dugum, QWidget* parent) : forms::Dialog(parent), dugum_(dugum)
{
    setObjectName(QStringLiteral("frmjandarma"));
    setWindowTitle(QStringLiteral("JANDARMAYA VERİLİCEK"));
    setClientSizeTwips(12000, 8900);

    Frame5 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(Frame5, 60, 60, 11880, 8780);
    auto* binaEtiketi = new QLabel(QStringLiteral("Bina No"), Frame5);
    placeTwips(binaEtiketi, 120, 300, 900, 300);
    cmb_binano = new QComboBox(Frame5);
    placeTwips(cmb_binano, 1020, 260, 1800, 315);

    vaSpread2 = new grid::GridView(Frame5);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    placeTwips(vaSpread2, 120, 700, 11640, 4200);
    grid::Grid& g = ogrenciler();
    JandarmaGridiniHazirla(g);
    g.setColWidth(0, 3);
    // The register screens' tick rules; the heading sort is this screen's own.
    isaret_ = std::make_unique<IsaretIzgarasi>(g, KayitIsaretAyarlari());
    // Row 0 is the heading, so a click there sorts; a click on another row goes to the tick rules.
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0)
            baslikTiklandi(e->col);
        else
            isaret_->satirTiklandi(e->row);
    });
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });

    // The pages: empty rows until the first composition.
    vaSpread1 = new grid::GridView(Frame5);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    placeTwips(vaSpread1, 120, 5000, 5340, 2600);
    grid::Grid& s = sayfalar();
    s.setMaxCols(kSayfaBasina);
    s.setMaxRows(12);
    s.setColWidth(0, 3);
    for (int c = 1; c <= kSayfaBasina; ++c) {
        s.setHeaderText(c, QString::number(c));
        s.setColWidth(c, 8);
        s.setLocked(-1, c, true);
    }

    auto* adresGrubu = new QGroupBox(QStringLiteral("KONUT ADRES BİLGİLERİ"), Frame5);
    placeTwips(adresGrubu, 5560, 5000, 4040, 2600);
    const char* adlar[8] = {"txtkonutililce",         "txtkonutbucakkoy", "txtkonutmevkisemt",
                            "txtkonutkonaklikadresi", "txtkonutkonaklikadresi1", "txtkonutbinano",
                            "txtkonutdaireno",        "txtkonuttelefonno"};
    const char* basliklar[8] = {"İl-İlçe",       "Bucak-Köy", "Mevki-Semt", "Konaklik Adresi",
                                "Konaklik Adr.", " Bina No",  "Daire No",   "Telefon No"};
    // One index ties a box to its name, its label and its line of the address. editState and
    // OnayGetir walk the boxes in this order, so swapping two entries would swap their stored
    // values. Each box stands 285 twips below the last: box 3 is at 260 + 3 * 285 = 1115.
    for (int i = 0; i < 8; ++i) {
        const double y = 260 + i * 285;
        auto* e = new QLabel(QString::fromUtf8(basliklar[i]), adresGrubu);
        placeTwips(e, 100, y + 20, 1450, 270);
        adresKutulari[i] = new QLineEdit(adresGrubu);
        adresKutulari[i]->setObjectName(QString::fromLatin1(adlar[i]));
        placeTwips(adresKutulari[i], 1560, y, 2380, 275);
    }

    auto* turGrubu = new QGroupBox(QStringLiteral("KONUTUN TÜRÜ"), Frame5);
    placeTwips(turGrubu, 9700, 5000, 2060, 1500);
    const char* turler[4] = {"BAĞIMSIZ EV", "APARTMAN", "YAYLAK", "KIŞLAK"};
    for (int k = 0; k < 4; ++k) {
        opt1[k] = new QRadioButton(QString::fromUtf8(turler[k]), turGrubu);
        opt1[k]->setObjectName(QStringLiteral("opt1_%1").arg(k));
        placeTwips(opt1[k], 120, 300 + k * 290, 1850, 280);  // below the frame's line
        // k is captured by value, so each button keeps its own index after the loop has ended.
        connect(opt1[k], &QRadioButton::clicked, this, [this, k] { turSecildi(k); });
    }

    // The building form beside the type: captions, never shown.
    spBina_ = std::make_unique<grid::Grid>();
    grid::Grid& b = sp_bina();
    b.setMaxCols(4);
    b.setMaxRows(9);
    const char* yerler[8] = {"İL - İLÇE :",  "BUCAK - KÖY :", "MEVKİ - SEMT :", "CADDE - SOKAK :",
                             "NO :",         "DAİRE NO :",    "TELEFON NO :",   "ADI : "};
    b.setText(1, 1, QStringLiteral("BİNANIN"));
    b.setText(1, 2, QStringLiteral("BULUNDUĞU YER"));
    b.setText(1, 3, QStringLiteral("BİNANIN"));
    b.setText(1, 4, QStringLiteral("KULLANMA TÜRÜ"));
    // Rows 2 to 9 take the eight captions, hence r - 2: row 2 gets yerler[0] and row 9 gets
    // yerler[7].
    for (int r = 2; r <= 9; ++r)
        b.setText(r, 1, QString::fromUtf8(yerler[r - 2]));
    for (int r = 2; r <= 5; ++r)
        b.setKind(r, 4, grid::CellKind::Check);
    for (int c = 1; c <= 4; ++c)
        b.setColWidth(c, 0);

    Command6 = new QPushButton(QStringLiteral("Onay Seç"), Frame5);
    placeTwips(Command6, 9700, 6600, 2060, 450);
    // The caption comes from isaret_, which therefore has to exist by now; Command3_Click fetches
    // it again after each change.
    Command3 = new QPushButton(isaret_->dugmeYazisi(), Frame5);
    placeTwips(Command3, 120, 7850, 3000, 480);
    Cmd_Liste = new QPushButton(QStringLiteral("Liste Al"), Frame5);
    placeTwips(Cmd_Liste, 7560, 7850, 2000, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), Frame5);
    placeTwips(Cmd_Cikis, 9700, 7850, 2060, 480);

    // The six page columns are shown whole: the page grid grows to hold them,
    // and what lies right of it moves over, the window with it.
    const int tamGenislik = 2 * vaSpread1->frameWidth() + vaSpread1->rowHeaderWidthPx()
                            + kSayfaBasina * vaSpread1->colWidthPx(1)
                            + vaSpread1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vaSpread1);
    // The layout only ever grows. If 400 pixels are needed and the page grid has 360, ek is 40:
    // the widgets to its right move by 40, and the student grid, the frame and the window widen by
    // 40. Command3 lies below the page grid and stays where it is.
    if (const int ek = tamGenislik - vaSpread1->width(); ek > 0) {
        vaSpread1->resize(tamGenislik, vaSpread1->height());
        for (QWidget* w : std::initializer_list<QWidget*>{adresGrubu, turGrubu, Command6, Cmd_Liste, Cmd_Cikis})
            w->move(w->x() + ek, w->y());
        for (QWidget* w : std::initializer_list<QWidget*>{vaSpread2, Frame5})
            w->resize(w->width() + ek, w->height());
        resize(width() + ek, height());
    }

    // activated follows the user's choice only, so filling the box and setting its index below
    // load no students; the call at the end of the constructor makes the first load.
    connect(cmb_binano, &QComboBox::activated, this, &frmjandarma::OgrencileriDoldur);
    connect(Command3, &QPushButton::clicked, this, &frmjandarma::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &frmjandarma::Command6_Click);
    connect(Cmd_Liste, &QPushButton::clicked, this, &frmjandarma::Cmd_Liste_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &frmjandarma::Cmd_Cikis_Click);

    forms::Hourglass kum;
    OnayGetir();
    // setChecked() does not emit clicked, so turSecildi is called by hand to bring the hidden grid
    // into step with the button.
    opt1[0]->setChecked(true);
    turSecildi(0);
    core::KomutCalistir(QStringLiteral("Form_Load"), [this] {
        db::Database v = core::YilVeritabaniAc(QString());
        cmb_binano->addItems(JandarmaBinalari(v));
    });
    if (cmb_binano->count() > 0)
        cmb_binano->setCurrentIndex(0);
    // Runs without a building too; the load then gets an empty building text.
    OgrencileriDoldur();
}

frmjandarma::~frmjandarma() = default;

grid::Grid& frmjandarma::ogrenciler() const { return *vaSpread2->grid(); }
grid::Grid& frmjandarma::sayfalar() const { return *vaSpread1->grid(); }
grid::Grid& frmjandarma::sp_bina() const { return *spBina_; }

// The index of the checked button, in the range 0 to 3; 0 also stands in when none is checked, so
// the report gets a valid index either way.
int frmjandarma::konutTuru() const
{
    for (int k = 0; k < 4; ++k)
        if (opt1[k]->isChecked())
            return k;
    return 0;
}

// Writes the choice as a single "1" among "0"s, two rows below its index: k = 2 puts "1" in row 4
// and "0" in rows 2, 3 and 5.
void frmjandarma::turSecildi(int k)
{
    for (int r = 2; r <= 5; ++r)
        sp_bina().setText(r, 4, r == k + 2 ? QStringLiteral("1") : QStringLiteral("0"));
}

// Hands the present texts to JandarmaAdresiniOku and shows the lines it returns. value(i) gives an
// empty text when fewer lines come back than there are boxes. markSaved comes last, so that the
// loaded texts count as the saved state and not as an edit.
void frmjandarma::OnayGetir()
{
    QStringList simdiki;
    for (QLineEdit* e : adresKutulari)
        simdiki << e->text();
    const QStringList satirlar = JandarmaAdresiniOku(simdiki);
    for (int i = 0; i < kAdresSatiri; ++i)
        adresKutulari[i]->setText(satirlar.value(i));
    markSaved();
}

// Returns false, after a message, when the address could not be written. markSaved is reached only
// after a successful write, so a failed one leaves the address marked as changed. Both
// Cmd_Cikis_Click and saveChanges rely on the result.
bool frmjandarma::OnayYaz()
{
    if (!JandarmaAdresiniYaz(editState())) {
        sys::msgBox(QStringLiteral("Konut adres bilgileri JANDARMA.INI dosyasına yazılamadı."), sys::vbExclamation);
        return false;
    }
    markSaved();
    return true;
}

// Reads the boxes as they stand, in the order of adresKutulari. RaporHazirla uses the same list,
// so a newly typed address is printed even before it has been stored.
QStringList frmjandarma::editState() const
{
    QStringList l;
    for (QLineEdit* e : adresKutulari)
        l << e->text();
    return l;
}

bool frmjandarma::saveChanges() { return OnayYaz(); }

void frmjandarma::OgrencileriDoldur()
{
    grid::Grid& g = ogrenciler();
    // The grid is emptied for each building, so ticks set for the former one cannot reach the
    // pages.
    g.setMaxRows(0);
    forms::Hourglass kum;
    core::KomutCalistir(QStringLiteral("OgrencileriDoldur"), [&] {
        db::Database v = core::YilVeritabaniAc(QString());
        JandarmaOgrencileriniDoldur(v, g, cmb_binano->currentText());
    });
}

// The direction flips after each sort, whatever the column: a click on column 3 may sort with 1,
// and the next, on column 5, then sorts with 2. Clicks left of column 1 or over an empty grid
// return early and leave the direction as it was.
void frmjandarma::baslikTiklandi(int kolon)
{
    if (kolon < 1 || ogrenciler().maxRows() == 0)
        return;
    core::SpreadSirala(ogrenciler(), kolon, azalanSirala ? 2 : 1);
    azalanSirala = !azalanSirala;
}

void frmjandarma::Command3_Click()
{
    isaret_->tumunuDegistir();
    Command3->setText(isaret_->dugmeYazisi());
}

void frmjandarma::Command6_Click()
{
    // The node and the number of blocks go to the dialog through the shared record, not as
    // arguments, so they are set before it is created.
    common::BesOnay& onay = common::besOnay();
    onay.dugum = dugum_;
    onay.wonaysayisi = 1;
    common::Frm_OnaySecimi d(this);
    d.exec();
    // Set however the dialog was closed, and kept for as long as the screen lives.
    onaySecildi_ = true;
}

// The qualified name reaches the free function; unqualified, the call would find this method
// itself.
int frmjandarma::SayfalariHazirla() { return documents::SayfalariHazirla(ogrenciler(), sayfalar()); }

// Composes the pages anew at each call, so ticks changed since the last print are taken in. A
// count of 0 means there is nothing to print and gives null. The last field of the input is true
// until the approval dialog has been opened once.
std::unique_ptr<JandarmaRaporu> frmjandarma::RaporHazirla()
{
    if (SayfalariHazirla() == 0)
        return nullptr;
    return rpt::make<JandarmaRaporu>(sayfalar(), JandarmaGirdisi{editState(), konutTuru(), !onaySecildi_});
}

void frmjandarma::Cmd_Liste_Click()
{
    if (auto r = RaporHazirla())
        rpt::showReport(*r, this);
}

// The screen closes only after the address has been written; when that fails it stays open with
// the typed texts.
void frmjandarma::Cmd_Cikis_Click()
{
    if (OnayYaz())
        accept();
}

}  // namespace documents
