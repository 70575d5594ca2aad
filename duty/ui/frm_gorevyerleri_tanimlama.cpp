/*
 * Maintains the duty places, each tied to a building, floor and room. SpreadDoldur reads the
 * places and rooms into yerler_ and odalar_, fills the grid and restarts the pick lists; it runs
 * at opening and again after a save or deletion. Two panels over the grid add and change a place,
 * and in each of them Secondcombo chains three pick lists, so that one choice decides what the
 * next list offers. gecerliYer_ holds the number of the current place, whose own room must stay on
 * offer. yuklenen_, filled by the load, is passed to the add, change and delete calls.
 */
#include "duty/ui/frm_gorevyerleri_tanimlama.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "duty/ui/OdakRengi.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Controls.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "rooms/OdaTablosu.h"
#include "rooms/frm_oda_tanimlama.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace duty {

namespace {

const QString kPanelRengi = QStringLiteral("#00C0C0");
const QString kDisPanelRengi = QStringLiteral("#008080");
const QString kEtiketRengi = QStringLiteral("#FFE0C0");
const QString kEskiDegerRengi = QStringLiteral("#FFFFC0");
const QString kDugmeRengi = QStringLiteral("#C0FFC0");

QFont arial(double pt, bool kalin)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(kalin);
    return f;
}

// The colour is set in the palette and is painted only because autoFillBackground is on; without
// that the grid underneath would show through.
QFrame* panel(QWidget* sahip, const QString& renk)
{
    auto* f = new QFrame(sahip);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(renk));
    f->setPalette(p);
    return f;
}

QLabel* etiket(QWidget* sahip, const QString& metin, double pt = 9)
{
    auto* e = new QLabel(metin, sahip);
    e->setFont(arial(pt, true));
    e->setAutoFillBackground(true);
    e->setStyleSheet(QStringLiteral("background-color: %1;").arg(kEtiketRengi));
    return e;
}

db::Database yilDosyasi() { return core::YilVeritabaniAc(QString()); }

// With no title given, msgBox is called without one and uses its own default.
int mesaj(const QString& metin, int stil, const QString& baslik = QString())
{
    return baslik.isEmpty() ? sys::msgBox(metin, stil) : sys::msgBox(metin, stil, baslik);
}

// Enter in a pick list with nothing chosen. A list with nothing to offer
// says why, so that the clerk is not sent to choose from an empty list: no
// room is free (or none is defined) for the building list, and the floor
// and room lists fill only once the list above them has a choice.
QString bosListeMesaji(int seviye, const QComboBox* liste)
{
    if (liste->count() > 0)
        return QStringLiteral("Bir numara seçmelisiniz.");
    // seviye is the list's place in its set: 0 for building, 1 for floor, and 2 for room, which
    // falls to the default case and points to the missing floor.
    switch (seviye) {
    case 0:
        return QStringLiteral("Seçilebilecek bina yok: tanımlı odaların hepsi başka görev yerlerinde kullanılıyor "
                              "ya da hiç oda tanımlanmamış. Odaları \"Bina / Kat / Oda Tanımlama\" ile "
                              "tanımlayabilirsiniz.");
    case 1: return QStringLiteral("Önce bir bina seçmelisiniz.");
    default: return QStringLiteral("Önce bir kat seçmelisiniz.");
    }
}

}  // namespace

