/*
 * Restores databases from a backup archive through a dialog that stays locked until the password
 * row reports success. Each change of folder goes through listele, which remembers the folder and
 * refills the grid. The slot buttons, a double click and the restore button all end in
 * cmdYedekAc_Click, which works on the grid's current row. That run prepares a plan, asks for
 * consent, unpacks the archive, settles which files to take and only then puts them in place. The
 * static ac is the entry point and decides whether the dialog is shown at all.
 */
#include "maintenance/ui/frmyedekac.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "maintenance/Yedekleme.h"
#include "maintenance/ui/Frm_Secili_YedekAc.h"
#include "maintenance/ui/YedekIzgarasi.h"
#include "platform/forms/Hourglass.h"
#include "platform/sys/DosWildcard.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"

namespace maintenance {

frmyedekac::frmyedekac(const QString& /*dugum*/, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("frmyedekac"));
    setWindowTitle(QStringLiteral("Yedeklenen Bilgilerin Geri Çağrılması"));
    const QString yedek = sys::resolvePath(core::KurumVeriKlasoru() + QStringLiteral("/YEDEK"));
    // Stays empty when the folder does not exist. acilabilir() reads exactly that, and ac() then
    // shows a message in place of the dialog.
    if (QFileInfo(yedek).isDir()) varsayilan_ = yedek;
    tasinabilir_ = TasinabilirKlasor();

    // vaSpread1 is still null at this point; the lambda reads the member only when it runs, after
    // the grid has been made. Without a current row, item() gives null and the date is passed
    // empty. The result of exec() is not looked at: an empty list from secilenler() is what ends
    // the restore.
    seciliAc = [this](const QStringList& dosyalar, const QString& arsivAdi) {
        // The date the backup was made, from its row, beside its name.
        const QTableWidgetItem* tarih = vaSpread1->item(vaSpread1->currentRow(), 2);
        Frm_Secili_YedekAc f(dosyalar, arsivAdi, tarih ? tarih->text() : QString(), false, this);
        f.exec();
        return f.secilenler();
    };

    auto* ana = new QVBoxLayout(this);
    YedekEkraniMetinleri m{QStringLiteral("Yedeklenen Bilgilerin Geri Çağrılması"), QStringLiteral("Diskten  Yedekleri  Aç"),
                           QStringLiteral("Disketten Yedekleri Aç"), QStringLiteral("Arşiv Şifresi (varsa):")};
    m.ilkVeSonSlotaErisimTusu = false;
    // The widgets are made by the shared builder and the members below only point at them, so the
    // connections, kilitle and listele have to come after this call.
    const YedekEkraniParcalari p = YedekEkraniKur(this, ana, m, varsayilan_, tasinabilir_);
    sifre = p.sifre;
    Label4 = p.Label4;
    Frame3 = p.Frame3;
    Option2 = p.Option2;
    Option3 = p.Option3;
    Fra_Path = p.Fra_Path;
    Txt_Path = p.Txt_Path;
    // The path changes only through the folder button and the two options, which list the same
    // folder in the same step. cmdYedekAc_Click counts on this when it lists the box's folder
    // again after a run.
    Txt_Path->setReadOnly(true);
    Command1 = p.Command1;
    txtArsivSifresi = p.txtArsivSifresi;
    Frame2 = p.Frame2;
    vaSpread1 = p.vaSpread1;
    chkSecili = new QCheckBox(QStringLiteral("Yalnız seçeceğim dosyaları geri yükle"), this);
    p.sol->insertWidget(p.sol->indexOf(Frame2), chkSecili);
    for (int i = 0; i < 9; ++i) {
        cmdYedekAl[i] = p.slotlar[i];
        // Slots count from 1, buttons from 0: cmdYedekAl[0] is slot 1 and cmdYedekAl[8] is slot 9.
        connect(cmdYedekAl[i], &QPushButton::clicked, this, [this, i] { cmdYedekAl_Click(i + 1); });
    }

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    cmdYedekAc = new QPushButton(QStringLiteral("Yedeği &Geri Al"), this);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    alt->addWidget(cmdYedekAc);
    alt->addWidget(cmdCikis);
    ana->addLayout(alt);
    setEscapeButton(cmdCikis);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdYedekAc, &QPushButton::clicked, this, &frmyedekac::cmdYedekAc_Click);
    connect(Command1, &QPushButton::clicked, this, &frmyedekac::Command1_Click);
    connect(vaSpread1, &QTableWidget::cellDoubleClicked, this, [this] { cmdYedekAc_Click(); });
    // toggled comes for switching off as well. Choosing the other option therefore disables both
    // frames here, and the handler of Option3 only has to change the list.
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Txt_Path->setText(varsayilan_);
            listele(varsayilan_);
        }
        Frame2->setEnabled(on);
        Fra_Path->setEnabled(on);
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        // The folder is asked for at each choice of this option, while tasinabilir_ keeps the
        // value found when the dialog was built.
        const QString k = TasinabilirYedekKlasoru(tasinabilir_);
        Txt_Path->setText(k);
        listele(k);
    });
    connect(sifre, &SifreSatiri::acildi, this, [this] {
        acik_ = true;
        // Backups copied in while the screen waited for the password are listed.
        yenile();
        kilitle(false);
        vaSpread1->setFocus();
    });

    resize(820, 580);
    // Locking before listing works because listele leaves the restore button alone while acik_ is
    // false.
    kilitle(true);
    listele(varsayilan_);
    sifre->txtSifre->setFocus();
}

