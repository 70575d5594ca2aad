/*
 * Turns one month's staff duties into a printable chart. The dialog only picks the month and the
 * paper; CizelgeyiHazirla then reads the duties of that month from the year's database, lays them
 * out by day and returns a report, which the button handler passes to the viewer. A null report
 * means that the user has already been told why there is none.
 */
#include "duty/ui/frmAylikNobOgretmenListesi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "duty/AylikNobetListesi.h"
#include "duty/NobetCizelgesi.h"
#include "duty/NobetCizelgesiRaporu.h"
#include "duty/ui/frmAylikNobOgretmenListesi2.h"
#include "platform/forms/Hourglass.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace duty {

namespace {
// Used both for the approval dialog and for the load at opening, so the two work on the same
// number of blocks.
constexpr int kOnaySayisi = 3;
}

frmAylikNobOgretmenListesi::frmAylikNobOgretmenListesi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Aylık Nöbetçi Öğretmen Listesi"));
    setClientSizeTwips(5400, 2280);

    auto* ayEtiketi = new QLabel(QStringLiteral("Listelenecek Ay"), this);
    placeTwips(ayEtiketi, 180, 240, 1500, 285);
    cmbListelenecekAylar = new QComboBox(this);
    placeTwips(cmbListelenecekAylar, 1800, 195, 3360, 330);
    auto* kagitEtiketi = new QLabel(QStringLiteral("Kağıt Ebadı"), this);
    placeTwips(kagitEtiketi, 180, 720, 1500, 285);
    cmbSayfaEbat = new QComboBox(this);
    placeTwips(cmbSayfaEbat, 1800, 675, 3360, 330);
    cmdOnaySecim = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(cmdOnaySecim, 180, 1440, 1560, 495);
    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(cmdListeAl, 1920, 1440, 1560, 495);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cmdCikis, 3660, 1440, 1500, 495);

    AyVeKagitListeleriniDoldur(*cmbListelenecekAylar, *cmbSayfaEbat);

    connect(cmdOnaySecim, &QPushButton::clicked, this,
            [this] { rooms::OnayDialogu(this, dugum_, kOnayBolumu, kOnaySayisi); });
    connect(cmdListeAl, &QPushButton::clicked, this, [this] {
        if (auto r = CizelgeyiHazirla()) rpt::showReport(*r, this);
    });
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    // The list's own stored blocks print even when "Onay Seç" is never pressed.
    rooms::OnaylariHazirla(dugum_, kOnayBolumu, kOnaySayisi);
}

frmAylikNobOgretmenListesi::~frmAylikNobOgretmenListesi() = default;

std::unique_ptr<NobetCizelgesiRaporu> frmAylikNobOgretmenListesi::CizelgeyiHazirla()
{
    // Held in an optional so that the message paths can end it with reset() before their box
    // opens; otherwise it ends when the function returns.
    std::optional<forms::Hourglass> kum(std::in_place);
    const int sira = cmbListelenecekAylar->currentIndex();
    const AyAraligi a = AyinAraligi(sira, core::oturum().OgretimYili);
    std::vector<CizelgeKaydi> kayitlar;
    try {
        // The database object lives inside the try block only, so it is gone before any of the
        // message boxes below opens.
        db::Database v = core::YilVeritabaniAc(QString());
        kayitlar = AyinPersonelNobetleri(v, a.ilk, a.son);
    } catch (const std::exception&) {
        kum.reset();
        sys::msgBox(QStringLiteral("KONAKLIK.MDB dosyası açılamadı; çizelge hazırlanamadı."),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return nullptr;
    }
    if (kayitlar.empty()) {
        kum.reset();
        sys::msgBox(kNobetKaydiYokMetni, sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı"), this);
        return nullptr;
    }
    // The day number of the range's last date is the length of the chart: 30 for a range that ends
    // on 30 November.
    Cizelge c = CizelgeHazirla(kayitlar, a.son.day());
    // This is a warning and not a stop, since the chart is still made afterwards. The text has to
    // be taken here, before c is moved into the report.
    if (const QString uyari = DisaridaKalanlarMetni(c); !uyari.isEmpty()) {
        kum.reset();
        sys::msgBox(uyari, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    }
    return rpt::make<NobetCizelgesiRaporu>(std::move(c), cmbListelenecekAylar->currentText(),
                                           cmbSayfaEbat->currentData().toInt());
}

}  // namespace duty
