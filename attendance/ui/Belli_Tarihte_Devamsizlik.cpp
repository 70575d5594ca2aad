/*
 * Shows a dialog that lists chosen students' absences between two dates in a grid and passes that
 * grid on to a printed report. The constructor builds and connects the widgets, then loads the
 * building list. Command5_Click checks the period, gathers the filters, scans the archive mode's
 * file and refills the grid. RaporHazirla works from that same grid, so a listing has to be made
 * before there is anything to print. The period boxes are checked in eventFilter, where
 * denetleniyor_ keeps a message box from starting a second check.
 */
#include "attendance/ui/Belli_Tarihte_Devamsizlik.h"

#include "attendance/DevamDeposu.h"
#include "attendance/TarihlerArasiDevamsizlik.h"
#include "attendance/TarihlerArasiDevamsizlikRaporu.h"
#include "attendance/ui/TarihlerArasiEkrani.h"
#include "common/OgrenciSecimi.h"
#include "core/Hata.h"
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"
#include "core/Programlar.h"
#include "core/Tarih.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OdaListesi.h"
#include "rooms/OnayVeSecim.h"

#include <QCheckBox>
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

// Both the approval dialog and the preparation in the constructor get this name together with
// dugum_, so the two calls have to stay in step.
const QString kListe = QStringLiteral("ar_tarihler_arasi_devamsizlik");
// The grid's colour while it has the focus (&HFFDCA4).
constexpr quint32 kOdakRengi = 0xFFDCA4;

}  // namespace

