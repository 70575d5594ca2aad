/*
 * Builds a list of students from the ticked classes and hands it to the yearly attendance report.
 * The constructor fills the class grid through SinifYukle; a class tick or a button leads to
 * Goster, which reloads the student grid with ogrencileri_yukle and orders it with Spread_Sort.
 * RaporHazirla then copies the student rows as they stand, ticks and order included, so the grid
 * itself carries the user's choices from step to step. Two flags steer this: sinifSecili_ tells
 * Goster whether an empty result needs a message, and mesgul_ keeps a bulk tick from reloading on
 * single ticks.
 */
#include "attendance/ui/Lst_DevamDefteri.h"

#include "attendance/DevamDefteriRaporu.h"
#include "core/Programlar.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/ColumnFit.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace attendance {

Lst_DevamDefteri::Lst_DevamDefteri(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Lst_DevamDefteri"));
    setWindowTitle(core::BaslikaSurumEkle(QStringLiteral("Yıllık Devamsızlık Listesi")));
    setClientSizeTwips(11400, 7800);

    auto* Frame2 = new QGroupBox(QStringLiteral("Sınıflar"), this);
    placeTwips(Frame2, 120, 60, 3600, 6900);
    siniflar_ = new grid::GridView(Frame2);
    placeTwips(siniflar_, 120, 300, 3360, 5760);
    Command4 = new QPushButton(Frame2);
    forms::makeTwoWay(Command4, QStringLiteral("Tü&mü İşaretli  "), QStringLiteral("Tü&mü İşaretsiz"));
    Command4->setText(QStringLiteral("Tü&mü İşaretli"));  // the blanks come with the first turn back
    placeTwips(Command4, 120, 6180, 1620, 480);
    Command5 = new QPushButton(QStringLiteral("&Göster"), Frame2);
    placeTwips(Command5, 1860, 6180, 1620, 480);

    auto* Frame5 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(Frame5, 3840, 60, 7440, 5220);
    ogrenciler_ = new grid::GridView(Frame5);
    placeTwips(ogrenciler_, 120, 300, 7200, 4260);
    Command3 = new QPushButton(Frame5);
    forms::makeTwoWay(Command3, QStringLiteral("&Tüm Öğrenciler İşaretsiz"), QStringLiteral("&Tüm Öğrenciler İşaretli  "));
    placeTwips(Command3, 120, 4620, 3000, 480);

    auto* Frame3 = new QGroupBox(QStringLiteral("Sıralama"), this);
    placeTwips(Frame3, 3840, 5340, 3600, 1620);
    chkSinif = new QCheckBox(QStringLiteral("Sınıf Bazında"), Frame3);
    placeTwips(chkSinif, 120, 270, 3000, 285);
    opNumara = new QRadioButton(QStringLiteral("Numaraya Göre"), Frame3);
    placeTwips(opNumara, 120, 600, 3000, 285);
    opSoyad = new QRadioButton(QStringLiteral("Soyada Göre"), Frame3);
    placeTwips(opSoyad, 120, 900, 3000, 285);
    opAd = new QRadioButton(QStringLiteral("Ada Göre"), Frame3);
    placeTwips(opAd, 120, 1200, 3000, 285);

    auto* Frame4 = new QGroupBox(this);
    placeTwips(Frame4, 7560, 5340, 3720, 720);
    auto* lbl = new QLabel(QStringLiteral(" Liste Tarihi"), Frame4);
    placeTwips(lbl, 120, 270, 1300, 285);
    wliste_tarihi = new forms::MaskedEdit(QStringLiteral("##.##.####"), Frame4);
    wliste_tarihi->setToolTip(QStringLiteral("Tarihi gun-ay-yıl olaraka giriniz ( 01091997 gibi )"));
    placeTwips(wliste_tarihi, 1500, 240, 1800, 315);

    auto* Frame1 = new QGroupBox(this);
    placeTwips(Frame1, 7560, 6120, 3720, 840);
    chkA4 = new QCheckBox(QStringLiteral("A4 Liste Çıksın"), Frame1);
    placeTwips(chkA4, 120, 300, 1900, 285);
    Command2 = new QPushButton(QStringLiteral("&Liste Al"), Frame1);
    placeTwips(Command2, 2100, 210, 1500, 480);

    Command1 = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Command1, 9780, 7140, 1500, 480);
    setEscapeButton(Command1);

    grid::Grid& s = vaSpread1();
    s.setMaxCols(3);
    s.setMaxRows(0);
    const char* sb[] = {"Seçim", "Sınıf", "Sınıf Öğretmeni"};
    const double sg[] = {7.12, 26.25, 0};
    for (int c = 1; c <= 3; ++c) {
        s.setText(0, c, QString::fromUtf8(sb[c - 1]));
        s.setColWidth(c, sg[c - 1]);
        // Column 1 stays unlocked because it holds the tick; the text columns are for reading
        // only.
        if (c > 1) s.setLocked(-1, c, true);
    }
    s.setKind(-1, 1, grid::CellKind::Check);
    // Column 3 has a heading but SinifYukle puts no data in it, so it is kept out of view.
    s.setColHidden(3, true);
    grid::fitColumnsToView(*siniflar_, 2);  // both columns shown, the class column giving the room
    grid::Grid& o = vaSpread2();
    o.setMaxCols(5);
    o.setMaxRows(0);
    const char* ob[] = {"Seçim", "No'su", "Öğrenci Adı", "Öğrenci Soyadı", "Sınıfı"};
    const double og[] = {5.5, 5.9, 19, 19, 5.5};
    for (int c = 1; c <= 5; ++c) {
        o.setText(0, c, QString::fromUtf8(ob[c - 1]));
        o.setColWidth(c, og[c - 1]);
        if (c > 1) o.setLocked(-1, c, true);
    }
    o.setKind(-1, 1, grid::CellKind::Check);
    // The student number is kept as an integer cell, in line with the numeric comparison
    // Spread_Sort uses for this column.
    o.setKind(-1, 2, grid::CellKind::Integer);

    // The default choices are made before their signals are connected, so setting them does not
    // start a sort.
    chkA4->setChecked(true);
    chkSinif->setChecked(true);
    opNumara->setChecked(true);
    {
        // The block ends the hourglass as soon as the classes are loaded, before the rest of the
        // constructor runs.
        forms::Hourglass bekle;
        wliste_tarihi->setVbText(sys::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
        SinifYukle();
    }

    connect(Command5, &QPushButton::clicked, this, &Lst_DevamDefteri::Goster);
    connect(Command4, &QPushButton::clicked, this, &Lst_DevamDefteri::tumSiniflar);
    connect(Command3, &QPushButton::clicked, this, &Lst_DevamDefteri::tumOgrenciler);
    connect(Command2, &QPushButton::clicked, this, &Lst_DevamDefteri::ListeAl);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton* b : {opNumara, opSoyad, opAd})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Of the two toggled signals a switch sends, only the one from the newly chosen button
            // sorts; the class check box sorts on both of its states.
            if (on) Spread_Sort();
        });
    connect(chkSinif, &QCheckBox::toggled, this, [this] { Spread_Sort(); });
    connect(&s, &grid::Grid::buttonClicked, this, [this](int c, int, int) {
        // Ticking or unticking one class reloads the students at once. While tumSiniflar is
        // writing ticks, mesgul_ holds this back and that method calls Goster once itself.
        if (c == 1 && !mesgul_) Goster();
    });
    // A click anywhere on a student row flips its tick.
    connect(&o, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& g = vaSpread2();
        // Row 0 is the heading, and a click below the last student has no row to flip.
        if (e->row < 1 || e->row > g.maxRows()) return;
        g.setActiveCell(e->row, 1);
        if (e->toggledCheck) return;  // the tick cell flipped itself
        // Without the toggledCheck test above, a click on the tick cell would be flipped a second
        // time here and end where it began.
        g.setText(e->row, 1, g.isChecked(e->row, 1) ? QStringLiteral("0") : QStringLiteral("1"));
    });
    siniflar_->setFocus();
}

