/*
 * Builds the dialog that lists students and blanks the roll-call codes of the ticked ones between
 * two dates. The type combo, buildings, floors and rooms form a chain: a choice refills the level
 * below and empties the grid. Two ways of listing, by filter and by single number, write to that
 * same grid, and the deletion takes its students from the ticked grid rows, not from the filter
 * boxes. veri_ answers the lookups and can be null, so the loaders test it after clearing; the
 * deletion opens its own database handle. eventFilter adds the keyboard path and the date checks.
 */
#include "attendance/ui/frmTopluDevamsizlikIptali.h"

#include "attendance/DevamDeposu.h"
#include "attendance/TopluDevamsizlikIptali.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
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

namespace attendance {

namespace {

// Shared by the two date checks, the one on Enter in eventFilter and the one on leaving a box in
// tarihDenetle.
const QString kYanlisTarih = QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.");

}  // namespace

// No tab order is set here, so focusNextChild walks the controls in the order they are created;
// moving a creation line changes where Enter leads.
frmTopluDevamsizlikIptali::frmTopluDevamsizlikIptali(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("TOPLU DEVAMSIZLIK İPTALİ"));
    setClientSizeTwips(11520, 8160);
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
    };
    etiket(this, QStringLiteral(" Oda Türü"), 120, 160, 1500);
    Cmb_Tur = new QComboBox(this);
    placeTwips(Cmb_Tur, 1680, 120, 2200, 315);
    // The array index is the level in the chain: 0 building, 1 floor, 2 room. The loaders and
    // eventFilter rely on it. The tops come out at 520, 920 and 1320 twips.
    const char* adlar[] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        etiket(this, QString::fromUtf8(adlar[i]), 120, 560 + i * 400, 1500);
        cmb_binano_katno[i] = new QComboBox(this);
        cmb_binano_katno[i]->setEditable(true);
        placeTwips(cmb_binano_katno[i], 1680, 520 + i * 400, 2200, 315);
    }
    etiket(this, QStringLiteral(" Baş.Kons. No"), 4200, 160, 1800);
    w_baslangic = new QLineEdit(this);
    placeTwips(w_baslangic, 6060, 120, 1300, 315);
    etiket(this, QStringLiteral(" Bitiş Kons. No "), 4200, 560, 1800);
    w_bitis = new QLineEdit(this);
    placeTwips(w_bitis, 6060, 520, 1300, 315);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Seç (F10)"), this);
    placeTwips(Cmd_Bas_Goster, 7440, 100, 2000, 360);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Seç (F10)"), this);
    placeTwips(Cmd_Bit_Goster, 7440, 500, 2000, 360);
    Cmd_Goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
    placeTwips(Cmd_Goster, 6060, 1000, 2000, 460);
    auto* numaraFrame = new QGroupBox(QStringLiteral("Numara ile arama"), this);
    placeTwips(numaraFrame, 9600, 60, 1800, 1300);
    etiket(numaraFrame, QStringLiteral("Öğrenci Numarası"), 120, 300, 1560);
    Numara_Gir = new QLineEdit(numaraFrame);
    Numara_Gir->setMaxLength(8);
    placeTwips(Numara_Gir, 120, 660, 1560, 315);

    auto* ogrFrame = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(ogrFrame, 120, 1740, 11280, 4860);
    vaSpread2 = new grid::GridView(ogrFrame);
    placeTwips(vaSpread2, 120, 260, 11040, 4480);
    grid::Grid& g = liste();
    rooms::ListeGridiniHazirla(g);
    const char* basliklar[12] = {"Seç", "Konaklik No", "Okul No", "Öğrenci Adı", "Öğrenci Soyadı", "Bina No",
                                 "Kat No", "Oda No", "yatakno", "Etüt No", "Dolap No", "Sınıf"};
    for (int c = 1; c <= 12; ++c)
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
    // Column 1 is the tick box, set after the shared grid set-up so that these settings are the
    // last word. liste_al_Click reads a tick as the text "1" and the boarding number from column
    // 2, so the column order must stay.
    g.setColHidden(1, false);
    g.setColWidth(1, 4);
    g.setKind(-1, 1, grid::CellKind::Check);
    g.setLocked(-1, 1, false);

    auto* devamFrame = new QGroupBox(QStringLiteral("Devamsızlık"), this);
    placeTwips(devamFrame, 120, 6720, 5400, 1300);
    etiket(devamFrame, QStringLiteral(" Başlangıç Tarihi"), 120, 340, 1800);
    wBas_tarihi = new forms::DateBox(devamFrame);
    placeTwips(wBas_tarihi, 1980, 300, 1400, 315);
    etiket(devamFrame, QStringLiteral(" Bitiş Tarihi"), 120, 780, 1800);
    wBit_tarihi = new forms::DateBox(devamFrame);
    placeTwips(wBit_tarihi, 1980, 740, 1400, 315);
    liste_al = new QPushButton(QStringLiteral("Devamsızlıkları İptal Et"), this);
    placeTwips(liste_al, 5760, 7260, 3000, 600);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 9800, 7260, 1500, 600);
    setEscapeButton(Cmd_Cikis);

    // Digits only, and with the length limit above at most 8 of them. The two range boxes have no
    // such validator; their text goes straight to SinirOku.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    Numara_Gir->setValidator(rakam);

    // activated fires on a user's choice, not when code changes the index, so clearing and
    // refilling the combos in the loaders does not set off the chain again.
    connect(Cmb_Tur, &QComboBox::activated, this, [this] { BinaListesiDoldur(); });
    connect(cmb_binano_katno[0], &QComboBox::activated, this, [this] { KatListesiDoldur(); focusNextChild(); });
    connect(cmb_binano_katno[1], &QComboBox::activated, this, [this] { OdaListesiDoldur(); focusNextChild(); });
    connect(cmb_binano_katno[2], &QComboBox::activated, this, [this] { focusNextChild(); });
    // Each change of the first number overwrites the last, so a single student needs one entry and
    // a range needs its end entered second. A number set by the picker is copied the same way.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) { w_bitis->setText(t); });
    // A result of 0 means no student was picked and leaves the box as it was. The connections
    // below copy this lambda, because the local one ends with the constructor.
    auto sec = [this](QLineEdit* kutu) {
        const qint64 no = rooms::OgrenciSec(this);
        if (no != 0)
            kutu->setText(QString::number(no));
    };
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this, sec] { sec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this, sec] { sec(w_bitis); });
    connect(Cmd_Goster, &QPushButton::clicked, this, &frmTopluDevamsizlikIptali::Cmd_Goster_Click);
    connect(Numara_Gir, &QLineEdit::returnPressed, this, &frmTopluDevamsizlikIptali::NumaraIleAra);
    connect(liste_al, &QPushButton::clicked, this, &frmTopluDevamsizlikIptali::liste_al_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    for (QObject* o : std::initializer_list<QObject*>{cmb_binano_katno[0], cmb_binano_katno[1], cmb_binano_katno[2],
                                                     w_baslangic, w_bitis, wBas_tarihi, wBit_tarihi})
        o->installEventFilter(this);

    const QString bugun = core::TarihMetni(sys::clock().today());
    wBas_tarihi->setVbText(bugun);
    wBit_tarihi->setVbText(bugun);
    // The combo is filled before the first load because yatakhane() reads its text. Setting the
    // index emits no activated signal, hence the direct call to BinaListesiDoldur below.
    Cmb_Tur->addItems({rooms::kYatakhane, rooms::kEtutSalonu});
    Cmb_Tur->setCurrentIndex(0);
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        // If opening the file fails, the assignment does not happen and veri_ stays null, which is
        // the case the early returns in the loaders cover.
        veri_ = std::make_unique<rooms::OdaListesi>(DevamDeposu::ArsivModuDosyasi());
        BinaListesiDoldur();
    });
}

