/*
 * Lets the user pick out duties by kind, dates, holder and slot, shows them in a grid, and prints
 * what the grid holds. Cmd_Goster_Click checks both date boxes, turns the boxes into a filter and
 * fills the grid from the year file; NumaraAra instead replaces the rows with a single student.
 * The grid is the shared working state: sorting, ticking and the report all act on its current
 * rows and never go back to the file. sonTur_ carries the kind of the last fill to the report,
 * because the kind box may have changed since. eventFilter drives the number search and the date
 * checks from key and focus events.
 */
#include "duty/ui/Frm_nobet_Lst.h"

#include "attendance/DevamDeposu.h"
#include "attendance/TarihlerArasiDevamsizlik.h"
#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/OrtakAramalar.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "duty/NobetListesi.h"
#include "duty/NobetListesiRaporu.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/OptionSets.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"
#include "rooms/OdaTablosu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace duty {

using namespace nobetliste;

namespace {

// The year file this screen reads: the archive in archive mode, else
// KONAKLIK.MDB.
db::Database ArsivModuDosyasi() { return attendance::DevamDeposu::ArsivModuDosyasi(); }

// The dialog is passed beside the parent because placeTwips belongs to it, while the label may sit
// inside a group box; l and t then count from that parent's corner.
QLabel* etiket(QWidget* ust, forms::Dialog* d, const QString& metin, double l, double t, double w)
{
    auto* e = new QLabel(metin, ust);
    d->placeTwips(e, l, t, w, 300);
    return e;
}

}  // namespace

