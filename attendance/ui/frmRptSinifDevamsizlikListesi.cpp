/*
 * Prints an absence list for students picked in two steps: ticked classes fill the student grid,
 * and ticked students go into the report. Both grids keep their tick as text in column 1, which
 * row clicks, the select-all buttons and the selection tests share. RaporHazirla reads the ticked
 * rows back from the student grid, has the absences counted, copies the counts into the viewless
 * grid vspSinifDevamLst and builds the report from both grids. Each read opens the year file
 * afresh and closes it when done; a failed read is reported in a message and leaves the grid it
 * was to fill empty.
 */
#include "attendance/ui/frmRptSinifDevamsizlikListesi.h"

#include "attendance/SinifDevamsizlikListesi.h"
#include "attendance/SinifDevamsizlikListesiRaporu.h"
#include "common/Frm_OnaySecimi.h"
#include "common/OnayBloklari.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/OptionSets.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

namespace {

const QString kSinifIsaretli = QStringLiteral("Tüm &Sınıflar İşaretli");
const QString kSinifIsaretsiz = QStringLiteral("Tüm &Sınıflar İşaretsiz");
const QString kOgrenciIsaretli = QStringLiteral("Tüm Öğrenciler İş&aretli");
const QString kOgrenciIsaretsiz = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
const QString kIsaret = QStringLiteral("1");
// Written to wonaysayisi both at construction and before each opening of the "Onay Seç" dialog.
constexpr int kOnaySayisi = 1;

// The list always reads the normal year file, whatever the archive mode.
db::Database Dosya()
{
    return core::YilVeritabaniAc(QString());
}

// The bare file name without its folder, for use in the error messages.
QString DosyaAdi()
{
    return QFileInfo(core::YilDbYolu(QString())).fileName();
}

void Uyar(QWidget* sahip, const QString& metin)
{
    sys::msgBox(metin, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), sahip);
}

// Only the exact text "1" counts as ticked; "0", an empty cell or anything else is unticked.
bool Isaretlimi(const grid::Grid& g, int satir)
{
    return g.text(satir, 1) == kIsaret;
}

// A click on a row, in whatever column, flips its tick.
void TiklamaIleIsaretle(grid::Grid& g)
{
    // The grid is both sender and context object, so the connection ends with it and the captured
    // reference cannot outlive it.
    QObject::connect(&g, &grid::Grid::clicked, &g, [&g](grid::ClickEvent* e) {
        // Clicks outside rows 1 to maxRows, such as on a header, are ignored. When toggledCheck is
        // set the grid has already flipped the box itself, and a second flip here would undo it.
        if (e->row < 1 || e->row > g.maxRows() || e->toggledCheck) return;
        g.setText(e->row, 1, Isaretlimi(g, e->row) ? QStringLiteral("0") : kIsaret);
    });
}

// Both lists are read with the same index, so genislikler needs at least as many entries as
// basliklar. Call it once per grid: a second call would connect the click handler again, and the
// two flips would cancel out.
void IzgarayiHazirla(grid::Grid& g, const QStringList& basliklar, const QList<double>& genislikler)
{
    g.setMaxCols(int(basliklar.size()));
    g.setMaxRows(0);
    for (int c = 1; c <= basliklar.size(); ++c) {
        g.setHeaderText(c, basliklar[c - 1]);
        g.setColWidth(c, genislikler[c - 1]);
        // Column 1 stays open for ticking; the columns after it are locked against typing.
        g.setLocked(-1, c, c > 1);
    }
    g.setKind(-1, 1, grid::CellKind::Check);
    TiklamaIleIsaretle(g);
}

}  // namespace

