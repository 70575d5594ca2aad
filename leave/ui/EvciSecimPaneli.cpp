/*
 * Builds the panel from its settings, chains the building, floor and room boxes, and fills the
 * grid from the archive mode's file. Cmd_Goster_Click leads to OgrenciGetir, which hands secim()
 * to EvciSorgusu and appends each record with satirEkle; isaretle then ticks the rows. NumaraAra
 * adds a single student through the same satirEkle. Groups switched off in the settings leave
 * their pointers null, so methods test these before use. The building box has no items until
 * BinalariDoldur is called.
 */
#include "leave/ui/EvciSecimPaneli.h"

#include "attendance/DevamDeposu.h"
#include "common/OgrenciSecimi.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/Twips.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "rooms/OdaTablosu.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace leave {

namespace {

// Command3_Click clears the ticks while the button is "at first", and makeTwoWay gets kIsaretsiz
// as the first caption, so the caption tells what the next press does.
const QString kIsaretli = QStringLiteral("Tüm Öğrenciler İş&aretli");
const QString kIsaretsiz = QStringLiteral("Tüm Öğrenciler İş&aretsiz");

bool EnterTusu(int tus) { return tus == Qt::Key_Return || tus == Qt::Key_Enter; }

}  // namespace

EvciSecimPaneli::EvciSecimPaneli(EvciPaneliAyarlari ayarlar, QWidget* parent) : QWidget(parent), a_(std::move(ayarlar))
{
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        forms::placeTwips(e, l, t, w, 300);
    };
    const char* yerAdlari[3] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        // The rows are 400 twips apart: for i = 2 the label is at 880 and its box at 840.
        etiket(this, QString::fromUtf8(yerAdlari[i]), 60, 80 + i * 400, 900);
        cmb_binano_katno[i] = new QComboBox(this);
        cmb_binano_katno[i]->setEditable(true);
        cmb_binano_katno[i]->setObjectName(QStringLiteral("cmb_binano_katno_%1").arg(i));
        forms::placeTwips(cmb_binano_katno[i], 1000, 40 + i * 400, 1400, 330);
        // An editable box is the focus proxy of its line edit and receives the keys, so the filter
        // goes on the box itself.
        cmb_binano_katno[i]->installEventFilter(this);
        // activated and textEdited fire only for the user's picks and typing; the clear and
        // setEditText calls of the fill methods do not raise them.
        connect(cmb_binano_katno[i], &QComboBox::activated, this, [this, i] { zincir(i); });
        connect(cmb_binano_katno[i]->lineEdit(), &QLineEdit::textEdited, this, [this, i] { zincir(i); });
    }
    etiket(this, a_.basEtiketi, 60, 1300, 1800);
    w_baslangic = new QLineEdit(this);
    forms::placeTwips(w_baslangic, 1900, 1260, 1100, 330);
    etiket(this, a_.bitEtiketi, 60, 1700, 1800);
    w_bitis = new QLineEdit(this);
    forms::placeTwips(w_bitis, 1900, 1660, 1100, 330);
    Cmd_Bas_Goster = new QPushButton(a_.bulDugmesi, this);
    forms::placeTwips(Cmd_Bas_Goster, 3060, 1240, 2000, 370);
    Cmd_Bit_Goster = new QPushButton(a_.bulDugmesi, this);
    forms::placeTwips(Cmd_Bit_Goster, 3060, 1640, 2000, 370);
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_bitis); });

    if (a_.siralamaTuru) {
        siralamaTuru = new QGroupBox(QStringLiteral("Sıralama Türü"), this);
        forms::placeTwips(siralamaTuru, 5300, 0, 4300, 2600);
        Sira_no = new QRadioButton(QStringLiteral("Öğrenci K.Numarası"), siralamaTuru);
        Sira_ad = new QRadioButton(QStringLiteral("Öğrenci Adı"), siralamaTuru);
        Sira_Soyad = new QRadioButton(QStringLiteral("Öğrenci Soyadı"), siralamaTuru);
        Sira_sinif = new QRadioButton(QStringLiteral("Öğrenci Sınıf"), siralamaTuru);
        QRadioButton* secenekler[4] = {Sira_no, Sira_ad, Sira_Soyad, Sira_sinif};
        // Fills a 2 by 2 block row by row: i = 3 gives column 1, row 1, so left 2220 and top 640.
        for (int i = 0; i < 4; ++i)
            forms::placeTwips(secenekler[i], 120 + (i % 2) * 2100, 300 + (i / 2) * 340, 2050, 300);
        // One option is checked from the start, because secim() falls back to the class field when
        // none of the first three is.
        Sira_no->setChecked(true);
        etiket(siralamaTuru, QStringLiteral(" Başlangıç"), 120, 1040, 1000);
        txtBaslangicDeger = new QLineEdit(siralamaTuru);
        forms::placeTwips(txtBaslangicDeger, 1150, 1000, 2900, 330);
        etiket(siralamaTuru, QStringLiteral(" Bitiş"), 120, 1420, 1000);
        txtBitisDeger = new QLineEdit(siralamaTuru);
        forms::placeTwips(txtBitisDeger, 1150, 1380, 2900, 330);
        txtBaslangicDeger->installEventFilter(this);
        txtBitisDeger->installEventFilter(this);
        Cmd_Goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), siralamaTuru);
        forms::placeTwips(Cmd_Goster, 1150, 1820, 2000, 450);
    } else {
        Cmd_Goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
        forms::placeTwips(Cmd_Goster, 5300, 1240, 2000, 450);
    }
    connect(Cmd_Goster, &QPushButton::clicked, this, &EvciSecimPaneli::Cmd_Goster_Click);

    if (a_.numaraArama) {
        numaraIleArama = new QGroupBox(QStringLiteral("Numara ile arama"), this);
        forms::placeTwips(numaraIleArama, 9700, 0, 3450, 800);
        etiket(numaraIleArama, QStringLiteral("Öğrenci Numarası"), 100, 340, 1750);
        Numara_Gir = new QLineEdit(numaraIleArama);
        Numara_Gir->setMaxLength(kNumaraUzunlugu);
        forms::placeTwips(Numara_Gir, 1900, 300, 1400, 330);
        Numara_Gir->installEventFilter(this);
    }
    // The tab order runs building, floor, room, then the number box.
    setTabOrder(cmb_binano_katno[0], cmb_binano_katno[1]);
    setTabOrder(cmb_binano_katno[1], cmb_binano_katno[2]);
    if (Numara_Gir)
        setTabOrder(cmb_binano_katno[2], Numara_Gir);

    ogrenciler = new QGroupBox(a_.cerceveBasligi, this);
    spread = new grid::GridView(ogrenciler);
    spread->setObjectName(QStringLiteral("spread"));
    grid::Grid& g = izgara();
    g.setMaxCols(1 + int(a_.kolonlar.size()));
    g.setMaxRows(0);
    g.setHeaderText(1, QStringLiteral("Seç"));
    g.setKind(-1, 1, grid::CellKind::Check);
    g.setColWidth(1, 3);
    for (int i = 0; i < a_.kolonlar.size(); ++i) {
        g.setHeaderText(i + 2, a_.kolonlar.at(i));
        // yaziKolonlari holds grid column numbers, not indexes into kolonlar, so the comparison
        // uses i + 2.
        g.setLocked(-1, i + 2, !a_.yaziKolonlari.contains(i + 2));
    }
    if (a_.tumunuIsaretle) {
        Command3 = new QPushButton(ogrenciler);
        forms::makeTwoWay(Command3, kIsaretsiz, kIsaretli);
        connect(Command3, &QPushButton::clicked, this, &EvciSecimPaneli::Command3_Click);
    }
    if (a_.satirTiklamasi)
        connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
            grid::Grid& s = izgara();
            if (e->row < 1 || e->row > s.maxRows() || e->toggledCheck || a_.yaziKolonlari.contains(e->col))
                return;  // the header, the tick cell that flipped itself, or a typed cell
            // A row added by the number search has an empty tick, which counts as unticked: the
            // first click makes it "1".
            s.setText(e->row, 1, s.text(e->row, 1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        });
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
}

