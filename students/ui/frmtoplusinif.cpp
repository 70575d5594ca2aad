/*
 * Shows the students of one class in a grid and writes a new class to the ticked ones. Choosing a
 * class reads its students and, alongside, the values as loaded, which the save hands back
 * together with the ticked numbers. A tick is the text "1" in the first column, and the row
 * clicks, the two-way button, the save and the test for unsaved changes all rely on it. A
 * successful save fills the class list again, which also reloads the grid and so drops the ticks.
 */
#include "students/ui/frmtoplusinif.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "students/TopluSinif.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace students {

namespace {

// Columns count from 1. The save reads kKonsNo back from the cells as the student's key, so it
// must match the column OgrenciTablosuDoldur writes.
constexpr int kSec = 1, kKonsNo = 2;

}  // namespace

frmtoplusinif::frmtoplusinif(const QString& dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugum.isEmpty() ? QStringLiteral("G9") : dugum)
{
    setObjectName(QStringLiteral("frmtoplusinif"));
    setWindowTitle(QStringLiteral("Toplu Sınıf Bilgisi Değişikliği"));
    setCentring(Centring::OverMainWindow);
    setClientSizeTwips(9000, 7560);

    auto* l1 = new QLabel(QStringLiteral("Sınıf:"), this);
    placeTwips(l1, 120, 180, 720, 315);
    sinif_ = new QComboBox(this);
    placeTwips(sinif_, 840, 120, 1800, 315);

    izgara_ = new grid::GridView(this);
    placeTwips(izgara_, 120, 600, 8760, 4800);
    grid::Grid& g = vaSpread2();
    g.setMaxCols(6);
    const char* basliklar[6] = {"Seç", "Kons. No", "Okul No", "Öğrenci Adı", "Öğrenci Soyadı", "Sınıf"};
    const double genislik[6] = {4, 9, 9, 20, 20, 8};
    for (int c = 1; c <= 6; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
        g.setLocked(-1, c, true);
    }
    // A tick box, though locked: the screen toggles it on a click itself.
    g.setKind(-1, kSec, grid::CellKind::Check);
    g.setMaxRows(0);
    // The event carries column and row, and the handler takes them in that same order, column
    // first.
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { vaSpread2_Click(e->col, e->row); });

    command3_ = new QPushButton(this);
    forms::makeTwoWay(command3_, QStringLiteral("&Tüm Öğrenciler İşaretli"), QStringLiteral("&Tüm Öğrenciler İşaretsiz"));
    placeTwips(command3_, 120, 5520, 2880, 420);
    auto* bilgi = new QLabel(QStringLiteral("Sınıfını değiştirmek istediğiniz öğrencileri seçtikten sonra,aşağıdaki yere "
                                            "yeni sınıf ismini yazarak kayıt butonuna basınız."),
                             this);
    bilgi->setWordWrap(true);
    placeTwips(bilgi, 3120, 5460, 5760, 600);
    auto* l2 = new QLabel(QStringLiteral("Yeni Sınıf:"), this);
    placeTwips(l2, 120, 6300, 1200, 315);
    yeni_ = new QLineEdit(this);
    yeni_->setMaxLength(20);   // the width of the class column
    placeTwips(yeni_, 1320, 6260, 1800, 315);
    kaydet_ = new QPushButton(QStringLiteral("K&ayıt"), this);
    placeTwips(kaydet_, 5520, 6840, 1560, 540);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis_, 7320, 6840, 1560, 540);
    setEscapeButton(cikis_);

    // activated is emitted for a choice by the user and not for setCurrentIndex, so SinifSecildi
    // can move the selection itself without being called again.
    connect(sinif_, &QComboBox::activated, this, &frmtoplusinif::SinifSecildi);
    connect(command3_, &QPushButton::clicked, this, &frmtoplusinif::Command3_Click);
    connect(kaydet_, &QPushButton::clicked, this, [this] { cmd_kaydet_Click(); });
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because it fills both the class box and the grid, which must already be set up.
    SinifKutusuDoldur();
}

frmtoplusinif::~frmtoplusinif() = default;

grid::Grid& frmtoplusinif::vaSpread2() const { return *izgara_->grid(); }

// Reads the classes again, selects the first and loads its students. When there are no classes, or
// reading failed, one blank entry is added so that index 0 exists for the lines below.
void frmtoplusinif::SinifKutusuDoldur()
{
    sinif_->clear();
    core::KomutCalistir(QStringLiteral("SinifKutusuDoldur"), [this] {
        db::Database v = core::YilVeritabaniAc(QString());
        sinif_->addItems(SinifListesi(v));
    });
    if (sinif_->count() == 0)
        sinif_->addItem(QString());
    sinif_->setCurrentIndex(0);
    OgrenciTablosuDoldur();
}

void frmtoplusinif::OgrenciTablosuDoldur()
{
    grid::Grid& g = vaSpread2();
    g.setMaxRows(0);
    // Recorded before the reading, so box and grid stay in step even if the reading fails.
    listelenen_ = sinif_->currentIndex();
    QVector<SinifOgrencisi> l;
    core::KomutCalistir(QStringLiteral("OgrenciTablosuDoldur"), [&] {
        db::Database v = core::YilVeritabaniAc(QString());
        // Fills yuklenen_ together with the rows. Both must come from the same reading, because
        // the save passes yuklenen_ on with numbers taken from this grid.
        l = SinifOgrencileri(v, sinif_->currentText(), &yuklenen_);
    });
    // The list is declared outside the command; if the reading fails it is still empty and the
    // grid stays without rows.
    g.setMaxRows(int(l.size()));
    int r = 0;
    for (const SinifOgrencisi& o : l) {
        ++r;
        g.setText(r, kKonsNo, QString::number(o.konaklikNo));
        g.setText(r, 3, QString::number(o.okulNo));
        g.setText(r, 4, o.adi);
        g.setText(r, 5, o.soyadi);
        g.setText(r, 6, o.sinif);
    }
}

