/*
 * Two dialogs scan the stored student records for the ticked fields and show the rows found as
 * text in a grid. In both, the ticks of the field grid become a list of bools, the scan runs
 * inside KomutCalistir on a database opened for it, and its rows overwrite the result grid. The
 * lists are built from the text read back from that grid, not from a new scan, so a scan has to
 * come first. Grid rows and columns count from 1, the lists behind them from 0, hence the r - 1
 * and c - 1 throughout.
 */
#include "students/ui/BilgiTestiEkranlari.h"

#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VbColor.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"
#include "students/BilgiTestiRaporlari.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace students {

namespace {

// Both colours are VB numbers with red in the lowest byte: 16768420 is hex FFDDA4, so red 164,
// green 221, blue 255.
constexpr quint32 kKutuRengi = 16768420;    // light blue
constexpr quint32 kOdakRengi = 12632319;    // light red while typing

// Changes only the Base role on a copy of the box's own palette, so its text and selection colours
// stay as they were.
void KutuRengi(QLineEdit* k, quint32 vbRenk)
{
    QPalette p = k->palette();
    p.setColor(QPalette::Base, grid::vbToColor(vbRenk));
    k->setPalette(p);
}

// The field list: a tick column and the captions.
void AlanListesiKur(grid::Grid& g, const QVector<TestAlani>& alanlar, double genislik)
{
    // Kind and lock are given for row -1 before the rows are added, so the loop below has only the
    // captions to write.
    g.setMaxCols(2);
    g.setHeaderText(1, QStringLiteral("Seçim"));
    g.setHeaderText(2, QStringLiteral("Kontrol Edilecek Bilgi"));
    g.setColWidth(1, 5.5);
    g.setColWidth(2, genislik);
    g.setKind(-1, 1, grid::CellKind::Check);
    g.setLocked(-1, 2, true);
    // Row r stands for alanlar[r - 1]. Isaretler hands the ticks to the scan by position alone, so
    // the rows must keep the order of the field list.
    g.setMaxRows(int(alanlar.size()));
    for (int r = 1; r <= alanlar.size(); ++r)
        g.setText(r, 2, alanlar[r - 1].baslik);
}

// Gives one bool per row in row order. Only the text "1" counts as ticked, so rows holding "1", ""
// and "0" give true, false, false; a cell that was never touched needs no special case.
QVector<bool> Isaretler(const grid::Grid& g)
{
    QVector<bool> v;
    for (int r = 1; r <= g.maxRows(); ++r)
        v << (g.text(r, 1) == QLatin1String("1"));
    return v;
}

// Writes the same "1" and "0" that Isaretler and the click handler compare with; another spelling
// would read as unticked.
void TumunuIsaretle(grid::Grid& g, bool isaret)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, 1, isaret ? QStringLiteral("1") : QStringLiteral("0"));
}

// Both arrays must hold at least n entries, as column c takes entry c - 1 and nothing here checks
// their length. The captions are read as UTF-8 because of their Turkish letters. The grid is left
// with its columns locked and without rows.
void SonucGridiKur(grid::Grid& g, const char* const* basliklar, const double* genislik, int n)
{
    g.setMaxCols(n);
    for (int c = 1; c <= n; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
        g.setLocked(-1, c, true);
    }
    g.setRowHeight(0, 25);  // "Konaklik No" and the like wrap onto two lines
    g.setMaxRows(0);
}

// Replaces the whole content of the grid. The grid's column count decides what is shown: value()
// gives an empty text where a row is too short, so a row of 3 texts in a 5-column grid leaves
// columns 4 and 5 blank, and texts beyond the last column are dropped.
void SatirlariYaz(grid::Grid& g, const TestSatirlari& satirlar)
{
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r)
        for (int c = 1; c <= g.maxCols(); ++c)
            g.setText(r, c, satirlar[r - 1].value(c - 1));
}

