/*
 * Shows the students in a grid to be ticked and previews one side of their cards. The constructor
 * prepares the grid, gives it to the tick helper and then loads the rows, in that order. Ticks
 * from row clicks and from Command3 both go through isaret_, which also supplies the button's
 * caption. The archive flag set while loading is kept and handed to the front layout, so the list
 * and the printed fronts use the same file.
 */
#include "documents/ui/Frm_YatiliOgrenciKarti.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "documents/BelgeListesi.h"
#include "documents/KayitFormu.h"
#include "documents/YatiliOgrenciKarti.h"
#include "documents/YatiliOgrenciKartiRaporu.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace documents {

Frm_YatiliOgrenciKarti::Frm_YatiliOgrenciKarti(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_YatiliOgrenciKarti"));
    setWindowTitle(QStringLiteral("Yatılı Öğrenci Kimlik ve İzin Kartı"));
    if (parent) setWindowIcon(parent->window()->windowIcon());
    setClientSizeTwips(13200, 7560);

    vaSpread1 = new grid::GridView(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    placeTwips(vaSpread1, 120, 120, 12960, 6000);
    Command3 = new QPushButton(this);
    placeTwips(Command3, 120, 6240, 600, 420);
    Frame1 = new QGroupBox(this);
    placeTwips(Frame1, 6600, 6160, 6480, 1300);
    Option1 = new QRadioButton(QStringLiteral("Ön Yüzü Bas"), Frame1);
    placeTwips(Option1, 180, 240, 2200, 330);
    Option2 = new QRadioButton(QStringLiteral("Arka Yüzü Bas"), Frame1);
    placeTwips(Option2, 180, 700, 2200, 330);
    // Both options sit in Frame1 and exclude each other, so one side is chosen from the start and
    // Yazdir needs to test just Option1.
    Option1->setChecked(true);
    Command2 = new QPushButton(QStringLiteral("Yazdır"), Frame1);
    placeTwips(Command2, 2700, 400, 1700, 480);
    Command1 = new QPushButton(QStringLiteral("Kapat"), Frame1);
    placeTwips(Command1, 4580, 400, 1700, 480);
    setEscapeButton(Command1);

    grid::Grid& g = izgara();
    KartGridiniHazirla(g);
    IsaretAyarlari a;
    a.isaretleYazisi = QStringLiteral("+");
    // The two captions are for Command3; with ilkBasisKaldirir false the first press is a ticking
    // one, hence the button starts by offering to tick.
    a.kaldirYazisi = QStringLiteral("-");
    a.ilkBasisKaldirir = false;
    a.isaretsizDeger = QStringLiteral("0");
    a.bosIzgaradaYaziDegisir = true;
    a.satirTiklamasi = SatirTiklamasi::IsaretliIseKaldir;
    isaret_ = std::make_unique<IsaretIzgarasi>(g, a);
    Command3->setText(isaret_->dugmeYazisi());
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { isaret_->satirTiklandi(e->row); });
    connect(Command3, &QPushButton::clicked, this, &Frm_YatiliOgrenciKarti::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_YatiliOgrenciKarti::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    // Last, because the rows go into a grid whose columns must already be set up.
    ogrenciYukle();
}

// Defined here rather than in the header, where IsaretIzgarasi is just declared: unique_ptr needs
// the complete type to delete it.
Frm_YatiliOgrenciKarti::~Frm_YatiliOgrenciKarti() = default;

grid::Grid& Frm_YatiliOgrenciKarti::izgara() const { return *vaSpread1->grid(); }

void Frm_YatiliOgrenciKarti::ogrenciYukle()
{
    forms::Hourglass kum;
    // Emptied before the file is opened, so a failed load cannot leave the previous list on
    // screen.
    izgara().setMaxRows(0);
    // The list and the photos both follow the archive mode of the opening.
    arsivBayragi_ = core::oturum().ArsivTuru == u"A" ? QStringLiteral("A") : QString();
    // Taken once before the rows are read, so one load gives its rows the same day even if
    // midnight passes meanwhile.
    const QString bugun = core::TarihMetni(sys::clock().today());
    core::KomutCalistir(QStringLiteral("ogrenciYukle"), [&] {
        db::Database v = core::YilVeritabaniAc(arsivBayragi_);
        KartOgrencileriniYukle(v, izgara(), bugun);
    });
}

void Frm_YatiliOgrenciKarti::Command3_Click()
{
    isaret_->tumunuDegistir();
    // The caption depends on the helper's state, so it is fetched again after the change.
    Command3->setText(isaret_->dugmeYazisi());
}

std::unique_ptr<rpt::Report> Frm_YatiliOgrenciKarti::Yazdir()
{
    // Nothing ticked: said as the other lists say it, and no blank page.
    int sayac = 0;
    // A result of 0 means no ticked row was found; student rows start at 1, as row 0 is the
    // header.
    if (SonrakiIsaretliSatir(izgara(), sayac, kart::Tik) == 0) {
        sys::msgBox(kSeciliOgrenciYok, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"), this);
        return nullptr;
    }
    if (Option1->isChecked()) return rpt::make<YatiliOgrenciKartiRaporu>(izgara(), arsivBayragi_);
    return rpt::make<YatiliOgrenciKartiArkaRaporu>(izgara());
}

void Frm_YatiliOgrenciKarti::Command2_Click()
{
    auto r = Yazdir();
    // Null means Yazdir has already told the user that nothing is ticked.
    if (r) rpt::showReport(*r, this);
}

}  // namespace documents
