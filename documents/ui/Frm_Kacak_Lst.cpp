#include "documents/ui/Frm_Kacak_Lst.h"

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/KacakOgrenci.h"
#include "documents/KacakOgrenciRaporu.h"
#include "platform/db/Recordset.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace documents {

namespace {

BelgeListeAyarlari Ayarlar()
{
    BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Kaçak Öğrenci Listesi");
    a.kolonlar = {{"Seç", 4},        {"Konaklik No'su", 8.5}, {"Okul No'su", 8}, {"Öğrenci Adı", 17.25},
                  {"Öğrenci Soyadı", 16.37}, {"Sınıf", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}};
    a.numaraArama = false;
    a.satirDoldur = [](db::Recordset& rs, bool) { return KacakOgrenciSatiri(rs); };
    return a;
}

}  // namespace

Frm_Kacak_Lst::Frm_Kacak_Lst(QString dugum, QWidget* parent) : BelgeListeFormu(Ayarlar(), parent), dugum_(std::move(dugum))
{
    // The range labels, told by name: a caption is the clerk's to read.
    if (auto* l = Frame2->findChild<QLabel*>(QStringLiteral("lblBaslangic"), Qt::FindDirectChildrenOnly)) {
        l->setText(QStringLiteral(" Başlangıç No"));
        placeTwips(l, 2400, 300, 1280, 300);  // ends before the box
    }
    if (auto* l = Frame2->findChild<QLabel*>(QStringLiteral("lblBitis"), Qt::FindDirectChildrenOnly)) {
        l->setText(QStringLiteral(" Bitiş No"));
        placeTwips(l, 2400, 720, 1280, 300);
    }
    // The shorter range captions leave room to move the range boxes and the
    // order options left, for the two options that say which number the
    // range applies to.
    placeTwips(w_baslangic, 3700, 260, 900, 330);
    placeTwips(w_bitis, 3700, 680, 900, 330);
    placeTwips(Cmd_Bas_Goster, 4660, 240, 2050, 370);
    placeTwips(Cmd_Bit_Goster, 4660, 660, 2050, 370);
    placeTwips(Frame3, 6800, 150, 2000, 1420);
    auto* hangiNumara = new QGroupBox(QStringLiteral("Numara ile arama"), Frame2);
    placeTwips(hangiNumara, 8900, 150, 2780, 1000);
    Option1 = new QRadioButton(QStringLiteral("Konaklik No'ya Göre"), hangiNumara);
    placeTwips(Option1, 100, 300, 2600, 300);
    Option2 = new QRadioButton(QStringLiteral("Okul No'ya Göre"), hangiNumara);
    placeTwips(Option2, 100, 620, 2600, 300);
    Option1->setChecked(true);

    setClientSizeTwips(11880, 9500);
    Frame4 = new QGroupBox(this);
    placeTwips(Frame4, 60, 8200, 11760, 1250);
    auto kutu = [this](const QString& baslik, double l, double t) {
        auto* e = new QLabel(baslik, Frame4);
        placeTwips(e, l, t + 40, 700, 300);
        auto* k = new QLineEdit(Frame4);
        placeTwips(k, l + 750, t, 4900, 330);
        return k;
    };
    txtSayi = kutu(QStringLiteral("Sayı"), 120, 250);
    txtKonu = kutu(QStringLiteral("Konu"), 120, 700);
    TxtMakam = kutu(QStringLiteral("Makam"), 6000, 250);
    TxtYeri = kutu(QStringLiteral("Yeri"), 6000, 700);
    txtSayi->setText(QStringLiteral("510/"));
    txtKonu->setText(QStringLiteral("Kaçak Öğrenci"));
    MakamBilgileriOku();
    // "Liste Al" stores the two boxes first, also when the grid is empty.
    disconnect(Cmd_Liste, &QPushButton::clicked, this, nullptr);
    connect(Cmd_Liste, &QPushButton::clicked, this, [this] {
        MakamBilgileriYaz();
        Cmd_Liste_Click();
    });
}

Frm_Kacak_Lst::~Frm_Kacak_Lst() = default;

QString Frm_Kacak_Lst::aralikKolonu() const { return KacakAralikKolonu(Option2->isChecked()); }

void Frm_Kacak_Lst::MakamBilgileriOku()
{
    const MakamBilgileri m = documents::MakamBilgileriOku(core::oturum().Sehir);
    TxtMakam->setText(m.makam);
    TxtYeri->setText(m.yer);
}

void Frm_Kacak_Lst::MakamBilgileriYaz()
{
    // Without the write right the typed texts serve this print only.
    if (!core::YazmaHakkiVar(dugum_))
        return;
    if (!documents::MakamBilgileriYaz({TxtMakam->text(), TxtYeri->text()}))
        sys::msgBox(QStringLiteral("Makam ve yer bilgileri %1 dosyasına yazılamadı.").arg(QFileInfo(MakamDosyasi()).fileName()),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
}

std::unique_ptr<KacakOgrenciRaporu> Frm_Kacak_Lst::RaporHazirla()
{
    return rpt::make<KacakOgrenciRaporu>(izgara(),
                                         KacakMektupBilgileri{txtSayi->text(), txtKonu->text(), TxtMakam->text(), TxtYeri->text()});
}

void Frm_Kacak_Lst::ListeAl()
{
    auto r = RaporHazirla();
    rpt::showReport(*r, this);
}

void Frm_Kacak_Lst::done(int sonuc)
{
    // However the screen closes, the addressee and place are kept for the
    // next opening.
    MakamBilgileriYaz();
    BelgeListeFormu::done(sonuc);
}

}  // namespace documents
