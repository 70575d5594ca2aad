/*
 * Runs the bulk entry screen: Enter on a typed number leads through SatirEkle to giris_, which
 * looks the student up, and a blank row follows for the next number. The enabled state of
 * Kayit_Tus doubles as the mark for unsaved work: a grid change or an added student sets it,
 * listeyiBaslat clears it, and hasUnsavedChanges and listeyiBirak read it. giris_ keeps the date
 * and roll-call of the list, so a new choice on the calendar or the radio buttons is compared with
 * it, passes listeyiBirak and then starts a fresh list. Kaydet ends in the same restart.
 */
#include "attendance/ui/Frm_Devam_Toplu_Ogr_Giris.h"

#include "attendance/GirisRutinleri.h"
#include "attendance/ui/GirisYardimcilari.h"
#include "common/KayitKutulari.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/CalendarBox.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VbColor.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

namespace {
// Caption, box index, in the order they stand.
const std::pair<const char*, int> kToplamKutulari[11] = {
    {"DEVSIZ.", 0}, {"RAPORLU", 1}, {"İZİNLİ", 2}, {"GEÇ", 3},     {"NÖBET.", 4}, {"CEZ. İZ.", 5},
    {"SEVKLİ", 6},  {"FAAL.", 8},   {"MAZERET", 9}, {"EVCİ", 10}, {"ÖZÜRLÜ + ÖZÜRSÜZ", 7}};
}  // namespace

