/*
 * Takes roll-call codes for one date, a student per row, and shows the school year of the student
 * being worked on beside them. A number entered in the upper grid is looked up, then moving or
 * pressing Enter loads that student's codes, totals and year grid through giris_, which also does
 * the saving. Three pieces of state tie the handlers together: the slot of the date in the school
 * year, the roll-call chosen, and the set of rows whose codes were typed. That set decides both
 * what a load may overwrite and what a save writes. The save button's enabled state doubles as the
 * mark of unsaved work, and changing the date or closing asks about it first.
 */
#include "attendance/ui/Devamsiz_Ogr_giris.h"

#include "attendance/GirisRutinleri.h"
#include "attendance/ui/GirisYardimcilari.h"
#include "common/Frm_Ogr_Lst_Formu.h"
#include "common/KayitKutulari.h"
#include "common/OgrenciSecimi.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

namespace {

// Colour numbers hold red in the lowest byte: 0xC8 is red 200, and the two 0xFF bytes above it are
// green and blue.
constexpr quint32 kAyRengi = 0xFFFFC8;   // RGB(200, 255, 255)
// The order is that of the school year and gives the row in the year grid, from which the day
// slots are computed: Ocak is row 5, so its first day is slot 4 * 31 + 1 = 125.
const char* const kAylar[12] = {"Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat",
                                "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos"};
// Box i of the totals: caption and which total it shows.
const char* const kToplamBasliklari[11] = {"DEVSIZ.(D)", "RAPORLU(R)", "İZİNLİ (İ)", "GEÇ(G)", "NÖBET.(N)",
                                           "CEZ. İZ.(C)", "SEVKLİ(S)", "ÖZÜRLÜ + ÖZÜRSÜZ", "FAALİYET(F)",
                                           "MAZERET(M)", "EVCİ(E)"};
constexpr int kVkF10 = 121, kVkEscape = 27;

}  // namespace

