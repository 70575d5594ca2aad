/*
 * Lists the students of the ticked classes in two steps: SiniflariDoldur fills the class grid from
 * the constructor, and OgrencileriTopla later reads the students of the ticked rows into the
 * second grid and returns a report over it. Each step opens the year file itself, for its own read
 * only. The collection's outcome travels as a Toplama value, and only Tamam leads to a report.
 */
#include "documents/ui/frm_sinifaGore_ogrenci_listesi.h"

#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "documents/SiniflaraGoreOgrenciListesiRaporu.h"
#include "documents/SinifListesi.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QGroupBox>
#include <QPushButton>

namespace documents {

frm_sinifaGore_ogrenci_listesi::frm_sinifaGore_ogrenci_listesi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("frm_sinifaGore_ogrenci_listesi"));
    setWindowTitle(QStringLiteral("Sınıfa Göre Öğrenci Listesi"));
    setClientSizeTwips(11400, 6900);

    Frame5 = new QGroupBox(QStringLiteral("Sınıflar"), this);
    placeTwips(Frame5, 120, 60, 2700, 6720);
    vaSpread2 = new grid::GridView(Frame5);
    placeTwips(vaSpread2, 120, 260, 2460, 4700);
    Command3 = new QPushButton(Frame5);
    forms::setKeptCaption(Command3, kTumuIsaretsiz);
    placeTwips(Command3, 120, 5060, 2460, 420);
    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), Frame5);
    placeTwips(cmdListeAl, 120, 5540, 2460, 420);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), Frame5);
    placeTwips(cmdCikis, 120, 6020, 2460, 420);
    vaSpread1 = new grid::GridView(this);
    placeTwips(vaSpread1, 2940, 140, 8340, 6640);
    setEscapeButton(cmdCikis);

    // Both grids are prepared before SiniflariDoldur writes the first rows.
    SinifGridiniHazirla(siniflar());
    OgrenciGridiniHazirla(ogrenciler());
    connect(Command3, &QPushButton::clicked, this, &frm_sinifaGore_ogrenci_listesi::Command3_Click);
    connect(cmdListeAl, &QPushButton::clicked, this, &frm_sinifaGore_ogrenci_listesi::cmdListeAl_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    SiniflariDoldur();
}

frm_sinifaGore_ogrenci_listesi::~frm_sinifaGore_ogrenci_listesi() = default;

grid::Grid& frm_sinifaGore_ogrenci_listesi::siniflar() const { return *vaSpread2->grid(); }
grid::Grid& frm_sinifaGore_ogrenci_listesi::ogrenciler() const { return *vaSpread1->grid(); }

void frm_sinifaGore_ogrenci_listesi::SiniflariDoldur()
{
    forms::Hourglass kum;
    siniflar().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Siniflari Doldur"), [this] {
        // Always the normal year file, whatever the archive mode.
        db::Database v = core::YilVeritabaniAc(QString());
        SiniflariGrideYaz(siniflar(), Siniflar(v));
    });
}

void frm_sinifaGore_ogrenci_listesi::Command3_Click()
{
    // The caption kept on the button is also the state of the toggle: it tells TumunuIsaretle
    // which way to go, and the caption that comes back is stored for the next click.
    forms::setKeptCaption(Command3, TumunuIsaretle(siniflar(), forms::keptCaption(Command3)));
}

std::unique_ptr<SiniflaraGoreOgrenciListesiRaporu> frm_sinifaGore_ogrenci_listesi::OgrencileriTopla()
{
    // Starts as Kesildi, so an error that ends the command before the assignment counts as an
    // interrupted collection and gives no report.
    Toplama sonuc = Toplama::Kesildi;
    {
        // The block destroys the hourglass before the message box below can open.
        forms::Hourglass kum;
        core::KomutCalistir(QStringLiteral("Liste Al"), [&] {
            db::Database v = core::YilVeritabaniAc(QString());
            // The qualifier is needed: the bare name would find this class's own method, which
            // takes no arguments.
            sonuc = documents::OgrencileriTopla(v, siniflar(), ogrenciler());
        });
    }
    if (sonuc == Toplama::SinifSecilmedi) {
        // Students of an earlier collection go, since no class is ticked for them now.
        ogrenciler().setMaxRows(0);
        sys::msgBox(QStringLiteral("Lütfen Sınıf Seçiniz"), sys::vbOKOnly | sys::vbExclamation,
                    QStringLiteral("Açıklama"), this);
        return nullptr;
    }
    // After an error box the rows read so far stay on the screen, but an
    // incomplete list is not printed.
    if (sonuc != Toplama::Tamam) return nullptr;
    return rpt::make<SiniflaraGoreOgrenciListesiRaporu>(ogrenciler());
}

void frm_sinifaGore_ogrenci_listesi::cmdListeAl_Click()
{
    if (auto r = OgrencileriTopla()) rpt::showReport(*r, this);
}

}  // namespace documents
