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
    varsayilan_ = VarsayilanYedekKlasoru();
    tasinabilir_ = TasinabilirKlasor();

    auto* ana = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("BİLGİLERİN YEDEKLENMESİ"), this);
    QFont f = baslik->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    baslik->setFont(f);
    baslik->setAlignment(Qt::AlignCenter);
    ana->addWidget(baslik);

    sifre = new SifreSatiri(this);
    ana->addWidget(sifre);
    Label4 = new QLabel(BosYerMetni(varsayilan_.isEmpty() ? core::oturum().ProgramKlasoru : varsayilan_), this);
    ana->addWidget(Label4);

    auto* orta = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    auto* frame3 = new QGroupBox(QStringLiteral("Yedeğin Yeri"), this);
    Frame3 = frame3;
    auto* f3 = new QVBoxLayout(frame3);
    Option2 = new QRadioButton(QStringLiteral("DiskeYedek Al"), frame3);
    Option3 = new QRadioButton(QStringLiteral("Diskete Yedek Al"), frame3);
    Option3->setToolTip(tasinabilir_);
    Option2->setChecked(true);
    Option3->setVisible(!tasinabilir_.isEmpty());
    f3->addWidget(Option2);
    f3->addWidget(Option3);
    sol->addWidget(frame3);

    auto* path = new QGroupBox(QStringLiteral("Yedek Yolu"), this);
    Fra_Path = path;
    auto* fp = new QHBoxLayout(path);
    Txt_Path = new QLineEdit(varsayilan_, path);
    Txt_Path->setObjectName(QStringLiteral("Txt_Path"));
    Command1 = new QPushButton(QStringLiteral("..."), path);
    Command1->setFixedWidth(32);
    fp->addWidget(Txt_Path, 1);
    fp->addWidget(Command1);
    sol->addWidget(path);

    auto* parola = new QHBoxLayout;
    parola->addWidget(new QLabel(QStringLiteral("Arşiv Şifresi (isteğe bağlı):"), this));
    txtArsivSifresi = new QLineEdit(this);
    txtArsivSifresi->setObjectName(QStringLiteral("txtArsivSifresi"));
    txtArsivSifresi->setEchoMode(QLineEdit::Password);
    parola->addWidget(txtArsivSifresi, 1);
    sol->addLayout(parola);

    auto* frame2 = new QGroupBox(QStringLiteral("Yedekler"), this);
    Frame2 = frame2;
    auto* f2 = new QVBoxLayout(frame2);
    for (int i = 0; i < 9; ++i) {
        cmdYedekAl[i] = new QPushButton(SlotBasligi(i + 1), frame2);
        cmdYedekAl[i]->setObjectName(QStringLiteral("cmdYedekAl(%1)").arg(i));
        cmdYedekAl[i]->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
        f2->addWidget(cmdYedekAl[i]);
        connect(cmdYedekAl[i], &QPushButton::clicked, this, [this, i] { kaydet(i + 1); });
    }
    sol->addWidget(frame2);
    orta->addLayout(sol);

    vaSpread1 = YedekIzgarasiYap(this);
    vaSpread1->setMinimumWidth(430);
    orta->addWidget(vaSpread1, 1);
    ana->addLayout(orta, 1);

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

    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        Fra_Path->setEnabled(on);
        if (on) Txt_Path->setText(varsayilan_);
    });
    connect(Command1, &QPushButton::clicked, this, &frmYedekAl::Command1_Click);
    connect(sifre, &SifreSatiri::acildi, this, [this] {
        kilitle(false);
        Label4->hide();
        const int slot = GununSlotu(sys::clock().today());
        cmdYedekAl[slot - 1]->setFocus();
    });

    resize(800, 560);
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
    Fra_Path->setEnabled(!kilitli && Option2->isChecked());
    txtArsivSifresi->setEnabled(!kilitli);
    vaSpread1->setEnabled(!kilitli);
}

void frmYedekAl::Yedek_Goster() { YedekleriGoster(vaSpread1, varsayilan_); }

void frmYedekAl::Command1_Click()
{
    const QString secilen = sys::prompter().folder({QStringLiteral("YEDEKLENECEK DİZİNİNİ SEÇİNİZ"), Txt_Path->text(), this});
    if (!secilen.trimmed().isEmpty()) Txt_Path->setText(secilen.trimmed());
}

void frmYedekAl::kaydet(int slot)
{
    forms::beklemeBasla();
    cmdCikis->setEnabled(false);
    setEnabled(false);
    YedekIstegi istek;
    istek.slot = slot;
    istek.hedefKlasor = Txt_Path->text().trimmed();
    if (Option3->isChecked()) istek.tasinabilir = tasinabilir_;
    istek.arsivParolasi = txtArsivSifresi->text();
    const Sonuc s = YedekAl(
        istek,
        [this](int yuzde) {
            Lbl_Yuzde->setText(QString::number(yuzde) + u'%');
            Lbl_Yuzde->show();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        [this](int n, int toplam) {
            forms::beklemeBitir();
            const int c = sys::msgBox(QStringLiteral("Lütfen %1 nolu disketi takıp Enter tuşuna basınız.\r\nToplam Disket Sayısı: %2")
                                          .arg(n).arg(toplam),
                                      sys::vbOKCancel, sys::programTitle(), this);
            forms::beklemeBasla();
            return c == sys::vbOK;
        });
    Yedek_Goster();
    Lbl_Yuzde->hide();
    setEnabled(true);
    cmdCikis->setEnabled(true);
    forms::beklemeBitir();
    if (!s.ok && !s.mesaj.isEmpty()) sys::msgBox(s.mesaj, sys::vbOKOnly, sys::programTitle(), this);
    sys::msgBox(QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."), sys::vbOKOnly, QString(), this);
}

}  // namespace maintenance
