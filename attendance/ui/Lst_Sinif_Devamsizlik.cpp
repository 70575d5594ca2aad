/*
 * Narrows students by place, number range and period, lets the user tick them in a grid, and
 * prints an absence list of the ticked rows. The constructor builds and wires the widgets;
 * eventFilter adds the Enter and arrow keys and the date checks. ogrencileri_yukle and NumaraAra
 * both fill the selection grid, and RaporHazirla reads the ticks back, counts through the database
 * and fills the member grids that a report prints from. yoklama_ picks the roll-call for listing
 * and for counting, and denetleniyor_ keeps a date check from starting a second one. The queries
 * open the archive-mode file anew inside core::KomutCalistir.
 */
#include "attendance/ui/Lst_Sinif_Devamsizlik.h"

#include "attendance/DefterOgrencileri.h"
#include "attendance/DevamDeposu.h"
#include "attendance/ToplamDevamsizlik.h"
#include "attendance/ToplamDevamsizlikRaporu.h"
#include "attendance/ToplamListesi.h"
#include "common/Frm_OnaySecimi.h"
#include "common/OgrenciSecimi.h"
#include "common/OnayBloklari.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

namespace {

// Qt takes the letter after the ampersand as the mnemonic, and both captions mark the same one, so
// Alt+A presses the button under either.
const QString kIsaretli = QStringLiteral("Tüm Öğrenciler İş&aretli");
const QString kIsaretsiz = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
const QString kYanlisTarih = QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.");
const char* const kAylar[12] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                                "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
// The month buttons' colours: light green, and red for the chosen month.
const QString kYesil = QStringLiteral("background-color: rgb(192, 255, 192);");
const QString kKirmizi = QStringLiteral("background-color: rgb(255, 0, 0);");
// The approval dialog prints one block on this list.
constexpr int kOnaySayisi = 1;

// Qt reports the main Return key and the keypad's Enter under different codes, so both are tested.
bool enterTusu(int tus)
{
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

// The refusal itself carries the icon and the title; an empty title falls back to the program's.
void mesaj(const TarihHatasi& h, QWidget* sahip)
{
    sys::msgBox(h.metin, h.kritik ? sys::vbOKOnly | sys::vbCritical : sys::vbOKOnly,
                h.baslik.isEmpty() ? sys::programTitle() : h.baslik, sahip);
}

}  // namespace

Lst_Sinif_Devamsizlik::Lst_Sinif_Devamsizlik(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Lst_Sinif_Devamsizlik"));
    setWindowTitle(QStringLiteral(" Devamsızlık Listesi"));
    setClientSizeTwips(11760, 8760);
    // Takes left, top and width in twips, while the height is fixed at 300. The parent widget owns
    // the label, so no pointer is kept.
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
    };

    // Left column: number search, places, number range, period.
    auto* numara = new QGroupBox(QStringLiteral("Numara ile arama"), this);
    placeTwips(numara, 120, 60, 3900, 700);
    etiket(numara, QStringLiteral("Öğrenci Numarası"), 120, 300, 1700);
    Numara_Gir = new QLineEdit(numara);
    // At eight characters the number can never overflow the 64-bit conversion in NumaraAra.
    Numara_Gir->setMaxLength(8);
    placeTwips(Numara_Gir, 1900, 260, 1800, 315);

