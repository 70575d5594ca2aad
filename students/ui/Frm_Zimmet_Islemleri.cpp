/*
 * Runs the window that hands items out to students and takes them back. Students are loaded into
 * one grid by number range and items into another. The ticks in column kSec of both grids are the
 * shared state from which saving, deleting, printing and the unsaved-changes test work. kaydet
 * gathers the ticked rows and the header boxes, has them checked, asks about items left unticked,
 * and then writes. Each database action opens its own connection inside a KomutCalistir or
 * KayitCalistir block and copies the results into the grids, so the grids are a snapshot that must
 * be reloaded after a deletion.
 */
#include "students/ui/Frm_Zimmet_Islemleri.h"

#include "common/Frm_Ogr_Lst_Formu.h"
#include "common/KayitKutulari.h"
#include "core/MetinIslemleri.h"
#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/AddedRow.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"
#include "students/ZimmetIslemleri.h"
#include "students/ZimmetListesiRaporu.h"
#include "students/ui/Frm_ZimmetListesi.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <iterator>

namespace students {

namespace {

// Column numbers count from 1 and follow the order of the headings passed to basliklariKur in the
// constructor; moving a heading means changing its number here too.
constexpr int kSec = 1, kKonaklik = 2, kAdi = 3, kSoyadi = 4, kOkul = 5, kZimmet = 6;
// The item grid has its tick in kSec as well. herhangiIsaretli and tumuIsaretle work on either
// grid because of that.
constexpr int kMalzemeAdi = 2, kMiktar = 3;

// The ampersand marks the Alt letter. The student button uses T and the item button uses M, so
// both can be reached from the keyboard in the same window.
const QString kTumuIsaretli = QStringLiteral("&Tümü işaretli");
const QString kTumuIsaretsiz = QStringLiteral("&Tümü işaretsiz");
const QString kTumu2Isaretli = QStringLiteral("Tü&mü işaretli");
const QString kTumu2Isaretsiz = QStringLiteral("Tü&mü işaretsiz");

const char* const kYardim =
    "* Öğrenci listesinde malzeme zimmetlenecek öğrenciler seçilmelidir. Malzeme Listesinde de zimmetlenecek olan "
    "mallar işaretlenmeli ve miktarları girilmelidir. Kayıt sırasında öğrencinin, girilen tarihe göre eğer daha "
    "önceden zimmetlenmiş olan malları varsa bu mallar enson işaretlenmiş olan hali ile kaydedilecektir. İlk kez "
    "çalışıldığında  malzeme listesi boş gelecektir. Buraya Malzeme ekleyebilirsiniz. Eklenen ve işaretlenen bu "
    "malzemeler öğrencilere zimmetlenecektir. Teslim Eden Kişi bölümünde F10 fonksiyon tuşuna basarak kuruma kayıtlı "
    "görevlilerin penceresi ekrana gelir ve buradan seçim yapabilirsiniz.\n";

// Data rows count from 1, so a grid without rows gives false.
bool herhangiIsaretli(const grid::Grid& g)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.isChecked(r, kSec)) return true;
    return false;
}

// Sets up the columns from two parallel lists, read with the same c - 1, so genislik needs at
// least as many entries as basliklar. With widths {4, 22, 10}, column 2 takes entry 1, which is
// 22. The grid starts with no data rows; the loading methods set the row count later.
void basliklariKur(grid::Grid& g, const QStringList& basliklar, const QList<double>& genislik)
{
    g.setMaxCols(int(basliklar.size()));
    g.setMaxRows(0);
    for (int c = 1; c <= int(basliklar.size()); ++c) {
        g.setHeaderText(c, basliklar[c - 1]);
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setRowHeight(0, 25);  // the two-line headers shown whole
}

// A header click sorts the rows by that column; the ticks move with them.
void basligaGoreSirala(grid::Grid& g, int sutun)
{
    // An empty grid has nothing to sort, and a column below 1 is not one of the data columns.
    if (g.maxRows() < 1 || sutun < 1) return;
    g.sort(grid::Block{1, 1, g.maxRows(), g.maxCols()}, {grid::SortKey{sutun}});
}

}  // namespace

