/*
 * Edits, saves and prints the identity notice of a boarding student on three form grids: building,
 * resident and receiver. Line edits and option buttons lie over two columns of the building grid.
 * Choosing a student loads the resident grid from its saved file or else from the year database,
 * while the other two grids are kept per year and the address lines in a file of their own.
 * Unsaved edits are found by comparing the current texts with two snapshots, so each load or save
 * has to renew its snapshot. The reports are handed this form as their source.
 */
#include "documents/ui/Frm_BarinanlaraAitKimlikBildirmeBelgesi.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/KimlikBildirimi.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace documents {

namespace {

// The set-up function runs first so that it cannot undo the hidden header column. Scroll bars are
// off because the view is later given the full size of its content by TamBoyut.
grid::GridView* FormIzgarasi(QWidget* sahip, void (*kur)(grid::Grid&))
{
    auto* v = new grid::GridView(sahip);
    kur(*v->grid());
    v->grid()->setColWidth(0, 0);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return v;
}

// The view's size for all its columns and rows.
QSize TamBoyut(const grid::GridView* v)
{
    const grid::Grid& g = *v->grid();
    int w = v->rowHeaderWidthPx(), h = v->headerHeightPx();
    for (int c = 1; c <= g.maxCols(); ++c)
        w += v->colWidthPx(c);
    for (int r = 1; r <= g.maxRows(); ++r)
        h += v->rowHeightPx(r);
    // Adds the frame on both sides and one more pixel: 600 pixels of columns with a frame of 1
    // make a width of 603.
    return {w + 2 * v->frameWidth() + 1, h + 2 * v->frameWidth() + 1};
}

// Reads the school year from the session at each call, so the folder follows the session.
QString YilKlasoru() { return KimlikYilKlasoru(core::oturum().OgretimYili); }

}  // namespace

