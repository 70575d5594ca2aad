/*
 * Takes study period attendance for one date in either of two grids: students for the chosen
 * period, or students with a column for each period. ogrenciBazli_ tells which is in use, and
 * grid() and gorunum() follow it. DevamsizliklariYukle fills that grid through giris_, which
 * remembers the date and period it loaded. Before another date, period or grid is loaded,
 * DegisiklikleriSor settles the edits marked in degisti_. Saving goes through saveChanges, which
 * hands the grid in use to giris_.
 */
#include "attendance/ui/frmEtutDevamsizlik.h"

#include "attendance/DevamDeposu.h"
#include "common/Frm_Takvim.h"
#include "common/KayitKutulari.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/AddedRow.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"
#include "students/OgrenciFotografi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace attendance {

namespace {

// The screen reads and writes KONAKLIK.MDB, whatever the archive mode; so do
// its photos and its picker.
const QString kDosyaBayragi;

const char* const kLejant[] = {"(Y)-Yok",   "(İ)-İzinli", "(R)-Raporlu",  "(H)-Hasta",
                               "(S)-Sevkli", "(G)-Geç",    "(N)-Nöbetçi", "(D)-Dershane"};

void GridGorunumu(grid::Grid& g)
{
    g.setRowHeight(0, 24);
    // The grid is both sender and context of these connections, so they end with it and the
    // captured reference cannot outlive it.
    QObject::connect(&g, &grid::Grid::gotFocus, &g, [&g] { core::SpreadOdakAldi(g); });
    QObject::connect(&g, &grid::Grid::lostFocus, &g, [&g] { core::SpreadOdakKaybetti(g); });
}

}  // namespace

