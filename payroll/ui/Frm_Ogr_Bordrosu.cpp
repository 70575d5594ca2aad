#include "payroll/ui/Frm_Ogr_Bordrosu.h"

#include "core/Degerler.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/OgrenciBordrosuRaporu.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace payroll {

// The rate box the row fill reads; set once the box exists.
struct Frm_Ogr_Bordrosu::Kaynak {
    QLineEdit* oran = nullptr;
};

namespace {

documents::BelgeListeAyarlari Ayarlar(const std::shared_ptr<Frm_Ogr_Bordrosu::Kaynak>& k)
{
    documents::BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Öğrenci Bordrosu");
    a.kolonlar = {{QStringLiteral("Seç"), 4},         {QStringLiteral("Konaklik No'su"), 8},
                  {QStringLiteral("Öğrenci Adı Soyadı"), 30}, {QStringLiteral("Brüt"), 12},
                  {QStringLiteral("Damga"), 10},      {QStringLiteral("Ele Geçen"), 12},
                  {QStringLiteral("adi"), 0},         {QStringLiteral("soyadi"), 0},
                  {QString(), 0}};
    a.kosul = {QStringLiteral(" AND A_Ogr_Yardim=?"), {QStringLiteral("1")}};
    a.numaraArama = false;
    a.adKolonu = kAdiSoyadi;
    a.soyadKolonu = kSoyadi;
    a.satirDoldur = [k](db::Recordset& rs, bool) {
        auto alan = [&rs](const char* ad) { return rs.fields(QString::fromLatin1(ad)).toVariant(); };
        grid::Grid g;
        BordroIzgarasiKur(g);
        SatirEkle(g,
                  {core::NZ(alan("Ogr_Konaklik_No")), core::NZ(alan("Ogr_Adi")), core::NZ(alan("Ogr_Soyadi")),
                   core::NZ(alan("A_Ogr_Aldigi_Yardim")), core::N_TVAL(alan("A_Ogr_Yardim_Miktari"))},
                  k->oran ? k->oran->text() : QString());
        QStringList l;
        for (int c = kKonaklikNo; c <= kSoyadi; ++c) l << g.value(1, c);
        return l;
    };
    return a;
}

QLineEdit* Kutu(QWidget* ust, const QString& ad, int uzunluk = 0)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(ad);
    if (uzunluk) e->setMaxLength(uzunluk);
    return e;
}

}  // namespace

Frm_Ogr_Bordrosu::Frm_Ogr_Bordrosu(const QString&, QWidget* parent)
    : Frm_Ogr_Bordrosu(std::make_shared<Kaynak>(), parent)
{
}

