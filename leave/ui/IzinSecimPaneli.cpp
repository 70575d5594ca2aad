/*
 * Gives the leave lists a common window in which students are chosen by building, floor, room and
 * number range, or one student by number, and are ticked in a grid for printing. Choosing a
 * building refills the floors, and choosing a floor refills the rooms. Both searches empty the
 * grid before they query, so its rows belong to the latest search. The kind tur_, fixed at
 * construction, decides captions, grid layout and queries. A derived screen supplies ListeAl and
 * has to call izgaraYerlestir, because the constructor leaves the grid and the lower buttons
 * unplaced.
 */
#include "leave/ui/IzinSecimPaneli.h"

#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "rooms/OdaListesi.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace leave {

namespace {

// The two faces of Command3: makeTwoWay receives both, and each press in Command3_Click turns from
// one to the other.
const QString kIsaretsiz = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
const QString kIsaretli = QStringLiteral("Tüm Öğrenciler İş&aretli  ");

// The year file of the archive mode, opened for each piece of work.
db::Database arsivModuDosyasi()
{
    // The archive mode is taken from the session at each call, so a query follows the mode in
    // force at that time and not the one at opening.
    return core::YilVeritabaniAc(core::oturum().ArsivTuru);
}

qint64 numaraOku(const QString& metin)
{
    return rooms::SinirOku(metin);
}

}  // namespace