frmEtutDevamsizlik::frmEtutDevamsizlik(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Etüt Devamsızlık Girişi"));
    setClientSizeTwips(12600, 8160);
    setCentring(Centring::OverMainWindow);
    setKeyPreview(true);

    auto* ust = new QGroupBox(this);
    placeTwips(ust, 120, 60, 10440, 1560);
    auto* tarihEtiketi = new QLabel(QStringLiteral(" İşlem Tarihi"), ust);
    placeTwips(tarihEtiketi, 120, 240, 1500, 285);
    mskIslemTarihi = new forms::DateBox(ust);
    placeTwips(mskIslemTarihi, 1680, 200, 1260, 315);
    Cmd_Tarih = new QPushButton(QStringLiteral("..."), ust);
    placeTwips(Cmd_Tarih, 2980, 200, 360, 315);
    // Without focus of its own, the button leaves the focus in the date box when clicked. No
    // FocusOut comes first, and Cmd_Tarih_Click can ask about edits before the date changes.
    Cmd_Tarih->setFocusPolicy(Qt::NoFocus);
    auto* etutEtiketi = new QLabel(QStringLiteral(" Yoklama Yapılan Etüt"), ust);
    placeTwips(etutEtiketi, 3420, 240, 2040, 285);
    cmbEtut = new QComboBox(ust);
    placeTwips(cmbEtut, 5460, 200, 2340, 315);
    auto* saatEtiketi = new QLabel(QStringLiteral(" Etüt Saati"), ust);
    placeTwips(saatEtiketi, 7920, 240, 1080, 285);
    txtEtutSaati = new QLineEdit(ust);
    placeTwips(txtEtutSaati, 9060, 200, 900, 315);
    txtEtutSaati->setReadOnly(true);
    txtEtutSaati->setFocusPolicy(Qt::NoFocus);
    Chk_DevTakip = new QCheckBox(QStringLiteral("Etüt Bazında Devamsızlık Girişi"), ust);
    placeTwips(Chk_DevTakip, 120, 660, 4200, 285);
    lblEvciUyari = new QLabel(ust);
    placeTwips(lblEvciUyari, 120, 1080, 10200, 315);
    lblEvciUyari->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));

    w_fotograf = new QLabel(this);
    placeTwips(w_fotograf, 10800, 120, 1680, 1500);
    w_fotograf->setFrameShape(QFrame::Box);
    w_fotograf->setScaledContents(true);

    ogrenciView_ = new grid::GridView(this);
    etutView_ = new grid::GridView(this);
    // Both views take the same place; Chk_DevTakip_Click shows one and hides the other.
    for (grid::GridView* v : {ogrenciView_, etutView_}) placeTwips(v, 120, 1740, 12360, 4680);
    ogrenciView_->setObjectName(QStringLiteral("SprEtutDevamsizlik"));
    etutView_->setObjectName(QStringLiteral("SprEtudDevamEtutBaz"));
    etutView_->hide();

    auto* lejant = new QGroupBox(this);
    placeTwips(lejant, 120, 6480, 12360, 900);
    // The count must match kLejant. The last label starts at 120 + 7 * 1520 = 10760 and ends at
    // 12280, just inside the 12360 wide frame.
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(QString::fromUtf8(kLejant[i]), lejant);
        placeTwips(l, 120 + i * 1520, 150, 1520, 285);
        l->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold"));
    }
    auto* talimat = new QLabel(
        QStringLiteral("Devamsızlık işlemek için Devamsızlık Türü sütununda devamsızlık baş harfine basınız."), lejant);
    placeTwips(talimat, 120, 520, 12000, 285);

    cmd_yeniyer = new QPushButton(QStringLiteral("Satır Ekle"), this);
    placeTwips(cmd_yeniyer, 120, 7560, 1500, 480);
    Cmd_Satir_Sil = new QPushButton(QStringLiteral("Satır Sil"), this);
    placeTwips(Cmd_Satir_Sil, 1740, 7560, 1500, 480);
    cmd_delete = new QPushButton(QStringLiteral("&Sil"), this);
    placeTwips(cmd_delete, 7620, 7560, 1500, 480);
    cmdKayit = new QPushButton(QStringLiteral("K&ayıt"), this);
    placeTwips(cmdKayit, 9240, 7560, 1500, 480);
    CmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(CmdCikis, 10860, 7560, 1500, 480);
    setEscapeButton(CmdCikis);

    // The periods of the year; the settings file is opened for the reading only.
    QList<EtutDonemi> donemler;
    core::KomutCalistir(QStringLiteral("EtutSaatleriniYukle"), [&] {
        db::Database sabit = core::SabitVeritabaniAc();
        donemler = EtutDonemleriniOku(sabit, core::oturum().OgretimYili);
    });
    // giris_ is null until this assignment succeeds, which is why the other methods test it before
    // use.
    core::KomutCalistir(QStringLiteral("Form:Load"), [&] {
        giris_ = std::make_unique<EtutDevamsizlikGirisi>(DevamDeposu::KonaklikDosyasi(), dugum_, donemler);
    });
    QStringList basliklar;
    // The box offers every period, while the grid by period has headings for the first
    // kEtutSutunSayisi at most; mid() simply gives fewer when fewer are defined.
    for (const EtutDonemi& e : donemler) cmbEtut->addItem(e.baslik);
    for (const EtutDonemi& e : donemler.mid(0, kEtutSutunSayisi)) basliklar << e.baslik;
    OgrenciGridiniHazirla(SprEtutDevamsizlik());
    EtutGridiniHazirla(SprEtudDevamEtutBaz(), basliklar);
    GridGorunumu(SprEtutDevamsizlik());
    GridGorunumu(SprEtudDevamEtutBaz());

    // Today, and the first period: what the grid shows is always what was
    // loaded for the date and period on screen.
    mskIslemTarihi->setVbText(core::TarihMetni(sys::clock().today()));
    // Index 0 is loaded as period 1. With no periods the index is -1, so the load below is given
    // period 0.
    cmbEtut->setCurrentIndex(donemler.isEmpty() ? -1 : 0);
    etutSaatiniGoster();
    DevamsizliklariYukle();
    mskIslemTarihi->installEventFilter(this);
    // Periods without names show as blank lines: the clerk is told where
    // to name them, as the screen opens.
    if (const QString uyari = AdsizEtutUyarisi(donemler); !uyari.isEmpty())
        sys::msgBox(uyari, sys::vbOKOnly | sys::vbInformation, windowTitle(), this);

    // Connected after the first load, so that filling the box and setting its index above did not
    // run cmbEtut_Click and load a second time.
    connect(cmbEtut, &QComboBox::currentIndexChanged, this, [this] { cmbEtut_Click(); });
    connect(Chk_DevTakip, &QCheckBox::toggled, this, [this] { Chk_DevTakip_Click(); });
    connect(Cmd_Tarih, &QPushButton::clicked, this, [this] { Cmd_Tarih_Click(); });
    connect(cmdKayit, &QPushButton::clicked, this, [this] { cmdKayit_Click(); });
    connect(CmdCikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_delete, &QPushButton::clicked, this, [this] { cmd_delete_Click(); });
    connect(cmd_yeniyer, &QPushButton::clicked, this, [this] { cmd_yeniyer_Click(); });
    connect(Cmd_Satir_Sil, &QPushButton::clicked, this, [this] { Cmd_Satir_Sil_Click(); });

    for (grid::Grid* g : {&SprEtutDevamsizlik(), &SprEtudDevamEtutBaz()}) {
        // Every edit of the user, a kind picked with the mouse included.
        connect(g, &grid::Grid::changed, this, [this, g](int col, int row) {
            // Cells written by a load are not edits, and without a loaded date there is nothing
            // the edits could belong to.
            if (yukleniyor_ || !giris_ || !giris_->yuklu()) return;
            degisti_ = true;
            // A number typed over is a student still to be confirmed.
            if (col == kEoNo)
                for (int c : {kEoSinif, kEoAdi, kEoSoyadi}) g->setText(row, c, QString());
        });
        connect(g, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
            if (e->vk == 13) {
                e->vk = 0;
                GridEnter();
            } else if (e->vk == 0x79) {  // F10
                e->vk = 0;
                OgrenciSec(grid().activeRow());
            }
        });
        connect(g, &grid::Grid::doubleClicked, this, [this](int, int row) {
            // Row 0 is the heading, so a double click there opens no picker.
            if (row >= 1) OgrenciSec(row);
        });
        connect(g, &grid::Grid::leaveCell, this, [this](grid::LeaveCellEvent* e) {
            // The student shown is the one of the row being entered: going from row 3 to row 4
            // shows row 4. A leave without a target cell changes nothing.
            if (e->newRow >= 1 && e->newCol >= 1) OgrenciGoster(e->newRow);
        });
    }
}