frm_gorevyerleri_tanimlama::frm_gorevyerleri_tanimlama(QWidget* sahip) : forms::Dialog(sahip)
{
    setWindowTitle(QStringLiteral("Görev Yerleri Tanımlama"));
    setClientSizeTwips(11910, 8100);
    setCentring(Centring::OverMainWindow);

    // The grid frame at the top, the button row below it.
    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    placeTwips(Frame2, 135, 60, 11640, 6480);
    SpreaD = new grid::GridView(Frame2);
    // Frame2 already has its size from placeTwips, so 6 pixels from the corner and 12 off the
    // width and height leave a margin of 6 on every side.
    SpreaD->setGeometry(6, 6, Frame2->width() - 12, Frame2->height() - 12);
    grid::Grid& g = izgara();
    g.setMaxCols(5);
    const char* basliklar[] = {"Numarası", "Adı", "Bina No", "Kat No", "Oda No"};
    const double genislikler[] = {8.4, 40.28, 7.1, 7.6, 8.5};
    for (int c = 1; c <= 5; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislikler[c - 1]);
    }
    g.setLocked(-1, -1, true);
    g.setOperationMode(grid::OperationMode::Row);
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { SatirSec(e->row); });

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    placeTwips(Frame1, 135, 6660, 11640, 1290);
    auto dugme = [&](const QString& metin, double sol) {
        auto* d = new QPushButton(metin, Frame1);
        d->setFont(arial(8.25, false));
        placeTwips(d, sol, 120, 2200, 1050);
        return d;
    };
    cmd_yenioda = dugme(QStringLiteral("Bina / Kat / Oda Tanımlama"), 120);
    cmd_Degistir = dugme(QStringLiteral("Görev Yeri Bilgileri  Degiştirme (F5)"), 2400);
    Cmd_Yeni_Gorev = dugme(QStringLiteral("Görev Yeri Ekle (F2)"), 4680);
    cmd_Sil = dugme(QStringLiteral("Görev Yeri &Sil (F3)"), 6960);
    cmd_cikis = dugme(QStringLiteral("Çı&kış"), 9300);
    for (QPushButton* d : {cmd_yenioda, cmd_Degistir, Cmd_Yeni_Gorev, cmd_Sil, cmd_cikis}) {
        d->setStyleSheet(QStringLiteral("text-align: center;"));
        // "Bina / Kat / Oda Tanımlama" has 26 characters and becomes "Bina / Kat /" above "Oda
        // Tanımlama". The change button's caption breaks at its double space, so that space must
        // stay. Captions of up to 24 characters are left on one line.
        QString m = d->text();
        // Long captions wrap over two lines, as the picture buttons show them.
        if (m.size() > 24) d->setText(m.replace(QStringLiteral("  "), QStringLiteral("\n")).replace(
                                 QStringLiteral(" / Kat / "), QStringLiteral(" / Kat /\n")));
    }

    // The add panel.
    Frame4 = panel(this, kPanelRengi);
    placeTwips(Frame4, 3900, 1200, 3855, 3435);
    // Children are placed inside their frame.
    {
        auto* baslik = new QLabel(QStringLiteral("Görev Yeri Tanımlama"), Frame4);
        baslik->setFont(arial(12, true));
        baslik->setAlignment(Qt::AlignCenter);
        placeTwips(baslik, 60, 60, 3735, 360);
        const char* etiketler[] = {" Görev Yeri No", " Görev Yeri Adı", " Görev Yeri Bina No", " Görev Yeri Kat No",
                                   " Görev Yeri Oda No"};
        // Rows are 420 twips apart, from 540 for the first to 2220 for the fifth. The loop that
        // places the fields uses the same formula, which keeps each label level with its field.
        for (int i = 0; i < 5; ++i)
            placeTwips(etiket(Frame4, QString::fromUtf8(etiketler[i])), 90, 540 + i * 420, 1800, 315);
        txtGorevYeriNo = new QLineEdit(Frame4);
        // Three digits match the limit of 999 that Kaydet sets for the number.
        txtGorevYeriNo->setMaxLength(3);
        txtGorevYeriAdi = new QLineEdit(Frame4);
        txtGorevYeriAdi->setMaxLength(100);
        for (int i = 0; i < 3; ++i) cmb_binano_katno[i] = new QComboBox(Frame4);
        QWidget* alanlar[] = {txtGorevYeriNo, txtGorevYeriAdi, cmb_binano_katno[0], cmb_binano_katno[1],
                              cmb_binano_katno[2]};
        for (int i = 0; i < 5; ++i) {
            alanlar[i]->setFont(arial(9, true));
            placeTwips(alanlar[i], 1950, 540 + i * 420, 1800, 315);
        }
        Cmd_D_Tamam = new QPushButton(QStringLiteral("&TAMAM"), Frame4);
        Cmd_D_Iptal = new QPushButton(QStringLiteral("İPTA&L"), Frame4);
        placeTwips(Cmd_D_Tamam, 360, 2760, 1440, 495);
        placeTwips(Cmd_D_Iptal, 2040, 2760, 1440, 495);
        for (QPushButton* d : {Cmd_D_Tamam, Cmd_D_Iptal}) {
            d->setFont(arial(9, true));
            d->setStyleSheet(QStringLiteral("background-color: %1;").arg(kDugmeRengi));
        }
    }

    // The change panel: the old values above, the new ones below.
    Frm_Degistir = panel(this, kDisPanelRengi);
    placeTwips(Frm_Degistir, 2640, 100, 6636, 6492);
    {
        auto* baslik = new QLabel(QStringLiteral("Görev Yeri Bilgisi Değiştirme "), Frm_Degistir);
        baslik->setFont(arial(12, true));
        baslik->setAlignment(Qt::AlignCenter);
        baslik->setStyleSheet(QStringLiteral("color: white;"));
        placeTwips(baslik, 60, 60, 6516, 360);
        QFrame* eskiCerceve = panel(Frm_Degistir, kPanelRengi);
        QFrame* yeniCerceve = panel(Frm_Degistir, kPanelRengi);
        placeTwips(eskiCerceve, 120, 480, 6396, 2400);
        placeTwips(yeniCerceve, 120, 3000, 6396, 2520);
        const char* eskiEtiketler[] = {"Eski Görev Yeri Numarası", "Eski Görev Yeri Adı", "Eski Bina No", "Eski Kat No",
                                       "Eski Oda No"};
        const char* yeniEtiketler[] = {"Yeni Görev Yeri Numarası", "Yeni Görev Yeri Adı", "Yeni Bina No", "Yeni Kat No",
                                       "Yeni Oda No"};
        txt_E_GY_No = new QLineEdit(eskiCerceve);
        txt_E_GY_No->setMaxLength(8);
        txt_E_GY_Adi = new QLineEdit(eskiCerceve);
        txt_E_GY_Adi->setMaxLength(255);
        txtE_Bina = new QLineEdit(eskiCerceve);
        txtE_Kat = new QLineEdit(eskiCerceve);
        txtE_Oda = new QLineEdit(eskiCerceve);
        QLineEdit* eskiler[] = {txt_E_GY_No, txt_E_GY_Adi, txtE_Bina, txtE_Kat, txtE_Oda};
        txt_Y_GY_No = new QLineEdit(yeniCerceve);
        txt_Y_GY_No->setMaxLength(10);
        txt_Y_GY_Adi = new QLineEdit(yeniCerceve);
        txt_Y_GY_Adi->setMaxLength(255);
        for (int i = 0; i < 3; ++i) Cmb_D_Bina[i] = new QComboBox(yeniCerceve);
        QWidget* yeniler[] = {txt_Y_GY_No, txt_Y_GY_Adi, Cmb_D_Bina[0], Cmb_D_Bina[1], Cmb_D_Bina[2]};
        for (int i = 0; i < 5; ++i) {
            // Rows go from 120 to 1920 in steps of 450, and the new values sit 60 lower within
            // their own frame. The old and new arrays keep the same field order, so index 1 is the
            // name in both and gets the wider box.
            const double ust = 120 + i * 450;
            QLabel* e = etiket(eskiCerceve, QString::fromUtf8(eskiEtiketler[i]));
            placeTwips(e, 120, ust, 2400, 330);
            placeTwips(eskiler[i], 2640, ust, i == 1 ? 3600 : 1800, 330);
            eskiler[i]->setFont(arial(9, true));
            // The old values are for reading only: GorevYeriDegistir takes them from these boxes
            // as the record to be changed, so the user must not edit them.
            eskiler[i]->setEnabled(false);
            // The text colour is set as well, because a disabled box would otherwise show its text
            // greyed.
            eskiler[i]->setStyleSheet(QStringLiteral("background-color: %1; color: black;").arg(kEskiDegerRengi));
            QLabel* y = etiket(yeniCerceve, QString::fromUtf8(yeniEtiketler[i]));
            placeTwips(y, 120, ust + 60, 2400, 330);
            placeTwips(yeniler[i], 2640, ust + 60, i == 1 ? 3600 : 1800, 330);
            yeniler[i]->setFont(arial(9, true));
        }
        Cmd_Iptal = new QPushButton(QStringLiteral("İPTA&L"), Frm_Degistir);
        Cmd_Tamam = new QPushButton(QStringLiteral("&TAMAM"), Frm_Degistir);
        placeTwips(Cmd_Iptal, 2160, 5700, 1800, 555);
        placeTwips(Cmd_Tamam, 4200, 5700, 1800, 555);
        for (QPushButton* d : {Cmd_Iptal, Cmd_Tamam}) d->setFont(arial(8.25, false));
    }
    Frame4->hide();
    Frm_Degistir->hide();

    // Focus order inside the panels.
    setTabOrder(txtGorevYeriNo, txtGorevYeriAdi);
    // Each call links one pair, so the pairs have to be given in order, each starting with the
    // widget that ended the one before. The two panels form separate chains.
    setTabOrder(txtGorevYeriAdi, cmb_binano_katno[0]);
    setTabOrder(cmb_binano_katno[0], cmb_binano_katno[1]);
    setTabOrder(cmb_binano_katno[1], cmb_binano_katno[2]);
    setTabOrder(cmb_binano_katno[2], Cmd_D_Tamam);
    setTabOrder(Cmd_D_Tamam, Cmd_D_Iptal);
    setTabOrder(txt_Y_GY_No, txt_Y_GY_Adi);
    setTabOrder(txt_Y_GY_Adi, Cmb_D_Bina[0]);
    setTabOrder(Cmb_D_Bina[0], Cmb_D_Bina[1]);
    setTabOrder(Cmb_D_Bina[1], Cmb_D_Bina[2]);
    setTabOrder(Cmb_D_Bina[2], Cmd_Iptal);
    setTabOrder(Cmd_Iptal, Cmd_Tamam);

    for (QLineEdit* e : {txtGorevYeriNo, txtGorevYeriAdi, txt_Y_GY_No, txt_Y_GY_Adi}) {
        OdakRengiKur(e);
        // Qt runs the filter installed last first, so on leaving a box the number check below runs
        // before the focus colour is taken away.
        e->installEventFilter(this);
    }
    for (const auto* set : {&cmb_binano_katno, &Cmb_D_Bina})
        for (int i = 0; i < 3; ++i) {
            // The lambda below copies the pointer set, which points to a member array and so stays
            // valid after this loop. The room list, index 2, gets no connection because no list
            // follows it.
            QComboBox* c = (*set)[i];
            c->installEventFilter(this);
            if (i < 2)
                connect(c, &QComboBox::activated, this,
                        [this, set, i] { Secondcombo(i + 1, *set); });
        }

    connect(Cmd_D_Tamam, &QPushButton::clicked, this, &frm_gorevyerleri_tanimlama::Kaydet);
    connect(Cmd_D_Iptal, &QPushButton::clicked, this, [this] { paneliKapat(Frame4); });
    connect(Cmd_Tamam, &QPushButton::clicked, this, &frm_gorevyerleri_tanimlama::GorevYeriDegistir);
    connect(Cmd_Iptal, &QPushButton::clicked, this, [this] { paneliKapat(Frm_Degistir); });
    connect(cmd_yenioda, &QPushButton::clicked, this, &frm_gorevyerleri_tanimlama::OdaTanimlama);
    connect(cmd_Degistir, &QPushButton::clicked, this, &frm_gorevyerleri_tanimlama::DegistirmePaneliniAc);
    connect(Cmd_Yeni_Gorev, &QPushButton::clicked, this, &frm_gorevyerleri_tanimlama::EklemePaneliniAc);
    connect(cmd_Sil, &QPushButton::clicked, this, &frm_gorevyerleri_tanimlama::Silme);
    connect(cmd_cikis, &QPushButton::clicked, this, &frm_gorevyerleri_tanimlama::reject);
    setKeyPreview(true);
    setEscapeCloses(true);

    // Comes last because it fills the grid and both sets of pick lists, which must exist by now.
    SpreadDoldur();
}

