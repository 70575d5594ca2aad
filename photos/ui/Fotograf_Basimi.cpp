/*
 * Lets the user give students a number of photo copies, previews the resulting pages in miniature
 * and prints them. The grid itself stores the rows: sorting and setting the copies read them out
 * with satirlariOku, change them and put them back with satirlariYaz. Basimi_Uygula turns the rows
 * into liste_ and lists the photo folder into fotograflar_; the preview, the paging and the
 * printing then work from that list. The current page is kept only as the text of Label2. While
 * the code writes cells, yukleniyor_ is set so that the grid's change signal starts no rebuild.
 */
#include "photos/ui/Fotograf_Basimi.h"

#include "core/GridYardimcilari.h"
#include "core/VeriDosyalari.h"
#include "photos/FotografBasimiRaporu.h"
#include "photos/FotografTarama.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "students/FotografIslemleri.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace photos {

// The miniature of a page: thumbnails at millimetre positions.
class OnizlemeAlani : public QWidget {
public:
    explicit OnizlemeAlani(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Picture1")); }
    // Pixels per millimetre of the miniature (2465 x 3415 twips for 43.5 x 60.2 mm).
    double olcek() const { return width() / 43.48; }
    void temizle()
    {
        resimler_.clear();
        update();
    }
    // The place is kept in millimetres and turned into pixels only when painting, so the stored
    // thumbnails need no change if the widget gets another size.
    void ekle(QRectF mm, const QImage& r)
    {
        resimler_.append({mm, r});
        update();
    }
    int resimSayisi() const { return int(resimler_.size()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // One factor serves both directions, taken from the width, so the widget must keep the
        // proportions of the page for the rows to fit its height.
        const double k = olcek();
        for (const auto& [mm, r] : resimler_)
            p.drawImage(QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k), r);
    }

private:
    QList<std::pair<QRectF, QImage>> resimler_;
};

namespace {

// Grid columns count from 1, and row 0 is the header. The first three values are also the column
// numbers that Sirala takes, so the order cannot change on its own.
enum Sutun { kNo = 1, kAdi, kSoyadi, kOkulNo, kAdet };

}  // namespace

// Builds the controls first, connects them, and loads the students last, when the grid has its
// columns. The first argument is not used.
Fotograf_Basimi::Fotograf_Basimi(const QString&, QWidget* parent) : forms::Dialog(parent)
{
    forms::Hourglass bekle;
    setObjectName(QStringLiteral("Fotograf_Basimi"));
    setWindowTitle(QStringLiteral("Öğrenci Fotoğrafı Basımı"));
    setClientSizeTwips(11400, 7560);
    setCentring(Centring::OverMainWindow);

    auto* Frame1 = new QGroupBox(this);
    placeTwips(Frame1, 60, 0, 3360, 7500);
    const auto secenek = [&](QWidget* ust, const char* ad, const QString& metin, double sol, double tepe, double gen) {
        auto* r = new QRadioButton(metin, ust);
        r->setObjectName(QString::fromLatin1(ad));
        placeTwips(r, sol, tepe, gen, 285);
        return r;
    };
    Option1 = secenek(Frame1, "Option1", QStringLiteral("16 Kişilik Liste"), 120, 180, 2400);
    Option2 = secenek(Frame1, "Option2", QStringLiteral("36 Kişilik Liste"), 120, 480, 2400);
    Option3 = secenek(Frame1, "Option3", QStringLiteral("64 Kişilik Liste"), 120, 780, 2400);
    // The group gives one signal for the three sheet kinds. It does not depend on the frame, and
    // the sorting options get a group of their own, so a choice in one set leaves the other alone.
    auto* turlar = new QButtonGroup(this);
    for (QRadioButton* r : {Option1, Option2, Option3}) turlar->addButton(r);
    Option1->setChecked(true);

    auto* Frame3 = new QGroupBox(QStringLiteral("Sıralama"), Frame1);
    placeTwips(Frame3, 60, 1110, 3240, 1320);
    opNumara = secenek(Frame3, "opNumara", QStringLiteral("Numaraya Göre"), 120, 240, 2400);
    opAd = secenek(Frame3, "opAd", QStringLiteral("Ada Göre"), 120, 540, 1700);
    opSoyad = secenek(Frame3, "opSoyad", QStringLiteral("Soyada Göre"), 120, 840, 1500);
    auto* siralar = new QButtonGroup(this);
    for (QRadioButton* r : {opNumara, opAd, opSoyad}) siralar->addButton(r);
    opNumara->setChecked(true);
    chkSinif = new QCheckBox(QStringLiteral("Sınıf Bazında"), Frame3);
    chkSinif->setObjectName(QStringLiteral("chkSinif"));
    placeTwips(chkSinif, 1650, 840, 1560, 285);
    chkSinif->setChecked(true);

    Picture1 = new OnizlemeAlani(Frame1);
    placeTwips(Picture1, 420, 2520, 2465, 3415);

    const auto okDugme = [&](const char* ad, const QString& metin, double sol) {
        auto* b = new QPushButton(metin, Frame1);
        b->setObjectName(QString::fromLatin1(ad));
        placeTwips(b, sol, 6000, 600, 360);
        return b;
    };
    cmd_ilkresim = okDugme("cmd_ilkresim", QStringLiteral("|◀"), 300);
    cmd_oncekiresim = okDugme("cmd_oncekiresim", QStringLiteral("◀"), 960);
    cmd_sonrakiresim = okDugme("cmd_sonrakiresim", QStringLiteral("▶"), 1620);
    cmd_sonresim = okDugme("cmd_sonresim", QStringLiteral("▶|"), 2280);
    const auto etiket = [&](const char* ad, const QString& metin, double sol, double gen) {
        auto* l = new QLabel(metin, Frame1);
        l->setObjectName(QString::fromLatin1(ad));
        placeTwips(l, sol, 6420, gen, 285);
        return l;
    };
    Label1 = etiket("Label1", QStringLiteral("(A4) SAYFA"), 300, 1300);
    Label2 = etiket("Label2", QString(), 1620, 450);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = etiket("Label3", QStringLiteral("/"), 2100, 150);
    Label4 = etiket("Label4", QString(), 2280, 450);
    Command2 = new QPushButton(QStringLiteral("&Fotoğraf Bas"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 120, 6840, 1500, 420);
    Command1 = new QPushButton(QStringLiteral("Çı&kış"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 1740, 6840, 1500, 420);

    auto* Frame5 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(Frame5, 3480, 0, 7860, 7500);
    auto* Frame4 = new QGroupBox(QStringLiteral("Fotoğraf Adedi"), Frame5);
    // Below the title of "Öğrenciler", the search boxes and the grid with it.
    placeTwips(Frame4, 120, 270, 3600, 720);
    Text1 = new QLineEdit(QStringLiteral("4"), Frame4);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Digits only, but the pattern also accepts an empty box, so Enter works there too; an empty
    // copies cell counts as 0 when the list is built.
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text1));
    placeTwips(Text1, 120, 300, 600, 315);
    Command3 = new QPushButton(QStringLiteral("Tüm Öğrencilere &Uygula"), Frame4);
    Command3->setObjectName(QStringLiteral("Command3"));
    placeTwips(Command3, 840, 270, 2640, 375);
    const char* aramalar[] = {"Numarası", "Adı", "Soyadı"};
    for (int i = 0; i < 3; ++i) {
        placeTwips(new QLabel(QString::fromUtf8(aramalar[i]), Frame5), 3840 + i * 1320, 300, 1260, 285);
        Text2[i] = new QLineEdit(Frame5);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        placeTwips(Text2[i], 3840 + i * 1320, 600, 1260, 315);
        // The filter sees the focus arriving in a search box and clears the other two, see
        // eventFilter.
        Text2[i]->installEventFilter(this);
        connect(Text2[i], &QLineEdit::returnPressed, this, &Fotograf_Basimi::Ara);
    }

    vaSpread2 = new grid::GridView(Frame5);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    placeTwips(vaSpread2, 120, 1080, 7620, 6300);
    grid::Grid& g = izgara();
    g.setMaxCols(5);
    g.setMaxRows(0);
    const char* basliklar[] = {"Konaklik No", "Öğrenci Adı", "Öğrenci Soyadı", "Okul No", "Foto. Adeti"};
    const double genislikler[] = {11, 14, 14, 9, 10};
    for (int c = 1; c <= 5; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislikler[c - 1]);
        // The first four columns are locked and only the copies can be typed, so the number that
        // leads to a student's photo cannot be altered in the grid.
        if (c < kAdet) g.setLocked(-1, c, true);
    }
    g.setKind(-1, kNo, grid::CellKind::Integer);
    g.setKind(-1, kAdet, grid::CellKind::Integer);
    vaSpread2->installEventFilter(this);

