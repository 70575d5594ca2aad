/*
 * Lets the user choose which students go up to the next year and starts the transfer. The grid
 * itself holds the working state: SpreadYukle fills it, clicks and typing change it, and satirlar
 * reads it back for the checks and the transfer. The longest stay in maxYilSayisi_ decides through
 * SecilebilirMi whether a row may be ticked, and loading, clicking and the bulk button each ask
 * it. CmdAktar_Click first tries without replacing an existing target year and repeats the call
 * with replacement only after two confirmations.
 */
#include "maintenance/ui/frm_yil_aktarimi.h"

#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "students/UstYilaAktarma.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace maintenance {

namespace {

// Grid columns count from 1. Row 0 is the header, data rows start at 1, and row -1 in the set-up
// calls below stands for the whole column.
constexpr int kSec = 1, kNo = 2, kAd = 3, kSoyad = 4, kYil = 5, kSinif = 6, kYeniSinif = 7;

const QString kYonerge = QStringLiteral(
    " Ekranda belirtilen YIL mevcut işlem yapılan yılın bir üstü olmalıdır. Öğrencilerden, Konaklıkta kalma süresi sona "
    "erenler (Maximum kalma süresini kullananlar) bir üst yıla aktarılmayacaktır (İşaretlense dahi). Maximum kalma "
    "süresini Sabit Bilgilerden değiştirebilirsiniz. Aktarım sırasında daha önceden oluşturulmuş bir üst yıl bilgisi "
    "bulunmamalıdır. Sütun başlıklarına mouse ile tıklayarak alfabetik olarak listeyi sıralayabilirsiniz. Listedeki "
    "öğrencilere mouse ile tıklayarak kolayca işaretleyebilirsiniz veya işaretini kaldırabilirsiniz.");

const QString kTumuIsaretsiz = QStringLiteral("&Tümü işaretsiz");
const QString kTumuIsaretli = QStringLiteral("&Tümü işaretli");

}  // namespace

// `dugum` is kept because the write right is asked when the transfer starts, not when the dialog
// opens.
frm_yil_aktarimi::frm_yil_aktarimi(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Bir Üst Yıla Aktarım"));
    // Positions are in twips, 1440 to the inch. The grid and both frames start at 120 and are
    // 10920 wide, which leaves 120 on the right of 11160; the lower frame ends at 6180 + 1860 =
    // 8040, again 120 short of the edge.
    setClientSizeTwips(11160, 8160);

    izgara_ = new grid::GridView(this);
    placeTwips(izgara_, 120, 120, 10920, 5160);
    grid::Grid& g = Spread();
    g.setMaxCols(7);
    g.setMaxRows(0);
    const char* basliklar[7] = {"Seç", "Konaklik No", "Ad", "Soyad", "Konaklıkta Kaldığı Yıl", "Sınıf",
                                "Aktarılacak Sınıf"};
    const double genislik[7] = {5, 11, 18, 18, 17, 12, 15};
    for (int c = 1; c <= 7; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setKind(-1, kSec, grid::CellKind::Check);
    // Only the tick and the new class stay open to the user; the other columns show loaded data.
    for (int c : {kNo, kAd, kSoyad, kYil, kSinif}) g.setLocked(-1, c, true);
    grid::CellStyle sinif;
    sinif.maxLen = 20;  // Ogr_Sinif
    g.setStyle(grid::Scope::column(kYeniSinif), sinif);
    connect(&g, &grid::Grid::clicked, this, &frm_yil_aktarimi::spreadClick);
    connect(&g, &grid::Grid::gotFocus, this, [this] { core::SpreadOdakAldi(Spread(), 16768420); });
    connect(&g, &grid::Grid::lostFocus, this, [this] { core::SpreadOdakKaybetti(Spread()); });

    auto* frame1 = new QGroupBox(this);
    placeTwips(frame1, 120, 5340, 10920, 780);
    auto* l1 = new QLabel(QStringLiteral("Max Kalınacak Yıl "), frame1);
    placeTwips(l1, 120, 300, 1740, 300);
    maxYil_ = new QLineEdit(frame1);
    maxYil_->setReadOnly(true);
    placeTwips(maxYil_, 1860, 260, 480, 315);
    auto* l2 = new QLabel(QStringLiteral("Aktarılacak Yıl"), frame1);
    placeTwips(l2, 2460, 300, 1260, 300);
    txtyil_ = new QLineEdit(frame1);
    txtyil_->setMaxLength(9);
    // The pattern admits digits, comma, dot and hyphen, and also an empty box, which
    // CmdAktar_Click turns away. A year written as 2023-2024 just fits the nine characters.
    txtyil_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,.\\-]*")), txtyil_));
    placeTwips(txtyil_, 3840, 260, 1140, 315);
    tumu_ = new QPushButton(frame1);
    forms::makeTwoWay(tumu_, kTumuIsaretsiz, kTumuIsaretli);
    placeTwips(tumu_, 5160, 180, 1860, 480);
    aktar_ = new QPushButton(QStringLiteral("&Aktar"), frame1);
    placeTwips(aktar_, 7140, 180, 1740, 480);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), frame1);
    placeTwips(cikis_, 9000, 180, 1740, 480);
    setEscapeButton(cikis_);

    auto* frame3 = new QGroupBox(this);
    placeTwips(frame3, 120, 6180, 10920, 1860);
    auto* yonerge = new QPlainTextEdit(kYonerge, frame3);
    yonerge->setReadOnly(true);
    placeTwips(yonerge, 120, 180, 10680, 1560);

    connect(tumu_, &QPushButton::clicked, this, &frm_yil_aktarimi::tumu_Click);
    connect(aktar_, &QPushButton::clicked, this, &frm_yil_aktarimi::CmdAktar_Click);
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);

    // The number must be known before SpreadYukle, which passes it to the list query and to the
    // test that locks rows.
    maxYilSayisi_ = MaxKalisYiliSayisi(core::oturum().MaxKalisYili);
    SpreadYukle();
    maxYil_->setText(core::oturum().MaxKalisYili.trimmed());
    txtyil_->setText(students::SonrakiOgretimYili(core::oturum().OgretimYili));
}