// Creates the controls, connects them and fills the buildings at the end, when all three boxes
// exist. The grid must be created before liste() is first used, since that function follows its
// pointer without a test.
IzinSecimPaneli::IzinSecimPaneli(IzinListesi tur, QString dugum, QWidget* parent)
    : forms::Dialog(parent), tur_(tur), dugum_(std::move(dugum))
{
    const bool dilekce = tur_ == IzinListesi::Dilekce;
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
    };
    const char* adlar[] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        etiket(this, QString::fromUtf8(adlar[i]), 120, 160 + i * 400, 1300);
        cmb_binano_katno[i] = new QComboBox(this);
        cmb_binano_katno[i]->setEditable(true);
        // A value typed into the box takes part in the search but is not added to the list of
        // choices.
        cmb_binano_katno[i]->setInsertPolicy(QComboBox::NoInsert);
        placeTwips(cmb_binano_katno[i], 1440, 120 + i * 400, 1800, 315);
    }
    etiket(this, dilekce ? QStringLiteral(" Başlangıç Kons. No") : QStringLiteral(" Başlangıç Öğrenci Numarası"), 3420,
           160, 2500);
    w_baslangic = new QLineEdit(this);
    placeTwips(w_baslangic, 5940, 120, 1200, 315);
    etiket(this, dilekce ? QStringLiteral(" Bitiş Kons. No") : QStringLiteral(" Bitiş Öğrenci Numarası "), 3420, 560,
           2500);
    w_bitis = new QLineEdit(this);
    placeTwips(w_bitis, 5940, 520, 1200, 315);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bas_Goster, 7220, 100, 2200, 360);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bit_Goster, 7220, 500, 2200, 360);
    Cmd_Goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
    placeTwips(Cmd_Goster, 5940, 960, 2200, 460);
    auto* numaraFrame = new QGroupBox(QStringLiteral("Numara ile arama"), this);
    placeTwips(numaraFrame, 9600, 60, 2280, 1300);
    etiket(numaraFrame, QStringLiteral("Öğrenci No"), 120, 300, 1800);
    Numara_Gir = new QLineEdit(numaraFrame);
    Numara_Gir->setMaxLength(8);
    // The pattern admits digits only and also an empty box, which NumaraIleAra handles itself.
    // With eight characters the largest number is 99999999.
    Numara_Gir->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    placeTwips(Numara_Gir, 120, 660, 1800, 315);
    w_baslangic->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    w_bitis->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));

    ogrFrame = new QGroupBox(dilekce ? QStringLiteral("Öğrenciler") : QString(), this);
    vaSpread2 = new grid::GridView(ogrFrame);
    IzinGridiniHazirla(liste(), tur_);
    Command3 = new QPushButton(this);
    forms::makeTwoWay(Command3, kIsaretsiz, kIsaretli);
    Cmd_Liste = new QPushButton(QStringLiteral("Liste Al"), this);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    setEscapeButton(Cmd_Cikis);

    // Typing into a box refills nothing: only a click on an item or Enter.
    connect(cmb_binano_katno[0], &QComboBox::activated, this, [this] { KatlariDoldur(); focusNextChild(); });
    connect(cmb_binano_katno[1], &QComboBox::activated, this, [this] { OdalariDoldur(); focusNextChild(); });
    connect(cmb_binano_katno[2], &QComboBox::activated, this, [this] { focusNextChild(); });
    // The end box follows the start box until it is changed after it.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) { w_bitis->setText(t); });
    // Zero means that no student was chosen, and the box then keeps its number. A choice for the
    // start box also reaches the end box through the connection above.
    auto sec = [this](QLineEdit* kutu) {
        const qint64 no = rooms::OgrenciSec(this);
        if (no != 0) kutu->setText(QString::number(no));
    };
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this, sec] { sec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this, sec] { sec(w_bitis); });
    connect(Cmd_Goster, &QPushButton::clicked, this, &IzinSecimPaneli::ogrencileri_yukle);
    connect(Numara_Gir, &QLineEdit::returnPressed, this, &IzinSecimPaneli::NumaraIleAra);
    connect(Command3, &QPushButton::clicked, this, &IzinSecimPaneli::Command3_Click);
    connect(Cmd_Liste, &QPushButton::clicked, this, &IzinSecimPaneli::Cmd_Liste_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    grid::Grid& g = liste();
    connect(&g, &grid::Grid::clicked, this,
            [this](grid::ClickEvent* e) { izgaraTiklandi(e->col, e->row, e->toggledCheck); });
    connect(&g, &grid::Grid::gotFocus, this, [this] { core::SpreadOdakAldi(liste(), 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [this] { core::SpreadOdakKaybetti(liste()); });
    // eventFilter sees the keys of these five boxes only because of this installation; without it
    // Enter, the arrows and F10 would get their ordinary treatment.
    for (QObject* o : std::initializer_list<QObject*>{cmb_binano_katno[0], cmb_binano_katno[1], cmb_binano_katno[2],
                                                     w_baslangic, w_bitis})
        o->installEventFilter(this);

    forms::Hourglass kum;
    BinalariDoldur();
    Numara_Gir->setFocus();
}

IzinSecimPaneli::~IzinSecimPaneli() = default;

grid::Grid& IzinSecimPaneli::liste() const
{
    return *vaSpread2->grid();
}

// The frame keeps 260 twips above the grid for its title and 120 below it, hence the 380. With a
// height of 5000 the grid is 4620 high and ends at 4880. Likewise 120 + 11520 + 120 makes up the
// width of 11760.
void IzinSecimPaneli::izgaraYerlestir(double ust, double yukseklik, double butonUstu)
{
    placeTwips(ogrFrame, 120, ust, 11760, yukseklik);
    placeTwips(vaSpread2, 120, 260, 11520, yukseklik - 380);
    placeTwips(Command3, 120, butonUstu, 3000, 480);
    placeTwips(Cmd_Liste, 7560, butonUstu, 2000, 480);
    placeTwips(Cmd_Cikis, 9840, butonUstu, 2000, 480);
}

// All three boxes are emptied before the query, so a failure leaves them empty instead of showing
// old choices.
void IzinSecimPaneli::BinalariDoldur()
{
    for (auto* c : cmb_binano_katno) c->clear();
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        rooms::OdaListesi v(arsivModuDosyasi());
        cmb_binano_katno[0]->addItems(v.Binalar(true));
        // A combo box selects its first item when items are added to an empty list. Without this
        // line the first building would stand in the box and narrow the search unasked.
        cmb_binano_katno[0]->setCurrentIndex(-1);
    });
}

// Rooms are emptied along with the floors, because they belonged to the floor chosen before;
// OdalariDoldur fills them again once a floor is picked.
void IzinSecimPaneli::KatlariDoldur()
{
    cmb_binano_katno[1]->clear();
    cmb_binano_katno[2]->clear();
    core::KomutCalistir(QStringLiteral("Secondcombo"), [this] {
        rooms::OdaListesi v(arsivModuDosyasi());
        cmb_binano_katno[1]->addItems(v.Katlar(cmb_binano_katno[0]->currentText().trimmed(), true));
        cmb_binano_katno[1]->setCurrentIndex(-1);
    });
}

// Needs both the building and the floor, as the same floor number can occur in several buildings.
void IzinSecimPaneli::OdalariDoldur()
{
    cmb_binano_katno[2]->clear();
    core::KomutCalistir(QStringLiteral("ThirdCombo"), [this] {
        rooms::OdaListesi v(arsivModuDosyasi());
        cmb_binano_katno[2]->addItems(v.Odalar(cmb_binano_katno[0]->currentText().trimmed(),
                                               cmb_binano_katno[1]->currentText().trimmed(), true));
        cmb_binano_katno[2]->setCurrentIndex(-1);
    });
}