Lst_DevamDefteri::~Lst_DevamDefteri() = default;

grid::Grid& Lst_DevamDefteri::vaSpread1() const { return *siniflar_->grid(); }
grid::Grid& Lst_DevamDefteri::vaSpread2() const { return *ogrenciler_->grid(); }

// Lists each class found among the students, unticked. A failed read is reported here and not
// passed on, so the dialog still opens.
void Lst_DevamDefteri::SinifYukle()
{
    try {
        db::Database yil = core::YilVeritabaniAc();
        db::Recordset rs =
            yil.query("SELECT DISTINCT OgrenciGenel.Ogr_Sinif AS SINIF FROM OgrenciGenel ORDER BY OgrenciGenel.Ogr_Sinif");
        if (rs.eof()) return;
        grid::Grid& s = vaSpread1();
        s.setMaxRows(0);
        for (; !rs.eof(); rs.moveNext()) {
            // The grid grows by one row per record: with 4 rows present, r is 5, and the row has
            // to exist before its cells are set.
            const int r = s.maxRows() + 1;
            s.setMaxRows(r);
            s.setText(r, 1, QStringLiteral("0"));
            s.setText(r, 2, rs.fields(0).asString().trimmed());
        }
    } catch (const std::exception&) {
        sys::msgBox(QStringLiteral("Sınıflar KONAKLIK.MDB dosyasından okunamadı."), sys::vbOKOnly | sys::vbCritical,
                    sys::programTitle(), this);
    }
}