// The reverse of SatirlariYaz: each row comes back with exactly maxCols texts, blank ones
// included, and a grid without rows gives an empty list. The reports therefore get what the grid
// shows.
TestSatirlari SatirlariOku(const grid::Grid& g)
{
    TestSatirlari s;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList satir;
        for (int c = 1; c <= g.maxCols(); ++c)
            satir << g.text(r, c);
        s << satir;
    }
    return s;
}

// The focus look of a grid the user works in.
void OdakGorunumu(QObject* sahip, grid::Grid& g)
{
    // The lambdas hold the grid by reference. That works because the grid is also the sender, so
    // the connection ends with it; sahip as the context ends it with the dialog too.
    QObject::connect(&g, &grid::Grid::gotFocus, sahip, [&g] { core::SpreadOdakAldi(g, kKutuRengi); });
    QObject::connect(&g, &grid::Grid::lostFocus, sahip, [&g] { core::SpreadOdakKaybetti(g); });
}

// Both scans call this before they touch the result grid, so a refused scan leaves the earlier
// rows standing. An empty list of ticks is refused like one without a tick.
bool AlanSecildiMi(QWidget* ekran, const QVector<bool>& isaretler)
{
    if (isaretler.contains(true))
        return true;
    sys::msgBox(AlanSecilmediMesaji(), sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat"), ekran);
    return false;
}

}  // namespace

// --- Ogr_Bilgi_Test