// Builds the widgets, then the tab order, then the connections, and loads the data last, when both
// grids have their columns. The widgets belong to their Qt parents and are destroyed with the
// window. dugum is kept for the permission checks in kaydet and Cmd_Sil_Click and is handed on to
// the student's item list.
Frm_Zimmet_Islemleri::Frm_Zimmet_Islemleri(QWidget* parent, QString dugum)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_Zimmet_Islemleri"));
    setWindowTitle(QStringLiteral("Eşya Teslim Alma ve Verme İşlemleri"));
    // A twip is 1/1440 inch, so this is 9.25 by about 6.33 inches. frm_1 is given the same size
    // and fills the window.
    setClientSizeTwips(13320, 9120);

    frm_1 = new QFrame(this);
    frm_1->setObjectName(QStringLiteral("frm_1"));
    placeTwips(frm_1, 0, 0, 13320, 9120);
    auto etiket = [this](QWidget* ana, const QString& metin, double x, double y, double w) {
        auto* l = new QLabel(metin, ana);
        placeTwips(l, x, y, w, 300);
        return l;
    };

    const char* kutuAdlari[3] = {" Teslim Eden Kişinin Nosu", " Adı  Soyadı", " Açıklama"};
    const double genislik[3] = {1200, 3600, 3600};
    // Each pass places one label and its box 390 twips below the last, so the boxes stand at 120,
    // 510 and 900. The index i also fixes the meaning of Txt[i] elsewhere: 0 is the person's
    // number, 1 the name, 2 the note.
    for (int i = 0; i < 3; ++i) {
        etiket(frm_1, QString::fromUtf8(kutuAdlari[i]), 120, 150 + i * 390, 2280);
        Txt[i] = new QLineEdit(frm_1);
        Txt[i]->setObjectName(QStringLiteral("Txt%1").arg(i));
        placeTwips(Txt[i], 2400, 120 + i * 390, genislik[i], 330);
        Txt[i]->installEventFilter(this);
        forms::selectAllOnFocus(Txt[i]);
    }
    // Only the length is limited here; whether the text is a number is tested in GorevliGetir.
    Txt[0]->setMaxLength(9);
    Txt[1]->setMaxLength(61);
    Txt[2]->setMaxLength(254);
    Cmd_Goster = new QPushButton(QStringLiteral("Görevli Göster (F10)"), frm_1);
    placeTwips(Cmd_Goster, 6120, 120, 2040, 420);

    etiket(frm_1, QStringLiteral(" Aldığı Tarih"), 9240, 150, 1500);
    txtAldigi_Tarih = new forms::DateBox(frm_1);
    placeTwips(txtAldigi_Tarih, 10800, 120, 1320, 330);
    etiket(frm_1, QStringLiteral(" Teslim Tarihi"), 9240, 540, 1500);
    txtTeslim_Tarihi = new forms::DateBox(frm_1);
    placeTwips(txtTeslim_Tarihi, 10800, 510, 1320, 330);
    // The event filter is what checks each date when its box loses the focus.
    for (forms::DateBox* d : {txtAldigi_Tarih, txtTeslim_Tarihi}) {
        d->installEventFilter(this);
        forms::setFieldNavigation(d, true);
    }

    auto* frm_2 = new QGroupBox(QStringLiteral("Öğrenciye İşlenecek Malzeme Bilgileri"), frm_1);
    frm_2->setObjectName(QStringLiteral("frm_2"));
    placeTwips(frm_2, 120, 1320, 5280, 5520);
    Spr_Malzeme = new grid::GridView(frm_2);
    placeTwips(Spr_Malzeme, 120, 300, 5040, 4560);
    grid::Grid& m = malzemeler();
    basliklariKur(m, {"Seç", "Malzeme Adı", "Malzeme Miktarı"}, {4, 22, 10});
    // Row -1 addresses the column as a whole. The grid has no rows yet, so the setting has to
    // reach rows that are added later.
    m.setKind(-1, kSec, grid::CellKind::Check);
    grid::CellStyle ad;
    ad.maxLen = 50;
    m.setStyle(grid::Scope::column(kMalzemeAdi), ad);
    // A quantity takes digits only and at most nine of them, so it stays below 1,000,000,000.
    grid::CellStyle miktar;
    miktar.digitsOnly = true;
    miktar.maxLen = 9;
    m.setStyle(grid::Scope::column(kMiktar), miktar);
    tumu2 = new QPushButton(frm_2);
    forms::makeTwoWay(tumu2, kTumu2Isaretli, kTumu2Isaretsiz);
    placeTwips(tumu2, 120, 4980, 1620, 420);
    Cmd_Ekle = new QPushButton(QStringLiteral("Malzeme &Ekle"), frm_2);
    placeTwips(Cmd_Ekle, 1830, 4980, 1620, 420);
    Cmd_Sil = new QPushButton(QStringLiteral("Malzeme &Sil"), frm_2);
    placeTwips(Cmd_Sil, 3540, 4980, 1620, 420);

    etiket(frm_1, QStringLiteral(" Başlangıç Kons. No"), 5640, 1350, 1860);
    w_baslangic = new QLineEdit(frm_1);
    placeTwips(w_baslangic, 7500, 1320, 1200, 330);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster"), frm_1);
    placeTwips(Cmd_Bas_Goster, 8760, 1300, 1560, 370);
    etiket(frm_1, QStringLiteral(" Bitiş Kons. No"), 5640, 1740, 1860);
    w_bitis = new QLineEdit(frm_1);
    placeTwips(w_bitis, 7500, 1710, 1200, 330);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster"), frm_1);
    placeTwips(Cmd_Bit_Goster, 8760, 1690, 1560, 370);
    Command1 = new QPushButton(QStringLiteral("Öğrenci Listele"), frm_1);
    placeTwips(Command1, 10440, 1300, 1680, 760);
    // Both ends of the range accept digit keys only, up to nine. Either may stay empty: the first
    // load in this constructor runs with both boxes blank.
    for (QLineEdit* k : {w_baslangic, w_bitis}) {
        k->setMaxLength(9);
        forms::installKeyAsciiFilter(k, core::SayiTusu);
        forms::setFieldNavigation(k, true);
        forms::selectAllOnFocus(k);
    }

    Spr_Zimmet = new grid::GridView(frm_1);
    placeTwips(Spr_Zimmet, 5520, 2160, 7680, 3900);
    grid::Grid& z = ogrenciler();
    basliklariKur(z, {"Seç", "Konaklik No", "Öğrencinin Adi", "Öğrencinin Soyadı", "Öğrenci No", "Zimmet var mı?"},
                  {4, 8, 15, 15, 10, 6.25});
    z.setKind(-1, kSec, grid::CellKind::Check);
    z.setKind(-1, kZimmet, grid::CellKind::Check);
    // Everything but the tick column is locked, so the kZimmet box is a display that only the code
    // changes. A click on a locked cell still ticks the row, through the clicked handler below.
    for (int c = kKonaklik; c <= kZimmet; ++c) z.setLocked(-1, c, true);
    auto* ipucu = etiket(frm_1,
                         QStringLiteral("** Zimmeti olan öğrenci üzerine çift tıklayarak zimmetlenen malzemeleri "
                                        "görebilirsiniz."),
                         5400, 6120, 7890);  // a little wider than the grid above: the hint is one line
    ipucu->setStyleSheet(QStringLiteral("color: #000080;"));
    tumu = new QPushButton(frm_1);
    forms::makeTwoWay(tumu, kTumuIsaretli, kTumuIsaretsiz);
    placeTwips(tumu, 5520, 6420, 1800, 420);
    KayitTus = new QPushButton(QStringLiteral("K&aydet"), frm_1);
    placeTwips(KayitTus, 8400, 6420, 1500, 420);
    Cmd_Liste = new QPushButton(QStringLiteral("Liste Al"), frm_1);
    placeTwips(Cmd_Liste, 9990, 6420, 1500, 420);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), frm_1);
    placeTwips(Cmd_Cikis, 11580, 6420, 1620, 420);

    Frame3 = new QFrame(frm_1);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::Box);
    placeTwips(Frame3, 120, 7020, 13080, 1980);
    auto* yardim = new QPlainTextEdit(QString::fromUtf8(kYardim), Frame3);
    yardim->setReadOnly(true);
    yardim->setStyleSheet(QStringLiteral("background: #FFFFE1;"));
    placeTwips(yardim, 60, 60, 12180, 1860);
    Label3 = new QLabel(QStringLiteral("Kapat"), Frame3);
    Label3->setStyleSheet(QStringLiteral("color: #0000C0; text-decoration: underline;"));
    Label3->setCursor(Qt::PointingHandCursor);
    placeTwips(Label3, 12300, 60, 720, 300);
    // A label has no clicked signal, so eventFilter watches for the mouse release and hides
    // Frame3.
    Label3->installEventFilter(this);

    // The parent is the window and not frm_1, because GorevliPencere disables frm_1 while this
    // list is open and a child of it would be disabled too.
    frm_nobetciler = new QGroupBox(QStringLiteral("Görevli Listesi"), this);
    frm_nobetciler->setObjectName(QStringLiteral("frm_nobetciler"));
    frm_nobetciler->setAutoFillBackground(true);
    placeTwips(frm_nobetciler, 3660, 1500, 6000, 4800);
    spr_nobetci = new grid::GridView(frm_nobetciler);
    placeTwips(spr_nobetci, 120, 300, 5760, 3780);
    grid::Grid& n = *spr_nobetci->grid();
    basliklariKur(n, {"No", "Ad Soyad"}, {8, 30});
    n.setLocked(-1, 1, true);
    n.setLocked(-1, 2, true);
    cmd_kapat = new QPushButton(QStringLiteral("İ&PTAL"), frm_nobetciler);
    placeTwips(cmd_kapat, 2760, 4200, 1500, 420);
    cmd_tamam = new QPushButton(QStringLiteral("&TAMAM"), frm_nobetciler);
    placeTwips(cmd_tamam, 4380, 4200, 1500, 420);
    frm_nobetciler->hide();

    // Enter moves from field to field: the hand-over's boxes lead to its
    // dates, the range's first number to its last and on to the listing.
    // The picker buttons beside them come last, still reachable by Tab.
    {
        QWidget* const sira[] = {Txt[0],      Txt[1],        Txt[2],      txtAldigi_Tarih, txtTeslim_Tarihi,
                                 Spr_Malzeme, tumu2,         Cmd_Ekle,    Cmd_Sil,         w_baslangic,
                                 w_bitis,     Command1,      Spr_Zimmet,  tumu,            KayitTus,
                                 Cmd_Liste,   Cmd_Cikis,     Cmd_Goster,  Cmd_Bas_Goster,  Cmd_Bit_Goster};
        // setTabOrder links two neighbours at a time, so the loop stops one short of the end: 20
        // widgets need 19 links.
        for (std::size_t i = 0; i + 1 < std::size(sira); ++i) QWidget::setTabOrder(sira[i], sira[i + 1]);
    }

    connect(Command1, &QPushButton::clicked, this, &Frm_Zimmet_Islemleri::SpreadYukle);
    connect(tumu, &QPushButton::clicked, this,
            [this] { tumuIsaretle(ogrenciler(), tumu); });
    connect(tumu2, &QPushButton::clicked, this,
            [this] { tumuIsaretle(malzemeler(), tumu2); });
    // Adds one empty row at the end and puts the caret there; the rows already typed keep their
    // contents.
    connect(Cmd_Ekle, &QPushButton::clicked, this, [this] {
        malzemeler().setMaxRows(malzemeler().maxRows() + 1);
        grid::caretToAddedRow(*Spr_Malzeme, malzemeler().maxRows());
    });
    connect(Cmd_Sil, &QPushButton::clicked, this, &Frm_Zimmet_Islemleri::Cmd_Sil_Click);
    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_Zimmet_Islemleri::GorevliPencere);
    // The button does nothing while the item grid has no rows. saveChanges calls kaydet directly
    // and does not pass through this test.
    connect(KayitTus, &QPushButton::clicked, this, [this] {
        if (malzemeler().maxRows() > 0) kaydet();
    });
    connect(Cmd_Liste, &QPushButton::clicked, this, &Frm_Zimmet_Islemleri::Cmd_Liste_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_tamam, &QPushButton::clicked, this, [this] { GorevliKapat(true); });
    connect(cmd_kapat, &QPushButton::clicked, this, [this] { GorevliKapat(false); });
    // Another number names another person: the name shown goes. The note
    // is the clerk's own typing, whoever hands the items over, and stays.
    connect(Txt[0], &QLineEdit::textChanged, this, [this] { Txt[1]->clear(); });
    // Opens the student picker and writes the chosen boarding number into kutu. The picker and
    // this window talk through two shared objects, the session (o) and the picker's settings (s),
    // so both are prepared before the call and s is put back afterwards.
    const auto secici = [this](QLineEdit* kutu) {
        core::Oturum& o = core::oturum();
        common::OgrenciSeciciDurumu& s = common::ogrenciSecici();
        // A full copy, so that the changes made for this one call do not carry over to other users
        // of the picker.
        const common::OgrenciSeciciDurumu once = s;
        // The picker lists the file the item screens work on.
        s.arsivBayragi = QString();
        s.arsivBayragiVerildi = true;
        // Cleared first, since a "Tamam" left from an earlier choice would otherwise count as an
        // answer when the picker is cancelled.
        o.SecimSonucu.clear();
        {
            // The inner block destroys the picker before its settings are restored on the next
            // step, so it lives its whole life with the settings made for it.
            common::Frm_Ogr_Lst_Formu d(this);
            d.exec();
        }
        s = once;
        // Both tests must hold: the picker was confirmed and a student was really chosen.
        // Otherwise the box keeps its old number.
        if (o.SecimSonucu == QLatin1String("Tamam") && o.SecilenKonaklikNo != 0)
            kutu->setText(QString::number(o.SecilenKonaklikNo));
    };
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this, secici] { secici(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this, secici] { secici(w_bitis); });

    // Row 0 is the heading and sorts. On a data row a click anywhere flips the tick, except when
    // the click landed on a check cell and the grid has already flipped it; flipping again would
    // undo the clerk's click.
    connect(&z, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& g = ogrenciler();
        if (e->row == 0) {
            basligaGoreSirala(g, e->col);
        } else if (e->row >= 1 && e->row <= g.maxRows() && !e->toggledCheck) {
            g.setText(e->row, kSec, g.isChecked(e->row, kSec) ? QStringLiteral("0") : QStringLiteral("1"));
        }
    });
    connect(&z, &grid::Grid::doubleClicked, this, [this](int, int row) { OgrenciZimmetiniGoster(row); });
    // Key code 13 is Enter and opens the same list as a double-click, for the active row.
    connect(&z, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        if (e->vk == 13) OgrenciZimmetiniGoster(ogrenciler().activeRow());
    });
    connect(&m, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0) basligaGoreSirala(malzemeler(), e->col);
    });
    // Enter in the quantity of the last row adds a new row, so items can be typed one after
    // another without the button. Enter in any other cell adds nothing.
    connect(&m, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        grid::Grid& g = malzemeler();
        if (e->vk == 13 && g.activeCol() == kMiktar && g.activeRow() == g.maxRows()) g.setMaxRows(g.maxRows() + 1);
    });
    // A double-click on the heading is ignored; without the test it would take whichever row
    // happens to be active.
    connect(&n, &grid::Grid::doubleClicked, this, [this](int, int row) {
        if (row >= 1) GorevliKapat(true);
    });
    // Enter takes the active person. GorevliKapat checks the row itself, so Enter on an empty list
    // just closes the list.
    connect(&n, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        if (e->vk == 13) {
            e->vk = 0;
            GorevliKapat(true);
        }
    });

    // Opening: the students of every number and the item names used so far;
    // an empty item list gets one row to type the first item into.
    SpreadYukle();
    MalzemeYukle();
    if (m.maxRows() == 0) m.setMaxRows(1);
}