frm_gorevyerleri_tanimlama::~frm_gorevyerleri_tanimlama() = default;

grid::Grid& frm_gorevyerleri_tanimlama::izgara() const { return *SpreaD->grid(); }

QString frm_gorevyerleri_tanimlama::gecerliYer() const { return gecerliYer_; }

void frm_gorevyerleri_tanimlama::SpreadDoldur()
{
    core::KomutCalistir(QStringLiteral("SpreadDoldur"), [this] {
        db::Database v = yilDosyasi();
        // One read transaction spans both reads, so the rooms are worked out from the same state
        // of the file as the places.
        db::Transaction tx(v, db::Transaction::Read);
        yerler_ = GorevYerleriOku(v, &yuklenen_);
        // Takes the places just read, so the two reads cannot change order.
        odalar_ = OdaListesi(v, yerler_);
        tx.commit();
    });
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    g.setMaxRows(int(yerler_.size()));
    int r = 0;
    for (const GorevYeri& y : yerler_) {
        ++r;
        // Column 1 has to remain the number, because SatirSec and Silme read it back from the
        // grid. The order also matches the old-value boxes that DegistirmePaneliniAc fills.
        const QString hucreler[] = {QString::number(y.no), y.adi, y.bina, y.kat, y.oda};
        for (int c = 1; c <= 5; ++c) g.setText(r, c, hucreler[c - 1]);
    }
    // Starting at level 0 also empties the floor and room lists, so choices made from the earlier
    // data do not survive the reload.
    Secondcombo(0, cmb_binano_katno);
    Secondcombo(0, Cmb_D_Bina);
}