Frm_Ogr_Bordrosu::Frm_Ogr_Bordrosu(std::shared_ptr<Kaynak> k, QWidget* parent)
    : documents::BelgeListeFormu(Ayarlar(k), parent), kaynak_(std::move(k))
{
    setObjectName(QStringLiteral("Frm_Ogr_Bordrosu"));
    grid::Grid& g = izgara();
    BordroIzgarasiKur(g);
    g.setLocked(-1, kBrut, false);
    g.setLocked(-1, kDamga, false);

    // The payroll's boxes sit under the grid's buttons.
    setClientSizeTwips(11880, 9250);
    placeTwips(Frame5, 60, 1750, 11760, 7450);
    const char* etiketler[5] = {" Damga Vergisi", " Bordro Ayı", " Mutemet", " Liste Tarihi", " Tahakkuk Memuru"};
    const double sollar[5] = {120, 120, 3950, 3950, 7800}, ustler[5] = {6250, 6700, 6250, 6700, 6250};
    // Label1(2) and Label1(4) are the captions the layout prints.
    // The accrual officer's caption is the longest: its label is wider and
    // its box moves right so that the whole caption shows.
    const double genislikler[5] = {1500, 1500, 1500, 1500, 1950};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(etiketler[i]), Frame5);
        placeTwips(Label1[i], sollar[i], ustler[i], genislikler[i], 330);
    }
    MaskEdBox1 = Kutu(Frame5, QStringLiteral("MaskEdBox1"), 5);
    MaskEdBox1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), MaskEdBox1));
    placeTwips(MaskEdBox1, 1650, 6230, 1000, 330);
    TXT_bordro_ayi = Kutu(Frame5, QStringLiteral("TXT_bordro_ayi"));
    placeTwips(TXT_bordro_ayi, 1650, 6680, 2150, 330);
    txt_mutemet = Kutu(Frame5, QStringLiteral("txt_mutemet"));
    placeTwips(txt_mutemet, 5450, 6230, 2250, 330);
    msk_tarih = new forms::MaskedEdit(QStringLiteral("##.##.####"), Frame5);
    msk_tarih->setObjectName(QStringLiteral("msk_tarih"));
    placeTwips(msk_tarih, 5450, 6680, 1300, 330);
    txt_tahakkuk = Kutu(Frame5, QStringLiteral("txt_tahakkuk"));
    placeTwips(txt_tahakkuk, 9800, 6230, 1850, 330);
    CmdYuvarla = new QPushButton(QStringLiteral("&Yuvarlama Bilgileri"), Frame5);
    CmdYuvarla->setObjectName(QStringLiteral("CmdYuvarla"));
    placeTwips(CmdYuvarla, 3150, 5650, 2500, 500);
    Cmd_Liste->setText(QStringLiteral("&Liste Al"));
    kaynak_->oran = MaskEdBox1;

    connect(&g, &grid::Grid::changed, this, [this](int kolon, int satir) { SatirHesapla(satir, kolon); });
    connect(MaskEdBox1, &QLineEdit::editingFinished, this, &Frm_Ogr_Bordrosu::OranDegisti);
    connect(txt_mutemet, &QLineEdit::returnPressed, txt_tahakkuk, [this] { txt_tahakkuk->setFocus(); });

    msk_tarih->setVbText(sys::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    BilgiOku();
}

Frm_Ogr_Bordrosu::~Frm_Ogr_Bordrosu() { kaynak_->oran = nullptr; }

void Frm_Ogr_Bordrosu::BilgiOku()
{
    const BordroBilgileri b = BordroBilgiOku();
    MaskEdBox1->setText(b.damga);
    txt_mutemet->setText(b.mutemet);
    txt_tahakkuk->setText(b.tahakkuk);
    TXT_bordro_ayi->setText(b.ay);
    yuvarlama = YuvarlamaOku();
}

void Frm_Ogr_Bordrosu::BilgiYaz()
{
    BordroBilgiYaz({MaskEdBox1->text(), txt_mutemet->text(), txt_tahakkuk->text(), TXT_bordro_ayi->text()});
}

void Frm_Ogr_Bordrosu::SatirHesapla(int satir, int kolon)
{
    // The recomputation writes cells of the same row: they are not edits.
    if (hesaplaniyor_)
        return;
    hesaplaniyor_ = true;
    payroll::SatirHesapla(izgara(), satir, kolon, MaskEdBox1->text());
    hesaplaniyor_ = false;
}

void Frm_Ogr_Bordrosu::OranDegisti()
{
    hesaplaniyor_ = true;
    OranUygula(izgara(), MaskEdBox1->text());
    hesaplaniyor_ = false;
}

BordroEkrani Frm_Ogr_Bordrosu::ekran() const
{
    return {TXT_bordro_ayi->text(), txt_mutemet->text(), txt_tahakkuk->text(), msk_tarih->text(),
            Label1[2]->text(), Label1[4]->text()};
}

void Frm_Ogr_Bordrosu::ListeAl()
{
    BilgiYaz();
    SayfalariNumarala(izgara());
    auto r = rpt::make<OgrenciBordrosuRaporu>(izgara(), ekran());
    rpt::showReport(*r, this);
}

void Frm_Ogr_Bordrosu::done(int sonuc)
{
    BilgiYaz();
    documents::BelgeListeFormu::done(sonuc);
}

}  // namespace payroll