grid::Grid& EvciSecimPaneli::izgara() const { return *spread->grid(); }

void EvciSecimPaneli::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const double tw = forms::pixelsToTwips(width(), forms::dpiX(this)), th = forms::pixelsToTwips(height(), forms::dpiY(this));
    const double ust = kUstYukseklik, alt = Command3 ? 560 : 0;
    // With th = 8400 and Command3 present, the frame gets 5700 and the grid 8400 - 2700 - 360 -
    // 560 = 4780, so the button starts at 5080 inside the frame. Without Command3 the grid takes
    // the 560 as well. The limits 1200 and 600 keep the sizes positive in a very low panel.
    forms::placeTwips(ogrenciler, 0, ust, tw, std::max(1200.0, th - ust));
    const double gh = std::max(600.0, th - ust - 360 - alt);
    forms::placeTwips(spread, 100, 280, tw - 200, gh);
    if (Command3)
        forms::placeTwips(Command3, 100, 300 + gh, 3000, 420);
}

// Runs when the user changes a box: refills the box below it, then moves the focus on. The room
// box (i = 2) has none below it and only passes the focus.
void EvciSecimPaneli::zincir(int i)
{
    // The fill methods set this flag around their changes, so a signal raised meanwhile cannot
    // start another refill or move the focus.
    if (dolduruluyor_)
        return;
    if (i == 0)
        KatlariDoldur();
    else if (i == 1)
        OdalariDoldur();
    focusNextChild();
}

