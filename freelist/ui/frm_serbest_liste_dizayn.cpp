/*
 * Lets a clerk design, store, run and export lists of student fields. Opening a stored list moves
 * its fields from the catalogue to the chosen fields, and a query on the year database then fills
 * the result grid, which can be sorted, previewed or written to a file. Much of the state lives in
 * the grids themselves: text colour marks a row, and a locked row in the list of lists is one
 * already stored. Rows count from 1, so 0 stands for no row. The constructor opens both databases,
 * and exec does not show the screen if that failed.
 */
#include "freelist/ui/frm_serbest_liste_dizayn.h"

#include "common/KayitKutulari.h"
#include "core/Oturum.h"
#include "core/Programlar.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "freelist/ListeSorgusu.h"
#include "freelist/SerbestListeCiktisi.h"
#include "freelist/SerbestListeDeposu.h"
#include "freelist/ui/Frm_Serbest_Liste_Preview.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SavedFiles.h"
#include "platform/text/TurkishText.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace freelist {

namespace {

const QString kDikkat = QStringLiteral("Dikkat");
// Stands in when the caller passes an empty node, so that yazmaHakki has a node to ask about.
constexpr QStringView kVarsayilanDugum = u"L17";

// Gives messages the bare file name instead of the whole path.
QString dosyaAdi(const db::Database& d) { return QFileInfo(d.path()).fileName(); }

}  // namespace

