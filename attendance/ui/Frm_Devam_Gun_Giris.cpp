/*
 * Lists the students of a range for one day and one roll-call, lets the clerk type a code for
 * each, and saves the whole column at once. giris_ keeps the listing and the grid mirrors it by
 * position, row r showing entry r - 1; loading a row, saving and removing rows all depend on that
 * match. The range button, a new date or another roll-call lead to Command3_Click, which rebuilds
 * the grid. As the typed codes belong to the day and roll-call listed, changing either, or
 * closing, first goes through Kayit_Sor. The save button's enabled state is the mark of unsaved
 * codes.
 */
#include "attendance/ui/Frm_Devam_Gun_Giris.h"

#include "attendance/GirisRutinleri.h"
#include "attendance/ui/GirisYardimcilari.h"
#include "common/KayitKutulari.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QEvent>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

namespace {

constexpr quint32 kBeyaz = 0xFFFFFF;

// Caption i belongs to box i, so the order must stay that of the array in toplamlariGoster.
const char* const kLejant[10] = {" DEVAMSIZ(D)", " RAPORLU(R)", " İZİNLİ(İ)", " GEÇ(G)", " NÖBET(N)",
                                 " CEZALI(C)", " SEVKLİ(S)", " FAALİYET(F)", " MAZERET(M)", " EVCİ(E)"};

}  // namespace

