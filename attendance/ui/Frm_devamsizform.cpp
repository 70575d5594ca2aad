/*
 * Shows one student's year as a grid of day codes, lets codes be typed or picked from a menu, and
 * saves them through veri_. Loading writes the stored days to the grid and the stored counts to
 * the labels; typed codes are counted again from the grid itself. The enabled state of Kayit_Tus
 * is the form's only record of unsaved edits: edits switch it on, loading and saving switch it
 * off, and the close and roll-call questions rely on it. girisTuru_ selects which roll-call is
 * loaded and has to be set before yukle.
 */
#include "attendance/ui/Frm_devamsizform.h"

#include "attendance/YilIzgarasi.h"
#include "attendance/GirisRutinleri.h"
#include "common/KayitKutulari.h"
#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"
#include "platform/forms/Controls.h"
#include "platform/forms/TextFit.h"
#include "platform/forms/WindowRules.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace attendance {

namespace {

// Captions of the ten counts. Their order must match the degerler array in sayimiGoster, because
// label i gets value i.
const QStringList& Basliklar()
{
    static const QStringList b{QStringLiteral("DEVSIZ."), QStringLiteral("RAPORLU"), QStringLiteral("İZİNLİ"),
                               QStringLiteral("GEÇ"),     QStringLiteral("NÖBET."),  QStringLiteral("CEZ. İZ."),
                               QStringLiteral("SEVKLİ"),  QStringLiteral("FAAL."),   QStringLiteral("MAZER."),
                               QStringLiteral("EVCİ")};
    return b;
}

// Texts of the ten status bar panels, in the same order as the count captions.
const QStringList& Lejant()
{
    static const QStringList l{QStringLiteral("D=Devamsız"), QStringLiteral("R=Raporlu"),   QStringLiteral("İ=İzinli"),
                               QStringLiteral("G=Geç"),      QStringLiteral("N=Nöbetçi"),   QStringLiteral("C=Cezalı İz."),
                               QStringLiteral("S=Sevkli"),   QStringLiteral("F=Faaliyet"), QStringLiteral("M=Mazeret"),
                               QStringLiteral("E=Evci")};
    return l;
}

QLineEdit* SaltOkunur(QWidget* sahip, const QString& ad)
{
    auto* e = new QLineEdit(sahip);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

}  // namespace

// Builds the widgets from top to bottom, connects the grid and loads last, because yukle writes to
// the grid, the count labels and the totals, which must exist by then.
Frm_devamsizform::Frm_devamsizform(const DevamsizFormGirdileri& girdiler, QWidget* parent, const QString& dugum)
    : forms::Dialog(parent), girdiler_(girdiler), dugum_(dugum), veri_(girdiler.konaklikNo, dugum)
{
    setObjectName(QStringLiteral("Frm_devamsizform"));
    setWindowTitle(QStringLiteral("Öğrenci Devamsızlık Formu"));
    const core::Oturum& o = core::oturum();
    auto* ana = new QVBoxLayout(this);

    // Student header.
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* ust = new QGridLayout(Frame1);
    Label1 = new QLabel(o.OgretimYili.trimmed() + QStringLiteral(" Öğretim Yılı Öğrenci Devamsızlık Girişi"), Frame1);
    QFont kalin = Label1->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() + 2);
    Label1->setFont(kalin);
    ust->addWidget(Label1, 0, 0, 1, 6);
    w_Devamsiz_Ogr_Numarasi = new QLabel(QString::number(girdiler_.konaklikNo), Frame1);
    w_Devamsiz_Ogr_Okul_No = new QLabel(girdiler_.okulNo.trimmed(), Frame1);
    w_Devamsiz_Ogr_AdiSoyadi =
        new QLabel(girdiler_.adi.trimmed() + QLatin1Char(' ') + girdiler_.soyadi.trimmed(), Frame1);
    int sutun = 0;
    for (auto [baslik, deger] : {std::pair{QStringLiteral(" Konaklik No.'su"), w_Devamsiz_Ogr_Numarasi},
                                 std::pair{QStringLiteral(" Okul No'su"), w_Devamsiz_Ogr_Okul_No},
                                 std::pair{QStringLiteral(" Adı,Soyadı"), w_Devamsiz_Ogr_AdiSoyadi}}) {
        ust->addWidget(new QLabel(baslik, Frame1), 1, sutun++);
        deger->setFrameShape(QFrame::Panel);
        deger->setFrameShadow(QFrame::Sunken);
        // sutun has already moved past the caption here, so it is 1, 3 and 5 for the three values;
        // the third, the full name, gets the wider 260 pixels.
        deger->setMinimumWidth(sutun == 5 ? 260 : 90);
        ust->addWidget(deger, 1, sutun++);
    }