// Builds the widgets, then the grid layouts, then the connections, and loads the data last,
// because yukle fills grids and sets buttons that must exist by then. A failed load does not throw
// from here: it leaves acildi_ unset, which exec checks.
frm_serbest_liste_dizayn::frm_serbest_liste_dizayn(const QString& dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugum.isEmpty() ? kVarsayilanDugum.toString() : dugum)
{
    setObjectName(QStringLiteral("frm_serbest_liste_dizayn"));
    setWindowTitle(QStringLiteral("Çok Amaçlı Raporlama"));
    // The system's window is 10,700 twips tall; with a caption and a task bar
    // a 1366×768 screen shows 10,410: the upper lists give 320 twips, so that
    // the command row stays whole without scrolling.
    setClientSizeTwips(15240, 10380);
    setCentring(Centring::OverMainWindow);

    // Positions and sizes are in twips, 1440 to the inch, and relative to the parent widget, not
    // to the window.
    auto dugme = [this](QWidget* ata, const QString& metin, double l, double t, double w, double h) {
        auto* b = new QPushButton(metin, ata);
        placeTwips(b, l, t, w, h);
        return b;
    };
    auto izgara = [this](QWidget* ata, const QString& ad, double l, double t, double w, double h) {
        auto* v = new grid::GridView(ata);
        v->setObjectName(ad);
        placeTwips(v, l, t, w, h);
        return v;
    };

    // The stored lists, the result and its sort keys.
    Frame1[0] = new QGroupBox(QStringLiteral(" Mevcut Listeler "), this);
    placeTwips(Frame1[0], 60, 0, 15120, 4930);
    vaSpread1 = izgara(Frame1[0], QStringLiteral("vaSpread1"), 120, 280, 2700, 4530);
    vaSpread4 = izgara(Frame1[0], QStringLiteral("vaSpread4"), 2900, 280, 12100, 3470);
    auto* Label3 = new QLabel(QStringLiteral("Sıralama Alanları :"), Frame1[0]);
    placeTwips(Label3, 2900, 3910, 1700, 300);
    // Three sort keys stand side by side, 2900 twips apart: the boxes start at 4600, 7500 and
    // 10400. Key i owns Option1[2*i] for ascending and Option1[2*i+1] for descending, so the third
    // key uses 4 and 5.
    for (int i = 0; i < 3; ++i) {
        Cmb_Siralama[i] = new QComboBox(Frame1[0]);
        Cmb_Siralama[i]->setObjectName(QStringLiteral("Cmb_Siralama%1").arg(i + 1));
        placeTwips(Cmb_Siralama[i], 4600 + i * 2900, 3870, 1500, 330);
        // A frame for each key keeps its two options a group of their own: radio buttons exclude
        // one another within one parent, so without the frames only one of the six could be on.
        auto* cerceve = new QGroupBox(Frame1[0]);
        // The two options one under the other inside the frame's lines.
        placeTwips(cerceve, 6120 + i * 2900, 3760, 1300, 560);
        Option1[2 * i] = new QRadioButton(QStringLiteral("Artan"), cerceve);
        Option1[2 * i + 1] = new QRadioButton(QStringLiteral("Azalan"), cerceve);
        placeTwips(Option1[2 * i], 40, 40, 1240, 240);
        placeTwips(Option1[2 * i + 1], 40, 280, 1240, 240);
        Option1[2 * i]->setChecked(true);
        // activated comes from the user's choice alone, not from setCurrentIndex or clear.
        // Siralama_Doldur and sonucBaslikCiftTiklandi can therefore reset the boxes without
        // starting a sort.
        connect(Cmb_Siralama[i], &QComboBox::activated, this, [this] { Combo_Sirala(); });
        for (QRadioButton* o : {Option1[2 * i], Option1[2 * i + 1]})
            connect(o, &QRadioButton::clicked, this, [this] { Combo_Sirala(); });
    }
    Cmd_Excel = dugme(Frame1[0], QStringLiteral("Excel"), 13650, 3830, 1350, 450);
    Cmd_Excel->setToolTip(QStringLiteral("MS Excel dosyası olarak kaydet."));
    Label2 = new QLabel(QStringLiteral("** Tablo üzerinde değişiklik için; tablo üzerine Sağ Fare tuşu ile tıklayınız.\n"
                                       "** Sütun bilgilerini sıralamak için; sütun başlığına Çift tıklayınız."),
                        Frame1[0]);
    placeTwips(Label2, 2900, 4330, 12100, 520);

    // The catalogue, the list's fields and the six buttons between them.
    Frame1[1] = new QGroupBox(this);
    placeTwips(Frame1[1], 60, 4980, 15120, 4400);
    vaSpread2 = izgara(Frame1[1], QStringLiteral("vaSpread2"), 120, 280, 4300, 4000);
    Command1 = dugme(Frame1[1], QStringLiteral(">>"), 4520, 700, 650, 450);
    Command3 = dugme(Frame1[1], QStringLiteral(">"), 4520, 1250, 650, 450);
    Label1[1] = new QLabel(QStringLiteral("Alan Seç"), Frame1[1]);
    placeTwips(Label1[1], 4480, 1800, 800, 300);
    Command4 = dugme(Frame1[1], QStringLiteral("<"), 4520, 2200, 650, 450);
    Command2 = dugme(Frame1[1], QStringLiteral("<<"), 4520, 2750, 650, 450);
    vaSpread3 = izgara(Frame1[1], QStringLiteral("vaSpread3"), 5280, 280, 8550, 4000);
    Command5 = dugme(Frame1[1], QStringLiteral("▲"), 13950, 1000, 650, 450);
    Label1[0] = new QLabel(QStringLiteral("Tablo Sırası Belirle"), Frame1[1]);
    Label1[0]->setWordWrap(true);
    placeTwips(Label1[0], 13900, 1550, 1150, 600);
    Command6 = dugme(Frame1[1], QStringLiteral("▼"), 13950, 2250, 650, 450);

    // The command row.
    auto* Frame2 = new QGroupBox(this);
    placeTwips(Frame2, 60, 9400, 15120, 900);
    cmdGoster = dugme(Frame2, QStringLiteral("Liste Al"), 120, 250, 1350, 500);
    cmdYazdir = dugme(Frame2, QStringLiteral("Döküm Al"), 1530, 250, 1350, 500);
    Cmd_Goster = dugme(Frame2, QStringLiteral("Liste Aç"), 3200, 250, 1350, 500);
    Cmd_Kaydet = dugme(Frame2, QStringLiteral("Liste Kaydet"), 4610, 250, 1350, 500);
    Cmd_Sil = dugme(Frame2, QStringLiteral("Liste Sil"), 6020, 250, 1350, 500);
    Cmd_Yeni = dugme(Frame2, QStringLiteral("Yeni Liste"), 7430, 250, 1350, 500);
    CmdDosya = dugme(Frame2, QStringLiteral("Dosyaya Yazdır"), 9100, 250, 1500, 500);
    Label1[2] = new QLabel(QStringLiteral("Satır Genişliği"), Frame2);
    placeTwips(Label1[2], 10800, 330, 1300, 300);
    // Shows the running total kept by genislikToplami.
    Label1[3] = new QLabel(QStringLiteral("0"), Frame2);
    Label1[3]->setObjectName(QStringLiteral("Label1_3"));
    placeTwips(Label1[3], 12100, 330, 900, 300);
    cmdCik = dugme(Frame2, QStringLiteral("Çı&kış"), 13600, 250, 1400, 500);
    setEscapeButton(cmdCik);

    // The menu has no button of its own; a right click on the result grid opens it. Its three
    // actions work on the grid's active column, so that has to be set before the menu comes up.
    Mnu_Sutun = new QMenu(QStringLiteral("Sutun"), this);
    Mnu_EmptyCol = Mnu_Sutun->addAction(QStringLiteral("Boş Sütun Ekle"));
    Mnu_ColHeader = Mnu_Sutun->addAction(QStringLiteral("Sütun Başlığını Değiştir"));
    Mnu_DelCol = Mnu_Sutun->addAction(QStringLiteral("Sütun Sil"));
    connect(Mnu_EmptyCol, &QAction::triggered, this, &frm_serbest_liste_dizayn::Mnu_EmptyCol_Click);
    connect(Mnu_ColHeader, &QAction::triggered, this, &frm_serbest_liste_dizayn::Mnu_ColHeader_Click);
    connect(Mnu_DelCol, &QAction::triggered, this, &frm_serbest_liste_dizayn::Mnu_DelCol_Click);

    // Grid layouts.
    grid::Grid& l = listeler();
    l.setMaxCols(1);
    l.setMaxRows(0);
    l.setHeaderText(1, QStringLiteral("Listeler"));
    // The one column fills what the grid leaves beside its row numbers and a
    // vertical scroll bar, never more: the list of lists never scrolls
    // sideways (a longer name shows its end when its cell is entered).
    const int sutunYeri = vaSpread1->width() - 2 * vaSpread1->frameWidth() - vaSpread1->rowHeaderWidthPx() -
                          vaSpread1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vaSpread1) - 1;
    // Rounds down to a tenth of a character: room for 35.76 characters gives 35.7. Rounding up
    // could make the column wider than the grid and bring the sideways scroll bar.
    l.setColWidth(1, std::floor(sutunYeri / vaSpread1->charWidthPx() * 10) / 10);
    l.setMaxLength(-1, 1, kListeAdiUzunlugu);
    grid::Grid& k = katalog();
    k.setMaxCols(4);
    k.setMaxRows(0);
    // Columns 2 and 3 are hidden but carry data: the type number and the size, which alanEkle
    // reads back when the field is chosen. Column 4 holds the source field name, by which a stored
    // list finds its fields again.
    const char* katalogBasliklari[] = {"Kalan Alanlar", "Tipi", "Tipi", "Orjinal Fieldname"};
    for (int c = 1; c <= 4; ++c) k.setHeaderText(c, QString::fromUtf8(katalogBasliklari[c - 1]));
    k.setColWidth(1, 13.9);
    k.setColWidth(4, 17.5);
    k.setColHidden(2, true);
    k.setColHidden(3, true);
    k.setLocked(-1, -1, true);
    grid::Grid& s = secilen();
    // kSecAlan is the last column and so serves as the column count too. A column added after it
    // would need the count, the titles and the hidden columns below changed together.
    s.setMaxCols(kSecAlan);
    s.setMaxRows(0);
    const char* secilenBasliklari[] = {"Alan Adı", "Alan Tipi", "Başlangıç", "Bitiş", "Başlık", "Tipi", "Genişlik", "Alan"};
    // Five widths for eight columns: the last three are hidden and keep their default width.
    const double secilenGenislikleri[] = {13.58, 8.62, 9, 8.87, 16};
    for (int c = 1; c <= kSecAlan; ++c) s.setHeaderText(c, QString::fromUtf8(secilenBasliklari[c - 1]));
    for (int c = 1; c <= 5; ++c) s.setColWidth(c, secilenGenislikleri[c - 1]);
    for (int c : {kSecTur, kSecGenislik, kSecAlan}) s.setColHidden(c, true);
    // Name and type come from the catalogue and stay locked; the start and end values and the
    // title are the clerk's to type.
    s.setLocked(-1, kSecAdi, true);
    s.setLocked(-1, kSecTipi, true);
    s.setMaxLength(-1, kSecIlk, kDegerUzunlugu);
    s.setMaxLength(-1, kSecSon, kDegerUzunlugu);
    s.setMaxLength(-1, kSecBaslik, kBaslikUzunlugu);
    // The result starts without columns, since their number depends on the fields chosen.
    sonuc().setMaxCols(0);
    sonuc().setMaxRows(0);

    // The connections below pass on just the row, or row and column, so the same handlers also
    // serve the keyboard code, which calls them directly.
    connect(&l, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { listeTiklandi(e->row); });
    connect(&l, &grid::Grid::changed, this, [this] {
        Cmd_Kaydet->setEnabled(true);
        degisti_ = true;
    });
    connect(&k, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { katalogTiklandi(e->row); });
    connect(&s, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { secilenTiklandi(e->row, e->col); });
    // A field is picked by keys as by the mouse: Enter comes as its own key,
    // the others as the characters typed.
    connect(&k, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        // Enter without a modifier is offered to katalogTusu, and the key is cleared when that has
        // used it.
        if (e->vk == 13 && e->shift == 0 && katalogTusu(QChar(13))) e->vk = 0;
    });
    connect(&k, &grid::Grid::keyPressEvent, this, [this](grid::KeyPressEvent* e) {
        if (katalogTusu(e->ch)) e->ch = QChar();
    });
    connect(&s, &grid::Grid::keyPressEvent, this, [this](grid::KeyPressEvent* e) {
        if (secilenTusu(e->ch)) e->ch = QChar();
    });
    connect(&s, &grid::Grid::changed, this, [this] {
        Cmd_Kaydet->setEnabled(true);
        degisti_ = true;
    });
    // Row 0 is the title row; a double click on a data cell does not sort.
    connect(&sonuc(), &grid::Grid::doubleClicked, this, [this](int col, int row) {
        if (row == 0) sonucBaslikCiftTiklandi(col);
    });
    connect(&sonuc(), &grid::Grid::mousePressed, this, [this](grid::MouseEvent* e) {
        if (e->button != Qt::RightButton) return;
        // The clicked cell becomes active first, because the menu's handlers ask for the active
        // column. A click on a title moves only the column and keeps the active row.
        if (e->row >= 1 && e->col >= 1) sonuc().setActiveCell(e->row, e->col);
        else if (e->col >= 1) sonuc().setCurrent(sonuc().activeRow(), e->col);
        Mnu_Sutun->popup(QCursor::pos());
    });

    // The arrow buttons carry no letter for an access key: each is pressed
    // with Alt and a digit, which the shared access-key rule gives and
    // names in the tip (Alt with Shift and an arrow is the window manager's).
    const struct {
        QPushButton* dugme;
        const char16_t* ipucu;
    } oklar[] = {
        {Command3, u"Seçili alanı listeye ekle"},   {Command1, u"Bütün alanları listeye ekle"},
        {Command4, u"Seçili alanı listeden çıkar"}, {Command2, u"Bütün alanları listeden çıkar"},
        {Command5, u"Seçili alanı yukarı al"},      {Command6, u"Seçili alanı aşağı al"},
    };
    // The tips name what the arrows do, since the buttons carry no words.
    for (const auto& o : oklar) o.dugme->setToolTip(QString::fromUtf16(o.ipucu));
    connect(Command1, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Command6_Click);
    connect(cmdGoster, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::cmdGoster_Click);
    connect(cmdYazdir, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::cmdYazdir_Click);
    connect(Cmd_Goster, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Cmd_Goster_Click);
    connect(Cmd_Kaydet, &QPushButton::clicked, this, [this] { Cmd_Kaydet_Click(); });
    connect(Cmd_Sil, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::CMD_SIL_Click);
    connect(Cmd_Yeni, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Cmd_Yeni_Click);
    connect(CmdDosya, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::CmdDosya_Click);
    connect(Cmd_Excel, &QPushButton::clicked, this, &frm_serbest_liste_dizayn::Cmd_Excel_Click);
    // reject ends in done, where the list database is closed.
    connect(cmdCik, &QPushButton::clicked, this, &QDialog::reject);

    // Nothing is chosen yet, so there is nothing to run or print; this comes before yukle, which
    // may return early.
    dugmeler(false, false);
    yukle();
}