Frm_Devam_Gun_Giris::Frm_Devam_Gun_Giris(QString dugum, QWidget* parent)
    : forms::Dialog(parent), giris_(std::move(dugum))
{
    forms::Hourglass kum;
    setWindowTitle(QStringLiteral("Gün Bazında Devamsızlık Girişi"));
    setClientSizeTwips(14130, 8040);

    paneli_ = TarihPaneliKur(this);
    Calendar1 = paneli_.takvim;
    islem_gun = paneli_.gun;
    islem_ay = paneli_.ay;
    islem_yil = paneli_.yil;
    giristur = paneli_.giristur;
    Option2 = paneli_.sabah;
    Option3 = paneli_.ogle;
    auto etiket = [](QWidget* ust, const QString& metin, double x, double y, double w, double h = 285) {
        auto* l = new QLabel(metin, ust);
        l->setGeometry(int(x / 15), int(y / 15), int(w / 15), int(h / 15));
        return l;
    };

    auto* frame3 = new QGroupBox(QStringLiteral("Sıralama Türü"), this);
    placeTwips(frame3, 120, 4140, 3720, 2820);
    const char* siraYazi[4] = {"Öğrenci Okul No", "Öğrenci Adı", "Öğrenci Soyadı", "Öğrenci Konaklik No"};
    // Holds the addresses of the four members, so the loop can create each button and store it
    // under its own name. The order must match the captions in siraYazi.
    QRadioButton** siraOpt[4] = {&sira_no, &Sira_ad, &sira_Soyad, &sira_Konaklik};
    for (int i = 0; i < 4; ++i) {
        *siraOpt[i] = new QRadioButton(QString::fromUtf8(siraYazi[i]), frame3);
        (*siraOpt[i])->setGeometry(12, 22 + i * 22, 220, 20);
        // A change of order toggles two buttons, one off and one on; the test lets only the newly
        // chosen one update the labels.
        connect(*siraOpt[i], &QRadioButton::toggled, this, [this](bool on) { if (on) siralamaDegisti(); });
    }
    etiket(frame3, QStringLiteral(" Başlangıç"), 180, 1740, 1000);
    Label15 = etiket(frame3, QString(), 1200, 1740, 1200);
    w_baslangic = new QLineEdit(frame3);
    w_baslangic->setGeometry(162, 114, 80, 21);
    etiket(frame3, QStringLiteral(" Bitiş"), 180, 2160, 1000);
    Label16 = etiket(frame3, QString(), 1200, 2160, 1200);
    w_bitis = new QLineEdit(frame3);
    w_bitis->setGeometry(162, 142, 80, 21);
    Command3 = new QPushButton(QStringLiteral("&Göster"), this);
    placeTwips(Command3, 120, 7080, 3720, 480);

    auto* frame2 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    // The list wide enough for long names; the photo, the totals and the
    // buttons beside it.
    constexpr double kListeGenisligi = 7410, kSag = 3960 + kListeGenisligi + 120;
    // The right-hand column starts at 3960 + 7410 + 120 = 11490; at 2520 wide it ends at 14010,
    // 120 short of the window's 14130. Widening the list means widening the window too.
    placeTwips(frame2, 3960, 60, kListeGenisligi, 7860);
    vaSpread1 = new grid::GridView(frame2);
    vaSpread1->setGeometry(8, 20, int(kListeGenisligi / 15) - 16, 7860 / 15 - 28);
    grid::Grid& g = liste();
    g.setMaxCols(5);
    g.setMaxRows(1);
    const char* basliklar[5] = {"Konaklik No'su", "Okul No'su", "Adı", "Soyadı", "Dev. Kod"};
    const double genislik[5] = {8.5, 8.25, 16.87, 15.75, 7.5};
    for (int c = 1; c <= 5; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setColWidth(0, 3.5);
    // The listed student's data is read-only: only the code is typed.
    for (int c = kKonaklik; c <= kSoyadi; ++c) g.setLocked(-1, c, true);
    g.setMaxLength(-1, kKod, 1);
    g.setRowHeight(0, 24);
    g.setEditModePermanent(true);

    auto* frame1 = new QGroupBox(this);
    placeTwips(frame1, kSag, 2940, 2520, 3300);
    for (int i = 0; i < 10; ++i) {
        etiket(frame1, QString::fromUtf8(kLejant[i]), 90, 180 + i * 300, 1500);
        Label12[i] = etiket(frame1, QString(), 1620, 180 + i * 300, 780);
        Label12[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label12[i]->setFrameShape(QFrame::Panel);
        Label12[i]->setFrameShadow(QFrame::Sunken);
    }
    w_fotograf = new QLabel(this);
    placeTwips(w_fotograf, kSag + 510, 120, 1500, 1920);
    w_fotograf->setFrameShape(QFrame::Box);
    w_fotograf->setScaledContents(true);
    lblEvciUyari = new QLabel(this);
    placeTwips(lblEvciUyari, kSag, 2160, 2520, 660);
    lblEvciUyari->setWordWrap(true);
    lblEvciUyari->setAlignment(Qt::AlignCenter);
    lblEvciUyari->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));

    Cmd_Kayit = new QPushButton(QStringLiteral("K&ayıt"), this);
    placeTwips(Cmd_Kayit, kSag, 6480, 2520, 600);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, kSag, 7200, 2520, 600);
    setEscapeButton(Cmd_Cikis);

    connect(Command3, &QPushButton::clicked, this, &Frm_Devam_Gun_Giris::Command3_Click);
    connect(Cmd_Kayit, &QPushButton::clicked, this, [this] { Cmd_Kayit_Click(); });
    connect(Cmd_Cikis, &QPushButton::clicked, this, &Frm_Devam_Gun_Giris::reject);
    connect(Calendar1, &forms::CalendarBox::dayChosen, this, &Frm_Devam_Gun_Giris::Calendar1_Click);
    connect(Calendar1, &forms::CalendarBox::dateChanged, this, &Frm_Devam_Gun_Giris::Calendar1_Click);
    connect(Option2, &QRadioButton::clicked, this, [this] { GirisTuruSec(1); });
    connect(Option3, &QRadioButton::clicked, this, [this] { GirisTuruSec(2); });
    connect(w_baslangic, &QLineEdit::returnPressed, w_bitis, [this] { w_bitis->setFocus(); });
    connect(w_bitis, &QLineEdit::returnPressed, Command3, [this] { Command3->setFocus(); });
    // For an order by number, the end follows the start as it is typed: 125 in the first box gives
    // 125 to 125, a single student. A wider range therefore needs its end typed after its start.
    // For the other orders the end box is left alone.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (SayiSiralamasi(siralama())) w_bitis->setText(t);
    });
    connect(&g, &grid::Grid::keyPressEvent, this, &Frm_Devam_Gun_Giris::tusBasildi);
    connect(&g, &grid::Grid::leaveCell, this, &Frm_Devam_Gun_Giris::hucreDegisti);
    // Only the code column counts as a change; the other columns are filled by the listing.
    connect(&g, &grid::Grid::changed, this, [this](int c, int) { if (c == kKod) Cmd_Kayit->setEnabled(true); });
    connect(&g, &grid::Grid::editModeChanged, this, [this](int c, int r, int mod, bool) {
        if (c == kKod && r >= 1) core::HucreRenklendir(liste(), mod == 1 ? 1 : 0, r, c);
    });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { if (e->row >= 1) fotografGoster(liste().activeRow()); });
    connect(&g, &grid::Grid::gotFocus, this, [this] { liste().setShadowColor(0x96C8FF); });
    connect(&g, &grid::Grid::lostFocus, this, [this] { liste().setShadowColor(0xC0C0C0); });

    // Today is shown, set from code: not a click, so nothing is listed yet.
    girisTuru_ = 1;
    sira_Konaklik->setChecked(true);
    siralamaDegisti();
    // Comes last, so the screen opens with nothing marked as unsaved.
    Cmd_Kayit->setEnabled(false);
}