grid::Grid& Frm_Zimmet_Islemleri::ogrenciler() const { return *Spr_Zimmet->grid(); }
grid::Grid& Frm_Zimmet_Islemleri::malzemeler() const { return *Spr_Malzeme->grid(); }

// Reloads the student grid for the range in w_baslangic and w_bitis. The grid is emptied before
// the file is opened, so all ticks are lost and a failed read leaves no old rows behind.
void Frm_Zimmet_Islemleri::SpreadYukle()
{
    grid::Grid& g = ogrenciler();
    // One repaint for the whole list, not one a cell.
    g.beginUpdate();
    g.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Spread Yukle"), [&] {
        forms::Hourglass kum;
        db::Database v = ZimmetDosyasiniAc();
        // The range goes over as text; the reader interprets it, blank boxes included.
        const QVector<ZimmetOgrencisi> l = ZimmetOgrencileriniOku(v, w_baslangic->text(), w_bitis->text());
        // The rows must exist before their cells are filled. The list counts from 0 and the grid
        // from 1, so row r shows entry r - 1.
        g.setMaxRows(int(l.size()));
        for (int r = 1; r <= int(l.size()); ++r) {
            const ZimmetOgrencisi& o = l[r - 1];
            g.setText(r, kKonaklik, o.konaklikNo);
            g.setText(r, kAdi, o.adi);
            g.setText(r, kSoyadi, o.soyadi);
            g.setText(r, kOkul, o.okulNo);
            g.setText(r, kZimmet, o.zimmetVar ? QStringLiteral("1") : QStringLiteral("0"));
        }
    });
    // Stands outside the command block, so the beginUpdate above is matched even when the read
    // inside did not succeed.
    g.endUpdate();
}

