/*
 * Lets the user tick classes in one grid, lists their students in a second, and returns the ticked
 * students to the caller as a map. Ticking a class's box reads the student list again from the
 * database chosen by arsivBayragi_. The student grid is the only store of the choice:
 * cmdAktar_Click reads ticks and texts back from its cells. OgrenciListeFormuAc runs the form and
 * hands over sonuc_, which the transfer button fills.
 */
#include "students/ui/Frm_TOgr_Lst_Formu.h"

#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "students/TopluSinif.h"

#include <QLabel>
#include <QPushButton>

namespace students {

namespace {

// Both grids keep the tick in column 1, which lets basliklar and tumunuSec serve either. Column 2
// is the class in one grid and the boarding number in the other.
constexpr int kSec = 1, kSinif = 2;
constexpr int kKonaklik = 2, kOkulNo = 3, kAdi = 4, kSoyadi = 5;
const QString kTumunuSec = QStringLiteral("Tümünü Seç");
const QString kTumunuSecme = QStringLiteral("Tümünü Seçme");

// The two lists must be of the same length, since genislik is read at each heading's position.
// Only the tick column stays unlocked.
void basliklar(grid::Grid& g, const QStringList& adlar, const QList<double>& genislik)
{
    g.setMaxCols(int(adlar.size()));
    for (int c = 1; c <= adlar.size(); ++c) {
        g.setHeaderText(c, adlar[c - 1]);
        g.setColWidth(c, genislik[c - 1]);
        g.setLocked(-1, c, c != kSec);
    }
    g.setKind(-1, kSec, grid::CellKind::Check);
    g.setMaxRows(0);
}

}  // namespace

Frm_TOgr_Lst_Formu::Frm_TOgr_Lst_Formu(const QVariantMap& girdiler, QWidget* parent)
    : forms::Dialog(parent), arsivBayragi_(girdiler.value(QStringLiteral("arsivBayragi")).toString())
{
    // A missing input gives an empty list or text and no error; an entry that does not convert to
    // a number becomes 0.
    for (const QVariant& no : girdiler.value(QStringLiteral("oturanlar")).toList())
        oturanlar_ << no.toLongLong();
    setObjectName(QStringLiteral("Frm_TOgr_Lst_Formu"));
    setWindowTitle(QStringLiteral("Öğrenci Liste Formu"));
    setClientSizeTwips(10440, 6960);

    siniflar_ = new grid::GridView(this);
    siniflar_->setObjectName(QStringLiteral("SprSiniflar"));
    placeTwips(siniflar_, 120, 120, 2760, 6000);
    basliklar(SprSiniflar(), {QStringLiteral("Seçim"), QStringLiteral("Sınıflar")}, {5, 14});
    siniflariSec_ = new QPushButton(this);
    forms::makeTwoWay(siniflariSec_, kTumunuSec, kTumunuSecme);
    siniflariSec_->setObjectName(QStringLiteral("cmdSiniflariSec"));
    placeTwips(siniflariSec_, 120, 6240, 2760, 480);

    auto* etiket = new QLabel(QStringLiteral("Öğrencilerin Listesi"), this);
    etiket->setObjectName(QStringLiteral("Label27"));
    placeTwips(etiket, 3000, 120, 3000, 255);
    ogrenciler_ = new grid::GridView(this);
    ogrenciler_->setObjectName(QStringLiteral("SprOgrenciler"));
    placeTwips(ogrenciler_, 3000, 420, 7320, 5700);
    basliklar(SprOgrenciler(),
              {QStringLiteral("Seçim"), QStringLiteral("Konaklik No'su"), QStringLiteral("Okul No'su"),
               QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı")},
              {5, 10, 9, 16, 16});
    ogrencileriSec_ = new QPushButton(this);
    forms::makeTwoWay(ogrencileriSec_, kTumunuSec, kTumunuSecme);
    ogrencileriSec_->setObjectName(QStringLiteral("cmdOgrencileriSec"));
    placeTwips(ogrencileriSec_, 3000, 6240, 1800, 480);
    aktar_ = new QPushButton(QStringLiteral("İşaretli Öğrencileri Aktar"), this);
    aktar_->setObjectName(QStringLiteral("cmdAktar"));
    placeTwips(aktar_, 5520, 6240, 2880, 480);
    kapat_ = new QPushButton(QStringLiteral("Kapat"), this);
    kapat_->setObjectName(QStringLiteral("cmdKapat"));
    placeTwips(kapat_, 8520, 6240, 1800, 480);

    connect(&SprSiniflar(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& g = SprSiniflar();
        if (e->row == 0) {
            if (e->col >= 1) core::SpreadSirala(g, e->col, 1);
            return;
        }
        if (e->row > g.maxRows()) return;
        if (e->toggledCheck) {
            // A click on the tick box itself: the students follow at once.
            SinifOgrencileriGetir();
            return;
        }
        g.setText(e->row, kSec, g.isChecked(e->row, kSec) ? QStringLiteral("0") : QStringLiteral("1"));
    });
    connect(&SprOgrenciler(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& g = SprOgrenciler();
        if (e->row == 0) {
            if (e->col >= 1) core::SpreadSirala(g, e->col, 1);
            return;
        }
        // A click on the box itself has already turned the tick, and turning it again here would
        // undo it. Elsewhere in the row the tick is flipped by code: a ticked row gets "0", an
        // unticked one "1".
        if (e->row <= g.maxRows() && !e->toggledCheck)
            g.setText(e->row, kSec, g.isChecked(e->row, kSec) ? QStringLiteral("0") : QStringLiteral("1"));
    });
    connect(siniflariSec_, &QPushButton::clicked, this, [this] { tumunuSec(siniflariSec_, SprSiniflar()); });
    connect(ogrencileriSec_, &QPushButton::clicked, this, [this] { tumunuSec(ogrencileriSec_, SprOgrenciler()); });
    connect(aktar_, &QPushButton::clicked, this, &Frm_TOgr_Lst_Formu::cmdAktar_Click);
    connect(kapat_, &QPushButton::clicked, this, &QDialog::reject);

    SinifTablosuDoldur();
}

Frm_TOgr_Lst_Formu::~Frm_TOgr_Lst_Formu() = default;

grid::Grid& Frm_TOgr_Lst_Formu::SprSiniflar() const { return *siniflar_->grid(); }
grid::Grid& Frm_TOgr_Lst_Formu::SprOgrenciler() const { return *ogrenciler_->grid(); }

void Frm_TOgr_Lst_Formu::SinifTablosuDoldur()
{
    grid::Grid& s = SprSiniflar();
    // Both grids are emptied before the file is read, so no students stay listed beside classes
    // that were just reloaded and carry no ticks.
    s.setMaxRows(0);
    SprOgrenciler().setMaxRows(0);
    QStringList l;
    core::KomutCalistir(QStringLiteral("SinifTablosuDoldur"), [&] {
        db::Database v = core::YilVeritabaniAc(arsivBayragi_);
        l = SinifListesi(v);
    });
    s.setMaxRows(int(l.size()));
    for (int r = 1; r <= l.size(); ++r)
        s.setText(r, kSinif, l[r - 1]);
}

void Frm_TOgr_Lst_Formu::SinifOgrencileriGetir()
{
    grid::Grid& s = SprSiniflar();
    grid::Grid& g = SprOgrenciler();
    QStringList siniflar;
    for (int r = 1; r <= s.maxRows(); ++r)
        if (s.isChecked(r, kSec)) siniflar << s.text(r, kSinif);
    // The list is rebuilt from nothing each time, so ticks set by hand on students are lost when
    // another class is ticked; each row starts with what EtuttaVarmi says for its number. With no
    // class ticked the grid stays empty and the file is not opened.
    g.setMaxRows(0);
    if (siniflar.isEmpty())
        return;
    QVector<SeciciOgrencisi> l;
    core::KomutCalistir(QStringLiteral("SinifOgrencileriGetir"), [&] {
        db::Database v = core::YilVeritabaniAc(arsivBayragi_);
        l = SiniflarinOgrencileri(v, siniflar);
    });
    g.setMaxRows(int(l.size()));
    int r = 0;
    for (const SeciciOgrencisi& o : l) {
        ++r;
        g.setText(r, kSec, EtuttaVarmi(o.konaklikNo) ? QStringLiteral("1") : QStringLiteral("0"));
        g.setText(r, kKonaklik, QString::number(o.konaklikNo));
        g.setText(r, kOkulNo, QString::number(o.okulNo));
        g.setText(r, kAdi, o.adi);
        g.setText(r, kSoyadi, o.soyadi);
    }
}

void Frm_TOgr_Lst_Formu::tumunuSec(QPushButton* dugme, grid::Grid& g)
{
    // The new state of the button decides for all rows alike: true ticks them, false clears them,
    // whatever the single ticks were before.
    const bool sec = forms::turnTwoWay(dugme);
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, kSec, sec ? QStringLiteral("1") : QStringLiteral("0"));
}

void Frm_TOgr_Lst_Formu::cmdAktar_Click()
{
    const grid::Grid& g = SprOgrenciler();
    QVector<SeciciOgrencisi> isaretli;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (!g.isChecked(r, kSec)) continue;
        SeciciOgrencisi o;
        // The record is rebuilt from the cells, the number being read back from its text. The
        // school number is not filled in, so AktarilacakOgrenciler cannot count on it.
        o.konaklikNo = g.text(r, kKonaklik).trimmed().toLongLong();
        o.adi = g.text(r, kAdi);
        o.soyadi = g.text(r, kSoyadi);
        isaretli << o;
    }
    // The result has to be in place before accept() ends the dialog, as the caller reads it right
    // after exec(). With nothing ticked, an empty selection is still passed on.
    sonuc_ = {{QStringLiteral("ogrenciler"), AktarilacakOgrenciler(isaretli, oturanlar_)}};
    accept();
}

QVariantMap OgrenciListeFormuAc(QWidget* sahip, const QVariantMap& girdiler)
{
    Frm_TOgr_Lst_Formu f(girdiler, sahip);
    // The call blocks until the form closes. Its return code is not looked at: the caller tells a
    // transfer by the "ogrenciler" entry in the map, which is returned by value because f ends
    // with this function.
    f.exec();
    return f.sonuc();
}

}  // namespace students