Frm_Devam_Toplu_Ogr_Giris::Frm_Devam_Toplu_Ogr_Giris(QString dugum, QWidget* parent) : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Devamsızlık Kodu Bazında Toplu Giriş"));
    setClientSizeTwips(12120, 7860);
    setKeyPreview(true);
    const core::Oturum& o = core::oturum();

    // The date and the roll-call on the left, as on the other entry screens.
    const TarihPaneli panel = TarihPaneliKur(this);
    // listeyiBaslat puts these seven widgets back into a TarihPaneli by position, so their order
    // there must match the struct.
    Calendar1 = panel.takvim;
    islem_gun = panel.gun;
    islem_ay = panel.ay;
    islem_yil = panel.yil;
    giristur = panel.giristur;
    Op_Bir = panel.sabah;
    Op_Iki = panel.ogle;
    Op_Iki->setText(QStringLiteral("Öğle"));

    auto* FraOption = new QGroupBox(this);
    placeTwips(FraOption, 120, 4080, 3720, 900);
    auto* kodEtiketi = new QLabel(QStringLiteral("Devamsızlık Kodunu Seçiniz "), FraOption);
    placeTwips(kodEtiketi, 120, 120, 3000, 285);
    CmbDevKodu = new QComboBox(FraOption);
    placeTwips(CmbDevKodu, 120, 450, 3400, 315);
    CmbDevKodu->addItems(DevamsizlikKodAdlari());
    // No code is preselected; until the user picks one, secilenKod passes index -1 on.
    CmbDevKodu->setCurrentIndex(-1);

    w_fotograf = new QLabel(this);
    placeTwips(w_fotograf, 120, 5100, 1500, 1800);
    w_fotograf->setFrameShape(QFrame::Box);
    w_fotograf->setScaledContents(true);

    auto* ogrenciler = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(ogrenciler, 3960, 60, 8040, 4800);
    liste_ = new grid::GridView(ogrenciler);
    placeTwips(liste_, 120, 300, 7800, 4380);
    lblEvciUyari = new QLabel(this);
    placeTwips(lblEvciUyari, 3960, 4920, 8040, 285);
    lblEvciUyari->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));

    auto* Frame1 = new QGroupBox(this);
    placeTwips(Frame1, 1740, 5280, 10260, 1740);
    // Six captions fill the first line and five the second. The place comes from i but the box
    // from kutu: i = 7 stands second on the lower line and fills Label12[8], while i = 10, at left
    // 6600 and top 900, fills Label12[7] and gets the wider caption.
    for (int i = 0; i < 11; ++i) {
        const auto& [baslik, kutu] = kToplamKutulari[i];
        const double sol = 120 + (i % 6) * 1620, ust = 120 + (i / 6) * 780;
        auto* e = new QLabel(QString::fromUtf8(baslik), Frame1);
        placeTwips(e, sol, ust, i == 10 ? 3000 : 1500, 285);
        Label12[kutu] = new QLabel(Frame1);
        Label12[kutu]->setFrameShape(QFrame::Panel);
        Label12[kutu]->setFrameShadow(QFrame::Sunken);
        placeTwips(Label12[kutu], sol, ust + 300, 1100, 315);
    }

    Kayit_Tus = new QPushButton(QStringLiteral("K&ayıt (F2)"), this);
    placeTwips(Kayit_Tus, 7920, 7200, 1980, 480);
    CmdExit = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
    placeTwips(CmdExit, 10020, 7200, 1980, 480);
    setEscapeButton(CmdExit);

    grid::Grid& g = vaSpread1();
    TopluGridiniHazirla(g);
    const double genislikler[] = {11, 14, 14, 10, 10};
    // The index c - 1 relies on the columns kTsNo to kTsKod being numbered from 1 to 5, one for
    // each width.
    for (int c = kTsNo; c <= kTsKod; ++c) g.setColWidth(c, genislikler[c - 1]);
    g.setAlignment(-1, kTsKod, grid::Align::Center);
    g.setRowHeight(0, 24);

    Kayit_Tus->setEnabled(false);
    // If this construction does not complete, giris_ stays null; that is why the handlers test it
    // before they use it.
    core::KomutCalistir(QStringLiteral("Form:Load"), [&] {
        giris_ = std::make_unique<TopluKodGirisi>(DevamDeposu::ArsivModuDosyasi(), dugum, o.TamGun);
    });
    // Called before the signals are connected, so preparing the first list cannot run the handlers
    // below.
    listeyiBaslat();

    // Both signals may report the same day. That is harmless, because tarihSecildi returns when
    // the date already equals that of the list.
    connect(Calendar1, &forms::CalendarBox::dayChosen, this, &Frm_Devam_Toplu_Ogr_Giris::tarihSecildi);
    connect(Calendar1, &forms::CalendarBox::dateChanged, this, &Frm_Devam_Toplu_Ogr_Giris::tarihSecildi);
    // A switch toggles both buttons, one off and one on; acting on the one turned on handles the
    // switch once.
    connect(Op_Bir, &QRadioButton::toggled, this, [this](bool secili) {
        if (secili) girisTuruSecildi();
    });
    connect(Op_Iki, &QRadioButton::toggled, this, [this](bool secili) {
        if (secili) girisTuruSecildi();
    });
    connect(Kayit_Tus, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(&g, &grid::Grid::changed, this, [this] { Kayit_Tus->setEnabled(true); });
    connect(&g, &grid::Grid::keyDownEvent, this, [this, &g](grid::KeyDownEvent* e) {
        if (e->vk == 13 && g.activeCol() == kTsNo) {
            e->vk = 0;
            // Editing ends before SatirEkle, since OgrenciBul gets the grid and the row, not the
            // text still in the editor.
            g.setEditMode(false);
            SatirEkle(g.activeRow());
        } else if (e->vk == 0x72) {  // F3
            e->vk = 0;
            SatirSil();
        }
    });
    connect(&g, &grid::Grid::leaveCell, this, [this, &g](grid::LeaveCellEvent* e) {
        // The banner falls back to the unknown text first, so a move to a blank row or off the
        // rows does not keep the last student's status.
        lblEvciUyari->setText(kEvciBelirsiz.toString());
        if (!giris_ || e->newRow < 1) return;
        const qint64 no = g.text(e->newRow, kTsNo).trimmed().toLongLong();
        if (!g.text(e->newRow, kTsNo).trimmed().isEmpty()) lblEvciUyari->setText(giris_->EvciDurumu(no));
    });
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
}

Frm_Devam_Toplu_Ogr_Giris::~Frm_Devam_Toplu_Ogr_Giris() = default;