// Defined here, where rooms::OdaListesi is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
frmTopluDevamsizlikIptali::~frmTopluDevamsizlikIptali() = default;

grid::Grid& frmTopluDevamsizlikIptali::liste() const { return *vaSpread2->grid(); }

// Compares with the same constant that filled the combo, so the study-hall entry gives false.
bool frmTopluDevamsizlikIptali::yatakhane() const { return Cmb_Tur->currentText() == rooms::kYatakhane; }

// Top of the chain: a new type makes all three lower choices and the listed students obsolete, so
// they go before anything is read.
void frmTopluDevamsizlikIptali::BinaListesiDoldur()
{
    for (auto* c : cmb_binano_katno)
        c->clear();
    liste().setMaxRows(0);
    if (!veri_)
        return;
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        cmb_binano_katno[0]->addItems(veri_->Binalar(yatakhane()));
        // Adding items to an empty combo selects the first one. Index -1 undoes this, so no
        // building becomes a filter without the user choosing it.
        cmb_binano_katno[0]->setCurrentIndex(-1);
    });
}

// The room list depends on the building too, so it is emptied together with the floors and filled
// again once a floor is chosen.
void frmTopluDevamsizlikIptali::KatListesiDoldur()
{
    cmb_binano_katno[1]->clear();
    cmb_binano_katno[2]->clear();
    liste().setMaxRows(0);
    if (!veri_)
        return;
    core::KomutCalistir(QStringLiteral("Secondcombo"), [this] {
        cmb_binano_katno[1]->addItems(veri_->Katlar(cmb_binano_katno[0]->currentText().trimmed(), yatakhane()));
        cmb_binano_katno[1]->setCurrentIndex(-1);
    });
}