// Rebuilds the student grid from nothing for the ticked classes. Ticks the user removed earlier
// are lost, because each loaded student starts ticked.
void Lst_DevamDefteri::ogrencileri_yukle()
{
    grid::Grid& o = vaSpread2();
    o.setMaxRows(0);
    sinifSecili_ = false;
    grid::Grid& s = vaSpread1();
    try {
        db::Database yil = core::YilVeritabaniAc();
        // Two class rows may read alike (an empty class and a Null one both
        // show as empty): the students of one class text are listed once.
        QSet<QString> okunan;
        for (int r = 1; r <= s.maxRows(); ++r) {
            if (!s.isChecked(r, 1)) continue;
            // Set before the query, so that "no class ticked" and "ticked classes without
            // students" can be told apart when the grid ends up empty.
            sinifSecili_ = true;
            if (okunan.contains(s.text(r, 2))) continue;
            okunan.insert(s.text(r, 2));
            // The class text is bound as a parameter, so a quote inside it cannot break the
            // statement.
            db::Recordset rs = yil.query(
                "SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Sinif = ?",
                {s.text(r, 2)});
            for (; !rs.eof(); rs.moveNext()) {
                const int y = o.maxRows() + 1;
                o.setMaxRows(y);
                o.setText(y, 1, QStringLiteral("1"));
                // Fields 0 to 3 go to columns 2 to 5, in the order of the SELECT: number, name,
                // surname, class. Changing that order would also change what Spread_Sort and
                // RaporHazirla read.
                for (int c = 0; c < 4; ++c) o.setText(y, c + 2, rs.fields(c).asString().trimmed());
            }
        }
    } catch (const std::exception&) {
        // A failure halfway would leave some classes listed and others not; the partial list is
        // dropped.
        o.setMaxRows(0);
        sys::msgBox(QStringLiteral("Öğrenciler KONAKLIK.MDB dosyasından okunamadı."), sys::vbOKOnly | sys::vbCritical,
                    sys::programTitle(), this);
    }
}