frmEtutDevamsizlik::~frmEtutDevamsizlik() = default;

grid::Grid& frmEtutDevamsizlik::SprEtutDevamsizlik() const { return *ogrenciView_->grid(); }
grid::Grid& frmEtutDevamsizlik::SprEtudDevamEtutBaz() const { return *etutView_->grid(); }
bool frmEtutDevamsizlik::OgrenciBazli() const { return ogrenciBazli_; }
grid::Grid& frmEtutDevamsizlik::grid() const { return ogrenciBazli_ ? SprEtutDevamsizlik() : SprEtudDevamEtutBaz(); }
grid::GridView* frmEtutDevamsizlik::gorunum() const { return ogrenciBazli_ ? ogrenciView_ : etutView_; }

forms::SaveQuestion frmEtutDevamsizlik::saveQuestion() const
{
    return {QStringLiteral("Değişiklikleri Kaydetmek İstiyormusunuz ?"), QStringLiteral("KAYIT"), sys::vbQuestion};
}

bool frmEtutDevamsizlik::saveChanges()
{
    if (!giris_) return false;
    // Starts as false, so a command that breaks off before the assignment leaves degisti_ set and
    // the edits still count as unsaved.
    bool kaydedildi = false;
    core::KomutCalistir(QStringLiteral("DevamsizliklariKaydet"),
                        [&] { kaydedildi = common::Bildir(giris_->Kaydet(grid(), common::SoruKutusu(this)), this); });
    if (kaydedildi) degisti_ = false;
    // What the clerk chose to keep as another copy stored it is shown, not
    // his own typing, which was not stored.
    if (kaydedildi && giris_->sonKayittaKalanVar()) DevamsizliklariYukle();
    return kaydedildi;
}