Ogr_Bilgi_Test::Ogr_Bilgi_Test(const QString&, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("Ogr_Bilgi_Test"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ BİLGİLERİ TESTİ"));
    setCentring(Centring::OverMainWindow);
    setClientSizeTwips(12840, 7920);

    alanlar_ = new grid::GridView(this);
    placeTwips(alanlar_, 120, 120, 3840, 5700);
    AlanListesiKur(vaSpread2(), BilgiTestAlanlari(), 23.69);
    OdakGorunumu(this, vaSpread2());
    // A click on the caption turns the tick of its row, so the user need not hit the narrow
    // column. Row 0, the header, is shut out by the row test, and column 1 is not handled here. A
    // cell still empty is not "1", so its first click ticks it.
    connect(&vaSpread2(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row >= 1 && e->col == 2) {
            grid::Grid& g = vaSpread2();
            g.setText(e->row, 1, g.text(e->row, 1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        }
    });
    command1_ = new QPushButton(this);
    forms::makeTwoWay(command1_, QStringLiteral(" &Tümü İşaretli"), QStringLiteral(" &Tümü İşaretsiz"));
    command1_->setToolTip(QStringLiteral("Kontrol alanlarını işaretler veya siler"));
    placeTwips(command1_, 120, 5940, 3840, 420);

    auto* frame3 = new QGroupBox(QStringLiteral("  Sıralama Türü  "), this);
    placeTwips(frame3, 4080, 60, 8640, 1560);
    auto* frame2 = new QGroupBox(QStringLiteral("Öğrencinin "), frame3);
    // The inner frame and its options start below the line our style draws
    // under a frame's title.
    placeTwips(frame2, 120, 300, 1920, 1240);
    const char* secenekler[4] = {"&Numarası", "&Adı", "Soya&dı", "Sını&fı"};
    // The index is also the enum value: secilenAnahtar casts it to TestAnahtari and anahtar()
    // indexes with it, so captions and enum must keep one order. The tops are 260, 500, 740 and
    // 980, and the last button ends at 1220, just inside the frame's 1240.
    for (int i = 0; i < 4; ++i) {
        anahtar_[i] = new QRadioButton(QString::fromUtf8(secenekler[i]), frame2);
        placeTwips(anahtar_[i], 120, 260 + i * 240, 1680, 240);
        // toggled comes from the button going off as well as from the one going on; only the
        // latter may write the captions beside the two range boxes.
        connect(anahtar_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            label14_->setText(AnahtarEtiketi(secilenAnahtar()));
            label16_->setText(label14_->text());
        });
    }
    auto* label2 = new QLabel(QStringLiteral(" Başlangıç"), frame3);
    placeTwips(label2, 2160, 360, 1080, 315);
    baslangic_ = new QLineEdit(frame3);
    baslangic_->setMaxLength(20);
    placeTwips(baslangic_, 3240, 330, 2400, 315);
    label14_ = new QLabel(QStringLiteral("Numara"), frame3);
    placeTwips(label14_, 5700, 360, 1080, 315);
    auto* label3 = new QLabel(QStringLiteral(" Bitiş"), frame3);
    placeTwips(label3, 2160, 840, 1080, 315);
    bitis_ = new QLineEdit(frame3);
    bitis_->setMaxLength(6);
    bitis_->setToolTip(QStringLiteral("Boş girilirse tüm öğrenciler gösterilir."));
    placeTwips(bitis_, 3240, 810, 2400, 315);
    label16_ = new QLabel(QStringLiteral("Numara"), frame3);
    placeTwips(label16_, 5700, 840, 1080, 315);
    // The filter gives both boxes their focus colour and key handling; without it eventFilter
    // would not see their events.
    for (QLineEdit* k : {baslangic_, bitis_}) {
        KutuRengi(k, kKutuRengi);
        k->installEventFilter(this);
    }
    command3_ = new QPushButton(QStringLiteral("Tarama &Yap"), frame3);
    command3_->setToolTip(QStringLiteral("Sıralamaya ve seçilen kontrol alanlarına göre tarama yapar."));
    placeTwips(command3_, 6960, 300, 1560, 900);

    sonuc_ = new grid::GridView(this);
    placeTwips(sonuc_, 4080, 1740, 8640, 4620);
    const char* basliklar[5] = {"Konaklik No", "Adı", "Soyadı", "Sınıfı", "Tesbit Edilen Hatalar"};
    const double genislik[5] = {7.7, 20, 20, 6, 36};
    SonucGridiKur(vaSpread1(), basliklar, genislik, 5);
    OdakGorunumu(this, vaSpread1());
    // The list the report prints; kept out of sight as a working grid.
    liste_ = new grid::GridView(this);
    liste_->hide();
    const char* listeBasliklari[5] = {"Öğr.No", "Adı", "Soyadı", "Sınıfı", "Tesbit Edilen Hatalar"};
    const double listeGenislik[5] = {6.5, 14.58, 14.39, 5.2, 31.19};
    SonucGridiKur(v3(), listeBasliklari, listeGenislik, 5);

    auto* frame4 = new QGroupBox(this);
    placeTwips(frame4, 120, 6480, 6000, 600);
    hatali_ = new QRadioButton(QStringLiteral("&Sadece Hatalılar Listelensin"), frame4);
    placeTwips(hatali_, 120, 180, 2880, 300);
    hepsi_ = new QRadioButton(QStringLiteral("Tü&mü Listelensin"), frame4);
    placeTwips(hepsi_, 3120, 180, 2400, 300);
    auto* frame1 = new QGroupBox(this);
    placeTwips(frame1, 6240, 6480, 6480, 1320);
    cmdListe_ = new QPushButton(QStringLiteral("&Liste Al"), frame1);
    cmdListe_->setToolTip(QStringLiteral("Belirtilen hataların listesini alır."));
    placeTwips(cmdListe_, 2520, 240, 1800, 840);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), frame1);
    placeTwips(cikis_, 4500, 240, 1800, 840);
    setEscapeButton(cikis_);

    connect(command1_, &QPushButton::clicked, this, &Ogr_Bilgi_Test::Command1_Click);
    connect(command3_, &QPushButton::clicked, this, &Ogr_Bilgi_Test::Command3_Click);
    // The lambda drops the bool that clicked carries. Connected directly, that false would arrive
    // as yazdir and the button would build the list without printing it.
    connect(cmdListe_, &QPushButton::clicked, this, [this] { Cmd_Liste_Click(); });
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);

    // Checking the first option fires its toggled handler, which writes to label14_ and label16_,
    // so this has to come after both labels are made.
    anahtar_[0]->setChecked(true);
    hatali_->setChecked(true);
    baslangic_->setFocus();
}

