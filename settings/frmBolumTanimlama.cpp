/*
 * Shows the schools on the left and the departments of the current one on the right; the
 * department list is edited in the grid alone and handed over as a whole on save. Moving to
 * another school row first offers pending edits for saving, then reloads the right-hand list.
 * While the code itself fills a grid, dolduruluyor_ keeps the grid signals from counting as the
 * clerk's edits, and DegisiklikVar marks the real ones. yuklenen_ keeps the departments as read
 * and goes along with the save, so it has to be refreshed with each reload.
 */
#include "settings/frmBolumTanimlama.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace settings {

frmBolumTanimlama::frmBolumTanimlama(const QString& dugumKodu, QWidget* parent) : forms::Dialog(parent), dugum_(dugumKodu)
{
    setWindowTitle(QStringLiteral("Bölüm Tanımlama"));
    setCentring(Centring::OverMainWindow);
    auto* ana = new QHBoxLayout(this);
    auto* okulCercevesi = new QGroupBox(QStringLiteral("Okul Bilgisi"), this);
    auto* o = new QVBoxLayout(okulCercevesi);
    SprOkul = new grid::GridView(okulCercevesi);
    SprOkul->setObjectName(QStringLiteral("SprOkul"));
    {
        grid::Grid& g = *SprOkul->grid();
        g.setMaxCols(2);
        g.setMaxRows(0);
        g.setColWidth(0, 0);
        g.setHeaderText(1, QStringLiteral("Okul No"));
        g.setHeaderText(2, QStringLiteral("Okul Adı"));
        g.setColWidth(1, 16.75);
        g.setColWidth(2, 40);
        g.setLocked(-1, -1, true);
        g.setOperationMode(grid::OperationMode::Row);
    }
    o->addWidget(SprOkul);
    ana->addWidget(okulCercevesi, 1);

    auto* sag = new QVBoxLayout;
    auto* bolumCercevesi = new QGroupBox(QStringLiteral("Bölüm Bilgisi"), this);
    auto* b = new QHBoxLayout(bolumCercevesi);
    SprOkulBolum = new grid::GridView(bolumCercevesi);
    SprOkulBolum->setObjectName(QStringLiteral("SprOkulBolum"));
    {
        grid::Grid& g = *SprOkulBolum->grid();
        g.setMaxCols(2);
        g.setMaxRows(0);
        g.setColWidth(0, 4);
        g.setHeaderText(1, QStringLiteral("Bölüm  Açıklaması"));
        g.setHeaderText(2, QString());
        g.setColWidth(1, 56.25);
        // A longer name would only be refused by the file when saving.
        g.setMaxLength(-1, 1, kBolumAdiUzunlugu);
        // Hidden but needed by the save: the number read for the row. The row's place is its new
        // number, so the two together tell which old number became which new one.
        g.setColHidden(2, true);
        g.setEnterAction(grid::EnterAction::Down);
    }
    b->addWidget(SprOkulBolum);
    auto* oklar = new QVBoxLayout;
    cmdBolumYukari = new QPushButton(bolumCercevesi);
    cmdBolumYukari->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdBolumAsagi = new QPushButton(bolumCercevesi);
    cmdBolumAsagi->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    oklar->addStretch();
    oklar->addWidget(cmdBolumYukari);
    oklar->addWidget(cmdBolumAsagi);
    oklar->addStretch();
    b->addLayout(oklar);
    sag->addWidget(bolumCercevesi, 1);
    sag->addWidget(new QLabel(QStringLiteral("Bu bölümde öğrencilerin okullarındaki\nbölümleri tanımlanmaktadır."), this));
    auto* dugmeler = new QHBoxLayout;
    cmdKayit = new QPushButton(QStringLiteral("K&ayıt"), this);
    CmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    dugmeler->addStretch();
    dugmeler->addWidget(cmdKayit);
    dugmeler->addWidget(CmdCikis);
    sag->addLayout(dugmeler);
    ana->addLayout(sag, 1);
    setEscapeButton(CmdCikis);

    // The signal also comes while OkullariDoldur fills the list or okulSatirinaGec puts the cursor
    // back; the flag stops both. A new row below 1 is no school, and the same row again needs no
    // reload.
    connect(SprOkul->grid(), &grid::Grid::leaveRow, this, [this](int eski, int yeni) {
        if (!dolduruluyor_ && yeni >= 1 && yeni != eski)
            okulSatirinaGec(yeni, eski);
    });
    connect(SprOkulBolum->grid(), &grid::Grid::changed, this, [this](int, int r) {
        if (dolduruluyor_)
            return;
        // An entry in the last row gets a fresh blank row below it, so there is room for the next
        // department. bosSatirEkle raises the filling flag, so that its own cell writes do not
        // come back here and add rows without end.
        if (r == SprOkulBolum->grid()->maxRows())
            bosSatirEkle();
        DegisiklikVar = true;
    });
    connect(cmdBolumYukari, &QPushButton::clicked, this, [this] { tasi(-1); });
    connect(cmdBolumAsagi, &QPushButton::clicked, this, [this] { tasi(+1); });
    connect(cmdKayit, &QPushButton::clicked, this, [this] { BolumleriKaydet(); });
    connect(CmdCikis, &QPushButton::clicked, this, [this] { reject(); });
    resize(1020, 480);

    // The order matters: OkullariDoldur sets SeciliOkulNo, by which BolumleriDoldur reads its
    // list.
    OkullariDoldur();
    BolumleriDoldur();
    DegisiklikVar = false;
    // The keyboard starts where the caret is drawn: in the department list
    // of the first school, so that what the clerk types first is a
    // department (the school list only picks the school).
    if (SprOkulBolum->isEnabled())
        SprOkulBolum->setFocus(Qt::OtherFocusReason);
}

