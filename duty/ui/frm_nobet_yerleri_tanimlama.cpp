/*
 * Enters, changes and deletes duties through a form above a roster of one day's or one month's
 * duties. Clicking a roster row copies it into the form, and giris() gathers the form again for
 * the save and the delete, after which the roster is read anew. Code that fills controls raises
 * yukleniyor_ so that the signal handlers do not take it for user input. degisiklikVar_ and
 * girisDegisti_ decide whether the save question is due. yuklenen_ keeps the rows last listed for
 * the save, and yukluNobetci_ the holder last loaded for the delete. The refresh state (1 or 2)
 * tells Etkinlestir whether the form is emptied.
 */
#include "duty/ui/frm_nobet_yerleri_tanimlama.h"

#include "common/KayitKutulari.h"
#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "duty/Gorevliler.h"
#include "duty/NobetVerme.h"
#include "duty/NobetYerleri.h"
#include "duty/ui/NobetEkranlari.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace duty {

namespace {

// Windows key codes of the grid's KeyDown.
constexpr int kVkEnter = 13, kVkEscape = 27, kVkSpace = 32, kVkUp = 38, kVkDown = 40;

// The year file of the roster, whatever the archive mode.
db::Database yilDosyasi() { return core::YilVeritabaniAc(QString()); }

// The leading "0" gives an empty cell a number too: "" becomes "0", and "8" becomes "08" and then
// "8". The cast to qint64 drops any fraction.
QString onceSayi(const QString& metin)
{
    // The number at the start of "0" followed by the text (hidden cells).
    return QString::number(qint64(core::Val(QStringLiteral("0") + metin)));
}

}  // namespace