// True means the caller may go on. Yes goes on only if the save succeeds; any other answer drops
// the mark but leaves the grid as it is, so replacing the rows is up to the caller.
bool frmEtutDevamsizlik::DegisiklikleriSor()
{
    if (!degisti_) return true;
    const QString metin = saveQuestion().text;
    const int cevap = sys::msgBox(metin, sys::vbYesNo | sys::vbQuestion, QStringLiteral("KAYIT"), this);
    if (cevap == sys::vbYes) return saveChanges();
    degisti_ = false;
    return true;
}

void frmEtutDevamsizlik::etutSaatiniGoster()
{
    const int i = cmbEtut->currentIndex();
    // The box may stand at -1 when there are no periods; the time is then left blank instead of
    // reading outside the list.
    txtEtutSaati->setText(giris_ && i >= 0 && i < giris_->donemler().size() ? giris_->donemler().at(i).saat
                                                                           : QString());
}

// Empties both grids and giris_ before looking at the date, so an invalid date leaves an empty
// screen with no rows of an earlier day on it. Pending edits are lost here: callers settle them
// first through DegisiklikleriSor.
void frmEtutDevamsizlik::DevamsizliklariYukle()
{
    lblEvciUyari->clear();
    w_fotograf->clear();
    // Raised before the first change to the grids so that their changed signals set no edit mark;
    // both ways out below lower it again.
    yukleniyor_ = true;
    SprEtutDevamsizlik().setMaxRows(0);
    SprEtudDevamEtutBaz().setMaxRows(0);
    degisti_ = false;
    if (giris_) giris_->bosalt();
    const QString tarih = mskIslemTarihi->vbText();
    if (!giris_ || !core::TarihKontrol(tarih)) {
        yukleniyor_ = false;
        return;
    }
    // The unknown numbers are gathered during the load and reported after it, when the grid is
    // complete and yukleniyor_ is lowered, since a message box lets other events run.
    QList<qint64> bilinmeyen;
    core::KomutCalistir(QStringLiteral("DevamsizliklariYukle"), [&] {
        // Periods count from 1 and the box from 0, so index 2 loads period 3. The grid by period
        // needs no number because its periods are columns.
        bilinmeyen = ogrenciBazli_ ? giris_->OgrenciBazliYukle(SprEtutDevamsizlik(), tarih, cmbEtut->currentIndex() + 1)
                                   : giris_->EtutBazliYukle(SprEtudDevamEtutBaz(), tarih);
    });
    yukleniyor_ = false;
    grid::Grid& g = grid();
    if (g.maxRows() >= 1) core::HucreyeGit(g, g.maxRows(), kEoNo);
    // Called directly because the notice and the photo were cleared above and must match the row
    // the caret is on now.
    OgrenciGoster(g.activeRow());
    for (qint64 no : bilinmeyen)
        sys::msgBox(QStringLiteral("Girilen Numarada Öğrenci Kayıtlı Değil") + QStringLiteral(" (%1)").arg(no),
                    sys::vbOKOnly, sys::programTitle(), this);
    if (!ogrenciBazli_ && giris_->fazlaDonemVar() && !fazlaUyarildi_) {
        // Set before the box opens; the notice appears once for the life of the screen, not at
        // each load.
        fazlaUyarildi_ = true;
        sys::msgBox(QStringLiteral("Bu öğretim yılında %1 etüt tanımlı. Etüt bazında girişte ilk %2 etüt gösterilir; "
                                   "diğer etütlerin devamsızlıkları öğrenci bazında girilir ve burada yapılan "
                                   "kayıttan etkilenmez.")
                        .arg(giris_->donemler().size())
                        .arg(kEtutSutunSayisi),
                    sys::vbOKOnly | sys::vbInformation, QStringLiteral("Dikkat"), this);
    }
}

void frmEtutDevamsizlik::tarihiGeriAl()
{
    if (giris_ && giris_->yuklu()) mskIslemTarihi->setVbText(giris_->yukluTarih());
}