    const char* yerAdlari[3] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        etiket(this, QString::fromUtf8(yerAdlari[i]), 120, 880 + i * 380, 1000);
        cmb_binano_katno[i] = new QComboBox(this);
        // Editable, so a place may also be typed. For that reason the filter and the dependent
        // lists read currentText and not the index.
        cmb_binano_katno[i]->setEditable(true);
        placeTwips(cmb_binano_katno[i], 1200, 840 + i * 380, 1300, 315);
    }
    // The caption's trailing blanks show nothing; they would only push it under the box.
    etiket(this, QStringLiteral(" Başlangıç Kons. No"), 120, 2060, 1900);
    w_baslangic = new QLineEdit(this);
    placeTwips(w_baslangic, 2040, 2020, 1100, 315);
    etiket(this, QStringLiteral(" Bitiş Kons. No"), 120, 2440, 1900);
    w_bitis = new QLineEdit(this);
    placeTwips(w_bitis, 2040, 2400, 1100, 315);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bas_Goster, 3200, 2000, 2000, 355);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bit_Goster, 3200, 2380, 2000, 355);

    const char* tarihAdlari[2] = {" Başlangıç Tarihi", " Bitiş Tarihi"};
    for (int i = 0; i < 2; ++i) {
        etiket(this, QString::fromUtf8(tarihAdlari[i]), 120, 2860 + i * 380, 1900);
        msk_tarih[i] = new forms::DateBox(this);
        placeTwips(msk_tarih[i], 2040, 2820 + i * 380, 1300, 315);
    }
    etiket(this, QStringLiteral(" Liste Tarihi"), 120, 3620, 1900);
    wliste_tarihi = new forms::DateBox(this);
    wliste_tarihi->setToolTip(QStringLiteral("Tarihi gün-ay-yıl olarak giriniz.( 01091997 gibi )"));
    placeTwips(wliste_tarihi, 2040, 3580, 1300, 315);

    // Right of it: the months, the roll-call, the kind of list.
    auto* aylar = new QGroupBox(QStringLiteral("Ay Seçimi"), this);
    placeTwips(aylar, 5400, 60, 6240, 1500);
    // Autumn first, as the school year runs.
    for (int s = 0; s < 12; ++s) {
        // s is the place on the screen and i the month counted from 0: s = 0 gives 8 (September),
        // s = 4 gives 0 (January) and s = 11 gives 7 (August). Cmd_Ocak, the captions and the
        // click handler all go by i; only the placement uses s.
        const int i = (s + 8) % 12;
        Cmd_Ocak[i] = new QPushButton(aylar);
        Cmd_Ocak[i]->setObjectName(QStringLiteral("Cmd_Ocak_%1").arg(i));
        // Four columns by three rows: s = 5 falls in column 1 of row 1, so left is 120 + 1520 =
        // 1640 and top is 280 + 380 = 660.
        placeTwips(Cmd_Ocak[i], 120 + (s % 4) * 1520, 280 + (s / 4) * 380, 1480, 340);
        connect(Cmd_Ocak[i], &QPushButton::clicked, this, [this, i] { Cmd_Ocak_Click(i); });
    }
    giristur = new QGroupBox(QStringLiteral("Devamsızlık Çıktı Türü"), this);
    placeTwips(giristur, 5400, 1640, 3000, 700);
    Option2 = new QRadioButton(QStringLiteral("Sabah"), giristur);
    placeTwips(Option2, 120, 300, 1300, 300);
    Option3 = new QRadioButton(QStringLiteral("Öğlen"), giristur);
    placeTwips(Option3, 1500, 300, 1300, 300);
    // Has to agree with yoklama_, which starts at 1. setChecked raises no clicked signal, so the
    // handlers below would not set the field for this first choice.
    Option2->setChecked(true);
    auto* tur = new QGroupBox(QStringLiteral("Liste Türü"), this);
    placeTwips(tur, 8520, 1640, 3120, 700);
    opDetayli = new QRadioButton(QStringLiteral("Detaylı"), tur);
    placeTwips(opDetayli, 120, 300, 1400, 300);
    opDetaysiz = new QRadioButton(QStringLiteral("Detaysız"), tur);
    placeTwips(opDetaysiz, 1600, 300, 1400, 300);
    opDetaysiz->setChecked(true);
    Cmd_Goster = new QPushButton(QStringLiteral("&Göster"), this);
    placeTwips(Cmd_Goster, 5400, 2460, 1800, 500);

    auto* ogrenciler = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(ogrenciler, 120, 4020, 11520, 3960);
    vaSpread2 = new grid::GridView(ogrenciler);
    placeTwips(vaSpread2, 100, 260, 11320, 3100);
    SecimGridiniHazirla(secim());
    Command3 = new QPushButton(ogrenciler);
    // The caption names what the next press writes.
    forms::makeTwoWay(Command3, kIsaretsiz, kIsaretli + QStringLiteral("  "));
    placeTwips(Command3, 100, 3420, 3000, 420);

    Command6 = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(Command6, 120, 8120, 1800, 500);
    Command2 = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(Command2, 7920, 8120, 1800, 500);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 9840, 8120, 1800, 500);
    setEscapeButton(Cmd_Cikis);

    // eventFilter recognises these boxes by pointer. A box that is not registered here or in the
    // next loop gets none of the key and focus handling.
    for (int i = 0; i < 3; ++i)
        cmb_binano_katno[i]->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(msk_tarih[0]), static_cast<QWidget*>(msk_tarih[1]),
                       static_cast<QWidget*>(wliste_tarihi), static_cast<QWidget*>(Numara_Gir),
                       static_cast<QWidget*>(w_baslangic), static_cast<QWidget*>(w_bitis)})
        w->installEventFilter(this);

    // activated comes from the user's choice and not from setCurrentIndex or addItems, so
    // refilling one list does not set off the refilling of the next.
    connect(cmb_binano_katno[0], &QComboBox::activated, this, [this] { KatListesiDoldur(); focusNextChild(); });
    connect(cmb_binano_katno[1], &QComboBox::activated, this, [this] { OdaListesiDoldur(); focusNextChild(); });
    connect(cmb_binano_katno[2], &QComboBox::activated, this, [this] { focusNextChild(); });
    // Every change of the start number is copied to the end, so a single student needs one entry.
    // For a range the end has to be filled in after the start, as a later change of the start
    // overwrites it.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) { w_bitis->setText(t); });
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_bitis); });
    connect(Cmd_Goster, &QPushButton::clicked, this, &Lst_Sinif_Devamsizlik::ogrencileri_yukle);
    connect(Option2, &QRadioButton::clicked, this, [this] { yoklama_ = 1; });
    connect(Option3, &QRadioButton::clicked, this, [this] { yoklama_ = 2; });
    grid::Grid& g = secim();
    // A click anywhere in a row flips its tick in column 1. When the tick cell has already
    // toggled, a second flip would bring back the old value, hence the test of toggledCheck.
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& s = secim();
        if (e->row < 1 || e->row > s.maxRows() || e->toggledCheck) return;  // the tick cell flipped itself
        s.setText(e->row, 1, s.text(e->row, 1) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Capturing g binds to the grid itself and not to the constructor's local name, so the handler
    // stays valid after the constructor returns, for as long as the grid lives.
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
    connect(Command3, &QPushButton::clicked, this, &Lst_Sinif_Devamsizlik::Command3_Click);
    // besOnay() is held outside this dialog and another screen may have written its own values
    // there, so the node and the count are set again before each opening.
    connect(Command6, &QPushButton::clicked, this, [this] {
        common::besOnay().dugum = dugum_;
        common::besOnay().wonaysayisi = kOnaySayisi;
        common::Frm_OnaySecimi d(this);
        d.exec();
    });
    connect(Command2, &QPushButton::clicked, this, &Lst_Sinif_Devamsizlik::Command2_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: the buildings of the archive mode's file, today's list date,
    // the roll-call choice when the year takes two, the month captions.
    {
        forms::Hourglass kum;
        core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
            db::Database dosya = DevamDeposu::ArsivModuDosyasi();
            cmb_binano_katno[0]->addItems(DefterBinalari(dosya));
            // Qt selects the first item added to an empty combo box. Going back to -1 leaves the
            // box blank, so no building is filtered on before the user picks one.
            cmb_binano_katno[0]->setCurrentIndex(-1);
        });
    }
    wliste_tarihi->setVbText(core::TarihMetni(sys::clock().today()));
    const core::Oturum& o = core::oturum();
    // In a full-day year the choice is hidden and yoklama_ stays 1; OkunanGun is given TamGun as
    // well, so it does not depend on yoklama_ alone.
    giristur->setVisible(!o.TamGun);
    // The first four characters are the year the school year starts in, the last four the year it
    // ends in. With a text such as "2023-2024", September to December (i from 8) are captioned
    // 2023 and January to August 2024.
    const QString y1 = o.OgretimYili.left(4), y2 = o.OgretimYili.right(4);
    for (int i = 0; i < 12; ++i)
        Cmd_Ocak[i]->setText(QString::fromUtf8(kAylar[i]) + u' ' + (i >= 8 ? y1 : y2));
    AyRenkleriniGoster();
    // The stored approval choice holds even when "Onay Seç" is never pressed.
    common::BesOnay& onay = common::besOnay();
    onay.dugum = dugum_;
    onay.wonaysayisi = kOnaySayisi;
    onay.Sabit_Onaylari_Oku();
    Numara_Gir->setFocus();
}

