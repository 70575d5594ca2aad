/*
 * Wires the shared backup layout into a dialog that makes one backup per slot button. The controls
 * start locked; the password row's `acildi` unlocks them and moves the focus to the slot for
 * today. A slot button calls kaydet, which gathers the request from the fields, asks before
 * replacing a backup and runs YedekAl with one callback for progress and one for changing disks.
 * The grid lists the default folder, whatever target was chosen.
 */
#include "maintenance/ui/frmYedekAl.h"

#include <QApplication>
#include <QGridLayout>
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
#include "maintenance/ui/YedekIzgarasi.h"
#include "platform/forms/Hourglass.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

namespace maintenance {

frmYedekAl::frmYedekAl(const QString& /*dugum*/, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("frmYedekAl"));
    setWindowTitle(QStringLiteral("Bilgilerin Yedeklenmesi"));
    // Both folders are read before the layout is built, which needs them for the path box and for
    // showing or hiding the removable option.
    varsayilan_ = VarsayilanYedekKlasoru();
    tasinabilir_ = TasinabilirKlasor();

    auto* ana = new QVBoxLayout(this);
    const YedekEkraniParcalari p = YedekEkraniKur(
        this, ana,
        {QStringLiteral("BİLGİLERİN YEDEKLENMESİ"), QStringLiteral("DiskeYedek Al"), QStringLiteral("Diskete Yedek Al"),
         QStringLiteral("Arşiv Şifresi (isteğe bağlı):")},
        varsayilan_, tasinabilir_);
    sifre = p.sifre;
    Label4 = p.Label4;
    Frame3 = p.Frame3;
    Option2 = p.Option2;
    Option3 = p.Option3;
    Fra_Path = p.Fra_Path;
    Txt_Path = p.Txt_Path;
    Command1 = p.Command1;
    txtArsivSifresi = p.txtArsivSifresi;
    Frame2 = p.Frame2;
    vaSpread1 = p.vaSpread1;
    YedekAdiDuzenlenebilir(vaSpread1, this);
    for (int i = 0; i < 9; ++i) {
        cmdYedekAl[i] = p.slotlar[i];
        // The index is captured by value, so each button keeps its own: buttons 0 to 8 save into
        // slots 1 to 9.
        connect(cmdYedekAl[i], &QPushButton::clicked, this, [this, i] { kaydet(i + 1); });
    }

    auto* alt = new QHBoxLayout;
    Lbl_Yuzde = new QLabel(this);
    Lbl_Yuzde->setObjectName(QStringLiteral("Lbl_Yuzde"));
    Lbl_Yuzde->hide();
    alt->addWidget(Lbl_Yuzde);
    alt->addStretch();
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    alt->addWidget(cmdCikis);
    ana->addLayout(alt);
    setEscapeButton(cmdCikis);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    // Choosing the removable media disables the path frame. Coming back to the disk writes the
    // default folder again, so a folder picked earlier is dropped.
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        Fra_Path->setEnabled(on);
        if (on) Txt_Path->setText(varsayilan_);
    });
    connect(Command1, &QPushButton::clicked, this, &frmYedekAl::Command1_Click);
    connect(sifre, &SifreSatiri::acildi, this, [this] {
        // Unlocking comes first, since a button inside a disabled frame cannot take the focus.
        kilitle(false);
        Label4->hide();
        const int slot = GununSlotu(sys::clock().today());
        cmdYedekAl[slot - 1]->setFocus();
    });

    resize(800, 560);
    // Locking needs the finished widgets, as kilitle reads Option2 and touches the frames, the
    // archive password box and the grid.
    kilitle(true);
    Yedek_Goster();
    sifre->txtSifre->setFocus();
}

void frmYedekAl::ac(QWidget* sahip, const QString& dugum)
{
    if (!core::DegisiklikYetkisiVarmi(dugum, sahip)) return;
    frmYedekAl f(dugum, sahip);
    f.exec();
}

void frmYedekAl::kilitle(bool kilitli)
{
    Frame2->setEnabled(!kilitli);
    Frame3->setEnabled(!kilitli);
    // The path frame needs both conditions, the screen unlocked and the disk chosen, which agrees
    // with the toggle handler in the constructor.
    Fra_Path->setEnabled(!kilitli && Option2->isChecked());
    txtArsivSifresi->setEnabled(!kilitli);
    vaSpread1->setEnabled(!kilitli);
}

void frmYedekAl::Yedek_Goster() { YedekleriGoster(vaSpread1, varsayilan_); }

void frmYedekAl::Command1_Click()
{
    const QString secilen = sys::prompter().folder({QStringLiteral("YEDEKLENECEK DİZİNİNİ SEÇİNİZ"), Txt_Path->text(), this});
    // An empty answer leaves the path as it was.
    if (!secilen.trimmed().isEmpty()) Txt_Path->setText(secilen.trimmed());
}

void frmYedekAl::kaydet(int slot)
{
    YedekIstegi istek;
    istek.slot = slot;
    istek.hedefKlasor = Txt_Path->text().trimmed();
    // The removable folder is passed on only when that option is chosen. The path box is handed
    // over in either case.
    if (Option3->isChecked()) istek.tasinabilir = tasinabilir_;
    istek.arsivParolasi = txtArsivSifresi->text();
    // A slot holds one backup per year: replacing it is asked first.
    const QString varOlan = VarOlanYedek(istek);
    // The second button, No, is the default, so a hasty Enter keeps the existing backup.
    if (!varOlan.isEmpty()
        && sys::msgBox(YedekDegistirmeSorusu(varOlan), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2,
                       sys::programTitle(), this)
            != sys::vbYes)
        return;
    forms::beklemeBasla();
    cmdCikis->setEnabled(false);
    // The progress callback processes events while YedekAl is still running, so the dialog is
    // disabled to keep a second backup from starting inside the first.
    setEnabled(false);
    const Sonuc s = YedekAl(
        istek,
        [this](int yuzde) {
            Lbl_Yuzde->setText(QString::number(yuzde) + u'%');
            Lbl_Yuzde->show();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        [this](int n, int toplam) {
            // The wait state is lifted while the user changes the disk. Cancel returns false to
            // YedekAl, OK returns true.
            forms::beklemeBitir();
            const int c = sys::msgBox(QStringLiteral("Lütfen %1 nolu disketi takıp Enter tuşuna basınız.\r\nToplam Disket Sayısı: %2")
                                          .arg(n).arg(toplam),
                                      sys::vbOKCancel, sys::programTitle(), this);
            forms::beklemeBasla();
            return c == sys::vbOK;
        });
    // The list is read again whatever the result, and before the messages, so the user sees the
    // folder's present content behind them.
    Yedek_Goster();
    Lbl_Yuzde->hide();
    setEnabled(true);
    cmdCikis->setEnabled(true);
    forms::beklemeBitir();
    if (!s.ok && !s.mesaj.isEmpty()) sys::msgBox(s.mesaj, sys::vbOKOnly, sys::programTitle(), this);
    // A backup refused before it began has not ended either.
    if (s.suruyor) return;
    sys::msgBox(QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."), sys::vbOKOnly, QString(), this);
}

}  // namespace maintenance