void frmEtutDevamsizlik::mskIslemTarihi_LostFocus()
{
    // Merely passing through the box must not reload, since a load empties the grid and the
    // unsaved edits with it. The flag stops a second run while the first is still asking.
    if (tarihBakiliyor_ || (giris_ && giris_->yuklu() && mskIslemTarihi->vbText() == giris_->yukluTarih())) return;
    // A box emptied or half typed names no day: edits on screen stay with
    // the date they were loaded for, unasked, until a date is typed. So a
    // click on "K&ayıt" that takes the focus from such a box gets the
    // warning about the date, not a question whose answers would save or
    // drop the edits.
    if (degisti_ && !core::TarihKontrol(mskIslemTarihi->value())) return;
    // A question box takes the focus from the date box once more.
    tarihBakiliyor_ = true;
    // Lowers the flag on both ways out; left raised, it would make the screen ignore every later
    // date.
    const auto bitir = qScopeGuard([this] { tarihBakiliyor_ = false; });
    // The rows on screen belong to the date they were loaded for.
    if (!DegisiklikleriSor()) {
        // The save did not go through, so the rows stay and the box returns to the date they
        // belong to.
        tarihiGeriAl();
        return;
    }
    DevamsizliklariYukle();
}

void frmEtutDevamsizlik::cmbEtut_Click()
{
    // The period chosen is the one already loaded, so there is nothing to ask or load. The grid by
    // period never takes this way out.
    if (ogrenciBazli_ && giris_ && giris_->yuklu() && giris_->yukluEtut() == cmbEtut->currentIndex() + 1) return;
    if (!DegisiklikleriSor()) {
        // Setting the index back would otherwise call this method again and repeat the question.
        // Loaded period 3 goes back to index 2.
        const QSignalBlocker b(cmbEtut);
        cmbEtut->setCurrentIndex(giris_->yukluEtut() - 1);
        return;
    }
    etutSaatiniGoster();
    DevamsizliklariYukle();
}

void frmEtutDevamsizlik::Chk_DevTakip_Click()
{
    // The check box is the reverse of ogrenciBazli_: ticked means the grid by period.
    const bool yeni = !Chk_DevTakip->isChecked();
    if (yeni == ogrenciBazli_) return;
    // Asked while ogrenciBazli_ still has its old value, because saveChanges saves whatever grid()
    // returns. Switching first would save the other grid instead of the one with the edits.
    if (!DegisiklikleriSor()) {
        const QSignalBlocker b(Chk_DevTakip);
        Chk_DevTakip->setChecked(!ogrenciBazli_);
        return;
    }
    ogrenciBazli_ = yeni;
    etutView_->setVisible(!ogrenciBazli_);
    ogrenciView_->setVisible(ogrenciBazli_);
    cmbEtut->setEnabled(ogrenciBazli_);
    DevamsizliklariYukle();
}

void frmEtutDevamsizlik::Cmd_Tarih_Click()
{
    // The question comes while the box still holds the loaded date.
    if (!DegisiklikleriSor()) return;
    // Pixels to twips at 15 to the pixel: a window at x = 100 passes 1500.
    const QPoint konum(int(x() * 15), int(y() * 15));
    const QString secilen = common::TarihSec(mskIslemTarihi, mskIslemTarihi->vbText(), konum);
    if (!secilen.isEmpty() && core::TarihKontrol(secilen)) mskIslemTarihi->setVbText(secilen);
    // The button took no focus from the box, so no FocusOut will load the picked date and it is
    // done here. The edits were settled above, so the question does not come twice.
    mskIslemTarihi_LostFocus();
    if (ogrenciBazli_)
        cmbEtut->setFocus();
    else
        YeniSatiraGec();
}