    // buttonClicked comes from the user's click and not from setChecked. A new sheet kind changes
    // the photos a page and the thumbnail places, so the pages are worked out again.
    connect(turlar, &QButtonGroup::buttonClicked, this, [this] {
        forms::Hourglass b;
        Basimi_Uygula();
    });
    connect(opNumara, &QRadioButton::clicked, this, [this] { Spread_Sort(1); });
    connect(opAd, &QRadioButton::clicked, this, [this] { Spread_Sort(2); });
    connect(opSoyad, &QRadioButton::clicked, this, [this] { Spread_Sort(3); });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Only the header cells of number, first name and surname sort. A click on a student's row
        // or on the last two headers does nothing here.
        if (e->row != 0 || e->col < 1 || e->col > 3) return;
        // The sort is called directly because setChecked on the matching option sends no clicked
        // signal; the option only follows, and the rows are sorted once.
        Spread_Sort(e->col);
        (e->col == 1 ? opNumara : e->col == 2 ? opAd : opSoyad)->setChecked(true);
    });
    connect(&g, &grid::Grid::changed, this, [this] {
        // A copies cell edited by hand rebuilds the list at once. Cells written by satirlariYaz
        // and Basimi_Uygula are kept out by the flag; without it a rebuild that sets a cell to 0
        // could start another one.
        if (!yukleniyor_) Basimi_Uygula();
    });
    connect(Text1, &QLineEdit::returnPressed, this, &Fotograf_Basimi::AdetleriUygula);
    connect(Command3, &QPushButton::clicked, this, &Fotograf_Basimi::AdetleriUygula);
    connect(cmd_ilkresim, &QPushButton::clicked, this, [this] { Sayfala(0); });
    connect(cmd_oncekiresim, &QPushButton::clicked, this, [this] { Sayfala(1); });
    connect(cmd_sonrakiresim, &QPushButton::clicked, this, [this] { Sayfala(2); });
    connect(cmd_sonresim, &QPushButton::clicked, this, [this] { Sayfala(3); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        // The button stays off for the length of the call, so a second click cannot start another
        // print in between.
        Command2->setEnabled(false);
        Resimli_Liste_Al();
        Command2->setEnabled(true);
    });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    setEscapeButton(Command1);

    // Resimli_Liste_Al shows the report through this member instead of calling the viewer itself,
    // so the way of showing can be exchanged without touching the code that builds it.
    raporuGoster = [this](FotografBasimiRaporu& r) { rpt::showReport(r, this); };

    ogrencileri_yukle();
    core::FotografKlasorleriniHazirla();
    // The students arrive with 0 copies, so there is nothing to print yet; Basimi_Uygula turns the
    // button on once the list has an entry.
    Command2->setEnabled(false);
    Command1->setFocus();
}