void frmBolumTanimlama::OkullariDoldur()
{
    // Filled inside the command and shown after it: when the file cannot be read the list stays
    // empty, SeciliOkulNo becomes -1 and the department list is disabled.
    QList<OkulOzeti> okullar;
    core::KomutCalistir(QStringLiteral("OkullariDoldur"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        okullar = BolumDeposu(yil).okullar();
    });
    dolduruluyor_ = true;
    grid::Grid& g = *SprOkul->grid();
    g.setMaxRows(0);
    g.setMaxRows(int(okullar.size()));
    for (int r = 1; r <= okullar.size(); ++r) {
        g.setText(r, 1, QString::number(okullar[r - 1].no));
        g.setText(r, 2, okullar[r - 1].ad);
    }
    SeciliOkulNo = okullar.isEmpty() ? -1 : okullar.first().no;
    if (!okullar.isEmpty())
        g.setActiveCell(1, 1);
    dolduruluyor_ = false;
}

void frmBolumTanimlama::bosSatirEkle()
{
    // The former value is put back instead of false, because BolumleriDoldur calls this in the
    // middle of its own filling, which must stay guarded to its end.
    const bool eski = dolduruluyor_;
    dolduruluyor_ = true;
    grid::Grid& g = *SprOkulBolum->grid();
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, 1, QString());
    // Marks a row that has no stored number yet; satirlar passes the -1 on to the save.
    g.setText(r, 2, QStringLiteral("-1"));
    dolduruluyor_ = eski;
}

void frmBolumTanimlama::BolumleriDoldur()
{
    QList<BolumSatiri> bolumler;
    // Emptied before the read, so that without a school, or after a failed read, nothing of the
    // school shown before is left to compare with.
    yuklenen_.temizle();
    if (SeciliOkulNo != -1)
        core::KomutCalistir(QStringLiteral("BolumleriDoldur"), [&] {
            db::Database yil = core::YilVeritabaniAc(QString());
            bolumler = BolumDeposu(yil).bolumler(SeciliOkulNo, &yuklenen_);
        });
    dolduruluyor_ = true;
    grid::Grid& g = *SprOkulBolum->grid();
    g.setMaxRows(0);
    g.setMaxRows(int(bolumler.size()));
    for (int r = 1; r <= bolumler.size(); ++r) {
        g.setText(r, 1, bolumler[r - 1].ad);
        g.setText(r, 2, QString::number(bolumler[r - 1].eskiNo));
    }
    // Comes after the stored rows, so the blank one stands last: three departments give four grid
    // rows.
    bosSatirEkle();
    // Without a school the list takes no entries.
    SprOkulBolum->setEnabled(SeciliOkulNo != -1);
    dolduruluyor_ = false;
}