// The checks run in a fixed order: a usable date, the same date as the loaded one, something to
// save, and only then the save. False means nothing was confirmed as saved by this click.
bool frmEtutDevamsizlik::cmdKayit_Click()
{
    // A box that holds no date (emptied, half typed) names no day to save
    // under: warn, delete nothing and keep the edits on screen.
    if (!core::TarihKontrol(mskIslemTarihi->value())) {
        common::Bildir(EtutDevamsizlikGirisi::TarihGecersizUyarisi(), this);
        return false;
    }
    // A date typed but not yet left: the grid still holds the loaded date.
    if (giris_ && giris_->yuklu() && mskIslemTarihi->vbText() != giris_->yukluTarih()) {
        // The date change is settled first, with its own question and load. The click ends here,
        // so the rows are never stored under a date they were not loaded for.
        mskIslemTarihi_LostFocus();
        return false;
    }
    // Nothing entered and nothing changed: the clerk is told so, instead of
    // a save that would store nothing without a word; nothing is written.
    if (!degisti_) {
        // A row counts once it has both a number and a name; a number alone is not yet confirmed.
        // With one such row the save goes ahead even though nothing changed.
        const grid::Grid& g = grid();
        bool ogrenciVar = false;
        for (int r = 1; r <= g.maxRows() && !ogrenciVar; ++r)
            ogrenciVar = !g.text(r, kEoNo).trimmed().isEmpty() && !g.text(r, kEoAdi).trimmed().isEmpty();
        if (!ogrenciVar) {
            sys::msgBox(kKaydedilecekDegisiklikYok, sys::vbOKOnly | sys::vbInformation, windowTitle(), this);
            return true;
        }
    }
    return saveChanges();
}

// Only the screen is emptied here. The mark matters: without it cmdKayit_Click would find no
// student in the empty grid, report that there is nothing to save and leave the stored rows alone.
void frmEtutDevamsizlik::cmd_delete_Click()
{
    lblEvciUyari->clear();
    w_fotograf->clear();
    SprEtutDevamsizlik().setMaxRows(0);
    SprEtudDevamEtutBaz().setMaxRows(0);
    // The stored rows go with the next save.
    if (giris_ && giris_->yuklu()) degisti_ = true;
}

void frmEtutDevamsizlik::YeniSatiraGec()
{
    grid::Grid& g = grid();
    g.setMaxRows(g.maxRows() + 1);
    grid::caretToAddedRow(*gorunum(), g.maxRows(), kEoNo);
}

void frmEtutDevamsizlik::cmd_yeniyer_Click() { YeniSatiraGec(); }

void frmEtutDevamsizlik::Cmd_Satir_Sil_Click()
{
    grid::Grid& g = grid();
    gorunum()->setFocus();
    const int r = g.activeRow();
    if (r >= 1 && r <= g.maxRows()) {
        // The row number is checked first, as the grid may be empty or have no active row.
        g.deleteRows(r, 1);
        if (giris_ && giris_->yuklu()) degisti_ = true;
    }
    // One row is kept so that the caret has a number cell to go to. It moves to the last row, not
    // to the neighbour of the deleted one.
    if (g.maxRows() == 0) g.setMaxRows(1);
    core::HucreyeGit(g, g.maxRows(), kEoNo);
}

// Puts the picked number into the row and blanks class and names, which belong to the earlier
// number. GridEnter later checks the number. A number of 0 or less, or a row outside the grid,
// changes nothing.
void frmEtutDevamsizlik::OgrenciSec(int satir)
{
    const qint64 no = rooms::OgrenciSec(this, kDosyaBayragi);
    grid::Grid& g = grid();
    if (no <= 0 || satir < 1 || satir > g.maxRows()) return;
    // Confirmed with Enter, as a typed number.
    g.setText(satir, kEoNo, QString::number(no));
    for (int c : {kEoSinif, kEoAdi, kEoSoyadi}) g.setText(satir, c, QString());
    degisti_ = true;
}

void frmEtutDevamsizlik::OgrenciGoster(int satir)
{
    // Cleared before the early returns, so an empty row never keeps the notice or photo of the
    // student shown before.
    lblEvciUyari->clear();
    w_fotograf->clear();
    if (!giris_) return;
    const qint64 no = core::GetSprText(grid(), satir, kEoNo, true).toLongLong();
    // An empty or non-numeric cell converts to 0 and ends here without a lookup.
    if (no <= 0) return;
    core::KomutCalistir(QStringLiteral("OgrenciGoster"), [&] {
        lblEvciUyari->setText(giris_->OgrenciOku(no).evci);
        const QImage resim = students::FotografYukle(no, kDosyaBayragi);
        if (!resim.isNull()) w_fotograf->setPixmap(QPixmap::fromImage(resim));
    });
}

