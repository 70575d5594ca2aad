/*
 * Lets the user confirm the switch of a year's attendance mode, runs it with a progress bar and
 * reports what came of it. The constructor picks the wording for the direction, and
 * cmd_devam_Click hands the work to YilinDevamModunuDegistir inside KomutCalistir. Success closes
 * the dialog and sets the flag behind tamamlandi(); failure leaves it open for another try.
 * Leaving through cmd_cikis_Click keeps the flag false, so the caller has to ask tamamlandi()
 * after exec().
 */
#include "settings/frm_devamsiz_gun_duzenle.h"

#include "core/Hata.h"
#include "platform/sys/Prompter.h"
#include "settings/DevamModu.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings {

frm_devamsiz_gun_duzenle::frm_devamsiz_gun_duzenle(const QString& ogretimYili, bool tamGun, QWidget* parent)
    : forms::Dialog(parent), yil_(ogretimYili), tamGun_(tamGun)
{
    setWindowTitle(QStringLiteral("Devamsızlık Girişleri Düzenleme "));
    auto* kutu = new QVBoxLayout(this);
    lbl_aciklama = new QLabel(this);
    lbl_aciklama->setText(tamGun ? QStringLiteral("Tam gün girilmiş devamsızlık kodları Sabah ve öğle\n"
                                                  "devamsızlıklarına çevrilmek isteniyor. Düzenleme \n"
                                                  "işlemini şimdi yapmak için Devam butonunu, geri \n"
                                                  "dönmek için Çıkış butonunu tıklayınız.")
                                 : QStringLiteral("Sabah  ve  öğle  ayrı  ayrı  girilmiş devamsızlıklar\n"
                                                  "tam  güne  çevrilmek  isteniyor.  Düzenleme \n"
                                                  "işlemini şimdi yapmak için Devam butonunu, geri \n"
                                                  "dönmek  için  Çıkış  butonunu  tıklayınız."));
    kutu->addWidget(lbl_aciklama);
    Check1 = new QCheckBox(QStringLiteral("Devamsızlık Kodlarının Tamamı Büyük Harfe Geçirilsin"), this);
    // The upper-case option is offered only for the way from separate halves to full days. Hidden,
    // it stays unchecked, so the other direction passes false.
    Check1->setVisible(!tamGun);
    kutu->addWidget(Check1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setValue(0);
    kutu->addWidget(ProgressBar1);
    auto* d = new QHBoxLayout;
    cmd_devam = new QPushButton(QStringLiteral("&Devam"), this);
    cmd_cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    d->addWidget(cmd_devam);
    d->addWidget(cmd_cikis);
    kutu->addLayout(d);
    connect(cmd_devam, &QPushButton::clicked, this, &frm_devamsiz_gun_duzenle::cmd_devam_Click);
    connect(cmd_cikis, &QPushButton::clicked, this, &frm_devamsiz_gun_duzenle::cmd_cikis_Click);
}

void frm_devamsiz_gun_duzenle::cmd_devam_Click()
{
    // Both buttons stay off while the conversion runs, since the progress callback lets the event
    // loop turn and a second start or an exit must not come in between.
    cmd_devam->setEnabled(false);
    cmd_cikis->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DonusumRaporu rapor;
    // True also when the year turns out to be converted already (zatenDonusmus), so the caller
    // takes over the new mode in that case too.
    tamamlandi_ = core::KomutCalistir(QStringLiteral("frm_devamsiz_gun_duzenle:Devam"), [this, &rapor] {
        YilinDevamModunuDegistir(yil_, tamGun_, Check1->isChecked(), [this](int n, int toplam) {
            // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so a
            // total of 0 becomes a maximum of 1.
            ProgressBar1->setMaximum(qMax(1, toplam));
            ProgressBar1->setValue(n);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }, &rapor);
    });
    QApplication::restoreOverrideCursor();
    if (tamamlandi_) {
        // The dialog closes first, which is why the messages below take parentWidget() as their
        // owner instead of this window.
        accept();
        if (rapor.zatenDonusmus)
            sys::prompter().message({QStringLiteral("Devamsızlık girişleri bu seçeneğe daha önce çevrilmiş; "
                                                    "yeniden çevrilmedi."),
                                     QStringLiteral("UYARI"), sys::vbOKOnly | sys::vbInformation, parentWidget()});
        else if (!rapor.dusenler.isEmpty())
            sys::prompter().message({DusenKodlarMetni(rapor.dusenler, yil_), QStringLiteral("UYARI"),
                                     sys::vbOKOnly | sys::vbExclamation, parentWidget()});
        return;
    }
    // Nothing was converted: the transaction rolled back.
    cmd_devam->setEnabled(true);
    cmd_cikis->setEnabled(true);
}

void frm_devamsiz_gun_duzenle::cmd_cikis_Click()
{
    reject();
    sys::prompter().message({QStringLiteral("İşlem sona erdirildi"), QStringLiteral("UYARI"), sys::vbOKOnly, nullptr});
}

}  // namespace settings