// Replaces the item grid with the stored names, all unticked and without quantities. Rows typed
// but not yet saved are lost, so call it only where that is acceptable, as at opening or after a
// deletion.
void Frm_Zimmet_Islemleri::MalzemeYukle()
{
    grid::Grid& g = malzemeler();
    g.beginUpdate();
    g.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Malzeme Yukle"), [&] {
        db::Database v = ZimmetDosyasiniAc();
        const QStringList adlar = MalzemeAdlariniOku(v);
        g.setMaxRows(int(adlar.size()));
        for (int r = 1; r <= int(adlar.size()); ++r) {
            g.setText(r, kSec, QStringLiteral("0"));
            g.setText(r, kMalzemeAdi, adlar[r - 1]);
        }
    });
    g.endUpdate();
}

// Looks up the name for the number typed in Txt[0]; eventFilter calls it on Enter. A blank or
// non-numeric entry gets a message and the file is not opened.
void Frm_Zimmet_Islemleri::GorevliGetir()
{
    bool sayi = false;
    const qint64 no = core::SayiOku(Txt[0]->text().trimmed(), &sayi);
    if (!sayi || Txt[0]->text().trimmed().isEmpty()) {
        sys::msgBox(QStringLiteral("Teslim Eden Kişi Numarasını Sayı Giriniz ..."), sys::vbOKOnly, sys::programTitle(),
                    this);
        return;
    }
    core::KomutCalistir(QStringLiteral("Görevli Getir"), [&] {
        db::Database v = ZimmetDosyasiniAc();
        // When no person has this number, Txt[1] is left as it is. Changing the number has already
        // emptied it, so no earlier person's name is left beside the new number.
        if (const auto ad = GorevliAdi(v, no)) Txt[1]->setText(*ad);
    });
}