Frm_Devam_Gun_Giris::~Frm_Devam_Gun_Giris() = default;

grid::Grid& Frm_Devam_Gun_Giris::liste() const { return *vaSpread1->grid(); }

// The boarding number is the fallback, which also covers the moment in the constructor when no
// button is checked yet.
GunSiralama Frm_Devam_Gun_Giris::siralama() const
{
    if (sira_no->isChecked()) return GunSiralama::OkulNo;
    if (Sira_ad->isChecked()) return GunSiralama::Adi;
    if (sira_Soyad->isChecked()) return GunSiralama::Soyadi;
    return GunSiralama::KonaklikNo;
}

void Frm_Devam_Gun_Giris::siralamaDegisti()
{
    const QString ad = SiralamaEtiketi(siralama());
    Label15->setText(ad);
    Label16->setText(ad);
}

// Empties the grid, has giris_ build the listing, and copies it row by row. A refusal comes back
// as text and is shown only after the grid and the button are in their final state. Otherwise the
// first row is made active and its totals, banner and photo are loaded directly.
void Frm_Devam_Gun_Giris::Command3_Click()
{
    forms::Hourglass kum;
    grid::Grid& g = liste();
    g.setMaxRows(0);
    gosterilen_ = 0;
    QString hata;
    // In whole-day mode this is false whichever roll-call is chosen, since there is only one code
    // a day.
    const bool oglen = !core::oturum().TamGun && girisTuru_ == 2;
    core::KomutCalistir(QStringLiteral("Command3_Click"), [&] {
        hata = giris_.listele({siralama(), w_baslangic->text(), w_bitis->text()}, paneli_.tarih(), oglen);
    });
    // The students and their codes are parallel lists: the same index gives both.
    const GunYuklemesi& y = giris_.yuklenen();
    g.beginUpdate();
    g.setMaxRows(int(y.ogrenciler.size()));
    for (int i = 0; i < y.ogrenciler.size(); ++i) {
        const GunListeSatiri& s = y.ogrenciler[i];
        const int r = i + 1;
        g.setText(r, kKonaklik, QString::number(s.konaklikNo));
        g.setText(r, kOkul, s.okulNo);
        g.setText(r, kAdi, s.adi);
        g.setText(r, kSoyadi, s.soyadi);
        g.setText(r, kKod, y.kodlar[i]);
    }
    g.endUpdate();
    // The codes on screen are now those of the listing, so nothing is unsaved, whatever the
    // filling may have triggered.
    Cmd_Kayit->setEnabled(false);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly, sys::programTitle(), this);
        return;
    }
    if (g.maxRows() >= 1) {
        g.setActiveCell(1, kKonaklik);
        vaSpread1->showCell(1, 1);
        satirYukle(1);
        fotografGoster(1);
    }
}