// The order of the steps counts: widgets, layout, signals, then the first load, and last the
// snapshots, so that nothing set up here is taken for an edit by the user.
Frm_BarinanlaraAitKimlikBildirmeBelgesi::Frm_BarinanlaraAitKimlikBildirmeBelgesi(QString, QWidget* parent)
    : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Barınanlara Ait Kimlik Bildirme Belgesi"));
    setCentring(Centring::OverMainWindow);

    cmb_ogrencino = new QComboBox(this);  // choosing only: not editable
    placeTwips(cmb_ogrencino, 120, 120, 3900, 315);
    // Holds the number of the student whose data is shown; secilenNo and konaklikNo read it. It
    // changes in OgrenciSecildi and not as soon as the combo box does.
    txtNo = new QLineEdit(this);
    txtNo->hide();
    const struct {
        // A reference to the member pointer, so the loop below stores each new button in the form
        // itself.
        QPushButton*& dugme;
        const char* yazi;
        double sol, gen;
    } dugmeler[] = {{chameleonButton1, "&KAPAT", 4140, 900},
                    {chameleonButton2, "&YAZDIR", 5100, 1000},
                    {chameleonButton3, "KAYDET", 6160, 1000},
                    {chameleonButton4, "&NÜFUS BİLGİLERİNDEN GETİR", 7220, 3200},
                    {chameleonButton5, "YAZDIR(&Form-4)", 10480, 1700}};
    for (const auto& d : dugmeler) {
        d.dugme = new QPushButton(QString::fromUtf8(d.yazi), this);
        placeTwips(d.dugme, d.sol, 90, d.gen, 375);
    }
    chkTopluListe = new QCheckBox(QStringLiteral("Toplu liste"), this);
    placeTwips(chkTopluListe, 12300, 120, 1400, 315);

    sp_bina = FormIzgarasi(this, &BinaIzgarasiniKur);
    sp_barinan = FormIzgarasi(this, &BarinanIzgarasiniKur);
    sp_teslimalan = FormIzgarasi(this, &TeslimAlanIzgarasiniKur);
    vspToplu = new grid::GridView(this);
    TopluIzgarasiniKur(*vspToplu->grid());

    // The address boxes read as column 2 of the building grid, the kinds
    // as its column 4: they lie on the grid, over those cells.
    const int uzunluklar[] = {30, 30, 30, 30, 30, 8, 15, 100};
    // The position in this array ties several things together: length limit, grid row, line of the
    // address file and Enter order. txthalil at position 5 takes at most 8 characters and lies on
    // row 7.
    QLineEdit** kutular[] = {&Text1, &txtkoy, &txtmah, &txtmevki, &txtcadde, &txthalil, &txttelefonnumarasi, &Text2};
    for (int i = 0; i < 8; ++i) {
        *kutular[i] = new QLineEdit(sp_bina->viewport());
        (*kutular[i])->setMaxLength(uzunluklar[i]);
        (*kutular[i])->setFrame(false);
    }
    Frame1 = new QFrame(sp_bina->viewport());
    // The filled background hides the grid cells beneath the option buttons.
    Frame1->setAutoFillBackground(true);
    const QStringList turler = KullanimTurleri();
    for (int i = 0; i < kTurSayisi; ++i) {
        opt1[i] = new QRadioButton(turler.at(i), Frame1);
        // The choice is written into the grid as well, since the grid is what gets saved and
        // compared for edits. Selecting a button from code does not come through here.
        connect(opt1[i], &QRadioButton::clicked, this, [this, i] { TuruIsaretle(*sp_bina->grid(), i); });
    }
    opt1[0]->setChecked(true);

    // Top to bottom: buttons, building, resident, receiver, bulk grid.
    const int bosluk = 6;
    int y = cmb_ogrencino->geometry().bottom() + 3 * bosluk;
    const int x = cmb_ogrencino->x();
    // Each grid gets its full size and the next one starts 6 pixels below it, so a grid with more
    // rows pushes the later ones down.
    for (grid::GridView* v : {sp_bina, sp_barinan, sp_teslimalan}) {
        v->setGeometry(QRect(QPoint(x, y), TamBoyut(v)));
        y += v->height() + bosluk;
    }
    // Unlike the form grids, this one has a fixed height, because its rows come from the database.
    vspToplu->setGeometry(x, y, sp_bina->width(), 90);
    setFixedSize(std::max(sp_bina->geometry().right(), chkTopluListe->geometry().right()) + 2 * bosluk,
                 vspToplu->geometry().bottom() + 2 * bosluk);
    ustuneYerlestir();
    // The boxes are separate widgets and do not follow the cells by themselves.
    connect(sp_bina, &grid::GridView::geometryChanged, this, [this] { ustuneYerlestir(); });

    connect(chameleonButton1, &QPushButton::clicked, this, &Frm_BarinanlaraAitKimlikBildirmeBelgesi::Kapat);
    connect(chameleonButton2, &QPushButton::clicked, this, [this] { Yazdir(false); });
    connect(chameleonButton3, &QPushButton::clicked, this, &Frm_BarinanlaraAitKimlikBildirmeBelgesi::Kaydet);
    connect(chameleonButton4, &QPushButton::clicked, this,
            &Frm_BarinanlaraAitKimlikBildirmeBelgesi::NufusBilgilerindenGetir);
    connect(chameleonButton5, &QPushButton::clicked, this, [this] { Yazdir(true); });

    // The leaving part repeats the name, father's name and birth line.
    connect(sp_barinan->grid(), &grid::Grid::keyUpEvent, this, [this] { AyrilmaKisminiKopyala(*sp_barinan->grid()); });
    // Enter in the last entry cell of column 2 goes on at the top of the next entry column.
    const struct {
        grid::GridView* v;
        int satir, hedefSatir, hedefKolon;
    } enterlar[] = {{sp_bina, 9, 2, 3}, {sp_barinan, 9, 1, 4}, {sp_teslimalan, 4, 1, 4}};
    for (const auto& e : enterlar) {
        grid::Grid* g = e.v->grid();
        // Key code 13 is Enter. In the resident grid it leads from row 9 of column 2 to row 1 of
        // column 4. The entry is captured by copy because the table ends with the constructor.
        connect(g, &grid::Grid::keyDownEvent, this, [g, e](grid::KeyDownEvent* k) {
            if (k->vk == 13 && g->activeRow() == e.satir && g->activeCol() == 2)
                g->setActiveCell(e.hedefSatir, e.hedefKolon);
        });
    }

    OnayGetir();
    // While the question is open, the combo box already points at the new student but txtNo still
    // holds the old one. That is why Kaydet, called from here, writes the grid under the right
    // number.
    connect(cmb_ogrencino, &QComboBox::currentIndexChanged, this, [this] {
        if (cmb_ogrencino->currentIndex() == oncekiSecim_) return;
        // The edits of the student shown so far go with him or are dropped.
        if (!forms::offerToSave(this, hasUnsavedChanges(), saveQuestion(), [this] { return Kaydet(); })) {
            // The choice goes back to the student still on screen. The blocker keeps this step
            // from being announced as a new selection.
            const QSignalBlocker b(cmb_ogrencino);
            cmb_ogrencino->setCurrentIndex(oncekiSecim_);
            return;
        }
        oncekiSecim_ = cmb_ogrencino->currentIndex();
        OgrenciSecildi();
    });
    OgrenciListesiniDoldur();
    sp_bina->grid()->setActiveCell(2, 2);
    // OgrenciSecildi sets these captions too, but it does not run when the student list is empty.
    sp_barinan->grid()->setText(10, 1, QStringLiteral("TELEFON NO:"));
    sp_barinan->grid()->setText(11, 1, QStringLiteral("TC KİMLİK NO:"));
    sys::makeOwnerOnlyFolder(KimlikKlasoru());
    // Taken after the first load and the captions above; earlier snapshots would make an untouched
    // form look edited.
    kayitliAdresler_ = adresler();
    durumuKaydet();
    // The address boxes are column 2 of the building grid: the first one is
    // where typing starts, and Enter goes from box to box as it would from
    // cell to cell, so that what is typed stays in the box it was typed in.
    for (QLineEdit* k : adresKutulari())
        k->installEventFilter(this);
    // Rows 2 to 9 belong to boxes 0 to 7. The focus test keeps a cell that is activated from code
    // from pulling the focus out of another control.
    connect(sp_bina->grid(), &grid::Grid::activeCellChanged, this, [this](int satir, int kolon) {
        // The cells under the boxes are never typed into: the keys that
        // reach such a cell go to its box.
        if (kolon == 2 && satir >= 2 && satir <= 9 && sp_bina->hasFocus())
            adresKutulari().at(satir - 2)->setFocus();
    });
    Text1->setFocus();
    // Repeats the focus request once the event loop runs, because showing the dialog can move the
    // focus elsewhere.
    QTimer::singleShot(0, Text1, [k = Text1] {
        if (k->isVisible()) k->setFocus(Qt::OtherFocusReason);
    });
}