// Shows the staff list as a panel inside this window. It is not a separate dialog, so the method
// returns at once and the choice arrives later through GorevliKapat.
void Frm_Zimmet_Islemleri::GorevliPencere()
{
    // Reset on each opening. Otherwise a cancel after an earlier choice would still move the focus
    // to the note.
    gorevliAlindi_ = false;
    // Shown before frm_1 is disabled. Disabling can take the focus from a date box, and
    // eventFilter skips the date check only while this panel is visible.
    frm_nobetciler->show();
    frm_nobetciler->raise();
    // Keeps the clerk from working in the form behind the panel. It also silences the form's Alt
    // letters; the T of "&Tümü" is the same as that of "&TAMAM".
    frm_1->setEnabled(false);
    grid::Grid& n = *spr_nobetci->grid();
    n.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("görevli getir"), [&] {
        db::Database v = ZimmetDosyasiniAc();
        const QVector<GorevliSatiri> l = GorevlileriOku(v);
        n.setMaxRows(int(l.size()));
        for (int r = 1; r <= int(l.size()); ++r) {
            n.setText(r, 1, QString::number(l[r - 1].sicilNo));
            n.setText(r, 2, l[r - 1].adSoyad);
        }
    });
    // With the first row active, TAMAM or Enter has a person to take straight away.
    if (n.maxRows() > 0) n.setActiveCell(1, 1);
    spr_nobetci->setFocus();
}