// Fills the list at seviye from the choices above it and empties those below, which belonged to an
// earlier choice. Picking a building calls it with 1: the floors of that building are offered, and
// the room list stays empty until a floor is picked and the call comes with 2. The current place
// is passed on at each level, so that its own room is not held back as occupied.
void frm_gorevyerleri_tanimlama::Secondcombo(int seviye, const std::array<QComboBox*, 3>& liste)
{
    // An empty gecerliYer_ converts to 0, the same value the header row gives, and stands for no
    // current place.
    const qint64 gecerli = gecerliYer_.trimmed().toLongLong();
    QStringList ogeler;
    if (seviye == 0) ogeler = SecilebilirBinalar(odalar_, gecerli);
    if (seviye == 1) ogeler = SecilebilirKatlar(odalar_, gecerli, liste[0]->currentText().trimmed());
    if (seviye == 2)
        ogeler = SecilebilirOdalar(odalar_, gecerli, liste[0]->currentText().trimmed(),
                                   liste[1]->currentText().trimmed());
    for (int i = seviye; i < 3; ++i) {
        QSignalBlocker b(liste[i]);
        liste[i]->clear();
    }
    QSignalBlocker b(liste[seviye]);
    liste[seviye]->addItems(ogeler);
    // Qt selects the first item when an empty list is filled. Setting -1 undoes that, so the user
    // has to choose, and the tests for an empty text in Kaydet and GorevYeriDegistir can tell that
    // nothing was chosen.
    liste[seviye]->setCurrentIndex(-1);
}