// Each widget gets a parent, so Qt deletes it with the dialog and the raw member pointers need no
// delete.
Belli_Tarihte_Devamsizlik::Belli_Tarihte_Devamsizlik(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Belli_Tarihte_Devamsizlik"));
    setWindowTitle(core::BaslikaSurumEkle(QStringLiteral("İki Tarih Arası Devamsızlık Listesi")));
    setClientSizeTwips(11640, 8400);
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
    };
    etiket(this, QStringLiteral("Liste Tarihi"), 120, 160, 1500);
    wliste_tarihi = new QLineEdit(this);
    placeTwips(wliste_tarihi, 1680, 120, 1400, 315);
    const char* tarihAdlari[2] = {"Başlama Tarihi", "Bitiş Tarihi"};
    for (int i = 0; i < 2; ++i) {
        // The label sits 40 twips below the top of its box so that the two texts line up: 560 and
        // 520 in the first row, 960 and 920 in the second.
        etiket(this, QString::fromUtf8(tarihAdlari[i]), 120, 560 + i * 400, 1500);
        msk_tarih[i] = new forms::DateBox(this);
        placeTwips(msk_tarih[i], 1680, 520 + i * 400, 1400, 315);
    }
    // Index 0 is the building, 1 the floor and 2 the room; the fill methods, the filter and the
    // key handling rely on this order. The boxes are editable, so they may hold a text that is not
    // in the list, and the code reads currentText instead of the index.
    const char* yerAdlari[3] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        etiket(this, QString::fromUtf8(yerAdlari[i]), 3300, 160 + i * 400, 1100);
        cmb_binano_katno[i] = new QComboBox(this);
        cmb_binano_katno[i]->setEditable(true);
        placeTwips(cmb_binano_katno[i], 4440, 120 + i * 400, 1500, 315);
    }
    etiket(this, QStringLiteral(" Başlangıç Kons. No"), 6120, 160, 1800);
    w_baslangic = new QLineEdit(this);
    placeTwips(w_baslangic, 7980, 120, 1100, 315);
    etiket(this, QStringLiteral(" Bitiş Kons. No "), 6120, 560, 1800);
    w_bitis = new QLineEdit(this);
    placeTwips(w_bitis, 7980, 520, 1100, 315);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bas_Goster, 9180, 100, 2300, 360);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bit_Goster, 9180, 500, 2300, 360);

    auto* turler = new QGroupBox(QStringLiteral("Hangi Devamsızlıklar"), this);
    placeTwips(turler, 120, 1360, 7200, 1240);
    // Position i must mean the same kind here, in kutuAdlari and in TurSecimi::turler, because
    // secim() copies the boxes by index.
    const char* turAdlari[10] = {"Özürsüz (Devamsız)", "Evci", "Mazeret", "Raporlu", "İzinli",
                                 "Nöbetçi", "Cezalı", "Sevkli", "Faaliyet", "Geç"};
    const char* kutuAdlari[10] = {"Chk_D", "Chk_E", "Chk_M", "Chk_R", "Chk_I",
                                  "Chk_N", "Chk_C", "Chk_S", "Chk_F", "Chk_G"};
    // Four columns; the first is wider for "Özürsüz (Devamsız)".
    const int solKenar[4] = {120, 2440, 3960, 5480};
    const int genislik[4] = {2300, 1500, 1500, 1500};
    // Filled row by row: i = 9 gives column 1 and row 2, so left 2440 and top 280 + 2 * 300 = 880.
    // "Tümü" then takes the next free cell, column 2 of the same row.
    for (int i = 0; i < 10; ++i) {
        Chk[i] = new QCheckBox(QString::fromUtf8(turAdlari[i]), turler);
        Chk[i]->setObjectName(QString::fromUtf8(kutuAdlari[i]));
        placeTwips(Chk[i], solKenar[i % 4], 280 + (i / 4) * 300, genislik[i % 4], 280);
    }
    Chk_Tumu = new QCheckBox(QStringLiteral("Tümü"), turler);
    Chk_Tumu->setObjectName(QStringLiteral("Chk_Tumu"));
    placeTwips(Chk_Tumu, solKenar[2], 880, genislik[2], 280);
    // This does not tick the ten kind boxes: their handler listens to clicked, which setChecked
    // does not emit. The screen therefore opens with tumu true and all ten kinds false.
    Chk_Tumu->setChecked(true);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    placeTwips(siralama, 7440, 1360, 2700, 1240);
    opAd = new QRadioButton(QStringLiteral("Ada Göre"), siralama);
    placeTwips(opAd, 120, 280, 2500, 280);
    opSoyad = new QRadioButton(QStringLiteral("Soyada Göre"), siralama);
    placeTwips(opSoyad, 120, 580, 2500, 280);
    opNumara = new QRadioButton(QStringLiteral("Konaklik Numaraya Göre"), siralama);
    placeTwips(opNumara, 120, 880, 2500, 280);
    opNumara->setChecked(true);
    // Two lines: the button keeps its place beside the sort frame.
    Command5 = new QPushButton(QStringLiteral("Öğrenci\n&Göster"), this);
    placeTwips(Command5, 10260, 1400, 1260, 560);
    Command4 = new QPushButton(QStringLiteral("Tümü İş&aretli"), this);
    placeTwips(Command4, 10260, 2040, 1260, 560);

    vaSpread2 = new grid::GridView(this);
    placeTwips(vaSpread2, 120, 2720, 11400, 4900);
    // liste() goes through vaSpread2, so it may be called only once the view exists.
    grid::Grid& g = liste();
    const char* const basliklar[9] = {"Seç", "Kons. No", "Okul No", "Öğr. Adı", "Öğr. Soyadı", "Tarih", "S", "Ö", "Sınıf"};
    TarihlerArasiIzgarasi(g, basliklar);
    g.setKind(-1, 1, grid::CellKind::Check);
    // Grid columns count from 1, so 7 is "S" and 8 is "Ö". In full-day mode one code column is
    // enough: 8 is hidden, and 7 is renamed and made wider to hold its longer heading.
    if (core::oturum().TamGun) {
        g.setColHidden(8, true);
        g.setColWidth(7, 7);
        g.setHeaderText(7, QStringLiteral("Tam gün"));
    } else {
        g.setColWidth(7, 3);
        g.setColWidth(8, 3);
    }

    // The bottom buttons are made by a shared helper; the members must be set from its result
    // before the connects below use them.
    const AltDugmeler alt = TarihlerArasiAltDugmeleri(*this);
    Command6 = alt.onay;
    Command2 = alt.liste;
    cmd_cikis = alt.cikis;

    connect(Chk_Tumu, &QCheckBox::clicked, this, [this](bool on) {
        for (QCheckBox* c : Chk)
            c->setChecked(on);
    });
    // activated comes only from the user's choice, so clearing and filling a list in code does not
    // set off another refill.
    connect(cmb_binano_katno[0], &QComboBox::activated, this, [this] { KatListesiDoldur(); });
    connect(cmb_binano_katno[1], &QComboBox::activated, this, [this] { OdaListesiDoldur(); });
    connect(wliste_tarihi, &QLineEdit::editingFinished, this, &Belli_Tarihte_Devamsizlik::ListeTarihiKontrol);
    // One student needs only one entry: typing 120 as the start makes the end 120 too. For a range
    // the end has to be entered last, since a later change of the start overwrites it.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) { w_bitis->setText(t); });
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_bitis); });
    connect(Command5, &QPushButton::clicked, this, &Belli_Tarihte_Devamsizlik::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &Belli_Tarihte_Devamsizlik::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Belli_Tarihte_Devamsizlik::Command2_Click);
    connect(Command6, &QPushButton::clicked, this,
            [this] { rooms::OnayDialogu(this, dugum_, kListe, 1); });
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Keys: the list date moves on with Enter or Down and back with Up; the
    // period boxes, the place lists and the number range have their own
    // moves (eventFilter); the grid takes Enter as a move along the row.
    forms::installEnterNavigation({wliste_tarihi});
    // The casts give the braced list a single element type; without them the loop would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(msk_tarih[0]), static_cast<QWidget*>(msk_tarih[1]),
                       static_cast<QWidget*>(cmb_binano_katno[0]), static_cast<QWidget*>(cmb_binano_katno[1]),
                       static_cast<QWidget*>(cmb_binano_katno[2]), static_cast<QWidget*>(w_baslangic)})
        w->installEventFilter(this);
    connect(&g, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        if (e->vk != 13) return;
        IzgaradaEnter(liste());
        e->vk = 0;
    });
    // The handler may keep g by reference after the constructor has ended, because g itself is the
    // sender: without the grid nothing calls it.
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, kOdakRengi); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });

    wliste_tarihi->setText(core::TarihMetni(sys::clock().today()));
    core::KomutCalistir(QStringLiteral("Form_Load"), [this] {
        // If opening the file throws, veri_ stays null; the two fill methods test for that before
        // they read from it.
        veri_ = std::make_unique<rooms::OdaListesi>(DevamDeposu::ArsivModuDosyasi());
        cmb_binano_katno[0]->addItems(veri_->Binalar(true));
        // Qt selects the first item when an empty combo box is filled. Index -1 undoes this, so
        // the screen opens with no building chosen.
        cmb_binano_katno[0]->setCurrentIndex(-1);
    });
    rooms::OnaylariHazirla(dugum_, kListe, 1);
    // The screen opens in the first period box.
    msk_tarih[0]->setFocus();
}

