/*
 * Lists study-hall absences for a range of boarding numbers in a grid and prints from that grid.
 * The constructor builds the controls and opens the year file once into dosya_, which the listing
 * and the yearly sheet then share. EtutListesiniDoldur has to run before a print button does
 * anything: ListeRaporu lays out the visible grid, while SenelikRapor first derives the viewless
 * grid sp1_ from it. Both return null on an empty list, and the click handlers then show nothing.
 */
#include "attendance/ui/frmEtutDevamsizlikListesi.h"

#include "attendance/DevamDeposu.h"
#include "attendance/EtutDevamAylikRaporu.h"
#include "attendance/EtutDevamListesi.h"
#include "attendance/EtutDevamListesiRaporu.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace attendance {

frmEtutDevamsizlikListesi::frmEtutDevamsizlikListesi(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum)), sp1_(std::make_unique<grid::Grid>())
{
    setObjectName(QStringLiteral("frmEtutDevamsizlikListesi"));
    setWindowTitle(QStringLiteral("Etüt Devamsızlık Listesi"));
    setClientSizeTwips(15180, 8640);

    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
        return e;
    };
    // Boarding numbers are whole numbers: the boxes take digits only.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    etiket(this, QStringLiteral(" Başlangıç Konaklik No"), 120, 160, 2100);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setValidator(rakam);
    placeTwips(Text2, 2280, 120, 1200, 315);
    etiket(this, QStringLiteral(" Bitiş Konaklik No"), 120, 560, 2100);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setValidator(rakam);
    placeTwips(Text1, 2280, 520, 1200, 315);

    Cmd_Goster = new QPushButton(QStringLiteral("Öğrencileri Listele"), this);
    placeTwips(Cmd_Goster, 3720, 100, 2200, 735);

    auto* aciklama = new QGroupBox(QStringLiteral("Etüt Devamsızlık Açıklama"), this);
    placeTwips(aciklama, 6120, 0, 8940, 900);
    const char* turler[8] = {"(Y)-Yok",   "(İ)-İzinli", "(R)-Raporlu", "(H)-Hasta",
                             "(S)-Sevkli", "(G)-Geç",    "(N)-Nöbetçi", "(D)-Dershane"};
    // Captions run four to a row. Index 5, "(G)-Geç", gets column 1 and row 1, so it sits at 120 +
    // 1850 = 1970 twips across and 260 + 300 = 560 down.
    for (int i = 0; i < 8; ++i)
        etiket(aciklama, QString::fromUtf8(turler[i]), 120 + (i % 4) * 1850, 260 + (i / 4) * 300, 1800);

    SprOgrenciler = new grid::GridView(this);
    SprOgrenciler->setObjectName(QStringLiteral("SprOgrenciler"));
    // As wide as a 1024 pixel screen allows: a long name shows whole.
    placeTwips(SprOgrenciler, 120, 1020, 14940, 6840);
    // liste() dereferences SprOgrenciler, so the view must exist before this line.
    grid::Grid& g = liste();
    EtutListeGridiniHazirla(g);
    // The array counts from 0 and the grid columns from 1: column 3 takes genislikler[2], 16.
    const double genislikler[12] = {5, 5, 16, 6, 6, 9, 7.5, 7.5, 7.5, 7.5, 6, 32};
    for (int c = 1; c <= 12; ++c)
        g.setColWidth(c, genislikler[c - 1]);

    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(cmdListeAl, 120, 7980, 1800, 500);
    Command1 = new QPushButton(QStringLiteral("Senelik Etüt Devamsızlık Listesi"), this);
    placeTwips(Command1, 2040, 7980, 3600, 500);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cmdCikis, 13260, 7980, 1800, 500);
    setEscapeButton(cmdCikis);

    forms::installEnterNavigation({Text2, Text1});
    connect(Cmd_Goster, &QPushButton::clicked, this, &frmEtutDevamsizlikListesi::EtutListesiniDoldur);
    connect(cmdListeAl, &QPushButton::clicked, this, &frmEtutDevamsizlikListesi::cmdListeAl_Click);
    connect(Command1, &QPushButton::clicked, this, &frmEtutDevamsizlikListesi::Command1_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    core::KomutCalistir(QStringLiteral("Form_Load"), [this] { dosya_ = DevamDeposu::KonaklikDosyasi(); });
}

// Defined here because the header only forward-declares grid::Grid, and unique_ptr needs the
// complete type to delete it.
frmEtutDevamsizlikListesi::~frmEtutDevamsizlikListesi() = default;

grid::Grid& frmEtutDevamsizlikListesi::liste() const
{
    return *SprOgrenciler->grid();
}

void frmEtutDevamsizlikListesi::EtutListesiniDoldur()
{
    grid::Grid& g = liste();
    // Emptied before the file check, so lines of an earlier range cannot stay on screen or be
    // printed when the file is not open.
    g.setMaxRows(0);
    if (!dosya_.isOpen())
        return;
    // -1 stands for "no count came back". Only a finished read that returns 0 leads to the "no
    // records" message; a failed one does not.
    int okunan = -1;
    // Text2 holds the start and Text1 the end, the reverse of what their numbers suggest.
    const EtutAraligi aralik{AralikSiniri(Text2->text()), AralikSiniri(Text1->text())};
    const bool tamam = core::KomutCalistir(QStringLiteral("EtutListesiniDoldur"), [&] {
        forms::Hourglass kum;
        // The attendance:: prefix is required: without it the name finds this member function
        // instead of the free one that reads the file.
        okunan = attendance::EtutListesiniDoldur(dosya_, aralik, core::oturum().OgretimYili, g);
    });
    if (tamam && okunan == 0)
        sys::msgBox(QStringLiteral("Listelenecek kayit bulunamadi"), sys::vbOKOnly | sys::vbInformation,
                    QStringLiteral("Uyarı"), this);
    if (g.maxRows() > 0)
        g.setActiveCell(1, 1);
}

std::unique_ptr<EtutDevamListesiRaporu> frmEtutDevamsizlikListesi::ListeRaporu()
{
    if (liste().maxRows() < 1)
        return nullptr;
    return rpt::make<EtutDevamListesiRaporu>(liste());
}

std::unique_ptr<EtutDevamAylikRaporu> frmEtutDevamsizlikListesi::SenelikRapor()
{
    // The sheet always reflects the list as it stands now.
    SenelikCizelgeyiKur(liste(), *sp1_);
    // Tested after the rebuild, so sp1_ goes through SenelikCizelgeyiKur even when the list is
    // empty.
    if (liste().maxRows() < 1)
        return nullptr;
    return rpt::make<EtutDevamAylikRaporu>(*sp1_, dosya_);
}

void frmEtutDevamsizlikListesi::cmdListeAl_Click()
{
    if (auto r = ListeRaporu())
        rpt::showReport(*r, this);
}

void frmEtutDevamsizlikListesi::Command1_Click()
{
    if (auto r = SenelikRapor())
        rpt::showReport(*r, this);
}

}  // namespace attendance