// Shows the totals and banner of a grid row. The number is taken from the listing, not from the
// cell, and a row outside the listing is ignored. Without an open file the banner is left as it
// was, but the totals are still shown.
void Frm_Devam_Gun_Giris::satirYukle(int satir)
{
    const int i = satir - 1;
    const GunYuklemesi& y = giris_.yuklenen();
    if (i < 0 || i >= y.ogrenciler.size()) return;
    const qint64 no = y.ogrenciler[i].konaklikNo;
    gosterilen_ = no;
    toplamlariGoster(giris_.toplam(no));
    if (db::Database* v = giris_.dosya()) {
        core::KomutCalistir(QStringLiteral("Devamsizliklari_Yukle"), [&] {
            lblEvciUyari->setText(EvciDurumuGoster(*v, no, EvciBandi::GunGiris));
        });
    }
}

// Fills the ten boxes in the order of kLejant. The late count at index 3 is first written like the
// others and then replaced by its own text. An empty argument resets the boxes.
void Frm_Devam_Gun_Giris::toplamlariGoster(const DevamsizlikToplamlari& t)
{
    const double d[10] = {t.Devamsiz, t.Raporlu, t.Izinli, double(t.Gec), t.Nobetci,
                          t.Cezali,   t.Sevkli,  t.Faaliyet, t.Mazeret, t.Evci};
    for (int i = 0; i < 10; ++i) Label12[i]->setText(ToplamMetni(d[i]));
    Label12[3]->setText(GecMetni(t.Gec, kGunSayimi));
}

void Frm_Devam_Gun_Giris::fotografGoster(int satir)
{
    // Text that isn't a number converts to 0 here and raises no error.
    FotografGoster(w_fotograf, liste().text(satir, kKonaklik).trimmed().toLongLong());
}

void Frm_Devam_Gun_Giris::hucreDegisti(grid::LeaveCellEvent* e)
{
    if (e->newRow < 1 || e->newCol < 1) return;
    satirYukle(e->newRow);
    fotografGoster(e->newRow);
}

// Outside the code column only Enter gets through to the grid, and the other characters are
// dropped. In the code column the filter writes an accepted code itself, so the character is
// dropped either way and isn't typed twice.
void Frm_Devam_Gun_Giris::tusBasildi(grid::KeyPressEvent* e)
{
    grid::Grid& g = liste();
    // Codes are typed in the code column alone; the listed data stays.
    if (g.activeCol() != kKod) {
        if (e->ch.unicode() != 13) e->ch = QChar();
        return;
    }
    int tus = e->ch.unicode();
    if (core::DevamsizlikTusuKontrol(g, tus, 40)) Cmd_Kayit->setEnabled(true);
    e->ch = QChar();
}