grid::Grid& Frm_Devam_Toplu_Ogr_Giris::vaSpread1() const
{
    return *liste_->grid();
}

bool Frm_Devam_Toplu_Ogr_Giris::hasUnsavedChanges() const
{
    return Kayit_Tus->isEnabled();
}

forms::SaveQuestion Frm_Devam_Toplu_Ogr_Giris::saveQuestion() const
{
    return {kKayitSorMetni.toString(), kKayitSorBasligi.toString(), sys::vbQuestion};
}

bool Frm_Devam_Toplu_Ogr_Giris::previewKey(QKeyEvent* event)
{
    // The caption promises F2 for the save.
    if (event->key() == Qt::Key_F2) {
        // The click takes the same path as the mouse. F2 counts as handled even with nothing to
        // save, so it does not reach the base class.
        if (Kayit_Tus->isEnabled()) Kayit_Tus->click();
        return true;
    }
    return forms::Dialog::previewKey(event);
}

void Frm_Devam_Toplu_Ogr_Giris::showEvent(QShowEvent* event)
{
    forms::Dialog::showEvent(event);
    // The first number is typed at once: the cursor is at row 1's number.
    liste_->setFocus();
}

QString Frm_Devam_Toplu_Ogr_Giris::secilenKod() const
{
    return DevamsizlikKodHarfi(CmbDevKodu->currentIndex(), core::oturum().TamGun);
}

void Frm_Devam_Toplu_Ogr_Giris::listeyiBaslat()
{
    grid::Grid& g = vaSpread1();
    // Going through zero rows drops the old entries with their contents; the one row added after
    // that is blank.
    g.setMaxRows(0);
    g.setMaxRows(1);
    TarihPaneli{Calendar1, islem_gun, islem_ay, islem_yil, giristur, Op_Bir, Op_Iki}.yaz(Calendar1->date());
    if (giris_) giris_->listeyeBasla(Calendar1->date(), Op_Iki->isChecked() ? 2 : 1);
    // Stands after the grid is rebuilt, so a change signalled by the rebuild cannot leave the new
    // list marked as unsaved.
    Kayit_Tus->setEnabled(false);
    core::HucreyeGit(g, 1, kTsNo, true);
}

// The save question before the list is left; false when a refused save
// keeps the screen on the list.
bool Frm_Devam_Toplu_Ogr_Giris::listeyiBirak()
{
    // Only a save that was wanted and did not happen holds the user back. When Kaydet succeeds it
    // has already restarted the list, and the caller's own restart then repeats that on an empty
    // one.
    const auto sonuc = Kayit_Sor(Kayit_Tus->isEnabled(), [this] { return Kaydet(); }, this);
    return sonuc != KayitSorSonucu::KayitOlmadi;
}

void Frm_Devam_Toplu_Ogr_Giris::tarihSecildi()
{
    if (!giris_ || Calendar1->date() == giris_->tarih()) return;
    if (!listeyiBirak()) {
        // Setting the date back can signal this handler again; the date then equals
        // giris_->tarih() and the first test ends it.
        Calendar1->setDate(giris_->tarih());
        return;
    }
    listeyiBaslat();
}

void Frm_Devam_Toplu_Ogr_Giris::girisTuruSecildi()
{
    const int tur = Op_Iki->isChecked() ? 2 : 1;
    if (!giris_ || tur == giris_->girisTuru()) return;
    if (!listeyiBirak()) {
        QRadioButton* eski = giris_->girisTuru() == 2 ? Op_Iki : Op_Bir;
        // Both buttons are silenced while the old choice is restored, so the correction is not
        // taken for a new choice by the user.
        const QSignalBlocker b1(Op_Bir), b2(Op_Iki);
        eski->setChecked(true);
        return;
    }
    listeyiBaslat();
}