frmRptSinifDevamsizlikListesi::frmRptSinifDevamsizlikListesi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("frmRptSinifDevamsizlikListesi"));
    setWindowTitle(QStringLiteral("Sınıf Devamsızlık Listesi"));
    setClientSizeTwips(12210, 7080);

    auto* Frame1 = new QGroupBox(this);
    placeTwips(Frame1, 60, 0, 12090, 7020);

    SprSinifListesi = new grid::GridView(Frame1);
    placeTwips(SprSinifListesi, 120, 180, 2280, 5700);
    // "Seçim" as wide as its caption, the neighbour giving the room.
    IzgarayiHazirla(siniflar(), {QStringLiteral("Seçim"), QStringLiteral("Sınıf")}, {5.2, 8.3});
    cmdSinifTumuSecim = new QPushButton(Frame1);
    forms::makeTwoWay(cmdSinifTumuSecim, kSinifIsaretli, kSinifIsaretsiz);
    placeTwips(cmdSinifTumuSecim, 120, 5960, 2280, 420);
    cmdSinifGoster = new QPushButton(QStringLiteral("&Göster"), Frame1);
    placeTwips(cmdSinifGoster, 120, 6440, 2280, 420);

    SprOgrenciListesi = new grid::GridView(Frame1);
    // Wide enough for a long name; the options beside it.
    placeTwips(SprOgrenciListesi, 2520, 180, 6570, 6180);
    IzgarayiHazirla(ogrenciler(),
                    {QStringLiteral("Seçim"), QStringLiteral("Adı Soyadı"), QStringLiteral("Sınıfı"),
                     QStringLiteral("Numarası")},
                    {5.2, 19.3, 6, 8});
    cmdOgrenciTumuSecim = new QPushButton(Frame1);
    forms::makeTwoWay(cmdOgrenciTumuSecim, kOgrenciIsaretli, kOgrenciIsaretsiz);
    placeTwips(cmdOgrenciTumuSecim, 2520, 6440, 2760, 420);

    giristur = new QGroupBox(QStringLiteral("Devamsızlık Çıktı Türü"), Frame1);
    placeTwips(giristur, 9210, 120, 2760, 960);
    opSabah = new QRadioButton(QStringLiteral("Sabah"), giristur);
    placeTwips(opSabah, 120, 300, 2400, 280);
    opOglen = new QRadioButton(QStringLiteral("Öğlen"), giristur);
    placeTwips(opOglen, 120, 600, 2400, 280);

    // Qt makes radio buttons exclusive within one parent widget. With separate group boxes,
    // choosing a sort order leaves Sabah or Öğlen as it was.
    auto* Frame3 = new QGroupBox(QStringLiteral("Sıralama"), Frame1);
    placeTwips(Frame3, 9210, 1200, 2760, 1560);
    chkSinif = new QCheckBox(QStringLiteral("Sınıf Bazında"), Frame3);
    placeTwips(chkSinif, 120, 300, 2400, 280);
    chkSinif->setChecked(true);
    opNumara = new QRadioButton(QStringLiteral("Numaraya Göre"), Frame3);
    placeTwips(opNumara, 120, 600, 2400, 280);
    opSoyad = new QRadioButton(QStringLiteral("Soyada Göre"), Frame3);
    placeTwips(opSoyad, 120, 900, 2400, 280);
    opAd = new QRadioButton(QStringLiteral("Ada Göre"), Frame3);
    placeTwips(opAd, 120, 1200, 2400, 280);
    opNumara->setChecked(true);

    auto* Frame4 = new QGroupBox(Frame1);
    placeTwips(Frame4, 9210, 2880, 2760, 720);
    auto* etiket = new QLabel(QStringLiteral(" Liste Tarihi"), Frame4);
    placeTwips(etiket, 120, 270, 1100, 300);
    wliste_tarihi = new forms::DateBox(Frame4);
    wliste_tarihi->setToolTip(QStringLiteral("Tarihi gun-ay-yıl olaraka giriniz ( 01091997 gibi )"));
    placeTwips(wliste_tarihi, 1260, 240, 1380, 315);

    Command6 = new QPushButton(QStringLiteral("Onay Seç"), Frame1);
    placeTwips(Command6, 9210, 3840, 2760, 480);
    cmdListele = new QPushButton(QStringLiteral("Liste Al"), Frame1);
    placeTwips(cmdListele, 9210, 5820, 2760, 480);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), Frame1);
    placeTwips(cmdCikis, 9210, 6380, 2760, 480);
    setEscapeButton(cmdCikis);

    // A grid without a view: it only holds the counts for the report. The dialog is its parent and
    // deletes it.
    vspSinifDevamLst = new grid::Grid(this);
    vspSinifDevamLst->setMaxCols(kSinifListeKolonSayisi);
    vspSinifDevamLst->setMaxRows(0);

    connect(cmdSinifTumuSecim, &QPushButton::clicked, this, &frmRptSinifDevamsizlikListesi::cmdSinifTumuSecim_Click);
    connect(cmdOgrenciTumuSecim, &QPushButton::clicked, this,
            &frmRptSinifDevamsizlikListesi::cmdOgrenciTumuSecim_Click);
    connect(cmdSinifGoster, &QPushButton::clicked, this, &frmRptSinifDevamsizlikListesi::cmdSinifGoster_Click);
    connect(Command6, &QPushButton::clicked, this, [this] {
        // Set again at each opening because besOnay() hands out a reference, not a copy belonging
        // to this dialog.
        common::besOnay().wonaysayisi = kOnaySayisi;
        common::Frm_OnaySecimi d(this);
        d.exec();
    });
    connect(cmdListele, &QPushButton::clicked, this, &frmRptSinifDevamsizlikListesi::cmdListele_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    // The views must exist by now, since ListeleriTemizle and SiniflariYukle go through them.
    CiktiTuruAyarla();
    ListeleriTemizle();
    SiniflariYukle();
    // The list prints the stored signature block even when "Onay Seç" is
    // never pressed.
    common::BesOnay& onay = common::besOnay();
    // The node and the count are in place before the stored block is read.
    onay.dugum = dugum_;
    onay.wonaysayisi = kOnaySayisi;
    onay.Sabit_Onaylari_Oku();
}