// The right is checked before anything is built. The dialog has to be constructed before the
// folder test, since its constructor looks for the default folder; the message belongs to the
// owner because the dialog is never shown in that case.
void frmyedekac::ac(QWidget* sahip, const QString& dugum)
{
    if (!core::DegisiklikYetkisiVarmi(dugum, sahip)) return;
    frmyedekac f(dugum, sahip);
    if (!f.acilabilir()) {
        sys::msgBox(QStringLiteral("Daha önce alınmış bir yedek bulunamadı"), sys::vbCritical, QStringLiteral("Dikkat"), sahip);
        return;
    }
    f.exec();
}

// Disabling a frame also disables the widgets inside it. The password row and the exit button are
// not in the list, so they stay usable while the rest is locked. The casts give the braced list a
// single element type.
void frmyedekac::kilitle(bool kilitli)
{
    for (QWidget* w : {Frame2, Frame3, Fra_Path, static_cast<QWidget*>(vaSpread1), static_cast<QWidget*>(cmdYedekAc),
                       static_cast<QWidget*>(txtArsivSifresi), static_cast<QWidget*>(chkSecili)})
        w->setEnabled(!kilitli);
}

void frmyedekac::listele(const QString& klasor)
{
    // The row chosen stays chosen when it is still there.
    const QTableWidgetItem* secili = vaSpread1->currentRow() >= 0 ? vaSpread1->item(vaSpread1->currentRow(), 0) : nullptr;
    // The name is copied before the grid is refilled, and only when the folder is the same,
    // because an archive of that name elsewhere is another backup. The comparison must precede the
    // assignment below. yenile() passes listelenen_ itself, so there the assignment changes
    // nothing.
    const QString seciliAd = klasor == listelenen_ && secili ? secili->text() : QString();
    listelenen_ = klasor;
    YedekleriGoster(vaSpread1, klasor);
    if (const int r = seciliAd.isEmpty() ? -1 : AdinSatiri(vaSpread1, seciliAd); r >= 0) vaSpread1->selectRow(r);
    if (acik_) cmdYedekAc->setEnabled(vaSpread1->rowCount() > 0);
}

void frmyedekac::yenile() { listele(listelenen_); }

void frmyedekac::Command1_Click()
{
    const QString secilen =
        sys::prompter().folder({QStringLiteral("YEDEKLERİN BULUNDUĞU DİZİNİ SEÇİNİZ"), Txt_Path->text(), this}).trimmed();
    // A cancelled choice changes nothing. A folder without a matching archive is refused below
    // before the box or the grid is touched, so both keep the former folder.
    if (secilen.isEmpty()) return;
    if (sys::dosList(secilen, QStringLiteral("*.ZIP;*.ARJ;*.1;*.#")).isEmpty()) {
        sys::msgBox(QStringLiteral("SEÇİLEN YOL'DA YEDEK BİLGİSİ BULUNAMADI!"), sys::vbOKOnly, sys::programTitle(), this);
        return;
    }
    // The grid shows what the path box names, and the run takes the row's own path.
    Txt_Path->setText(secilen);
    listele(secilen);
}