void Belli_Tarihte_Devamsizlik::IzgaradaEnter(grid::Grid& g)
{
    // Along the row, and from the last code column to the next row.
    const int r = g.activeRow(), c = g.activeCol();
    // Enter in column 7 runs down the column: (3, 7) goes to (4, 7), not to the start of row 4. In
    // the last row the cell stays where it is, as it does in the last column.
    if (c == 7) {
        if (r < g.maxRows()) g.setActiveCell(r + 1, c);
    } else if (c < g.maxCols()) {
        g.setActiveCell(r, c + 1);
    }
}

// Works in two stages: first the text of box i alone, then the school-year check over both boxes.
// True means that the focus may leave the box.
bool Belli_Tarihte_Devamsizlik::DonemKutusuDenetle(int i, bool enter)
{
    const QString ogretimYili = core::oturum().OgretimYili;
    // The school-year check of both boxes, the first box first; only the
    // first refusal is shown. A box that holds no date is its own box's
    // business and is passed over here.
    const auto okulYili = [&] {
        for (int k : {0, 1}) {
            const DonemHatasi h = DonemKutusuHatasi(msk_tarih[k]->value(), k == 0, ogretimYili);
            // An error with a title is the kind that says a box holds no date, so it is skipped
            // here; one without a title is a school-year refusal.
            if (h.metin.isEmpty() || !h.baslik.isEmpty()) continue;
            sys::msgBox(h.metin, sys::vbOKOnly, sys::programTitle(), this);
            return false;
        }
        return true;
    };
    forms::DateBox* kutu = msk_tarih[i];
    const bool bos = kutu->value().isEmpty();
    if (bos && !enter)
        return true;  // an empty box may be left
    if (bos || !core::TarihKontrol(kutu->value().trimmed())) {
        // Enter wants a date; after the message the school-year check runs
        // once more and says what it finds.
        sys::msgBox(QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz."),
                    sys::vbOKOnly | sys::vbCritical, QStringLiteral("Yanlış Tarih"), this);
        // The result is dropped on purpose: the answer is false already, and the call is made only
        // for the message it may show.
        if (enter) okulYili();
        return false;
    }
    // Since both boxes are looked at, a correct start date can still be refused because of an end
    // date outside the school year.
    return okulYili();
}