Fotograf_Basimi::~Fotograf_Basimi() = default;

grid::Grid& Fotograf_Basimi::izgara() const { return *vaSpread2->grid(); }

SayfaTuru Fotograf_Basimi::tur() const
{
    // The first kind is the fallback: with neither Option3 nor Option2 checked the answer is 16 a
    // page.
    return Option3->isChecked() ? SayfaTuru::AltmisDort : Option2->isChecked() ? SayfaTuru::OtuzAlti : SayfaTuru::Onalti;
}

// Reads the cells as they stand, with copies typed by hand. Grid row r becomes entry r - 1, and
// Basimi_Uygula relies on that when it writes copies back. A number cell that cannot be read gives
// 0.
QVector<BasimSatiri> Fotograf_Basimi::satirlariOku() const
{
    const grid::Grid& g = izgara();
    QVector<BasimSatiri> s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s.append({g.text(r, kNo).trimmed().toLongLong(), g.text(r, kAdi), g.text(r, kSoyadi), g.text(r, kOkulNo),
                  g.text(r, kAdet)});
    return s;
}

void Fotograf_Basimi::satirlariYaz(const QVector<BasimSatiri>& s)
{
    grid::Grid& g = izgara();
    // Set before the row count changes and cleared after the last cell, so the whole load passes
    // without a rebuild. The callers decide whether Basimi_Uygula has to follow.
    yukleniyor_ = true;
    g.setMaxRows(int(s.size()));
    for (int r = 1; r <= s.size(); ++r) {
        const BasimSatiri& b = s[r - 1];
        g.setText(r, kNo, QString::number(b.no));
        g.setText(r, kAdi, b.adi);
        g.setText(r, kSoyadi, b.soyadi);
        g.setText(r, kOkulNo, b.okulNo);
        g.setText(r, kAdet, b.adet);
    }
    yukleniyor_ = false;
}