// Moves the caret in the order of entry: number, kind or periods, note, then the number of the
// next row. The number must pass OgrenciKontrolEt before the caret may go on.
void frmEtutDevamsizlik::GridEnter()
{
    grid::Grid& g = grid();
    g.setEditMode(false);
    const int r = g.activeRow(), c = g.activeCol();
    if (r < 1) return;
    // First entry column and note column of the grid in use; the branches below work with these
    // two, so one path serves both layouts.
    const int tur = ogrenciBazli_ ? int(kEoTur) : int(kEbEtut1);
    const int aciklama = ogrenciBazli_ ? int(kEoAciklama) : int(kEbAciklama);
    const auto sonrakiSatir = [&] {
        // Enter on the note of the last row adds one: in row 5 of 5 the grid grows to 6 and the
        // caret goes to row 6.
        if (r == g.maxRows()) g.setMaxRows(r + 1);
        core::HucreyeGit(g, r + 1, kEoNo);
    };
    if (c == kEoNo) {
        w_fotograf->clear();
        EtutDevamsizlikGirisi::Kontrol k;
        core::KomutCalistir(QStringLiteral("OgrenciKontrolEt"), [&] { k = giris_->OgrenciKontrolEt(g, r); });
        lblEvciUyari->setText(k.evci);
        // A refused number keeps the caret in its cell and adds no row; the message is shown only
        // if the check gave one.
        if (!k.kabul) {
            if (!k.mesaj.isEmpty()) sys::msgBox(k.mesaj, sys::vbOKOnly, sys::programTitle(), this);
            core::HucreyeGit(g, r, kEoNo);
            return;
        }
        OgrenciGoster(r);
        // An accepted number in the last row opens an empty row below it, while the caret stays in
        // this row for the kind.
        if (r == g.maxRows()) g.setMaxRows(r + 1);
        core::HucreyeGit(g, r, tur);
    } else if (c == aciklama) {
        sonrakiSatir();
    } else if (ogrenciBazli_ && c == kEoOda) {
        core::HucreyeGit(g, r, kEoTur);
    } else if (c >= tur && c < aciklama) {
        // Every period shown, then the note.
        int s = c + 1;
        while (s < aciklama && !g.isColVisible(s)) ++s;
        // Hidden columns are stepped over: with c + 1 hidden the caret lands on c + 2. If no
        // visible one is left, s has stopped at the note.
        core::HucreyeGit(g, r, s);
    } else {
        // From other columns, such as the class or the names, Enter returns to the number of the
        // same row.
        core::HucreyeGit(g, r, kEoNo);
    }
}

bool frmEtutDevamsizlik::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on below, so the date box keeps its own handling of the lost
    // focus.
    if (watched == mskIslemTarihi && event->type() == QEvent::FocusOut) mskIslemTarihi_LostFocus();
    return forms::Dialog::eventFilter(watched, event);
}

// Handles Enter and the arrow keys for the date box and Enter for the period box; returning true
// ends the key here. Other keys, and keys pressed in the grids, go to the base class.
bool frmEtutDevamsizlik::previewKey(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (mskIslemTarihi->hasFocus()) {
        if (enter && !ogrenciBazli_) {
            // Runs before the rows are looked at, because a load replaces them. When setFocus then
            // takes the focus from the box, a date loaded here equals the loaded one and the
            // handler returns at once.
            mskIslemTarihi_LostFocus();
            grid::Grid& g = grid();
            gorunum()->setFocus();
            // An empty number in the last row is reused, so pressing Enter on the date again does
            // not pile up blank rows.
            if (g.maxRows() >= 1 && core::GetSprText(g, g.maxRows(), kEoNo, true).isEmpty())
                core::HucreyeGit(g, g.maxRows(), kEoNo);
            else
                YeniSatiraGec();
            return true;
        }
        if (enter || event->key() == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (event->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    if (cmbEtut->hasFocus() && enter) {
        YeniSatiraGec();
        return true;
    }
    return forms::Dialog::previewKey(event);
}

}  // namespace attendance