Frm_nobet_Lst::Frm_nobet_Lst(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_nobet_Lst"));
    setWindowTitle(QStringLiteral("Nöbet Listesi"));
    setClientSizeTwips(14400, 9000);
    // Lives until the constructor returns, so it also spans the slot number query at the end.
    forms::Hourglass kum;

    etiket(this, this, QStringLiteral(" Nöbet Türü"), 120, 160, 2300);
    cmb_nobet[0] = new QComboBox(this);
    cmb_nobet[0]->setObjectName(QStringLiteral("cmb_nobet_0"));
    placeTwips(cmb_nobet[0], 2460, 120, 1800, 315);
    etiket(this, this, QStringLiteral(" Başlangıç Nöbet Tarihi"), 120, 560, 2300);
    etiket(this, this, QStringLiteral(" Bitiş Nöbet Tarihi"), 120, 960, 2300);
    for (int i = 0; i < 2; ++i) {
        msk_tarih[i] = new forms::DateBox(this);
        msk_tarih[i]->setObjectName(QStringLiteral("msk_tarih_%1").arg(i));
        placeTwips(msk_tarih[i], 2460, 520 + i * 400, 1300, 315);
        msk_tarih[i]->installEventFilter(this);
    }
    etiket(this, this, QStringLiteral(" Nöbetçi No"), 4500, 160, 1500);
    txtNobetci_No = new QLineEdit(this);
    placeTwips(txtNobetci_No, 6000, 120, 1300, 315);
    etiket(this, this, QStringLiteral(" Nöbet No"), 4500, 560, 1500);
    cmb_nobet[2] = new QComboBox(this);
    cmb_nobet[2]->setObjectName(QStringLiteral("cmb_nobet_2"));
    cmb_nobet[2]->setEditable(true);
    cmb_nobet[2]->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(cmb_nobet[2], 6000, 520, 1300, 315);
    etiket(this, this, QStringLiteral(" Nöbet Yeri"), 4500, 960, 1500);
    txtNobet_Yer = new QLineEdit(this);
    txtNobet_Yer->setReadOnly(true);
    placeTwips(txtNobet_Yer, 6000, 920, 3400, 315);

    auto* arama = new QGroupBox(QStringLiteral("Numara ile arama"), this);
    placeTwips(arama, 9600, 60, 2200, 1200);
    etiket(arama, this, QStringLiteral("Öğrenci Numarası"), 120, 300, 1900);
    Numara_Gir = new QLineEdit(arama);
    Numara_Gir->setMaxLength(8);
    placeTwips(Numara_Gir, 120, 640, 1900, 315);
    Numara_Gir->installEventFilter(this);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    placeTwips(siralama, 11940, 60, 2340, 1200);
    opAd = new QRadioButton(QStringLiteral("Ada Göre"), siralama);
    placeTwips(opAd, 120, 260, 2100, 280);
    opSoyad = new QRadioButton(QStringLiteral("Soyada Göre"), siralama);
    placeTwips(opSoyad, 120, 560, 2100, 280);
    opNumara = new QRadioButton(QStringLiteral("Numaraya Göre"), siralama);
    placeTwips(opNumara, 120, 860, 2100, 280);

    Cmd_Goster = new QPushButton(QStringLiteral("Nöbetçi &Göster"), this);
    placeTwips(Cmd_Goster, 120, 1400, 2000, 420);

    auto* nobetciler = new QGroupBox(QStringLiteral("Nöbetçiler"), this);
    placeTwips(nobetciler, 120, 1920, 14160, 6350);
    vaSpread2 = new grid::GridView(nobetciler);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    placeTwips(vaSpread2, 100, 260, 13960, 5990);
    grid::Grid& g = liste();
    g.setMaxCols(KolonSayisi);
    g.setMaxRows(0);
    // Entries stand in grid column order: column c takes entry c - 1, so column 1 gets "Seç" with
    // width 4. Moving an entry without the matching column constant (Sec, Numara, Adi and so on)
    // puts headings over the wrong data.
    const struct {
        const char* baslik;
        double genislik;
    } kolonlar[KolonSayisi] = {{"Seç", 4},           {"Görevli  No'su", 8}, {"Okul No'su", 8},
                               {"Görevli Adı", 12},  {"Görevli Soyadı", 11.12}, {"Nöbet Tarihi", 10.5},
                               {"No,Zaman,Yer", 21.62}, {"Bina No", 0},     {"Kat No", 0},
                               {"Geldiği Okul", 24}, {"Sınıfı", 8},         {"Saat Aralığı", 0}};
    for (int c = 1; c <= KolonSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(kolonlar[c - 1].baslik));
        g.setColWidth(c, kolonlar[c - 1].genislik);
        // Locks the tick column too; ticks change through SpreadTiklandi and Command3_Click, which
        // write the cell text themselves.
        g.setLocked(-1, c, true);
    }
    g.setRowHeight(0, 24);  // two-line headings ("Okul No'su", "Görevli Soyadı")
    g.setColHidden(Numara, true);
    g.setKind(-1, Sec, grid::CellKind::Check);

    Cmd_Liste = new QPushButton(QStringLiteral("Liste Al"), this);
    placeTwips(Cmd_Liste, 120, 8400, 2000, 450);
    Command3 = new QPushButton(this);
    // The caption is also state: Command3_Click reads it back to decide what the next press writes
    // into the rows.
    forms::setKeptCaption(Command3, kTumuIsaretsiz);
    placeTwips(Command3, 2280, 8400, 3000, 450);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 12280, 8400, 2000, 450);
    setEscapeButton(Cmd_Cikis);

    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_nobet_Lst::Cmd_Goster_Click);
    connect(Cmd_Liste, &QPushButton::clicked, this, &Frm_nobet_Lst::Cmd_Liste_Click);
    connect(Command3, &QPushButton::clicked, this, &Frm_nobet_Lst::Command3_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    const struct {
        QRadioButton* secenek;
        int sutun;
    } secenekler[] = {{opAd, Adi}, {opNumara, Numara}, {opSoyad, Soyadi}};
    // Bound to clicked, which a user's click or click() emits but a change of the checked state by
    // code does not. Clearing the options in eventFilter therefore sorts nothing, while NumaraAra
    // can start a sort through opNumara->click().
    for (const auto& s : secenekler)
        connect(s.secenek, &QRadioButton::clicked, this, [this, sutun = s.sutun] {
            Numara_Gir->clear();
            Spread_Sort(sutun);
        });
    // A text change, typed or set by code, passes false and can only clear the place box; a pick
    // from a list passes true and runs the lookup. This keeps a half-typed number from querying at
    // each key.
    for (QComboBox* c : {cmb_nobet[0], cmb_nobet[2]}) {
        connect(c, &QComboBox::currentTextChanged, this, [this] { NobetYeriGoster(false); });
        connect(c, &QComboBox::activated, this, [this] { NobetYeriGoster(true); });
    }
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { SpreadTiklandi(e->col, e->row); });
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });

    // The signals are already connected, so filling this box runs NobetYeriGoster; the slot box
    // and the place box must exist by now. The item texts are input as well as labels, since
    // Cmd_Goster_Click hands the chosen one to NobetTuruHarfi.
    cmb_nobet[0]->addItems({QStringLiteral("Öğrenci"), QStringLiteral("Görevli")});
    cmb_nobet[0]->setCurrentIndex(0);
    // The slot numbers, once; a failure leaves the numbers read so far.
    try {
        db::Database dosya = ArsivModuDosyasi();
        // Grouping offers each number once, even if several rows carry it.
        db::Recordset rs = dosya.query(QStringLiteral("SELECT NB_No FROM NobetZaman GROUP BY NB_No"));
        for (; !rs.eof(); rs.moveNext())
            cmb_nobet[2]->addItem(rs.fields(0).asString());
    } catch (const std::exception&) {
    }
    // Qt selects the first item added to an empty combo box, so the choice and the edit text are
    // reset; otherwise the screen would open already narrowed to one slot.
    cmb_nobet[2]->setCurrentIndex(-1);
    cmb_nobet[2]->setEditText(QString());
    txtNobet_Yer->clear();
}

