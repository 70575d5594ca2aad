/*
 * Builds the dialog that enters one kind of payment for many students and carries the edits from
 * the grid to the year's database. The grid holds the pending amounts and cesit_ says which kind
 * they belong to, so loading, the questions and the save take the kind from there and not from the
 * combo box. A change of kind asks about unsaved rows, moves cesit_ and then reloads. Copying the
 * typed amount works on the grid; the database is written through TutarlariKaydet, which the save
 * button and saveChanges share.
 */
#include "payroll/ui/frmTopluOdemeGirisi.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "documents/BelgeListesi.h"
#include "payroll/TopluOdeme.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payroll {

namespace {

const QString kDikkat = QStringLiteral("Dikkat");

documents::IsaretAyarlari Ayarlar()
{
    documents::IsaretAyarlari a;
    a.isaretleYazisi = QStringLiteral("&Tüm Öğrenciler İşaretli");
    a.kaldirYazisi = QStringLiteral("&Tüm Öğrenciler İşaretsiz");
    a.ilkBasisKaldirir = false;
    a.isaretsizDeger = QStringLiteral("0");
    a.satirTiklamasi = documents::SatirTiklamasi::Yok;  // the tick cell toggles itself
    a.siralama = documents::SiralamaTuru::Degisen;
    return a;
}

}  // namespace

// An empty dugum falls back to "P9", so a caller that passes an empty string gets the same node as
// one that leaves the argument out. The node is kept for the save.
frmTopluOdemeGirisi::frmTopluOdemeGirisi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugum.isEmpty() ? QStringLiteral("P9") : std::move(dugum))
{
    setObjectName(QStringLiteral("frmTopluOdemeGirisi"));
    setWindowTitle(QStringLiteral("Toplu Ödeme Girişi (Bordroda Çıkan Ödemeler)"));
    setClientSizeTwips(11160, 7080);

    Label1_3 = new QLabel(QStringLiteral("Ödeme Çeşidi"), this);
    placeTwips(Label1_3, 120, 180, 1300, 300);
    cmb_OdemeCesidi = new QComboBox(this);
    cmb_OdemeCesidi->setObjectName(QStringLiteral("cmb_OdemeCesidi"));
    placeTwips(cmb_OdemeCesidi, 1440, 120, 2400, 330);
    lbl_Tutar = new QLabel(QStringLiteral("Tutar"), this);
    lbl_Tutar->setObjectName(QStringLiteral("lbl_Tutar"));
    placeTwips(lbl_Tutar, 4020, 180, 1600, 300);
    txtTutar = new QLineEdit(this);
    txtTutar->setObjectName(QStringLiteral("txtTutar"));
    txtTutar->setAlignment(Qt::AlignRight);
    placeTwips(txtTutar, 5640, 120, 1300, 330);
    Command1 = new QPushButton(QStringLiteral("Girilen Tutarı İşaretli Öğrencilere Aktar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 7080, 60, 3960, 450);

    vaSpread2 = new grid::GridView(this);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    placeTwips(vaSpread2, 120, 660, 10920, 5640);
    grid::Grid& g = izgara();
    TopluOdemeIzgarasiKur(g);
    // Columns count from 1 and the array from 0, hence k - 1. There are seven widths, so
    // kOdemeTutar must not exceed 7: a column added before the amount needs its width here, or the
    // loop reads past the end.
    const double genislikler[] = {4.5, 10, 8, 16, 16, 8, 14};
    for (int k = 1; k <= kOdemeTutar; ++k) g.setColWidth(k, genislikler[k - 1]);
    isaret_ = std::make_unique<documents::IsaretIzgarasi>(g, Ayarlar());

    Command3 = new QPushButton(isaret_->dugmeYazisi(), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    placeTwips(Command3, 120, 6450, 2900, 480);
    cmd_kaydet = new QPushButton(QStringLiteral("K&ayıt"), this);
    cmd_kaydet->setObjectName(QStringLiteral("cmd_kaydet"));
    placeTwips(cmd_kaydet, 6840, 6450, 2000, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    Cmd_Cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
    placeTwips(Cmd_Cikis, 9000, 6450, 2040, 480);
    setEscapeButton(Cmd_Cikis);

    // A comma typed in the amount becomes a point.
    connect(txtTutar, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText does not emit textEdited, so the replacement does not call this handler again.
        // It does move the cursor to the end, which would disturb typing in the middle of an
        // amount; one character replaces one, so the remembered position still fits.
        if (!t.contains(u',')) return;
        const int imlec = txtTutar->cursorPosition();
        txtTutar->setText(QString(t).replace(u',', u'.'));
        txtTutar->setCursorPosition(imlec);
    });
    // Row 0 is the heading row: a click there sorts by that column, and column 0 is left out.
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0 && e->col > 0) isaret_->sirala(e->col);
    });
    // activated fires for a choice made by the user and not for setCurrentIndex, so neither the
    // filling below nor putting the previous kind back runs the handler.
    connect(cmb_OdemeCesidi, &QComboBox::activated, this, &frmTopluOdemeGirisi::cmb_OdemeCesidi_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTopluOdemeGirisi::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmTopluOdemeGirisi::Command3_Click);
    connect(cmd_kaydet, &QPushButton::clicked, this, &frmTopluOdemeGirisi::Cmd_Kaydet_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    // The position in the combo box is the index into OdemeCesitleri(), which is how cesit_ is
    // used everywhere here. Index 0 matches the starting value of cesit_, and the list must hold
    // at least one kind.
    for (const OdemeCesidi& c : OdemeCesitleri()) cmb_OdemeCesidi->addItem(c.metin);
    cmb_OdemeCesidi->setCurrentIndex(0);
    lbl_Tutar->setText(OdemeCesitleri().first().metin);
    OgrenciListesiniYukle();
}

// Defined here because the header only declares IsaretIzgarasi, and unique_ptr needs the complete
// type to delete it.
frmTopluOdemeGirisi::~frmTopluOdemeGirisi() = default;

grid::Grid& frmTopluOdemeGirisi::izgara() const { return *vaSpread2->grid(); }

void frmTopluOdemeGirisi::OgrenciListesiniYukle()
{
    grid::Grid& g = izgara();
    // The rows go before the file is opened: if opening fails, the grid is empty and does not show
    // amounts of the previous kind under the new one.
    g.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("OgrenciListesiniYukle"), [&] {
        db::Database v = core::YilVeritabaniAc();
        TopluOdemeListesiniYukle(v, g, cesit_);
    });
}