// Returning true swallows a key, so Enter does not also reach the dialog and press its default
// button. Focus events are only watched and go on to the base class, so the box still handles them
// itself.
bool Belli_Tarihte_Devamsizlik::eventFilter(QObject* nesne, QEvent* olay)
{
    // -1 stands for an object that is not a period box; test it before using the value as an index
    // into msk_tarih.
    const int tarihKutusu = nesne == msk_tarih[0] ? 0 : nesne == msk_tarih[1] ? 1 : -1;
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        // Enter with Alt or Ctrl is left to the normal handling; Shift+Enter counts as Enter.
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        // A building typed by hand need not have sent activated, so Enter refills the floor list
        // itself, before the focus moves on to it.
        if (enter && nesne == cmb_binano_katno[0]) { KatListesiDoldur(); forms::moveFocus(cmb_binano_katno[0], true); return true; }
        if (enter && nesne == cmb_binano_katno[1]) { OdaListesiDoldur(); forms::moveFocus(cmb_binano_katno[1], true); return true; }
        if (enter && nesne == cmb_binano_katno[2]) { forms::moveFocus(cmb_binano_katno[2], true); return true; }
        if (nesne == w_baslangic && (enter || k->key() == Qt::Key_Down)) { w_bitis->setFocus(); return true; }
        if (tarihKutusu >= 0 && enter) {
            // A message box takes the focus from the date box, and the FocusOut this causes would
            // run the check again inside the first one. The flag is cleared before the focus is
            // moved, so an ordinary move still passes through the leaving check.
            denetleniyor_ = true;
            const bool gecti = DonemKutusuDenetle(tarihKutusu, true);
            denetleniyor_ = false;
            if (gecti)
                forms::moveFocus(msk_tarih[tarihKutusu], true);
            else
                msk_tarih[tarihKutusu]->setFocus();
            return true;
        }
    } else if (olay->type() == QEvent::FocusIn && tarihKutusu >= 0) {
        auto* kutu = msk_tarih[tarihKutusu];
        // The filter runs before the box handles its own FocusIn, which could undo a selection
        // made now. The queued call selects the text afterwards, and Qt drops it if the box has
        // been deleted by then.
        QMetaObject::invokeMethod(kutu, [kutu] { kutu->selectAll(); }, Qt::QueuedConnection);
    } else if (olay->type() == QEvent::FocusOut && tarihKutusu >= 0 && isVisible() && !denetleniyor_) {
        // Leaving a box checks it (an empty one may be left); a refused box
        // takes the focus back. A message box taking the focus is no leaving.
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason) {
            auto* kutu = msk_tarih[tarihKutusu];
            // Needed here as well: the focus changes around the message box could otherwise start
            // the check anew.
            denetleniyor_ = true;
            const bool gecti = DonemKutusuDenetle(tarihKutusu, false);
            denetleniyor_ = false;
            // The focus is still changing hands while this event is handled, so taking it back
            // waits until the event loop runs again.
            if (!gecti)
                QMetaObject::invokeMethod(kutu, [kutu] { kutu->setFocus(); }, Qt::QueuedConnection);
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

// Defined here because the header only forward-declares OdaListesi, and unique_ptr needs the
// complete type to delete it.
Belli_Tarihte_Devamsizlik::~Belli_Tarihte_Devamsizlik() = default;

grid::Grid& Belli_Tarihte_Devamsizlik::liste() const
{
    return *vaSpread2->grid();
}

TurSecimi Belli_Tarihte_Devamsizlik::secim() const
{
    TurSecimi s;
    s.tumu = Chk_Tumu->isChecked();
    // The kinds are copied even when "Tümü" is ticked, so tumu has to be read along with them: at
    // opening it is the only flag set.
    for (int i = 0; i < kTurSayisi; ++i)
        s.turler[size_t(i)] = Chk[i]->isChecked();
    return s;
}

void Belli_Tarihte_Devamsizlik::KatListesiDoldur()
{
    // Emptied before the null test and the read, so that floors of the building chosen earlier do
    // not stay on show if either one ends the refill.
    cmb_binano_katno[1]->clear();
    if (!veri_)
        return;
    core::KomutCalistir(QStringLiteral("Secondcombo"), [this] {
        cmb_binano_katno[1]->addItems(veri_->Katlar(cmb_binano_katno[0]->currentText().trimmed(), true));
        cmb_binano_katno[1]->setCurrentIndex(-1);
    });
}

// A room list belongs to a building and a floor together, so both texts are read at the moment of
// filling.
void Belli_Tarihte_Devamsizlik::OdaListesiDoldur()
{
    cmb_binano_katno[2]->clear();
    if (!veri_)
        return;
    core::KomutCalistir(QStringLiteral("ThirdCombo"), [this] {
        cmb_binano_katno[2]->addItems(veri_->Odalar(cmb_binano_katno[0]->currentText().trimmed(),
                                                    cmb_binano_katno[1]->currentText().trimmed(), true));
        cmb_binano_katno[2]->setCurrentIndex(-1);
    });
}

void Belli_Tarihte_Devamsizlik::OgrenciSec(QLineEdit* kutu)
{
    // The picker lists the file this screen reads (the archive mode's); what
    // it keeps for other callers comes back afterwards.
    const qint64 no = rooms::OgrenciSec(this, core::oturum().ArsivTuru);
    // A result of 0 leaves the box as it was. Writing to the start box also sends textChanged,
    // which copies the number into the end box.
    if (no != 0)
        kutu->setText(QString::number(no));
}

void Belli_Tarihte_Devamsizlik::Command5_Click()
{
    grid::Grid& g = liste();
    // The grid is emptied before any check. After a refused period or a failed read no older list
    // is left, and RaporHazirla has nothing to print.
    g.setMaxRows(0);
    const core::Oturum& o = core::oturum();
    if (!DonemKutulariGecerli(msk_tarih, o.OgretimYili, this))
        return;
    // The bounds are taken only after both boxes have passed the check above.
    const auto [ilk, son] = DonemSiralari(msk_tarih[0]->vbText(), msk_tarih[1]->vbText());
    rooms::ListeFiltresi f;
    // The place texts may be typed by hand, so blanks at the edges are cut off before they are
    // compared.
    f.bina = cmb_binano_katno[0]->currentText().trimmed();
    f.kat = cmb_binano_katno[1]->currentText().trimmed();
    f.oda = cmb_binano_katno[2]->currentText().trimmed();
    f.baslangic = rooms::SinirOku(w_baslangic->text());
    f.bitis = rooms::SinirOku(w_bitis->text());
    const bool tamGun = o.TamGun;
    // Set again at each listing so that the columns agree with the tamGun value given to the scan.
    g.setColHidden(8, tamGun);
    const bool tamam = core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [&] {
        // Lives until the lambda ends, so the hourglass is gone before the "Uygun Öğrenci Yok"
        // message appears.
        forms::Hourglass kum;
        db::Database dosya = DevamDeposu::ArsivModuDosyasi();
        const QList<TarihlerArasiSatir> satirlar = TarihlerArasiTara(dosya, f, secim(), ilk, son, tamGun, o.OgretimYili);
        // The callback returns the nine texts of one list entry, counted from 0, in the order of
        // the headings. A change of columns has to be made in both places.
        TarihlerArasiSatirlari(g, int(satirlar.size()), [&](int r) {
            const TarihlerArasiSatir& s = satirlar[r];
            return std::array<QString, 9>{s.sec, s.konaklikNo, s.okulNo, s.adi, s.soyadi, s.tarih, s.sabah, s.oglen, s.sinif};
        });
    });
    // tamam separates an empty result from a failed command: after a failure the grid is empty
    // too, but "no student found" would be wrong.
    if (tamam && g.maxRows() == 0)
        sys::msgBox(QStringLiteral("Uygun Öğrenci Yok"), sys::vbOKOnly, QStringLiteral("Uyarı"), this);
    if (g.maxRows() > 0)
        g.setActiveCell(1, 1);
}

