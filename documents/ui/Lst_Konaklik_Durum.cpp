/*
 * Lists students by status and place in a grid and prints that grid. Choosing a building fills the
 * floors and choosing a floor fills the rooms, and both empty the grid, as its rows no longer
 * match the choice. OgrenciGetir gathers the choices into one DurumSecimi, loads the rows and
 * remembers the status in yuklenen_. RaporHazirla later prints the grid under that remembered
 * status, not under the option ticked at the time. Mouse choices arrive through signals and keys
 * through eventFilter, and both lead to the same methods.
 */
#include "documents/ui/Lst_Konaklik_Durum.h"

#include "attendance/DevamDeposu.h"
#include "common/ListeTarihiKutusu.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Tarih.h"
#include "documents/BelgeListesi.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace documents {

using namespace konaklikdurum;

namespace {

// The constructor and the approval dialog pass the same list name and block count, so that the
// approvals prepared at opening are the ones the dialog edits.
const QString kListeAdi = QStringLiteral("KONAKLIK DURUM");
constexpr int kBlokSayisi = 3;

// The file every list and load of this screen reads: the archive in archive
// mode, else KONAKLIK.MDB.
db::Database Dosya() { return attendance::DevamDeposu::ArsivModuDosyasi(); }

}  // namespace

Lst_Konaklik_Durum::Lst_Konaklik_Durum(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Lst_Konaklik_Durum"));
    setWindowTitle(QStringLiteral("Konaklik Durum Listesi"));
    setClientSizeTwips(10800, 8400);

    auto etiket = [this](const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, this);
        placeTwips(e, l, t, w, 300);
        return e;
    };
    const char* yerler[] = {" Bina No", " Kat No", " Oda No"};
    // The index has a fixed meaning throughout the class: 0 is the building, 1 the floor, 2 the
    // room. The handlers and the load rely on it.
    for (int i = 0; i < 3; ++i) {
        etiket(QString::fromUtf8(yerler[i]), 120, 160 + i * 400, 1300);
        cmb_binano_katno[i] = new QComboBox(this);
        placeTwips(cmb_binano_katno[i], 1450, 120 + i * 400, 1800, 315);
    }
    etiket(QStringLiteral(" Sınıf"), 120, 1360, 1300);
    CmbSinif = new QComboBox(this);
    placeTwips(CmbSinif, 1450, 1320, 1800, 315);

    etiket(QStringLiteral(" Başlangıç Kons. No"), 3450, 160, 1800);
    w_baslangic = new QLineEdit(this);
    placeTwips(w_baslangic, 5250, 120, 1200, 315);
    etiket(QStringLiteral(" Bitiş Kons. No"), 3450, 560, 1800);
    w_bitis = new QLineEdit(this);
    placeTwips(w_bitis, 5250, 520, 1200, 315);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bas_Goster, 6500, 100, 2000, 360);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bit_Goster, 6500, 500, 2000, 360);
    Command1 = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
    placeTwips(Command1, 5250, 1100, 2000, 460);

    Frame1 = new QGroupBox(QStringLiteral("Liste Seçimi "), this);
    placeTwips(Frame1, 8650, 60, 2030, 2700);
    // Button i stands for KonaklikDurumu(i), so the button order follows the enum; secilenDurum
    // turns the index back into a status the same way.
    for (int i = 0; i < kDurumSayisi; ++i) {
        durumlar[i] = new QRadioButton(DurumTanimiAl(KonaklikDurumu(i)).baslik, Frame1);
        durumlar[i]->setObjectName(DurumTanimiAl(KonaklikDurumu(i)).secenek);
        placeTwips(durumlar[i], 120, 260 + i * 340, 1850, 300);
    }
    // Ticked before the toggled handlers are connected, so it sets off nothing.
    durumlar[0]->setChecked(true);

    spread = new grid::GridView(this);
    spread->setObjectName(QStringLiteral("spread"));
    placeTwips(spread, 120, 2880, 10560, 4600);
    grid::Grid& g = izgara();
    g.setMaxCols(KolonSayisi);
    g.setMaxRows(0);
    const struct {
        int kolon;
        const char* baslik;
        double genislik;  // < 0: the grid's default
    } kolonlar[] = {{KonaklikNo, "Konaklik No'su", 8.08}, {Adi, "Öğrenci Adı", 16.5}, {Soyadi, "Öğrenci Soyadı", 16.5},
                    {Dershane, "Dershane Adı", 0}, {EvciAdresi2, "Evci Adresi 2", 0}, {Sinif, "Sınıf", -1}};
    for (const auto& k : kolonlar) {
        g.setHeaderText(k.kolon, QString::fromUtf8(k.baslik));
        // -1 leaves the grid's own width, as for the class column, while 0 is a real width and is
        // applied, as for the dormitory address columns.
        if (k.genislik >= 0)
            g.setColWidth(k.kolon, k.genislik);
        // The lock goes by column with -1 as the row, as the grid has no rows at this point.
        g.setLocked(-1, k.kolon, true);
    }

    etiket(QStringLiteral(" Liste Tarihi"), 120, 7700, 1300);
    msk_tarih = new forms::DateBox(this);
    placeTwips(msk_tarih, 1450, 7660, 1300, 315);
    cmdOnaySecim = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(cmdOnaySecim, 5400, 7600, 1700, 500);
    liste_al = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(liste_al, 7200, 7600, 1700, 500);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 9000, 7600, 1680, 500);
    setEscapeButton(Cmd_Cikis);

    // Choosing a building refills the floors, a floor the rooms; the focus
    // then moves on, as Enter does.
    for (int i = 0; i < 3; ++i) {
        cmb_binano_katno[i]->installEventFilter(this);
        // activated is sent for a user's choice and not when code clears or refills a box, so
        // filling the floors does not start the room list by itself.
        connect(cmb_binano_katno[i], &QComboBox::activated, this, [this, i] {
            if (i == 0)
                KatListesiniDoldur();
            else if (i == 1)
                OdaListesiniDoldur();
            focusNextChild();
        });
    }
    // Typing 120 as the start makes the end 120 as well, which asks for one student. For a range
    // the end is typed afterwards; changing the start again overwrites it.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) { w_bitis->setText(t); });
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this] { ogrenciSec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this] { ogrenciSec(w_bitis); });
    w_baslangic->installEventFilter(this);
    w_bitis->installEventFilter(this);
    // The four type and bus options empty the grid; the return-day options
    // keep it.
    for (int i = 0; i < 4; ++i)
        connect(durumlar[i], &QRadioButton::toggled, this, [this](bool secili) {
            // A switch toggles two buttons, the one left and the one chosen; the test acts on the
            // chosen one. Moving to a return-day option therefore leaves the rows in place.
            if (secili)
                izgara().setMaxRows(0);
        });
    connect(Command1, &QPushButton::clicked, this, &Lst_Konaklik_Durum::OgrenciGetir);
    connect(liste_al, &QPushButton::clicked, this, &Lst_Konaklik_Durum::liste_al_Click);
    connect(cmdOnaySecim, &QPushButton::clicked, this, &Lst_Konaklik_Durum::cmdOnaySecim_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& s = izgara();
        // Only a click on the header row over a real column sorts, and only when there are rows to
        // sort.
        if (e->row != 0 || e->col < 1 || s.maxRows() == 0)
            return;
        core::SpreadSirala(s, e->col, 1);
        QCoreApplication::processEvents();
    });
    // g refers to the grid object itself, not to a local copy, so the captured reference stays
    // usable after the constructor ends.
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
    tarihDenetimi_ = new common::ListeTarihiDenetimi(msk_tarih, false);

    msk_tarih->setVbText(core::TarihMetni(sys::clock().today()));
    // The fills run last because BinaListesiniDoldur empties the grid and clears the boxes, which
    // must exist by then.
    BinaListesiniDoldur();
    SinifListesiniDoldur();
    rooms::OnaylariHazirla(dugum_, kListeAdi, kBlokSayisi);
}