void Frm_Devam_Toplu_Ogr_Giris::SatirEkle(int satir)
{
    if (!giris_) return;
    grid::Grid& g = vaSpread1();
    w_fotograf->clear();
    core::KomutCalistir(QStringLiteral("Ogrenci Bul"), [&] {
        // The code is read from the combo anew for each student entered.
        const TopluKodGirisi::Sonuc s = giris_->OgrenciBul(g, satir, secilenKod());
        lblEvciUyari->setText(s.evci);
        if (!s.eklendi) {
            sys::msgBox(s.mesaj, sys::vbOKOnly, sys::programTitle(), this);
            // A refused number leaves the row count alone and returns the cursor to the same cell
            // for correction.
            core::HucreyeGit(g, satir, kTsNo, true);
            return;
        }
        toplamlariGoster(s.toplam);
        FotografGetir(g.text(satir, kTsNo).trimmed().toLongLong());
        // The next blank row is added at the end: after the entry in row 3 of 3, the cursor stands
        // in row 4.
        g.setMaxRows(g.maxRows() + 1);
        core::HucreyeGit(g, g.maxRows(), kTsNo, true);
        Kayit_Tus->setEnabled(true);
    });
}

void Frm_Devam_Toplu_Ogr_Giris::SatirSil()
{
    grid::Grid& g = vaSpread1();
    const int r = g.activeRow();
    if (r < 1) return;
    // The second button is the default, so a hasty Enter cancels; any answer but OK keeps the row.
    if (sys::msgBox(QStringLiteral("Bu satırı silmek istediğinizden emin misiniz?"),
                    sys::vbOKCancel | sys::vbExclamation | sys::vbDefaultButton2, QStringLiteral("Uyarı"), this)
        != sys::vbOK)
        return;
    // The last remaining row is emptied, not deleted, so there is still a row to type the next
    // number into.
    if (g.maxRows() <= 1) {
        for (int c = kTsNo; c <= kTsYuklu; ++c) g.setText(1, c, QString());
    } else {
        g.deleteRows(r, 1);
    }
}

bool Frm_Devam_Toplu_Ogr_Giris::Kaydet()
{
    if (!giris_) return false;
    bool kaydedildi = false;
    // kaydedildi stays false unless Bildir reports success, also when the command is cut short.
    // The list and the typed rows then remain, and listeyiBirak can keep the screen on them.
    core::KomutCalistir(QStringLiteral("General:Devamsizlik"),
                        [&] { kaydedildi = common::Bildir(giris_->Devamsizliklari_Kaydet(vaSpread1(), common::SoruKutusu(this)), this); });
    if (!kaydedildi) return false;
    ToplamlariTemizle();
    listeyiBaslat();
    // The next list starts at row 1's number, also after a click on the button.
    liste_->setFocus();
    return true;
}

void Frm_Devam_Toplu_Ogr_Giris::toplamlariGoster(const DevamsizlikToplamlari& t)
{
    // Ordered by box number, not by caption position, so it must agree with the second values of
    // kToplamKutulari: entry 7 is the sum and entry 8 Faaliyet. Entry 3 is only a filler, because
    // the late count has its own text format and is written after the loop.
    const double degerler[11] = {t.Devamsiz, t.Raporlu, t.Izinli, 0,          t.Nobetci, t.Cezali,
                                 t.Sevkli,   t.GecsizToplam(), t.Faaliyet, t.Mazeret, t.Evci};
    for (int i = 0; i < 11; ++i) Label12[i]->setText(ToplamMetni(degerler[i]));
    Label12[3]->setText(GecMetni(t.Gec, kFormSayimi));
}

void Frm_Devam_Toplu_Ogr_Giris::ToplamlariTemizle()
{
    for (QLabel* l : Label12) l->clear();
    w_fotograf->clear();
}

void Frm_Devam_Toplu_Ogr_Giris::FotografGetir(qint64 no)
{
    const QString yol = core::OgrenciFotografYolu(no);
    QPixmap p;
    // With no file, or one that cannot be read as a picture, the label is not touched; SatirEkle
    // cleared it beforehand, so no other student's photo remains.
    if (QFileInfo::exists(yol) && p.load(yol)) w_fotograf->setPixmap(p);
}

}  // namespace attendance