void frmTopluDevamsizlikIptali::OdaListesiDoldur()
{
    cmb_binano_katno[2]->clear();
    // Rows listed under the former floor must not keep their ticks, since the deletion acts on
    // whatever the grid holds.
    liste().setMaxRows(0);
    if (!veri_)
        return;
    core::KomutCalistir(QStringLiteral("ThirdCombo"), [this] {
        cmb_binano_katno[2]->addItems(veri_->Odalar(cmb_binano_katno[0]->currentText().trimmed(),
                                                    cmb_binano_katno[1]->currentText().trimmed(), yatakhane()));
        cmb_binano_katno[2]->setCurrentIndex(-1);
    });
}

void frmTopluDevamsizlikIptali::Cmd_Goster_Click()
{
    // Nothing of an earlier listing stays, whatever happens below.
    liste().setMaxRows(0);
    if (!veri_)
        return;
    core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [this] {
        forms::Hourglass kum;
        // The combos are read by their text, not their index, so a value typed by hand filters as
        // well as one picked from the list.
        rooms::ListeFiltresi f;
        f.yatakhane = yatakhane();
        f.bina = cmb_binano_katno[0]->currentText();
        f.kat = cmb_binano_katno[1]->currentText();
        f.oda = cmb_binano_katno[2]->currentText();
        f.baslangic = rooms::SinirOku(w_baslangic->text());
        f.bitis = rooms::SinirOku(w_bitis->text());
        rooms::ListeyiGrideYaz(liste(), f.yatakhane ? veri_->YatakhaneListesi(f) : veri_->EtutListesi(f));
    });
}

// Finds one student by number alone; type, room and range are not consulted. With no match the
// grid stays empty, as it was cleared first.
void frmTopluDevamsizlikIptali::NumaraIleAra()
{
    liste().setMaxRows(0);
    if (!veri_)
        return;
    core::KomutCalistir(QStringLiteral("Numara_Gir"), [this] {
        const auto s = veri_->NumaraIleBul(rooms::SinirOku(Numara_Gir->text()));
        if (!s) {
            sys::msgBox(QStringLiteral("Bu Numarada Öğrenci Yok !"));
            return;
        }
        rooms::ListeyiGrideYaz(liste(), {*s});
    });
}