frm_serbest_liste_dizayn::~frm_serbest_liste_dizayn() = default;

// These four give the grids their roles: the stored lists, the catalogue of fields not yet chosen,
// the chosen fields with their values, and the result. The views own the grids, so the references
// hold as long as the dialog's widgets do.
grid::Grid& frm_serbest_liste_dizayn::listeler() const { return *vaSpread1->grid(); }
grid::Grid& frm_serbest_liste_dizayn::katalog() const { return *vaSpread2->grid(); }
grid::Grid& frm_serbest_liste_dizayn::secilen() const { return *vaSpread3->grid(); }
grid::Grid& frm_serbest_liste_dizayn::sonuc() const { return *vaSpread4->grid(); }

// If yukle did not reach its end, the clerk has already had the message, and the dialog is refused
// without being shown. A caller sees the same answer as for a cancelled dialog.
int frm_serbest_liste_dizayn::exec()
{
    if (!acildi_) return QDialog::Rejected;
    return forms::Dialog::exec();
}

// Opens the year database for the fields and the query, then the database of stored lists. Either
// failure gives a message and returns before acildi_ is set, so exec stays closed. Filling the
// lists comes after both, as it reads from listeDb_.
void frm_serbest_liste_dizayn::yukle()
{
    forms::Hourglass kum;
    // The field descriptions of the student source query; a year file that
    // lacks one of its columns cannot serve the designer.
    try {
        // The session's archive type selects the year file; the failure message below derives the
        // file name from the same value.
        yil_ = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        alanlar_ = AlanKatalogu(yil_);
    } catch (const std::exception&) {
        const QString ad = QFileInfo(core::YilDbYolu(core::oturum().ArsivTuru)).fileName();
        sys::msgBox(QStringLiteral("%1 dosyasındaki öğrenci bilgileri okunamadı; Çok Amaçlı Raporlama açılamıyor.").arg(ad),
                    sys::vbCritical, sys::programTitle(), this);
        return;
    }
    try {
        listeDb_ = SerbestListelerAc();
    } catch (const std::exception&) {
        sys::msgBox(QStringLiteral("SerbestListeler.mdb dosyası açılamadı; Çok Amaçlı Raporlama açılamıyor."),
                    sys::vbCritical, sys::programTitle(), this);
        return;
    }
    listeleriDoldur();
    Siralama_Doldur();
    // Set last, so that it means both databases opened and the first fill went through.
    acildi_ = true;
}

// Rebuilds the list of lists from the database and empties the other three grids. The edit flag
// and the save button are reset at the end, after the cells have been written.
void frm_serbest_liste_dizayn::listeleriDoldur()
{
    grid::Grid& l = listeler();
    const QStringList adlar = ListeAdlari(listeDb_);
    // Dropping to no rows first clears out the old rows, so that colours and locks from an earlier
    // fill do not carry over.
    l.setMaxRows(0);
    l.setMaxRows(int(adlar.size()));
    for (int r = 1; r <= l.maxRows(); ++r) {
        l.setText(r, 1, adlar[r - 1]);
        // The lock is more than protection against typing: saving, deleting and starting a new
        // list all read it as "already stored".
        l.setLocked(r, 1, true);
        l.setForeColor(r, 1, kDuzRengi);
    }
    gridleriBosalt();
    Cmd_Sil->setEnabled(true);
    Cmd_Kaydet->setEnabled(false);
    gosterilenSatir_ = 1;
    degisti_ = false;
}

// Leaves the list of lists alone. The result loses its columns as well as its rows, because they
// belong to the list just left; the other two grids have fixed columns.
void frm_serbest_liste_dizayn::gridleriBosalt()
{
    katalog().setMaxRows(0);
    secilen().setMaxRows(0);
    sonuc().setMaxRows(0);
    sonuc().setMaxCols(0);
}

// The first argument governs running the list, the second both the preview and the text file. The
// Excel button is not touched here.
void frm_serbest_liste_dizayn::dugmeler(bool listeAl, bool dokum)
{
    cmdGoster->setEnabled(listeAl);
    cmdYazdir->setEnabled(dokum);
    CmdDosya->setEnabled(dokum);
}

void frm_serbest_liste_dizayn::showEvent(QShowEvent* e)
{
    setWindowTitle(core::BaslikaSurumEkle(windowTitle()));
    forms::Dialog::showEvent(e);
    vaSpread1->setFocus();
}

void frm_serbest_liste_dizayn::done(int sonucKodu)
{
    forms::Dialog::done(sonucKodu);
    // The base class may leave the dialog open, and then the stored lists are still needed; the
    // database is closed only once the window is really gone.
    if (!isVisible()) listeDb_.close();
}