void Belli_Tarihte_Devamsizlik::Command4_Click()
{
    // isaret_ is a member so that the mark, "1" at first, outlasts a single click.
    TumunuIsaretle(liste(), isaret_, Command4);
}

bool Belli_Tarihte_Devamsizlik::ListeTarihiKontrol()
{
    // No value means the text was refused, while an empty string is a valid answer and leaves the
    // list without a date.
    const std::optional<QString> tarih = ListeTarihiDuzenle(wliste_tarihi->text());
    if (tarih) {
        // Written only when it differs, because setText moves the cursor to the end and clears the
        // undo history.
        if (*tarih != wliste_tarihi->text())
            wliste_tarihi->setText(*tarih);
        return true;
    }
    sys::msgBox(QStringLiteral("Tarihi yanlış girdiniz."), sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat"),
                this);
    // With the whole text selected, the next key typed replaces the refused date.
    wliste_tarihi->selectAll();
    wliste_tarihi->setFocus();
    return false;
}

std::unique_ptr<TarihlerArasiDevamsizlikRaporu> Belli_Tarihte_Devamsizlik::RaporHazirla()
{
    // Tested before the list date, so an empty grid brings up no date message.
    if (liste().maxRows() < 1)
        return nullptr;
    // A list date that is no date is never printed.
    if (!ListeTarihiKontrol())
        return nullptr;
    const core::Oturum& o = core::oturum();
    return rpt::make<TarihlerArasiDevamsizlikRaporu>(liste(), msk_tarih[0]->value(), msk_tarih[1]->value(),
                                                     o.OgretimYili, wliste_tarihi->text(), o.TamGun);
}

void Belli_Tarihte_Devamsizlik::Command2_Click()
{
    // A new layout is made at each press, from the grid and dates as they stand. On null nothing
    // opens; a refused list date has already shown its message.
    auto r = RaporHazirla();
    if (r)
        rpt::showReport(*r, this);
}

}  // namespace attendance