void Lst_DevamDefteri::Spread_Sort()
{
    const int sutun = opSoyad->isChecked() ? 4 : opAd->isChecked() ? 3 : 2;
    // Numbers are compared by value, so 9 is less than 10; compared as text, "10" would come
    // before "9". Names and surnames use text comparison.
    const grid::SortKey anahtar{sutun, 1, sutun == 2 ? grid::Compare::Number : grid::Compare::Text};
    QList<grid::SortKey> anahtarlar;
    // The class key goes in first and so ranks above the chosen one: students are grouped by
    // class, then ordered by number, surname or name inside it.
    if (chkSinif->isChecked()) anahtarlar << grid::SortKey{5, 1, grid::Compare::Text};
    anahtarlar << anahtar;
    if (vaSpread2().maxRows() > 0) vaSpread2().sortAll(anahtarlar);
}

void Lst_DevamDefteri::Goster()
{
    ogrencileri_yukle();
    Spread_Sort();
    // The message appears only when at least one class was ticked; unticking the last class just
    // empties the grid quietly.
    if (vaSpread2().maxRows() == 0 && sinifSecili_)
        sys::msgBox(QStringLiteral("Seçilen Sınıflarda Uygun Öğrenci Yok"), sys::vbOKOnly, QStringLiteral("Uyarı"), this);
}

void Lst_DevamDefteri::tumSiniflar()
{
    grid::Grid& s = vaSpread1();
    forms::Hourglass bekle;
    // Stops the tick handler while the rows are written. With 20 classes the students are then
    // loaded once, by the Goster call below, and not up to 20 times.
    mesgul_ = true;
    for (QPushButton* b : {Command4, Command3, Command2}) b->setEnabled(false);
    if (s.maxRows() > 0) {
        // The button's face is read before it is turned: on its first face the click ticks the
        // classes, on the other it unticks them.
        const bool isaretle = forms::twoWayAtFirst(Command4);
        for (int r = 1; r <= s.maxRows(); ++r) s.setText(r, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
        Goster();
        // Turned only when there were rows to change, so the caption keeps matching the ticks of
        // an empty grid's next use.
        forms::turnTwoWay(Command4);
    }
    for (QPushButton* b : {Command4, Command3, Command2}) b->setEnabled(true);
    mesgul_ = false;
}

void Lst_DevamDefteri::tumOgrenciler()
{
    grid::Grid& o = vaSpread2();
    // Leaves before the button is turned, so a click on an empty grid does not change its caption.
    if (o.maxRows() == 0) return;
    const bool kaldir = forms::turnTwoWay(Command3);
    for (int r = 1; r <= o.maxRows(); ++r) o.setText(r, 1, kaldir ? QStringLiteral("0") : QStringLiteral("1"));
}

std::unique_ptr<DevamDefteriRaporu> Lst_DevamDefteri::RaporHazirla()
{
    grid::Grid& o = vaSpread2();
    if (o.maxRows() == 0) return nullptr;
    // The list date is a real date or empty; a half-typed one is refused.
    const QString tarih = wliste_tarihi->value();
    // An empty date is accepted and passed on as empty text.
    if (!tarih.isEmpty() && !core::TarihGecerlimi(tarih)) {
        sys::msgBox(QStringLiteral("Liste Tarihi geçerli bir tarih değil."), sys::vbOKOnly | sys::vbExclamation,
                    sys::programTitle(), this);
        wliste_tarihi->setFocus();
        return nullptr;
    }
    std::vector<DefterOgrencisi> liste;
    // Unticked students are copied too, with their tick as the first field. The list follows the
    // grid's current order, so the last sort carries over to the report.
    for (int r = 1; r <= o.maxRows(); ++r)
        liste.push_back({o.isChecked(r, 1), o.text(r, 2).toLongLong(), o.text(r, 3), o.text(r, 4), o.text(r, 5)});
    // The ten months run in school-year order, September to June; July and August are not in the
    // list.
    const QStringList aylar = {"Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"};
    // The report gets a freshly opened database of its own, and the student list is moved into it,
    // so liste must not be used afterwards.
    return rpt::make<DevamDefteriRaporu>(core::YilVeritabaniAc(), std::move(liste), chkA4->isChecked(), aylar, tarih);
}

void Lst_DevamDefteri::ListeAl()
{
    auto r = RaporHazirla();
    if (r) rpt::showReport(*r, this);
}

}  // namespace attendance