// An empty dugum falls back to "P1". The node is kept because the save, the delete and the slot
// times screen opened from here all receive it. The date parameter is read in Liste2 mode alone;
// otherwise the form starts on today.
frm_nobet_yerleri_tanimlama::frm_nobet_yerleri_tanimlama(const QString& dugum, QWidget* sahip, NobetVermeModu mod,
                                                         QDate tarih)
    : forms::Dialog(sahip), dugum_(dugum.isEmpty() ? QStringLiteral("P1") : dugum), mod_(mod)
{
    setObjectName(QStringLiteral("frm_nobet_yerleri_tanimlama"));
    setWindowTitle(QStringLiteral("Nöbet Verme İşlem"));
    setClientSizeTwips(11400, 9240);

    Frame3 = new QWidget(this);
    placeTwips(Frame3, 0, 0, 11400, 9240);
    auto yerlestir = [this](QWidget* w, double l, double t, double g, double y) {
        // Controls of Frame3 are placed in the frame's own twips.
        placeTwips(w, l, t, g, y);
    };

    Frame2 = new QGroupBox(QStringLiteral("Yeni Nöbet İşleme"), Frame3);
    yerlestir(Frame2, 120, 60, 11160, 3600);
    const char* etiketler[9] = {" Nöbet Tarihi",      " Nöbetçi Türü", " Nöbet No",
                                " Nöbet Zamanı",      " Nöbet Yeri",   " Nöbetçi Numarası",
                                " Nöbetçi Adı",       " Nöb.Görevli Tipi", " Kaç Saat"};
    for (int i = 0; i < 9; ++i) {
        Label3[i] = new QLabel(QString::fromUtf8(etiketler[i]), Frame2);
        Label3[i]->setFrameShape(QFrame::Panel);
        Label3[i]->setFrameShadow(QFrame::Sunken);
    }
    // Top of form row i in twips: row 0 is at 300 and row 7 at 3100. With a height of 330 that
    // leaves 70 between rows, and the last one ends at 3430, inside the frame's 3600. The ninth
    // label shares row 7 with the eighth, so the loop below stops at 8 and that label is placed by
    // hand.
    auto satir = [this](int i) { return 300.0 + i * 400.0; };
    for (int i = 0; i < 8; ++i)
        yerlestir(Label3[i], 120, satir(i), 1800, 330);
    lblGorevliTipi = Label3[7];
    lblNobetSaati = Label3[8];
    yerlestir(lblNobetSaati, 4800, satir(7), 1000, 330);

    msk_tarih = new forms::DateBox(Frame2);
    msk_tarih->setObjectName(QStringLiteral("msk_tarih"));
    yerlestir(msk_tarih, 1980, satir(0), 1300, 330);
    for (int i = 0; i < 2; ++i) {
        cmb_nobet[i] = new QComboBox(Frame2);
        cmb_nobet[i]->setObjectName(QStringLiteral("cmb_nobet%1").arg(i));
    }
    yerlestir(cmb_nobet[0], 1980, satir(1), 2000, 330);
    yerlestir(cmb_nobet[1], 1980, satir(2), 1000, 330);
    // The user cannot open this list. Its choice is set by code, from the slot panel or from a
    // loaded roster row, and the number shown is what giris() passes on as the slot.
    cmb_nobet[1]->setEnabled(false);
    cmd_nobetsec = new QPushButton(QStringLiteral("..."), Frame2);
    cmd_nobetsec->setObjectName(QStringLiteral("cmd_nobetsec"));
    cmd_nobetsec->setToolTip(QStringLiteral("Nöbetler"));
    yerlestir(cmd_nobetsec, 3040, satir(2), 420, 330);
    // Makes a display box that the user cannot type in. Code can still set its text, and
    // textChanged fires then as well, which the handler of txt_nobetci relies on.
    auto gosterge = [this](const char* ad) {
        auto* e = new QLineEdit(Frame2);
        e->setObjectName(QString::fromLatin1(ad));
        e->setEnabled(false);
        e->setStyleSheet(QStringLiteral("QLineEdit:disabled { background: #FFFFC0; color: black; }"));
        return e;
    };
    txt_Nobet_Zamani = gosterge("txt_Nobet_Zamani");
    yerlestir(txt_Nobet_Zamani, 1980, satir(3), 2400, 330);
    txt_Nobet_Yeri = gosterge("txt_Nobet_Yeri");
    yerlestir(txt_Nobet_Yeri, 1980, satir(4), 4000, 330);
    txt_No = new QLineEdit(Frame2);
    txt_No->setObjectName(QStringLiteral("txt_No"));
    txt_No->setMaxLength(10);
    yerlestir(txt_No, 1980, satir(5), 1300, 330);
    Cmd_Goster = new QPushButton(QStringLiteral(" Öğrenci Göster (F10)"), Frame2);
    Cmd_Goster->setObjectName(QStringLiteral("Cmd_Goster"));
    yerlestir(Cmd_Goster, 3400, satir(5), 2400, 330);
    txt_nobetci = gosterge("txt_nobetci");
    yerlestir(txt_nobetci, 1980, satir(6), 4400, 330);
    cmbNobetciOgretmenTipi = new QComboBox(Frame2);
    cmbNobetciOgretmenTipi->setObjectName(QStringLiteral("cmbNobetciOgretmenTipi"));
    yerlestir(cmbNobetciOgretmenTipi, 1980, satir(7), 2760, 330);
    bytNobetSaati = new QLineEdit(Frame2);
    bytNobetSaati->setObjectName(QStringLiteral("bytNobetSaati"));
    bytNobetSaati->setMaxLength(3);
    yerlestir(bytNobetSaati, 5840, satir(7), 660, 330);

    Takvim = new forms::CalendarBox(Frame2);
    Takvim->setObjectName(QStringLiteral("Takvim"));
    yerlestir(Takvim, 6600, 240, 4440, 3240);

    // The slot panel lies over the lower form rows and part of the calendar, so it fills its own
    // background and is raised when opened. It is 2100 high from 1040, ending at 3140 within
    // Frame2.
    frm_nobetsec = new QGroupBox(QStringLiteral(" Nöbetler "), Frame2);
    frm_nobetsec->setObjectName(QStringLiteral("frm_nobetsec"));
    frm_nobetsec->setAutoFillBackground(true);
    yerlestir(frm_nobetsec, 3540, satir(2) - 60, 6000, 2100);
    sp_nobet = new grid::GridView(frm_nobetsec);
    sp_nobet->setObjectName(QStringLiteral("sp_nobet"));
    yerlestir(sp_nobet, 60, 240, 5400, 1780);
    cmd_nobetsec_kapat = new QPushButton(QStringLiteral("X"), frm_nobetsec);
    cmd_nobetsec_kapat->setToolTip(QStringLiteral("Kapat"));
    yerlestir(cmd_nobetsec_kapat, 5520, 240, 420, 330);
    {
        grid::Grid& g = *sp_nobet->grid();
        g.setMaxCols(3);
        g.setMaxRows(0);
        g.setHeaderText(1, QStringLiteral("NöbetNo"));
        g.setHeaderText(2, QStringLiteral("Zamanı"));
        g.setHeaderText(3, QStringLiteral("Yeri"));
        g.setColWidth(0, 0);
        g.setColWidth(1, 7);
        g.setColWidth(2, 12);
        g.setColWidth(3, 24);
        g.setLocked(-1, -1, true);
        g.setOperationMode(grid::OperationMode::Row);
    }
    frm_nobetsec->hide();

    Frame4 = new QGroupBox(QStringLiteral("Bütün Nöbetleri Gör"), Frame3);
    yerlestir(Frame4, 120, 3700, 3000, 560);
    Check1 = new QCheckBox(Frame4);
    Check1->setObjectName(QStringLiteral("Check1"));
    yerlestir(Check1, 120, 290, 300, 240);  // below the frame's line, above its bottom

    Spread2 = new grid::GridView(Frame3);
    Spread2->setObjectName(QStringLiteral("Spread2"));
    yerlestir(Spread2, 120, 4320, 11160, 4080);
    // Needs Spread2 to exist already, since roster() dereferences it. The same holds for the
    // connections to the roster further down.
    NobetIzgarasiniHazirla(roster());

    auto* Frame1 = new QGroupBox(Frame3);
    yerlestir(Frame1, 120, 8440, 11160, 720);
    const char* dugmeler[4] = {"&Nöbet Zamanları Girişi", "K&ayıt", "&Sil", "Çı&kış"};
    // Addresses of the member pointers, in the order of the captions above, so that the loop
    // stores each new button in its own field. A button is 2640 wide in steps of 2760, which
    // leaves gaps of 120 and ends the fourth at 11040.
    QPushButton** hedef[4] = {&Command1, &cmd_save, &cmd_delete, &Command3};
    for (int i = 0; i < 4; ++i) {
        *hedef[i] = new QPushButton(QString::fromUtf8(dugmeler[i]), Frame1);
        yerlestir(*hedef[i], 120 + i * 2760, 150, 2640, 450);
    }
    Command1->setObjectName(QStringLiteral("Command1"));
    cmd_save->setObjectName(QStringLiteral("cmd_save"));
    cmd_delete->setObjectName(QStringLiteral("cmd_delete"));
    Command3->setObjectName(QStringLiteral("Command3"));

    // The staff list panel, over the right half of the window.
    frm_nobetciler = new QFrame(this);
    // A child of the dialog and not of Frame3: GorevliGetir disables Frame3 while this list is
    // open, and a panel inside it would be disabled along with it.
    frm_nobetciler->setObjectName(QStringLiteral("frm_nobetciler"));
    frm_nobetciler->setFrameShape(QFrame::Box);
    frm_nobetciler->setAutoFillBackground(true);
    placeTwips(frm_nobetciler, 5700, 60, 5580, 9060);
    Label4 = new QLabel(frm_nobetciler);
    Label4->setAlignment(Qt::AlignCenter);
    QFont kalin = Label4->font();
    kalin.setBold(true);
    Label4->setFont(kalin);
    placeTwips(Label4, 120, 120, 5340, 330);
    spr_nobetci = new grid::GridView(frm_nobetciler);
    spr_nobetci->setObjectName(QStringLiteral("spr_nobetci"));
    placeTwips(spr_nobetci, 120, 540, 5340, 7700);
    {
        grid::Grid& g = *spr_nobetci->grid();
        g.setMaxCols(3);
        g.setMaxRows(0);
        g.setHeaderText(1, QStringLiteral("No"));
        g.setHeaderText(2, QStringLiteral("Ad Soyad"));
        g.setColWidth(1, 8);
        g.setColWidth(2, 30);
        g.setColWidth(3, 0);
        g.setKind(-1, 1, grid::CellKind::Integer);
        g.setLocked(-1, -1, true);
        g.setOperationMode(grid::OperationMode::Row);
    }
    cmd_tamam = new QPushButton(QStringLiteral("&TAMAM"), frm_nobetciler);
    cmd_kapat = new QPushButton(QStringLiteral("İ&PTAL"), frm_nobetciler);
    placeTwips(cmd_tamam, 1200, 8400, 1500, 450);
    placeTwips(cmd_kapat, 2900, 8400, 1500, 450);
    frm_nobetciler->hide();

    setEscapeCloses(true);
    setKeyPreview(true);
    // Each call places its second control right after its first, so the pairs have to run in this
    // order to form one chain. A new control needs the pair around it split in two.
    setTabOrder(msk_tarih, cmb_nobet[0]);
    setTabOrder(cmb_nobet[0], txt_No);
    setTabOrder(txt_No, Spread2);
    setTabOrder(Spread2, cmd_delete);
    setTabOrder(cmd_delete, cmd_save);
    setTabOrder(cmd_save, Command1);
    setTabOrder(Command1, Takvim);
    setTabOrder(Takvim, Cmd_Goster);
    setTabOrder(Cmd_Goster, cmbNobetciOgretmenTipi);
    setTabOrder(cmbNobetciOgretmenTipi, bytNobetSaati);
    setTabOrder(bytNobetSaati, cmd_nobetsec);
    setTabOrder(cmd_nobetsec, Check1);
    setTabOrder(Check1, Command3);

    // These four controls get their special keys in eventFilter; without the installation Enter,
    // Down, F10 and the digit check would not reach it.
    msk_tarih->installEventFilter(this);
    cmb_nobet[0]->installEventFilter(this);
    txt_No->installEventFilter(this);
    bytNobetSaati->installEventFilter(this);

    // The edit mark depends on yukleniyor_, but the calendar follows in either case, also when a
    // roster row is loaded. A half-typed date is not valid and leaves the calendar where it is,
    // and the comparison with its present date avoids setting the same day again.
    connect(msk_tarih, &forms::MaskedEdit::vbTextChanged, this, [this] {
        if (!yukleniyor_)
            degisiklikVar_ = true;
        // The calendar follows a date typed in the box, as the box follows a click.
        if (const QDate d = core::TarihOku(msk_tarih->vbText()); d.isValid() && d != Takvim->date())
            Takvim->setDate(d);
    });
    // Listens to textChanged because the name comes from code and never from typing. A name that
    // appears counts as an edit of the entry; a name that is emptied sets degisiklikVar_ alone.
    connect(txt_nobetci, &QLineEdit::textChanged, this, [this](const QString& ad) {
        if (!yukleniyor_) {
            degisiklikVar_ = true;
            if (!ad.isEmpty())
                girisDegisti_ = true;
        }
    });
    // What the user types or picks into the entry is an edit too, kept until
    // the entry is saved, loaded over or emptied.
    connect(txt_No, &QLineEdit::textEdited, this, [this] { girisDegisti_ = true; });
    // textEdited, like the activated signal of the combo box below, fires for the user's own input
    // and not for setText or setCurrentIndex. Loading a row therefore does not mark the entry as
    // edited.
    connect(bytNobetSaati, &QLineEdit::textEdited, this, [this] { girisDegisti_ = true; });
    connect(cmbNobetciOgretmenTipi, &QComboBox::activated, this, [this] { girisDegisti_ = true; });
    connect(Takvim, &forms::CalendarBox::dayChosen, this, &frm_nobet_yerleri_tanimlama::TakvimTiklandi);
    // currentIndexChanged also fires when code changes the index, so the guard matters here:
    // without it, loading a row of the other type would run turDegisti, which reloads the roster
    // and empties the form.
    connect(cmb_nobet[0], &QComboBox::currentIndexChanged, this, [this] {
        if (!yukleniyor_)
            turDegisti();
    });
    connect(cmb_nobet[1], &QComboBox::currentIndexChanged, this, [this] {
        if (!yukleniyor_)
            nobetDegisti();
    });
    connect(cmd_nobetsec, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama::NobetPaneliniAc);
    connect(cmd_nobetsec_kapat, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama::NobetPaneliniKapat);
    connect(sp_nobet->grid(), &grid::Grid::doubleClicked, this,
            [this](int, int row) { NobetPanelindenSec(row); });
    // The panel by keys: the arrows walk the slots, Enter or Space takes
    // the one chosen, Escape closes the panel as its "X" does.
    connect(sp_nobet->grid(), &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        if (e->vk == kVkEnter || e->vk == kVkSpace) {
            e->vk = 0;
            NobetPanelindenSec(sp_nobet->grid()->activeRow());
        } else if (e->vk == kVkEscape) {
            e->vk = 0;
            NobetPaneliniKapat();
        }
    });
    // The label of the slot leads to its picker (Alt+O).
    Label3[2]->setText(QStringLiteral(" Nöbet N&o"));
    Label3[2]->setBuddy(cmd_nobetsec);
    connect(Cmd_Goster, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama::NobetciSec);
    // Row 0 is the header: a click there sorts by that column. Rows from 1 load their duty into
    // the form.
    connect(&roster(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0)
            NobetIzgarasiniSirala(roster(), e->col);
        else if (e->row > 0)
            SatirYukle(e->row);
    });
    // Up and Down move the active row here and load its duty at once, as a click does. The target
    // is held within 1 and the row count: with 5 rows, Down on row 5 stays on 5 and Up on row 1
    // stays on 1. An active row of 0 counts as 1, so Down then goes to row 2 if there is one.
    connect(&roster(), &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        if (e->vk != kVkDown && e->vk != kVkUp)
            return;
        const grid::Grid& g = roster();
        if (g.maxRows() < 1)
            return;
        const int simdiki = std::max(1, g.activeRow());
        const int yeni = e->vk == kVkDown ? std::min(g.maxRows(), simdiki + 1) : std::max(1, simdiki - 1);
        e->vk = 0;
        roster().setActiveCell(yeni, 1);
        SatirYukle(yeni);
    });
    // toggled also fires when code changes the box, but not when the state stays the same.
    // TakvimTiklandi has to allow for both.
    connect(Check1, &QCheckBox::toggled, this, [this](bool isaretli) {
        if (isaretli)
            Spread3Doldur();
        else
            Spread2Doldur();
    });
    // The slots may have been changed on the other screen, so once EkraniAc returns the slot list
    // and the roster are read again.
    connect(Command1, &QPushButton::clicked, this, [this] {
        EkraniAc(QStringLiteral("Frm_Nobet_zamanlari_girisi"), this, dugum_);
        Etkinlestir();
    });
    connect(cmd_save, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama::Kaydet);
    connect(cmd_delete, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama::Sil);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    // GorevliListesiTamam takes the active row, so the row double-clicked is made active first.
    // The header, row 0, is ignored.
    connect(spr_nobetci->grid(), &grid::Grid::doubleClicked, this, [this](int, int row) {
        if (row > 0) {
            spr_nobetci->grid()->setActiveCell(row, 1);
            GorevliListesiTamam();
        }
    });
    connect(spr_nobetci->grid(), &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        if (e->vk == kVkEnter) {
            e->vk = 0;
            GorevliListesiTamam();
        }
    });
    connect(cmd_tamam, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama::GorevliListesiTamam);
    connect(cmd_kapat, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama::GorevliListesiKapat);

    // Opening.
    yukleniyor_ = true;
    // State 2 lets nobetListesiniDoldur rebuild the slot list and makes Etkinlestir empty the form
    // on the first show. State 1, set after the student picker, holds both back.
    NobetYenileDurumunuAyarla(2);
    cmb_nobet[0]->addItems({kOgrenciMetni.toString(), kGorevliMetni.toString()});
    cmb_nobet[0]->setCurrentIndex(0);
    // The order of these items is part of the data: giris() hands over the index as the staff
    // type, and SatirYukle turns the number in the roster back into an index. 0 is the blank item,
    // so moving or inserting items changes the meaning of stored numbers.
    cmbNobetciOgretmenTipi->addItems({QString(), kBelletmenMetni.toString(), kNobetciOgretmenMetni.toString()});
    cmbNobetciOgretmenTipi->setCurrentIndex(0);
    const QDate bugun = sys::clock().today();
    msk_tarih->setVbText(core::TarihMetni(bugun));
    Takvim->setDate(bugun);
    // In this mode the day and the duty type are fixed: the date box and the type list are
    // disabled and the calendar is hidden. It runs while yukleniyor_ is set, so the change to
    // index 1 does not start turDegisti yet.
    if (mod_ == NobetVermeModu::Liste2) {
        // The caller's day, staff duties only.
        msk_tarih->setVbText(core::TarihMetni(tarih));
        msk_tarih->setEnabled(false);
        Takvim->hide();
        cmb_nobet[0]->setCurrentIndex(1);
        cmb_nobet[0]->setEnabled(false);
    }
    yukleniyor_ = false;
    // Called by hand because the guard held back the signals above. It must follow the choice of
    // date and type, as it reads the roster for both.
    turDegisti();
    Cmd_Goster->setText(cmb_nobet[0]->currentIndex() == 0 ? QStringLiteral(" Öğrenci Göster (F10)")
                                                          : QStringLiteral("Görevli Göster (F10)"));
    nobetListesiniDoldur();
    degisiklikVar_ = false;
    girisDegisti_ = false;
}

