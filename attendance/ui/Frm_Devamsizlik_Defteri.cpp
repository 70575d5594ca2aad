/*
 * Lets the user choose students by class, place and number range, mark them in a grid and open the
 * monthly register as a report. ogrencileri_yukle turns the filter fields into a DefterFiltresi
 * and refills the grid; changing a filter alone leaves the listed rows as they are, except for the
 * page-break box, which reloads. Column 1 holds the mark of a row as "1" or "0", switched by a
 * click or for all rows by Command3. ListeAl gets its report from RaporHazirla, which works from
 * the grid as it stands and adds the month and the half of the month.
 */
#include "attendance/ui/Frm_Devamsizlik_Defteri.h"

#include "attendance/DefterOgrencileri.h"
#include "attendance/DevamDeposu.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "rooms/OdaListesi.h"
#include "rooms/OnayVeSecim.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

namespace {

// Object name and key of this list in both rooms calls, which must receive the same text. It is
// spelled with a dotless ı, unlike the class name.
const QString kListe = QStringLiteral("Frm_Devamsızlık_Defteri");
const QString kIsaretsiz = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
const QString kIsaretli = QStringLiteral("Tüm Öğrenciler İş&aretli");

}  // namespace

// dugum is moved into dugum_ before the body runs, so the code below has to use the member.
Frm_Devamsizlik_Defteri::Frm_Devamsizlik_Defteri(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum)), dosya_(DevamDeposu::ArsivModuDosyasi())
{
    setObjectName(kListe);
    setWindowTitle(QStringLiteral("Aylık Devamsızlık Listesi"));
    setClientSizeTwips(12240, 8400);
    auto yaz = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
    };

    auto* Frame3 = new QGroupBox(QStringLiteral("Ayı Seçiniz"), this);
    placeTwips(Frame3, 120, 60, 2400, 700);
    Ay = new QComboBox(Frame3);
    // The order is part of the data: the index goes to the report as the month, 0 for September to
    // 11 for August, and the preselection at the end of the constructor counts the same way.
    Ay->addItems({"EYLÜL", "EKİM", "KASIM", "ARALIK", "OCAK", "ŞUBAT", "MART", "NİSAN", "MAYIS", "HAZİRAN", "TEMMUZ",
                  "AĞUSTOS"});
    placeTwips(Ay, 120, 280, 2160, 315);
    auto* Frame4 = new QGroupBox(QStringLiteral("İşlem Yılı"), this);
    placeTwips(Frame4, 120, 820, 2400, 640);
    yaz(Frame4, core::oturum().OgretimYili, 120, 280, 2160);

    yaz(this, QStringLiteral(" Sınıfı Seçiniz"), 2700, 120, 1500);
    Sinif = new QComboBox(this);
    placeTwips(Sinif, 4260, 80, 1800, 315);
    const char* yerler[] = {" Bina No", " Kat No", " Oda No"};
    for (int i = 0; i < 3; ++i) {
        yaz(this, QString::fromUtf8(yerler[i]), 2700, 520 + i * 400, 1500);
        cmb_binano_katno[i] = new QComboBox(this);
        // Since these boxes can be edited, the filter uses whatever text stands in them, also one
        // that is not in the list.
        cmb_binano_katno[i]->setEditable(true);
        placeTwips(cmb_binano_katno[i], 4260, 480 + i * 400, 1800, 315);
    }
    yaz(this, QStringLiteral(" Başlangıç Kons. No"), 6300, 120, 1800);
    w_baslangic = new QLineEdit(this);
    w_baslangic->setMaxLength(20);
    placeTwips(w_baslangic, 8160, 80, 1300, 315);
    yaz(this, QStringLiteral(" Bitiş Kons. No "), 6300, 520, 1800);
    w_bitis = new QLineEdit(this);
    w_bitis->setMaxLength(20);
    placeTwips(w_bitis, 8160, 480, 1300, 315);
    auto* Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bas_Goster, 9600, 60, 2400, 360);
    auto* Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bit_Goster, 9600, 460, 2400, 360);
    auto* Cmd_Goster = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
    placeTwips(Cmd_Goster, 8160, 960, 2000, 420);

    auto* Frame5 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(Frame5, 120, 1640, 7800, 6640);  // below the room label
    vaSpread2 = new grid::GridView(Frame5);
    placeTwips(vaSpread2, 120, 260, 7560, 5800);
    DefterGridiniHazirla(izgara());
    Command3 = new QPushButton(Frame5);
    forms::makeTwoWay(Command3, kIsaretsiz, kIsaretli + QStringLiteral("  "));
    placeTwips(Command3, 120, 6140, 3000, 440);

    ChkSayfaBasi = new QCheckBox(QStringLiteral("Oda Değiştikçe Sayfa Başı Yapılsın"), this);
    placeTwips(ChkSayfaBasi, 8100, 1600, 4000, 300);
    auto* Command6 = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(Command6, 8100, 2000, 2000, 420);
    Frame7 = new QGroupBox(this);
    placeTwips(Frame7, 8100, 2520, 3900, 900);
    Option1 = new QRadioButton(QStringLiteral("İlk On Beş Gün"), Frame7);
    placeTwips(Option1, 120, 120, 3600, 300);
    Option2 = new QRadioButton(QStringLiteral("Diğer Günler"), Frame7);
    placeTwips(Option2, 120, 480, 3600, 300);
    Option1->setChecked(true);
    auto* Frame6 = new QGroupBox(QStringLiteral("Sıralama"), this);
    placeTwips(Frame6, 8100, 3540, 3900, 1300);
    opNumara = new QRadioButton(QStringLiteral("Konaklik Numaraya Göre"), Frame6);
    placeTwips(opNumara, 120, 280, 3600, 300);
    opSoyad = new QRadioButton(QStringLiteral("Soyada Göre"), Frame6);
    placeTwips(opSoyad, 120, 600, 3600, 300);
    opAd = new QRadioButton(QStringLiteral("Ada Göre"), Frame6);
    placeTwips(opAd, 120, 920, 3600, 300);
    opNumara->setChecked(true);
    auto* Command2 = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(Command2, 8100, 7200, 1800, 600);
    auto* Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 10080, 7200, 1800, 600);

    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_Devamsizlik_Defteri::ogrencileri_yukle);
    // The page-break choice is part of the student filter, so a click lists the students again.
    // Marks changed by hand are lost in the reload.
    connect(ChkSayfaBasi, &QCheckBox::clicked, this, &Frm_Devamsizlik_Defteri::ogrencileri_yukle);
    // Each change of the first number is copied to the second, so typing 120 gives a range from
    // 120 to 120. For a wider range the second box is filled last, because a later edit of the
    // first overwrites it.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) { w_bitis->setText(t); });
    auto sec = [this](QLineEdit* kutu) {
        // Zero means that no student was chosen; the box then keeps its number.
        const qint64 no = rooms::OgrenciSec(this);
        if (no != 0) kutu->setText(QString::number(no));
    };
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this, sec] { sec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this, sec] { sec(w_bitis); });
    // activated comes from a choice by the user and not from filling the box in code, so the lists
    // filled here do not set off the next handler.
    connect(cmb_binano_katno[0], &QComboBox::activated, this, [this] {
        // Floors and rooms belong to the building chosen before, so both go before the new floors
        // are read.
        cmb_binano_katno[1]->clear();
        cmb_binano_katno[2]->clear();
        core::KomutCalistir(QStringLiteral("Secondcombo"), [this] {
            cmb_binano_katno[1]->addItems(DefterKatlari(dosya_, cmb_binano_katno[0]->currentText()));
            // Qt selects the first item added to an empty combo box. Without this reset, the first
            // floor would silently become part of the filter.
            cmb_binano_katno[1]->setCurrentIndex(-1);
        });
        cmb_binano_katno[2]->setFocus();
    });
    connect(cmb_binano_katno[1], &QComboBox::activated, this, [this] {
        // The rooms depend on building and floor together, so a new floor makes the old room list
        // invalid.
        cmb_binano_katno[2]->clear();
        core::KomutCalistir(QStringLiteral("ThirdCombo"), [this] {
            cmb_binano_katno[2]->addItems(
                DefterOdalari(dosya_, cmb_binano_katno[0]->currentText(), cmb_binano_katno[1]->currentText()));
            cmb_binano_katno[2]->setCurrentIndex(-1);
        });
        cmb_binano_katno[0]->setFocus();
    });
    connect(cmb_binano_katno[2], &QComboBox::activated, this, [this] { vaSpread2->setFocus(); });
    connect(&izgara(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Clicks outside the student rows, such as on the header, change nothing.
        if (e->row < 1 || e->row > izgara().maxRows()) return;
        if (e->toggledCheck) return;  // the tick cell flipped itself
        // A click in another column switches the mark too. An empty cell counts as unmarked and
        // becomes "1".
        izgara().setText(e->row, 1, izgara().text(e->row, 1) == QLatin1String("1") ? QStringLiteral("0")
                                                                                     : QStringLiteral("1"));
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        grid::Grid& g = izgara();
        // Leaves before the button is turned, so its caption does not change when there are no
        // rows to mark.
        if (g.maxRows() < 1) return;
        // One value is worked out from the button and written to all rows, whatever marks were set
        // one by one before.
        const bool hepsi = !forms::turnTwoWay(Command3);
        for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, hepsi ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(Command6, &QPushButton::clicked, this, [this] { rooms::OnayDialogu(this, dugum_, kListe, 3); });
    connect(Command2, &QPushButton::clicked, this, &Frm_Devamsizlik_Defteri::ListeAl);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    setEscapeButton(Cmd_Cikis);

    // September is index 0: month m sits at m + 3, less 12 past December.
    const int m = sys::clock().today().month();
    // September gives 12 and so index 0, December 15 and index 3; January gives 4 and August 11,
    // both without the subtraction.
    Ay->setCurrentIndex(m + 3 >= 12 ? m + 3 - 12 : m + 3);
    // In full-day mode the choice of half is hidden, but Option1 stays checked and is still handed
    // on; the report gets TamGun beside it.
    Frame7->setVisible(!core::oturum().TamGun);
    core::KomutCalistir(QStringLiteral("firstcombo"), [this] {
        // The blank first entry is what stands selected at the start, and it lets the user return
        // to no class after picking one.
        Sinif->addItem(QString());
        Sinif->addItems(DefterSiniflari(dosya_));
        cmb_binano_katno[0]->addItems(DefterBinalari(dosya_));
        cmb_binano_katno[0]->setCurrentIndex(-1);
    });
    rooms::OnaylariHazirla(dugum_, kListe, 3);
    Cmd_Bit_Goster->setFocus();
}

Frm_Devamsizlik_Defteri::~Frm_Devamsizlik_Defteri() = default;

grid::Grid& Frm_Devamsizlik_Defteri::izgara() const { return *vaSpread2->grid(); }

void Frm_Devamsizlik_Defteri::ogrencileri_yukle()
{
    // The grid is emptied before the query, so a load that fails leaves no students from the
    // earlier filter, and RaporHazirla then returns null.
    izgara().setMaxRows(0);
    DefterFiltresi f;
    f.bina = cmb_binano_katno[0]->currentText();
    f.kat = cmb_binano_katno[1]->currentText();
    f.oda = cmb_binano_katno[2]->currentText();
    f.sinif = Sinif->currentText();
    f.baslangic = rooms::SinirOku(w_baslangic->text());
    f.bitis = rooms::SinirOku(w_bitis->text());
    f.sayfaBasi = ChkSayfaBasi->isChecked();
    // Number order is also the fallback when neither of the other two buttons is checked.
    f.sira = opSoyad->isChecked() ? DefterSirasi::Soyad : opAd->isChecked() ? DefterSirasi::Ad : DefterSirasi::Numara;
    core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [&] { DefterOgrencileriniYaz(izgara(), dosya_, f); });
}

std::unique_ptr<DevamsizlikDefteriRaporu> Frm_Devamsizlik_Defteri::RaporHazirla()
{
    // The member is updated even when there is no report to build.
    IlkOnBesGun = Option1->isChecked();
    // An empty grid gives a null pointer, which ListeAl takes as nothing to show.
    if (izgara().maxRows() < 1) return nullptr;
    // The month and the half are read here and are not part of the student filter, so the user can
    // change them and print again without reloading the list or losing marks.
    return rpt::make<DevamsizlikDefteriRaporu>(
        izgara(),
        DefterSecimi{Ay->currentIndex(), Ay->currentText(), ChkSayfaBasi->isChecked(), IlkOnBesGun,
                     core::oturum().TamGun},
        dosya_);
}

void Frm_Devamsizlik_Defteri::ListeAl()
{
    // r owns the report and destroys it when this method returns, so it has to outlive the
    // showReport call.
    auto r = RaporHazirla();
    if (r) rpt::showReport(*r, this);
}

}  // namespace attendance