void frmyedekac::cmdYedekAl_Click(int slot)
{
    // The folder is read again: a backup copied in while the screen was open
    // is found.
    yenile();
    // The archive name is built from the slot and the session's school year, so a slot button
    // never reaches another year's backup.
    const int satir = AdinSatiri(vaSpread1, YedekArsivAdi(slot, core::oturum().OgretimYili));
    if (satir < 0) {
        sys::msgBox(QStringLiteral("GERİYE YÜKLEMEK İSTEDİĞİNİZ YEDEK BULUNAMADI"), sys::vbExclamation,
                    sys::programTitle(), this);
        return;
    }
    // The row must be selected first, as cmdYedekAc_Click takes its archive from the current row
    // and not from an argument.
    vaSpread1->selectRow(satir);
    cmdYedekAc_Click();
}

void frmyedekac::cmdYedekAc_Click()
{
    const QString yol = SatirinYolu(vaSpread1, vaSpread1->currentRow());
    if (yol.isEmpty()) return;
    const QString baslik = QStringLiteral("YEDEKLERİ GERİYE YÜKLEME");
    QString neden;
    // Called with the number of the disk wanted; returning false tells the preparation that the
    // user cancelled.
    const auto plan = GeriYuklemeHazirla(yol, &neden, [&](int n, int) {
        return sys::msgBox(QStringLiteral("DİSKET SÜRÜCÜNÜZE %1 NOLU DİSKETİ TAKINIZ.\r\n"
                                          "YEDEKLERİ GERİ ALMAYI İPTAL İÇİN 'İPTAL' BUTONUNA BASABİLİRSİNİZ ")
                               .arg(n),
                           sys::vbOKCancel, baslik, this)
            == sys::vbOK;
    });
    if (!plan) {
        // A missing plan with an empty reason ends without a message.
        if (!neden.isEmpty()) sys::msgBox(neden, sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    if (sys::msgBox(GeriYuklemeSorusu(*plan), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, baslik, this)
        != sys::vbYes)
        return;

    forms::beklemeBasla();
    // Keeps a click from starting a second run while the archive is being unpacked.
    setEnabled(false);
    const Sonuc ac = GeriYuklemeAc(*plan, txtArsivSifresi->text());
    setEnabled(true);
    forms::beklemeBitir();
    // Files are put in place by a separate later call, so an archive that cannot be opened ends
    // the run before that step.
    if (!ac.ok) {
        sys::msgBox(ac.mesaj, sys::vbOKOnly, QString(), this);
        return;
    }
    // The unpacked copies go with the plan however the run ends here.
    QStringList dosyalar = ac.dosyalar;
    // Files picked one by one are taken as chosen. The check for missing files of the year applies
    // only to a whole archive.
    if (chkSecili->isChecked()) {
        dosyalar = seciliAc(ac.dosyalar, plan->arsivAdi);
        if (dosyalar.isEmpty()) return;
    } else if (const QStringList eksik = YedekteEksikYilDosyalari(dosyalar, plan->ad.ogretimYili); !eksik.isEmpty()) {
        // Restored alone, the backup's file would be used with the year's
        // newer other file.
        if (sys::msgBox(EksikYilDosyasiSorusu(plan->arsivAdi, eksik),
                        sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, baslik, this)
            != sys::vbYes)
            return;
    }
    forms::beklemeBasla();
    const Sonuc yer = GeriYuklemeYerlestir(*plan, dosyalar);
    forms::beklemeBitir();
    // Done for success and failure alike, before the message, so the grid shows the folder as it
    // is after the run.
    listele(Txt_Path->text());
    if (!yer.ok) {
        sys::msgBox(yer.mesaj, sys::vbCritical, sys::programTitle(), this);
        return;
    }
    sys::msgBox(QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR."), sys::vbOKOnly, QString(), this);
}

}  // namespace maintenance
