#include "common/Frm_Ogr_Lst_Formu.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/text/TurkishText.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace common {

namespace {
// Option index of each order (Op(3) boarding number, Op(0) school number,
// Op(1) first name, Op(2) surname).
OgrSiralama SiralamaOf(int op)
{
    switch (op) {
    case 3: return OgrSiralama::KonaklikNo;
    case 0: return OgrSiralama::OkulNo;
    case 1: return OgrSiralama::Adi;
    case 2: return OgrSiralama::Soyadi;
    default: return OgrSiralama::Yok;
    }
}
}  // namespace

Frm_Ogr_Lst_Formu::Frm_Ogr_Lst_Formu(QWidget* parent) : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Öğrenci Seçimi"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    setCentring(Centring::OverMainWindow);
    auto* kutu = new QVBoxLayout(this);
    Label27 = new QLabel(QStringLiteral("Öğrencilerin Listesi"), this);
    Label27->setAlignment(Qt::AlignCenter);
    Label27->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:4px"));
    kutu->addWidget(Label27);
    vaSpread1 = new QTableWidget(0, 4, this);
    vaSpread1->setHorizontalHeaderLabels({QStringLiteral("Konaklik No'su"), QStringLiteral("Okul No'su"),
                                          QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı")});
    vaSpread1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread1->setSelectionBehavior(QAbstractItemView::SelectRows);
    vaSpread1->setSelectionMode(QAbstractItemView::SingleSelection);
    vaSpread1->horizontalHeader()->setStretchLastSection(true);
    vaSpread1->setColumnWidth(0, 90);
    vaSpread1->setColumnWidth(2, 170);
    vaSpread1->installEventFilter(this);
    kutu->addWidget(vaSpread1, 1);
    auto* toplam = new QHBoxLayout;
    toplam->addWidget(new QLabel(QStringLiteral("Toplam Öğrenci Sayısı :"), this));
    wtopogr = new QLabel(this);
    toplam->addWidget(wtopogr);
    toplam->addStretch();
    kutu->addLayout(toplam);

    auto* Frame1 = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* f = new QVBoxLayout(Frame1);
    auto* secenekler = new QHBoxLayout;
    const QString basliklar[4] = {QStringLiteral("Okul No'ya Göre"), QStringLiteral("Adına Göre"),
                                  QStringLiteral("Soyadına Göre"), QStringLiteral("Konaklik No'ya Göre")};
    for (int i = 0; i < 4; ++i)
        Op[i] = new QRadioButton(basliklar[i], Frame1);
    for (int i : {3, 0, 1, 2})
        secenekler->addWidget(Op[i]);
    f->addLayout(secenekler);
    auto* aralik = new QHBoxLayout;
    aralik->addWidget(new QLabel(QStringLiteral("Başlangıç"), Frame1));
    Baslangic = new QLineEdit(Frame1);
    aralik->addWidget(Baslangic);
    aralik->addWidget(new QLabel(QStringLiteral("Bitiş"), Frame1));
    Bitis = new QLineEdit(Frame1);
    aralik->addWidget(Bitis);
    f->addLayout(aralik);
    kutu->addWidget(Frame1);

    auto* dugmeler = new QHBoxLayout;
    Cmd_Iptal = new QPushButton(QStringLiteral("İ&ptal"), this);
    Cmd_Goster = new QPushButton(QStringLiteral("&Göster"), this);
    Cmd_Tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    for (QPushButton* d : {Cmd_Iptal, Cmd_Goster, Cmd_Tamam})
        dugmeler->addWidget(d);
    kutu->addLayout(dugmeler);
    setEscapeButton(Cmd_Iptal);
    resize(600, 480);

    connect(Cmd_Iptal, &QPushButton::clicked, this, [this] { reject(); });
    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_Ogr_Lst_Formu::Cmd_Goster_Click);
    connect(Cmd_Tamam, &QPushButton::clicked, this, &Frm_Ogr_Lst_Formu::Cmd_Tamam_Click);
    connect(vaSpread1, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Cmd_Tamam_Click(); });
    connect(vaSpread1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { siralaSutun(c + 1); });

    // Opening: the preset order, the title, the list and the count.
    auto& o = core::oturum();
    if (!ogrenciSecici().OgrFihrist) {
        const int op[] = {-1, 3, 0, 1, 2};
        if (o.OgrSecimTuru >= 1 && o.OgrSecimTuru <= 4) {
            Op[op[o.OgrSecimTuru]]->setChecked(true);
            Baslangic->setText(o.OgrSecimBaslangic[o.OgrSecimTuru]);
        }
        if (o.SadeceOdasizlar)
            Label27->setText(QStringLiteral("Odası Olmayan Öğrencilerin Listesi"));
    }
    Cmd_Goster_Click();
    core::KomutCalistir(QStringLiteral("Frm_Ogr_Lst_Formu:Form_Load"), [this] {
        db::Database yil = core::YilVeritabaniAc(dosyaBayragi());
        wtopogr->setText(QString::number(OgrenciSayisi(yil)));
    });
    vaSpread1->setFocus();
}

