/*
 * Asks for a month and a paper size and prints that month's student duties as a chart. The
 * constructor fills the two boxes and prepares the approval blocks; the list button then turns the
 * chosen month into a date range, reads the duties in it, warns about those left out and shows the
 * report. No duties are kept between runs, so every press reads the database again.
 */
#include "duty/ui/frmaylikogrencilistesi.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "duty/AylikOgrenciCizelgesi.h"
#include "duty/AylikOgrenciCizelgesiRaporu.h"
#include "duty/AylikNobetListesi.h"
#include "duty/ui/frmAylikNobOgretmenListesi2.h"
#include "platform/forms/Hourglass.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace duty {

frmaylikogrencilistesi::frmaylikogrencilistesi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("frmaylikogrencilistesi"));
    setWindowTitle(QStringLiteral("Aylık Nöbet Öğrenci Listesi"));
    setClientSizeTwips(5400, 2460);

    auto* cerceve = new QGroupBox(this);
    placeTwips(cerceve, 120, 60, 5160, 1500);
    auto* l1 = new QLabel(QStringLiteral("Listelenecek Ay"), cerceve);
    placeTwips(l1, 180, 300, 1900, 300);
    cmbListelenecekAylar = new QComboBox(cerceve);
    placeTwips(cmbListelenecekAylar, 2160, 260, 2800, 315);
    auto* l2 = new QLabel(QStringLiteral("Kağıt Ebadı"), cerceve);
    placeTwips(l2, 180, 860, 1900, 300);
    cmbSayfaEbat = new QComboBox(cerceve);
    placeTwips(cmbSayfaEbat, 2160, 820, 2800, 315);

    cmdOnaySecim = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(cmdOnaySecim, 120, 1740, 1620, 500);
    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(cmdListeAl, 1890, 1740, 1620, 500);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cmdCikis, 3660, 1740, 1620, 500);
    setEscapeButton(cmdCikis);

    connect(cmdOnaySecim, &QPushButton::clicked, this, &frmaylikogrencilistesi::cmdOnaySecim_Click);
    connect(cmdListeAl, &QPushButton::clicked, this, &frmaylikogrencilistesi::cmdListeAl_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    // The order of the months matters: cmdListeAl_Click passes the row index, not the text, to
    // AyinAraligi. The paper box is read through its item data instead.
    AyVeKagitListeleriniDoldur(*cmbListelenecekAylar, *cmbSayfaEbat);
    // The chart prints this list's own blocks, not those another list left.
    rooms::OnaylariHazirla(dugum_, kCizelgeOnayListesi, 3);
}

// Takes the same node, list key and count as the OnaylariHazirla call in the constructor; change
// them together, or the dialog and the prepared blocks no longer match.
void frmaylikogrencilistesi::cmdOnaySecim_Click() { rooms::OnayDialogu(this, dugum_, kCizelgeOnayListesi, 3); }

void frmaylikogrencilistesi::cmdListeAl_Click()
{
    const AyAraligi ay = AyinAraligi(cmbListelenecekAylar->currentIndex(), core::oturum().OgretimYili);
    // An index or school year that gives no valid first day ends the command without a message.
    if (!ay.ilk.isValid())
        return;
    QList<CizelgeNobeti> nobetler;
    const bool okundu = core::KomutCalistir(QStringLiteral("NobetListesiniAl"), [&] {
        // Lives only inside the lambda, so the hourglass is gone before a message box or the
        // report opens.
        forms::Hourglass kum;
        db::Database dosya = core::YilVeritabaniAc(QString());
        nobetler = AylikOgrenciNobetleri(dosya, ay.ilk, ay.son);
    });
    // Kept apart from the empty case below, so a failed read is not reported as a month without
    // duties.
    if (!okundu)
        return;
    if (nobetler.isEmpty()) {
        sys::msgBox(QStringLiteral("Listelenecek nöbetçi kaydı bulunamadı."), sys::vbOKOnly | sys::vbInformation,
                    QStringLiteral("Uyarı"), this);
        return;
    }
    // The columns are built here only to find what does not fit; the warning does not stop the
    // report, which gets the full list.
    const QString uyari = DisardaKalanlarMesaji(CizelgeKolonlariniKur(nobetler));
    if (!uyari.isEmpty())
        sys::msgBox(uyari, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    // The day count follows the real month: an ay.ilk in February 2024 gives 29, in February 2023
    // gives 28.
    auto r = rpt::make<AylikOgrenciCizelgesiRaporu>(nobetler, ay.ilk.daysInMonth(), cmbListelenecekAylar->currentText(),
                                                    cmbSayfaEbat->currentData().toInt());
    rpt::showReport(*r, this);
}

}  // namespace duty
