/*
 * Edits the rounding choices for gross, stamp duty and net, each an amount with an up and a down
 * tick. The constructor builds three equal frames and loads the stored values; kutular() reads the
 * widgets back as plain values for checking, storing and change tracking alike. markSaved()
 * follows each load and each successful store, so that only later edits count as changes. The save
 * button and saveChanges() share BilgiYaz, which writes all three frames or none.
 */
#include "payroll/ui/FrmYuvarlama.h"

#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payroll {

namespace {

// Only points at the widgets, which belong to their group box, so copies are free to go out of
// scope. The order here is amount, up, down, while YuvarlamaKutusu is filled as up, down, amount.
struct Cerceve {
    QLineEdit* miktar;
    QCheckBox* yukari;
    QCheckBox* asagi;
};

// One frame: the amount box with its label and the two exclusive ticks (a
// tick clears the other one; both may be clear).
Cerceve CerceveKur(forms::Dialog& ekran, const QString& baslik, double ust, const QString& ad)
{
    auto* g = new QGroupBox(baslik, &ekran);
    ekran.placeTwips(g, 120, ust, 5400, 1000);
    auto* etiket = new QLabel(QStringLiteral("Yuvarlama Miktarı"), g);
    ekran.placeTwips(etiket, 120, 300, 1700, 285);
    Cerceve c{new QLineEdit(g), new QCheckBox(QStringLiteral("Yukarı Yuvarlansın"), g),
              new QCheckBox(QStringLiteral("Aşağı Yuvarlansın"), g)};
    // The names come out equal to the dialog's members: "Brut" gives TxtBrutYuvarlama,
    // ChkBrutYukari and ChkBrutAsagi.
    c.miktar->setObjectName(QStringLiteral("Txt%1Yuvarlama").arg(ad));
    c.yukari->setObjectName(QStringLiteral("Chk%1Yukari").arg(ad));
    c.asagi->setObjectName(QStringLiteral("Chk%1Asagi").arg(ad));
    ekran.placeTwips(c.miktar, 1850, 270, 1100, 315);
    ekran.placeTwips(c.yukari, 3150, 240, 2200, 285);
    ekran.placeTwips(c.asagi, 3150, 600, 2200, 285);
    // Clearing the other tick makes it emit toggled(false), which its own handler ignores, so the
    // two connections cannot chase each other.
    QObject::connect(c.yukari, &QCheckBox::toggled, c.asagi, [a = c.asagi](bool on) {
        if (on) a->setChecked(false);
    });
    QObject::connect(c.asagi, &QCheckBox::toggled, c.yukari, [y = c.yukari](bool on) {
        if (on) y->setChecked(false);
    });
    return c;
}

// The exclusive handlers are already connected when this runs. If both ticks are stored as set,
// setting down second clears up, and only down stays ticked.
void KutuyaKoy(const Cerceve& c, const YuvarlamaKutusu& k)
{
    c.yukari->setChecked(k.yukari);
    c.asagi->setChecked(k.asagi);
    c.miktar->setText(k.miktar);
}

}  // namespace