Lst_Sinif_Devamsizlik::~Lst_Sinif_Devamsizlik() = default;

grid::Grid& Lst_Sinif_Devamsizlik::secim() const
{
    return *vaSpread2->grid();
}

void Lst_Sinif_Devamsizlik::AyRenkleriniGoster()
{
    // With seciliAy_ at -1 no index matches and all twelve buttons turn green.
    for (int i = 0; i < 12; ++i)
        Cmd_Ocak[i]->setStyleSheet(i == seciliAy_ ? kKirmizi : kYesil);
}

// Floor and room are both cleared before the query, so a query that fails leaves them empty and no
// floor or room of the earlier building can slip into the filter.
void Lst_Sinif_Devamsizlik::KatListesiDoldur()
{
    cmb_binano_katno[1]->clear();
    cmb_binano_katno[2]->clear();
    core::KomutCalistir(QStringLiteral("Secondcombo"), [this] {
        db::Database dosya = DevamDeposu::ArsivModuDosyasi();
        cmb_binano_katno[1]->addItems(DefterKatlari(dosya, cmb_binano_katno[0]->currentText()));
        cmb_binano_katno[1]->setCurrentIndex(-1);
    });
}

// Only the room depends on the floor, so the building and floor boxes stay as they are. The query
// needs both of their texts.
void Lst_Sinif_Devamsizlik::OdaListesiDoldur()
{
    cmb_binano_katno[2]->clear();
    core::KomutCalistir(QStringLiteral("ThirdCombo"), [this] {
        db::Database dosya = DevamDeposu::ArsivModuDosyasi();
        cmb_binano_katno[2]->addItems(
            DefterOdalari(dosya, cmb_binano_katno[0]->currentText(), cmb_binano_katno[1]->currentText()));
        cmb_binano_katno[2]->setCurrentIndex(-1);
    });
}