// Drops the choices of the add panel only and leaves the items in place; its callers reload
// afterwards, and that rebuilds both sets.
void frm_gorevyerleri_tanimlama::Temizlik()
{
    for (QComboBox* c : cmb_binano_katno) {
        QSignalBlocker b(c);
        c->setCurrentIndex(-1);
    }
}

void frm_gorevyerleri_tanimlama::gecerliYeriAyarla(const QString& metin)
{
    // An unchanged place leaves the lists alone, so a second click on the same row does not throw
    // away choices already made.
    if (metin == gecerliYer_) return;
    gecerliYer_ = metin;
    // The building lists are built again: the current place's building may
    // have no free room left, and its own room must still be offered.
    Secondcombo(0, cmb_binano_katno);
    Secondcombo(0, Cmb_D_Bina);
}

// Makes the place in a clicked row the current one. Rows outside the grid are ignored and keep the
// current place, while the header sets "0", which clears it in effect.
void frm_gorevyerleri_tanimlama::SatirSec(int satir)
{
    grid::Grid& g = izgara();
    if (satir < 0 || satir > g.maxRows()) return;
    // The header row matches no place.
    gecerliYeriAyarla(satir == 0 ? QStringLiteral("0")
                                 : QString::number(core::SayiOku(g.text(satir, 1).trimmed())));
}

// Looks in yerler_ as last loaded, not in the file, and compares numbers and not texts. An empty
// box has to be treated apart by the callers, because it is not a number to look up.
bool frm_gorevyerleri_tanimlama::kullanimda(const QString& metin) const
{
    const qint64 n = core::SayiOku(metin);
    for (const GorevYeri& y : yerler_)
        if (y.no == n) return true;
    return false;
}

bool frm_gorevyerleri_tanimlama::panelAcik() const
{
    // isVisibleTo(this) tells whether a panel would be visible with the dialog, so the answer also
    // holds while the dialog itself is not on the screen.
    return Frame4->isVisibleTo(this) || Frm_Degistir->isVisibleTo(this);
}

// The frames below are disabled while a panel is open, so a click can neither change the current
// place nor press one of the buttons. The panel is shown before the focus is set, because a hidden
// box cannot take it yet.
void frm_gorevyerleri_tanimlama::paneliAc(QFrame* panel, QWidget* odak)
{
    panel->raise();
    panel->show();
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    odak->setFocus();
}

void frm_gorevyerleri_tanimlama::paneliKapat(QFrame* panel)
{
    panel->hide();
    // If the other panel is still open, the grid and the buttons stay disabled until that one
    // closes too.
    if (!panelAcik()) {
        Frame1->setEnabled(true);
        Frame2->setEnabled(true);
    }
}

void frm_gorevyerleri_tanimlama::PanelleriKapat()
{
    // The first call may leave the frames disabled because of the other panel; the second then
    // finds none open and enables them.
    paneliKapat(Frm_Degistir);
    paneliKapat(Frame4);
}

void frm_gorevyerleri_tanimlama::EklemePaneliniAc()
{
    txtGorevYeriNo->clear();
    txtGorevYeriAdi->clear();
    paneliAc(Frame4, txtGorevYeriNo);
}

