/*
 * Lists the students of one gender in a grid and builds the printed sheet from that same grid. The
 * constructor adds two radio buttons to the inherited criteria frame; a click on either refills
 * the grid through ListeyiDoldur. Rapor takes the grid as it stands and adds the school name and
 * today's date.
 */
#include "documents/ui/Frm_OgrenciCinsiyetListesi.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "documents/OgrenciListesi.h"
#include "documents/OgrenciListesiRaporu.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"

#include <QGroupBox>
#include <QRadioButton>

namespace documents {

Frm_OgrenciCinsiyetListesi::Frm_OgrenciCinsiyetListesi(QString dugum, QWidget* parent)
    : OgrenciListeCercevesi(std::move(dugum), parent, QStringLiteral("Frm_OgrenciCinsiyetListesi"),
                            QStringLiteral("Cinsiyete Göre Öğrenci Listesi"))
{
    OptErkek = new QRadioButton(QStringLiteral("Erkek Öğrencileri Listele"), frRaporKriter);
    placeTwips(OptErkek, 240, 300, 3600, 315);
    OptKiz = new QRadioButton(QStringLiteral("Kız Öğrencileri Listele"), frRaporKriter);
    placeTwips(OptKiz, 4080, 300, 3600, 315);
    OptErkek->setChecked(true);
    CinsiyetListesiGridiniHazirla(izgara());
    // The clicked signal comes from the user only; setChecked above does not send it, so the
    // default choice starts no fill by itself.
    for (QRadioButton* o : {OptErkek, OptKiz})
        connect(o, &QRadioButton::clicked, this, [this] { ListeyiDoldur(); });
    ac();
}

void Frm_OgrenciCinsiyetListesi::ListeyiDoldur()
{
    // Emptied before anything can return or fail, so rows of the former gender never stay under
    // the new choice.
    izgara().setMaxRows(0);
    const QString cinsiyet =
        OptErkek->isChecked() ? QStringLiteral("E") : OptKiz->isChecked() ? QStringLiteral("K") : QString();
    if (cinsiyet.isEmpty())
        return;
    forms::Hourglass kum;
    core::KomutCalistir(QStringLiteral("ListeyiDoldur"), [&] {
        // Opened inside the command and local to it, so the database object is gone once the fill
        // ends.
        db::Database v = Dosya();
        CinsiyetListesiniDoldur(v, izgara(), cinsiyet);
    });
}

std::unique_ptr<rpt::Report> Frm_OgrenciCinsiyetListesi::Rapor()
{
    return rpt::make<OgrenciCinsiyetListesiRaporu>(izgara(), core::oturum().OkulIsmi,
                                                   core::TarihMetni(sys::clock().today()));
}

}  // namespace documents