Ogr_Bilgi_Test::~Ogr_Bilgi_Test() = default;

// These reach through the view pointers and so work only once the constructor has made the views.
// They are const, yet the grid they hand out can be changed.
grid::Grid& Ogr_Bilgi_Test::vaSpread2() const { return *alanlar_->grid(); }
grid::Grid& Ogr_Bilgi_Test::vaSpread1() const { return *sonuc_->grid(); }
grid::Grid& Ogr_Bilgi_Test::v3() const { return *liste_->grid(); }

// The loop index is the enum value. Numara is the answer if no button is checked, which the
// constructor rules out by checking the first one.
TestAnahtari Ogr_Bilgi_Test::secilenAnahtar() const
{
    for (int i = 0; i < 4; ++i)
        if (anahtar_[i]->isChecked())
            return TestAnahtari(i);
    return TestAnahtari::Numara;
}

// The button's own two-way state decides between ticking and unticking. Ticks set by hand in the
// grid are not looked at and are overwritten.
void Ogr_Bilgi_Test::Command1_Click()
{
    const bool isaretle = forms::turnTwoWay(command1_);
    TumunuIsaretle(vaSpread2(), isaretle);
}

// Runs from the button and from Enter in the end box. The ticks are copied out first, so the scan
// works on a fixed set, and the hourglass starts only after the check that may show a message.
void Ogr_Bilgi_Test::Command3_Click()
{
    const QVector<bool> isaretler = Isaretler(vaSpread2());
    if (!AlanSecildiMi(this, isaretler))
        return;
    forms::Hourglass kum;
    // None of the four buttons can be pressed until the new rows are in the grid, so no list is
    // taken from a half-finished scan.
    for (QPushButton* b : {command1_, command3_, cmdListe_, cikis_})
        b->setEnabled(false);
    // One row of five blank texts. It is what reaches the grid if KomutCalistir returns without
    // the scan having delivered, so the rows of an earlier scan are not taken for this one's.
    son_ = {QStringList(5)};
    core::KomutCalistir(QStringLiteral("Tarama"), [&] {
        // The database is opened inside the guarded block, so opening it is covered in the same
        // way as the scan, and v is gone when the block ends.
        db::Database v = core::YilVeritabaniAc(QString());
        son_ = BilgiKontrolTara(v, isaretler, {secilenAnahtar(), baslangic_->text(), bitis_->text()});
    });
    SatirlariYaz(vaSpread1(), son_);
    for (QPushButton* b : {command1_, command3_, cmdListe_, cikis_})
        b->setEnabled(true);
}