// Ends the staff list; al tells whether the active row is taken over. Without a valid row, TAMAM
// acts like a cancel and both boxes stay unchanged.
void Frm_Zimmet_Islemleri::GorevliKapat(bool al)
{
    grid::Grid& n = *spr_nobetci->grid();
    const int r = n.activeRow();
    if (al && r >= 1 && r <= n.maxRows()) {
        // The number has to come first: its textChanged handler clears Txt[1], and in the other
        // order the name just set would be wiped.
        Txt[0]->setText(n.text(r, 1));
        Txt[1]->setText(n.text(r, 2));
        gorevliAlindi_ = true;
    }
    frm_nobetciler->hide();
    // Must precede setFocus, since a widget inside a disabled frame cannot take the focus.
    frm_1->setEnabled(true);
    if (gorevliAlindi_) Txt[2]->setFocus();
}

// Gives all rows of one grid the same tick. The flag from turnTwoWay decides for the whole grid,
// so rows ticked by hand are overwritten and not inverted.
void Frm_Zimmet_Islemleri::tumuIsaretle(grid::Grid& g, QPushButton* dugme)
{
    const bool isaretle = forms::turnTwoWay(dugme);
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kSec, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
}

// Accepts a blank date; anything else must pass TarihKontrol. kutu has to be one of the two
// DateBox fields, because the cast is not checked at run time.
bool Frm_Zimmet_Islemleri::tarihDenetle(QWidget* kutu)
{
    auto* d = static_cast<forms::DateBox*>(kutu);
    if (d->isBlank() || core::TarihKontrol(d->vbText())) return true;
    sys::msgBox(d == txtAldigi_Tarih ? QStringLiteral("Aldığı Tarihi hatalı girdiniz. Lütfen düzeltiniz.")
                                     : QStringLiteral("Teslim Tarihini hatalı girdiniz. Lütfen düzeltiniz."),
                sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat !"), this);
    // The check runs in the middle of a focus change, so the focus is set back only after control
    // returns to the event loop. Passing d as context drops the call if the box is destroyed
    // first.
    QTimer::singleShot(0, d, [d] { d->setFocus(); });
    return false;
}

// Handles the events of the watched widgets: the help link, the two date boxes and the three Txt
// boxes. Returning true stops an event here; whatever is not consumed goes on to forms::Dialog.
bool Frm_Zimmet_Islemleri::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == Label3 && olay->type() == QEvent::MouseButtonRelease) {
        Frame3->hide();
        return true;
    }
    // No date check while the window is hidden or the staff list is open, since the focus then
    // leaves the box for another reason than moving on. The result is not used, and the event
    // continues on its normal way.
    if ((nesne == txtAldigi_Tarih || nesne == txtTeslim_Tarihi) && olay->type() == QEvent::FocusOut &&
        isVisible() && !frm_nobetciler->isVisible())
        tarihDenetle(static_cast<QWidget*>(nesne));
    for (int i = 0; i < 3; ++i) {
        if (nesne != Txt[i]) continue;
        if (olay->type() == QEvent::FocusIn) Txt[i]->setStyleSheet(QStringLiteral("background: rgb(255,192,192);"));
        if (olay->type() == QEvent::FocusOut) Txt[i]->setStyleSheet(QString());
        // The focus events above only change the background colour; the code below is for key
        // presses, and the cast to QKeyEvent is valid only for those.
        if (olay->type() != QEvent::KeyPress) break;
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // There is no return here: after the lookup the same Enter reaches tusIleIlerle, which may
        // move on to the next field.
        if (i == 0 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) GorevliGetir();
        if (i == 0 && k->key() == Qt::Key_F10) {
            GorevliPencere();
            return true;
        }
        if (forms::tusIleIlerle(Txt[i], k->key(), k->modifiers())) return true;
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

// Ticks on one side alone are not pending work, and neither are filled boxes or quantities on
// unticked rows.
bool Frm_Zimmet_Islemleri::hasUnsavedChanges() const
{
    return herhangiIsaretli(ogrenciler()) && herhangiIsaretli(malzemeler());
}

// Saves the ticked items for the ticked students. The steps are permission, collecting, checking,
// the question about unticked items, and writing. It returns true only when the write reports
// completion; every earlier exit returns false and leaves the ticks, so the clerk can correct the
// entry and try again.
bool Frm_Zimmet_Islemleri::kaydet()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return false;
    const grid::Grid& z = ogrenciler();
    const grid::Grid& m = malzemeler();
    ZimmetGirisi g;
    g.teslimEdenNo = Txt[0]->text();
    g.aciklama = Txt[2]->text();
    g.aldigiTarih = txtAldigi_Tarih->value();
    g.teslimTarihi = txtTeslim_Tarihi->value();
    // The trimmed boarding number identifies the student here and again after the save, where the
    // rows are matched against yazilanlar. Both places must trim alike.
    for (int r = 1; r <= z.maxRows(); ++r)
        if (z.isChecked(r, kSec)) g.ogrenciler << z.text(r, kKonaklik).trimmed();
    for (int r = 1; r <= m.maxRows(); ++r)
        if (m.isChecked(r, kSec)) g.malzemeler.append({m.text(r, kMalzemeAdi), m.text(r, kMiktar)});

    std::optional<ZimmetRed> red;
    // The rows the removal question shows, read once: the save removes
    // exactly these, each only while it is as read here.
    QVector<ZimmetKalanSatiri> kalanlar;
    if (!core::KomutCalistir(QStringLiteral("Kayıt"), [&] {
            db::Database v = ZimmetDosyasiniAc();
            red = ZimmetGirisiniDenetle(v, g);
            // Read only for an entry that passed the check, since a refused one never gets to the
            // question.
            if (!red) kalanlar = ZimmetIsaretsizKalanlar(v, g);
        }))
        return false;
    if (red) {
        // A refusal brings its own text and icon; its title falls back to the program title when
        // empty.
        sys::msgBox(red->mesaj, sys::vbOKOnly | red->simge, red->baslik.isEmpty() ? sys::programTitle() : red->baslik,
                    this);
        QWidget* odak = nullptr;
        // Takes the clerk to the input the refusal is about. A refusal that names no field (Yok)
        // leads to the note box.
        switch (red->alan) {
        case ZimmetAlani::TeslimEden: odak = Txt[0]; break;
        case ZimmetAlani::AldigiTarih: odak = txtAldigi_Tarih; break;
        case ZimmetAlani::TeslimTarihi: odak = txtTeslim_Tarihi; break;
        case ZimmetAlani::Malzemeler: odak = Spr_Malzeme; break;
        case ZimmetAlani::Ogrenciler: odak = Spr_Zimmet; break;
        case ZimmetAlani::Yok: odak = Txt[2]; break;
        }
        if (odak) odak->setFocus();
        return false;
    }
    bool isaretsizleriSil = false;
    if (!kalanlar.isEmpty()) {
        QStringList gosterilen;
        // At most ten rows are listed. With 13 leftovers the clerk sees ten lines and then "...
        // (toplam 13 kayıt)", the total and not the remaining three; with exactly ten there is no
        // extra line.
        for (qsizetype i = 0; i < qMin(kalanlar.size(), qsizetype(10)); ++i) gosterilen << kalanlar.at(i).metin;
        if (kalanlar.size() > 10) gosterilen << QStringLiteral("... (toplam %1 kayıt)").arg(kalanlar.size());
        // Yes removes the leftovers, No saves the ticked items only, and Cancel leaves before
        // anything is written. No is the default button, so a hasty Enter removes nothing.
        const int cevap = sys::msgBox(
            QStringLiteral("Bu tarihli teslimde bu kez işaretlenmemiş malzemeler var:\r\n%1\r\n\r\nBu malzemeler "
                           "öğrencilerin üzerinden kaldırılsın mı? (Hayır: yalnızca işaretli malzemeler kaydedilir.)")
                .arg(gosterilen.join(QStringLiteral("\r\n"))),
            sys::vbYesNoCancel | sys::vbQuestion | sys::vbDefaultButton2, QStringLiteral("UYARI"), this);
        if (cevap == sys::vbCancel) return false;
        isaretsizleriSil = cevap == sys::vbYes;
    }
    ZimmetKayitSonucu sonuc;
    core::KomutCalistir(QStringLiteral("Kayıt"), [&] {
        forms::Hourglass kum;
        db::Database v = ZimmetDosyasiniAc();
        // The list read before the question is passed on, not read again, so what is removed is
        // what the clerk was asked about. After a No, an empty list goes in its place.
        sonuc = ZimmetKaydet(v, g, isaretsizleriSil ? kalanlar : QVector<ZimmetKalanSatiri>(), common::SoruKutusu(this));
    });
    // Done before the test for completion, so students already written get their mark even when
    // the save stopped partway. OgrenciZimmetiniGoster opens only for rows with this mark.
    grid::Grid& zy = ogrenciler();
    for (int r = 1; r <= zy.maxRows(); ++r)
        if (sonuc.yazilanlar.contains(zy.text(r, kKonaklik).trimmed())) zy.setText(r, kZimmet, QStringLiteral("1"));
    if (!sonuc.tamam) {
        if (!sonuc.hata.isEmpty())
            sys::msgBox(sonuc.hata, sys::vbOKOnly | sys::vbCritical, sys::programTitle(), this);
        return false;
    }
    sys::msgBox(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), sys::vbOKOnly | sys::vbInformation,
                QStringLiteral("Bitti"), this);
    // With all ticks cleared, hasUnsavedChanges turns false and closing no longer counts as
    // leaving a save behind. Quantities and header boxes stay for the next entry.
    for (grid::Grid* gr : {&ogrenciler(), &malzemeler()})
        for (int r = 1; r <= gr->maxRows(); ++r) gr->setText(r, kSec, QStringLiteral("0"));
    return true;
}

