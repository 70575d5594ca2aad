/*
 * Adds to AliciEkrani the list, the extra columns and the text of the absence message. chkEvci
 * switches between two modes, absence totals and home leave, and txtTarih counts in the second one
 * only. A search loads the students through ogrencileri_yukle, and ekKolonlariYaz puts their
 * figures into the grid. DevamsizlikMetni later reads those cells back, not the student records,
 * so the column numbers in both methods must stay in step.
 */
#include "sms/ui/frmdevamsizlikmesaji.h"

#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "sms/VodGonderimi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace sms {

frmdevamsizlikmesaji::frmdevamsizlikmesaji(const QString& dugum, QWidget* parent) : AliciEkrani(dugum, parent)
{
    kimlik(QStringLiteral("frmdevamsizlikmesaji"), QStringLiteral("Devamsızlık Mesajı"));
    izgarayiKur({{QStringLiteral("Veli GSM"), 14}, {QStringLiteral("Özürlü"), 6}, {QStringLiteral("Özürsüz"), 6.7}}, 7);  // as wide as "Özürsüz"
    satiriIzle();

    chkEvci = new QCheckBox(QStringLiteral("Evci İznine Çıkan Öğrenciler"), this);
    chkEvci->setObjectName(QStringLiteral("chkEvci"));
    placeTwips(chkEvci, 120, 1250, 3200, 330);
    auto* etiket = new QLabel(QStringLiteral("Evci Çıkış Tarihi"), this);
    placeTwips(etiket, 3500, 1270, 1600, 300);
    txtTarih = new forms::MaskedEdit(QStringLiteral("##.##.####"), this);
    txtTarih->setObjectName(QStringLiteral("txtTarih"));
    placeTwips(txtTarih, 5150, 1230, 1300, 350);
    txtTarih->setVbText(sys::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    // toggled fires only on a change, so the state matching the unticked box has to be set by hand
    // here.
    txtTarih->setEnabled(false);
    connect(chkEvci, &QCheckBox::toggled, txtTarih, &QWidget::setEnabled);
    ac();
}

bool frmdevamsizlikmesaji::aramaUygun()
{
    if (!chkEvci->isChecked() || core::TarihKontrol(txtTarih->vbText())) return true;
    sys::msgBox(QStringLiteral("Evci Çıkış Tarihi geçerli bir tarih değil."), sys::vbExclamation, windowTitle(), this);
    txtTarih->setFocus();
    return false;
}

QVector<VodOgrencisi> frmdevamsizlikmesaji::ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f)
{
    int sira = 0;
    if (chkEvci->isChecked()) {
        // Only month and day go into the day number: 05.03.2023 and 05.03.2024 both give
        // GunSirasi(3, 5). Outside the home-leave mode it stays 0.
        const QDate d = core::TarihOku(txtTarih->vbText());
        sira = core::GunSirasi(d.month(), d.day());
    }
    return DevamsizlikOgrencileri(yil, f, chkEvci->isChecked(), sira, core::oturum().TamGun);
}

void frmdevamsizlikmesaji::ekKolonlariYaz(int r, const VodOgrencisi& o)
{
    grid::Grid& g = izgara();
    g.setText(r, 7, o.veliGsm);
    g.setText(r, 8, ToplamYazisi(o.ozurlu));
    g.setText(r, 9, ToplamYazisi(o.ozursuz));
}

QString frmdevamsizlikmesaji::DevamsizlikMetni(int satir) const
{
    const grid::Grid& g = izgara();
    // The sms:: is needed: inside the class the plain name finds this member, which hides the free
    // function.
    return sms::DevamsizlikMetni(g.text(satir, 4), g.text(satir, 5), chkEvci->isChecked(), txtTarih->vbText(),
                                 g.text(satir, 8), g.text(satir, 9));
}

int frmdevamsizlikmesaji::gonderimMetodu() const { return kDagitim; }

}  // namespace sms
