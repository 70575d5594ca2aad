#include "settings/frmBolumTanimlama.h"

#include "common/Yetki.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/Prompter.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace settings {

frmBolumTanimlama::frmBolumTanimlama(const QString& dugumKodu, QWidget* parent) : forms::Dialog(parent), dugum_(dugumKodu)
{
    setWindowTitle(QStringLiteral("Bölüm Tanımlama"));
    setCentring(Centring::OverMainWindow);
    auto* ana = new QHBoxLayout(this);
    auto* okulCercevesi = new QGroupBox(QStringLiteral("Okul Bilgisi"), this);
    auto* o = new QVBoxLayout(okulCercevesi);
    SprOkul = new QTableWidget(0, 2, okulCercevesi);
    SprOkul->setHorizontalHeaderLabels({QStringLiteral("Okul No"), QStringLiteral("Okul Adı")});
    SprOkul->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SprOkul->setSelectionBehavior(QAbstractItemView::SelectRows);
    SprOkul->verticalHeader()->hide();
    SprOkul->setColumnWidth(1, 260);
    o->addWidget(SprOkul);
    ana->addWidget(okulCercevesi, 1);

    auto* sag = new QVBoxLayout;
    auto* bolumCercevesi = new QGroupBox(QStringLiteral("Bölüm Bilgisi"), this);
    auto* b = new QHBoxLayout(bolumCercevesi);
    SprOkulBolum = new QTableWidget(0, 2, bolumCercevesi);
    SprOkulBolum->setHorizontalHeaderLabels({QStringLiteral("Bölüm  Açıklaması"), QString()});
    SprOkulBolum->setColumnHidden(1, true);
    SprOkulBolum->horizontalHeader()->setStretchLastSection(true);
    SprOkulBolum->setColumnWidth(0, 360);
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

    connect(SprOkul, &QTableWidget::currentCellChanged, this, [this](int r, int, int eski, int) {
        if (!dolduruluyor_ && r >= 0 && r != eski)
            okulSatirinaGec(r);
    });
    connect(SprOkulBolum, &QTableWidget::cellChanged, this, [this](int r, int) {
        if (dolduruluyor_)
            return;
        if (r == SprOkulBolum->rowCount() - 1)
            bosSatirEkle();
        DegisiklikVar = true;
    });
    connect(cmdBolumYukari, &QPushButton::clicked, this, [this] { tasi(-1); });
    connect(cmdBolumAsagi, &QPushButton::clicked, this, [this] { tasi(+1); });
    connect(cmdKayit, &QPushButton::clicked, this, [this] { BolumleriKaydet(); });
    connect(CmdCikis, &QPushButton::clicked, this, [this] { close(); });
    resize(900, 480);

    OkullariDoldur();
    BolumleriDoldur();
    DegisiklikVar = false;
}

void frmBolumTanimlama::OkullariDoldur()
{
    QList<OkulOzeti> okullar;
    core::KomutCalistir(QStringLiteral("OkullariDoldur"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        okullar = BolumDeposu(yil).okullar();
    });
    dolduruluyor_ = true;
    SprOkul->setRowCount(0);
    SprOkul->setRowCount(int(okullar.size()));
    for (int r = 0; r < okullar.size(); ++r) {
        SprOkul->setItem(r, 0, new QTableWidgetItem(QString::number(okullar[r].no)));
        SprOkul->setItem(r, 1, new QTableWidgetItem(okullar[r].ad));
    }
    SeciliOkulNo = okullar.isEmpty() ? -1 : okullar.first().no;
    if (!okullar.isEmpty())
        SprOkul->setCurrentCell(0, 0);
    dolduruluyor_ = false;
}

void frmBolumTanimlama::bosSatirEkle()
{
    const bool eski = dolduruluyor_;
    dolduruluyor_ = true;
    const int r = SprOkulBolum->rowCount();
    SprOkulBolum->insertRow(r);
    SprOkulBolum->setItem(r, 0, new QTableWidgetItem);
    SprOkulBolum->setItem(r, 1, new QTableWidgetItem(QStringLiteral("-1")));
    dolduruluyor_ = eski;
}