void Frm_nobet_Lst::showEvent(QShowEvent* olay)
{
    // The focus call is queued so that it runs after the show handling is over and is not
    // overridden by the dialog's own initial focus.
    forms::Dialog::showEvent(olay);
    // The user starts with the first date.
    QMetaObject::invokeMethod(msk_tarih[0], [k = msk_tarih[0]] { k->setFocus(); }, Qt::QueuedConnection);
}

Frm_nobet_Lst::~Frm_nobet_Lst() = default;

grid::Grid& Frm_nobet_Lst::liste() const { return *vaSpread2->grid(); }

bool Frm_nobet_Lst::TarihKutusunuDenetle(int i)
{
    // The same check and messages as the other lists between two dates.
    const attendance::DonemHatasi h =
        attendance::DonemKutusuHatasi(msk_tarih[i]->vbText(), true, core::oturum().OgretimYili);
    const QString& mesaj = h.metin;
    const QString& baslik = h.baslik;
    if (mesaj.isEmpty())
        return true;
    // Showing the message and moving the focus back raise focus events on the date boxes. While
    // this flag is set, eventFilter ignores them; otherwise returning from the second box to a
    // refused first one could check the second as well and stack another message.
    denetleniyor_ = true;
    // A result without a title of its own gets a plain box under the program title; one with a
    // title is shown as critical.
    sys::msgBox(mesaj, baslik.isEmpty() ? sys::vbOKOnly : sys::vbOKOnly | sys::vbCritical,
                baslik.isEmpty() ? sys::programTitle() : baslik, this);
    msk_tarih[i]->setFocus();
    denetleniyor_ = false;
    return false;
}

void Frm_nobet_Lst::Cmd_Goster_Click()
{
    grid::Grid& g = liste();
    // A date the boxes would not let go is never used.
    for (int i = 0; i < 2; ++i)
        if (!TarihKutusunuDenetle(i))
            return;
    NobetListesiFiltresi f;
    f.tur = NobetTuruHarfi(cmb_nobet[0]->currentText());
    // A blank box leaves its bound of the filter as constructed.
    for (int i = 0; i < 2; ++i)
        if (!msk_tarih[i]->isBlank())
            (i == 0 ? f.bas : f.bit) = core::TarihOku(msk_tarih[i]->vbText());
    f.nobetciNo = qint64(core::N_TVAL(txtNobetci_No->text()));
    f.nobetNo = qint64(core::N_TVAL(cmb_nobet[2]->currentText()));
    // Emptied before the read, so a read that throws leaves no rows of an earlier filter under the
    // new settings. sonTur_ is set last, once the rows are written, and so keeps its old value in
    // that case.
    g.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("spread2 doldur"), [&] {
        forms::Hourglass kum;
        db::Database dosya = ArsivModuDosyasi();
        NobetListesiniYaz(g, NobetListesiOku(dosya, f), f.tur);
        sonTur_ = f.tur;
    });
}

std::unique_ptr<NobetListesiRaporu> Frm_nobet_Lst::RaporHazirla()
{
    if (liste().maxRows() == 0)
        return nullptr;
    // The rows are of the kind of the last fill, whatever the list shows now.
    return rpt::make<NobetListesiRaporu>(liste(), sonTur_ == u"G");
}

void Frm_nobet_Lst::Cmd_Liste_Click()
{
    // The report object is destroyed when this block ends. With an empty grid there is none, and
    // the button does nothing.
    if (auto r = RaporHazirla())
        rpt::showReport(*r, this);
}

void Frm_nobet_Lst::Command3_Click()
{
    grid::Grid& g = liste();
    if (g.maxRows() == 0)
        return;
    // TumunuIsaretle maps the present caption to the value for the tick column and the caption to
    // show next. The empty grid returns earlier, so the caption does not flip when no row was
    // changed.
    const IsaretDugmesi d = TumunuIsaretle(forms::keptCaption(Command3));
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, Sec, d.deger);
    forms::setKeptCaption(Command3, d.sonrakiBaslik);
}

// Sorts in direction 1, the one a header click uses for ascending, and leaves artan_ alone.
void Frm_nobet_Lst::Spread_Sort(int sutun)
{
    grid::Grid& g = liste();
    if (g.maxRows() > 0)
        core::SpreadSirala(g, sutun, 1);
}