frm_yil_aktarimi::~frm_yil_aktarimi() = default;

grid::Grid& frm_yil_aktarimi::Spread() const { return *izgara_->grid(); }

void frm_yil_aktarimi::SpreadYukle()
{
    forms::Hourglass kum;
    grid::Grid& g = Spread();
    // The old rows go before the query runs, so a failed load leaves an empty grid and not a stale
    // list.
    g.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("spreadyukle"), [&] {
        // The list is fetched before beginUpdate, so a query that throws cannot leave the grid in
        // the middle of an update.
        const std::vector<YilAktarimSatiri> l = YilAktarimListesi(maxYilSayisi_);
        g.beginUpdate();
        g.setMaxRows(int(l.size()));
        int r = 0;
        for (const YilAktarimSatiri& s : l) {
            ++r;
            g.setText(r, kSec, s.secili ? QStringLiteral("1") : QStringLiteral("0"));
            g.setText(r, kNo, QString::number(s.konaklikNo));
            g.setText(r, kAd, s.adi);
            g.setText(r, kSoyad, s.soyadi);
            g.setText(r, kYil, QString::number(s.kaldigiYil));
            g.setText(r, kSinif, s.sinif);
            g.setText(r, kYeniSinif, s.yeniSinif);
            // Rows at the maximum stay cannot be ticked.
            if (!SecilebilirMi(s.kaldigiYil, maxYilSayisi_)) g.setLocked(r, kSec, true);
        }
        g.endUpdate();
    });
}

// Builds the list from the cells and not from the loaded data, so ticks, typed classes and the
// present sort order are all in it. A number cell that does not parse counts as 0.
std::vector<YilAktarimSatiri> frm_yil_aktarimi::satirlar() const
{
    std::vector<YilAktarimSatiri> l;
    const grid::Grid& g = Spread();
    for (int r = 1; r <= g.maxRows(); ++r) {
        YilAktarimSatiri s;
        s.secili = g.isChecked(r, kSec);
        s.konaklikNo = g.text(r, kNo).trimmed().toLongLong();
        s.adi = g.text(r, kAd);
        s.soyadi = g.text(r, kSoyad);
        s.kaldigiYil = g.text(r, kYil).trimmed().toInt();
        s.sinif = g.text(r, kSinif);
        s.yeniSinif = g.text(r, kYeniSinif);
        l.push_back(std::move(s));
    }
    return l;
}

