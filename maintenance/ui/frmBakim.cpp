/*
 * Runs a repair pass over the databases and then leads the user through the damaged ones.
 * cmdBak_Click sends each file through dosyaBakimi, which adds a grid row with the outcome, and
 * then queues the rows marked BOZUK. sonrakiBozuk takes rows off that queue and returns once it
 * shows the backup frame; the frame's two buttons call it again, and an empty queue ends in bitir.
 * Grid rows and dosyalar_ share one index, so neither may be sorted or shortened alone.
 */
#include "maintenance/ui/frmBakim.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/OrtakAramalar.h"
#include "core/Programlar.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/Hourglass.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SystemInfo.h"

namespace maintenance {

namespace {

// The grid takes ownership of the new item and deletes the one it replaces. Colour and tooltip of
// the old cell go with it, so rewriting a red cell without a colour turns it white.
void hucre(QTableWidget* g, int r, int c, const QString& metin, const QColor& zemin = Qt::white)
{
    auto* i = new QTableWidgetItem(metin);
    i->setBackground(zemin);
    g->setItem(r, c, i);
}

}  // namespace

frmBakim::frmBakim(const QString& /*dugum*/, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("frmBakim"));
    setWindowTitle(core::BaslikaSurumEkle(QStringLiteral("Konaklik Programı Database Bakım İşlemi")));
    core::VeriDosyalariniKapat(core::kIkisi);

    auto* ana = new QVBoxLayout(this);
    auto* aciklama = new QLabel(
        QStringLiteral("Konaklik Programının kullandığı KONAKLIK ve STARTUP database dosyalarının bakımı ve gerekiyorsa "
                       "tamiri yapılacaktır. Mevcut yıllara göre tüm KONAKLIK database dosyaları kontrol edilecektir."),
        this);
    aciklama->setWordWrap(true);
    ana->addWidget(aciklama);
    auto* basla = new QLabel(QStringLiteral("BAKIM İŞLEMİNİ BAŞLATINIZ"), this);
    basla->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ana->addWidget(basla);

    Lbl_DosyaAdi = new QLabel(this);
    ana->addWidget(Lbl_DosyaAdi);
    Lbl_PrgBar = new QProgressBar(this);
    Lbl_PrgBar->setRange(0, 100);
    Lbl_PrgBar->setValue(0);
    // QProgressBar replaces "%p" with the percentage and leaves the first sign alone, so 42 reads
    // "%42 TAMAMLANDI".
    Lbl_PrgBar->setFormat(QStringLiteral("%%p TAMAMLANDI"));
    ana->addWidget(Lbl_PrgBar);