frmRptSinifDevamsizlikListesi::~frmRptSinifDevamsizlikListesi() = default;

grid::Grid& frmRptSinifDevamsizlikListesi::siniflar() const { return *SprSinifListesi->grid(); }

grid::Grid& frmRptSinifDevamsizlikListesi::ogrenciler() const { return *SprOgrenciListesi->grid(); }

// Fits the output options to the session's mode: in whole-day mode neither is checked and the
// group is disabled, otherwise Sabah is preselected and the user may change it.
void frmRptSinifDevamsizlikListesi::CiktiTuruAyarla()
{
    const bool tamGun = core::oturum().TamGun;
    if (tamGun) {
        // Both options cleared: whole-day mode has the one day-string.
        forms::uncheckOptions({opSabah, opOglen});
    } else {
        opSabah->setChecked(true);
    }
    giristur->setEnabled(!tamGun);
}

void frmRptSinifDevamsizlikListesi::ListeleriTemizle()
{
    siniflar().setMaxRows(0);
    ogrenciler().setMaxRows(0);
}

// Reads the names completely before adding rows, so a failed read leaves an empty class grid after
// the message. Each class starts unticked.
void frmRptSinifDevamsizlikListesi::SiniflariYukle()
{
    grid::Grid& g = siniflar();
    g.setMaxRows(0);
    QStringList adlar;
    try {
        db::Database v = Dosya();
        adlar = SinifDevamSiniflari(v);
    } catch (const std::exception&) {
        Uyar(this, QStringLiteral("Sınıflar %1 dosyasından okunamadı.").arg(DosyaAdi()));
        return;
    }
    g.setMaxRows(int(adlar.size()));
    for (int r = 1; r <= adlar.size(); ++r) {
        g.setText(r, 1, QStringLiteral("0"));
        g.setText(r, 2, adlar[r - 1]);
    }
}

bool frmRptSinifDevamsizlikListesi::SinifSecildimi() const
{
    const grid::Grid& g = siniflar();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (Isaretlimi(g, r)) return true;
    return false;
}

// An empty student grid answers true, unlike SinifSecildimi on an empty class grid. RaporHazirla
// therefore stops here only when students are listed and none of them is ticked.
bool frmRptSinifDevamsizlikListesi::OgrenciSecildimi() const
{
    const grid::Grid& g = ogrenciler();
    if (g.maxRows() < 1) return true;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (Isaretlimi(g, r)) return true;
    return false;
}

void frmRptSinifDevamsizlikListesi::TumunuIsaretle(grid::Grid& g, const QString& isaret)
{
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, isaret);
}

// Refills the student grid from the ticked classes. The grid is emptied first, so with no class
// ticked or after a failed read no students of an earlier choice remain to be printed.
void frmRptSinifDevamsizlikListesi::OgrencileriYukle()
{
    grid::Grid& g = ogrenciler();
    g.setMaxRows(0);
    QStringList secilenler;
    const grid::Grid& s = siniflar();
    for (int r = 1; r <= s.maxRows(); ++r)
        if (Isaretlimi(s, r)) secilenler << s.text(r, 2);
    if (secilenler.isEmpty()) return;
    // Soyad is the fallback when neither Numara nor Ad is checked. The order is taken at loading
    // time, so changing the option affects the grid only after the next "Göster".
    const SinifSiralama sira = opNumara->isChecked() ? SinifSiralama::Numara
                               : opAd->isChecked()    ? SinifSiralama::Ad
                                                      : SinifSiralama::Soyad;
    std::vector<SinifOgrencisi> liste;
    try {
        db::Database v = Dosya();
        liste = SinifDevamOgrencileri(v, secilenler, sira);
    } catch (const std::exception&) {
        Uyar(this, QStringLiteral("Seçilen sınıfların öğrencileri %1 dosyasından okunamadı.").arg(DosyaAdi()));
        return;
    }
    g.beginUpdate();
    g.setMaxRows(int(liste.size()));
    for (int r = 1; r <= int(liste.size()); ++r) {
        // Grid rows count from 1 and the vector from 0: row 1 shows liste[0]. Column 1 is not
        // written here.
        const SinifOgrencisi& o = liste[size_t(r - 1)];
        g.setText(r, 2, o.adSoyad);
        g.setText(r, 3, o.sinif);
        // RaporHazirla reads the number back from this text, so it must keep its digits. With 15
        // significant digits 1234567 stays "1234567"; the default of 6 would give "1.23457e+06",
        // which reads back as 1234570.
        g.setText(r, 4, QString::number(o.no, 'g', 15));
    }
    g.endUpdate();
}