// Filters the rows of the result grid by the "only faulty" option and puts them into v3 even when
// none is left, so v3 and the returned list agree. An empty list brings the message and no report,
// whatever yazdir says.
TestSatirlari Ogr_Bilgi_Test::Cmd_Liste_Click(bool yazdir)
{
    const TestSatirlari liste = BilgiKontrolListesi(SatirlariOku(vaSpread1()), hatali_->isChecked());
    SatirlariYaz(v3(), liste);
    if (liste.isEmpty()) {
        sys::msgBox(HataliOgrenciYokMesaji(), sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı"), this);
        baslangic_->setFocus();
    } else if (yazdir) {
        auto r = rpt::make<Ar_bilgikontrol>(liste);
        rpt::showReport(*r, this);
    }
    return liste;
}

// Returning true keeps a key from the box and the dialog. The focus branches fall through to the
// base class, so the box still does its own focus work.
bool Ogr_Bilgi_Test::eventFilter(QObject* nesne, QEvent* olay)
{
    auto* kutu = qobject_cast<QLineEdit*>(nesne);
    if (kutu && (kutu == baslangic_ || kutu == bitis_)) {
        if (olay->type() == QEvent::FocusIn) {
            KutuRengi(kutu, kOdakRengi);
            kutu->selectAll();
        } else if (olay->type() == QEvent::FocusOut) {
            KutuRengi(kutu, kKutuRengi);
        } else if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
            // Enter here is swallowed even when the box is blank, because a dialog would otherwise
            // answer it by pressing its default button. A scan without an end key is started with
            // the button.
            if (kutu == bitis_ && enter) {
                if (!bitis_->text().trimmed().isEmpty())
                    Command3_Click();
                return true;
            }
            // Enter in the end box was dealt with above, so this is Enter or Down in the start box
            // and Down in the end box.
            if (enter || tus == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (kutu == bitis_ && tus == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

// --- Frm_Ogr_Bilgilerinin_Test_Edilmesi

Frm_Ogr_Bilgilerinin_Test_Edilmesi::Frm_Ogr_Bilgilerinin_Test_Edilmesi(const QString&, QWidget* parent)
    : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("Frm_Ogr_Bilgilerinin_Test_Edilmesi"));
    setWindowTitle(QStringLiteral("Öğrenci Bilgilerinin Test Edilmesi"));
    setCentring(Centring::OverMainWindow);
    setClientSizeTwips(12840, 7920);

    auto* frame1 = new QGroupBox(QStringLiteral("Kontrol Edilecek Tabloyu ve Alanını Seçiniz"), this);
    // As wide as its title; the frames on the right moved over by as much.
    placeTwips(frame1, 120, 60, 3880, 6540);
    alanlar_ = new grid::GridView(frame1);
    placeTwips(alanlar_, 120, 240, 3640, 6180);
    AlanListesiKur(Spread2(), KontrolAlanlari(), 18.87);
    command4_ = new QPushButton(QStringLiteral("&Tümü İşaretli"), this);
    placeTwips(command4_, 120, 6720, 3880, 420);

    auto* frame3 = new QGroupBox(QStringLiteral("  Sıralama Türü  "), this);
    placeTwips(frame3, 4080, 60, 8640, 1680);
    auto* frame2 = new QGroupBox(QStringLiteral("Öğrencinin "), frame3);
    placeTwips(frame2, 120, 300, 3360, 1320);  // below the outer frame's line
    const char* secenekler[5] = {"Ko&ns. No", "&Okul No", "&Adı", "Soya&dı", "Sını&fı"};
    // The options fill columns of three: i / 3 picks the column and i % 3 the row. Option 4, the
    // class, lands at x = 120 + 1620 = 1740 and y = 240 + 330 = 570. The index is also the
    // TestSirasi value that secilenSira returns.
    for (int i = 0; i < 5; ++i) {
        sira_[i] = new QRadioButton(QString::fromUtf8(secenekler[i]), frame2);
        placeTwips(sira_[i], 120 + (i / 3) * 1620, 240 + (i % 3) * 330, 1500, 300);
    }
    auto etiket = [&](const QString& metin, double x, double y) {
        auto* l = new QLabel(metin, frame3);
        placeTwips(l, x, y, 1080, 315);
    };
    etiket(QStringLiteral(" Başlangıç"), 3600, 360);
    etiket(QStringLiteral(" Bitiş"), 3600, 840);
    etiket(QStringLiteral("Numara"), 7080 - 1200, 360);
    etiket(QStringLiteral("Numara"), 7080 - 1200, 840);
    baslangic_ = new QLineEdit(frame3);
    placeTwips(baslangic_, 4680, 330, 1140, 315);
    bitis_ = new QLineEdit(frame3);
    placeTwips(bitis_, 4680, 810, 1140, 315);
    baslangic_->installEventFilter(this);
    // The end key follows the start key until the user edits it.
    connect(baslangic_, &QLineEdit::textChanged, bitis_, &QLineEdit::setText);
    command3_ = new QPushButton(QStringLiteral("Tarama &Yap"), frame3);
    command3_->setToolTip(QStringLiteral("Sıralamaya ve seçilen kontrol alanlarına göre tarama yapar."));
    placeTwips(command3_, 7080, 330, 1560, 795);

    sonuc_ = new grid::GridView(this);
    placeTwips(sonuc_, 4080, 1860, 8640, 4740);
    // Six columns, the same width as the blank row Command3_Click starts from.
    const char* basliklar[6] = {"Öğr.Kons. No", "Öğr.Okul No", "Adı", "Soyadı", "Sınıfı", "Doldurulmamış Bilgiler"};
    const double genislik[6] = {9.25, 8.87, 10.37, 14.39, 5.2, 24.37};
    SonucGridiKur(Spread1(), basliklar, genislik, 6);

    command2_ = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(command2_, 9120, 6840, 1740, 720);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis_, 10980, 6840, 1740, 720);
    setEscapeButton(cikis_);

    connect(command4_, &QPushButton::clicked, this, &Frm_Ogr_Bilgilerinin_Test_Edilmesi::Command4_Click);
    connect(command3_, &QPushButton::clicked, this, &Frm_Ogr_Bilgilerinin_Test_Edilmesi::Command3_Click);
    connect(command2_, &QPushButton::clicked, this, &Frm_Ogr_Bilgilerinin_Test_Edilmesi::Command2_Click);
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);
    sira_[0]->setChecked(true);
}

Frm_Ogr_Bilgilerinin_Test_Edilmesi::~Frm_Ogr_Bilgilerinin_Test_Edilmesi() = default;

grid::Grid& Frm_Ogr_Bilgilerinin_Test_Edilmesi::Spread2() const { return *alanlar_->grid(); }
grid::Grid& Frm_Ogr_Bilgilerinin_Test_Edilmesi::Spread1() const { return *sonuc_->grid(); }

// Casts the button's index, so the buttons must stay in the order of TestSirasi.
TestSirasi Frm_Ogr_Bilgilerinin_Test_Edilmesi::secilenSira() const
{
    for (int i = 0; i < 5; ++i)
        if (sira_[i]->isChecked())
            return TestSirasi(i);
    return TestSirasi::KonsNo;
}

// The flag turns first and then drives both ticks and caption. It starts false, so the first press
// ticks all rows and the caption changes to what the next press will do. Ticks changed by hand do
// not alter the flag.
void Frm_Ogr_Bilgilerinin_Test_Edilmesi::Command4_Click()
{
    hepsiIsaretli_ = !hepsiIsaretli_;
    TumunuIsaretle(Spread2(), hepsiIsaretli_);
    command4_->setText(hepsiIsaretli_ ? QStringLiteral("&Tümü İşaretsiz") : QStringLiteral("&Tümü İşaretli"));
}

// Takes the same steps as the scan of the other dialog, but keeps the rows only in the grid and
// switches off only the list button meanwhile.
void Frm_Ogr_Bilgilerinin_Test_Edilmesi::Command3_Click()
{
    const QVector<bool> isaretler = Isaretler(Spread2());
    if (!AlanSecildiMi(this, isaretler))
        return;
    forms::Hourglass kum;
    command2_->setEnabled(false);
    // A blank row of six texts stands in the grid if the scan delivers nothing to replace it.
    TestSatirlari satirlar{QStringList(6)};
    core::KomutCalistir(QStringLiteral("Tarama"), [&] {
        db::Database v = core::YilVeritabaniAc(QString());
        satirlar = OgrBilgiTestTara(v, isaretler, secilenSira(), baslangic_->text(), bitis_->text());
    });
    SatirlariYaz(Spread1(), satirlar);
    command2_->setEnabled(true);
}

TestSatirlari Frm_Ogr_Bilgilerinin_Test_Edilmesi::listeSatirlari() const { return SatirlariOku(Spread1()); }

// Prints the grid's rows unfiltered, so the choice of students is made wholly by the scan.
void Frm_Ogr_Bilgilerinin_Test_Edilmesi::Command2_Click()
{
    auto r = rpt::make<Ar_Ogr_Bilgi_Test_Listesi>(listeSatirlari());
    rpt::showReport(*r, this);
}

bool Frm_Ogr_Bilgilerinin_Test_Edilmesi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Only the start box is filtered. Enter must be swallowed here, or the dialog would also press
    // its default button.
    if (nesne == baslangic_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
            bitis_->setFocus();
            return true;
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace students
