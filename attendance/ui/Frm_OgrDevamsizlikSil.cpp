/*
 * Runs two button handlers over the database that DevamDeposu::KonaklikDosyasi opens. Clearing
 * passes through a fixed chain of write right, date check, student count, question and the
 * clearing itself, and a refusal or failure at one stage ends the click before the next. Fetching
 * copies the raw rows of two tables into the two grids. Both handlers open the database inside
 * core::KomutCalistir and keep it only for that run, so between clicks the form holds nothing but
 * its widgets and the node name.
 */
#include "attendance/ui/Frm_OgrDevamsizlikSil.h"

#include "attendance/DevamDeposu.h"
#include "attendance/DevamsizlikTemizleme.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace attendance {

namespace {

// Shows the rows; a table without rows leaves the grid as it was.
void GrideYaz(grid::Grid& g, const QList<QStringList>& satirlar)
{
    if (satirlar.isEmpty())
        return;
    // Drops the earlier rows before resizing, so that no old text is left beside a shorter new
    // row.
    g.setMaxRows(0);
    int kolon = 0;
    // Rows may differ in length and the widest sets the column count: rows of 3 and 5 cells give 5
    // columns, and the last two cells of the shorter row are not written.
    for (const QStringList& s : satirlar)
        kolon = std::max(kolon, int(s.size()));
    g.setMaxCols(kolon);
    g.setMaxRows(int(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r)
        for (int c = 0; c < satirlar[r].size(); ++c)
            g.setText(r + 1, c + 1, satirlar[r][c]);
}

}  // namespace

// Places the widgets at fixed twips positions. The date boxes get their proposals from the
// session's school year once, here, whereas clearing reads the year again at the click.
Frm_OgrDevamsizlikSil::Frm_OgrDevamsizlikSil(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_OgrDevamsizlikSil"));
    setWindowTitle(QStringLiteral("Öğrenci Devamszılıkları Sil"));
    setClientSizeTwips(11400, 7800);
    const TemizlemeKutulari k = VarsayilanKutular(core::oturum().OgretimYili);
    auto kutu = [this](const QString& ad, const QString& metin, double l, double t, double w, int uzunluk) {
        auto* e = new QLineEdit(metin, this);
        e->setObjectName(ad);
        // Limits only the length, 2 characters for day and month and 4 for the year; whether the
        // text makes a date is decided by TemizlemeTarihleriniOku.
        e->setMaxLength(uzunluk);
        placeTwips(e, l, t, w, 315);
        return e;
    };
    Label5 = new QLabel(QStringLiteral("Başlangıç :"), this);
    placeTwips(Label5, 120, 180, 1000, 300);
    TxtBasGun = kutu(QStringLiteral("TxtBasGun"), k.basGun, 1140, 120, 420, 2);
    TxtBasAy = kutu(QStringLiteral("TxtBasAy"), k.basAy, 1620, 120, 420, 2);
    TxtBasYil = kutu(QStringLiteral("TxtBasYil"), k.basYil, 2100, 120, 700, 4);
    Label6 = new QLabel(QStringLiteral("Bitiş :"), this);
    placeTwips(Label6, 120, 580, 1000, 300);
    TxtBitGun = kutu(QStringLiteral("TxtBitGun"), k.bitGun, 1140, 520, 420, 2);
    TxtBitAy = kutu(QStringLiteral("TxtBitAy"), k.bitAy, 1620, 520, 420, 2);
    TxtBitYil = kutu(QStringLiteral("TxtBitYil"), k.bitYil, 2100, 520, 700, 4);
    CmdDevTemizle = new QPushButton(QStringLiteral("Devamsızlık Temizle"), this);
    placeTwips(CmdDevTemizle, 3060, 100, 2200, 420);
    CmdDevamsizlikGetir = new QPushButton(QStringLiteral("Devamsızlık Getir"), this);
    placeTwips(CmdDevamsizlikGetir, 3060, 560, 2200, 420);
    pb1 = new QProgressBar(this);
    pb1->setTextVisible(false);
    placeTwips(pb1, 5520, 160, 5700, 240);
    pb2 = new QProgressBar(this);
    pb2->setTextVisible(false);
    placeTwips(pb2, 5520, 620, 5700, 240);
    pb2->hide();
    Label1 = new QLabel(QStringLiteral("Etüt Devamsızlıkları"), this);
    placeTwips(Label1, 120, 1140, 5400, 300);
    sp1 = new grid::GridView(this);
    placeTwips(sp1, 120, 1440, 11160, 2640);
    Label2 = new QLabel(QStringLiteral("Öğrenci Devamsızlıkları"), this);
    placeTwips(Label2, 120, 4200, 5400, 300);
    sp2 = new grid::GridView(this);
    placeTwips(sp2, 120, 4500, 11160, 3180);
    for (grid::GridView* g : {sp1, sp2}) {
        g->grid()->setMaxRows(0);
        g->grid()->setMaxCols(0);
    }
    connect(CmdDevTemizle, &QPushButton::clicked, this, &Frm_OgrDevamsizlikSil::CmdDevTemizle_Click);
    connect(CmdDevamsizlikGetir, &QPushButton::clicked, this, &Frm_OgrDevamsizlikSil::CmdDevamsizlikGetir_Click);
}

void Frm_OgrDevamsizlikSil::CmdDevTemizle_Click()
{
    if (!core::YazmaYetkisiniSor(dugum_, this))
        return;
    const QString yil = core::oturum().OgretimYili;
    // The six texts are passed by position: start day, month, year, then end day, month, year.
    const IptalTarihleri t = TemizlemeTarihleriniOku(
        {TxtBasGun->text(), TxtBasAy->text(), TxtBasYil->text(), TxtBitGun->text(), TxtBitAy->text(),
         TxtBitYil->text()},
        yil);
    if (!t.hata.isEmpty()) {
        // An error that brings its own title is shown as critical under it; one without a title is
        // a plain warning under the program's title.
        if (t.baslik.isEmpty())
            sys::msgBox(t.hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        else
            sys::msgBox(t.hata, sys::vbOKOnly | sys::vbCritical, t.baslik, this);
        (t.basHatali ? TxtBasGun : TxtBitGun)->setFocus();
        return;
    }
    qint64 sayi = 0;
    // The count has its own run, so this database object is gone before the question waits for an
    // answer.
    if (!core::KomutCalistir(QStringLiteral("CmdDevTemizle"), [&] {
            db::Database dosya = DevamDeposu::KonaklikDosyasi();
            sayi = OgrenciSayisi(dosya);
        }))
        return;
    // With no students there is nothing to clear, and the click ends without a message.
    if (sayi == 0)
        return;
    // The second button, No, is preselected, so pressing Enter at once clears nothing.
    if (sys::msgBox(TemizlemeSorusu(t.bas, t.bit, sayi), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2,
                    QStringLiteral("DİKKAT"), this)
        != sys::vbYes)
        return;
    TemizlemeSonucu sonuc;
    // Both end days count: from the 1st to the 3rd daysTo gives 2, so the range ends at 3.
    pb1->setRange(0, int(t.bas.daysTo(t.bit)) + 1);
    pb1->setValue(0);
    pb2->show();
    const bool tamam = core::KomutCalistir(QStringLiteral("CmdDevTemizle"), [&] {
        forms::Hourglass kum;
        db::Database dosya = DevamDeposu::KonaklikDosyasi();
        // The callback moves pb2 as the work proceeds; pb1 stays at 0 and jumps to its end once
        // the clearing has returned.
        sonuc = DevamsizliklariTemizle(dosya, t.bas, t.bit, core::oturum().TamGun, [this](int yapilan, int toplam) {
            pb2->setRange(0, toplam);
            pb2->setValue(yapilan);
        });
        pb1->setValue(pb1->maximum());
    });
    // Hidden after success and failure alike; the result text follows only on success, since
    // otherwise sonuc may not be filled.
    pb2->hide();
    if (tamam)
        sys::msgBox(TemizlemeSonucMetni(sonuc), sys::vbOKOnly | sys::vbInformation, sys::programTitle(), this);
}

void Frm_OgrDevamsizlikSil::CmdDevamsizlikGetir_Click()
{
    // Both tables come from one opened database. The grids are filled in turn, so an exception
    // while reading the first table leaves the second grid untouched.
    core::KomutCalistir(QStringLiteral("CmdDevamsizlikGetir"), [this] {
        forms::Hourglass kum;
        db::Database dosya = DevamDeposu::KonaklikDosyasi();
        GrideYaz(*sp1->grid(), TabloSatirlari(dosya, QStringLiteral("ETUTDEVAM"), false));
        GrideYaz(*sp2->grid(), TabloSatirlari(dosya, QStringLiteral("OgrenciDevamsizlik"), true));
    });
}

}  // namespace attendance