// Reads the search values inside the guarded command and writes the rows in the layout of tur_. If
// the query fails, the grid stays empty and Cmd_Liste_Click then has nothing to print.
void IzinSecimPaneli::ogrencileri_yukle()
{
    // Nothing of an earlier listing stays, whatever happens below.
    liste().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [this] {
        forms::Hourglass kum;
        IzinSecimi s;
        // The visible text is taken and not the selected item, so a typed building counts as much
        // as a picked one.
        s.bina = cmb_binano_katno[0]->currentText();
        s.kat = cmb_binano_katno[1]->currentText();
        s.oda = cmb_binano_katno[2]->currentText();
        s.baslangic = numaraOku(w_baslangic->text());
        s.bitis = numaraOku(w_bitis->text());
        db::Database v = arsivModuDosyasi();
        IzinSatirlariniYaz(liste(), tur_, IzinOgrencileri(v, tur_, s));
    });
}

void IzinSecimPaneli::NumaraIleAra()
{
    const qint64 no = numaraOku(Numara_Gir->text());
    // Enter in an empty box ends here, before the grid is cleared, so the present listing
    // survives.
    if (Numara_Gir->text().trimmed().isEmpty()) return;
    // A miss leaves no row of an earlier listing to be printed by mistake.
    liste().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Numara_Gir"), [this, no] {
        db::Database v = arsivModuDosyasi();
        // A number that is not above zero is not searched for at all and goes straight to the
        // message below.
        const auto s = no > 0 ? IzinOgrencisiBul(v, tur_, no) : std::nullopt;
        if (!s) {
            sys::msgBox(QStringLiteral("Bu Numarada Öğrenci Yok !"), sys::vbOKOnly, sys::programTitle(), this);
            return;
        }
        // The row found gets "1", the value of a ticked cell in this grid, so that a student
        // looked up by number can be printed without a further click.
        IzinSatirlariniYaz(liste(), tur_, {*s}, QStringLiteral("1"));
    });
}

// Sets every row to the same value, whatever was ticked by hand before. An empty list returns
// before the button is turned; otherwise its caption would change with no row to match it. The
// answer of turnTwoWay is inverted: false ticks the rows, true unticks them.
void IzinSecimPaneli::Command3_Click()
{
    grid::Grid& g = liste();
    if (g.maxRows() < 1) return;
    const bool isaretle = !forms::turnTwoWay(Command3);
    const QString deger = isaretle ? QStringLiteral("1") : QStringLiteral("0");
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, deger);
}

// An empty list stops here, so this button never starts the derived screen's ListeAl without rows.
void IzinSecimPaneli::Cmd_Liste_Click()
{
    if (liste().maxRows() < 1) return;
    ListeAl();
}

void IzinSecimPaneli::izgaraTiklandi(int, int satir, bool tikDegisti)
{
    // A click anywhere on a data row toggles its tick (the tick cell itself
    // has already toggled).
    if (satir < 1 || tikDegisti) return;
    grid::Grid& g = liste();
    // A cell holding anything other than "1", also an empty one, becomes ticked.
    g.setText(satir, 1, g.text(satir, 1).trimmed() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

// Returning true swallows the key, so neither the box nor the dialog acts on it as well; keys not
// named here go on to the base class. Frm_Dilekce overrides this function, so the handling here
// depends on its override passing events on.
bool IzinSecimPaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
        // Enter does the same as picking an item: the dependent box is refilled for the text now
        // in this one, and the focus moves on.
        if (enter && nesne == cmb_binano_katno[0]) { KatlariDoldur(); focusNextChild(); return true; }
        if (enter && nesne == cmb_binano_katno[1]) { OdalariDoldur(); focusNextChild(); return true; }
        if (enter && nesne == cmb_binano_katno[2]) { focusNextChild(); return true; }
        if (nesne == w_baslangic && (enter || tus == Qt::Key_Down)) { w_bitis->setFocus(); return true; }
        if (nesne == w_bitis && tus == Qt::Key_Up) { w_baslangic->setFocus(); return true; }
        // Enter in the last box is swallowed without any action, since a dialog would otherwise
        // answer it by pressing its default button.
        if (nesne == w_bitis && enter) return true;
        if (tus == Qt::Key_F10 && nesne == w_baslangic) { Cmd_Bas_Goster->click(); return true; }
        if (tus == Qt::Key_F10 && nesne == w_bitis) { Cmd_Bit_Goster->click(); return true; }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace leave
