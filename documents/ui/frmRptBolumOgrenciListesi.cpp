/*
 * Lets the user pick a school, tick some of its departments and print their boarding students.
 * Choosing a school refills the department grid; ListeyiHazirla() then checks the choices, runs
 * the query into RstOgrenciList and makes the report from those rows. Each query opens the
 * database anew through Dosya(), inside core::KomutCalistir and under an hourglass. The approval
 * blocks are loaded once at construction and can be changed through their own dialog.
 */
#include "documents/ui/frmRptBolumOgrenciListesi.h"

#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace documents {

using namespace bolumliste;

namespace {

// The approval section's key: loading and the dialog must both use this same text, or the dialog
// would work on another section than the one loaded.
const QString kListeAdi = QStringLiteral("BOLUM OGRENCI LISTESI");
constexpr int kBlokSayisi = 3;

// Every step of this screen reads the current year's KONAKLIK.MDB.
db::Database Dosya() { return core::YilVeritabaniAc(QString()); }

}  // namespace

frmRptBolumOgrenciListesi::frmRptBolumOgrenciListesi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("frmRptBolumOgrenciListesi"));
    setWindowTitle(QStringLiteral("Okul Bölümlerine Göre Öğrenci Listesi"));
    setClientSizeTwips(7560, 6960);

    frRaporKriter = new QGroupBox(this);
    placeTwips(frRaporKriter, 120, 60, 7320, 6780);
    // Adds 120 and 60 twips, the box's own offset, to each left and top. The grid given at 120,
    // 640 is placed at 240, 700 and ends at 240 + 6960 = 7200, within the box's width of 7320.
    auto yerlestir = [this](QWidget* w, double l, double t, double g, double y) {
        placeTwips(w, 120 + l, 60 + t, g, y);
    };
    lblOkul = new QLabel(QStringLiteral(" Oku Adı"), frRaporKriter);
    yerlestir(lblOkul, 120, 240, 1300, 300);
    cmbOkul = new QComboBox(frRaporKriter);
    yerlestir(cmbOkul, 1480, 200, 5600, 330);

    SprBolum = new grid::GridView(frRaporKriter);
    SprBolum->setObjectName(QStringLiteral("SprBolum"));
    yerlestir(SprBolum, 120, 640, 6960, 3300);
    // The grid is laid out first, then the tick helper is made over it, and only then the button,
    // whose caption comes from the helper.
    BolumGridiniHazirla(bolumler());
    isaret_ = std::make_unique<IsaretIzgarasi>(bolumler(), BolumIsaretAyarlari());
    cmdBolumSecim = new QPushButton(isaret_->dugmeYazisi(), frRaporKriter);
    yerlestir(cmdBolumSecim, 4680, 4020, 2400, 420);

    lblYatiliDurumu = new QLabel(QStringLiteral(" Yatılı Durumu"), frRaporKriter);
    yerlestir(lblYatiliDurumu, 120, 4620, 1300, 300);
    chkYatiliParali = new QCheckBox(QStringLiteral("Paralı"), frRaporKriter);
    yerlestir(chkYatiliParali, 1480, 4600, 1200, 300);
    chkYatiliParasiz = new QCheckBox(QStringLiteral("Parasız"), frRaporKriter);
    yerlestir(chkYatiliParasiz, 2800, 4600, 1200, 300);
    lblListeTarihi = new QLabel(QStringLiteral(" Liste Tarihi"), frRaporKriter);
    yerlestir(lblListeTarihi, 120, 5060, 1300, 300);
    msk_tarih = new forms::DateBox(frRaporKriter);
    yerlestir(msk_tarih, 1480, 5020, 1300, 330);

    cmdOnaySecim = new QPushButton(QStringLiteral("Onay Seç"), frRaporKriter);
    yerlestir(cmdOnaySecim, 120, 5900, 2200, 480);
    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), frRaporKriter);
    yerlestir(cmdListeAl, 2500, 5900, 2200, 480);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), frRaporKriter);
    yerlestir(cmdCikis, 4880, 5900, 2200, 480);
    setEscapeButton(cmdCikis);

    forms::installEnterNavigation({chkYatiliParali, chkYatiliParasiz, msk_tarih});
    // activated comes only from a choice made by the user, so the index changes in
    // OkullariDoldur() start no query. It also comes when the same school is chosen again, which
    // reloads the departments and drops their ticks.
    connect(cmbOkul, &QComboBox::activated, this, [this] { BolumleriDoldur(); });
    grid::Grid& g = bolumler();
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { isaret_->satirTiklandi(e->row); });
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
    connect(cmdBolumSecim, &QPushButton::clicked, this, &frmRptBolumOgrenciListesi::cmdBolumSecim_Click);
    connect(cmdOnaySecim, &QPushButton::clicked, this, &frmRptBolumOgrenciListesi::cmdOnaySecim_Click);
    connect(cmdListeAl, &QPushButton::clicked, this, &frmRptBolumOgrenciListesi::cmdListeAl_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    OkullariDoldur();
    // Only a starting value: the user can type another date, and the report takes whatever the box
    // holds when the list is made.
    msk_tarih->setVbText(core::TarihMetni(sys::clock().today()));
    rooms::OnaylariHazirla(dugum_, kListeAdi, kBlokSayisi);
}