// A result of 0 means that nobody was picked, and the box keeps its text. Writing into w_baslangic
// also fills w_bitis, through the textChanged connection.
void Lst_Sinif_Devamsizlik::OgrenciSec(QLineEdit* kutu)
{
    // The picker lists the file this screen reads; what it keeps for other
    // callers comes back afterwards.
    const qint64 no = rooms::OgrenciSec(this, core::oturum().ArsivTuru);
    if (no != 0)
        kutu->setText(QString::number(no));
}

// Runs from the "&Göster" button and from a month button. The grid is emptied before anything is
// checked, so after a refused period or a failed query there are no old rows left to tick or
// print.
void Lst_Sinif_Devamsizlik::ogrencileri_yukle()
{
    grid::Grid& g = secim();
    g.setMaxRows(0);
    const core::Oturum& o = core::oturum();
    const GunAraligiSonucu d = DonemAraligi(msk_tarih[0]->vbText(), msk_tarih[1]->vbText(), o.OgretimYili);
    // The start box is checked once more by itself: if it passes, the fault lies in the end box or
    // in the two dates together, and box 1 gets the focus; otherwise box 0 does.
    if (!d.hata.bos()) {
        // Only a box that was never checked can hold it: it keeps the focus.
        const int kutu = DonemKutusunuDenetle(msk_tarih[0]->vbText(), o.OgretimYili).bos() ? 1 : 0;
        mesaj(d.hata, this);
        msk_tarih[kutu]->setFocus();
        return;
    }
    rooms::ListeFiltresi f;
    f.bina = cmb_binano_katno[0]->currentText().trimmed();
    f.kat = cmb_binano_katno[1]->currentText().trimmed();
    f.oda = cmb_binano_katno[2]->currentText().trimmed();
    f.baslangic = rooms::SinirOku(w_baslangic->text());
    f.bitis = rooms::SinirOku(w_bitis->text());
    const Gun gun = OkunanGun(o.TamGun, yoklama_ == 2 ? Gun::Oglen : Gun::Sabah);
    // The lambda takes the locals by reference, which holds because the command has finished by
    // the time KomutCalistir returns; RaporHazirla relies on the same when it uses its result.
    core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [&] {
        forms::Hourglass kum;
        db::Database dosya = DevamDeposu::ArsivModuDosyasi();
        SecimGridineYaz(g, ToplamOgrencileriniYukle(dosya, f, d.ilk, d.son, gun));
    });
    if (g.maxRows() > 0)
        g.setActiveCell(1, 1);
}

