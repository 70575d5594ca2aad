/*
 * Lists students by dormitory or study room and prints the list. The kind chosen in cmbTur_ fills
 * the building box, a building fills the floors and a floor the rooms; each step empties what
 * depends on it, the student grid included. OgrencileriGoster() fills the grid from these boxes
 * and the number range, NumaraIleGoster() from a single number. Both record in yukluTur_ which
 * kind of rows the grid holds, and RaporHazirla() builds the report from the grid and that record,
 * not from the boxes.
 */
#include "rooms/Lst_odalistesi.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/ColumnFit.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OdaListesiRaporu.h"
#include "common/Yetki.h"
#include "rooms/OnayVeSecim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace rooms {

namespace {
// The approval dialog and the preparation at the end of the constructor must use the same list
// name, so both take it from here.
const QString kListeAdi = QStringLiteral("ODA BAZINDA OGRENCI LISTESI");
}

Lst_odalistesi::Lst_odalistesi(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Oda Listesi"));
    setClientSizeTwips(11520, 8160);
    auto etiket = [&](const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, this);
        placeTwips(e, l, t, w, 300);
        return e;
    };
    etiket(QStringLiteral(" Oda Türü"), 120, 160, 1500);
    cmbTur_ = new QComboBox(this);
    placeTwips(cmbTur_, 1680, 120, 2200, 315);
    const char* adlar[] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        etiket(QString::fromUtf8(adlar[i]), 120, 560 + i * 400, 1500);
        secim_[i] = new QComboBox(this);
        secim_[i]->setEditable(true);
        placeTwips(secim_[i], 1680, 520 + i * 400, 2200, 315);
    }
    etiket(QStringLiteral(" Başlangıç Kon. No"), 4200, 160, 1800);
    bas_ = new QLineEdit(this);
    placeTwips(bas_, 6060, 120, 1300, 315);
    etiket(QStringLiteral(" Bitiş Kon. No "), 4200, 560, 1800);
    bit_ = new QLineEdit(this);
    placeTwips(bit_, 6060, 520, 1300, 315);
    auto* basGoster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(basGoster, 7440, 100, 2000, 360);
    auto* bitGoster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(bitGoster, 7440, 500, 2000, 360);
    auto* goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
    placeTwips(goster, 6060, 1000, 2000, 460);
    auto* numaraFrame = new QGroupBox(QStringLiteral("Numara ile arama"), this);
    placeTwips(numaraFrame, 9600, 60, 1800, 1300);
    auto* numaraEtiket = new QLabel(QStringLiteral("Öğrenci Numarası"), numaraFrame);
    placeTwips(numaraEtiket, 120, 300, 1560, 300);
    numara_ = new QLineEdit(numaraFrame);
    numara_->setMaxLength(8);
    placeTwips(numara_, 120, 660, 1560, 315);
    auto* ogrFrame = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(ogrFrame, 120, 1800, 11280, 5300);
    liste_ = new grid::GridView(ogrFrame);
    placeTwips(liste_, 120, 260, 11040, 4920);
    foto_ = new QCheckBox(QStringLiteral("Fotoğraflı Liste"), this);
    placeTwips(foto_, 120, 7260, 2000, 300);
    foto2_ = new QCheckBox(QStringLiteral("Büyük Fotoğraflı Liste"), this);
    placeTwips(foto2_, 120, 7620, 2600, 300);
    etiket(QStringLiteral(" Liste Tarihi"), 2900, 7300, 1300);
    tarih_ = new forms::DateBox(this);
    placeTwips(tarih_, 4200, 7260, 1400, 315);
    auto* onay = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(onay, 6600, 7260, 1500, 600);
    auto* listeAl = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(listeAl, 8200, 7260, 1500, 600);
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis, 9800, 7260, 1500, 600);
    setEscapeButton(cikis);

    ListeGridiniHazirla(izgara());
    grid::fitColumnsToView(*liste_, 4);  // every column shown, the first-name column giving the room
    tarih_->setVbText(sys::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    numara_->setValidator(rakam);

    // activated is emitted for a choice by the user, not for changes made in code. The clear() and
    // setCurrentIndex() calls inside the fill methods therefore do not set off the next level.
    connect(cmbTur_, &QComboBox::activated, this, [this] { firstcombo(); });
    connect(secim_[0], &QComboBox::activated, this, [this] { secondcombo(); secim_[1]->setFocus(); });
    connect(secim_[1], &QComboBox::activated, this, [this] { thirdcombo(); secim_[2]->setFocus(); });
    // Each change of the start number overwrites the end number: typing 1234 gives the range 1234
    // to 1234. A wider range needs the end entered after the start.
    connect(bas_, &QLineEdit::textChanged, this, [this](const QString& t) { bit_->setText(t); });
    auto sec = [this](QLineEdit* kutu) {
        const qint64 no = OgrenciSec(this);
        if (no != 0) kutu->setText(QString::number(no));
    };
    connect(basGoster, &QPushButton::clicked, this, [this, sec] { sec(bas_); });
    connect(bitGoster, &QPushButton::clicked, this, [this, sec] { sec(bit_); });
    connect(goster, &QPushButton::clicked, this, &Lst_odalistesi::OgrencileriGoster);
    connect(numara_, &QLineEdit::returnPressed, this, [this] { NumaraIleGoster(numara_->text()); });
    // Each box clears the other only when it is switched on, so at most one is checked, both may
    // be off, and the two handlers do not keep calling each other.
    connect(foto_, &QCheckBox::toggled, this, [this](bool on) { if (on) foto2_->setChecked(false); });
    connect(foto2_, &QCheckBox::toggled, this, [this](bool on) { if (on) foto_->setChecked(false); });
    connect(onay, &QPushButton::clicked, this, [this] {
        OnayDialogu(this, dugum_, kListeAdi, 3);
    });
    connect(listeAl, &QPushButton::clicked, this, &Lst_odalistesi::ListeAl);
    connect(tarih_, &QLineEdit::returnPressed, this, [this] {
        if (core::TarihKontrol(tarih_->vbText())) {
            focusNextChild();
        } else {
            sys::msgBox(QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz."),
                        sys::vbOKOnly | sys::vbCritical, QStringLiteral("Yanlış Tarih"));
            tarih_->setFocus();
        }
    });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    for (QObject* o : std::initializer_list<QObject*>{secim_[0], secim_[1], secim_[2], bas_, bit_, tarih_})
        o->installEventFilter(this);
    basGoster_ = basGoster;
    bitGoster_ = bitGoster;
    cmbTur_->addItems({kYatakhane, kEtutSalonu});
    cmbTur_->setCurrentIndex(0);
    // Setting the index above emits no activated, so the first fill is called by hand. If opening
    // the database throws, veri_ stays null, and the fill and search methods return at once.
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        veri_ = std::make_unique<OdaListesi>(core::YilVeritabaniAc(core::oturum().ArsivTuru));
        firstcombo();
    });
    OnaylariHazirla(dugum_, kListeAdi, 3);
}