// degisti_ is set by edits to the lists and fields and by starting a new list; it is cleared by
// opening, saving or deleting one. Changes made to the result's columns do not count.
bool frm_serbest_liste_dizayn::hasUnsavedChanges() const { return degisti_; }

// Asked before a new list, a save and a deletion. Opening, running and exporting a list go without
// it.
bool frm_serbest_liste_dizayn::yazmaHakki() { return core::YazmaYetkisiniSor(dugum_, this); }

// The mark is the text colour of column 1. Returns the first row that has it, or 0 for none, which
// lets callers test the result directly in an if.
int frm_serbest_liste_dizayn::isaretliSatir(const grid::Grid& g) const
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.foreColor(r, 1) == kIsaretRengi) return r;
    return 0;
}

// Colours columns 1 to sutunlar of one row. It does not clear other rows: callers that want a
// single mark must first clear the rest.
void frm_serbest_liste_dizayn::isaretle(grid::Grid& g, int satir, bool acik, int sutunlar)
{
    for (int c = 1; c <= sutunlar; ++c) g.setForeColor(satir, c, acik ? kIsaretRengi : kDuzRengi);
}

// Keeps the sum of the chosen fields' sizes: with 15 and 20 added and the 15 given back, the label
// reads 20. To start again, callers set toplamGenislik_ to 0 and call this with 0, which just
// refreshes the label.
void frm_serbest_liste_dizayn::genislikToplami(double fark)
{
    toplamGenislik_ += fark;
    Label1[3]->setText(QString::number(toplamGenislik_));
}

// --- The catalogue and the list's fields.

void frm_serbest_liste_dizayn::katalogDoldur()
{
    // Puts the whole field list back, whatever has been chosen. The chosen fields must be emptied
    // beforehand, as the callers do with gridleriBosalt, or a field would stand in both grids.
    grid::Grid& k = katalog();
    k.setMaxRows(int(alanlar_.size()));
    for (int r = 1; r <= k.maxRows(); ++r) {
        const AlanTanimi& a = alanlar_[r - 1];
        k.setText(r, 1, a.baslik);
        k.setText(r, 2, QString::number(a.tur));
        k.setText(r, 3, QString::number(a.boyut));
        k.setText(r, 4, a.alan);
        isaretle(k, r, false, 2);
    }
}

// Sets up the type word and the two value cells of a chosen field. The cell kind follows the word
// from TurKelimesi, and a word not listed below leaves the tick box. Values already in the two
// cells are wiped, so stored values have to be written after this call.
void frm_serbest_liste_dizayn::alanHucreleri(int r, int tur, const QString& alan)
{
    grid::Grid& s = secilen();
    const QString kelime = TurKelimesi(tur);
    s.setText(r, kSecTipi, kelime);
    grid::CellKind tip = grid::CellKind::Check;  // the layout's tick boxes
    if (kelime == QStringLiteral("Tamsayı")) tip = grid::CellKind::Integer;
    else if (kelime == QLatin1String("Kesirli")) tip = grid::CellKind::Float;
    else if (kelime == QLatin1String("Tarih")) tip = grid::CellKind::Date;
    else if (kelime == QLatin1String("Zaman")) tip = grid::CellKind::Time;
    else if (kelime == QLatin1String("Metin")) tip = grid::CellKind::Text;
    for (int c : {kSecIlk, kSecSon}) {
        s.setKind(r, c, tip);
        s.setText(r, c, QString());
    }
    // A logical field begins with 0 as its start and 1 as its end, spanning both states; the other
    // types begin empty.
    if (kelime == QStringLiteral("Mantıksal")) {
        s.setText(r, kSecIlk, QStringLiteral("0"));
        s.setText(r, kSecSon, QStringLiteral("1"));
    }
    // Comes last because it overrides the kind chosen by type: a whole-number field with coded
    // options is first an Integer cell and ends as a Combo with those options.
    if (const QStringList secenekler = KodluSecenekler(alan); !secenekler.isEmpty())
        for (int c : {kSecIlk, kSecSon}) {
            s.setKind(r, c, grid::CellKind::Combo);
            s.setItems(r, c, secenekler);
        }
}

// Appends catalogue row kr to the chosen fields but does not remove it from the catalogue; the
// caller does that afterwards, since this still reads the row. The type and size go into hidden
// columns so that alanGeriVer can restore the catalogue row.
void frm_serbest_liste_dizayn::alanEkle(int kr)
{
    grid::Grid& k = katalog();
    grid::Grid& s = secilen();
    const int r = s.maxRows() + 1;
    s.setMaxRows(r);
    const QString adi = k.text(kr, 1).trimmed();
    const int tur = k.text(kr, 2).trimmed().toInt();
    const double boyut = k.text(kr, 3).trimmed().toDouble();
    s.setText(r, kSecAdi, adi);
    isaretle(s, r, false);
    // The title starts as the field's name passed through Dogru_Isim, cut to the length the cell
    // accepts.
    s.setText(r, kSecBaslik, Dogru_Isim(adi).left(kBaslikUzunlugu));
    alanHucreleri(r, tur, k.text(kr, 4));
    s.setText(r, kSecAlan, k.text(kr, 4));
    s.setText(r, kSecTur, QString::number(tur));
    s.setText(r, kSecGenislik, QString::number(boyut));
    genislikToplami(boyut);
}

// The reverse of alanEkle: rebuilds the catalogue row from the hidden columns and takes the
// field's size off the total. The field goes to the end of the catalogue, not to its old place,
// and the typed values and title are not kept. Removing row sr is again left to the caller.
void frm_serbest_liste_dizayn::alanGeriVer(int sr)
{
    grid::Grid& k = katalog();
    grid::Grid& s = secilen();
    const int r = k.maxRows() + 1;
    k.setMaxRows(r);
    k.setText(r, 1, s.text(sr, kSecAdi).trimmed());
    k.setText(r, 2, s.text(sr, kSecTur).trimmed());
    const double boyut = s.text(sr, kSecGenislik).toDouble();
    k.setText(r, 3, QString::number(boyut));
    k.setText(r, 4, s.text(sr, kSecAlan));
    isaretle(k, r, false, 2);
    genislikToplami(-boyut);
}

void frm_serbest_liste_dizayn::Command1_Click()
{
    grid::Grid& k = katalog();
    // Copies the whole catalogue first and empties it in one step afterwards; deleting rows inside
    // the loop would shift those still to come.
    for (int r = 1; r <= k.maxRows(); ++r) alanEkle(r);
    // Noted before the catalogue is emptied, since the row count is 0 after that. With nothing to
    // move, the buttons and the edit flag stay as they were.
    const bool eklendi = k.maxRows() > 0;
    k.setMaxRows(0);
    if (eklendi) {
        Cmd_Kaydet->setEnabled(true);
        dugmeler(true, true);
        degisti_ = true;
    }
    // The sort boxes list the chosen fields by row, so they are refilled after a move; this also
    // sets them back to the empty entry.
    Siralama_Doldur();
}