bool Frm_BarinanlaraAitKimlikBildirmeBelgesi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QList<QLineEdit*> kutular = adresKutulari();
        // Gives -1 for a watched object that is not one of the address boxes, and the event then
        // goes to the base class.
        const int i = kutular.indexOf(qobject_cast<QLineEdit*>(watched));
        // Enter on the number pad carries the keypad modifier, so that one is allowed;
        // combinations with Shift, Ctrl or Alt are left alone.
        const bool duz = !(k->modifiers() & ~Qt::KeypadModifier);
        if (i >= 0 && duz && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down)) {
            if (i + 1 < kutular.size()) {
                kutular.at(i + 1)->setFocus();
            } else {
                // After the last box, the next entry column of the grid.
                sp_bina->grid()->setActiveCell(2, 3);
                sp_bina->setFocus();
            }
            return true;
        }
        // Up in the first box is not taken, as there is no box above it.
        if (i > 0 && duz && k->key() == Qt::Key_Up) {
            kutular.at(i - 1)->setFocus();
            return true;
        }
    }
    return forms::Dialog::eventFilter(watched, event);
}

// Puts box i on row i + 2 of column 2 and the option buttons on the same rows of column 4. The one
// pixel taken off each side leaves the grid lines visible.
void Frm_BarinanlaraAitKimlikBildirmeBelgesi::ustuneYerlestir()
{
    const QList<QLineEdit*> kutular = adresKutulari();
    for (int i = 0; i < 8; ++i)
        kutular.at(i)->setGeometry(sp_bina->cellRectIn(sp_bina->viewport(), i + 2, 2).adjusted(1, 1, -1, -1));
    const QRect ilk = sp_bina->cellRectIn(sp_bina->viewport(), 2, 4), son = sp_bina->cellRectIn(sp_bina->viewport(), 9, 4);
    // Frame1 has to be in place before the loop below, which asks for the cell positions in
    // Frame1's own coordinates.
    Frame1->setGeometry(ilk.united(son).adjusted(1, 1, -1, -1));
    for (int i = 0; i < kTurSayisi; ++i) {
        const QRect r = sp_bina->cellRectIn(Frame1, i + 2, 4);
        opt1[i]->setGeometry(r.adjusted(2, 0, 0, 0));
    }
}