// Removes the ticked items by name, which also takes them off the students who hold them. The rows
// are read before the confirmation and deleted after it, in two separate connections, so the file
// is not held by this method while the clerk decides.
void Frm_Zimmet_Islemleri::Cmd_Sil_Click()
{
    const grid::Grid& m = malzemeler();
    QStringList adlar;
    for (int r = 1; r <= m.maxRows(); ++r)
        if (m.isChecked(r, kSec)) adlar << m.text(r, kMalzemeAdi).trimmed();
    if (adlar.isEmpty()) {
        sys::msgBox(QStringLiteral("Lütfen Silmek istediğiniz malzemeyi işaretleyiniz."),
                    sys::vbOKOnly | sys::vbInformation, QStringLiteral("UYARI"), this);
        return;
    }
    if (!core::YazmaYetkisiniSor(dugum_, this)) return;
    // The rows the clerk agrees to remove are those stored when asked: a row
    // another copy changes afterwards is asked about, one it adds stays.
    QVector<ZimmetListeSatiri> satirlar;
    if (!core::KomutCalistir(QStringLiteral("Malzeme Sil"), [&] {
            db::Database v = ZimmetDosyasiniAc();
            satirlar = MalzemeSatirlariniOku(v, adlar);
        }))
        return;
    if (sys::msgBox(QStringLiteral("Silinecek malzemelerin öğrenciler üzerine zimmeti varsa kalkacaktır.\r\nSilme "
                                   "işlemine devam etmek istiyor musunuz?"),
                    sys::vbYesNo | sys::vbCritical, QStringLiteral("UYARI"), this) != sys::vbYes)
        return;
    ZimmetSilmeSonucu sonuc;
    const bool silindi = common::KayitCalistir(QStringLiteral("Malzeme Sil"), QStringLiteral("KONAKLIK.MDB"), [&] {
        db::Database v = ZimmetDosyasiniAc();
        sonuc = ZimmetSatirlariniSil(v, satirlar, common::SoruKutusu(this));
    }, this);
    // Without a completed run the grids stay as they are, ticks included.
    if (!silindi) return;
    if (!sonuc.hata.isEmpty()) sys::msgBox(sonuc.hata, sys::vbExclamation, QStringLiteral("UYARI"), this);
    // Reloaded even when sonuc carries a message, since some rows may be gone by then. The student
    // grid follows because its "Zimmet var mı?" marks depend on the deleted rows.
    MalzemeYukle();
    SpreadYukle();
}