Lst_odalistesi::~Lst_odalistesi() = default;

// Enter in the building or floor box does the same as choosing an entry, so a typed value also
// fills the next level. Returning true keeps the key from the box and from the dialog's own Enter
// handling. Start and end number are linked by the arrow keys, and F10 presses the picker button
// beside the box.
bool Lst_odalistesi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
        if (enter && nesne == secim_[0]) { secondcombo(); secim_[1]->setFocus(); return true; }
        if (enter && nesne == secim_[1]) { thirdcombo(); secim_[2]->setFocus(); return true; }
        if (enter && nesne == secim_[2]) { focusNextChild(); return true; }
        if (nesne == bas_ && (enter || tus == Qt::Key_Down)) { bit_->setFocus(); return true; }
        if (nesne == bit_ && tus == Qt::Key_Up) { bas_->setFocus(); return true; }
        if (tus == Qt::Key_F10 && nesne == bas_) { basGoster_->click(); return true; }
        if (tus == Qt::Key_F10 && nesne == bit_) { bitGoster_->click(); return true; }
    } else if (olay->type() == QEvent::FocusOut && nesne == tarih_) {
        // Leaving the list date: a typed date must be valid; the empty mask may stay.
        if (!tarih_->isBlank() && !core::TarihKontrol(tarih_->vbText()) && isVisible()) {
            sys::msgBox(QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz."),
                        sys::vbOKOnly | sys::vbCritical, QStringLiteral("Yanlış Tarih"));
            // The focus is still on its way to another widget during FocusOut, so taking it back
            // at once could be undone; the queued call runs after the change is complete. The
            // visibility test above keeps a closing dialog from raising the message.
            QMetaObject::invokeMethod(tarih_, [this] { tarih_->setFocus(); }, Qt::QueuedConnection);
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

grid::Grid& Lst_odalistesi::izgara() const
{
    return *liste_->grid();
}

// Any text other than kYatakhane counts as the study kind; the box is filled with just these two.
bool Lst_odalistesi::yatakhane() const
{
    return cmbTur_->currentText() == kYatakhane;
}

void Lst_odalistesi::listeyiBosalt()
{
    izgara().setMaxRows(0);
}

void Lst_odalistesi::firstcombo()
{
    if (!veri_) return;
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        for (auto* c : secim_) c->clear();
        listeyiBosalt();
        secim_[0]->addItems(veri_->Binalar(yatakhane()));
        // Adding items to an empty combo box selects the first one. Index -1 takes that back, so
        // that the text is empty and no building is chosen until the clerk picks or types one.
        secim_[0]->setCurrentIndex(-1);
    });
}