// Works as a switch. A new month fills both period boxes and lists the students at once; the
// chosen month pressed again clears the boxes and the grid. The method is public, so an index
// outside 0 to 11 is turned away first.
void Lst_Sinif_Devamsizlik::Cmd_Ocak_Click(int i)
{
    if (i < 0 || i >= 12)
        return;
    if (seciliAy_ == i) {
        // The chosen month again: no month, no period, no students.
        seciliAy_ = -1;
        AyRenkleriniGoster();
        for (forms::DateBox* k : msk_tarih)
            k->setVbText(kBosTarih);
        secim().setMaxRows(0);
        return;
    }
    seciliAy_ = i;
    AyRenkleriniGoster();
    // The buttons count from 0 and AyinDonemi from 1, so button 8 asks for month 9. The school
    // year goes along because its September and its January lie in different calendar years.
    const AyDonemi d = AyinDonemi(i + 1, core::oturum().OgretimYili);
    msk_tarih[0]->setVbText(d.baslangic);
    msk_tarih[1]->setVbText(d.bitis);
    ogrencileri_yukle();
}

void Lst_Sinif_Devamsizlik::Command3_Click()
{
    grid::Grid& g = secim();
    // This return stands before turnTwoWay: a press on an empty grid must not turn the button, or
    // its caption would no longer match what the next press writes.
    if (g.maxRows() < 1)
        return;
    // The call turns the button as well as reporting its state, so it is made once per press and
    // its result kept for the whole loop, which overwrites ticks set by hand.
    const bool isaretle = !forms::turnTwoWay(Command3);
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
}

// Replaces the list by the one student whose number was typed. The period, the places and the
// number range play no part in this search.
void Lst_Sinif_Devamsizlik::NumaraAra()
{
    // A miss leaves the grid empty: no row of the earlier list or search
    // stays ticked to be printed.
    grid::Grid& g = secim();
    g.setMaxRows(0);
    bool sayi = false;
    const qint64 no = Numara_Gir->text().trimmed().toLongLong(&sayi);
    // Stays empty when the text is not a positive number, when nobody has that number and when the
    // query fails, so the single test below covers all three.
    std::optional<ToplamSecimSatiri> s;
    if (sayi && no > 0)
        core::KomutCalistir(QStringLiteral("Numara_Gir"), [&] {
            db::Database dosya = DevamDeposu::ArsivModuDosyasi();
            s = ToplamNumaraIleBul(dosya, no);
        });
    if (!s) {
        sys::msgBox(QStringLiteral("Bu Numarada Öğrenci Yok !"), sys::vbOKOnly, sys::programTitle(), this);
        return;
    }
    // The row shows this student alone: nothing of the row it replaced stays.
    SecimGridineYaz(g, {*s});
}