// Sends the codes alone, in row order and with blanks included; giris_ matches them to its listing
// by position. The rows must therefore not be sorted, added or removed between listing and saving.
// On failure the grid and the enabled button stay as they are.
bool Frm_Devam_Gun_Giris::Cmd_Kayit_Click()
{
    grid::Grid& g = liste();
    if (g.editMode()) g.commitEdit();
    QStringList kodlar;
    for (int r = 1; r <= g.maxRows(); ++r) kodlar.push_back(g.text(r, kKod));
    bool kaydedildi = false;
    {
        forms::Hourglass kum;
        core::KomutCalistir(QStringLiteral("Cmd_Kayit_Click"), [&] { kaydedildi = common::Bildir(giris_.kaydet(kodlar, common::SoruKutusu(this)), this); });
    }
    if (!kaydedildi) return false;
    // A student the save passed over (archived or deleted by another copy)
    // has left the listing: his row leaves the grid.
    const GunYuklemesi& y = giris_.yuklenen();
    if (g.maxRows() != y.ogrenciler.size()) {
        g.beginUpdate();
        // Walks both lists from the end, so a deleted row doesn't shift those still to be visited.
        // With 10, 20, 30 in the grid and 10, 30 left in the listing, 30 matches, 20 is compared
        // with 10 and deleted, then 10 matches. This needs both in the same order.
        for (int r = g.maxRows(), i = int(y.ogrenciler.size()) - 1; r >= 1; --r) {
            if (i >= 0 && g.text(r, kKonaklik) == QString::number(y.ogrenciler[i].konaklikNo)) {
                --i;
                continue;
            }
            g.deleteRows(r, 1);
        }
        g.endUpdate();
        // The totals and banner follow the row the cursor rests on now.
        gosterilen_ = 0;
        toplamlariGoster({});
        lblEvciUyari->clear();
        // The active row can lie past the new end: row 5 of what are now three rows becomes row 3.
        // The test for at least one row comes first because std::clamp needs its lower bound not
        // to exceed the upper.
        if (g.maxRows() >= 1) satirYukle(std::clamp(g.activeRow(), 1, g.maxRows()));
    }
    // The column shows what is stored now: a code another copy stored and
    // "Hayır" kept must not stay on screen as the clerk typed it.
    const QStringList& kayitli = y.kodlar;
    for (int r = 1; r <= g.maxRows() && r <= kayitli.size(); ++r) g.setText(r, kKod, kayitli[r - 1]);
    // Follows the rewriting of the code cells, so that this can't leave the screen marked as
    // changed.
    Cmd_Kayit->setEnabled(false);
    // Takes away the colour that editing left on the code cells.
    for (int r = 1; r <= g.maxRows(); ++r) g.setBackColor(r, kKod, kBeyaz);
    // The totals are fetched again because the save may have changed them; with 0 no student is
    // shown and there is nothing to refresh.
    if (gosterilen_) toplamlariGoster(giris_.toplam(gosterilen_));
    return true;
}

// False means that the user wanted to save and it didn't succeed; the date, the roll-call and the
// dialog then stay as they are.
bool Frm_Devam_Gun_Giris::Kayit_Sor()
{
    return attendance::Kayit_Sor(this, Cmd_Kayit, [this] { return Cmd_Kayit_Click(); });
}

bool Frm_Devam_Gun_Giris::hasUnsavedChanges() const { return Cmd_Kayit->isEnabled(); }

void Frm_Devam_Gun_Giris::changeEvent(QEvent* e)
{
    forms::Dialog::changeEvent(e);
    // Each return to the screen starts at the range box, the calendar redrawn.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        w_baslangic->setFocus();
        Calendar1->refresh();
    }
}

void Frm_Devam_Gun_Giris::Calendar1_Click(const QDate& gun)
{
    const QDate onceki = paneli_.tarih();
    // A click on a new day brings two notifications (the selection moved,
    // the day clicked): the day is listed once.
    if (gun == onceki && gun == islenenTarih_) return;
    // The typed codes belong to the day listed so far: they are offered for
    // saving under that day before another day is listed.
    if (!Kayit_Sor()) {
        // The panel was not written yet, so only the calendar has to go back to the day still
        // listed.
        Calendar1->setDate(onceki);
        return;
    }
    islenenTarih_ = gun;
    // Must come before the listing, which reads its date from the panel.
    paneli_.yaz(gun);
    Command3_Click();
}

// By the time this runs the click has already moved the radio mark, while girisTuru_ still names
// the roll-call listed. That is why a refusal can restore the mark from the variable, and why the
// variable changes only after the question.
void Frm_Devam_Gun_Giris::GirisTuruSec(int tur)
{
    if (tur == girisTuru_) return;
    // The codes typed are those of the roll-call listed: saved under it (or
    // dropped) before the other roll-call is listed.
    if (!Kayit_Sor()) {
        (girisTuru_ == 1 ? Option2 : Option3)->setChecked(true);
        return;
    }
    girisTuru_ = tur;
    (tur == 1 ? Option2 : Option3)->setChecked(true);
    // With nothing listed, only the choice is kept, and the next listing uses it.
    if (!giris_.yuklenen().bos()) Command3_Click();
}

void Frm_Devam_Gun_Giris::reject()
{
    // Leaving here without the base call keeps the window open and the typed codes on screen.
    if (!Kayit_Sor()) return;
    QDialog::reject();
}

}  // namespace attendance