grid::Grid& Lst_Konaklik_Durum::izgara() const { return *spread->grid(); }

// Falls back to Parali, the starting value of yuklenen_ too, should no button be ticked.
KonaklikDurumu Lst_Konaklik_Durum::secilenDurum() const
{
    for (int i = 0; i < kDurumSayisi; ++i)
        if (durumlar[i]->isChecked())
            return KonaklikDurumu(i);
    return KonaklikDurumu::Parali;
}

// Clears the floors and rooms along with the buildings, since they depend on a building and none
// is chosen afterwards.
void Lst_Konaklik_Durum::BinaListesiniDoldur()
{
    for (QComboBox* c : cmb_binano_katno)
        c->clear();
    izgara().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        db::Database v = Dosya();
        cmb_binano_katno[0]->addItems(BelgeBinalari(v));
    });
    // Adding items to an empty combo box selects the first one. Resetting to -1 leaves the box
    // blank, so the load gets an empty building until the user picks one.
    cmb_binano_katno[0]->setCurrentIndex(-1);
}

void Lst_Konaklik_Durum::KatListesiniDoldur()
{
    // Read from the box and not passed in, so the mouse and the Enter key can share this method.
    // The rooms are cleared too, as they belonged to the previous floor.
    const QString bina = cmb_binano_katno[0]->currentText().trimmed();
    cmb_binano_katno[1]->clear();
    cmb_binano_katno[2]->clear();
    izgara().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Secondcombo"), [&] {
        db::Database v = Dosya();
        cmb_binano_katno[1]->addItems(BelgeKatlari(v, bina));
    });
    cmb_binano_katno[1]->setCurrentIndex(-1);
}

