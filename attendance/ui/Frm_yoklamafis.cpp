/*
 * Counts one day's roll-call into a grid and turns that grid into a printable slip. The
 * constructor builds the widgets, takes the date side from TarihPaneliKur and prepares the
 * approval lines. A change of day, grouping or roll-call goes through sonucuBosalt, which lays the
 * grid out empty again. YoklamaSay refills it and records the grouping and date it counted for;
 * ListeAl prints from those records through RaporHazirla, so a count has to come before a print.
 */
#include "attendance/ui/Frm_yoklamafis.h"

#include "attendance/GunDizisi.h"
#include "attendance/YoklamaFisi.h"
#include "attendance/YoklamaFisiRaporu.h"
#include "attendance/ui/GirisYardimcilari.h"
#include "common/Frm_OnaySecimi.h"
#include "common/OnayBloklari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/CalendarBox.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

namespace {
// Number of approval lines on this slip, given to the approval object at start and again before
// the choice dialog opens.
constexpr int kOnaySayisi = 4;
}

Frm_yoklamafis::Frm_yoklamafis(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Günlük Yoklama Fişi"));
    setClientSizeTwips(12000, 7980);

    // The day and the roll-call on the left, as on the entry screens.
    const TarihPaneli panel = TarihPaneliKur(this);
    Calendar1 = panel.takvim;
    islem_gun = panel.gun;
    islem_ay = panel.ay;
    islem_yil = panel.yil;
    giristur = panel.giristur;
    Option4 = panel.sabah;
    Option3 = panel.ogle;

    auto* Frame2 = new QGroupBox(QStringLiteral("Yoklama Türü"), this);
    placeTwips(Frame2, 120, 4140, 3720, 960);
    Option2 = new QRadioButton(QStringLiteral("Sınıflara Göre"), Frame2);
    placeTwips(Option2, 180, 300, 3000, 285);
    Option1 = new QRadioButton(QStringLiteral("Bina-Kat-Oda 'ya Göre"), Frame2);
    placeTwips(Option1, 180, 600, 3000, 285);

    Cmd_Goster = new QPushButton(QStringLiteral("&Göster"), this);
    placeTwips(Cmd_Goster, 120, 5280, 3720, 480);

    auto* Frame1 = new QGroupBox(QStringLiteral("Günlük Yoklama Fişi"), this);
    placeTwips(Frame1, 3960, 60, 7920, 7140);
    liste_ = new grid::GridView(Frame1);
    placeTwips(liste_, 120, 300, 7680, 6720);

    Command6 = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(Command6, 5400, 7320, 1900, 480);
    liste_al = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(liste_al, 7500, 7320, 1900, 480);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 9600, 7320, 1900, 480);
    setEscapeButton(Cmd_Cikis);

    grid::Grid& g = spreadyoklama();
    FisGridiniHazirla(g, true);
    const double genislikler[] = {10, 6, 7, 6, 7, 7, 7, 9.7, 8};  // column 8 as wide as "Bulunmayan"
    // Grid columns count from 1 and the array from 0, so column 8 takes genislikler[7], which is
    // 9.7. Column 1 is left out of the centring.
    for (int c = 1; c <= 9; ++c) {
        g.setColWidth(c, genislikler[c - 1]);
        g.setLocked(-1, c, true);
        if (c > 1) g.setAlignment(-1, c, grid::Align::Center);
    }
    g.setRowHeight(0, 46);

    // Both start values are set before the signals are connected, so the toggle handler does not
    // run here and tarihSecildi alone empties the grid.
    Option2->setChecked(true);
    tarihSecildi();

    connect(Calendar1, &forms::CalendarBox::dayChosen, this, &Frm_yoklamafis::tarihSecildi);
    connect(Calendar1, &forms::CalendarBox::dateChanged, this, &Frm_yoklamafis::tarihSecildi);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4})
        connect(o, &QRadioButton::toggled, this, [this](bool secili) {
            // Switching between two radio buttons sends toggled twice, off for the old one and on
            // for the new one. Acting only on the second empties the grid once per switch.
            if (secili) sonucuBosalt();
        });
    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_yoklamafis::YoklamaSay);
    connect(liste_al, &QPushButton::clicked, this, &Frm_yoklamafis::ListeAl);
    connect(Command6, &QPushButton::clicked, this, [this] {
        common::besOnay().wonaysayisi = kOnaySayisi;
        common::Frm_OnaySecimi d(this);
        d.exec();
    });
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    // The slip has its approval lines even when "Onay Seç" is never pressed.
    common::BesOnay& onay = common::besOnay();
    // Sabit_Onaylari_Oku takes no arguments, so the node and the count are stored in the object
    // before the call.
    onay.dugum = dugum_;
    onay.wonaysayisi = kOnaySayisi;
    onay.Sabit_Onaylari_Oku();
}

