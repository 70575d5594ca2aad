/*
 * Narrows the students through four linked lists (gender, building, floor, room), loads the
 * matching ones into a grid and prints that grid. A choice in one of the first three lists goes
 * through altSeviyeyiDoldur, which refills the list to its right and empties the student grid, so
 * that no rows of an older choice remain. The students are read only by ogrencileri_yukle, which
 * also remembers the gender it used for the report's heading. Lists and students come from the
 * same file, opened anew for each read.
 */
#include "documents/ui/frmogrenciodabilgileri.h"

#include "attendance/DevamDeposu.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "documents/OdaBilgileri.h"
#include "documents/BelgeListesi.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace documents {

using namespace odabilgileri;

namespace {

// The file every list and load of this screen reads: the archive in archive
// mode, else KONAKLIK.MDB.
db::Database Dosya() { return attendance::DevamDeposu::ArsivModuDosyasi(); }

// Fills a list; `ilkiniSec`: the first entry (when there is one) is chosen.
void ListeyiDoldur(QComboBox* c, const QString& etiket, const std::function<QStringList(db::Database&)>& sorgu,
                   bool ilkiniSec)
{
    core::KomutCalistir(etiket, [&] {
        db::Database v = Dosya();
        c->addItems(sorgu(v));
    });
    // Stands outside the command, so it also settles the index of a list left empty: -1, no
    // choice. The explicit -1 matters for filled lists too, because an empty QComboBox selects its
    // first entry by itself when items are added.
    c->setCurrentIndex(ilkiniSec && c->count() > 0 ? 0 : -1);
}

}  // namespace

frmogrenciodabilgileri::frmogrenciodabilgileri(const QString&, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("frmogrenciodabilgileri"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ ODA BİLGİLERİ"));
    setClientSizeTwips(11000, 8200);

    const char* etiketler[] = {"Cinsiyet", " Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLabel(QString::fromUtf8(etiketler[i]), this);
        placeTwips(e, 120 + i * 2000, 120, 1900, 300);
        cmb_binano_katno[i] = new QComboBox(this);
        placeTwips(cmb_binano_katno[i], 120 + i * 2000, 420, 1900, 315);
        // Lets eventFilter see the keys of the four lists, so that Enter works there like a choice
        // with the mouse.
        cmb_binano_katno[i]->installEventFilter(this);
        // activated comes from the user only; clearing and refilling the lists from code does not
        // start the chain again.
        connect(cmb_binano_katno[i], &QComboBox::activated, this, [this, i] {
            altSeviyeyiDoldur(i);
            focusNextChild();
        });
    }
    auto* Frame3 = new QGroupBox(this);
    placeTwips(Frame3, 120, 900, 4300, 500);
    ChkSayfaBasi = new QCheckBox(QStringLiteral("Oda Değiştikçe Sayfa Başı Yapılsın"), Frame3);
    placeTwips(ChkSayfaBasi, 120, 120, 4000, 300);
    Cmd_Goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
    placeTwips(Cmd_Goster, 8200, 380, 2000, 420);

    vaSpread2 = new grid::GridView(this);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    placeTwips(vaSpread2, 120, 1560, 10760, 5800);
    grid::Grid& g = izgara();
    g.setMaxCols(KolonSayisi);
    g.setMaxRows(0);
    const struct {
        int kolon;
        const char* baslik;
        double genislik;  // < 0: the grid's default
    } kolonlar[] = {{Sec, "Seç", 0},           {KonaklikNo, "Konaklik No'su", 7.25}, {OkulNo, "Okul No'su", 7.2},
                    {Adi, "Öğrenci Adı", 15.5}, {Soyadi, "Öğrenci Soyadı", 17.5},   {Bina, "bina", -1},
                    {Kat, "kat", -1},          {Oda, "oda", -1},                    {YatakNo, "yatakno", 0},
                    {EtutNo, "Etüt No", 0},    {DolapNo, "Dolap No", 0},            {Sinif, "Sınıf", -1}};
    // A negative width leaves the grid's default, while 0 is really set: Sec, YatakNo, EtutNo and
    // DolapNo keep their place among the columns but get no width.
    for (const auto& k : kolonlar) {
        g.setHeaderText(k.kolon, QString::fromUtf8(k.baslik));
        if (k.genislik >= 0)
            g.setColWidth(k.kolon, k.genislik);
        g.setLocked(-1, k.kolon, true);
    }
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });

    Cmd_Liste_al = new QPushButton(QStringLiteral("Liste Al"), this);
    placeTwips(Cmd_Liste_al, 6800, 7560, 2000, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 8880, 7560, 2000, 480);
    setEscapeButton(Cmd_Cikis);
    connect(Cmd_Goster, &QPushButton::clicked, this, &frmogrenciodabilgileri::ogrencileri_yukle);
    connect(Cmd_Liste_al, &QPushButton::clicked, this, &frmogrenciodabilgileri::Cmd_Liste_al_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    forms::Hourglass kum;
    // Goes on to the buildings and the floors by itself; the rooms and the student grid stay empty
    // until the user acts.
    CinsiyetleriDoldur();
}