// Builds the widgets first, connects the signals after both grids are set up, and only then sets
// the starting date and state, so the handlers never meet a half-built screen.
Devamsiz_Ogr_giris::Devamsiz_Ogr_giris(QString dugum, QWidget* parent)
    : forms::Dialog(parent), giris_(std::move(dugum))
{
    forms::Hourglass kum;
    const core::Oturum& o = core::oturum();
    setWindowTitle(QStringLiteral("Öğrenci Bazında Devamsızlık Girişi"));
    setClientSizeTwips(14400, 9660);
    // Positions are given in twips and divided by 15 to get pixels, fractions cut off: a step of
    // 2580 twips is 172 pixels.
    auto etiket = [](QWidget* ust, const QString& metin, double x, double y, double w, double h = 285) {
        auto* l = new QLabel(metin, ust);
        l->setGeometry(int(x / 15), int(y / 15), int(w / 15), int(h / 15));
        return l;
    };

    // The panel creates these widgets; the public members are second pointers to the same objects,
    // so they must be assigned before the connections below use them.
    paneli_ = TarihPaneliKur(this);
    Calendar1 = paneli_.takvim;
    islem_gun = paneli_.gun;
    islem_ay = paneli_.ay;
    islem_yil = paneli_.yil;
    giristur = paneli_.giristur;
    Option2 = paneli_.sabah;
    Option3 = paneli_.ogle;

    w_fotograf = new QLabel(this);
    placeTwips(w_fotograf, 1200, 4140, 1500, 1920);
    w_fotograf->setFrameShape(QFrame::Box);
    w_fotograf->setScaledContents(true);
    lblEvciUyari = new QLabel(this);
    placeTwips(lblEvciUyari, 120, 6120, 3720, 600);
    lblEvciUyari->setWordWrap(true);
    lblEvciUyari->setAlignment(Qt::AlignCenter);
    lblEvciUyari->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    placeTwips(new QLabel(QStringLiteral("Önceki Özürlü"), this), 120, 6840, 1500, 285);
    Lbl_Onceki_Ozurlu = new QLabel(this);
    placeTwips(Lbl_Onceki_Ozurlu, 1680, 6840, 900, 285);
    placeTwips(new QLabel(QStringLiteral("Önceki Özürsüz"), this), 120, 7200, 1500, 285);
    Lbl_Onceki_Ozursuz = new QLabel(this);
    placeTwips(Lbl_Onceki_Ozursuz, 1680, 7200, 900, 285);

    auto* frame2 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(frame2, 3960, 60, 10320, 3420);
    vaSpread1 = new grid::GridView(frame2);
    vaSpread1->setGeometry(8, 20, 10320 / 15 - 16, 3420 / 15 - 28);
    grid::Grid& g = ogrenciler();
    g.setMaxCols(6);
    g.setMaxRows(1);
    const char* basliklar[6] = {"Konaklik No'su", "Sınıfı", "Adı", "Soyadı", "Sabah", "Öğlen"};
    const double genislik[6] = {10, 8, 18, 18, 6.38, 6.38};
    for (int c = 1; c <= 6; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    // Class, name and surname come from the lookup by number, so the user can't edit them.
    for (int c = kSinif; c <= kSoyadi; ++c) g.setLocked(-1, c, true);
    grid::CellStyle numara;
    numara.digitsOnly = true;
    numara.maxLen = 9;
    g.setStyle(grid::Scope::column(kKonaklik), numara);
    g.setMaxLength(-1, kSabah, 1);
    g.setMaxLength(-1, kOglen, 1);
    // In whole-day mode the morning column carries the day's single code. The noon column is
    // hidden but not removed, so the column constants hold in both modes.
    if (o.TamGun) {
        g.setHeaderText(kSabah, QStringLiteral("Devamsızlık"));
        g.setColWidth(kSabah, 9.38);
        g.setColHidden(kOglen, true);
    }
    g.setRowHeight(0, 24);
    g.setEditModePermanent(true);

    vaSpread2 = new grid::GridView(this);
    placeTwips(vaSpread2, 3960, 3540, 10320, 3640);
    grid::Grid& t = takvim();
    // Column 1 holds the month name and day d stands in column d + 1, hence 32 columns for 31
    // days.
    t.setMaxCols(32);
    t.setMaxRows(12);
    t.setHeaderText(1, QStringLiteral("Aylar"));
    t.setColWidth(1, 7);
    for (int d = 1; d <= 31; ++d) {
        const QString s = QString::number(d);
        // The space gives a two-digit header a place to break in the narrow column: 17 becomes "1
        // 7", while 7 stays as it is.
        t.setHeaderText(d + 1, s.size() == 2 ? QString(s[0]) + u' ' + s[1] : s);
        t.setColWidth(d + 1, 2.2);
    }
    t.setColWidth(0, 0);
    t.setRowHeight(0, 22);   // the two-digit days on two lines
    for (int r = 1; r <= 12; ++r) t.setText(r, 1, QString::fromUtf8(kAylar[r - 1]));
    t.setBackColor(-1, 1, kAyRengi);
    t.setLocked(-1, -1, true);
    // Called once, for the school year in force when the dialog opens. Clearing and loading both
    // pass over cells that hold "X", so such a mark outlasts every change of student.
    Haftasonu_Isaretle(t, o.OgretimYili);

    auto* frame1 = new QGroupBox(this);
    placeTwips(frame1, 3960, 7200, 10320, 1380);
    // Each caption ends before its box; the last column starts a little
    // further left for "ÖZÜRLÜ + ÖZÜRSÜZ".
    for (int i = 0; i < 11; ++i) {
        const int sutun = i % 4, satir = i / 4;
        const int sol = sutun == 3 ? 7700 : 120 + sutun * 2580;
        etiket(frame1, QString::fromUtf8(kToplamBasliklari[i]), sol, 150 + satir * 400, 1920 + sutun * 2580 - 20 - sol, 285);
        Label12[i] = etiket(frame1, QString(), 1920 + sutun * 2580, 150 + satir * 400, 540, 285);
        Label12[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label12[i]->setFrameShape(QFrame::Panel);
        Label12[i]->setFrameShadow(QFrame::Sunken);
    }

    Kayit_Tus = new QPushButton(QStringLiteral("K&ayıt"), this);
    placeTwips(Kayit_Tus, 10680, 8760, 1680, 540);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Command2, 12480, 8760, 1680, 540);

    connect(Kayit_Tus, &QPushButton::clicked, this, [this] { Kayit_Tus_Click(); });
    connect(Command2, &QPushButton::clicked, this, &Devamsiz_Ogr_giris::reject);
    // Both calendar signals lead to one handler, which drops the second notification for a day it
    // has already handled.
    connect(Calendar1, &forms::CalendarBox::dayChosen, this, &Devamsiz_Ogr_giris::Calendar1_Click);
    connect(Calendar1, &forms::CalendarBox::dateChanged, this, &Devamsiz_Ogr_giris::Calendar1_Click);
    // clicked is used because setChecked from code doesn't emit it: secenekGoster can move the
    // mark without starting another load.
    connect(Option2, &QRadioButton::clicked, this, [this] { GirisTuruSec(1); });
    connect(Option3, &QRadioButton::clicked, this, [this] { GirisTuruSec(2); });
    connect(&g, &grid::Grid::keyDownEvent, this, &Devamsiz_Ogr_giris::tusAsagi);
    connect(&g, &grid::Grid::keyPressEvent, this, &Devamsiz_Ogr_giris::tusBasildi);
    connect(&g, &grid::Grid::leaveCell, this, &Devamsiz_Ogr_giris::hucreDegisti);
    // A changed number releases the row, so the next load may replace the old student's codes; a
    // changed code pins the row, so later loads leave it alone and the save includes it.
    connect(&g, &grid::Grid::changed, this, [this](int c, int r) {
        Kayit_Tus->setEnabled(true);
        if (c == kKonaklik)
            kodYazilanSatirlar_.remove(r);
        else if (c == kSabah || c == kOglen)
            kodYazilanSatirlar_.insert(r);
    });
    connect(&g, &grid::Grid::editModeChanged, this, [this](int c, int r, int mod, bool) {
        if (r >= 1 && c >= 1) core::HucreRenklendir(ogrenciler(), mod == 1 ? 1 : 0, r, c, true);
    });
    // The pointer is captured by value, so each connection keeps its own grid after the loop
    // variable moves on.
    for (grid::Grid* x : {&g, &t}) {
        connect(x, &grid::Grid::gotFocus, this, [x] { x->setShadowColor(core::kOdakBaslikRengi); });
        connect(x, &grid::Grid::lostFocus, this, [x] { x->setShadowColor(core::kBaslikRengi); });
    }

    girisTuru_ = 1;
    kayitliKoduGoster_ = true;
    // Today is shown, set from code: not a click.
    tarihAyarla(paneli_.tarih());
    // Must follow the set-up above: an enabled button here would make an untouched screen ask
    // about saving.
    Kayit_Tus->setEnabled(false);
    g.setActiveCell(1, kKonaklik);
}

Devamsiz_Ogr_giris::~Devamsiz_Ogr_giris() = default;

grid::Grid& Devamsiz_Ogr_giris::ogrenciler() const { return *vaSpread1->grid(); }
grid::Grid& Devamsiz_Ogr_giris::takvim() const { return *vaSpread2->grid(); }

// Shows the date and works out its slot in the school year. A load passes that slot on to fetch
// the stored codes, so this must run before any load for the new date. The student rows aren't
// touched; the calendar handler empties them first.
void Devamsiz_Ogr_giris::tarihAyarla(const QDate& gun)
{
    paneli_.yaz(gun);
    // A date outside the school year selects no slot: no stored code is shown
    // for it, and the save refuses it.
    islemSirasi_ = core::OkulYiliGunSirasi(gun, core::oturum().OgretimYili);
}

// Empties the day cells only: column 1 keeps the month names, and cells with "X" are kept as well.
void Devamsiz_Ogr_giris::takvimiBosalt()
{
    grid::Grid& t = takvim();
    for (int r = 1; r <= 12; ++r)
        for (int c = 2; c <= 32; ++c)
            if (t.text(r, c) != u"X") t.setText(r, c, QString());
}

void Devamsiz_Ogr_giris::toplamlariBosalt()
{
    for (QLabel* l : Label12) l->clear();
    Lbl_Onceki_Ozurlu->clear();
    Lbl_Onceki_Ozursuz->clear();
}

// Going through zero rows discards the old contents and leaves one fresh row. The set of typed
// rows has to be emptied along with them, because it holds plain row numbers: a leftover 3 would
// keep the next student in row 3 from being shown his stored codes.
void Devamsiz_Ogr_giris::gridiBosalt()
{
    grid::Grid& g = ogrenciler();
    g.setMaxRows(0);
    g.setMaxRows(1);
    kodYazilanSatirlar_.clear();
    giris_.unut();
}

// Keeps the roll-call variable and the radio buttons in step. It loads nothing; callers that need
// the other year call the load themselves.
void Devamsiz_Ogr_giris::secenekGoster(int tur)
{
    girisTuru_ = tur;
    (tur == 1 ? Option2 : Option3)->setChecked(true);
}

void Devamsiz_Ogr_giris::fotografGoster(int satir)
{
    FotografGoster(w_fotograf, KonaklikNoOku(ogrenciler().text(satir, kKonaklik)));
}

// Reads the student and the home-leave text as one guarded command. The banner is set before the
// result is checked, so it is written for an unknown number too, while columns 2 to 4 keep their
// old text when false is returned.
bool Devamsiz_Ogr_giris::OgrenciSatiriniDoldur(qint64 no, int satir)
{
    OgrenciBilgisi b;
    core::KomutCalistir(QStringLiteral("OgrenciSatiriniDoldur"), [&] {
        b = giris_.OgrenciSatiriniDoldur(no);
        lblEvciUyari->setText(giris_.evciBandi(no));
    });
    if (!b.bulundu) return false;
    grid::Grid& g = ogrenciler();
    g.setText(satir, kSinif, b.sinif);
    g.setText(satir, kAdi, b.adi);
    g.setText(satir, kSoyadi, b.soyadi);
    return true;
}

// Reads one student's year and spreads it over the row's code cells, the totals and the year grid.
// The screen is changed only after the read has succeeded; if it fails, the student shown before
// stays complete, gosterilen_ included. An empty number clears the year grid and reads nothing.
void Devamsiz_Ogr_giris::Devamsizliklari_Yukle(int satir, int tur)
{
    grid::Grid& g = ogrenciler();
    const QString metin = g.text(satir, kKonaklik).trimmed();
    if (metin.isEmpty()) {
        takvimiBosalt();
        return;
    }
    forms::Hourglass kum;
    const qint64 no = KonaklikNoOku(metin);
    const bool tamGun = core::oturum().TamGun;
    OgrenciYili y;
    // Decided once, before the read, and used twice: it is handed to the read and later decides
    // whether the code cells are overwritten.
    const bool gosterilir = !kodYazilanSatirlar_.contains(satir);
    if (!core::KomutCalistir(QStringLiteral("Devamsizliklari_Yukle"), [&] {
            y = giris_.yukle(no, tur == 2, islemSirasi_, gosterilir);
        }))
        return;
    gosterilen_ = no;
    // The save writes the code cells of every numbered row: a row the user
    // has typed no code into shows the student's stored codes of the date,
    // blanks included, so that saving it changes nothing it did not show
    // (a code of one roll-call only, a student reached without Enter, or the
    // codes of the student the row held before its number was changed).
    if (gosterilir) {
        g.setText(satir, kSabah, y.sabahKodu);
        if (!tamGun) g.setText(satir, kOglen, y.oglenKodu);
    }
    const DevamsizlikToplamlari& t = y.toplam;
    // The order must follow kToplamBasliklari index by index. The 0 at index 3 only holds the
    // place of the late count, whose text is written separately below the loop.
    const double d[11] = {t.Devamsiz, t.Raporlu, t.Izinli, 0, t.Nobetci, t.Cezali,
                          t.Sevkli,   t.OnAlanToplami(), t.Faaliyet, t.Mazeret, t.Evci};
    for (int i = 0; i < 11; ++i) Label12[i]->setText(ToplamMetni(d[i]));
    Label12[3]->setText(GecMetni(t.Gec, kOgrenciYilSayimi));

    grid::Grid& tk = takvim();
    // Each month takes 31 slots whatever its length. Row 4 (Aralık), column 16 is day 15, slot 3 *
    // 31 + 15 = 108; the last cell, row 12, column 32, is slot 372.
    for (int r = 1; r <= 12; ++r)
        for (int c = 2; c <= 32; ++c)
            if (tk.text(r, c) != u"X") tk.setText(r, c, y.gosterilen.kod((r - 1) * 31 + (c - 1)));
}

// In whole-day mode a move to any cell reloads the row under the current roll-call. Otherwise only
// the two code columns load, and the column entered picks the roll-call: column 5 is morning,
// column 6 noon. Moves without a valid target cell are ignored.
void Devamsiz_Ogr_giris::hucreDegisti(grid::LeaveCellEvent* e)
{
    if (e->newRow < 1 || e->newCol < 1) return;
    fotografGoster(e->newRow);
    if (core::oturum().TamGun) {
        kayitliKoduGoster_ = e->newCol == kSabah;
        Devamsizliklari_Yukle(e->newRow, girisTuru_);
    } else if (e->newCol == kSabah || e->newCol == kOglen) {
        const int tur = e->newCol == kSabah ? 1 : 2;
        secenekGoster(tur);
        kayitliKoduGoster_ = false;
        Devamsizliklari_Yukle(e->newRow, tur);
    }
}

// The picker opens only from the number column and without a modifier key. The key is zeroed
// before the modal picker runs, so it isn't handled a second time afterwards.
void Devamsiz_Ogr_giris::tusAsagi(grid::KeyDownEvent* e)
{
    grid::Grid& g = ogrenciler();
    if ((e->vk == kVkF10 || e->vk == kVkEscape) && g.activeCol() == kKonaklik && e->shift == 0) {
        e->vk = 0;
        OgrenciSec();
    }
}

// Sorts keys by column: Enter goes to EnterBasildi from anywhere, a space in the number column
// empties the number, and the code columns pass through the code filter. Other keys in the number
// column go on to the grid. A null character tells the grid that the key is used up.
void Devamsiz_Ogr_giris::tusBasildi(grid::KeyPressEvent* e)
{
    grid::Grid& g = ogrenciler();
    if (e->ch.unicode() == 13) {
        e->ch = QChar();
        EnterBasildi();
        return;
    }
    const int c = g.activeCol();
    // The open editor is emptied as well as the cell; its old text could otherwise be committed
    // back. The row is also released, as the codes typed in it belonged to the number just
    // removed.
    if (c == kKonaklik && e->ch == u' ') {
        e->ch = QChar();
        g.setText(g.activeRow(), kKonaklik, QString());
        if (g.editMode()) g.setEditText(QString());
        kodYazilanSatirlar_.remove(g.activeRow());
        Kayit_Tus->setEnabled(true);
        return;
    }
    if (c != kSabah && c != kOglen) return;
    int tus = e->ch.unicode();
    // The filter writes the code and follows it with an Enter, which moves on.
    const int satir = g.activeRow();
    // The row was noted before this call, because the Enter that follows an accepted code can move
    // the active cell; the mark must go to the row that was typed in.
    if (core::DevamsizlikTusuKontrol(g, tus, 13)) {
        kodYazilanSatirlar_.insert(satir);
        Kayit_Tus->setEnabled(true);
    }
    e->ch = QChar();
}

// Commits the open editor, checks the number and moves on: number, morning, noon, then a new row;
// in whole-day mode the new row follows the morning cell. The number is looked up on every Enter,
// also from a code cell. An empty or zero number stops here, and the cursor stays.
void Devamsiz_Ogr_giris::EnterBasildi()
{
    grid::Grid& g = ogrenciler();
    if (g.editMode()) g.commitEdit();
    const int r = g.activeRow(), c = g.activeCol();
    const QString metin = g.text(r, kKonaklik).trimmed();
    const qint64 no = KonaklikNoOku(metin);
    if (metin.isEmpty() || no == 0) return;
    // The message uses the text read earlier, so the number can still be named although the cell
    // is emptied afterwards.
    if (!OgrenciSatiriniDoldur(no, r)) {
        sys::msgBox(metin + QStringLiteral(" Numaralı Öğrenci Bulunamadı"), sys::vbOKOnly | sys::vbInformation,
                    QStringLiteral("Uyarı"), this);
        g.setActiveCell(r, kKonaklik);
        g.setText(r, kKonaklik, QString());
        core::HucreyeGit(g, r, kKonaklik, true);
        return;
    }
    const bool tamGun = core::oturum().TamGun;
    if ((c == kSabah && tamGun) || (c == kOglen && !tamGun)) {
        // The new row is added at the end and becomes the active one wherever Enter was pressed:
        // with three rows, Enter in the last code cell of row 1 leads to row 4.
        g.setMaxRows(g.maxRows() + 1);
        core::HucreyeGit(g, g.maxRows(), kKonaklik, true);
    } else if (c == kSabah) {
        core::HucreyeGit(g, r, kOglen, true);
        secenekGoster(2);
        kayitliKoduGoster_ = false;
        Devamsizliklari_Yukle(r, 2);
    } else if (c == kKonaklik) {
        core::HucreyeGit(g, r, kSabah, true);
        secenekGoster(1);
        kayitliKoduGoster_ = true;
        Devamsizliklari_Yukle(r, 1);
    }
}

void Devamsiz_Ogr_giris::OgrenciSec()
{
    // The picker lists the file this screen works on; what it keeps for
    // other callers comes back afterwards.
    common::OgrenciSeciciDurumu& s = common::ogrenciSecici();
    // A copy, not a reference: the picker works on the shared object, and the two fields changed
    // here are restored from this copy.
    const common::OgrenciSeciciDurumu once = s;
    s.arsivBayragi = QString();
    s.arsivBayragiVerildi = true;
    bool alindi = false;
    {
        common::Frm_Ogr_Lst_Formu f(this);
        f.exec();
        // Read while the picker is still in scope, before the shared fields are put back.
        alindi = core::oturum().SecimSonucu == u"Tamam";
    }
    s.arsivBayragi = once.arsivBayragi;
    s.arsivBayragiVerildi = once.arsivBayragiVerildi;
    const qint64 no = core::oturum().SecilenKonaklikNo;
    if (!alindi || no <= 0) return;
    grid::Grid& g = ogrenciler();
    const int r = g.activeRow();
    g.setText(r, kKonaklik, QString::number(no));
    // Codes typed for the student who held the row before must not pass to the one picked;
    // released, the row takes the stored codes at the next load.
    kodYazilanSatirlar_.remove(r);
    OgrenciSatiriniDoldur(no, r);
    Kayit_Tus->setEnabled(true);
    core::HucreyeGit(g, r, kSabah, true);
}

// Choosing the roll-call already shown does nothing, which spares a read.
void Devamsiz_Ogr_giris::GirisTuruSec(int tur)
{
    if (tur == girisTuru_) return;
    // Only the year shown changes: the load leaves the codes typed in the
    // rows as they are, and they stay unsaved until a save or the question.
    secenekGoster(tur);
    Devamsizliklari_Yukle(ogrenciler().activeRow(), tur);
}

// Commits the open editor first, so a code still being typed is part of the save. After success
// the button is disabled and the totals, year grid and rows are emptied for the next batch, while
// the date stays.
bool Devamsiz_Ogr_giris::Kayit_Tus_Click()
{
    grid::Grid& g = ogrenciler();
    if (g.editMode()) g.commitEdit();
    // Only rows with codes typed are written: another row shows its stored
    // codes (writing them back changes nothing) or, when it was never
    // loaded, empty cells that would otherwise erase the stored codes.
    QVector<OgrenciKodSatiri> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (kodYazilanSatirlar_.contains(r))
            satirlar.push_back({g.text(r, kKonaklik), g.text(r, kSabah), g.text(r, kOglen)});
    bool kaydedildi = false;
    {
        forms::Hourglass kum;
        // If the command fails before the assignment, kaydedildi stays false: the rows stay on
        // screen and the button stays enabled for another try.
        core::KomutCalistir(QStringLiteral("Kayit_Tus_Click"),
                            [&] { kaydedildi = common::Bildir(giris_.kaydet(paneli_.tarih(), satirlar, common::SoruKutusu(this)), this); });
    }
    if (!kaydedildi) return false;
    Kayit_Tus->setEnabled(false);
    toplamlariBosalt();
    takvimiBosalt();
    gridiBosalt();
    core::HucreyeGit(g, 1, kKonaklik, true);
    return true;
}

bool Devamsiz_Ogr_giris::Kayit_Sor()
{
    // The namespace must be written out: inside the class the plain name finds this member, which
    // takes no arguments.
    return attendance::Kayit_Sor(this, Kayit_Tus, [this] { return Kayit_Tus_Click(); });
}

// Whatever enables the button therefore counts as a change, and whatever disables it declares the
// screen saved.
bool Devamsiz_Ogr_giris::hasUnsavedChanges() const { return Kayit_Tus->isEnabled(); }

// This event also arrives when the window loses activation; the second test lets only the gain
// through.
void Devamsiz_Ogr_giris::changeEvent(QEvent* e)
{
    forms::Dialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // The first time at the number of row 1, later (back from the picker)
    // at the code of the active row; a row without a number (the fresh list
    // after a save that showed a box) at its number, where typing goes on.
    Calendar1->refresh();
    grid::Grid& g = ogrenciler();
    vaSpread1->setFocus();
    const int satir = ilkEtkinlesme_ ? 1 : qMax(1, g.activeRow());
    const bool numarali = !g.text(satir, kKonaklik).trimmed().isEmpty();
    core::HucreyeGit(g, satir, !ilkEtkinlesme_ && numarali ? kSabah : kKonaklik, true);
    ilkEtkinlesme_ = false;
}

// Both dates must match for a notification to be dropped. After opening, islenenTarih_ is still
// null, so the first click on today is handled although today is already shown; its second
// notification then matches both and ends here.
void Devamsiz_Ogr_giris::Calendar1_Click(const QDate& gun)
{
    if (gun == paneli_.tarih() && gun == islenenTarih_) return;
    // The rows typed belong to the date shown so far.
    if (!Kayit_Sor()) {
        // The panel still holds the old date at this point, so it can put the calendar back.
        Calendar1->setDate(paneli_.tarih());
        return;
    }
    islenenTarih_ = gun;
    gridiBosalt();
    tarihAyarla(gun);
    core::HucreyeGit(ogrenciler(), 1, kKonaklik, true, false);
}

void Devamsiz_Ogr_giris::reject()
{
    // Returning without the base call keeps the dialog open, with the typed rows in place.
    if (!Kayit_Sor()) return;
    QDialog::reject();
}

}  // namespace attendance
