/*
 * Collects a date, a duty teacher's name and a remark, and turns them into a printable roll-call
 * slip. RaporHazirla checks the date, shows the A5 note, then reads the rows and builds the
 * report; ListeAl shows the result if there is one. The typed texts go straight from the boxes
 * into the report.
 */
#include "attendance/ui/frmEtutYoklamaFisi.h"

#include "attendance/EtutYoklamaFisi.h"
#include "attendance/EtutYoklamaFisiRaporu.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace attendance {

frmEtutYoklamaFisi::frmEtutYoklamaFisi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Etüt Yoklama Fişi"));
    setClientSizeTwips(6840, 2760);
    auto etiket = [this](const QString& metin, double ust) {
        auto* e = new QLabel(metin, this);
        placeTwips(e, 120, ust, 2520, 315);
    };
    etiket(QStringLiteral(" Yoklama Tarihi"), 160);
    mskIslemTarihi = new forms::DateBox(this);
    placeTwips(mskIslemTarihi, 2760, 120, 1400, 315);
    etiket(QStringLiteral(" Nöbetçi Öğretmen"), 600);
    txtNobOgretmen = new QLineEdit(this);
    placeTwips(txtNobOgretmen, 2760, 560, 3960, 315);
    etiket(QStringLiteral(" Nöbetçi Öğretmen Raporu"), 1040);
    txtAciklama = new QLineEdit(this);
    placeTwips(txtAciklama, 2760, 1000, 3960, 315);
    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(cmdListeAl, 3240, 1800, 1600, 600);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cmdCikis, 5040, 1800, 1600, 600);
    setEscapeButton(cmdCikis);

    forms::installEnterNavigation({mskIslemTarihi, txtNobOgretmen});
    connect(cmdListeAl, &QPushButton::clicked, this, &frmEtutYoklamaFisi::ListeAl);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);
}

frmEtutYoklamaFisi::~frmEtutYoklamaFisi() = default;

std::unique_ptr<EtutYoklamaFisiRaporu> frmEtutYoklamaFisi::RaporHazirla()
{
    const QString yazilan = mskIslemTarihi->vbText();
    // The date is kept in two forms: yazilan is printed as typed, tarih8 selects the rows. An
    // empty tarih8 means the date was refused, and the focus goes back to the box before
    // returning.
    const QString tarih8 = FisTarihi(yazilan);
    if (tarih8.isEmpty()) {
        sys::msgBox(kFisTarihMesaji, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        mskIslemTarihi->setFocus();
        return nullptr;
    }
    sys::msgBox(kFisA5Mesaji, sys::vbOKOnly, QStringLiteral("Uyarı"), this);
    // Declared outside the lambda so that it stays null, and ListeAl shows nothing, when opening
    // or reading fails before the assignment.
    std::unique_ptr<EtutYoklamaFisiRaporu> r;
    core::KomutCalistir(QStringLiteral("cmdListeAl_Click"), [&] {
        // The slip of the normal year file, whatever another screen has open.
        db::Database v = core::YilVeritabaniAc(QString());
        EtutFisiBilgisi bilgi{yazilan, txtNobOgretmen->text(), txtAciklama->text(), EtutFisBasliklari()};
        // The rows are fetched while v is still open. v ends with the lambda, whereas the report
        // lives on in r.
        r = rpt::make<EtutYoklamaFisiRaporu>(EtutFisSatirlari(v, tarih8), std::move(bilgi));
    });
    return r;
}

void frmEtutYoklamaFisi::ListeAl()
{
    auto r = RaporHazirla();
    if (r) rpt::showReport(*r, this);
}

}  // namespace attendance
