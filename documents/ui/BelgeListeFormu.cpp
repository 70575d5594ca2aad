/*
 * Builds a student list dialog from a settings object, fills its tick grid from the year file and
 * hands the rows to the derived screen for printing. The place lists, the number range and the
 * screen's condition become one query; each record passes through satirDoldur and satirYaz into a
 * ticked row. The number search takes the same path for a single student. isaret_ looks after
 * ticks and sorting, okundu_ tells a failed read from an empty result, and dolduruluyor_ stops the
 * place lists from reacting to their own refill. The derived class's virtual hooks are not called
 * while the constructor runs.
 */
#include "documents/ui/BelgeListeFormu.h"

#include "attendance/DevamDeposu.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/OptionSets.h"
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
#include <QTimer>

namespace documents {

namespace {

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter; both
// have to count.
bool EnterTusu(int tus) { return tus == Qt::Key_Return || tus == Qt::Key_Enter; }

}  // namespace

// Groups that are switched off are treated in two ways: the place lists are created but hidden, so
// their texts can still be read, while Frame3 and Frame11 are not created and their pointers stay
// null. Code that touches the order buttons or Numara_Gir must therefore test them first.
BelgeListeFormu::BelgeListeFormu(BelgeListeAyarlari ayarlar, QWidget* parent) : forms::Dialog(parent), a_(std::move(ayarlar))
{
    setWindowTitle(a_.baslik);
    setClientSizeTwips(11880, 8200);
    setCentring(Centring::OverMainWindow);
    setEscapeCloses(true);
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
        return e;
    };