void frm_serbest_liste_dizayn::Command2_Click()
{
    grid::Grid& s = secilen();
    for (int r = 1; r <= s.maxRows(); ++r) alanGeriVer(r);
    // Tested before the rows go. With no field left there is nothing to run, but the result of the
    // last run stays and can still be printed.
    if (s.maxRows() > 0) {
        Cmd_Kaydet->setEnabled(true);
        cmdGoster->setEnabled(false);
        degisti_ = true;
    }
    s.setMaxRows(0);
    Siralama_Doldur();
}

// Moves the marked catalogue field to the end of the chosen ones, or does nothing but refill the
// sort boxes when none is marked. Cmd_Goster_Click uses it for stored fields too, so a loaded list
// is built in the same way as one made by hand.
void frm_serbest_liste_dizayn::Command3_Click()
{
    grid::Grid& k = katalog();
    grid::Grid& s = secilen();
    if (const int kr = isaretliSatir(k)) {
        for (int r = 1; r <= s.maxRows(); ++r) isaretle(s, r, false);
        alanEkle(kr);
        s.setActiveCell(s.maxRows(), kSecAdi);
        // Only now, as alanEkle needed the row; afterwards the fields below it move up by one.
        k.deleteRows(kr);
        Cmd_Kaydet->setEnabled(true);
        cmdGoster->setEnabled(true);
        degisti_ = true;
    }
    Siralama_Doldur();
}

// Gives the marked chosen field back to the catalogue, again copying before deleting. Running
// stays possible only while a field is left.
void frm_serbest_liste_dizayn::Command4_Click()
{
    grid::Grid& k = katalog();
    grid::Grid& s = secilen();
    if (const int sr = isaretliSatir(s)) {
        for (int r = 1; r <= k.maxRows(); ++r) isaretle(k, r, false, 2);
        alanGeriVer(sr);
        k.setActiveCell(k.maxRows(), 1);
        s.deleteRows(sr);
        Cmd_Kaydet->setEnabled(true);
        cmdGoster->setEnabled(s.maxRows() > 0);
        degisti_ = true;
    }
    Siralama_Doldur();
}

// Swaps two rows by way of a spare one at the end. With 5 fields and row 3 going up, row 2 is
// copied to row 6, row 3 to row 2 and row 6 to row 3, and row 6 is dropped. Hidden columns must
// travel along, or a field would lose its source name.
void frm_serbest_liste_dizayn::satirDegistir(int satir, int hedef)
{
    grid::Grid& s = secilen();
    const int yedek = s.maxRows() + 1;
    s.setMaxRows(yedek);
    s.copyRow(hedef, yedek);
    s.copyRow(satir, hedef);
    s.copyRow(yedek, satir);
    s.setMaxRows(yedek - 1);
    s.setActiveCell(hedef, kSecAdi);
    // The new order is an edit like any other: it can be saved at once, and
    // a disabled save button would make it look saved.
    Cmd_Kaydet->setEnabled(true);
    degisti_ = true;
}

void frm_serbest_liste_dizayn::Command5_Click()
{
    grid::Grid& s = secilen();
    // Starts at row 2, as the first field has nowhere to go up.
    for (int r = 2; r <= s.maxRows(); ++r)
        if (s.foreColor(r, kSecAdi) == kIsaretRengi) {
            satirDegistir(r, r - 1);
            // One step for one press; going on would meet rows just changed by the swap.
            return;
        }
}

void frm_serbest_liste_dizayn::Command6_Click()
{
    grid::Grid& s = secilen();
    // Stops before the last row, which cannot go further down.
    for (int r = 1; r < s.maxRows(); ++r)
        if (s.foreColor(r, kSecAdi) == kIsaretRengi) {
            satirDegistir(r, r + 1);
            return;
        }
}

void frm_serbest_liste_dizayn::katalogTiklandi(int satir)
{
    grid::Grid& k = katalog();
    if (satir < 1 || satir > k.maxRows()) return;
    // Read before the marks are cleared, so that a second click on a marked row takes its mark
    // away.
    const bool isaretliydi = k.foreColor(satir, 1) == kIsaretRengi;
    for (int r = 1; r <= k.maxRows(); ++r) isaretle(k, r, false, 2);
    if (!isaretliydi) isaretle(k, satir, true);
}

void frm_serbest_liste_dizayn::secilenTiklandi(int satir, int sutun)
{
    grid::Grid& s = secilen();
    // Just the name column marks a row; a click in a value or title cell is there for editing.
    if (sutun != kSecAdi || satir < 1 || satir > s.maxRows()) return;
    const bool isaretliydi = s.foreColor(satir, kSecAdi) == kIsaretRengi;
    for (int r = 1; r <= s.maxRows(); ++r) isaretle(s, r, false);
    if (!isaretliydi) isaretle(s, satir, true);
}

// Returns whether the key was used, and the caller then clears it. Space toggles the mark as a
// click does; ">" and Enter move the field at the caret. A usable key with no valid row is still
// swallowed.
bool frm_serbest_liste_dizayn::katalogTusu(QChar tus)
{
    grid::Grid& k = katalog();
    const int satir = k.activeRow();
    if (tus != u' ' && tus != u'>' && tus != QChar(13)) return false;
    if (satir < 1 || satir > k.maxRows()) return true;
    if (tus == u' ') {
        katalogTiklandi(satir);
        return true;
    }
    // The caret's field, whatever else was marked; the caret stays on the
    // row that comes up, so that the next key takes the next field.
    for (int r = 1; r <= k.maxRows(); ++r) isaretle(k, r, r == satir, 2);
    Command3_Click();
    // From row 4 of 10 the caret stays on 4, now the next field; from row 10 it goes to 9, the new
    // last row.
    if (k.maxRows() > 0) k.setActiveCell(std::min(satir, k.maxRows()), 1);
    return true;
}

// The counterpart of katalogTusu for the chosen fields: space marks and "<" gives the field back,
// but just in the name column.
bool frm_serbest_liste_dizayn::secilenTusu(QChar tus)
{
    grid::Grid& s = secilen();
    const int satir = s.activeRow();
    // The boxes of values and titles take every character typed.
    if ((tus != u' ' && tus != u'<') || s.activeCol() != kSecAdi) return false;
    if (satir < 1 || satir > s.maxRows()) return true;
    if (tus == u' ') {
        secilenTiklandi(satir, kSecAdi);
        return true;
    }
    // Command4_Click works on the marked row, so the caret's row is made the only marked one
    // first.
    for (int r = 1; r <= s.maxRows(); ++r) isaretle(s, r, r == satir);
    Command4_Click();
    if (s.maxRows() > 0) s.setActiveCell(std::min(satir, s.maxRows()), kSecAdi);
    return true;
}

// --- Sorting.

void frm_serbest_liste_dizayn::Siralama_Doldur()
{
    // Entry 0 is empty and entry r is the field in row r, so a box's index is also a row number.
    // Combo_Sirala depends on this order. Refilling loses the earlier choice.
    const grid::Grid& s = secilen();
    for (QComboBox* c : Cmb_Siralama) {
        c->clear();
        c->addItem(QString());
        for (int r = 1; r <= s.maxRows(); ++r) c->addItem(s.text(r, kSecAdi));
    }
}