grid::Grid& frmogrenciodabilgileri::izgara() const { return *vaSpread2->grid(); }

// i is the list just chosen, and the one after it is refilled. The room list, index 3, has none
// after it, so a choice there changes nothing and leaves the grid's rows in place.
void frmogrenciodabilgileri::altSeviyeyiDoldur(int i)
{
    if (i == 0)
        BinalariDoldur();
    else if (i == 1)
        KatlariDoldur();
    else if (i == 2)
        OdalariDoldur();
}

// Starts the whole chain over: all four lists and the grid are emptied, then the first gender is
// chosen and the buildings follow.
void frmogrenciodabilgileri::CinsiyetleriDoldur()
{
    for (QComboBox* c : cmb_binano_katno)
        c->clear();
    izgara().setMaxRows(0);
    ListeyiDoldur(cmb_binano_katno[0], QStringLiteral("firstcombo"), OdaCinsiyetleri, true);
    BinalariDoldur();
}

void frmogrenciodabilgileri::BinalariDoldur()
{
    // Starts at 1 to keep the chosen gender, on which the query for the buildings does not depend.
    for (int i = 1; i < 4; ++i)
        cmb_binano_katno[i]->clear();
    izgara().setMaxRows(0);
    ListeyiDoldur(cmb_binano_katno[1], QStringLiteral("firstcombo"), [](db::Database& v) { return BelgeBinalari(v); }, true);
    // Has to come after the building list is filled, because KatlariDoldur reads the chosen
    // building from that box.
    KatlariDoldur();
}

// No floor is chosen in advance, so the room list stays empty until the user picks one.
void frmogrenciodabilgileri::KatlariDoldur()
{
    const QString bina = cmb_binano_katno[1]->currentText().trimmed();
    cmb_binano_katno[2]->clear();
    cmb_binano_katno[3]->clear();
    izgara().setMaxRows(0);
    ListeyiDoldur(
        cmb_binano_katno[2], QStringLiteral("Secondcombo"),
        [&bina](db::Database& v) { return BelgeKatlari(v, bina); }, false);
}

// The rooms depend on both building and floor, so both texts are read from their boxes and trimmed
// before the query.
void frmogrenciodabilgileri::OdalariDoldur()
{
    const QString bina = cmb_binano_katno[1]->currentText().trimmed();
    const QString kat = cmb_binano_katno[2]->currentText().trimmed();
    cmb_binano_katno[3]->clear();
    izgara().setMaxRows(0);
    ListeyiDoldur(
        cmb_binano_katno[3], QStringLiteral("FourthCombo"),
        [&](db::Database& v) { return BelgeOdalari(v, bina, kat); }, false);
}

void frmogrenciodabilgileri::ogrencileri_yukle()
{
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    // A list without a choice gives an empty text, which is passed on as it is; this is the usual
    // case for floor and room right after opening.
    const OdaSecimi s{cmb_binano_katno[0]->currentText(), cmb_binano_katno[1]->currentText(),
                      cmb_binano_katno[2]->currentText(), cmb_binano_katno[3]->currentText()};
    // Kept apart from the box, so that the heading names the gender of the load and not a later
    // choice.
    yuklenenCinsiyet_ = s.cinsiyet.trimmed();
    forms::Hourglass kum;
    core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [&] {
        db::Database v = Dosya();
        OdaGridiniDoldur(g, OdaOgrencileri(v, s));
    });
}

// Null for an empty grid. The page-break box is read here and not at the load, so changing it
// needs no new load.
std::unique_ptr<OdaBilgileriRaporu> frmogrenciodabilgileri::RaporHazirla()
{
    if (izgara().maxRows() == 0)
        return nullptr;
    return rpt::make<OdaBilgileriRaporu>(izgara(), OdaCinsiyetYazisi(yuklenenCinsiyet_), ChkSayfaBasi->isChecked());
}

void frmogrenciodabilgileri::Cmd_Liste_al_Click()
{
    if (auto r = RaporHazirla())
        rpt::showReport(*r, this);
}

// Return and the keypad's Enter on one of the four lists do what activated does: refill the next
// list and move the focus on. Returning true ends the event there, so neither the list nor a
// default button gets the key. Other keys and other objects go to the base class.
bool frmogrenciodabilgileri::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter)
            for (int i = 0; i < 4; ++i)
                if (nesne == cmb_binano_katno[i]) {
                    altSeviyeyiDoldur(i);
                    focusNextChild();
                    return true;
                }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace documents