void frm_yil_aktarimi::spreadClick(grid::ClickEvent* e)
{
    grid::Grid& g = Spread();
    // A click on a column header sorts by that column. The other handlers read the stay from the
    // row's own cell, so they do not depend on the order in which the rows were loaded.
    if (e->row == 0 && e->col >= 1) {
        g.sortAll({{e->col, 1}});
        return;
    }
    // A click on the new class cell must not change the tick either, because the user types there.
    if (e->row < 1 || e->col == kSec || e->col == kYeniSinif) return;  // the tick cell toggles itself
    // setText would not ask whether the row may be chosen, so the limit is tested here before the
    // tick is changed.
    if (!SecilebilirMi(g.text(e->row, kYil).trimmed().toInt(), maxYilSayisi_)) return;
    g.setText(e->row, kSec, g.isChecked(e->row, kSec) ? QStringLiteral("0") : QStringLiteral("1"));
}

void frm_yil_aktarimi::tumu_Click()
{
    // No row can be ticked: the caption stays, and the clerk is told why.
    if (const QString neden = SecilemezMesaji(satirlar(), maxYilSayisi_); !neden.isEmpty()) {
        sys::msgBox(neden, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat!"), this);
        return;
    }
    // The caption turns only after the check above has passed, so it does not change when no row
    // can be ticked.
    forms::turnTwoWay(tumu_);
    grid::Grid& g = Spread();
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (!SecilebilirMi(g.text(r, kYil).trimmed().toInt(), maxYilSayisi_)) continue;
        // Each row is inverted on its own: ticks of 1, 0, 1 become 0, 1, 0. Rows at the limit are
        // left out by the test above.
        g.setText(r, kSec, g.isChecked(r, kSec) ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

void frm_yil_aktarimi::CmdAktar_Click()
{
    if (txtyil_->text().trimmed().isEmpty()) return;
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return;
    // Rows and year are read once, so the second attempt below works on the same data as the
    // first, whatever happens during the questions.
    const std::vector<YilAktarimSatiri> l = satirlar();
    const QString yil = txtyil_->text().trimmed();
    YilAktarimSonucu s;
    {
        forms::Hourglass kum;
        // With `false` an existing target year is reported as HedefVar, which leads to the
        // questions below.
        s = YilAktarimiYap(l, yil, maxYilSayisi_, false);
    }
    if (s.durum == YilAktarimDurumu::HedefVar) {
        if (sys::msgBox(HedefVarSorusu(yil), sys::vbYesNo | sys::vbCritical, QStringLiteral("Dikkat !"), this) !=
            sys::vbYes)
            return;
        // The second question has No as its default, so replacing the year takes a deliberate
        // choice.
        if (sys::msgBox(HedefDegistirmeOnayi(yil), sys::vbYesNo | sys::vbExclamation | sys::vbDefaultButton2,
                        QStringLiteral("Dikkat !"), this) != sys::vbYes)
            return;
        // Keeps the buttons and the grid out of reach while the replacement runs; they are enabled
        // again whatever its result.
        const QList<QWidget*> kilitli{aktar_, tumu_, cikis_, izgara_};
        for (QWidget* w : kilitli) w->setEnabled(false);
        {
            forms::Hourglass kum;
            s = YilAktarimiYap(l, yil, maxYilSayisi_, true);
        }
        for (QWidget* w : kilitli) w->setEnabled(true);
    }
    // Only Tamamlandi gets past this switch. The other outcomes return with the ticks untouched,
    // so the user can correct the input and try again.
    switch (s.durum) {
    case YilAktarimDurumu::YilBos:
    case YilAktarimDurumu::HedefVar: return;
    case YilAktarimDurumu::SeciliYok:
        sys::msgBox(s.mesaj, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat!"), this);
        return;
    case YilAktarimDurumu::YilYanlis: sys::msgBox(s.mesaj, sys::vbOKOnly, sys::programTitle(), this); return;
    case YilAktarimDurumu::Reddedildi:
    case YilAktarimDurumu::Hata:
    case YilAktarimDurumu::KilitKayboldu:
        sys::msgBox(s.mesaj, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Aktarma !!"), this);
        return;
    case YilAktarimDurumu::Tamamlandi: break;
    }
    // The plain completion text gets the information icon; a completed transfer with a different
    // text is shown as a warning.
    sys::msgBox(s.mesaj,
                sys::vbOKOnly | (s.mesaj == AktarimTamamMesaji() ? sys::vbInformation : sys::vbExclamation),
                QStringLiteral("Aktarma"), this);
    grid::Grid& g = Spread();
    // The ticks are cleared after a completed transfer, so pressing the button again does not send
    // the same students a second time.
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kSec, QStringLiteral("0"));
}

}  // namespace maintenance