frmRptBolumOgrenciListesi::~frmRptBolumOgrenciListesi() = default;

grid::Grid& frmRptBolumOgrenciListesi::bolumler() const { return *SprBolum->grid(); }

void frmRptBolumOgrenciListesi::OkullariDoldur()
{
    cmbOkul->clear();
    forms::Hourglass kum;
    core::KomutCalistir(QStringLiteral("OkullariDoldur"), [this] {
        db::Database v = Dosya();
        // Each school keeps its number: two schools may share a name.
        for (const BolumOkulu& o : BolumOkullari(v)) cmbOkul->addItem(o.adi, o.no);
    });
    // Qt makes the first item added to an empty combo box the current one. Going back to -1 forces
    // a real choice, which SecimleriKontrolEt() tests with currentIndex() >= 0; without it the
    // first school would look chosen while the grid shows no departments.
    cmbOkul->setCurrentIndex(-1);
}

void frmRptBolumOgrenciListesi::BolumleriDoldur()
{
    const int i = cmbOkul->currentIndex();
    if (i < 0)
        return;
    // Emptied before the query, so that a failed load leaves no departments of the previous school
    // under the new school's name. With no school chosen the method has already returned and the
    // grid is untouched.
    bolumler().setMaxRows(0);
    // The number stored beside the name identifies the school; the shown text could match more
    // than one.
    const qint64 okulNo = cmbOkul->itemData(i).toLongLong();
    forms::Hourglass kum;
    core::KomutCalistir(QStringLiteral("BolumleriDoldur"), [&] {
        db::Database v = Dosya();
        BolumGridiniDoldur(bolumler(), OkulBolumleri(v, okulNo));
    });
}

void frmRptBolumOgrenciListesi::cmdBolumSecim_Click()
{
    isaret_->tumunuDegistir();
    cmdBolumSecim->setText(isaret_->dugmeYazisi());
}

bool frmRptBolumOgrenciListesi::SecimleriKontrolEt()
{
    // The five values are matched by position. The two boarding flags are both bool, so swapping
    // them would still compile and would mix up paying and free boarders.
    const BolumSecimHatasi h =
        documents::SecimleriKontrolEt({cmbOkul->currentIndex() >= 0, msk_tarih->vbText(),
                                       chkYatiliParali->isChecked(), chkYatiliParasiz->isChecked(),
                                       SeciliBolumVarmi(bolumler())});
    if (h == BolumSecimHatasi::Yok)
        return true;
    sys::msgBox(SecimHatasiMesaji(h), sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    // Only a bad date or a missing boarding type moves the focus to its control; after the other
    // warnings it is not moved.
    if (h == BolumSecimHatasi::Tarih)
        msk_tarih->setFocus();
    else if (h == BolumSecimHatasi::YatiliDurumu)
        chkYatiliParali->setFocus();
    return false;
}

std::unique_ptr<OkulBolumOgrenciListesiRaporu> frmRptBolumOgrenciListesi::ListeyiHazirla()
{
    if (!SecimleriKontrolEt())
        return nullptr;
    // Cleared after the checks and before the query: a failed query leaves the list empty, while a
    // failed check leaves the rows of the previous run.
    RstOgrenciList.clear();
    const qint64 okulNo = cmbOkul->currentData().toLongLong();
    // The ticked departments are collected once, before the database is opened, and handed to the
    // query as a list of numbers.
    const QList<qint64> secili = BolumListesiniOlustur(bolumler());
    forms::Hourglass kum;
    const bool tamam = core::KomutCalistir(QStringLiteral("ListeyiHazirla"), [&] {
        db::Database v = Dosya();
        RstOgrenciList = BolumOgrencileri(v, okulNo, secili, chkYatiliParali->isChecked(),
                                          chkYatiliParasiz->isChecked());
    });
    // A query that failed ends here, so that it is not reported as "Uygun kayıt bulunamadı.",
    // which is kept for a query that ran and found no student.
    if (!tamam)
        return nullptr;
    if (RstOgrenciList.isEmpty()) {
        sys::msgBox(QStringLiteral("Uygun kayıt bulunamadı."), sys::vbOKOnly | sys::vbExclamation,
                    QStringLiteral("Uyarı"), this);
        return nullptr;
    }
    // The school's name is used only for the report; the query above went by its number.
    return rpt::make<OkulBolumOgrenciListesiRaporu>(RstOgrenciList, cmbOkul->currentText(), msk_tarih->value());
}

void frmRptBolumOgrenciListesi::cmdListeAl_Click()
{
    // r owns the report and keeps it alive until showReport() returns.
    if (auto r = ListeyiHazirla())
        rpt::showReport(*r, this);
}

void frmRptBolumOgrenciListesi::cmdOnaySecim_Click() { rooms::OnayDialogu(this, dugum_, kListeAdi, kBlokSayisi); }

}  // namespace documents