    // The roll-call choice (morning-and-noon mode only).
    auto* grup = new QGroupBox(QStringLiteral("Devamsızlık Giriş Türü"), this);
    giristur = grup;
    auto* gl = new QHBoxLayout(grup);
    Op_Bir = new QRadioButton(QStringLiteral("Sabah"), grup);
    Op_Iki = new QRadioButton(QStringLiteral("Öğle"), grup);
    Op_Bir->setChecked(true);
    gl->addWidget(Op_Bir);
    gl->addWidget(Op_Iki);
    ust->addWidget(grup, 0, 6, 2, 1);
    // In full-day mode the choice stays hidden and girisTuru_ keeps its initial 1.
    giristur->setVisible(!o.TamGun);
    // Listens to clicked, which setChecked does not emit, so secimDegisti can put a button back
    // without calling itself again.
    connect(Op_Bir, &QRadioButton::clicked, this, [this] { secimDegisti(1); });
    connect(Op_Iki, &QRadioButton::clicked, this, [this] { secimDegisti(2); });
    ana->addWidget(Frame1);

    // The year grid.
    vaSpread1 = new grid::GridView(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    grid::Grid& g = izgara();
    YilIzgarasiKur(g, {6.3, 2.0, 20, 12, 8});
    Haftasonu_Isaretle(g, o.OgretimYili);
    ana->addWidget(vaSpread1, 1);
    vaSpread1->viewport()->installEventFilter(this);  // the columns and rows follow its size

    // The count row.
    auto* Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    auto* sl = new QGridLayout(Frame2);
    Text1 = new QLineEdit(QStringLiteral("Genel Toplam"), Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    sl->addWidget(Text1, 1, 0);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QLabel(Basliklar()[i], Frame2);
        b->setAlignment(Qt::AlignCenter);
        sl->addWidget(b, 0, i + 1);
        auto* l = new QLabel(QStringLiteral("0.0"), Frame2);
        l->setObjectName(QStringLiteral("Label12_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        sl->addWidget(l, 1, i + 1);
        // The list position is the count's index, used by sayimiGoster and sayi.
        Label12 << l;
    }
    ana->addWidget(Frame2);

    // Buttons and the three totals.
    Frame3 = new QFrame(this);
    auto* al = new QHBoxLayout(Frame3);
    auto* Frame4 = new QFrame(Frame3);
    Frame4->setFrameShape(QFrame::StyledPanel);
    auto* tl = new QGridLayout(Frame4);
    Lbl_OzursuzTop = SaltOkunur(Frame4, QStringLiteral("Lbl_OzursuzTop"));
    Lbl_OzurluTop = SaltOkunur(Frame4, QStringLiteral("Lbl_OzurluTop"));
    Lbl_ToplamDev = SaltOkunur(Frame4, QStringLiteral("Lbl_ToplamDev"));
    tl->addWidget(new QLabel(QStringLiteral("Özürsüz Toplamı"), Frame4), 0, 0);
    tl->addWidget(new QLabel(QStringLiteral("Özürlü Toplamı"), Frame4), 0, 1);
    tl->addWidget(new QLabel(QStringLiteral("Toplam Devamsızlık"), Frame4), 0, 2);
    // Captions as tall as their letters with the dots and marks above them.
    for (QLabel* l : Frame2->findChildren<QLabel*>() + Frame4->findChildren<QLabel*>())
        l->setMinimumHeight(std::max(l->minimumHeight(), forms::textNeed(l).height() + 6));
    tl->addWidget(Lbl_OzursuzTop, 1, 0);
    tl->addWidget(Lbl_OzurluTop, 1, 1);
    tl->addWidget(Lbl_ToplamDev, 1, 2);
    al->addWidget(Frame4);
    al->addStretch(1);
    Kayit_Tus = new QPushButton(QStringLiteral("K&ayıt"), Frame3);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"), Frame3);
    al->addWidget(Kayit_Tus);
    al->addWidget(Command2);
    ana->addWidget(Frame3);
    // Escape acts through the exit button, so leaving by that key also passes through
    // Command2_Click.
    setEscapeButton(Command2);
    connect(Kayit_Tus, &QPushButton::clicked, this, &Frm_devamsizform::Kayit_Tus_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_devamsizform::Command2_Click);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    paneller_ = forms::addStatusPanels(StatusBar1, QList<int>(10, 0));
    for (int i = 0; i < 10 && i < paneller_.size(); ++i) paneller_[i]->setText(Lejant()[i]);
    ana->addWidget(StatusBar1);

    // The right-click menu.
    devamsizmenu = new QMenu(QStringLiteral("Devamsız_Menu"), this);
    for (const MenuKodu& m : DevamsizMenusu()) {
        QAction* a = devamsizmenu->addAction(m.baslik);
        a->setObjectName(m.ad);
        // Copied so that the lambda holds the code itself and not a reference to the loop's menu
        // entry, which is gone when the item is chosen.
        const QChar kod = m.kod;
        connect(a, &QAction::triggered, this, [this, kod] { menudenYaz(kod); });
    }

    // Reports from the grid mark the form as edited whatever caused them, which is why the loading
    // and saving paths switch Kayit_Tus off after they have written to the grid.
    connect(&g, &grid::Grid::changed, this, [this](int, int) { degisti(); });
    connect(&g, &grid::Grid::activeCellChanged, this, [this](int r, int c) { hucreyeGirildi(r, c); });
    connect(&g, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        grid::Grid& g = izgara();
        switch (e->vk) {
        // Setting vk to 0 marks the key as dealt with here, so that the grid does not add its own
        // action to the move.
        case 37: SpreadYonel(g, false); e->vk = 0; break;
        case 39:
        case 13: SpreadYonel(g, true); e->vk = 0; break;
        case 8:
        case 46:
            // Erasing needs a cell with a nonzero HucreSirasi that is not locked; elsewhere the
            // key is swallowed and nothing changes.
            if (HucreSirasi(g.activeRow(), g.activeCol()) && !g.isLocked(g.activeRow(), g.activeCol())) {
                g.setText(g.activeRow(), g.activeCol(), QString());
                degisti();
                izgarayiSay();
            }
            e->vk = 0;
            break;
        case 113: e->vk = 0; break;  // no editor: codes are typed straight into the cell
        default: break;
        }
    });
    connect(&g, &grid::Grid::keyPressEvent, this, [this](grid::KeyPressEvent* e) {
        grid::Grid& g = izgara();
        const QChar tus = e->ch;
        // Cleared before any decision, so on every path below the grid gets no character of its
        // own and the cell changes only through setText.
        e->ch = QChar();
        const int r = g.activeRow(), c = g.activeCol();
        if (tus == QChar(13)) {
            SpreadYonel(g, true);
            return;
        }
        // FormTusKodu turns the key into a code for the current mode. No value means the key is
        // not accepted, and an open day cell then gets back the old text kept in the session.
        const std::optional<QChar> kod = FormTusKodu(tus, core::oturum().TamGun);
        if (!kod) {
            if (HucreSirasi(r, c) && !g.isLocked(r, c)) g.setText(r, c, core::oturum().HucreEskiMetin);
            return;
        }
        // An accepted code on a locked cell, or on one that HucreSirasi gives 0 for, is ignored,
        // and the active cell does not move.
        if (HucreSirasi(r, c) == 0 || g.isLocked(r, c)) return;
        // A blank as code means erase, so the cell is emptied instead of holding a space.
        g.setText(r, c, *kod == u' ' ? QString() : QString(*kod));
        degisti();
        izgarayiSay();
        // Moves on after a code so that consecutive days can be typed in one run; after Backspace
        // the cursor stays on the erased day.
        if (tus != QChar(8)) SpreadYonel(g, true);
    });
    connect(&g, &grid::Grid::mousePressed, this, [this](grid::MouseEvent* e) {
        // Header rows and columns have numbers below 1 and open no menu.
        if (e->button != Qt::RightButton || e->row < 1 || e->col < 1) return;
        // The menu items pass only a code to menudenYaz and no position, so the clicked cell has
        // to become the active one first.
        izgara().setActiveCell(e->row, e->col);
        devamsizmenu->popup(vaSpread1->viewport()->mapToGlobal(e->pos.toPoint()));
    });

    // Whatever the window does, it fills the screen.
    forms::keepMaximised(this);
    yukle();
    // Filling the grid may have raised changed and enabled the button; a freshly loaded form
    // counts as unedited.
    Kayit_Tus->setEnabled(false);
}

// Needs vaSpread1 to exist, so the constructor calls it only after creating the view.
grid::Grid& Frm_devamsizform::izgara() const { return *vaSpread1->grid(); }

// Loads the roll-call that girisTuru_ names. A read error is reported in a message and does not
// leave this method, so the form still opens.
void Frm_devamsizform::yukle()
{
    try {
        veri_.yukle(girisTuru_);
    } catch (const std::exception&) {
        sys::msgBox(QStringLiteral("%1 numaralı öğrencinin devamsızlık bilgileri %2 dosyasından okunamadı.")
                        .arg(girdiler_.konaklikNo)
                        .arg(veri_.dosyaAdi()),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    }
    // Impossible dates show their slot's character and stay locked.
    IzgarayaYaz(izgara(), veri_.gosterilen().metin(), false);
    // These counts come from the stored record, not from the grid; izgarayiSay replaces them after
    // typing.
    sayimiGoster(veri_.kayitli());
}

// Fills the ten labels and the three totals. Index 3, the late count, has its own text format, so
// its entry in degerler only keeps the other positions aligned: index 4 is Nobetci, under the
// fifth caption.
void Frm_devamsizform::sayimiGoster(const DevamsizlikToplamlari& t)
{
    const double degerler[10] = {t.Devamsiz, t.Raporlu, t.Izinli,   double(t.Gec), t.Nobetci,
                                 t.Cezali,   t.Sevkli,  t.Faaliyet, t.Mazeret,     t.Evci};
    for (int i = 0; i < 10; ++i)
        Label12[i]->setText(i == 3 ? GecMetni(t.Gec, kFormSayimi) : ToplamMetni(degerler[i]));
    Lbl_OzursuzTop->setText(ToplamMetni(t.Ozursuz()));
    Lbl_OzurluTop->setText(ToplamMetni(t.Ozurlu()));
    Lbl_ToplamDev->setText(ToplamMetni(t.ToplamDevamsizlik()));
}

// Joins the day cells into one string and counts that, so the labels follow what is on the screen,
// saved or not.
void Frm_devamsizform::izgarayiSay()
{
    sayimiGoster(Devamsizliklari_Topla({GunHucreleri(izgara()).join(QString())}, kFormSayimi));
}

void Frm_devamsizform::degisti() { Kayit_Tus->setEnabled(true); }

// Moves the highlight from the cell just left to the one entered. The cell left is first compared
// with the old text in the session, ignoring surrounding blanks, and a difference marks the form
// as edited.
void Frm_devamsizform::hucreyeGirildi(int satir, int sutun)
{
    grid::Grid& g = izgara();
    if (satir < 1 || sutun < 1) return;
    // A cell that already has the editing colour is the current one; going on would treat it as
    // left and entered again.
    if (g.backColor(satir, sutun) == core::kDuzenlenenHucreRengi) return;
    // Both are 0 until the first cell is entered, when there is no earlier cell to compare or
    // repaint.
    if (oncekiSatir_ > 0 && oncekiSutun_ > 0) {
        if (core::Kirp(g.text(oncekiSatir_, oncekiSutun_)) != core::Kirp(core::oturum().HucreEskiMetin)) degisti();
        core::HucreRenklendir(g, 0, oncekiSatir_, oncekiSutun_);
    }
    oncekiSatir_ = satir;
    oncekiSutun_ = sutun;
    core::HucreRenklendir(g, 1, satir, sutun);
}

void Frm_devamsizform::secimDegisti(int girisTuru)
{
    // Switching the roll-call drops no edits silently: they are offered first.
    if (girisTuru == girisTuru_) return;
    // girisTuru_ still holds the old number while the save is offered. If the offer is cancelled
    // or the save fails, that number tells which button to check again, and the grid keeps its
    // edits.
    if (!forms::offerToSave(this, hasUnsavedChanges(), saveQuestion(), [this] { return saveChanges(); })) {
        (girisTuru_ == 1 ? Op_Bir : Op_Iki)->setChecked(true);
        return;
    }
    girisTuru_ = girisTuru;
    yukle();
    Kayit_Tus->setEnabled(false);
}

void Frm_devamsizform::menudenYaz(QChar kod)
{
    if (DevamsizYaz(izgara(), kod)) degisti();
}

// The button doubles as the edited flag, so enabling or disabling it for another reason would
// change whether closing asks to save.
bool Frm_devamsizform::hasUnsavedChanges() const { return Kayit_Tus->isEnabled(); }

forms::SaveQuestion Frm_devamsizform::saveQuestion() const
{
    // The third button is the default, so Enter alone does not choose the first answer.
    return {QStringLiteral("Devamsızlık Bilgilerini Kaydedecek misiniz?"),
            QStringLiteral("Devamsızlık Bilgilerinde Değişiklik Var !"),
            sys::vbQuestion | sys::vbDefaultButton3 | sys::vbSystemModal};
}

bool Frm_devamsizform::saveChanges()
{
    // The store checks the write right of the node that led here first.
    QString tampon = veri_.gosterilen().metin();
    // The buffer starts as the loaded text and the grid is read into it, so it has its full layout
    // before the cells are applied.
    IzgaradanOku(izgara(), tampon);
    // On a refused or failed save the method stops here with Kayit_Tus still enabled, so the edits
    // stay on the screen and still count as unsaved.
    if (!common::Bildir(veri_.kaydet(GunDizisi(tampon), common::SoruKutusu(this)), this)) return false;
    if (!veri_.yuklu()) {
        // Another copy archived or deleted the student (the box said so):
        // the form shows nothing more of him and takes no more entries.
        IzgarayaYaz(izgara(), GunDizisi().metin(), false);
        sayimiGoster({});
        vaSpread1->setEnabled(false);
        Op_Bir->setEnabled(false);
        Op_Iki->setEnabled(false);
    }
    // Comes after the grid may have been emptied above, since that write can enable the button
    // again. Returning true even for a student no longer loaded lets the window close without
    // another question.
    Kayit_Tus->setEnabled(false);
    return true;
}

void Frm_devamsizform::Kayit_Tus_Click() { saveChanges(); }

void Frm_devamsizform::Command2_Click()
{
    // Set before reject so that it already holds while the form is closing, and taken back if the
    // form is still visible afterwards.
    cikisDugmesiyle_ = true;
    reject();
    if (isVisible()) cikisDugmesiyle_ = false;  // stayed open (Cancel, or a refused save)
}

// QList::value gives a null pointer for an index outside the list, so sayi(10) returns an empty
// string instead of reading past the ten labels.
QString Frm_devamsizform::sayi(int i) const { return Label12.value(i) ? Label12[i]->text() : QString(); }
QString Frm_devamsizform::ozursuz() const { return Lbl_OzursuzTop->text(); }
QString Frm_devamsizform::ozurlu() const { return Lbl_OzurluTop->text(); }
QString Frm_devamsizform::toplam() const { return Lbl_ToplamDev->text(); }
bool Frm_devamsizform::kayitAcik() const { return Kayit_Tus->isEnabled(); }

QStringList Frm_devamsizform::lejant() const
{
    QStringList l;
    for (QLabel* p : paneller_) l << p->text();
    return l;
}

bool Frm_devamsizform::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the resize is passed on to the base class, so the view still handles it.
    if (watched == vaSpread1->viewport() && event->type() == QEvent::Resize)
        izgarayiYay();
    return forms::Dialog::eventFilter(watched, event);
}

// The window fills the screen: the year grid fills its part of it, the day
// columns sharing the width beside a month column as wide as the longest
// month, the months sharing the height; never narrower than the day
// numbers and month names need.
void Frm_devamsizform::izgarayiYay()
{
    grid::Grid& g = izgara();
    const grid::GridPainter boya(g);
    const double karakter = vaSpread1->charWidthPx();
    // The column widths below are divided by this value, so without a usable character width the
    // layout is left as it is.
    if (karakter <= 0)
        return;
    const QFontMetrics baslik(boya.cellFont(0, kYilSutunSayisi)), ay(boya.cellFont(1, 1));
    // The month column must hold its own header as well as the longest month name, each measured
    // in the font it is drawn with.
    int enUzunAy = QFontMetrics(boya.cellFont(0, 1)).horizontalAdvance(g.headerText(1));
    for (const QString& a : YilAyAdlari())
        enUzunAy = std::max(enUzunAy, ay.horizontalAdvance(a));
    const int ayPx = enUzunAy + 8;
    // The least day width fits both the header number 31 and a wide letter W in the cell font.
    const int gunEnAz = std::max(baslik.horizontalAdvance(QStringLiteral("31")), ay.horizontalAdvance(u'W')) + 6;
    const int genislik = vaSpread1->viewport()->width() - vaSpread1->rowHeaderWidthPx() - 1;
    // With 1000 pixels of width and a 70 pixel month column, each day gets 930 / 31 = 30. At 500
    // the share is only 13, so a minimum of, say, 22 wins and the columns together are wider than
    // the view.
    const int gunPx = std::max(gunEnAz, (genislik - ayPx) / 31);
    // Groups the width and height changes into one update of the grid.
    g.beginUpdate();
    g.setColWidth(1, ayPx / karakter);
    for (int c = 2; c <= kYilSutunSayisi; ++c)
        g.setColWidth(c, gunPx / karakter);
    const int yukseklik = vaSpread1->viewport()->height() - vaSpread1->headerHeightPx() - 1;
    const int enAzSatir = ay.height() + 4;
    const int satirPx = std::max(enAzSatir, yukseklik / kYilAySayisi);
    // Converts pixels to points, 72 to the inch: 24 pixels at 96 dpi become 18.
    g.setRowHeight(-1, satirPx * 72.0 / vaSpread1->logicalDpiY());
    g.endUpdate();
}

void Frm_devamsizform::showEvent(QShowEvent* event)
{
    forms::Dialog::showEvent(event);
    // The focus starts on the exit button, so Enter pressed right after opening goes to previewKey
    // and toggles Frame3 instead of closing the form.
    Command2->setFocus();
}

bool Frm_devamsizform::previewKey(QKeyEvent* event)
{
    // Enter on the exit button or the count caption shows or hides the buttons and totals.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (focusWidget() == Command2 || focusWidget() == Text1)) {
        // Command2 lies in Frame3 and disappears with it, while Text1 lies in the count row and
        // stays visible, so Enter on Text1 can bring the frame back.
        Frame3->setVisible(!Frame3->isVisible());
        return true;
    }
    return false;
}

}  // namespace attendance