// True means that the number is free or the box is empty. An empty box passes because this also
// runs when the box is merely left; Kaydet refuses it on its own. A number in use is cleared and
// the focus goes back to the box.
bool frm_gorevyerleri_tanimlama::eklemeNumarasiniDenetle()
{
    if (!kullanimda(txtGorevYeriNo->text()) || txtGorevYeriNo->text().trimmed().isEmpty()) return true;
    mesaj(QStringLiteral(" Görev yeri numarası kullanılmaktadır. Aynı numarayı tekrar kullanamazsınız."), sys::vbOKOnly);
    txtGorevYeriNo->clear();
    txtGorevYeriNo->setFocus();
    return false;
}

// The same test for the change panel, except that the refused number stays in the box to be
// corrected.
bool frm_gorevyerleri_tanimlama::degisimNumarasiniDenetle()
{
    if (!kullanimda(txt_Y_GY_No->text()) || txt_Y_GY_No->text().trimmed().isEmpty()) return true;
    mesaj(QStringLiteral(" Kullanmak istediğiniz Görev yeri numarası kullanılmaktadır. "), sys::vbOKOnly);
    txt_Y_GY_No->setFocus();
    return false;
}

// Tests in turn the three lists, the write right, the form of the number and whether it is free,
// and writes only then. A false result leaves the panel open with the entries in place; success
// resets the lists, reloads the grid and closes the panel.
bool frm_gorevyerleri_tanimlama::Kaydet()
{
    for (QComboBox* c : cmb_binano_katno)
        if (c->currentText().trimmed().isEmpty()) {
            mesaj(QStringLiteral(" Görev yerinin bina, kat, oda bilgilerini boş geçemezsiniz.!"), sys::vbCritical);
            return false;
        }
    if (!common::DegisiklikYetkisiVarmi(kDugum.toString(), this)) return false;
    // A missing or malformed number keeps the panel open with what was typed.
    const QString metin = txtGorevYeriNo->text().trimmed();
    const std::optional<qint64> no = NumaraOku(metin, 999);
    if (!no) {
        // NumaraOku gives no reason, so the text is read again to pick the message: a zero with
        // rakam set is answered as a field left empty, and anything else as a wrongly formed
        // number.
        bool rakam = false;
        const bool bos = core::SayiOku(metin, &rakam) == 0 && rakam;  // empty or 0
        mesaj(bos ? QStringLiteral(" Görev yerinin numarası, bina, kat, oda bilgilerini boş geçemezsiniz.!")
                  : QStringLiteral("Görev Yeri No yalnız rakamlardan oluşan, 0'dan büyük bir tam sayı olmalıdır."),
              sys::vbCritical);
        txtGorevYeriNo->setFocus();
        return false;
    }
    // Needed although leaving the box tests the number too, because eventFilter skips that test
    // for some changes of focus.
    if (!eklemeNumarasiniDenetle()) return false;
    core::KayitBildirimi s;
    const GorevYeri yer{*no, txtGorevYeriAdi->text(), cmb_binano_katno[0]->currentText(),
                        cmb_binano_katno[1]->currentText(), cmb_binano_katno[2]->currentText()};
    // Two results count here: the return value tells whether the block could be carried out, and
    // s, shown by Bildir below, how the write itself ended.
    if (!common::KayitCalistir(QStringLiteral("Kaydet"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            // The database object ends with this block, before SpreadDoldur opens the file again.
            db::Database v = yilDosyasi();
            s = GorevYeriYaz(v, yer, &yuklenen_, common::SoruKutusu(this));
        }, this))
        return false;   // what is typed stays, still to be saved
    if (!common::Bildir(s, this))
        return false;
    Temizlik();
    // With no current place, the lists built by the reload offer rooms without regard to the place
    // clicked earlier.
    gecerliYeriAyarla(QString());
    SpreadDoldur();
    paneliKapat(Frame4);
    return true;
}

// Copies the grid's active row into the old-value boxes, column 1 to the number and column 5 to
// the room. With no valid row they stay empty and the panel still opens.
void frm_gorevyerleri_tanimlama::DegistirmePaneliniAc()
{
    grid::Grid& g = izgara();
    const int r = g.activeRow();
    QLineEdit* eskiler[] = {txt_E_GY_No, txt_E_GY_Adi, txtE_Bina, txtE_Kat, txtE_Oda};
    for (int c = 1; c <= 5; ++c)
        eskiler[c - 1]->setText(r >= 1 && r <= g.maxRows() ? g.text(r, c).trimmed() : QString());
    txt_Y_GY_No->clear();
    txt_Y_GY_Adi->clear();
    // The active row can be set without a click, and then no place is current yet. Selecting it
    // here rebuilds the lists so that the room of the place being changed is among those offered.
    if (r >= 1 && r <= g.maxRows() && core::SayiOku(gecerliYer_) == 0) SatirSec(r);
    paneliAc(Frm_Degistir, txt_Y_GY_No);
}