// Clears all three boxes, since a floor or room kept from before might not belong to the building
// chosen next.
void EvciSecimPaneli::BinalariDoldur()
{
    dolduruluyor_ = true;
    for (QComboBox* c : cmb_binano_katno)
        c->clear();
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        cmb_binano_katno[0]->addItems(EvciBinalari(dosya));
    });
    // Adding items to an empty box makes Qt select the first one; going back to -1 leaves no
    // building chosen until the user picks one.
    cmb_binano_katno[0]->setCurrentIndex(-1);
    cmb_binano_katno[0]->setEditText(QString());
    dolduruluyor_ = false;
}

// Empties the room box along with the floor box, because rooms depend on both building and floor.
// It stays empty until OdalariDoldur runs for a floor.
void EvciSecimPaneli::KatlariDoldur()
{
    dolduruluyor_ = true;
    const QString bina = cmb_binano_katno[0]->currentText();
    cmb_binano_katno[1]->clear();
    cmb_binano_katno[2]->clear();
    core::KomutCalistir(QStringLiteral("Secondcombo"), [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        cmb_binano_katno[1]->addItems(EvciKatlari(dosya, bina.trimmed()));
    });
    cmb_binano_katno[1]->setCurrentIndex(-1);
    cmb_binano_katno[1]->setEditText(QString());
    cmb_binano_katno[2]->setEditText(QString());
    dolduruluyor_ = false;
}

void EvciSecimPaneli::OdalariDoldur()
{
    dolduruluyor_ = true;
    const QString bina = cmb_binano_katno[0]->currentText(), kat = cmb_binano_katno[1]->currentText();
    cmb_binano_katno[2]->clear();
    core::KomutCalistir(QStringLiteral("ThirdCombo"), [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        cmb_binano_katno[2]->addItems(EvciOdalari(dosya, bina.trimmed(), kat.trimmed()));
    });
    cmb_binano_katno[2]->setCurrentIndex(-1);
    cmb_binano_katno[2]->setEditText(QString());
    dolduruluyor_ = false;
}

// Copies the texts untrimmed and unchecked. The two number boxes are copied whatever noKutulari
// says; the flag travels along with them. Without the sort frame, alan and its range keep the
// defaults of EvciSecimi.
EvciSecimi EvciSecimPaneli::secim() const
{
    EvciSecimi s;
    s.bina = cmb_binano_katno[0]->currentText();
    s.kat = cmb_binano_katno[1]->currentText();
    s.oda = cmb_binano_katno[2]->currentText();
    s.noKutulari = a_.noKutulariSorgulanir;
    s.baslangicNo = w_baslangic->text();
    s.bitisNo = w_bitis->text();
    if (siralamaTuru) {
        s.alan = Sira_no->isChecked()      ? AralikAlani::KonaklikNo
                 : Sira_ad->isChecked()    ? AralikAlani::Adi
                 : Sira_Soyad->isChecked() ? AralikAlani::Soyadi
                                           : AralikAlani::Sinif;
        s.baslangicDeger = txtBaslangicDeger->text();
        s.bitisDeger = txtBitisDeger->text();
    }
    return s;
}

// rs must stand on a record, and moving it on is left to the caller. Without satirDoldur the row
// gets only its tick cell.
void EvciSecimPaneli::satirEkle(db::Recordset& rs, const QString& isaret)
{
    grid::Grid& g = izgara();
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, 1, isaret);
    const QStringList kolonlar = a_.satirDoldur ? a_.satirDoldur(rs) : QStringList();
    for (int i = 0; i < kolonlar.size(); ++i)
        g.setText(r, i + 2, kolonlar.at(i));
}

// Empties the grid first, so a refused selection leaves no rows of an earlier list that could be
// taken for its result.
bool EvciSecimPaneli::OgrenciGetir()
{
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    EvciSorgu q;
    const QString hata = EvciSorgusu(a_.secilenler, secim(), a_.siralama, q);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        return false;
    }
    forms::Hourglass kum;
    return core::KomutCalistir(QStringLiteral("Ogrenci Getir"), [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        // Rows start unticked: Cmd_Goster_Click ticks them once the list is in, while a direct
        // caller of OgrenciGetir gets them as they are.
        for (db::Recordset rs = dosya.query(q.sql, q.params); !rs.eof(); rs.moveNext())
            satirEkle(rs, QStringLiteral("0"));
    });
}