// Runs the dialog modally on the stack, so the call returns when the user closes it and the form
// is gone by then. The node is fixed to "P1" here.
void frm_nobet_yerleri_tanimlama::Liste2Ac(QWidget* sahip, const QDate& tarih)
{
    frm_nobet_yerleri_tanimlama f(QStringLiteral("P1"), sahip, NobetVermeModu::Liste2, tarih);
    f.exec();
}

grid::Grid& frm_nobet_yerleri_tanimlama::roster() const { return *Spread2->grid(); }

// degisiklikVar_ is enough by itself, while girisDegisti_ counts only with a name in the holder
// box. Hours typed into an otherwise empty form thus raise no question.
bool frm_nobet_yerleri_tanimlama::hasUnsavedChanges() const
{
    // Without a holder the entry cannot be saved: nothing to ask about.
    return degisiklikVar_ || (girisDegisti_ && !txt_nobetci->text().trimmed().isEmpty());
}

forms::SaveQuestion frm_nobet_yerleri_tanimlama::saveQuestion() const
{
    return {QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"), windowTitle(), sys::vbInformation};
}

// Takes the controls as they stand, with the numbers still as raw text. With no slot chosen
// nobetNo is empty, and nobetYok tells that apart from a slot list that has no items at all.
// gorevliTipi can be -1, since kayitSonrasi leaves the type list without a choice.
NobetGirisi frm_nobet_yerleri_tanimlama::giris() const
{
    NobetGirisi g;
    g.tarih = msk_tarih->value();
    g.tur = cmb_nobet[0]->currentText();
    g.nobetNo = cmb_nobet[1]->currentIndex() >= 0 ? cmb_nobet[1]->currentText() : QString();
    g.nobetciNo = txt_No->text();
    g.nobetciAdi = txt_nobetci->text();
    g.gorevliTipi = cmbNobetciOgretmenTipi->currentIndex();
    g.saat = bytNobetSaati->text();
    g.nobetYok = cmb_nobet[1]->count() == 0;
    return g;
}

void frm_nobet_yerleri_tanimlama::odakla(NobetOdak odak)
{
    QWidget* w = nullptr;
    switch (odak) {
    case NobetOdak::Tarih: w = msk_tarih; break;
    case NobetOdak::NobetSec: w = cmd_nobetsec; break;
    case NobetOdak::NobetciNo: w = txt_No; break;
    case NobetOdak::GorevliTipi: w = cmbNobetciOgretmenTipi; break;
    case NobetOdak::Saat: w = bytNobetSaati; break;
    case NobetOdak::Yok: break;
    }
    // A control that is disabled or hidden is passed over and the focus stays where it is, for
    // example the date box in Liste2 mode or the slot button while its panel is open.
    if (w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

void frm_nobet_yerleri_tanimlama::showEvent(QShowEvent* olay)
{
    forms::Dialog::showEvent(olay);
    // Show events can come more than once in a dialog's life. Etkinlestir empties the form in
    // state 2, so repeating it on a later show would lose what the user had entered.
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        Etkinlestir();
    }
}

// Brings the screen up to date on the first show, after the slot times screen and after the
// student picker. Lists come first, then the form is emptied if the refresh state asks for it.
void frm_nobet_yerleri_tanimlama::Etkinlestir()
{
    Takvim->refresh();
    if (msk_tarih->isEnabled())
        msk_tarih->setFocus();
    nobetListesiniDoldur();
    Spread2Doldur();
    // In state 1 a student has just been picked and the form must keep the number and name. In
    // state 2 it is emptied under the guard, so the clearing is not taken for an edit, and the
    // loaded holder is forgotten with it.
    if (NobetYenileDurumu() == 2) {
        yukleniyor_ = true;
        cmb_nobet[1]->setCurrentIndex(-1);
        txt_nobetci->clear();
        txt_Nobet_Zamani->clear();
        txt_No->clear();
        txt_Nobet_Yeri->clear();
        yukluNobetci_.reset();
        yukleniyor_ = false;
        girisDegisti_ = false;
    }
    // The guard is off here, so a type that had drifted from staff runs turDegisti and brings the
    // matching roster with it.
    if (mod_ == NobetVermeModu::Liste2) {
        if (cmb_nobet[0]->currentIndex() != 1)
            cmb_nobet[0]->setCurrentIndex(1);
        cmb_nobet[0]->setEnabled(false);
    }
}

// Switches the form between students and staff. The staff type belongs to staff duties and is
// hidden for students, while the hours show for both.
void frm_nobet_yerleri_tanimlama::turDegisti()
{
    const bool ogrenci = cmb_nobet[0]->currentText() == kOgrenciMetni;
    Cmd_Goster->setText(ogrenci ? QStringLiteral("Öğrenci Göster (F10)") : QStringLiteral("Görevli Göster (F10)"));
    lblGorevliTipi->setVisible(!ogrenci);
    cmbNobetciOgretmenTipi->setVisible(!ogrenci);
    lblNobetSaati->setVisible(true);
    bytNobetSaati->setVisible(true);
    // doldur reads the type from the combo box through giris(), so the roster already shows the
    // new type. The slot is then cleared under the guard; alanlariBosalt empties the place and
    // time that nobetDegisti would have cleared.
    Spread2Doldur();
    yukleniyor_ = true;
    cmb_nobet[1]->setCurrentIndex(-1);
    yukleniyor_ = false;
    alanlariBosalt();
    girisDegisti_ = false;
}

void frm_nobet_yerleri_tanimlama::alanlariBosalt()
{
    txt_Nobet_Yeri->clear();
    txt_Nobet_Zamani->clear();
    txt_nobetci->clear();
    txt_No->clear();
}

void frm_nobet_yerleri_tanimlama::nobetDegisti()
{
    // Another slot changes the slot's place and time only: the holder the
    // user entered already (number and name) stays for the new slot.
    txt_Nobet_Yeri->clear();
    // Both boxes are emptied before the search, so no choice, or a number not in nobetler_, leaves
    // them blank instead of showing the previous slot's data.
    txt_Nobet_Zamani->clear();
    const int i = cmb_nobet[1]->currentIndex();
    if (i < 0)
        return;
    const QString no = cmb_nobet[1]->itemText(i);
    for (const Nobetlik& n : nobetler_)
        if (n.no == no) {
            txt_Nobet_Yeri->setText(n.yeri);
            txt_Nobet_Zamani->setText(n.zamani);
            break;
        }
}

// Reads the slots and fills three lists side by side: nobetler_, the items of cmb_nobet[1] and the
// rows of the panel. If KomutCalistir returns false, all three stay as they were.
void frm_nobet_yerleri_tanimlama::nobetListesiniDoldur()
{
    std::vector<NobetZamani> zamanlar;
    if (!core::KomutCalistir(QStringLiteral("Nöbet Zamanları"), [&] {
            db::Database yil = yilDosyasi();
            zamanlar = NobetYerleri::Oku(yil).zamanlar;
        }))
        return;
    grid::Grid& g = *sp_nobet->grid();
    g.setMaxRows(0);
    if (zamanlar.empty()) {
        nobetler_.clear();
        yukleniyor_ = true;
        cmb_nobet[1]->clear();
        yukleniyor_ = false;
        return;
    }
    // Outside state 2 the combo box and nobetler_ keep their content, and with it the chosen slot,
    // but the panel's rows are already gone. NobetPaneliniAc therefore sets state 2 before it
    // calls this.
    if (NobetYenileDurumu() != 2)
        return;
    // Clearing the combo box loses the choice, so the number is remembered and looked up again at
    // the end. If that slot is gone, findText gives -1 and nothing is chosen. The guard keeps
    // nobetDegisti from running on the way.
    const QString secili = cmb_nobet[1]->currentIndex() >= 0 ? cmb_nobet[1]->currentText() : QString();
    nobetler_.clear();
    yukleniyor_ = true;
    cmb_nobet[1]->clear();
    g.setMaxRows(int(zamanlar.size()));
    int r = 0;
    for (const NobetZamani& z : zamanlar) {
        const QString no = QString::number(z.no);
        nobetler_ << Nobetlik{no, z.zamani, z.yerAdi};
        cmb_nobet[1]->addItem(no);
        ++r;
        g.setText(r, 1, no);
        g.setText(r, 2, z.zamani);
        g.setText(r, 3, z.yerAdi);
    }
    cmb_nobet[1]->setCurrentIndex(cmb_nobet[1]->findText(secili));
    yukleniyor_ = false;
}

void frm_nobet_yerleri_tanimlama::NobetPaneliniAc()
{
    NobetYenileDurumunuAyarla(2);
    nobetListesiniDoldur();
    frm_nobetsec->show();
    frm_nobetsec->raise();
    cmd_nobetsec->hide();
    // The slot chosen now, else the first, is the row the keys start on.
    grid::Grid& g = *sp_nobet->grid();
    // Row 1 is the fallback, and 0 means an empty list, where no cell is made active. If the
    // chosen slot is "3" and stands in row 2, the loop ends with 2.
    int satir = g.maxRows() >= 1 ? 1 : 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (cmb_nobet[1]->currentIndex() >= 0 && g.text(r, 1).trimmed() == cmb_nobet[1]->currentText())
            satir = r;
    if (satir > 0)
        g.setActiveCell(satir, 1);
    sp_nobet->setFocus();
}

void frm_nobet_yerleri_tanimlama::NobetPaneliniKapat()
{
    frm_nobetsec->hide();
    cmd_nobetsec->show();
    cmd_nobetsec->setFocus();
}

void frm_nobet_yerleri_tanimlama::NobetPanelindenSec(int satir)
{
    const grid::Grid& g = *sp_nobet->grid();
    // A double click on the header, or Enter in an empty list, gives no valid row; the panel then
    // stays open.
    if (satir < 1 || satir > g.maxRows())
        return;
    const QString no = g.text(satir, 1).trimmed();
    if (!no.isEmpty()) {
        // The slot is found by its number and not by its row. Setting the index with the guard off
        // runs nobetDegisti, which fills in the place and time.
        const int i = cmb_nobet[1]->findText(no);
        if (i != cmb_nobet[1]->currentIndex())
            cmb_nobet[1]->setCurrentIndex(i);
    }
    frm_nobetsec->hide();
    cmd_nobetsec->show();
    // The entry goes on with the holder, or, with the holder there, with
    // the save ("K&ayıt": Enter presses it).
    if (txt_No->text().trimmed().isEmpty())
        txt_No->setFocus();
    else
        cmd_save->setFocus();
}

void frm_nobet_yerleri_tanimlama::TakvimTiklandi(const QDate& gun)
{
    // The date goes in first, because the roster is read for the day in this box. The explicit
    // reload is needed since unticking Check1 triggers one only if it was ticked.
    msk_tarih->setVbText(core::TarihMetni(gun));
    Spread2Doldur();
    Check1->setChecked(false);
}

// Reads the month's duties when ay is true, else the day's, for the date and type now in the form.
// If the read fails, satirlar stays empty and the roster is emptied too.
void frm_nobet_yerleri_tanimlama::doldur(bool ay)
{
    forms::Hourglass kum;
    QList<NobetSatiri> satirlar;
    const NobetGirisi g = giris();
    core::KomutCalistir(QStringLiteral("spread2 doldur"), [&] {
        db::Database yil = yilDosyasi();
        satirlar = ay ? AyNobetleri(yil, g.tarih, g.tur) : GunNobetleri(yil, g.tarih, g.tur);
    });
    NobetIzgarasiniDoldur(roster(), satirlar);
    // Must get the same rows as the grid, since Kaydet passes yuklenen_ on as the record of what
    // was listed. girisDegisti_ is left alone below: a reload does not replace what the user has
    // entered.
    NobetleriHatirla(yuklenen_, satirlar);
    degisiklikVar_ = false;
}

void frm_nobet_yerleri_tanimlama::Spread2Doldur() { doldur(false); }

void frm_nobet_yerleri_tanimlama::Spread3Doldur() { doldur(true); }

// Runs after a successful save or delete. Date, duty type and hours stay for the next entry; slot,
// staff type and holder are emptied under the guard, so that this does not count as an edit. Both
// flags are cleared last.
void frm_nobet_yerleri_tanimlama::kayitSonrasi()
{
    Spread2Doldur();
    yukleniyor_ = true;
    cmb_nobet[1]->setCurrentIndex(-1);
    cmbNobetciOgretmenTipi->setCurrentIndex(-1);
    alanlariBosalt();
    yukluNobetci_.reset();
    yukleniyor_ = false;
    degisiklikVar_ = false;
    girisDegisti_ = false;
}

// Saves the form as giris() gathers it and returns whether that succeeded. SatirYukle depends on
// the result: on false it stops and leaves the form alone. On failure the form keeps its content
// and the focus goes to the control the result names.
bool frm_nobet_yerleri_tanimlama::Kaydet()
{
    NobetSonucu s;
    const NobetGirisi g = giris();
    core::KomutCalistir(QStringLiteral("Nöbet Kaydet"), [&] {
        db::Database yil = yilDosyasi();
        s = NobetKaydet(yil, g, dugum_, this, &yuklenen_, common::SoruKutusu(this));
    });
    if (s.tamam)
        kayitSonrasi();
    odakla(s.odak);
    return s.tamam;
}

void frm_nobet_yerleri_tanimlama::Sil()
{
    if (sys::msgBox(QStringLiteral("Silmek istediğinizden emin misiniz ?"), sys::vbYesNo | sys::vbQuestion,
                    QStringLiteral("Dikkat"), this) != sys::vbYes)
        return;
    NobetSonucu s;
    const NobetGirisi g = giris();
    core::KomutCalistir(QStringLiteral("Nöbet Sil"), [&] {
        db::Database yil = yilDosyasi();
        // yukluNobetci_ is passed beside the form because typing in txt_No does not change it: it
        // still names the holder loaded from the roster or picked from the staff list.
        s = NobetSil(yil, g, yukluNobetci_, dugum_, this);
    });
    if (s.tamam)
        kayitSonrasi();
    odakla(s.odak);
}

void frm_nobet_yerleri_tanimlama::SatirYukle(int satir)
{
    // Answering No goes on and the edits are overwritten; Yes goes on only if the save succeeded.
    if (hasUnsavedChanges()) {
        if (sys::msgBox(QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"), sys::vbYesNo | sys::vbInformation,
                        windowTitle(), this) == sys::vbYes) {
            // A refused save keeps the edits on screen instead of loading
            // another duty over them.
            if (!Kaydet())
                return;
        }
    }
    const grid::Grid& g = roster();
    // Checked after the question, because a save reloads the roster and its row count may be
    // another one by now.
    if (satir < 1 || satir > g.maxRows())
        return;
    const QString tarih = g.text(satir, SutunTarih).trimmed();
    const QString tur = g.text(satir, SutunTur).trimmed();
    const std::optional<qint64> nobetNo = BasliktanNobetNo(g.text(satir, SutunNobet));
    const QString no = g.text(satir, SutunNo).trimmed();
    const QString adi = g.text(satir, SutunAdi).trimmed();
    const QString gorevliTuru = g.text(satir, SutunGorevliTuru);
    const QString saat = g.text(satir, SutunSaat);

    // Under the guard, date and type change without turDegisti, which would reload the roster and
    // empty the form in the middle of the load. In Liste2 mode the date box is disabled and keeps
    // the caller's day.
    yukleniyor_ = true;
    if (!tarih.isEmpty() && msk_tarih->isEnabled())
        msk_tarih->setVbText(tarih);
    cmb_nobet[0]->setCurrentIndex(tur == kOgrenciMetni ? 0 : 1);
    yukleniyor_ = false;
    // The slot is matched exactly ("3" is not "30"); a slot that no longer
    // exists leaves the list without a choice.
    const int i = nobetNo ? cmb_nobet[1]->findText(QString::number(*nobetNo)) : -1;
    // The guard is off on purpose, so that nobetDegisti fills in the place and time, or empties
    // them for -1. With an unchanged index they already belong to this slot.
    if (i != cmb_nobet[1]->currentIndex())
        cmb_nobet[1]->setCurrentIndex(i);
    yukleniyor_ = true;
    txt_No->setText(no);
    txt_nobetci->setText(adi);
    // An empty cell reads as "0" and selects the blank item, "2" reads as "02" and selects index
    // 2. A number outside the three items, such as 7, falls back to 0.
    const int tip = int(core::Val(QStringLiteral("0") + gorevliTuru));
    cmbNobetciOgretmenTipi->setCurrentIndex(tip >= 0 && tip <= 2 ? tip : 0);
    bytNobetSaati->setText(onceSayi(saat));
    yukleniyor_ = false;
    const std::optional<qint32> n = NobetciNoOku(no);
    // Remembers whose duty was loaded, for a later delete. If the number cell cannot be read as a
    // number, no holder is remembered.
    yukluNobetci_ = n ? std::optional<qint64>(*n) : std::nullopt;
    degisiklikVar_ = false;
    girisDegisti_ = false;
}

// The duty type in the form decides, through its letter, whose numbers are searched. The name
// stays empty if the read fails.
QString frm_nobet_yerleri_tanimlama::nobetciAdiBul(qint64 no) const
{
    QString adi;
    core::KomutCalistir(QStringLiteral("Nöbetçi Adı"), [&] {
        db::Database yil = yilDosyasi();
        adi = NobetciAdi(yil, TurHarfi(cmb_nobet[0]->currentText()), no);
    });
    return adi;
}

void frm_nobet_yerleri_tanimlama::NobetciAdiniGetir()
{
    const std::optional<qint32> no = NobetciNoOku(txt_No->text());
    // Text that does not read as a number empties the name without a message. The message is for a
    // number that was read but gave no name.
    txt_nobetci->setText(no ? nobetciAdiBul(*no) : QString());
    if (no && txt_nobetci->text().trimmed().isEmpty())
        sys::msgBox(KayitsizNobetciMetni(TurHarfi(cmb_nobet[0]->currentText()), *no), sys::vbOKOnly | sys::vbCritical,
                    kDikkatBasligi.toString(), this);
}

void frm_nobet_yerleri_tanimlama::NobetciSec()
{
    if (cmb_nobet[0]->currentText() != kOgrenciMetni) {
        // For staff the remembered holder is dropped before the list opens, and
        // GorevliListesiTamam sets it again when a person is taken. The call returns while the
        // list is still open.
        yukluNobetci_.reset();
        GorevliGetir();
        return;
    }
    const qint64 no = rooms::OgrenciSec(this, QString());
    // State 1 has to be set before Etkinlestir below, which would otherwise empty the number and
    // name just filled in. A result of 0 fills in nothing, and the form keeps what it had.
    NobetYenileDurumunuAyarla(1);
    if (no != 0) {
        txt_No->setText(QString::number(no));
        txt_nobetci->setText(nobetciAdiBul(no));
    }
    Etkinlestir();
}

void frm_nobet_yerleri_tanimlama::GorevliGetir()
{
    frm_nobetciler->show();
    frm_nobetciler->raise();
    // Blocks the form and roster while the list is open. GorevliListesiKapat enables them again,
    // so each way of closing the list has to go through it.
    Frame3->setEnabled(false);
    grid::Grid& g = *spr_nobetci->grid();
    g.setMaxRows(0);
    Label4->setText(QStringLiteral("Görevli Listesi"));
    QList<GorevliKisisi> liste;
    core::KomutCalistir(QStringLiteral("görevli getir"), [&] {
        db::Database yil = yilDosyasi();
        liste = GorevliKisileri(yil);
    });
    g.setMaxRows(int(liste.size()));
    int r = 0;
    for (const GorevliKisisi& k : liste) {
        ++r;
        // Column 1 carries the number and column 2 the full name; GorevliListesiTamam reads them
        // back from these columns.
        g.setText(r, 1, QString::number(k.sicilNo));
        g.setText(r, 2, k.adi.trimmed() + u' ' + k.soyadi.trimmed());
    }
    if (r > 0)
        g.setActiveCell(1, 1);
    spr_nobetci->setFocus();
    degisiklikVar_ = false;
}

void frm_nobet_yerleri_tanimlama::GorevliListesiTamam()
{
    const grid::Grid& g = *spr_nobetci->grid();
    const int r = g.activeRow();
    // With an empty list there is no valid row, and the panel closes without touching the form.
    if (r >= 1 && r <= g.maxRows()) {
        const QString no = g.text(r, 1).trimmed();
        txt_nobetci->setText(g.text(r, 2).trimmed());
        txt_No->setText(no);
        const std::optional<qint32> n = NobetciNoOku(no);
        // The person picked also becomes the loaded holder, so a delete that follows is given this
        // number.
        yukluNobetci_ = n ? std::optional<qint64>(*n) : std::nullopt;
    }
    GorevliListesiKapat();
}

void frm_nobet_yerleri_tanimlama::GorevliListesiKapat()
{
    // After Cancel the loaded holder stays empty: the delete then removes
    // nothing rather than a duty of someone not shown.
    frm_nobetciler->hide();
    // Frame3 must be enabled before the focus is set, since cmd_save lies inside it and a disabled
    // control cannot take the focus.
    Frame3->setEnabled(true);
    cmd_save->setFocus();
}

// Returning true uses up the key, so neither the control nor the dialog sees it. Keys not handled
// here go on to the base class.
bool frm_nobet_yerleri_tanimlama::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        const int tus = k->key();
        if (nesne == txt_No) {
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
                // Enter or Down in the number box looks up the name and leaves the focus in place,
                // so the user sees whom the number belongs to before going on.
                NobetciAdiniGetir();
                return true;
            }
            if (tus == Qt::Key_F10) {
                NobetciSec();
                return true;
            }
        } else if (nesne == cmb_nobet[0]) {
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter)
                return forms::tusIleIlerle(cmb_nobet[0], tus, k->modifiers());
        } else if (nesne == msk_tarih) {
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
        } else if (nesne == bytNobetSaati) {
            const QString t = k->text();
            // Refuses printable characters for which SayiTusu gives 0. Keys without text, such as
            // the arrows, and control characters, such as Backspace, pass, so the box can still be
            // edited.
            if (!t.isEmpty() && t.at(0).isPrint() && core::SayiTusu(t.at(0).unicode()) == 0)
                return true;
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace duty