Frm_yoklamafis::~Frm_yoklamafis() = default;

grid::Grid& Frm_yoklamafis::spreadyoklama() const
{
    return *liste_->grid();
}

bool Frm_yoklamafis::sinifaGore() const
{
    return Option2->isChecked();
}

int Frm_yoklamafis::girisTuru() const
{
    // Noon is 2 and morning is 1. In full-day mode the frame with both buttons is hidden and
    // "Sabah" stays checked as TarihPaneliKur left it, which gives 1.
    return Option3->isChecked() ? 2 : 1;
}

void Frm_yoklamafis::tarihSecildi()
{
    // A temporary panel is put together from the members to reuse yaz. The values must follow the
    // field order of TarihPaneli, or a label would receive the wrong part of the date.
    TarihPaneli{Calendar1, islem_gun, islem_ay, islem_yil, giristur, Option4, Option3}.yaz(Calendar1->date());
    sonucuBosalt();
}

void Frm_yoklamafis::sonucuBosalt()
{
    FisGridiniHazirla(spreadyoklama(), sinifaGore());
}

void Frm_yoklamafis::YoklamaSay()
{
    // Emptied ahead of the date check, so a refused date or a failed read leaves no earlier lines
    // behind.
    sonucuBosalt();
    const QDate tarih = Calendar1->date();
    const core::Oturum& o = core::oturum();
    if (const QString hata = OkulYiliTarihHatasi(tarih, o.OgretimYili); !hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly, sys::programTitle(), this);
        return;
    }
    const FisSecimi secim{sinifaGore(), o.TamGun, girisTuru(), core::OkulYiliGunSirasi(tarih, o.OgretimYili)};
    core::KomutCalistir(QStringLiteral("YoklamaSay"), [&] {
        db::Database v = core::YilVeritabaniAc(o.ArsivTuru);
        // The namespace is needed: inside the class, plain YoklamaSay means this method, which
        // takes no arguments.
        const std::vector<FisSatiri> satirlar = attendance::YoklamaSay(v, secim);
        FisSatirlariniYaz(spreadyoklama(), satirlar);
        // Recorded only once the lines are written. If the count throws, the old record stays, but
        // the grid is empty and RaporHazirla returns nothing.
        sayilanSinifaGore_ = secim.sinifaGore;
        sayilanTarih_ = tarih;
        if (satirlar.empty())
            sys::msgBox(QStringLiteral("Seçilen yoklama türünde listelenecek öğrenci bulunamadı."),
                        sys::vbOKOnly | sys::vbInformation, QStringLiteral("Günlük Yoklama Fişi"), this);
    });
}

std::unique_ptr<YoklamaFisiRaporu> Frm_yoklamafis::RaporHazirla()
{
    if (spreadyoklama().maxRows() < 1) return nullptr;
    // Grouping and date come from the record of the last count, not from the controls, so the
    // heading data belong to the lines being printed.
    return rpt::make<YoklamaFisiRaporu>(spreadyoklama(), sayilanSinifaGore_, core::TarihMetni(sayilanTarih_));
}

void Frm_yoklamafis::ListeAl()
{
    auto r = RaporHazirla();
    if (r) rpt::showReport(*r, this);
}

}  // namespace attendance