// Replaces the record shown in the old-value boxes with the new entries. The number and all three
// lists are required; the name is not tested. As in Kaydet, the right is asked for before the
// number is compared with the listed places.
bool frm_gorevyerleri_tanimlama::GorevYeriDegistir()
{
    const std::optional<qint64> yeniNo = NumaraOku(txt_Y_GY_No->text());
    // One flag gathers the missing number and any empty list, so the user gets a single message
    // however many fields are incomplete.
    bool eksik = !yeniNo;
    for (QComboBox* c : Cmb_D_Bina) eksik = eksik || c->currentText().trimmed().isEmpty();
    if (eksik) {
        mesaj(QStringLiteral(" Girmiş olduğunuz bilgiler eksik. Bilgileriniz kontrol ediniz."), sys::vbOKOnly);
        return false;
    }
    if (!common::DegisiklikYetkisiVarmi(kDugum.toString(), this)) return false;
    if (!degisimNumarasiniDenetle()) return false;
    const GorevYeri eski{core::SayiOku(txt_E_GY_No->text()), txt_E_GY_Adi->text(), txtE_Bina->text(),
                         txtE_Kat->text(), txtE_Oda->text()};
    const GorevYeri yeni{*yeniNo, txt_Y_GY_Adi->text(), Cmb_D_Bina[0]->currentText(), Cmb_D_Bina[1]->currentText(),
                         Cmb_D_Bina[2]->currentText()};
    core::KayitBildirimi s;
    if (!common::KayitCalistir(QStringLiteral("GorevYeriDegistir"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            db::Database v = yilDosyasi();
            // The namespace is needed: inside this method the plain name would find the member
            // function and not the free function that writes.
            s = duty::GorevYeriDegistir(v, eski, yeni, &yuklenen_, common::SoruKutusu(this));
        }, this))
        return false;
    if (!common::Bildir(s, this)) {
        // Unlike in Kaydet, a change that did not go through also reloads, so the grid and
        // yuklenen_ follow the file while the panel stays open. The pick lists start again from
        // the building.
        SpreadDoldur();
        return false;
    }
    SpreadDoldur();
    paneliKapat(Frm_Degistir);
    return true;
}

// Deletes the place in the grid's active row after a question. The result is true only if the
// deletion was reported as done; a No gives false.
bool frm_gorevyerleri_tanimlama::Silme()
{
    if (!common::DegisiklikYetkisiVarmi(kDugum.toString(), this)) return false;
    bool silindi = false;
    if (mesaj(QStringLiteral("Silmek istediğinizden emin misiniz ?"), sys::vbYesNo | sys::vbQuestion,
              QStringLiteral("Dikkat")) == sys::vbYes) {
        grid::Grid& g = izgara();
        const int r = g.activeRow();
        // Without a valid active row the number is 0, and GorevYeriSil is still called with it and
        // gives the answer shown to the user.
        const qint64 no = r >= 1 && r <= g.maxRows() ? core::SayiOku(g.text(r, 1)) : 0;
        // Starts out as not saved, so a block that breaks off before s is assigned does not pass
        // for a deletion.
        core::KayitBildirimi s = core::KayitBildirimi::Kaydedilmedi({});
        common::KayitCalistir(QStringLiteral("Silme"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            db::Database v = yilDosyasi();
            s = GorevYeriSil(v, no, &yuklenen_, common::SoruKutusu(this));
        }, this);
        // In the deletion's own box, as its question.
        if (s.baslik.isEmpty())
            s.baslik = QStringLiteral("Dikkat");
        silindi = common::Bildir(s);
    }
    // Runs after a No as well, so the screen ends up in the same state either way: nothing chosen,
    // no current place and a fresh list.
    Temizlik();
    gecerliYeriAyarla(QString());
    SpreadDoldur();
    return silindi;
}

void frm_gorevyerleri_tanimlama::OdaTanimlama()
{
    {
        // The inner block destroys the room dialog before the reload. The reload is needed because
        // rooms may have been added or removed there, which changes what the pick lists can offer.
        rooms::frm_oda_tanimlama oda(this);
        oda.exec();
    }
    SpreadDoldur();
}