void Fotograf_Basimi::ogrencileri_yukle() { satirlariYaz(OgrencileriYukle()); }

void Fotograf_Basimi::Ara()
{
    const auto bulunan = OgrenciAra(Text2[0]->text(), Text2[1]->text(), Text2[2]->text());
    // Three empty boxes give no result at all, and the grid stays as it is. A search that matches
    // nobody gives an empty list instead, and that empties the grid.
    if (!bulunan) return;
    // The preview and the print button belonged to the rows shown before, and the found students
    // have no copies chosen yet.
    Picture1->temizle();
    Command2->setEnabled(false);
    satirlariYaz(*bulunan);
}

void Fotograf_Basimi::Spread_Sort(int sutun)
{
    // Whole rows travel through the sort, so copies already typed stay with their student. With
    // chkSinif ticked, as it is at the start, the copies are the first key and the chosen column
    // the second.
    QVector<BasimSatiri> s = satirlariOku();
    Sirala(s, sutun, chkSinif->isChecked());
    satirlariYaz(s);
}

void Fotograf_Basimi::AdetleriUygula()
{
    QVector<BasimSatiri> s = satirlariOku();
    // The text goes into every row in the grid, so after a search only the students found get it.
    // Rows without a usable photo fall back to 0 in the rebuild below.
    for (BasimSatiri& b : s) b.adet = Text1->text();
    satirlariYaz(s);
    // Needed here because satirlariYaz holds back the change signal that would otherwise start the
    // rebuild.
    Basimi_Uygula();
}

// Ten students with photos and 4 copies each give 40 entries, which fill three pages of 16, the
// last with 8. The folder listing and the list must both be renewed before sayfaCiz, which reads
// them.
void Fotograf_Basimi::Basimi_Uygula()
{
    Picture1->temizle();
    QVector<BasimSatiri> s = satirlariOku();
    fotograflar_ = FotografKlasoruDizini();
    liste_ = FotografListesi(s, fotograflar_);
    // Rows whose student has no usable photo now read 0.
    yukleniyor_ = true;
    // FotografListesi changes copies but neither moves nor drops a row, so the indices still match
    // the grid. Only cells that differ are written.
    for (int r = 1; r <= s.size(); ++r)
        if (izgara().text(r, kAdet) != s[r - 1].adet) izgara().setText(r, kAdet, s[r - 1].adet);
    yukleniyor_ = false;
    Command2->setEnabled(!liste_.isEmpty());
    sayfaCiz(1);
    Label4->setText(QString::number(SayfaSayisi(int(liste_.size()), Duzen(tur()).sayfada)));
    Label2->setText(QStringLiteral("1"));
}