// The order is write right, dates, confirmation, ticks, then the write, so a refusal at any step
// leaves the file untouched.
void frmTopluDevamsizlikIptali::liste_al_Click()
{
    if (!core::YazmaYetkisiniSor(dugum_, this))
        return;
    const IptalTarihleri t =
        IptalTarihleriniOku(wBas_tarihi->vbText(), wBit_tarihi->vbText(), core::oturum().OgretimYili);
    if (!t.hata.isEmpty()) {
        // An error without a title is shown as an exclamation under the program title, one with a
        // title as critical. basHatali then sends the focus to the date that has to be corrected.
        if (t.baslik.isEmpty())
            sys::msgBox(t.hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        else
            sys::msgBox(t.hata, sys::vbOKOnly | sys::vbCritical, t.baslik, this);
        (t.basHatali ? wBas_tarihi : wBit_tarihi)->setFocus();
        return;
    }
    if (sys::msgBox(QStringLiteral("Belirtilen Öğrencilerin Belirtilen Tarih Aralığındaki Devamsızlıkları "
                                   "Silinecektir!...\r\nDevam etmek istiyormusunuz ?"),
                    sys::vbYesNo, QStringLiteral("DİKKAT"), this)
        != sys::vbYes)
        return;
    grid::Grid& g = liste();
    QList<qint64> numaralar;
    // Grid rows count from 1. If rows with numbers 12, 15 and 20 have the first and last ticked,
    // the list becomes 12, 20. With no tick the method ends without opening the file.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 1).trimmed() == QLatin1String("1"))
            numaralar << rooms::SinirOku(g.text(r, 2));
    if (numaralar.isEmpty())
        return;
    int degisen = 0;
    // The handle lives inside the lambda and is gone before the result is shown. On failure tamam
    // is false and no count is reported.
    const bool tamam = core::KomutCalistir(QStringLiteral("DevamsizlikIptalEt"), [&] {
        forms::Hourglass kum;
        db::Database dosya = DevamDeposu::ArsivModuDosyasi();
        degisen = DevamsizliklariIptalEt(dosya, numaralar, t.bas, t.bit);
    });
    if (tamam)
        sys::msgBox(IptalSonucMetni(degisen), sys::vbOKOnly | sys::vbInformation, sys::programTitle(), this);
}

void frmTopluDevamsizlikIptali::tarihDenetle(forms::DateBox* kutu)
{
    // A blank box may be left. The visibility test keeps the message from appearing when the box
    // loses focus because the dialog is being hidden.
    if (!kutu->isBlank() && !core::TarihKontrol(kutu->vbText()) && isVisible()) {
        sys::msgBox(kYanlisTarih, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Yanlış Tarih"), this);
        // Queued because this runs inside the focus-out event: focus set at once could be
        // overridden by the change still in progress.
        QMetaObject::invokeMethod(kutu, [kutu] { kutu->setFocus(); }, Qt::QueuedConnection);
    }
}

// Returning true consumes the key. An Enter passed on could reach the dialog and press its default
// button.
bool frmTopluDevamsizlikIptali::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
        // Enter after typing does what a pick from the list does: it refills the next level, then
        // moves on.
        if (enter && nesne == cmb_binano_katno[0]) { KatListesiDoldur(); focusNextChild(); return true; }
        if (enter && nesne == cmb_binano_katno[1]) { OdaListesiDoldur(); focusNextChild(); return true; }
        if (enter && nesne == cmb_binano_katno[2]) { focusNextChild(); return true; }
        if (nesne == w_baslangic && (enter || tus == Qt::Key_Down)) { w_bitis->setFocus(); return true; }
        if (nesne == w_bitis && tus == Qt::Key_Up) { w_baslangic->setFocus(); return true; }
        // Enter in the last range box is swallowed on purpose of the key path: it neither moves
        // the focus nor starts the listing.
        if (nesne == w_bitis && enter) return true;
        if (tus == Qt::Key_F10 && nesne == w_baslangic) { Cmd_Bas_Goster->click(); return true; }
        if (tus == Qt::Key_F10 && nesne == w_bitis) { Cmd_Bit_Goster->click(); return true; }
        if (enter && (nesne == wBas_tarihi || nesne == wBit_tarihi)) {
            auto* kutu = static_cast<forms::DateBox*>(nesne);
            // A valid date moves the focus on, which also raises the focus-out branch below and
            // copies the first date to the second.
            if (core::TarihKontrol(kutu->vbText())) {
                focusNextChild();
            } else {
                sys::msgBox(kYanlisTarih, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Yanlış Tarih"), this);
                kutu->setFocus();
            }
            return true;
        }
    } else if (olay->type() == QEvent::FocusIn && (nesne == wBas_tarihi || nesne == wBit_tarihi)) {
        auto* kutu = static_cast<forms::DateBox*>(nesne);
        // Queued so that the selection is made after the focus event, and a mouse click that
        // caused it, have been handled.
        QMetaObject::invokeMethod(kutu, [kutu] { kutu->selectAll(); }, Qt::QueuedConnection);
    } else if (olay->type() == QEvent::FocusOut && (nesne == wBas_tarihi || nesne == wBit_tarihi)) {
        tarihDenetle(static_cast<forms::DateBox*>(nesne));
        // The last day follows the first each time the first box is left.
        if (nesne == wBas_tarihi)
            wBit_tarihi->setVbText(wBas_tarihi->vbText());
    }
    // Focus events are passed on as well, so the date boxes still do their own focus handling.
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace attendance