// Guards the printed list, with one message for an empty grid and another for a grid without
// ticks.
bool Frm_Zimmet_Islemleri::SeciliOgrenciVarmi()
{
    if (ogrenciler().maxRows() < 1) {
        sys::msgBox(QStringLiteral("Listelenecek kayıt bulunamadı."), sys::vbOKOnly | sys::vbExclamation,
                    QStringLiteral("Dikkat"), this);
        return false;
    }
    if (!herhangiIsaretli(ogrenciler())) {
        sys::msgBox(QStringLiteral("Listelenecek seçili öğrenci kaydı bulunamadı. Lütfen öğrenci seçiniz."),
                    sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat"), this);
        return false;
    }
    return true;
}

// Collects the ticked boarding numbers in the grid's present row order and hands them to the
// report; items and dates on the form play no part.
void Frm_Zimmet_Islemleri::Cmd_Liste_Click()
{
    if (!SeciliOgrenciVarmi()) return;
    QList<qint64> numaralar;
    const grid::Grid& z = ogrenciler();
    for (int r = 1; r <= z.maxRows(); ++r)
        if (z.isChecked(r, kSec)) numaralar << core::SayiOku(z.text(r, kKonaklik).trimmed());
    auto rapor = rpt::make<ZimmetListesiRaporu>(numaralar);
    rpt::showReport(*rapor, this);
}

// Opens the item list of one student. The first test covers a double-click on the heading (row 0),
// Enter in an empty grid and a student without items; in these cases nothing happens.
void Frm_Zimmet_Islemleri::OgrenciZimmetiniGoster(int satir)
{
    const grid::Grid& z = ogrenciler();
    if (satir < 1 || satir > z.maxRows() || z.text(satir, kZimmet) != QLatin1String("1")) return;
    // The values are copied out before the window opens. Its callback reloads this grid, after
    // which satir may belong to another student.
    const qint64 no = core::SayiOku(z.text(satir, kKonaklik).trimmed());
    const qint64 okul = static_cast<qint64>(core::N_TVAL(z.text(satir, kOkul)));
    const QString ad = z.text(satir, kAdi) + u' ' + z.text(satir, kSoyadi);
    // The callback lets the list window refresh this grid while it is open. The reload also clears
    // the ticks in the student grid.
    Frm_ZimmetListesi d(this, dugum_, [this] { SpreadYukle(); });
    d.setWindowTitle(d.windowTitle() + QStringLiteral("  ( %1 - %2)").arg(no).arg(ad));
    d.Ogrenci_Zimmet_Call(no, okul);
    d.exec();
}

}  // namespace students