// Sorts the result by up to three fields, the first box weighing first. It does nothing when no
// key is left or the result is empty, so it can be called at any time, as cmdGoster_Click does
// after a run.
void frm_serbest_liste_dizayn::Combo_Sirala()
{
    // An entry stands for the design row it was built from (Siralama_Doldur).
    QList<int> secimler;
    QList<bool> artan;
    for (int i = 0; i < 3; ++i) {
        // A box without a current entry reports -1, which is taken as 0, the empty entry.
        secimler << std::max(0, Cmb_Siralama[i]->currentIndex());
        artan << Option1[2 * i]->isChecked();
    }
    QList<grid::SortKey> anahtarlar;
    // A field whose result column was deleted sorts nothing.
    for (const grid::SortKey& k : SiralamaAnahtarlari(secilen(), secimler, artan))
        if (k.col <= sonuc().maxCols()) anahtarlar << k;
    if (!anahtarlar.isEmpty() && sonuc().maxRows() > 0) sonuc().sortAll(anahtarlar);
}

void frm_serbest_liste_dizayn::sonucBaslikCiftTiklandi(int sutun)
{
    if (sutun < 1 || sutun > sonuc().maxCols()) return;
    // The same title twice in a row turns the direction round: column 4 gives 1, then 2, then 1
    // again, and going to column 2 starts at 1.
    const int yon = sutun == sonBaslikSutunu_ && sonBaslikYonu_ == 1 ? 2 : 1;
    sonBaslikSutunu_ = sutun;
    sonBaslikYonu_ = yon;
    sonuc().sortAll({{sutun, yon}});
    // The lists go back to their empty entry without sorting again, so the
    // rows stay in the title's order.
    for (QComboBox* c : Cmb_Siralama) c->setCurrentIndex(0);
}

// --- Result columns.

void frm_serbest_liste_dizayn::Mnu_EmptyCol_Click()
{
    grid::Grid& g = sonuc();
    // Keeps the place between 1 and one past the last column. With 5 columns and column 3 active,
    // the blank goes in at 3 and the old third becomes the fourth. With no columns at all the
    // place is 1, past the end, so the grid is widened instead of inserted into.
    const int c = std::max(1, std::min(g.activeCol(), g.maxCols() + 1));
    if (c > g.maxCols()) g.setMaxCols(c);
    else g.insertCols(c);
    // A blank title: an unset one would read as the column's letter.
    g.setHeaderText(c, QStringLiteral(" "));
}

void frm_serbest_liste_dizayn::Mnu_ColHeader_Click()
{
    grid::Grid& g = sonuc();
    const int c = g.activeCol();
    if (c < 1 || c > g.maxCols()) return;
    const QString yeni = sys::inputBox(QStringLiteral("Sutun başlığını yazınız :"), windowTitle(), g.headerText(c), this);
    // An empty answer leaves the title as it was. The new title belongs to the result alone; the
    // title stored with the list is the one in the chosen fields.
    if (!yeni.isEmpty()) g.setHeaderText(c, yeni);
}

void frm_serbest_liste_dizayn::Mnu_DelCol_Click()
{
    grid::Grid& g = sonuc();
    const int c = g.activeCol();
    if (c < 1 || c > g.maxCols()) return;
    // Takes the column out of the result only. The field stays chosen and will be saved with the
    // list, which is why Combo_Sirala checks its keys against the column count.
    g.deleteCols(c);
}

// --- Running, previewing and exporting.

void frm_serbest_liste_dizayn::cmdGoster_Click()
{
    // The error text is declared outside the inner block, which ends the hourglass before a
    // message box can open.
    QString hata;
    {
        forms::Hourglass kum;
        try {
            // A problem with the list comes back as text, a failure in the database as an
            // exception; both end in the same message box.
            hata = ListeAl(yil_, SecilenAlanlar(secilen()), sonuc());
        } catch (const std::exception&) {
            hata = QStringLiteral("%1 dosyasından liste alınamadı.").arg(dosyaAdi(yil_));
        }
    }
    dugmeler(cmdGoster->isEnabled(), true);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbExclamation, kDikkat, this);
        return;
    }
    // A fresh result gets the order still set in the sort boxes.
    Combo_Sirala();
}

void frm_serbest_liste_dizayn::cmdYazdir_Click()
{
    // The preview gets the result grid itself and not the design, so it follows the sorting, added
    // columns and changed titles on screen.
    Frm_Serbest_Liste_Preview p(sonuc(), this);
    p.exec();
}

void frm_serbest_liste_dizayn::Cmd_Excel_Click()
{
    sys::FileRequest istek;
    istek.title = QStringLiteral("Serbest Raporlama");
    istek.fileName = QStringLiteral("Serbest_Rapor.xlsx");
    istek.filters = QStringList{QStringLiteral("Excel (*.xlsx)")};
    istek.defaultSuffix = QStringLiteral("xlsx");
    istek.owner = this;
    const sys::FileChoice secim = sys::prompter().saveFile(istek);
    if (!secim.accepted()) return;
    // The suffix is made sure of here, and the same path serves for writing and for opening the
    // file.
    const QString yol = secim.pathWithSuffix(QStringLiteral("xlsx"));
    QString hata;
    {
        forms::Hourglass kum;
        hata = XlsxYaz(sonuc(), yol);
    }
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbExclamation, kDikkat, this);
        return;
    }
    // Reached only when XlsxYaz gave back no error text.
    sys::openSavedFile(yol, this);
}

void frm_serbest_liste_dizayn::CmdDosya_Click()
{
    sys::FileRequest istek;
    istek.fileName = QStringLiteral("Adsiz.Txt");
    istek.filters = sys::vbFilters(QStringLiteral("Tüm Dosyalar (*.*)|*.*|Text Dosyalar(*.txt)|*.txt"));
    istek.filterIndex = 1;
    istek.confirmOverwrite = true;
    istek.owner = this;
    // No suffix is forced here, unlike for Excel; the name is used as chosen, without outer
    // blanks. An empty path means that the clerk gave up.
    const QString yol = sys::prompter().saveFile(istek).path.trimmed();
    if (yol.isEmpty()) return;
    QString hata;
    {
        forms::Hourglass kum;
        hata = CsvYaz(sonuc(), yol);
    }
    if (!hata.isEmpty())
        sys::msgBox(hata, sys::vbExclamation, kDikkat, this);
    else
        sys::msgBox(CsvTamamMetni(yol), sys::vbOKOnly, sys::programTitle(), this);
}

// --- Stored lists.

void frm_serbest_liste_dizayn::listeTiklandi(int satir)
{
    grid::Grid& l = listeler();
    // A click on the list already shown is ignored, since loading it again would throw away edits
    // in progress.
    if (satir < 1 || satir > l.maxRows() || satir == gosterilenSatir_) return;
    gridleriBosalt();
    dugmeler(false, false);
    for (int r = 1; r <= l.maxRows(); ++r) isaretle(l, r, false);
    isaretle(l, satir, true);
    gosterilenSatir_ = satir;
    // Cmd_Goster_Click opens the list of the active row, so this has to come before the call.
    l.setActiveCell(satir, 1);
    Cmd_Goster_Click();
}