QList<BolumSatiri> frmBolumTanimlama::satirlar() const
{
    QList<BolumSatiri> l;
    const grid::Grid& g = *SprOkulBolum->grid();
    for (int r = 1; r <= g.maxRows(); ++r) {
        // Nothing is filtered here: the blank last row goes along as an empty name with -1, so
        // three departments give four entries. The entries keep the grid's order, as the place in
        // the list is the department's number.
        const QString no = g.text(r, 2);
        l.append({g.text(r, 1), no.isEmpty() ? -1 : no.toLongLong()});
    }
    return l;
}

void frmBolumTanimlama::okulSatirinaGec(int satir, int eski)
{
    // SeciliOkulNo still names the school being left at this point, so a save from here writes to
    // that school. It changes only further down, once the edits are stored or given up.
    if (DegisiklikVar) {
        const forms::SaveQuestion q = saveQuestion();
        const int cevap = sys::prompter().message({q.text, q.title, sys::vbYesNo | q.icon, this});
        if (cevap == sys::vbYes && !BolumleriKaydet() && eski >= 1) {
            // Refused or failed: the school being left stays current with
            // the edits still on screen and still marked.
            dolduruluyor_ = true;
            // Setting the cell raises leaveRow again; without the flag the clerk would get the
            // same question a second time.
            SprOkul->grid()->setActiveCell(eski, 1);
            dolduruluyor_ = false;
            return;
        }
        DegisiklikVar = false;
    }
    const QString no = SprOkul->grid()->text(satir, 1);
    SeciliOkulNo = no.isEmpty() ? -1 : no.toLongLong();
    BolumleriDoldur();
}

void frmBolumTanimlama::tasi(int yon)
{
    grid::Grid& g = *SprOkulBolum->grid();
    const int r = g.activeRow();
    const int hedef = r + yon;
    // Stops when no row is active and at both ends: row 1 does not go up, the last row does not go
    // down.
    if (r < 1 || hedef < 1 || hedef > g.maxRows())
        return;
    dolduruluyor_ = true;
    // Both columns change places, so the number read stays with its name. With "A" (1) above "B"
    // (2), moving "A" down leaves "B" (2) in row 1 and "A" (1) in row 2, from which the save can
    // tell the swap.
    for (int c = 1; c <= 2; ++c) {
        const QString a = g.text(r, c);
        g.setText(r, c, g.text(hedef, c));
        g.setText(hedef, c, a);
    }
    dolduruluyor_ = false;
    // The cursor goes with the moved row, so that repeated clicks carry the same department
    // further.
    g.setActiveCell(hedef, 1);
    // A new order is a change: it is offered for saving like a typed one.
    DegisiklikVar = true;
}

bool frmBolumTanimlama::BolumleriKaydet()
{
    if (SeciliOkulNo == -1)
        return false;
    if (!common::YazmaYetkisiniSor(dugum_, this))
        return false;
    QList<BolumSatiri> l = satirlar();
    core::KayitBildirimi sonuc;
    // There are two separate outcomes: tamam tells whether the command ran to its end,
    // sonuc.kaydedildi whether the list was stored. Only when both hold is the grid reloaded;
    // otherwise the edits stay and DegisiklikVar remains set.
    const bool tamam = core::KomutCalistir(QStringLiteral("BolumleriKaydet"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        sonuc = BolumDeposu(yil).yaz(SeciliOkulNo, l, &yuklenen_, common::SoruKutusu(this));
    });
    if (!tamam)
        return false;   // rolled back; the list keeps the user's edits
    if (!sonuc.kaydedildi) {
        if (sonuc.baslik.isEmpty())
            sonuc.baslik = QStringLiteral("Uyarı");
        common::Bildir(sonuc, this);
        return false;
    }
    // The list as stored now: a name kept on "Hayır" shows its stored form.
    BolumleriDoldur();
    // BolumleriDoldur does not touch this mark, so it is cleared here; left set, the next change
    // of school would ask about edits already stored.
    DegisiklikVar = false;
    // Only a save that wrote something of the clerk's says it is complete.
    common::Bildir(sonuc, this);
    return true;
}

forms::SaveQuestion frmBolumTanimlama::saveQuestion() const
{
    return {QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi ?"), QStringLiteral("Dikkat"), sys::vbQuestion};
}

}  // namespace settings