    Frame2 = new QGroupBox(this);
    placeTwips(Frame2, 60, 0, 11760, 1700);
    const char* yerAdlari[3] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        yerEtiketleri_[i] = etiket(Frame2, QString::fromUtf8(yerAdlari[i]), 120, 300 + i * 420, 850);
        cmb_binano_katno[i] = new QComboBox(Frame2);
        // Being editable, the box returns typed text from currentText, so a listing also works
        // with a value that was typed and not picked.
        cmb_binano_katno[i]->setEditable(true);
        cmb_binano_katno[i]->setObjectName(QStringLiteral("cmb_binano_katno_%1").arg(i));
        placeTwips(cmb_binano_katno[i], 1000, 260 + i * 420, 1350, 330);
        cmb_binano_katno[i]->installEventFilter(this);
        // activated comes from a user's choice and not from addItems or setCurrentIndex, so
        // refilling a list does not set off the chain.
        connect(cmb_binano_katno[i], &QComboBox::activated, this, [this, i] { zincir(i); });
        yerEtiketleri_[i]->setVisible(a_.yerListeleri);
        cmb_binano_katno[i]->setVisible(a_.yerListeleri);
    }
    // The number boxes hold a boarding number of a few digits; the picker
    // buttons beside them keep clear of the "Sıralama" frame on their right
    // (they stood a few pixels from it, and touched it once our font made
    // them wider).
    etiket(Frame2, QStringLiteral(" Başlangıç Kons. No"), 2450, 300, 1900)->setObjectName(QStringLiteral("lblBaslangic"));
    w_baslangic = new QLineEdit(Frame2);
    placeTwips(w_baslangic, 4380, 260, 900, 330);
    etiket(Frame2, QStringLiteral(" Bitiş Kons. No"), 2450, 720, 1900)->setObjectName(QStringLiteral("lblBitis"));
    w_bitis = new QLineEdit(Frame2);
    placeTwips(w_bitis, 4380, 680, 900, 330);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), Frame2);
    placeTwips(Cmd_Bas_Goster, 5340, 240, 2050, 370);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), Frame2);
    placeTwips(Cmd_Bit_Goster, 5340, 660, 2050, 370);
    Cmd_Goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), Frame2);
    placeTwips(Cmd_Goster, 2500, 1120, 2000, 450);
    w_baslangic->installEventFilter(this);
    w_bitis->installEventFilter(this);
    // A typed or picked start number is also the end number until the end box is edited.
    connect(w_baslangic, &QLineEdit::textChanged, w_bitis, &QLineEdit::setText);
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_bitis); });
    connect(Cmd_Goster, &QPushButton::clicked, this, &BelgeListeFormu::Cmd_Goster_Click);

    if (a_.siralamaSecenekleri) {
        Frame3 = new QGroupBox(QStringLiteral("Sıralama"), Frame2);
        placeTwips(Frame3, 7450, 150, 2000, 1420);
        opNumara = new QRadioButton(QStringLiteral("Numaraya Göre"), Frame3);
        opAd = new QRadioButton(QStringLiteral("Ada Göre"), Frame3);
        opSoyad = new QRadioButton(QStringLiteral("Soyada Göre"), Frame3);
        QRadioButton* secenekler[3] = {opNumara, opAd, opSoyad};
        for (int i = 0; i < 3; ++i) {
            placeTwips(secenekler[i], 120, 300 + i * 350, 1800, 300);
            // clicked is not emitted by setChecked. The default chosen below therefore starts no
            // sort, which matters because the grid and isaret_ do not exist yet at that point.
            connect(secenekler[i], &QRadioButton::clicked, this, &BelgeListeFormu::secenekSiralamasi);
        }
        opNumara->setChecked(true);
    }
    if (a_.numaraArama) {
        Frame11 = new QGroupBox(QStringLiteral("Numara ile arama"), Frame2);
        placeTwips(Frame11, 9550, 150, 2100, 1000);
        // Below the frame's line, which our style draws under its title.
        etiket(Frame11, QStringLiteral("Öğrenci Numarası"), 100, 300, 1900);
        Numara_Gir = new QLineEdit(Frame11);
        Numara_Gir->setMaxLength(kNumaraUzunlugu);
        placeTwips(Numara_Gir, 100, 620, 1400, 330);
        Numara_Gir->installEventFilter(this);
    }

    Frame5 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(Frame5, 60, 1750, 11760, 6400);
    vaSpread2 = new grid::GridView(Frame5);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    placeTwips(vaSpread2, 120, 280, 11520, 5250);
    grid::Grid& g = izgara();
    g.setMaxCols(int(a_.kolonlar.size()));
    g.setMaxRows(0);
    g.setColWidth(0, 2.6);
    g.setRowHeight(0, 24);  // room for two-line headers
    // Grid columns count from 1 and the settings list from 0, so column 1 takes kolonlar.at(0).
    // The grid has no rows yet, hence the row number -1, which addresses the column as a whole.
    for (int c = 1; c <= a_.kolonlar.size(); ++c) {
        g.setHeaderText(c, a_.kolonlar.at(c - 1).baslik);
        g.setColWidth(c, a_.kolonlar.at(c - 1).genislik);
        g.setLocked(-1, c, true);
    }
    // The tick cell is locked too: the row click below is the one toggle.
    g.setKind(-1, a_.isaret.isaretKolonu, grid::CellKind::Check);
    // A screen may define the tick column alone; then there is no column 2 to give a number kind.
    if (g.maxCols() >= 2)
        g.setKind(-1, 2, grid::CellKind::Integer);
    // Must exist before the tick-all button is made below, since that button takes its first
    // caption from it.
    isaret_ = std::make_unique<IsaretIzgarasi>(g, a_.isaret);
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { isaret_->satirTiklandi(e->row); });
    if (a_.odakGorunumu) {
        connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
        connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
    }

    Command3 = new QPushButton(isaret_->dugmeYazisi(), Frame5);
    placeTwips(Command3, 120, 5650, 2900, 500);
    Cmd_Liste = new QPushButton(QStringLiteral("Liste Al"), Frame5);
    placeTwips(Cmd_Liste, 7550, 5650, 1950, 500);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), Frame5);
    placeTwips(Cmd_Cikis, 9650, 5650, 1950, 500);
    connect(Command3, &QPushButton::clicked, this, &BelgeListeFormu::Command3_Click);
    connect(Cmd_Liste, &QPushButton::clicked, this, &BelgeListeFormu::Cmd_Liste_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Shown while the buildings are read. Floors and rooms stay empty until a choice in the list
    // above them asks for them.
    forms::Hourglass kum;
    if (a_.yerListeleri)
        firstcombo();
}