void frm_serbest_liste_dizayn::Cmd_Yeni_Click()
{
    grid::Grid& l = listeler();
    // An unlocked last row is a new list not yet saved, and there may be just one of those at a
    // time: the save looks for it in the last row only.
    if (l.maxRows() > 0 && !l.isLocked(l.maxRows(), 1)) {
        sys::msgBox(QStringLiteral("Lütfen Yeni Liste Oluşturma İşlemini Tamamlayıp Tekrar Deneyiniz!"), sys::vbOKOnly,
                    kDikkat, this);
        return;
    }
    if (!yazmaHakki()) return;
    forms::Hourglass kum;
    for (int r = 1; r <= l.maxRows(); ++r) isaretle(l, r, false);
    const int r = l.maxRows() + 1;
    l.setMaxRows(r);
    // Left unlocked so that the clerk can type the name; the save locks it.
    l.setLocked(r, 1, false);
    isaretle(l, r, true);
    vaSpread1->setFocus();
    l.setActiveCell(r, 1);
    gosterilenSatir_ = r;
    gridleriBosalt();
    katalogDoldur();
    // Can be pressed at once, but Cmd_Kaydet_Click still insists on a name and at least one field.
    Cmd_Kaydet->setEnabled(true);
    Cmd_Sil->setEnabled(true);
    toplamGenislik_ = 0;
    genislikToplami(0);
    Siralama_Doldur();
    degisti_ = true;
}

// Loads the list of the active row: resets the grids, puts the whole catalogue back, moves the
// stored fields over one by one, writes their values and titles, and then runs the list straight
// away. The edit flag is cleared at the very end.
void frm_serbest_liste_dizayn::Cmd_Goster_Click()
{
    grid::Grid& l = listeler();
    grid::Grid& k = katalog();
    grid::Grid& s = secilen();
    for (int r = 1; r <= l.maxRows(); ++r) isaretle(l, r, false);
    if (l.maxRows() > 1 && !l.isLocked(l.maxRows(), 1)) {
        // A pending new list is given up.
        l.setMaxRows(l.maxRows() - 1);
    }
    gridleriBosalt();
    // The row may have just gone: with 5 stored lists and a pending sixth active, 6 is brought
    // back to 5. In an empty grid the result is 0 and no list is marked.
    const int satir = std::clamp(l.activeRow(), 0, l.maxRows());
    QString ad;
    if (satir > 0) {
        isaretle(l, satir, true);
        gosterilenSatir_ = satir;
        ad = l.text(satir, 1).trimmed();
    }
    katalogDoldur();
    Frame1[1]->setTitle(ad.isEmpty() ? QString() : ad + QStringLiteral(" Listesinde Yer Alacak Alanların Seçimi"));
    toplamGenislik_ = 0;
    genislikToplami(0);

    QList<KayitliAlan> kayitli;
    try {
        // hafiza_ keeps the list as it was loaded. Saving and deleting pass it on, so that changes
        // stored by another copy in the meantime can be told apart from the clerk's own.
        kayitli = ListeOku(listeDb_, ad, &hafiza_);
    } catch (const std::exception&) {
        sys::msgBox(QStringLiteral("SerbestListeler.mdb dosyasından \"%1\" listesi okunamadı.").arg(ad), sys::vbExclamation,
                    kDikkat, this);
    }
    int siraSatiri = 0;  // the stored sort field, marked once every field is in
    for (const KayitliAlan& a : kayitli) {
        int kr = 0;
        // Matched by source field name, not by title, without regard to case or outer blanks; the
        // search stops at the first hit.
        for (int r = 1; r <= k.maxRows() && !kr; ++r)
            if (k.text(r, 4).trimmed().compare(a.alanAdi.trimmed(), Qt::CaseInsensitive) == 0) kr = r;
        if (!kr) continue;  // a column the source no longer has
        for (int r = 1; r <= k.maxRows(); ++r) isaretle(k, r, false, 2);
        // Command3_Click takes the first marked row, so the other marks are cleared before this
        // one is set.
        isaretle(k, kr, true);
        Command3_Click();
        // The field just moved is the last row, as alanEkle appends.
        const int yeni = s.maxRows();
        if (a.sayfaSutunu) siraSatiri = yeni;
        // A stored value the cell's kind would refuse (letters in a number
        // cell) is kept as text, so that "Liste Al" names it.
        for (const auto& [c, deger] : {std::pair{kSecIlk, a.ilkDeger}, std::pair{kSecSon, a.sonDeger}}) {
            s.setText(yeni, c, deger);
            if (!deger.isEmpty() && s.text(yeni, c).isEmpty()) {
                s.setKind(yeni, c, grid::CellKind::Text);
                s.setText(yeni, c, deger);
            }
        }
        s.setText(yeni, kSecBaslik, a.baslik);
    }
    // Each add clears the marks of the rows before it: the stored mark is
    // given back afterwards, so the list keeps its order.
    for (int r = 1; r <= s.maxRows(); ++r) isaretle(s, r, r == siraSatiri);
    dugmeler(cmdGoster->isEnabled(), false);
    cmdGoster_Click();
    Siralama_Doldur();
    // Has to come last, since the moves above went through Command3_Click, which flags an edit.
    degisti_ = false;
}