void EvciSecimPaneli::Cmd_Goster_Click()
{
    if (a_.kendiSorgusu) {
        emit gosterIstendi();
        return;
    }
    if (OgrenciGetir())
        isaretle(1);
}

// Writes "1" for deger 1 and "0" for any other value. On an empty grid it returns early and the
// button keeps its state.
void EvciSecimPaneli::isaretle(int deger)
{
    grid::Grid& g = izgara();
    if (g.maxRows() == 0)
        return;
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, 1, deger == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    // The next press takes back what this one wrote.
    if (Command3)
        forms::setTwoWayAtFirst(Command3, deger == 1);
}

void EvciSecimPaneli::Command3_Click()
{
    if (izgara().maxRows() == 0 || !Command3)
        return;
    // isaretle(1) puts the button at first, so the press after a listing clears the ticks; ticks
    // changed by hand do not move that state.
    isaretle(forms::twoWayAtFirst(Command3) ? 0 : 1);
}

QList<int> EvciSecimPaneli::isaretliSatirlar() const
{
    QList<int> out;
    const grid::Grid& g = izgara();
    // Only the exact text "1" counts, so "0" and the empty tick of a searched row are both left
    // out.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 1) == QLatin1String("1"))
            out << r;
    return out;
}

void EvciSecimPaneli::NumaraAra()
{
    if (!Numara_Gir)
        return;
    const QString metin = Numara_Gir->text().trimmed();
    if (metin.isEmpty())
        return;
    bool gecerli = false;
    const qint64 no = core::SayiOku(metin, &gecerli);
    if (!gecerli || no <= 0) {
        sys::msgBox(QStringLiteral("\"Öğrenci Numarası\" kutusuna bir konaklık numarası (yalnız rakam) giriniz."),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    grid::Grid& g = izgara();
    // Compares the parsed numbers rather than the texts. noKolonu must name the column showing the
    // boarding number, or a listed student could be added again.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (core::SayiOku(g.text(r, a_.noKolonu).trimmed()) == no)
            return;  // already listed
    bool bulundu = false;
    core::KomutCalistir(QStringLiteral("Numara_Gir"), [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        const EvciSorgu q = EvciNumaraSorgusu(a_.secilenler, no);
        db::Recordset rs = dosya.query(q.sql, q.params);
        if (!rs.eof()) {
            bulundu = true;
            satirEkle(rs, QString());
        }
    });
    if (!bulundu)
        sys::msgBox(QStringLiteral("Bu Numaralı Evci Öğrenci Yok !"), sys::vbOKOnly, sys::programTitle(), this);
}

void EvciSecimPaneli::OgrenciSec(QLineEdit* kutu)
{
    // The picker lists the file this panel reads; what it keeps for other
    // callers comes back afterwards.
    common::OgrenciSeciciDurumu& s = common::ogrenciSecici();
    // This has to be a copy, because s refers to the shared state itself. Only the two archive
    // fields are put back; whatever else the picker changes there stays.
    const common::OgrenciSeciciDurumu once = s;
    s.arsivBayragi = core::oturum().ArsivTuru;
    s.arsivBayragiVerildi = true;
    rooms::OgrenciSec(this);
    s.arsivBayragi = once.arsivBayragi;
    s.arsivBayragiVerildi = once.arsivBayragiVerildi;
    // A cancelled pick leaves the earlier pick of the session in place.
    if (const qint64 no = core::oturum().SecilenKonaklikNo; no != 0)
        kutu->setText(QString::number(no));
}

bool EvciSecimPaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(nesne, olay);
    auto* k = static_cast<QKeyEvent*>(olay);
    const int tus = k->key();
    for (int i = 0; i < 3; ++i)
        if (nesne == cmb_binano_katno[i] && EnterTusu(tus)) {
            // The key is swallowed after the chain: Qt's own Enter handling in an editable box
            // could add the typed text to the list and raise activated, running the chain again.
            zincir(i);
            return true;
        }
    if (nesne == Numara_Gir && EnterTusu(tus)) {
        NumaraAra();
        return true;
    }
    if (nesne == txtBaslangicDeger || nesne == txtBitisDeger) {
        if (EnterTusu(tus) || tus == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (tus == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace leave