void Frm_nobet_Lst::SpreadTiklandi(int sutun, int satir)
{
    grid::Grid& g = liste();
    // Row 0 is the heading. One direction flag serves all columns: if the first click sorts the
    // name column ascending, a following click on the surname column sorts descending.
    if (satir == 0 && sutun > 0) {
        if (g.maxRows() > 0)
            core::SpreadSirala(g, sutun, artan_ ? 1 : 2);
        artan_ = !artan_;
        return;
    }
    if (satir < 1 || satir > g.maxRows())
        return;
    // A click in any column of the row flips its tick. "0" becomes "1"; any other text becomes
    // "0".
    g.setText(satir, Sec, g.text(satir, Sec) == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
}

void Frm_nobet_Lst::NobetYeriGoster(bool tiklama)
{
    const qint64 no = qint64(core::N_TVAL(cmb_nobet[2]->currentText()));
    if (no == 0) {
        txtNobet_Yer->clear();
        return;
    }
    if (!tiklama)
        return;
    core::KomutCalistir(QStringLiteral("cmb_nobet_Click"), [&] {
        // The lookup stands in its own statement so that it has finished before SonNobetZamani is
        // read; within one expression the order would not be fixed. With "Kapı" returned and
        // "08:00" in the session, the box shows "Kapı .08:00".
        const QString yer = core::NobetZamaniMetni(no, false);
        txtNobet_Yer->setText(yer + QStringLiteral(" .") + core::oturum().SonNobetZamani);
    });
}

void Frm_nobet_Lst::NumaraAra()
{
    grid::Grid& g = liste();
    if (g.maxCols() < KolonSayisi)
        g.setMaxCols(KolonSayisi);
    g.setMaxRows(0);
    g.setMaxRows(1);  // the row shows the student found, nothing of an earlier duty
    bool gecerli = false;
    const qint64 no = core::SayiOku(Numara_Gir->text().trimmed(), &gecerli);
    // Stays empty for text that is not a number, for 0, which is not even looked up, and for a
    // number without a student; all of these end in the same message.
    std::optional<BulunanOgrenci> o;
    if (gecerli && no != 0)
        core::KomutCalistir(QStringLiteral("Numara_Gir"), [&] {
            db::Database dosya = ArsivModuDosyasi();
            o = NumaraIleOgrenciBul(dosya, no);
        });
    if (!o) {
        g.setMaxRows(0);  // a miss leaves nothing to list
        sys::msgBox(QStringLiteral("Bu Numarada Öğrenci Yok !"), sys::vbOKOnly, sys::programTitle(), this);
    } else {
        // The found student is ticked at once. Only the identity columns are filled; the duty
        // columns of this row stay empty.
        g.setText(1, Sec, QStringLiteral("1"));
        g.setText(1, Numara, o->konaklikNo);
        g.setText(1, OkulNo, o->okulNo);
        g.setText(1, Adi, o->adi);
        g.setText(1, Soyadi, o->soyadi);
    }
    // Runs after a hit and a miss alike. click() emits clicked, so the handler from the
    // constructor empties Numara_Gir and sorts by number, and the option that typing had unchecked
    // is shown again.
    opNumara->setFocus();
    opNumara->click();
}

bool Frm_nobet_Lst::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == Numara_Gir) {
        if (olay->type() == QEvent::KeyPress || olay->type() == QEvent::MouseButtonPress) {
            // Typing or clicking here drops the sort option shown.
            forms::uncheckOptions({opAd, opSoyad, opNumara});
        }
        if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                NumaraAra();
                // Consumed here, since QDialog would otherwise take Enter as a press of its
                // default button.
                return true;
            }
        }
        return forms::Dialog::eventFilter(nesne, olay);
    }
    for (int i = 0; i < 2; ++i) {
        if (nesne != msk_tarih[i] || denetleniyor_)
            continue;
        if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                // Enter in a valid first box moves on to the second; in the second it only checks.
                // After a refusal the check has already put the focus back.
                if (TarihKutusunuDenetle(i) && i == 0)
                    msk_tarih[1]->setFocus();
                return true;
            }
        } else if (olay->type() == QEvent::FocusIn) {
            // Queued because a mouse click delivers its press after the focus event, and placing
            // the cursor would undo a selection made right now.
            QMetaObject::invokeMethod(msk_tarih[i], [k = msk_tarih[i]] { k->selectAll(); }, Qt::QueuedConnection);
        } else if (olay->type() == QEvent::FocusOut && isVisible()) {
            // Focus lost because the screen is being hidden is not checked, so closing raises no
            // date message from here.
            const auto neden = static_cast<QFocusEvent*>(olay)->reason();
            // Switching to another window or opening a popup does not count as leaving the box;
            // Tab or a click on another control does.
            if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason)
                TarihKutusunuDenetle(i);
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace duty