// Returns true only when the list was stored. The checks run from the name through the fields to
// the access right, and each failure leaves the screen open to correct. Only then is the list
// written, compared with what is stored and, where the two differ, loaded again.
bool frm_serbest_liste_dizayn::Cmd_Kaydet_Click()
{
    grid::Grid& l = listeler();
    const int n = l.maxRows();
    if (n == 0) return false;
    const bool yeni = !l.isLocked(n, 1);
    const QString sonAd = l.text(n, 1).trimmed();
    if (yeni) {
        if (sonAd.isEmpty()) {
            sys::msgBox(QStringLiteral("Lütfen Geçerli Bir İsim Verip, Tekrar Deneyiniz!"), sys::vbOKOnly, kDikkat, this);
            vaSpread1->setFocus();
            l.setActiveCell(n, 1);
            return false;
        }
        // Compared in Turkish capitals, where i becomes İ and ı becomes I: "liste" and "LİSTE" are
        // the same name, which plain upper casing would miss.
        const QString buyuk = text::turkishUpper(sonAd);
        bool kullanilmis = false;
        // Stops before row n, the new list itself, which would otherwise match its own name.
        for (int r = 1; r < n && !kullanilmis; ++r) kullanilmis = text::turkishUpper(l.text(r, 1).trimmed()) == buyuk;
        // A list another running program stored under this name since the
        // screen opened is not in the grid, and must not be replaced either.
        try {
            kullanilmis = kullanilmis || ListeVar(listeDb_, sonAd);
        } catch (const std::exception&) {
            sys::msgBox(QStringLiteral("SerbestListeler.mdb dosyasındaki liste adları okunamadı; \"%1\" listesi kaydedilmedi.")
                            .arg(sonAd),
                        sys::vbExclamation, kDikkat, this);
            return false;
        }
        if (kullanilmis) {
            sys::msgBox(buyuk + QStringLiteral(" Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"), sys::vbOKOnly,
                        kDikkat, this);
            vaSpread1->setFocus();
            l.setActiveCell(n, 1);
            // The name is emptied for a new one, but the chosen fields stay.
            l.setText(n, 1, QString());
            return false;
        }
    }
    if (secilen().maxRows() == 0) {
        sys::msgBox(QStringLiteral("En Azından Bir Başlık Sütunu Seçilmeliydi, Tekrar Deneyiniz!"), sys::vbOKOnly, kDikkat,
                    this);
        Command3->setFocus();
        return false;
    }
    // The list to save is the marked one; with none marked there is nothing
    // to replace.
    const int satir = isaretliSatir(l);
    if (satir == 0) {
        sys::msgBox(QStringLiteral("Lütfen kaydedilecek listeyi seçiniz."), sys::vbOKOnly, kDikkat, this);
        return false;
    }
    const QString ad = l.text(satir, 1).trimmed();
    QList<KayitliAlan> alanlar;
    // The fields are collected in grid order, so moving rows up or down changes what is stored. A
    // marked row is saved as the sort field, the mark that Cmd_Goster_Click gives back on loading.
    const grid::Grid& s = secilen();
    for (int r = 1; r <= s.maxRows(); ++r)
        alanlar << KayitliAlan{s.text(r, kSecAlan).trimmed(), s.text(r, kSecIlk).trimmed(), s.text(r, kSecSon).trimmed(),
                               s.text(r, kSecBaslik).trimmed(), s.foreColor(r, kSecAdi) == kIsaretRengi};
    // The name and fields are checked as a whole before the access right is asked for or anything
    // is written.
    if (const QString hata = ListeKontrol(ad, alanlar); !hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly, kDikkat, this);
        return false;
    }
    if (!yazmaHakki()) return false;
    ListeKayitSonucu sonuc;
    try {
        sonuc = ListeKaydet(listeDb_, ad, alanlar, hafiza_, common::SoruKutusu(this));
    } catch (const std::exception&) {
        sys::msgBox(QStringLiteral("\"%1\" listesi SerbestListeler.mdb dosyasına kaydedilemedi.").arg(ad), sys::vbExclamation,
                    kDikkat, this);
        return false;
    }
    // The screen's boxes carry its own title.
    sonuc.bildirim.baslik = kDikkat;
    if (!sonuc.bildirim.kaydedildi) {
        common::Bildir(sonuc.bildirim, this);
        return false;
    }
    // From here on the row counts as stored, and another new list can be started.
    if (yeni) l.setLocked(n, 1, true);
    // What is stored is shown when it is not what the screen holds: a field
    // another copy stored and the clerk kept on "Hayır", a place it removed
    // or added that the clerk left alone.
    bool farkli = sonuc.hayirIleKalan > 0;
    try {
        // Reads the list back and compares it field by field with what was sent; the memory of the
        // loaded list is not passed here.
        farkli = farkli || ListeOku(listeDb_, ad) != alanlar;
    } catch (const std::exception&) {
        // Saved; the screen keeps what it shows.
    }
    if (farkli) {
        l.setActiveCell(satir, 1);
        Cmd_Goster_Click();
    }
    // After the reload and not before it, because loading moves fields through Command3_Click,
    // which turns the save button on again.
    Cmd_Kaydet->setEnabled(false);
    degisti_ = false;
    // A place another copy removed is not put back: the clerk is told which,
    // and that the rest was saved.
    common::Bildir(sonuc.bildirim, this);
    return true;
}

// Deletes the marked list. A stored one needs the access right and a "yes", and goes from the
// database first; a pending new one is just taken off the grid. The row is removed only when the
// whole list is gone.
void frm_serbest_liste_dizayn::CMD_SIL_Click()
{
    grid::Grid& l = listeler();
    if (l.maxRows() == 0) return;
    int satir = 0;
    for (int r = 1; r <= l.maxRows() && !satir; ++r)
        if (l.foreColor(r, 1) == kIsaretRengi && l.isLocked(r, 1)) satir = r;
    if (satir) {
        if (!yazmaHakki()) return;
        const QString ad = l.text(satir, 1).trimmed();
        // The list as the clerk decides to delete it: the shown one as it
        // was loaded, another as it is stored now. Another copy's change
        // after this moment is asked about, its new fields are kept.
        const bool gosterilen = satir == gosterilenSatir_ && text::turkishUpper(hafiza_.ad) == text::turkishUpper(ad);
        ListeHafizasi baska;
        ListeHafizasi& hafiza = gosterilen ? hafiza_ : baska;
        try {
            // Read before the question is put, so that the memory dates from the clerk's decision
            // and not from after it.
            if (!gosterilen) ListeOku(listeDb_, ad, &baska);
        } catch (const std::exception&) {
            sys::msgBox(QStringLiteral("SerbestListeler.mdb dosyasından \"%1\" listesi okunamadı.").arg(ad), sys::vbExclamation,
                        kDikkat, this);
            return;
        }
        if (sys::msgBox(QStringLiteral("Bu Listeyi Gerçekten Silmek İstiyor musunuz?'"), sys::vbYesNo | sys::vbQuestion,
                        kDikkat, this) != sys::vbYes)
            return;
        ListeSilmeSonucu sonuc;
        try {
            sonuc = ListeSil(listeDb_, ad, hafiza, common::SoruKutusu(this));
        } catch (const std::exception&) {
            sys::msgBox(QStringLiteral("\"%1\" listesi SerbestListeler.mdb dosyasından silinemedi.").arg(ad),
                        sys::vbExclamation, kDikkat, this);
            return;
        }
        sonuc.bildirim.baslik = kDikkat;
        const bool silindi = common::Bildir(sonuc.bildirim, this);
        if (sonuc.kalanAlan > 0) {
            // Not the whole list went: the screen shows what is stored.
            if (gosterilen) {
                l.setActiveCell(satir, 1);
                Cmd_Goster_Click();
            }
            return;
        }
        // Leaves before the row is removed, so the grid keeps matching the database.
        if (!silindi) return;   // nothing deleted: the list stays as shown
    } else if (const int son = l.maxRows(); !l.isLocked(son, 1) && l.foreColor(son, 1) == kIsaretRengi) {
        satir = son;  // the pending new list: nothing stored yet
    } else {
        sys::msgBox(QStringLiteral("Lütfen silinecek listeyi seçiniz."), sys::vbOKOnly, kDikkat, this);
        return;
    }
    // Noted before the deletion, as the row count changes with it.
    const bool sonSatirdi = satir == l.maxRows();
    l.deleteRows(satir);
    if (l.maxRows() > 0) {
        if (sonSatirdi) l.setActiveCell(l.maxRows(), 1);
        // Keeps the number pointing at the same list: with row 4 shown, deleting row 2 makes it 3.
        // Deleting the shown row itself gives 0, which matches no row, so a click on the list that
        // moved up into its place loads it.
        if (gosterilenSatir_ > satir) --gosterilenSatir_;
        else if (gosterilenSatir_ == satir) gosterilenSatir_ = 0;
    } else {
        // The last list is gone: the fields, the total and the sort boxes are cleared with it, and
        // the focus goes to the button that starts a new one.
        gridleriBosalt();
        Cmd_Sil->setEnabled(false);
        dugmeler(false, false);
        Cmd_Yeni->setFocus();
        toplamGenislik_ = 0;
        genislikToplami(0);
        Siralama_Doldur();
    }
    Cmd_Kaydet->setEnabled(false);
    degisti_ = false;
}

}  // namespace freelist