BelgeListeFormu::~BelgeListeFormu() = default;

// The const covers the form's pointer and not the grid behind it, so a const method can still get
// a grid it may change.
grid::Grid& BelgeListeFormu::izgara() const { return *vaSpread2->grid(); }

void BelgeListeFormu::showEvent(QShowEvent* e)
{
    forms::Dialog::showEvent(e);
    // The zero timer sets the focus once the event loop runs again, after the dialog's own showing
    // has settled the focus. Numara_Gir is the timer's context, so the call is dropped if the box
    // is gone by then.
    if (Numara_Gir)
        QTimer::singleShot(0, Numara_Gir, [n = Numara_Gir] { n->setFocus(); });
}

// Runs after list i was chosen or confirmed with Enter, refills the list below it and moves the
// focus on. After a building (0) the floors are read and the rooms emptied; after a room (2) just
// the focus moves.
void BelgeListeFormu::zincir(int i)
{
    if (dolduruluyor_)
        return;
    if (i == 0)
        Secondcombo();
    else if (i == 1)
        ThirdCombo();
    focusNextChild();
}

void BelgeListeFormu::yerListesiDoldur(int seviye, const QString& etiket)
{
    // A list and those below it are emptied; the list is refilled from the
    // archive mode's file and shows no choice.
    dolduruluyor_ = true;
    // The filters come from lists above seviye, which the loop below leaves alone: for the rooms
    // (2) the building and floor keep their texts, for the floors (1) the building does.
    const QString bina = cmb_binano_katno[0]->currentText(), kat = cmb_binano_katno[1]->currentText();
    for (int i = seviye; i < 3; ++i) {
        cmb_binano_katno[i]->clear();
        cmb_binano_katno[i]->setEditText(QString());
    }
    QComboBox* liste = cmb_binano_katno[seviye];
    // The names arrive as one complete list, so a read that breaks off adds nothing and the list
    // stays as emptied above.
    core::KomutCalistir(etiket, [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        liste->addItems(seviye == 0   ? BelgeBinalari(dosya, a_.odaTuru)
                        : seviye == 1 ? BelgeKatlari(dosya, bina, a_.odaTuru)
                                      : BelgeOdalari(dosya, bina, kat, a_.odaTuru));
    });
    // Adding items to an empty combo box makes the first one current. Without this reset the next
    // listing would be narrowed to a place nobody chose.
    liste->setCurrentIndex(-1);
    liste->setEditText(QString());
    dolduruluyor_ = false;
}

void BelgeListeFormu::firstcombo() { yerListesiDoldur(0, QStringLiteral("firstcombo")); }

void BelgeListeFormu::Secondcombo() { yerListesiDoldur(1, QStringLiteral("Secondcombo")); }

void BelgeListeFormu::ThirdCombo() { yerListesiDoldur(2, QStringLiteral("ThirdCombo")); }

// The row must already exist. The texts start at column 2, so three texts fill columns 2, 3 and 4,
// and the tick is set for every row written.
void BelgeListeFormu::satirYaz(int satir, const QStringList& kolonlar)
{
    grid::Grid& g = izgara();
    g.setText(satir, a_.isaret.isaretKolonu, QStringLiteral("1"));
    for (int i = 0; i < kolonlar.size(); ++i)
        g.setText(satir, i + 2, kolonlar.at(i));
}

// Shared by the listing and the number search, so both accept the same students. ekKosul is asked
// each time, which lets a changed control take effect at the next query.
ListeKosulu BelgeListeFormu::kosul() const { return KosulEkle(a_.kosul, ekKosul()); }