// The box has already moved when this runs. With entry 0 listed and entry 2 picked, the text of
// entry 2 is remembered, the box goes back to 0 while the question is open, and only then is the
// new class selected and loaded. Cancel therefore leaves box and grid as they were.
void frmtoplusinif::SinifSecildi(int yeni)
{
    // Picking the listed class again returns here, as a reload would lose the ticks.
    if (yeni == listelenen_)
        return;
    const QString secilen = sinif_->itemText(yeni);
    sinif_->setCurrentIndex(listelenen_);
    if (!forms::offerToSave(this, hasUnsavedChanges(), saveQuestion(), [this] { return saveChanges(); }))
        return;
    // A save lists the classes again: the chosen one is found by its text.
    const int i = sinif_->findText(secilen);
    // findText gives -1 when the class is no longer in the list; the first entry is taken then.
    sinif_->setCurrentIndex(i < 0 ? 0 : i);
    OgrenciTablosuDoldur();
}

// Both halves are needed: ticks without a new class, or a class typed without ticks, do not count
// as a pending change. A new class of blanks counts as none.
bool frmtoplusinif::hasUnsavedChanges() const
{
    if (yeni_->text().trimmed().isEmpty())
        return false;
    const grid::Grid& g = vaSpread2();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, kSec) == QLatin1String("1"))
            return true;
    return false;
}

bool frmtoplusinif::saveChanges() { return cmd_kaydet_Click(); }

// Row 0 is the heading: a click there sorts by that column, with order 1 first and 2 the next
// time, alternating whichever column is clicked. Column 0 does not sort. In a student row a click
// in any column turns the tick, and a cell never ticked before becomes "1".
void frmtoplusinif::vaSpread2_Click(int sutun, int satir)
{
    grid::Grid& g = vaSpread2();
    if (satir == 0) {
        if (sutun >= 1) {
            core::SpreadSirala(g, sutun, artan_ ? 1 : 2);
            artan_ = !artan_;
        }
        return;
    }
    if (satir > g.maxRows())
        return;
    g.setText(satir, kSec, g.text(satir, kSec) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

void frmtoplusinif::Command3_Click()
{
    const bool isaretle = forms::turnTwoWay(command3_);
    grid::Grid& g = vaSpread2();
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, kSec, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
}

// Ends in one of four ways: no right to change, refused by YeniSinifKaydet with a message, failed
// with nothing written, or saved. Only the last returns true. An empty selection or a blank class
// is not tested here; both go to YeniSinifKaydet as they are.
bool frmtoplusinif::cmd_kaydet_Click()
{
    if (!common::DegisiklikYetkisiVarmi(dugum_, this))
        return false;
    grid::Grid& g = vaSpread2();
    QList<qint64> numaralar;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, kSec) == QLatin1String("1"))
            numaralar << g.text(r, kKonsNo).toLongLong();
    bool yazildi = false;
    SinifKayitSonucu s;
    {
        forms::Hourglass kum;
        yazildi = core::KomutCalistir(QStringLiteral("YeniSinifKaydet"), [&] {
            db::Database v = core::YilVeritabaniAc(QString());
            s = YeniSinifKaydet(v, yuklenen_, numaralar, yeni_->text(), common::SoruKutusu(this));
        });
    }
    // s tells the outcome only if the command ran through, so yazildi is tested along with it.
    if (yazildi && !s.sonuc.kaydedildi()) {
        sys::msgBox(s.mesaj, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return false;
    }
    const int degisen = s.degisen;
    if (!yazildi) {
        // Nothing of the change was kept: the ticks stay for another try.
        sys::msgBox(QStringLiteral("Yeni sınıf bilgisi kaydedilemedi; öğrencilerin sınıfı değişmedi."),
                    sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return false;
    }
    // The ticks go with the refill, so hasUnsavedChanges is false afterwards. The typed class
    // stays in its box, and the message below still reads it from there.
    SinifKutusuDoldur();
    QString bildiri =
        QStringLiteral("%1 öğrencinin sınıfı \"%2\" olarak değiştirildi.").arg(degisen).arg(yeni_->text().trimmed());
    // With 12 changed and 2 left as someone else had set them, the first line names 12 and a
    // second line names 2; with 0 left the second line is omitted.
    if (s.sonuc.hayirIleKalan > 0)
        bildiri += QStringLiteral("\nBaşka bir yerden sınıfı değiştirilen %1 öğrencinin sınıfı kayıtlı haliyle bırakıldı.")
                       .arg(s.sonuc.hayirIleKalan);
    if (!s.mesaj.isEmpty())
        bildiri += u'\n' + s.mesaj;   // the students passed over, named
    sys::msgBox(bildiri, sys::vbOKOnly | sys::vbInformation, windowTitle(), this);
    return true;
}

}  // namespace students