FrmYuvarlama::FrmYuvarlama(const QString&, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("FrmYuvarlama"));
    setWindowTitle(QStringLiteral("Yuvarlama Bilgileri"));
    setClientSizeTwips(5640, 3780);
    setEscapeCloses(true);

    // Frames are 1000 high and placed 1050 apart (60, 1110, 2160), so the last ends at 3160, above
    // the buttons at 3250. Gross, duty, net is also the order of the caption table.
    const Cerceve brut = CerceveKur(*this, kYuvarlamaCerceveleri[0].toString(), 60, QStringLiteral("Brut"));
    const Cerceve damga = CerceveKur(*this, kYuvarlamaCerceveleri[1].toString(), 1110, QStringLiteral("Damga"));
    const Cerceve net = CerceveKur(*this, kYuvarlamaCerceveleri[2].toString(), 2160, QStringLiteral("Net"));
    TxtBrutYuvarlama = brut.miktar, ChkBrutYukari = brut.yukari, ChkBrutAsagi = brut.asagi;
    TxtDamgaYuvarlama = damga.miktar, ChkDamgaYukari = damga.yukari, ChkDamgaAsagi = damga.asagi;
    TxtNetYuvarlama = net.miktar, ChkNetYukari = net.yukari, ChkNetAsagi = net.asagi;

    CmdKayit = new QPushButton(QStringLiteral("Kayıt"), this);
    CmdKayit->setObjectName(QStringLiteral("CmdKayit"));
    CmdKapat = new QPushButton(QStringLiteral("Kapat"), this);
    CmdKapat->setObjectName(QStringLiteral("CmdKapat"));
    placeTwips(CmdKayit, 2700, 3250, 1300, 400);
    placeTwips(CmdKapat, 4200, 3250, 1300, 400);
    // Saving leaves the dialog open. The result can be dropped because BilgiYaz has already shown
    // its message on a refusal.
    connect(CmdKayit, &QPushButton::clicked, this, [this] { BilgiYaz(); });
    connect(CmdKapat, &QPushButton::clicked, this, &FrmYuvarlama::reject);

    // Comes last because it fills the boxes through the members assigned above.
    BilgiOku();
}

YuvarlamaKutulari FrmYuvarlama::kutular() const
{
    auto kutu = [](QLineEdit* m, QCheckBox* y, QCheckBox* a) {
        return YuvarlamaKutusu{y->isChecked(), a->isChecked(), m->text()};
    };
    return {kutu(TxtBrutYuvarlama, ChkBrutYukari, ChkBrutAsagi), kutu(TxtDamgaYuvarlama, ChkDamgaYukari, ChkDamgaAsagi),
            kutu(TxtNetYuvarlama, ChkNetYukari, ChkNetAsagi)};
}

void FrmYuvarlama::BilgiOku()
{
    const YuvarlamaKutulari k = YuvarlamaKutulariniOku();
    KutuyaKoy({TxtBrutYuvarlama, ChkBrutYukari, ChkBrutAsagi}, k.brut);
    KutuyaKoy({TxtDamgaYuvarlama, ChkDamgaYukari, ChkDamgaAsagi}, k.damga);
    KutuyaKoy({TxtNetYuvarlama, ChkNetYukari, ChkNetAsagi}, k.net);
    // Without this the values just loaded would count as the user's changes.
    markSaved();
}

bool FrmYuvarlama::BilgiYaz()
{
    // An amount that is no number is refused by name; nothing is written and
    // the boxes keep what the user typed, still marked changed.
    int kutu = 0;
    if (const QString hata = YuvarlamaHatasi(kutular(), &kutu); !hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        // Must keep the order in which YuvarlamaHatasi numbers the frames, since `kutu` indexes it
        // directly: 2 puts the focus in the net amount.
        QLineEdit* const miktarlar[3] = {TxtBrutYuvarlama, TxtDamgaYuvarlama, TxtNetYuvarlama};
        miktarlar[kutu]->setFocus();
        miktarlar[kutu]->selectAll();
        return false;
    }
    YuvarlamaKutulariniYaz(kutular());
    markSaved();
    return true;
}

// Gives three texts per frame, nine in all: up ticked with the amount 5 reads "1", "0", "5".
// Amounts are taken as typed, so "5" and "5,0" are different states.
QStringList FrmYuvarlama::editState() const
{
    QStringList s;
    // The braces copy each frame's values, so the loop does not depend on the temporaries
    // kutular() returns.
    for (const YuvarlamaKutusu& k : {kutular().brut, kutular().damga, kutular().net})
        s << QString::number(k.yukari) << QString::number(k.asagi) << k.miktar;
    return s;
}

// False tells the caller that an amount was refused and nothing was stored.
bool FrmYuvarlama::saveChanges()
{
    return BilgiYaz();
}

}  // namespace payroll