void Fotograf_Basimi::sayfaCiz(int sayfa)
{
    Picture1->temizle();
    const SayfaDuzeni& d = Duzen(tur());
    // The range counts from 1. On the second page of 16 it is 17 to 32, so i = 17 takes liste_[16]
    // and goes to thumbnail place 0.
    const Aralik a = SayfaAraligi(sayfa, int(liste_.size()), d.sayfada);
    const double k = Picture1->olcek();
    for (int i = a.ilk; i <= a.son; ++i) {
        const QPointF yer = KucukResimKonumu(i - a.ilk, d);
        const QString yol = fotograflar_.yol(liste_[i - 1].toLongLong());
        // A photo that is gone or unreadable is passed over, and its place stays blank: the
        // position comes from i, so the photos after it do not move up.
        if (yol.isEmpty()) continue;
        // Only a plain file is read (a FIFO would hold the sheet for ever).
        QFile dosya;
        if (!students::ResimDosyasiniAc(yol, dosya)) continue;
        QImageReader okuyucu(&dosya);
        // The content picks the decoder, so a file whose extension names another format can still
        // be read.
        okuyucu.setDecideFormatFromContent(true);
        // Thumbnails are a few pixels wide: decoded at that size.
        okuyucu.setScaledSize(QSize(std::max(1, int(d.kucukResim.width() * k * 2)),
                                    std::max(1, int(d.kucukResim.height() * k * 2))));
        // The size asked for is twice the pixels the thumbnail covers, which leaves detail for the
        // smooth scaling in paintEvent, and at least 1 a side. It has the thumbnail's shape, not
        // the picture's.
        const QImage r = okuyucu.read();
        if (!r.isNull()) Picture1->ekle(QRectF(yer, d.kucukResim), r);
    }
}

// The buttons pass 0 for first, 1 for previous, 2 for next and 3 for last. The current page is
// read from Label2, so code that draws another page must also update that label.
void Fotograf_Basimi::Sayfala(int dugme)
{
    const int n = int(liste_.size()), p = Duzen(tur()).sayfada;
    const int simdiki = Label2->text().toInt();
    std::optional<int> hedef;
    if (dugme == 0) hedef = 1;
    else if (dugme == 1) hedef = OncekiSayfa(simdiki, n);
    else if (dugme == 2) hedef = SonrakiSayfa(simdiki, n, p);
    else hedef = SonSayfa(n, p);
    // No target means the button has nowhere to go, such as previous on page 1; the page and its
    // label then stay as they are.
    if (!hedef) return;
    sayfaCiz(*hedef);
    Label2->setText(dugme == 3 ? Label4->text() : QString::number(*hedef));
}

void Fotograf_Basimi::Resimli_Liste_Al()
{
    // The grid width and the report's layout must come from the same sheet kind. With 36 a page,
    // 40 photos make seven rows of six cells, the last with four numbers and two empty cells, and
    // the report starts a new page before the seventh.
    v2_ = SayfaIzgarasi(liste_, Duzen(tur()).satirda);
    auto r = rpt::make<FotografBasimiRaporu>(v2_, tur());
    raporuGoster(*r);
}

}  // namespace photos

namespace photos {

bool Fotograf_Basimi::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == vaSpread2) core::SpreadOdakAldi(izgara(), 16768420);
        // A search box in use empties the other two: one criterion at a time.
        for (int i = 0; i < 3; ++i)
            if (o == Text2[i]) {
                // Entering a box clears the others even before anything is typed, so Ara sees at
                // most the criterion of the box in use. Its own text is selected, ready to be
                // typed over.
                for (int k = 0; k < 3; ++k)
                    if (k != i) Text2[k]->clear();
                Text2[i]->selectAll();
            }
    } else if (e->type() == QEvent::FocusOut && o == vaSpread2) {
        core::SpreadOdakKaybetti(izgara());
    }
    // The event is passed on in every case; the steps above only add to the focus change, and the
    // widget still handles it itself.
    return forms::Dialog::eventFilter(o, e);
}

}  // namespace photos