void BelgeListeFormu::ogrencileri_yukle()
{
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    // Filled by position, so the order must follow the fields of ListeSecimi. Hidden place lists
    // contribute empty texts.
    const ListeSecimi s{cmb_binano_katno[0]->currentText(),
                        cmb_binano_katno[1]->currentText(),
                        cmb_binano_katno[2]->currentText(),
                        w_baslangic->text(),
                        w_bitis->text(),
                        aralikKolonu(),
                        a_.sorguSiralamasi};
    const ListeSorgusu q = BelgeListeSorgusu(kosul(), s);
    forms::Hourglass kum;
    okundu_ = core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        for (db::Recordset rs = dosya.query(q.sql, q.params); !rs.eof(); rs.moveNext()) {
            // Without a satirDoldur function the list of texts is empty: the record then gets a
            // row with just its tick, or no row if bosKayitAtlanir is set.
            const QStringList kolonlar = a_.satirDoldur ? a_.satirDoldur(rs, false) : QStringList();
            if (kolonlar.isEmpty() && a_.bosKayitAtlanir)
                continue;
            // Rows are added one at a time, after the skip above, so a record left out leaves no
            // blank ticked row behind.
            g.setMaxRows(g.maxRows() + 1);
            satirYaz(g.maxRows(), kolonlar);
        }
    });
}

void BelgeListeFormu::Spread_Sort(int kolon) { isaret_->sirala(kolon); }

// Gives 0 when there is nothing to sort by: no order frame, or no option selected after the number
// box was used. With the default settings the options give 2, 4 and 5.
int BelgeListeFormu::seciliSiralamaKolonu() const
{
    if (!Frame3)
        return 0;
    return opNumara->isChecked() ? 2 : opAd->isChecked() ? a_.adKolonu : opSoyad->isChecked() ? a_.soyadKolonu : 0;
}

void BelgeListeFormu::secenekSiralamasi()
{
    // NumaraAra also ends here, which is how the number just searched for disappears from its box.
    if (Numara_Gir)
        Numara_Gir->clear();
    if (const int c = seciliSiralamaKolonu())
        Spread_Sort(c);
}

void BelgeListeFormu::Cmd_Goster_Click()
{
    if (a_.aralikDenetimi) {
        // The three place fields are left empty because just the two range texts are to be checked
        // here.
        const QString hata = AralikHatasi({{}, {}, {}, w_baslangic->text(), w_bitis->text()},
                                          QStringLiteral("Başlangıç Kons. No"), QStringLiteral("Bitiş Kons. No"));
        if (!hata.isEmpty()) {
            sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
            return;
        }
    }
    // The screen has already told the user why, so this leaves silently and the earlier rows stay.
    if (!listelenebilir())
        return;
    ogrencileri_yukle();
    // After a failed read the grid may be empty too; okundu_ keeps that from being reported as no
    // student matching.
    if (okundu_ && izgara().maxRows() == 0) {
        // An empty list says why, instead of looking like a button that
        // did nothing.
        QString m = QStringLiteral("Seçilen ölçütlere uyan öğrenci bulunamadı.");
        if (!a_.bosListeNedeni.isEmpty())
            m += QStringLiteral("\r\n\r\n") + a_.bosListeNedeni;
        sys::msgBox(m, sys::vbOKOnly | sys::vbInformation, sys::programTitle(), this);
        return;
    }
    // Until this sort the rows stand in the query's order, and they keep it when no option is
    // selected.
    if (a_.gosterSonraSiralar)
        if (const int c = seciliSiralamaKolonu())
            Spread_Sort(c);
}

void BelgeListeFormu::Command3_Click()
{
    isaret_->tumunuDegistir();
    // The caption depends on the state that isaret_ has just switched, so it is read again
    // afterwards.
    Command3->setText(isaret_->dugmeYazisi());
}

void BelgeListeFormu::Cmd_Liste_Click()
{
    // Rows are counted here, not ticks: with rows present but none ticked, ListeAl is still
    // called.
    if (izgara().maxRows() == 0) {
        sys::msgBox(QStringLiteral("Listede öğrenci yok: önce \"%1\" ile öğrencileri listeleyiniz.")
                        .arg(Cmd_Goster->text().remove(u'&')),
                    sys::vbOKOnly | sys::vbInformation, sys::programTitle(), this);
        return;
    }
    ListeAl();
}