void frmTopluOdemeGirisi::cmb_OdemeCesidi_Click(int yeni)
{
    // The signal also comes when the current kind is picked again; a reload would then discard
    // typed amounts for nothing.
    if (yeni < 0 || yeni == cesit_) return;
    if (const int n = DegisenSatirSayisi(izgara()); n > 0) {
        const QString soru = QStringLiteral("%1 öğrencinin girilen %2 tutarı kaydedilmedi. Ödeme çeşidi değiştirilirse "
                                            "bu tutarlar kaybolacak. Devam edilsin mi?")
                                 .arg(n)
                                 .arg(OdemeCesitleri().value(cesit_).metin);
        if (sys::msgBox(soru, sys::vbYesNo | sys::vbQuestion, kDikkat, this) != sys::vbYes) {
            // cesit_ is still the old kind here, so the box again names what the grid holds.
            cmb_OdemeCesidi->setCurrentIndex(cesit_);
            return;
        }
    }
    // The kind must change before the load, which reads cesit_.
    cesit_ = yeni;
    lbl_Tutar->setText(OdemeCesitleri().value(cesit_).metin);
    OgrenciListesiniYukle();
}

void frmTopluOdemeGirisi::Command1_Click()
{
    // A bad amount is refused before the question and before any cell changes.
    if (!TutarOku(txtTutar->text())) {
        sys::msgBox(TutarHatasi(lbl_Tutar->text()), sys::vbOKOnly | sys::vbExclamation, kDikkat, this);
        txtTutar->setFocus();
        return;
    }
    const QString soru = OdemeCesitleri().value(cesit_).metin + QStringLiteral(", İşaretli  Öğrencilere Aktarılsın mı?");
    // The amount goes over what the ticked rows hold: Enter by habit keeps them.
    if (sys::msgBox(soru, sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, kDikkat, this) != sys::vbYes) return;
    TutariAktar(izgara(), txtTutar->text());
}

void frmTopluOdemeGirisi::Command3_Click()
{
    // The caption is asked for again after the ticks have changed, since isaret_ picks which of
    // the two texts set in Ayarlar applies.
    isaret_->tumunuDegistir();
    Command3->setText(isaret_->dugmeYazisi());
}

void frmTopluOdemeGirisi::Cmd_Kaydet_Click()
{
    // This question belongs to the button alone: saveChanges goes straight to TutarlariKaydet.
    if (sys::msgBox(QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?"), sys::vbYesNo | sys::vbQuestion, kDikkat,
                    this)
        != sys::vbYes)
        return;
    TutarlariKaydet();
}

// Warns about edited rows without a tick, writes, then reports. The result follows yazildi and not
// the error text: when both are set, both messages appear and the save counts as done.
bool frmTopluOdemeGirisi::TutarlariKaydet()
{
    grid::Grid& g = izgara();
    if (const int n = IsaretsizDegisenSatirSayisi(g); n > 0) {
        const QString soru = QStringLiteral("İşaretli olmayan %1 öğrencinin değiştirilen tutarı kaydedilmeyecek. Yalnız "
                                            "işaretli öğrenciler kaydedilsin mi?")
                                 .arg(n);
        if (sys::msgBox(soru, sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, kDikkat, this) != sys::vbYes)
            return false;
    }
    // Declared outside the lambda because it is read afterwards. If opening the file fails, s
    // keeps its initial state, and that decides the messages and the result.
    OdemeKayitSonucu s;
    core::KomutCalistir(QStringLiteral("TutarlariKaydet"), [&] {
        db::Database v = core::YilVeritabaniAc();
        s = TopluOdemeKaydet(v, g, cesit_, dugum_, common::SoruKutusu(this), this);
    });
    if (!s.hata.isEmpty()) sys::msgBox(s.hata, sys::vbOKOnly | sys::vbExclamation, kDikkat, this);
    if (s.yazildi) sys::msgBox(KayitBildirimi(s, cesit_), sys::vbOKOnly | sys::vbInformation, windowTitle(), this);
    return s.yazildi;
}

// The same count guards a change of kind, so closing and changing the kind agree on what is
// unsaved.
bool frmTopluOdemeGirisi::hasUnsavedChanges() const { return DegisenSatirSayisi(izgara()) > 0; }

// False when the user declines the question about unticked rows or when nothing was written.
bool frmTopluOdemeGirisi::saveChanges() { return TutarlariKaydet(); }

}  // namespace payroll
