#include "payroll/ui/frmsinifbordrosu.h"

#include "attendance/DevamDeposu.h"
#include "core/Hata.h"
#include "documents/SinifListesi.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/OgrenciBordrosuRaporu.h"
#include "payroll/SinifBordrosu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payroll {

namespace {

const QString kSinifEtiketi = QStringLiteral("Öğrenci Sınıfı");
const QString kOranEtiketi = QStringLiteral(" Damga Vergisi");

documents::BelgeListeAyarlari Ayarlar(const frmsinifbordrosu* f)
{
    documents::BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Sınıf Bazında Öğrenci Bordroları");
    a.kolonlar = {{QStringLiteral("Seç"), 4},         {QStringLiteral("Konaklik No'su"), 8},
                  {QStringLiteral("Öğrenci Adı Soyadı"), 30}, {QStringLiteral("Brüt"), 12},
                  {QStringLiteral("Damga"), 10},      {QStringLiteral("Ele Geçen"), 12},
                  {QStringLiteral("adi"), 0},         {QStringLiteral("soyadi"), 0},
                  {QString(), 0}};
    a.kosul = {QStringLiteral(" AND A_Ogr_Yardim=?"), {QStringLiteral("1")}};
    a.numaraArama = false;
    a.yerListeleri = false;
    a.sorguSiralamasi = false;
    a.aralikDenetimi = true;
    a.adKolonu = kAdiSoyadi;
    a.soyadKolonu = kSoyadi;
    // Rows are filled only once the screen stands, so its rate box exists.
    a.satirDoldur = [f](db::Recordset& rs, bool) { return BordroSatirMetinleri(BordroKaydiOku(rs), f->MaskEdBox1->vbText()); };
    return a;
}

QLineEdit* Kutu(QWidget* ust, const QString& ad)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(ad);
    return e;
}

}  // namespace

frmsinifbordrosu::frmsinifbordrosu(const QString&, QWidget* parent) : documents::BelgeListeFormu(Ayarlar(this), parent)
{
    setObjectName(QStringLiteral("frmsinifbordrosu"));
    grid::Grid& g = izgara();
    BordroIzgarasiKur(g);
    g.setLocked(-1, kBrut, false);
    g.setLocked(-1, kDamga, false);

    // The class list stands where the other payrolls have their building list.
    auto* sinifEtiketi = new QLabel(kSinifEtiketi, Frame2);
    placeTwips(sinifEtiketi, 120, 300, 1300, 300);
    cmbogrencibordrosu = new QComboBox(Frame2);
    cmbogrencibordrosu->setObjectName(QStringLiteral("cmbogrencibordrosu"));
    cmbogrencibordrosu->setEditable(true);
    placeTwips(cmbogrencibordrosu, 120, 620, 2200, 330);
    setTabOrder(cmbogrencibordrosu, w_baslangic);

    // The payroll's boxes sit under the grid's buttons.
    setClientSizeTwips(11880, 9250);
    placeTwips(Frame5, 60, 1750, 11760, 7450);
    const char* etiketler[5] = {" Damga Vergisi", " Bordro Ayı", " Mutemet", " Liste Tarihi", " Tahakkuk Memuru"};
    const double sollar[5] = {120, 120, 3950, 3950, 7800}, ustler[5] = {6250, 6700, 6250, 6700, 6250};
    // Label1(2) and Label1(4) are the captions the layout prints.
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(etiketler[i]), Frame5);
        placeTwips(Label1[i], sollar[i], ustler[i], i == 4 ? 1700 : 1500, 330);
    }
    MaskEdBox1 = new forms::MaskedEdit(QStringLiteral("#.###"), Frame5);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    placeTwips(MaskEdBox1, 1650, 6230, 1000, 330);
    TXT_bordro_ayi = Kutu(Frame5, QStringLiteral("TXT_bordro_ayi"));
    placeTwips(TXT_bordro_ayi, 1650, 6680, 2150, 330);
    txt_mutemet = Kutu(Frame5, QStringLiteral("txt_mutemet"));
    placeTwips(txt_mutemet, 5450, 6230, 2250, 330);
    msk_tarih = new forms::MaskedEdit(QStringLiteral("##.##.####"), Frame5);
    msk_tarih->setObjectName(QStringLiteral("msk_tarih"));
    placeTwips(msk_tarih, 5450, 6680, 1300, 330);
    txt_tahakkuk = Kutu(Frame5, QStringLiteral("txt_tahakkuk"));
    placeTwips(txt_tahakkuk, 9600, 6230, 2000, 330);
    CmdYuvarla = new QPushButton(QStringLiteral("&Yuvarlama Bilgileri"), Frame5);
    CmdYuvarla->setObjectName(QStringLiteral("CmdYuvarla"));
    placeTwips(CmdYuvarla, 3150, 5650, 2500, 500);
    Cmd_Liste->setText(QStringLiteral("&Liste Al"));

    connect(&g, &grid::Grid::changed, this, [this](int kolon, int satir) { SatirHesapla(satir, kolon); });
    connect(MaskEdBox1, &QLineEdit::editingFinished, this, &frmsinifbordrosu::OranDegisti);
    // "&Liste Al" on an empty grid prints nothing but still stores the boxes.
    connect(Cmd_Liste, &QPushButton::clicked, this, [this] {
        if (izgara().maxRows() == 0)
            BilgiYaz();
    });
    connect(txt_mutemet, &QLineEdit::returnPressed, txt_tahakkuk, [this] { txt_tahakkuk->setFocus(); });

    SinifListesiDoldur();
    msk_tarih->setVbText(sys::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    BilgiOku();
}

