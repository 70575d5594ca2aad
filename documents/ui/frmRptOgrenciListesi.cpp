/*
 * Adds two boarding-type boxes to the shared list screen and reloads its grid whenever one of them
 * is clicked. The constructor builds the boxes, prepares the grid and only then calls ac().
 * ListeyiDoldur reads both boxes anew at each load, and Rapor lays the print-out over the same
 * grid.
 */
#include "documents/ui/frmRptOgrenciListesi.h"

#include "core/Hata.h"
#include "documents/OgrenciListesi.h"
#include "documents/OgrenciListesiRaporu.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"

#include <QCheckBox>
#include <QGroupBox>

namespace documents {

frmRptOgrenciListesi::frmRptOgrenciListesi(QString dugum, QWidget* parent)
    : OgrenciListeCercevesi(std::move(dugum), parent, QStringLiteral("frmRptOgrenciListesi"),
                            QStringLiteral("Öğrenci Listesi"))
{
    chkParaliYatili = new QCheckBox(QStringLiteral("Paralı Yatılı Öğrencileri Listele"), frRaporKriter);
    placeTwips(chkParaliYatili, 240, 300, 3600, 315);
    chkParasizYatili = new QCheckBox(QStringLiteral("Parasız Yatılı Öğrencileri Listele"), frRaporKriter);
    placeTwips(chkParasizYatili, 4080, 300, 3600, 315);
    chkParaliYatili->setChecked(true);
    chkParasizYatili->setChecked(true);
    OgrenciListesiGridiniHazirla(izgara());
    // setChecked() does not emit clicked, so ticking a box from code reloads nothing.
    for (QCheckBox* k : {chkParaliYatili, chkParasizYatili})
        connect(k, &QCheckBox::clicked, this, [this] { ListeyiDoldur(); });
    ac();
}

void frmRptOgrenciListesi::ListeyiDoldur()
{
    // Emptied first, so a file that cannot be opened leaves no rows of the earlier choice.
    izgara().setMaxRows(0);
    forms::Hourglass kum;
    core::KomutCalistir(QStringLiteral("ListeyiDoldur"), [this] {
        db::Database v = Dosya();
        OgrenciListesiniDoldur(v, izgara(), chkParaliYatili->isChecked(), chkParasizYatili->isChecked());
    });
}

std::unique_ptr<rpt::Report> frmRptOgrenciListesi::Rapor() { return rpt::make<OgrenciListesiRaporu>(izgara()); }

}  // namespace documents