QList<QLineEdit*> Frm_BarinanlaraAitKimlikBildirmeBelgesi::adresKutulari() const
{
    // The order is a fixed rule: the grid rows, the Enter path and the lines of the address file
    // all depend on it.
    return {Text1, txtkoy, txtmah, txtmevki, txtcadde, txthalil, txttelefonnumarasi, Text2};
}

QStringList Frm_BarinanlaraAitKimlikBildirmeBelgesi::adresler() const
{
    QStringList l;
    for (const QLineEdit* k : adresKutulari())
        l << k->text();
    return l;
}

// Gives -1 when no option is selected.
int Frm_BarinanlaraAitKimlikBildirmeBelgesi::secilenTur() const
{
    for (int i = 0; i < kTurSayisi; ++i)
        if (opt1[i]->isChecked()) return i;
    return -1;
}

QString Frm_BarinanlaraAitKimlikBildirmeBelgesi::konaklikNo() const { return txtNo->text(); }
const grid::Grid& Frm_BarinanlaraAitKimlikBildirmeBelgesi::bina() const { return *sp_bina->grid(); }
const grid::Grid& Frm_BarinanlaraAitKimlikBildirmeBelgesi::barinan() const { return *sp_barinan->grid(); }
const grid::Grid& Frm_BarinanlaraAitKimlikBildirmeBelgesi::teslimAlan() const { return *sp_teslimalan->grid(); }
const grid::Grid& Frm_BarinanlaraAitKimlikBildirmeBelgesi::toplu() const { return *vspToplu->grid(); }

// An empty txtNo converts to 0, which the saving code treats as no student.
qint64 Frm_BarinanlaraAitKimlikBildirmeBelgesi::secilenNo() const { return txtNo->text().toLongLong(); }

// Flattens the three form grids cell by cell, always in the same order, so two results can be
// compared directly. The bulk grid is left out because it is refilled for printing.
QStringList Frm_BarinanlaraAitKimlikBildirmeBelgesi::izgaraDurumu() const
{
    QStringList l;
    for (const grid::GridView* v : {sp_bina, sp_barinan, sp_teslimalan}) {
        const grid::Grid& g = *v->grid();
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= g.maxCols(); ++c)
                l << g.text(r, c);
    }
    return l;
}

void Frm_BarinanlaraAitKimlikBildirmeBelgesi::durumuKaydet() { kayitliIzgaralar_ = izgaraDurumu(); }

bool Frm_BarinanlaraAitKimlikBildirmeBelgesi::hasUnsavedChanges() const
{
    // Compares contents and not keystrokes: a text changed and then typed back as it was does not
    // count as an edit.
    return adresler() != kayitliAdresler_ || izgaraDurumu() != kayitliIzgaralar_;
}

void Frm_BarinanlaraAitKimlikBildirmeBelgesi::OnayGetir()
{
    const QStringList satirlar = AdresleriOku();
    const QList<QLineEdit*> kutular = adresKutulari();
    for (int i = 0; i < 8; ++i)
        kutular.at(i)->setText(satirlar.value(i));
}