void frmRptSinifDevamsizlikListesi::cmdSinifTumuSecim_Click()
{
    // The state of the button decides, not the ticks in the grid: ticks set by hand are
    // overwritten in every row.
    const bool hepsi = forms::turnTwoWay(cmdSinifTumuSecim);
    TumunuIsaretle(siniflar(), hepsi ? kIsaret : QStringLiteral("0"));
}

void frmRptSinifDevamsizlikListesi::cmdOgrenciTumuSecim_Click()
{
    const bool hepsi = forms::turnTwoWay(cmdOgrenciTumuSecim);
    TumunuIsaretle(ogrenciler(), hepsi ? kIsaret : QStringLiteral("0"));
}

void frmRptSinifDevamsizlikListesi::cmdSinifGoster_Click()
{
    // With no class ticked, the student grid is cleared without a message.
    if (!SinifSecildimi()) {
        ogrenciler().setMaxRows(0);
        return;
    }
    OgrencileriYukle();
}

// Checks the selection and the date, gathers the ticked students, has their absences counted and
// lays out the report. Null means that students are listed but none is ticked, which passes
// silently, or that the date or the reading failed, which has been reported by then.
std::unique_ptr<SinifDevamsizlikListesiRaporu> frmRptSinifDevamsizlikListesi::RaporHazirla()
{
    if (!OgrenciSecildimi()) return nullptr;
    // The list date is printed as it stands: a real date, or nothing.
    const QString tarih = wliste_tarihi->value();
    // An empty date is accepted and leaves the date off; only a filled-in, impossible one is
    // refused.
    if (!tarih.isEmpty() && !core::TarihGecerlimi(tarih)) {
        Uyar(this, QStringLiteral("Liste Tarihi geçerli bir tarih değil."));
        wliste_tarihi->setFocus();
        return nullptr;
    }

    grid::Grid& o = ogrenciler();
    // Two parallel lists: entry i of both belongs to the same student. With rows 2 and 5 ticked,
    // satirlar is {2, 5} and numaralar holds the numbers from column 4 of those rows.
    QList<int> satirlar;
    QList<qint64> numaralar;
    for (int r = 1; r <= o.maxRows(); ++r) {
        if (!Isaretlimi(o, r)) continue;
        satirlar << r;
        numaralar << qint64(o.text(r, 4).toDouble());
    }
    // With neither option checked, as in whole-day mode, Gun::Sabah is passed; OkunanGun also gets
    // TamGun and settles which day part is read.
    const Gun gun = OkunanGun(core::oturum().TamGun, opOglen->isChecked() ? Gun::Oglen : Gun::Sabah);

    grid::Grid& l = *vspSinifDevamLst;
    // Emptied before the read, so a failure cannot leave the counts of an earlier list behind.
    l.setMaxRows(0);
    QList<QStringList> sayim;
    try {
        // Local to the try block, so it is destroyed before the handler shows its message.
        forms::Hourglass kum;
        db::Database v = Dosya();
        sayim = SinifDevamListesi(v, satirlar, numaralar, gun, core::oturum().OgretimYili);
    } catch (const std::exception&) {
        // Never a list of empty counts: the failure is said and nothing prints.
        Uyar(this, QStringLiteral("Devamsızlıklar %1 dosyasından okunamadığı için liste alınamadı.").arg(DosyaAdi()));
        return nullptr;
    }
    l.setMaxRows(int(sayim.size()));
    // value() gives an empty string for a missing index, so a row shorter than
    // kSinifListeKolonSayisi leaves blank cells instead of reading out of range.
    for (int r = 1; r <= sayim.size(); ++r)
        for (int c = 1; c <= kSinifListeKolonSayisi; ++c) l.setText(r, c, sayim[r - 1].value(c - 1));
    return rpt::make<SinifDevamsizlikListesiRaporu>(l, o, tarih);
}

// A null report needs no message here, as RaporHazirla has already given any that is due.
void frmRptSinifDevamsizlikListesi::cmdListele_Click()
{
    auto r = RaporHazirla();
    if (r) rpt::showReport(*r, this);
}

}  // namespace attendance