void BelgeListeFormu::NumaraAra()
{
    if (!Numara_Gir)
        return;
    const QString metin = Numara_Gir->text().trimmed();
    if (metin.isEmpty())
        return;
    bool gecerli = false;
    const qint64 no = core::SayiOku(metin, &gecerli);
    if (!gecerli) {
        sys::msgBox(QStringLiteral("\"Öğrenci Numarası\" kutusuna bir konaklık numarası (yalnız rakam) giriniz."),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    // The grid holds the student found and nobody else: a miss (or a file
    // that cannot be read) leaves it empty, so that no earlier row stays
    // ticked for "Liste Al" to print.
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    bool bulundu = false;
    const bool okundu = core::KomutCalistir(QStringLiteral("Numara_Gir"), [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        const ListeSorgusu q = BelgeNumaraSorgusu(kosul(), no);
        db::Recordset rs = dosya.query(q.sql, q.params);
        if (!rs.eof()) {
            const QStringList kolonlar = a_.satirDoldur ? a_.satirDoldur(rs, true) : QStringList();
            // Leaves the lambda and not the method. bulundu stays false, so a student this screen
            // does not list gets the same message as an unknown number.
            if (kolonlar.isEmpty() && a_.bosKayitAtlanir)
                return;
            bulundu = true;
            g.setMaxRows(1);
            satirYaz(1, kolonlar);
        }
    });
    if (okundu && !bulundu)
        sys::msgBox(QStringLiteral("Bu Numarada Öğrenci Yok !"), sys::vbOKOnly, sys::programTitle(), this);
    // setChecked emits no clicked signal, so the sort is called by hand. Without the order frame
    // the typed number stays in its box.
    if (opNumara) {
        opNumara->setFocus();
        opNumara->setChecked(true);
        secenekSiralamasi();
    }
}

void BelgeListeFormu::OgrenciSec(QLineEdit* kutu)
{
    // The picker lists the file this screen reads. A cancelled pick leaves
    // the earlier pick of the session in place.
    rooms::OgrenciSec(this, core::oturum().ArsivTuru);
    // 0 means that no student has been picked in this session, and the box keeps its text. Filling
    // the start box also fills the end box, through the textChanged connection.
    if (const qint64 no = core::oturum().SecilenKonaklikNo; no != 0)
        kutu->setText(QString::number(no));
}

// Sees the keys of the place lists, the range boxes and the number box before they do. Returning
// true uses the key up, which keeps Enter from going on to press a default button of the dialog.
bool BelgeListeFormu::eventFilter(QObject* nesne, QEvent* olay)
{
    // Does not return, so the key still reaches the box. Enter passes here as well: it clears the
    // options first, and NumaraAra then selects opNumara again.
    if (nesne == Numara_Gir && (olay->type() == QEvent::MouseButtonPress || olay->type() == QEvent::KeyPress) && Frame3) {
        // Typing or clicking into the number box leaves no order option selected.
        forms::uncheckOptions({opNumara, opAd, opSoyad});
    }
    if (olay->type() != QEvent::KeyPress)
        return forms::Dialog::eventFilter(nesne, olay);
    // The cast is valid because every event other than a key press has left above.
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    for (int i = 0; i < 3; ++i)
        if (nesne == cmb_binano_katno[i] && EnterTusu(tus)) {
            zincir(i);
            return true;
        }
    if (nesne == w_baslangic) {
        if (EnterTusu(tus) || tus == Qt::Key_Down) {
            w_bitis->setFocus();
            return true;
        }
        if (tus == Qt::Key_F10) {
            Cmd_Bas_Goster->click();
            return true;
        }
    }
    // Enter is not taken in the end box; it goes on to the usual handling.
    if (nesne == w_bitis) {
        if (tus == Qt::Key_Up) {
            w_baslangic->setFocus();
            return true;
        }
        if (tus == Qt::Key_F10) {
            Cmd_Bit_Goster->click();
            return true;
        }
    }
    if (nesne == Numara_Gir && EnterTusu(tus)) {
        NumaraAra();
        return true;
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace documents