bool Frm_BarinanlaraAitKimlikBildirmeBelgesi::OnayYaz()
{
    if (!AdresleriYaz(adresler())) {
        sys::msgBox(QStringLiteral("Adres satırları kaydedilemedi: %1").arg(AdresDosyasi()),
                    sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return false;
    }
    // Reached after a successful write alone; after a failure the address edits still count as
    // unsaved.
    kayitliAdresler_ = adresler();
    return true;
}

void Frm_BarinanlaraAitKimlikBildirmeBelgesi::OgrenciListesiniDoldur()
{
    QList<OgrenciSecenegi> l;
    core::KomutCalistir(QStringLiteral("OgrenciListesiniDoldur"), [&] {
        db::Database v = core::YilVeritabaniAc(QString());
        l = OgrenciListesi(v);
    });
    // Refilling the combo box must not start the save question, so its signals are held back and
    // the first student is loaded by the direct call below.
    const QSignalBlocker b(cmb_ogrencino);
    cmb_ogrencino->clear();
    for (const OgrenciSecenegi& o : l) cmb_ogrencino->addItem(o.metin, o.no);
    cmb_ogrencino->setCurrentIndex(l.isEmpty() ? -1 : 0);
    oncekiSecim_ = cmb_ogrencino->currentIndex();
    if (!l.isEmpty()) OgrenciSecildi();
}

// Loads everything for the student now selected. The address boxes and their snapshot are not
// touched, since those lines do not belong to one student.
void Frm_BarinanlaraAitKimlikBildirmeBelgesi::OgrenciSecildi()
{
    const qint64 no = cmb_ogrencino->currentData().toLongLong();
    txtNo->setText(QString::number(no));
    grid::Grid& g = *sp_barinan->grid();
    g.setText(10, 1, QStringLiteral("TELEFON NO:"));
    g.setText(11, 1, QStringLiteral("TC KİMLİK NO:"));
    const QString yil = core::oturum().OgretimYili;
    // A student whose grid was saved gets it back; resetting refills it.
    const bool kayitli = IzgaraDosyasiOku(g, BarinanDosyasi(yil, no));
    // The button drops the saved grid and reads the database again, which has a point just when a
    // saved grid was loaded.
    chameleonButton4->setEnabled(kayitli);
    if (!kayitli) {
        // Stays false when the database cannot be read as well, so that case also ends with
        // emptied cells and the message.
        bool bulundu = false;
        core::KomutCalistir(QStringLiteral("BarinanBilgileriniDoldur"), [&] {
            db::Database v = core::YilVeritabaniAc(QString());
            bulundu = BarinanBilgileriniDoldur(v, no, g);
        });
        if (!bulundu) {
            // Never leave the previous resident's data under this student's name.
            DoldurulanHucreleriTemizle(g);
            sys::msgBox(QStringLiteral("%1 numaralı öğrencinin konaklık kaydı bulunamadı; barınan bilgileri boş "
                                       "bırakıldı.")
                            .arg(no),
                        sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        }
    }
    BarinanUzunluklariniAyarla(g);
    // These two files are named by the year alone, so what is entered for one student shows up for
    // the next.
    IzgaraDosyasiOku(*sp_bina->grid(), BinaDosyasi(yil));
    IzgaraDosyasiOku(*sp_teslimalan->grid(), TeslimAlanDosyasi(yil));
    // A building grid without a marked kind leaves the option buttons as they are.
    if (const std::optional<int> tur = IsaretliTur(*sp_bina->grid())) opt1[*tur]->setChecked(true);
    ustuneYerlestir();
    // Comes last, after every cell has been filled; otherwise the loaded texts would count as
    // edits.
    durumuKaydet();
}

// Tries each file even if an earlier one failed and returns the paths that could not be written.
// The callers renew the snapshot when that list is empty.
QStringList Frm_BarinanlaraAitKimlikBildirmeBelgesi::izgaralariYaz()
{
    const QString yil = core::oturum().OgretimYili;
    QStringList hatalar;
    QString hata;
    if (secilenNo() > 0 && !IzgaraDosyasiYaz(*sp_barinan->grid(), BarinanDosyasi(yil, secilenNo()), &hata))
        hatalar << BarinanDosyasi(yil, secilenNo());
    if (!IzgaraDosyasiYaz(*sp_bina->grid(), BinaDosyasi(yil), &hata)) hatalar << BinaDosyasi(yil);
    if (!IzgaraDosyasiYaz(*sp_teslimalan->grid(), TeslimAlanDosyasi(yil), &hata)) hatalar << TeslimAlanDosyasi(yil);
    return hatalar;
}

// Saves the address lines and the grids independently: if the addresses fail, the grids are still
// written, but the result is false and a pending change of student is called off.
bool Frm_BarinanlaraAitKimlikBildirmeBelgesi::Kaydet()
{
    bool tamam = OnayYaz();
    QStringList hatalar;
    // Without the year folder no grid is attempted, and the message names the folder alone.
    if (!sys::makeOwnerOnlyFolder(YilKlasoru()))
        hatalar << YilKlasoru();
    else
        hatalar = izgaralariYaz();
    if (!hatalar.isEmpty()) {
        sys::msgBox(QStringLiteral("Kaydedilemedi: %1").arg(hatalar.join(QStringLiteral(", "))),
                    sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return false;
    }
    durumuKaydet();
    // The student now has a saved grid, so fetching the database values again becomes possible.
    chameleonButton4->setEnabled(secilenNo() > 0);
    return tamam;
}

void Frm_BarinanlaraAitKimlikBildirmeBelgesi::NufusBilgilerindenGetir()
{
    grid::Grid& g = *sp_barinan->grid();
    BarinanHucreleriniTemizle(g);
    QString hata;
    // With the saved file gone, the next selection of this student reads the database too. If
    // deleting fails, the user is told and the refill goes on.
    if (!KimlikBelgesiniSil(core::oturum().OgretimYili, secilenNo(), &hata))
        sys::msgBox(QStringLiteral("Dosya silinemedi: %1").arg(hata), sys::vbOKOnly | sys::vbExclamation, windowTitle(),
                    this);
    core::KomutCalistir(QStringLiteral("BarinanBilgileriniDoldur"), [&] {
        db::Database v = core::YilVeritabaniAc(QString());
        BarinanBilgileriniDoldur(v, secilenNo(), g);
    });
    chameleonButton4->setEnabled(false);
    // The refilled cells become the new starting point and do not count as unsaved edits.
    durumuKaydet();
}

// The tick box chooses between the bulk list and the student shown, and form4 chooses the layout
// within each, which makes four reports.
void Frm_BarinanlaraAitKimlikBildirmeBelgesi::Yazdir(bool form4)
{
    std::unique_ptr<KimlikBildirimiRaporu> r;
    if (chkTopluListe->isChecked()) {
        // The bulk grid is filled anew for every print, so it follows the current database. This
        // branch writes no files.
        core::KomutCalistir(QStringLiteral("TopluListeyiDoldur"), [&] {
            db::Database v = core::YilVeritabaniAc(QString());
            TopluListeyiDoldur(v, *vspToplu->grid());
        });
        if (form4)
            r = rpt::make<arbarinan2Toplu>(*this);
        else
            r = rpt::make<Act_BarinanlaraAitKimlikBildirimiToplu>(*this);
    } else {
        // The single print keeps the grids as printed, in a year folder
        // that Save made.
        if (QFile::exists(YilKlasoru())) {
            // A failed write is reported but does not stop the print. The address lines are not
            // part of this save and may still count as unsaved afterwards.
            if (const QStringList hatalar = izgaralariYaz(); hatalar.isEmpty())
                durumuKaydet();
            else
                sys::msgBox(QStringLiteral("Kaydedilemedi: %1").arg(hatalar.join(QStringLiteral(", "))),
                            sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        }
        if (form4)
            r = rpt::make<arbarinan2>(*this);
        else
            r = rpt::make<Act_BarinanlaraAitKimlikBildirimi>(*this);
    }
    // r owns the report and releases it when this method ends, after showReport has returned.
    rpt::showReport(*r, this);
}

void Frm_BarinanlaraAitKimlikBildirmeBelgesi::Kapat()
{
    // Address edits are written without a question; changes in the grids are not saved here. The
    // dialog closes even if the write failed, after OnayYaz has shown its message.
    OnayYaz();
    reject();
}

}  // namespace documents