frmsinifbordrosu::~frmsinifbordrosu() = default;

void frmsinifbordrosu::SinifListesiDoldur()
{
    cmbogrencibordrosu->clear();
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        cmbogrencibordrosu->addItems(documents::Siniflar(dosya));
    });
    cmbogrencibordrosu->setCurrentIndex(-1);
    cmbogrencibordrosu->setEditText(QString());
}

void frmsinifbordrosu::BilgiOku()
{
    const BordroBilgileri b = BordroBilgiOku();
    MaskEdBox1->setVbText(MaskeliOran(b.damga));
    txt_mutemet->setText(b.mutemet);
    txt_tahakkuk->setText(b.tahakkuk);
    TXT_bordro_ayi->setText(b.ay);
    yuvarlama = YuvarlamaOku();
}

void frmsinifbordrosu::BilgiYaz()
{
    BordroBilgiYaz({MaskEdBox1->vbText(), txt_mutemet->text(), txt_tahakkuk->text(), TXT_bordro_ayi->text()});
}

bool frmsinifbordrosu::oranGecerli()
{
    const QString hata = OranHatasi(MaskEdBox1->vbText(), kOranEtiketi);
    if (hata.isEmpty())
        return true;
    sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
    return false;
}

void frmsinifbordrosu::SatirHesapla(int satir, int kolon)
{
    // The recomputation writes cells of the same row: they are not edits.
    if (hesaplaniyor_)
        return;
    hesaplaniyor_ = true;
    payroll::SatirHesapla(izgara(), satir, kolon, MaskEdBox1->vbText());
    hesaplaniyor_ = false;
}

void frmsinifbordrosu::OranDegisti()
{
    if (!oranGecerli())
        return;
    hesaplaniyor_ = true;
    OranUygula(izgara(), MaskEdBox1->vbText());
    hesaplaniyor_ = false;
}

documents::ListeKosulu frmsinifbordrosu::ekKosul() const { return SinifKosulu(cmbogrencibordrosu->currentText()); }

bool frmsinifbordrosu::listelenebilir()
{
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

BordroEkrani frmsinifbordrosu::ekran() const
{
    return {TXT_bordro_ayi->text(), txt_mutemet->text(), txt_tahakkuk->text(), msk_tarih->vbText(),
            Label1[2]->text(), Label1[4]->text()};
}

void frmsinifbordrosu::ListeAl()
{
    if (!oranGecerli())
        return;
    BilgiYaz();
    SayfalariNumarala(izgara());
    auto r = rpt::make<OgrenciBordrosuRaporu>(izgara(), ekran(), OgrenciBordrosuRaporu::Tur::Sinif);
    rpt::showReport(*r, this);
}

void frmsinifbordrosu::done(int sonuc)
{
    BilgiYaz();
    documents::BelgeListeFormu::done(sonuc);
}

}  // namespace payroll