QString Frm_Ogr_Lst_Formu::dosyaBayragi() const
{
    const auto& s = ogrenciSecici();
    return s.arsivBayragiVerildi ? s.arsivBayragi : core::oturum().ArsivTuru;
}

OgrenciListeIstegi Frm_Ogr_Lst_Formu::istek() const
{
    OgrenciListeIstegi i;
    i.fihristModu = ogrenciSecici().OgrFihrist;
    i.fihrist = ogrenciSecici().Fihrist;
    for (int op = 0; op < 4; ++op)
        if (Op[op]->isChecked())
            i.siralama = SiralamaOf(op);
    i.baslangic = Baslangic->text();
    i.bitis = Bitis->text();
    i.sadeceOdasizlar = core::oturum().SadeceOdasizlar;
    return i;
}

void Frm_Ogr_Lst_Formu::Cmd_Goster_Click()
{
    const OgrenciListeIstegi i = istek();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    satirlar_.clear();
    core::KomutCalistir(QStringLiteral("Frm_Ogr_Lst_Formu:Listele"), [&] {
        db::Database yil = core::YilVeritabaniAc(dosyaBayragi());
        satirlar_ = OgrencileriListele(yil, i);
    });
    setWindowTitle(SecimBasligi(i));
    tabloyuDoldur();
    QApplication::restoreOverrideCursor();
}

void Frm_Ogr_Lst_Formu::tabloyuDoldur()
{
    vaSpread1->setRowCount(0);
    vaSpread1->setRowCount(int(satirlar_.size()));
    for (int r = 0; r < satirlar_.size(); ++r) {
        const OgrenciSatiri& s = satirlar_[r];
        const QString hucreler[4] = {QString::number(s.konaklikNo), QString::number(s.okulNo), s.adi, s.soyadi};
        for (int c = 0; c < 4; ++c)
            vaSpread1->setItem(r, c, new QTableWidgetItem(hucreler[c]));
    }
    if (!satirlar_.isEmpty())
        vaSpread1->setCurrentCell(0, 0);
}

void Frm_Ogr_Lst_Formu::siralaSutun(int sutun)
{
    if (sutun < 1 || sutun > 4)
        return;
    auto anahtar = [](const OgrenciSatiri& s, int c) -> std::pair<qint64, QString> {
        switch (c) {
        case 1: return {s.konaklikNo, {}};
        case 2: return {s.okulNo, {}};
        case 3: return {0, s.adi};
        case 4: return {0, s.soyadi};
        default: return {0, {}};
        }
    };
    auto kucuk = [&](const OgrenciSatiri& a, const OgrenciSatiri& b, int c) {
        const auto x = anahtar(a, c), y = anahtar(b, c);
        if (c <= 2)
            return x.first < y.first;
        return text::turkishCompare(x.second, y.second) < 0;
    };
    std::stable_sort(satirlar_.begin(), satirlar_.end(), [&](const OgrenciSatiri& a, const OgrenciSatiri& b) {
        if (kucuk(a, b, sutun)) return true;
        if (kucuk(b, a, sutun)) return false;
        return sutun < 4 && kucuk(a, b, sutun + 1);
    });
    tabloyuDoldur();
}

void Frm_Ogr_Lst_Formu::Cmd_Tamam_Click()
{
    const int r = vaSpread1->currentRow();
    alindi_ = OgrenciyiAl(r >= 0 && r < satirlar_.size() ? &satirlar_[r] : nullptr);
    done(alindi_ ? QDialog::Accepted : QDialog::Rejected);
}

void Frm_Ogr_Lst_Formu::done(int result)
{
    if (!alindi_)
        SecimIptal();
    SecimKapanisi();
    forms::Dialog::done(result);
}

bool Frm_Ogr_Lst_Formu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vaSpread1 && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Cmd_Tamam_Click();
            return true;
        }
    }
    return forms::Dialog::eventFilter(watched, event);
}

}  // namespace common