    vaSpread1 = new QTableWidget(0, 4, this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setHorizontalHeaderLabels(
        {QStringLiteral("YIL"), QStringLiteral("DOSYA ADI"), QStringLiteral("TAMİR"), QStringLiteral("KONTROL")});
    vaSpread1->verticalHeader()->hide();
    vaSpread1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread1->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    // The settings file and three years stay in sight while the backup
    // frame below takes its share of the screen; the two grids share what
    // is left.
    vaSpread1->setMinimumHeight(vaSpread1->horizontalHeader()->sizeHint().height() +
                                4 * vaSpread1->verticalHeader()->defaultSectionSize() + 2 * vaSpread1->frameWidth());
    ana->addWidget(vaSpread1, 1);

    Frame2 = new QGroupBox(QStringLiteral("Yedekler"), this);
    auto* f2 = new QVBoxLayout(Frame2);
    vaSpread2 = new QTableWidget(0, 2, Frame2);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->setHorizontalHeaderLabels({QStringLiteral("Yedek Alınan Tarih"), QStringLiteral("Yedek Adı")});
    vaSpread2->verticalHeader()->hide();
    vaSpread2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread2->setSelectionBehavior(QAbstractItemView::SelectRows);
    vaSpread2->setSelectionMode(QAbstractItemView::SingleSelection);
    vaSpread2->setColumnWidth(0, 150);
    vaSpread2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    f2->addWidget(vaSpread2);
    auto* f2b = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Yedek'ten Geriye Yükle"), Frame2);
    Command1 = new QPushButton(QStringLiteral("Çı&kış"), Frame2);
    f2b->addWidget(Command2);
    f2b->addWidget(Command1);
    f2->addLayout(f2b);
    // The frame takes no room until sonrakiBozuk has backups to list in it.
    Frame2->hide();
    ana->addWidget(Frame2, 1);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    cmdBak = new QPushButton(QStringLiteral("&Başlat"), this);
    cmdCik = new QPushButton(QStringLiteral("Çı&kış"), this);
    alt->addWidget(cmdBak);
    alt->addWidget(cmdCik);
    ana->addLayout(alt);
    setEscapeButton(cmdCik);
    connect(cmdBak, &QPushButton::clicked, this, &frmBakim::cmdBak_Click);
    connect(cmdCik, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, &frmBakim::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmBakim::Command1_Click);
    resize(620, 520);
}

// The right is asked before the dialog is built, so a refusal also leaves the constructor's
// closing of the data files undone.
void frmBakim::ac(QWidget* sahip, const QString& dugum)
{
    if (!core::DegisiklikYetkisiVarmi(dugum, sahip)) return;
    frmBakim f(dugum, sahip);
    f.exec();
}

void frmBakim::cmdBak_Click()
{
    // Repeated from the constructor, since the dialog may have stood open for some time before the
    // button is pressed.
    core::VeriDosyalariniKapat(core::kIkisi);
    const QList<BakimDosyasi> hepsi = BakimDosyalari();
    vaSpread1->setRowCount(0);
    dosyalar_.clear();
    bozuklar_.clear();
    // The whole dialog is disabled during the run, because events are processed between the files
    // and a button must not start a second run inside this one.
    setEnabled(false);
    forms::beklemeBasla();
    Lbl_PrgBar->setValue(0);
    for (int i = 0; i < hepsi.size(); ++i) {
        // A stopped run leaves the loop only. The rows finished so far stay in the grid, and the
        // damaged ones among them are still offered below.
        if (!dosyaBakimi(hepsi.at(i))) break;
        // With three files the bar goes 33, 66, 100. An empty list never gets here, so there is no
        // division by zero.
        Lbl_PrgBar->setValue(static_cast<int>((i + 1) * 100 / hepsi.size()));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    forms::beklemeBitir();
    setEnabled(true);
    // The queue is built from the cell text, so the word compared here must stay the same as the
    // one dosyaBakimi writes.
    for (int r = 0; r < vaSpread1->rowCount(); ++r)
        if (vaSpread1->item(r, 3) && vaSpread1->item(r, 3)->text() == QLatin1String("BOZUK")) bozuklar_ << r;
    sonrakiBozuk();
}

// False when the user stopped the run.
bool frmBakim::dosyaBakimi(const BakimDosyasi& d)
{
    Lbl_DosyaAdi->setText(u'(' + d.yil + QStringLiteral(") ") + d.ad);
    // Retry asks again who holds the file, and the loop ends once nobody does. Ignore returns true
    // without a row, so the run goes on with the next file; Abort returns false and ends it.
    for (;;) {
        const QString kim = core::VeriTabaniKullanan(d.yol);
        if (kim.isEmpty()) break;
        const QString metin = d.yol + QStringLiteral("\r\n")
            + (kim == sys::BilgisayarAdi() ? QStringLiteral("DOSYASI BAŞKA BİR TERMİNALDE KULLANILMAKTADIR.")
                                           : QStringLiteral("DOSYASI ") + kim + QStringLiteral(" ADLI TERMİNALDE KULLANILMAKTADIR."));
        // The wait state is lifted while the question is open and set again before the next
        // attempt.
        forms::beklemeBitir();
        const int c = sys::msgBox(metin, sys::vbAbortRetryIgnore | sys::vbCritical | sys::vbDefaultButton2, QString(), this);
        forms::beklemeBasla();
        if (c == sys::vbIgnore) return true;
        if (c == sys::vbAbort) return false;
    }
    // Row and list entry are added together, and only once the file is free. A skipped file
    // therefore leaves neither, and row r always matches dosyalar_.at(r).
    const int r = vaSpread1->rowCount();
    vaSpread1->insertRow(r);
    hucre(vaSpread1, r, 0, d.yil);
    hucre(vaSpread1, r, 1, d.ad);
    dosyalar_.append(d);
    const OnarimSonucu o = DosyayiOnar(d.yol);
    hucre(vaSpread1, r, 2, o.tamam ? QStringLiteral("1") : QString());
    if (!o.mesaj.isEmpty()) vaSpread1->item(r, 2)->setToolTip(o.mesaj);
    // The tables are compared only after a successful repair; a failed repair marks the file BOZUK
    // straight away.
    if (o.tamam && TablolariKarsilastir(d.yol, d.sablon))
        hucre(vaSpread1, r, 3, QStringLiteral("1"));
    else
        hucre(vaSpread1, r, 3, QStringLiteral("BOZUK"), QColor(255, 0, 0));
    return true;
}

// Works as a resumable loop. With rows 1 and 3 queued, a "no" for row 1 moves on to row 3 at once;
// a "yes" with backups at hand shows the frame and returns, leaving 3 queued for the next call.
void frmBakim::sonrakiBozuk()
{
    Frame2->hide();
    while (!bozuklar_.isEmpty()) {
        const int r = bozuklar_.takeFirst();
        const BakimDosyasi& d = dosyalar_.at(r);
        vaSpread1->setCurrentCell(r, 0);
        if (sys::msgBox(d.yil + QStringLiteral(" Yılına Ait ") + d.ad
                            + QStringLiteral(" Dosyasında Bozukluk Bulunmuştur. Bu Dosyayı Yedeklerden Geriye Yüklemek İstermisiniz ?"),
                        sys::vbYesNo | sys::vbExclamation, sys::programTitle(), this)
            != sys::vbYes)
            continue;
        yedekler_ = BakimYedekleri(d);
        if (yedekler_.isEmpty()) {
            sys::msgBox(QStringLiteral("Hard Disk Üzerine Alınmış Yedek Bulunamadı. Diskete Alınmış Yedekleriniz Varsa "
                                       "Onları Geriye Yükleyiniz !"),
                        sys::vbExclamation, sys::programTitle(), this);
            continue;
        }
        // Remembers the row for Command2_Click, which runs only after this function has returned.
        aktif_ = r;
        vaSpread2->setRowCount(static_cast<int>(yedekler_.size()));
        for (int i = 0; i < yedekler_.size(); ++i) {
            vaSpread2->setItem(i, 0, new QTableWidgetItem(yedekler_.at(i).tarih.toString(QStringLiteral("dd.MM.yyyy"))));
            vaSpread2->setItem(i, 1, new QTableWidgetItem(yedekler_.at(i).ad));
        }
        vaSpread2->selectRow(0);
        Frame2->show();
        return;  // the frame's buttons go on with the next one
    }
    bitir();
}

void frmBakim::Command2_Click()
{
    const int i = vaSpread2->currentRow();
    // Both indexes are checked before use: aktif_ is -1 while no file is being offered, and the
    // current row is -1 when none is chosen.
    if (aktif_ < 0 || i < 0 || i >= yedekler_.size()) return;
    // An empty string means success; other text is the reason shown to the user.
    const QString hata = YedektenYukle(dosyalar_.at(aktif_), yedekler_.at(i).yol);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly, sys::programTitle(), this);
        return;  // the frame stays: another backup may be chosen
    }
    hucre(vaSpread1, aktif_, 3, QStringLiteral("Yedekten Yüklendi."));
    aktif_ = -1;
    sonrakiBozuk();
}

void frmBakim::Command1_Click()
{
    // Nothing is written to the grid, so the row keeps its BOZUK mark.
    aktif_ = -1;
    sonrakiBozuk();
}

void frmBakim::bitir()
{
    // The bar is set to full here because a run stopped early or with skipped files ends here too.
    Lbl_PrgBar->setValue(100);
    sys::msgBox(QStringLiteral("Bakım işlemi sona ermiştir"), sys::vbInformation, QStringLiteral("Bakım Bitti"), this);
    // Once the end is reached the start button stays off; another run needs a new dialog.
    cmdBak->setEnabled(false);
    cmdCik->setFocus();
}

}  // namespace maintenance