void Lst_Konaklik_Durum::OdaListesiniDoldur()
{
    // Needs both building and floor, and leaves those two boxes alone. Only the rooms and the
    // loaded rows are dropped.
    const QString bina = cmb_binano_katno[0]->currentText().trimmed();
    const QString kat = cmb_binano_katno[1]->currentText().trimmed();
    cmb_binano_katno[2]->clear();
    izgara().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("ThirdCombo"), [&] {
        db::Database v = Dosya();
        cmb_binano_katno[2]->addItems(BelgeOdalari(v, bina, kat));
    });
    cmb_binano_katno[2]->setCurrentIndex(-1);
}

void Lst_Konaklik_Durum::SinifListesiniDoldur()
{
    CmbSinif->clear();
    core::KomutCalistir(QStringLiteral("SinifCombo"), [this] {
        db::Database v = Dosya();
        CmbSinif->addItems(DurumSiniflari(v));
    });
    // Makes sure the box has an entry even when the file gives no classes, so that index 0 can be
    // selected below.
    if (CmbSinif->count() == 0)
        CmbSinif->addItem(kTumSiniflar);
    CmbSinif->setCurrentIndex(0);
}

// Replaces the grid's rows with the students who match the present choices. The grid is emptied
// first, so old rows do not stand under a new status.
void Lst_Konaklik_Durum::OgrenciGetir()
{
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    DurumSecimi s;
    s.durum = secilenDurum();
    s.bina = cmb_binano_katno[0]->currentText();
    s.kat = cmb_binano_katno[1]->currentText();
    s.oda = cmb_binano_katno[2]->currentText();
    s.baslangicNo = w_baslangic->text();
    s.bitisNo = w_bitis->text();
    // Index 0 is the entry for all classes and sets no class filter; -1, no selection, is treated
    // alike. The class list must therefore keep that entry first.
    if (CmbSinif->currentIndex() > 0)
        s.sinif = CmbSinif->currentText();
    forms::Hourglass kum;
    // Remembered for the printout, because ticking a return-day option keeps the rows. After
    // loading one return day and ticking the other, the paper still names the first.
    yuklenen_ = s.durum;
    core::KomutCalistir(QStringLiteral("Ogrenci Getir"), [&] {
        db::Database v = Dosya();
        DurumGridiniDoldur(g, DurumOgrencileri(v, s));
    });
}

// The list date is read at this moment, so a date changed after the load appears on the paper
// without loading again.
std::unique_ptr<KonaklikDurumRaporu> Lst_Konaklik_Durum::RaporHazirla()
{
    if (izgara().maxRows() == 0)
        return nullptr;
    return rpt::make<KonaklikDurumRaporu>(izgara(), msk_tarih->value(), DurumTanimiAl(yuklenen_).yazi);
}

// An empty grid gives no report, and the click then does nothing.
void Lst_Konaklik_Durum::liste_al_Click()
{
    if (auto r = RaporHazirla())
        rpt::showReport(*r, this);
}

void Lst_Konaklik_Durum::cmdOnaySecim_Click() { rooms::OnayDialogu(this, dugum_, kListeAdi, kBlokSayisi); }

// A result of 0 means no student was picked, and the box keeps its text. A pick for the start box
// also reaches the end box through the textChanged connection.
void Lst_Konaklik_Durum::ogrenciSec(QLineEdit* kutu)
{
    const qint64 no = rooms::OgrenciSec(this);
    if (no != 0)
        kutu->setText(QString::number(no));
}

bool Lst_Konaklik_Durum::ListeTarihiniDenetle(bool bosOlabilir) { return tarihDenetimi_->denetle(bosOlabilir); }

// Handles keys for the two number boxes and the three place boxes. Returning true swallows a key,
// which also keeps Enter from reaching the dialog and pressing its default button.
bool Lst_Konaklik_Durum::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
        if (nesne == w_baslangic) {
            if (enter || tus == Qt::Key_Down) {
                w_bitis->setFocus();
                return true;
            }
            if (tus == Qt::Key_F10) {
                ogrenciSec(w_baslangic);
                return true;
            }
        }
        // Up and F10 are taken here; Enter in the end box is passed on unchanged.
        if (nesne == w_bitis) {
            if (tus == Qt::Key_Up) {
                w_baslangic->setFocus();
                return true;
            }
            if (tus == Qt::Key_F10) {
                ogrenciSec(w_bitis);
                return true;
            }
        }
        // Enter does what a mouse choice does: refill the next list from the current text, then
        // move on. It refills even when the text has not changed, which drops the loaded rows for
        // a building or floor. Arrow keys stay with the combo box.
        for (int i = 0; i < 3; ++i)
            if (nesne == cmb_binano_katno[i] && enter) {
                if (i == 0)
                    KatListesiniDoldur();
                else if (i == 1)
                    OdaListesiniDoldur();
                focusNextChild();
                return true;
            }
    }
    // Keys not taken above and other kinds of event go on to the base dialog.
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace documents