// Returns true for a key it has dealt with. The function keys come first and do not depend on the
// focus. After them Enter and Down move on from the text boxes, and Up moves back in the add panel
// only. In the pick lists just Enter is taken, which leaves the arrows to the list for choosing.
bool frm_gorevyerleri_tanimlama::previewKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2: EklemePaneliniAc(); return true;
    case Qt::Key_F3: Silme(); return true;
    case Qt::Key_F5: DegistirmePaneliniAc(); return true;
    default: break;
    }
    QWidget* odak = focusWidget();
    const int tus = event->key();
    const bool ileri = tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down;
    if ((odak == txtGorevYeriNo || odak == txtGorevYeriAdi) && (ileri || tus == Qt::Key_Up)) {
        // Both boxes of the add panel depend on the number: with the number box empty, Enter in
        // the name box shows the message and puts the focus back on the number.
        if (core::SayiOku(txtGorevYeriNo->text()) > 0) {
            forms::moveFocus(odak, tus != Qt::Key_Up);
        } else {
            mesaj(QStringLiteral("Bir Görev Yeri numarası girmelisiniz."), sys::vbCritical, QStringLiteral("Dikkat"));
            txtGorevYeriNo->setFocus();
        }
        return true;
    }
    if ((odak == txt_Y_GY_No || odak == txt_Y_GY_Adi) && ileri) {
        forms::moveFocus(odak, true);
        return true;
    }
    for (const auto* set : {&cmb_binano_katno, &Cmb_D_Bina})
        for (QComboBox* c : *set)
            if (odak == c && (tus == Qt::Key_Return || tus == Qt::Key_Enter)) {
                // The list's index in its set is the level that bosListeMesaji expects, so the
                // floor list, index 1, asks for a building when it has nothing to offer.
                if (c->currentText().trimmed().isEmpty())
                    mesaj(bosListeMesaji(int(std::find(set->begin(), set->end(), c) - set->begin()), c),
                          sys::vbCritical, QStringLiteral("Dikkat !"));
                else
                    forms::moveFocus(c, true);
                return true;
            }
    return false;
}

// Adds side effects to focus changes and leaves the event itself to the base class. Text boxes
// have their number tested on leaving; pick lists refill the next list on leaving and drop open on
// entering.
bool frm_gorevyerleri_tanimlama::eventFilter(QObject* nesne, QEvent* olay)
{
    const bool giris = olay->type() == QEvent::FocusIn, cikis = olay->type() == QEvent::FocusOut;
    if (auto* kutu = qobject_cast<QLineEdit*>(nesne); kutu && cikis) {
        // Leaving a number box tests the number against the listed places;
        // the message box taking the focus does not count as leaving.
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        // The tests show a message box and move the focus, which can send further focus events
        // here. The flag keeps those from starting a second test inside the first.
        if (!denetleniyor_ && neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason) {
            denetleniyor_ = true;
            // A box whose panel is already hidden is not tested, so closing a panel with a used
            // number in it brings up no message. In the add panel the name box sets off the test
            // as well.
            if ((kutu == txtGorevYeriNo || kutu == txtGorevYeriAdi) && Frame4->isVisibleTo(this))
                eklemeNumarasiniDenetle();
            else if (kutu == txt_Y_GY_No && Frm_Degistir->isVisibleTo(this))
                degisimNumarasiniDenetle();
            denetleniyor_ = false;
        }
    }
    if (auto* liste = qobject_cast<QComboBox*>(nesne)) {
        // The filter sits on the lists of these two sets only, so a list not found in the add
        // panel's set belongs to the change panel.
        const bool ekleme = std::find(cmb_binano_katno.begin(), cmb_binano_katno.end(), liste) != cmb_binano_katno.end();
        const auto& set = ekleme ? cmb_binano_katno : Cmb_D_Bina;
        const int i = int(std::find(set.begin(), set.end(), liste) - set.begin());
        // Leaving the building or floor list with a value fills the next list again.
        if (cikis && i < 2 && !liste->currentText().trimmed().isEmpty() &&
            static_cast<QFocusEvent*>(olay)->reason() != Qt::PopupFocusReason)
            Secondcombo(i + 1, set);
        // A list opens by itself only once its panel has a number. Focus that returns from a
        // closing popup is left out, since the list would otherwise open again as soon as the user
        // had chosen.
        if (giris && core::SayiOku((ekleme ? txtGorevYeriNo : txt_Y_GY_No)->text()) != 0 && liste->isVisible() &&
            static_cast<QFocusEvent*>(olay)->reason() != Qt::PopupFocusReason)
            forms::listeyiAc(liste);
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace duty