// Looks at box i alone. The two dates are taken together only by DonemAraligi, when listing or
// printing.
bool Lst_Sinif_Devamsizlik::tarihkontrol(int i)
{
    const TarihHatasi h = DonemKutusunuDenetle(msk_tarih[i]->vbText(), core::oturum().OgretimYili);
    if (h.bos())
        return true;
    mesaj(h, this);
    return false;
}

// A blank list date is accepted and only a filled-in wrong one refused. The focus is left to the
// callers: RaporHazirla sets it at once, eventFilter through the event queue.
bool Lst_Sinif_Devamsizlik::ListeTarihiniDenetle()
{
    if (wliste_tarihi->isBlank() || core::TarihKontrol(wliste_tarihi->vbText()))
        return true;
    sys::msgBox(kYanlisTarih, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Yanlış Tarih"), this);
    return false;
}

// The checks that need no database come first: period, list date, listed rows, ticked rows. The
// period is read from the boxes again, because the rows may come from NumaraAra, which never looks
// at it. The caller gets ownership of the report.
std::unique_ptr<rpt::Report> Lst_Sinif_Devamsizlik::RaporHazirla()
{
    const core::Oturum& o = core::oturum();
    const GunAraligiSonucu d = DonemAraligi(msk_tarih[0]->vbText(), msk_tarih[1]->vbText(), o.OgretimYili);
    if (!d.hata.bos()) {
        mesaj(d.hata, this);
        return nullptr;
    }
    if (!ListeTarihiniDenetle()) {
        wliste_tarihi->setFocus();
        return nullptr;
    }
    const grid::Grid& g = secim();
    // An empty grid and a grid without ticks get different messages, so the user knows whether to
    // list again or just to tick.
    if (g.maxRows() < 1) {
        sys::msgBox(QStringLiteral(" Uygun Bir Öğrenci Bulunamamıştır!"), sys::vbOKOnly, sys::programTitle(), this);
        return nullptr;
    }
    const QList<QStringList> satirlar = ListeSatirlari(g);
    if (satirlar.isEmpty()) {
        sys::msgBox(QStringLiteral("Lütfen Uygun Bir Öğrenci Seçiniz !"), sys::vbOKOnly, sys::programTitle(), this);
        return nullptr;
    }
    const bool detayli = opDetayli->isChecked();
    const Gun gun = OkunanGun(o.TamGun, yoklama_ == 2 ? Gun::Oglen : Gun::Sabah);
    // A count that fails prints nothing: the grids are replaced only after it.
    Sayim sayim;
    // The return value is kept because an untouched sayim looks the same as a count that found
    // nothing.
    const bool tamam = core::KomutCalistir(QStringLiteral("DevamsizliklariSay"), [&] {
        forms::Hourglass kum;
        db::Database dosya = DevamDeposu::ArsivModuDosyasi();
        sayim = DevamsizliklariSay(ToplamVerileriniOku(dosya, IsaretliNumaralar(g), gun), d.ilk, d.son,
                                   o.OgretimYili, satirlar);
    });
    if (!tamam)
        return nullptr;
    // The grids are members and not locals because the report is shown after this method has
    // returned and still needs them.
    TabloyuGrideYaz(vspSinifDevamLst, sayim.liste, kListeKolonSayisi);
    QList<QStringList> gunler;
    for (const SayimGunu& s : sayim.gunler)
        gunler.append({QString::number(s.satir), s.tarih, s.aciklama});
    // The day grid is filled for both kinds of list, the detail grid further down only for the
    // detailed one.
    TabloyuGrideYaz(vaSpread1, gunler, 3);
    const QString tarih = wliste_tarihi->value();
    // The flag is true when the room box holds more than blanks; it is the one thing the summary
    // layout is told about the place filter.
    if (!detayli)
        return rpt::make<ToplamDevamsizlikRaporu>(vspSinifDevamLst, tarih,
                                                  !cmb_binano_katno[2]->currentText().trimmed().isEmpty());
    TabloyuGrideYaz(vaSpread3, DetayTablosunuDoldur(sayim.liste, sayim.gunler), kDetayKolonSayisi);
    return rpt::make<ToplamDevamsizlikDetayRaporu>(vaSpread3, tarih);
}

// r keeps the report alive for the whole of showReport and frees it on return. A null needs no
// message here.
void Lst_Sinif_Devamsizlik::Command2_Click()
{
    auto r = RaporHazirla();
    if (r)
        rpt::showReport(*r, this);
}

// Returning true consumes a key, so neither the box nor the dialog sees it; otherwise Enter could
// press a default button. Focus events are only watched and always go on to the base class.
bool Lst_Sinif_Devamsizlik::eventFilter(QObject* nesne, QEvent* olay)
{
    // 0 or 1 is the index of a period box and -1 stands for any other widget, so the focus
    // branches test for wliste_tarihi separately.
    const int tarihKutusu = nesne == msk_tarih[0] ? 0 : nesne == msk_tarih[1] ? 1 : -1;
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool enter = enterTusu(tus);
        // A typed place may raise no activated signal, so Enter refills the dependent list here,
        // just as choosing from the list does.
        if (enter && nesne == cmb_binano_katno[0]) { KatListesiDoldur(); focusNextChild(); return true; }
        if (enter && nesne == cmb_binano_katno[1]) { OdaListesiDoldur(); focusNextChild(); return true; }
        if (enter && nesne == cmb_binano_katno[2]) { focusNextChild(); return true; }
        if (nesne == w_baslangic && (enter || tus == Qt::Key_Down)) { w_bitis->setFocus(); return true; }
        if (nesne == w_bitis && tus == Qt::Key_Up) { w_baslangic->setFocus(); return true; }
        if (nesne == Numara_Gir && enter) { NumaraAra(); return true; }
        if (tarihKutusu >= 0 && enter) {
            // Enter checks as leaving does; the focus stays in the box.
            denetleniyor_ = true;
            // A message box takes the focus from the date box. With denetleniyor_ set, that
            // FocusOut is ignored; without it the same text would be checked and refused a second
            // time.
            tarihkontrol(tarihKutusu);
            denetleniyor_ = false;
            msk_tarih[tarihKutusu]->setFocus();
            return true;
        }
    } else if (olay->type() == QEvent::FocusIn && (tarihKutusu >= 0 || nesne == wliste_tarihi)) {
        auto* kutu = static_cast<forms::DateBox*>(nesne);
        // The filter runs before the box handles its own focus event, which could undo a selection
        // made now. The queued call comes after that, and is dropped if the box is destroyed
        // first.
        QMetaObject::invokeMethod(kutu, [kutu] { kutu->selectAll(); }, Qt::QueuedConnection);
    } else if (olay->type() == QEvent::FocusOut && (tarihKutusu >= 0 || nesne == wliste_tarihi) && isVisible() &&
               !denetleniyor_) {
        // Leaving the box checks it; a refused box takes the focus back. A
        // message box taking the focus is not a leaving.
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        // Changing to another window or opening a popup, such as a context menu, takes the focus
        // only for a while, so half-typed dates are not refused then.
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason) {
            auto* kutu = static_cast<forms::DateBox*>(nesne);
            denetleniyor_ = true;
            const bool gecti = tarihKutusu < 0 ? ListeTarihiniDenetle() : tarihkontrol(tarihKutusu);
            denetleniyor_ = false;
            // The focus is still on its way to the next widget here, so taking it back at once
            // could be overridden. The queued call runs when the change is complete.
            if (!gecti)
                QMetaObject::invokeMethod(kutu, [kutu] { kutu->setFocus(); }, Qt::QueuedConnection);
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace attendance