// Floors and rooms both depend on the building, so both are emptied before the new floors are
// read; the building text itself is kept. It is trimmed because the box is editable.
void Lst_odalistesi::secondcombo()
{
    if (!veri_) return;
    core::KomutCalistir(QStringLiteral("Secondcombo"), [this] {
        secim_[1]->clear();
        secim_[2]->clear();
        listeyiBosalt();
        secim_[1]->addItems(veri_->Katlar(secim_[0]->currentText().trimmed(), yatakhane()));
        secim_[1]->setCurrentIndex(-1);
    });
}

void Lst_odalistesi::thirdcombo()
{
    if (!veri_) return;
    core::KomutCalistir(QStringLiteral("ThirdCombo"), [this] {
        secim_[2]->clear();
        listeyiBosalt();
        secim_[2]->addItems(veri_->Odalar(secim_[0]->currentText().trimmed(), secim_[1]->currentText().trimmed(),
                                          yatakhane()));
        secim_[2]->setCurrentIndex(-1);
    });
}

void Lst_odalistesi::OgrencileriGoster()
{
    if (!veri_) return;
    core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [this] {
        // Emptied before the query, so that a failed search leaves no rows of an earlier one to be
        // printed.
        listeyiBosalt();
        ListeFiltresi f;
        f.yatakhane = yatakhane();
        f.bina = secim_[0]->currentText();
        f.kat = secim_[1]->currentText();
        f.oda = secim_[2]->currentText();
        f.baslangic = SinirOku(bas_->text());
        f.bitis = SinirOku(bit_->text());
        ListeyiGrideYaz(izgara(), f.yatakhane ? veri_->YatakhaneListesi(f) : veri_->EtutListesi(f));
        // Set after the rows are written, so it describes what the grid really holds.
        yukluTur_ = cmbTur_->currentText();
    });
}

void Lst_odalistesi::NumaraIleGoster(const QString& numara)
{
    if (!veri_) return;
    core::KomutCalistir(QStringLiteral("Numara_Gir"), [&] {
        const auto s = veri_->NumaraIleBul(SinirOku(numara));
        if (!s) {
            // Nothing of an earlier list stays to be printed for this number.
            listeyiBosalt();
            sys::msgBox(QStringLiteral("Bu Numarada Öğrenci Yok !"));
            return;
        }
        ListeyiGrideYaz(izgara(), {*s});
        // The number search yields dormitory rows whatever cmbTur_ shows. With the study kind
        // selected, the report must still treat the found row as kYatakhane.
        yukluTur_ = kYatakhane;
    });
}

std::unique_ptr<OdaListesiRaporu> Lst_odalistesi::RaporHazirla()
{
    // An empty grid gives no report, and ListeAl() then shows nothing.
    if (izgara().maxRows() < 1) return nullptr;
    // Sorts the visible grid itself, since the report is built from it; the rows on the screen
    // change their order too. Study rows keep the order in which they were loaded.
    if (yukluTur_ == kYatakhane) YatakhaneSirala(izgara());
    const auto tip = foto_->isChecked()    ? OdaListesiRaporu::Tip::Fotografli
                     : foto2_->isChecked() ? OdaListesiRaporu::Tip::BuyukFotografli
                                           : OdaListesiRaporu::Tip::Duz;
    return rpt::make<OdaListesiRaporu>(izgara(), tip, yukluTur_, tarih_->value());
}

void Lst_odalistesi::ListeAl()
{
    auto r = RaporHazirla();
    // The report is passed by reference, and r keeps it alive until showReport() returns.
    if (r) rpt::showReport(*r, this);
}

}  // namespace rooms
