/*
 * Adapts the shared boarding list form to meal tickets, for students or for staff. The constructor
 * renames the base's buttons, adds the person and month choices to Frame2 and puts Goster in place
 * of the base's own show handler. Goster then either passes on to the base for students or loads
 * the staff and sorts them here. Both kinds land in the same grid, so ListeAl prints them in the
 * same way.
 */
#include "documents/ui/Frm_YemekFisi.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/YemekFisi.h"
#include "documents/YemekFisiRaporu.h"
#include "documents/YoklamaDefteri.h"
#include "platform/grid/Grid.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace documents {

namespace {

BelgeListeAyarlari Ayarlar()
{
    BelgeListeAyarlari a;
    a.baslik = QStringLiteral("YEMEK FİŞİ BASIMI");
    // The last two columns have width 0: they carry the first name and surname apart, as sort keys
    // for the joined name in column 3.
    a.kolonlar = {{QStringLiteral("Seç"), 3.62},
                  {QStringLiteral("No"), 8},
                  {QStringLiteral("Öğrenci Adı Soyadı"), 32.75},
                  {QStringLiteral("adi"), 0},
                  {QStringLiteral("soyadi"), 0}};
    a.numaraArama = false;
    a.isaret.isaretleYazisi = QStringLiteral("Tümü İş&aretli");
    a.isaret.kaldirYazisi = QStringLiteral("Tümü İş&aretsiz");
    // The rows arrive ticked, so the first press of the button has to untick them.
    a.isaret.ilkBasisKaldirir = true;
    a.isaret.satirTiklamasi = SatirTiklamasi::IsaretliIseKaldir;
    a.satirDoldur = [](db::Recordset& rs, bool) { return YemekFisiOgrenciSatiri(rs); };
    return a;
}

}  // namespace

Frm_YemekFisi::Frm_YemekFisi(QString, QWidget* parent) : BelgeListeFormu(Ayarlar(), parent)
{
    opNumara->setText(QStringLiteral("Numara"));
    opAd->setText(QStringLiteral("Ad"));
    opSoyad->setText(QStringLiteral("Soyad"));
    Cmd_Goster->setText(QStringLiteral("&Göster"));
    Cmd_Liste->setText(QStringLiteral("&Liste Al"));

    auto* kisi = new QGroupBox(Frame2);
    placeTwips(kisi, 9550, 150, 2100, 700);
    OPT_OGRENCI_GOREVLI[0] = new QRadioButton(QStringLiteral("Öğrenci"), kisi);
    placeTwips(OPT_OGRENCI_GOREVLI[0], 100, 100, 1800, 270);
    OPT_OGRENCI_GOREVLI[1] = new QRadioButton(QStringLiteral("Görevli"), kisi);
    placeTwips(OPT_OGRENCI_GOREVLI[1], 100, 380, 1800, 270);
    // Set before the toggled handler is connected, and students are the starting case, so the two
    // picker buttons keep the state the base gave them.
    OPT_OGRENCI_GOREVLI[0]->setChecked(true);
    auto* lblAy = new QLabel(QStringLiteral(" Yemek Fiş Ayı "), Frame2);
    placeTwips(lblAy, 9550, 900, 2100, 270);
    cmb_YIL_AY = new QComboBox(Frame2);
    placeTwips(cmb_YIL_AY, 9550, 1180, 2100, 330);
    cmb_YIL_AY->addItems(OkulYiliAyListesi(core::oturum().OgretimYili));
    cmb_YIL_AY->setCurrentIndex(AyListesiIndeksi(sys::clock().today()));

    // Staff have no boarding number to pick.
    connect(OPT_OGRENCI_GOREVLI[1], &QRadioButton::toggled, this, [this](bool gorevli) {
        Cmd_Bas_Goster->setEnabled(!gorevli);
        Cmd_Bit_Goster->setEnabled(!gorevli);
    });
    // The base has already connected this button. Left in place, its slot would run on the same
    // click as Goster and load students even when staff are chosen.
    disconnect(Cmd_Goster, &QPushButton::clicked, this, &BelgeListeFormu::Cmd_Goster_Click);
    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_YemekFisi::Goster);
}

void Frm_YemekFisi::ogretmen_yukle()
{
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("ogretmen_yukle"), [&] {
        db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        // Rows are added through the tick helper rather than straight into the grid, so that staff
        // rows are ticked like the students.
        for (const QStringList& s : YemekFisiGorevlileri(v)) isaretler().satirEkle(s);
    });
}

void Frm_YemekFisi::Goster()
{
    if (!OPT_OGRENCI_GOREVLI[1]->isChecked()) {
        // The base handler does the whole job for students, hence the return before the staff
        // part.
        Cmd_Goster_Click();
        return;
    }
    ogretmen_yukle();
    // Maps the order option to a grid column: number gives 2, first name 4, and otherwise surname
    // 5. Column 3 is passed over because it holds the joined name.
    Spread_Sort(opNumara->isChecked() ? 2 : opAd->isChecked() ? 4 : 5);
}

void Frm_YemekFisi::ListeAl()
{
    // The month goes in as text for printing; it has no part in choosing the rows.
    auto r = rpt::make<YemekFisiRaporu>(izgara(), cmb_YIL_AY->currentText());
    rpt::showReport(*r, this);
}

}  // namespace documents
