/*
 * Narrows the aid payroll to one class. It puts an editable class list in the filter frame, turns
 * the chosen text into an extra condition for the listing and supplies the rate box that the
 * shared payroll form reaches through oranMetni and oranYaz. That box has to exist before BilgiOku
 * runs, as both methods use it without a null check.
 */
#include "payroll/ui/frmsinifbordrosu.h"

#include "attendance/DevamDeposu.h"
#include "core/Hata.h"
#include "documents/SinifListesi.h"
#include "payroll/SinifBordrosu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace payroll {

namespace {

const QString kSinifEtiketi = QStringLiteral("Öğrenci Sınıfı");
const QString kOranEtiketi = QStringLiteral(" Damga Vergisi");

documents::BelgeListeAyarlari Ayarlar()
{
    documents::BelgeListeAyarlari a;
    a.yerListeleri = false;
    a.sorguSiralamasi = false;
    a.aralikDenetimi = true;
    return a;
}

}  // namespace

frmsinifbordrosu::frmsinifbordrosu(const QString&, QWidget* parent)
    : BordroFormu(QStringLiteral("Sınıf Bazında Öğrenci Bordroları"), Ayarlar(), OgrenciBordrosuRaporu::Tur::Sinif,
                  parent)
{
    setObjectName(QStringLiteral("frmsinifbordrosu"));

    // The class list stands where the other payrolls have their building list.
    auto* sinifEtiketi = new QLabel(kSinifEtiketi, Frame2);
    placeTwips(sinifEtiketi, 120, 300, 1300, 300);
    cmbogrencibordrosu = new QComboBox(Frame2);
    cmbogrencibordrosu->setObjectName(QStringLiteral("cmbogrencibordrosu"));
    cmbogrencibordrosu->setEditable(true);
    placeTwips(cmbogrencibordrosu, 120, 620, 2200, 330);
    // setTabOrder puts its second widget right behind the first, so the two calls build the chain
    // class, first number, last number in this sequence.
    setTabOrder(cmbogrencibordrosu, w_baslangic);
    // One Tab from the first number to the last, as on every range.
    setTabOrder(w_baslangic, w_bitis);

    MaskEdBox1 = new forms::MaskedEdit(QStringLiteral("#.###"), Frame5);
    kutulariKur(MaskEdBox1);
    // "&Liste Al" on an empty grid prints nothing but still stores the boxes.
    connect(Cmd_Liste, &QPushButton::clicked, this, [this] {
        if (izgara().maxRows() == 0)
            BilgiYaz();
    });

    SinifListesiDoldur();
    // Called here and not left to the base constructor, where a virtual call would not yet reach
    // this class's oranYaz.
    BilgiOku();
}

void frmsinifbordrosu::SinifListesiDoldur()
{
    cmbogrencibordrosu->clear();
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        cmbogrencibordrosu->addItems(documents::Siniflar(dosya));
    });
    // QComboBox selects the first entry when an empty box is filled. Without clearing that, the
    // screen would open limited to the first class, whereas an empty text stands for every class.
    cmbogrencibordrosu->setCurrentIndex(-1);
    cmbogrencibordrosu->setEditText(QString());
}

QString frmsinifbordrosu::oranMetni() const { return MaskEdBox1->vbText(); }

// The stored rate is fitted to the mask before it goes into the box.
void frmsinifbordrosu::oranYaz(const QString& kayitli) { MaskEdBox1->setVbText(MaskeliOran(kayitli)); }

QString frmsinifbordrosu::listeTarihi() const { return msk_tarih->value(); }

bool frmsinifbordrosu::oranGecerli()
{
    const QString hata = OranHatasi(MaskEdBox1->vbText(), kOranEtiketi);
    if (hata.isEmpty())
        return true;
    sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
    return false;
}

// Takes the text as typed, not the selected index; listelenebilir checks that text against the
// list.
documents::ListeKosulu frmsinifbordrosu::ekKosul() const { return SinifKosulu(cmbogrencibordrosu->currentText()); }

bool frmsinifbordrosu::listelenebilir()
{
    // The box is editable, so its text need not be one of the entries; they are collected here to
    // compare it with. The class is checked before the rate, so two wrong entries bring one
    // message at a time.
    QStringList siniflar;
    for (int i = 0; i < cmbogrencibordrosu->count(); ++i)
        siniflar << cmbogrencibordrosu->itemText(i);
    const QString hata = SinifHatasi(cmbogrencibordrosu->currentText(), siniflar, kSinifEtiketi);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        cmbogrencibordrosu->setFocus();
        return false;
    }
    return oranGecerli();
}

}  // namespace payroll