void frmBolumTanimlama::BolumleriDoldur()
{
    QList<BolumSatiri> bolumler;
    if (SeciliOkulNo != -1)
        core::KomutCalistir(QStringLiteral("BolumleriDoldur"), [&] {
            db::Database yil = core::YilVeritabaniAc(QString());
            bolumler = BolumDeposu(yil).bolumler(SeciliOkulNo);
        });
    dolduruluyor_ = true;
    SprOkulBolum->setRowCount(0);
    for (const BolumSatiri& s : bolumler) {
        const int r = SprOkulBolum->rowCount();
        SprOkulBolum->insertRow(r);
        SprOkulBolum->setItem(r, 0, new QTableWidgetItem(s.ad));
        SprOkulBolum->setItem(r, 1, new QTableWidgetItem(QString::number(s.eskiNo)));
    }
    bosSatirEkle();
    // Without a school the list takes no entries.
    SprOkulBolum->setEnabled(SeciliOkulNo != -1);
    dolduruluyor_ = false;
}

QList<BolumSatiri> frmBolumTanimlama::satirlar() const
{
    QList<BolumSatiri> l;
    for (int r = 0; r < SprOkulBolum->rowCount(); ++r) {
        const QTableWidgetItem* ad = SprOkulBolum->item(r, 0);
        const QTableWidgetItem* no = SprOkulBolum->item(r, 1);
        l.append({ad ? ad->text() : QString(), no ? no->text().toLongLong() : -1});
    }
    return l;
}

void frmBolumTanimlama::okulSatirinaGec(int satir)
{
    if (DegisiklikVar) {
        const int cevap = sys::prompter().message({QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi ?"),
                                                   QStringLiteral("Dikkat"), sys::vbYesNo | sys::vbQuestion, this});
        if (cevap == sys::vbYes)
            BolumleriKaydet();
        DegisiklikVar = false;
    }
    const QTableWidgetItem* it = SprOkul->item(satir, 0);
    SeciliOkulNo = it ? it->text().toLongLong() : -1;
    BolumleriDoldur();
}

void frmBolumTanimlama::tasi(int yon)
{
    const int r = SprOkulBolum->currentRow();
    const int hedef = r + yon;
    if (r < 0 || hedef < 0 || hedef >= SprOkulBolum->rowCount())
        return;
    dolduruluyor_ = true;
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem* a = SprOkulBolum->takeItem(r, c);
        QTableWidgetItem* b = SprOkulBolum->takeItem(hedef, c);
        SprOkulBolum->setItem(r, c, b);
        SprOkulBolum->setItem(hedef, c, a);
    }
    dolduruluyor_ = false;
    SprOkulBolum->setCurrentCell(hedef, 0);
}

bool frmBolumTanimlama::BolumleriKaydet()
{
    if (SeciliOkulNo == -1)
        return false;
    if (!common::YazmaYetkisiniSor(dugum_, this))
        return false;
    QList<BolumSatiri> l = satirlar();
    QString red;
    const bool tamam = core::KomutCalistir(QStringLiteral("BolumleriKaydet"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        red = BolumDeposu(yil).kaydet(SeciliOkulNo, l);
    });
    if (!tamam)
        return false;   // rolled back; the list keeps the user's edits
    if (!red.isEmpty()) {
        sys::prompter().message({red, QStringLiteral("Uyarı"), sys::vbExclamation, this});
        return false;
    }
    BolumleriDoldur();
    DegisiklikVar = false;
    sys::prompter().message({QStringLiteral("Kayıt İşlemi Tamamlandı."), QString(), sys::vbInformation, this});
    return true;
}

bool frmBolumTanimlama::kapanisSorusu()
{
    if (DegisiklikVar) {
        const int cevap = sys::prompter().message({QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi ?"),
                                                   QStringLiteral("Dikkat"), sys::vbYesNo | sys::vbQuestion, this});
        if (cevap == sys::vbYes)
            BolumleriKaydet();
    }
    return true;
}

void frmBolumTanimlama::closeEvent(QCloseEvent* event)
{
    if (!kapaniyor_) {
        kapaniyor_ = true;
        kapanisSorusu();
    }
    event->accept();
    forms::Dialog::closeEvent(event);
}

void frmBolumTanimlama::reject()
{
    if (!kapaniyor_) {
        kapaniyor_ = true;
        kapanisSorusu();
    }
    forms::Dialog::reject();
}

}  // namespace settings
