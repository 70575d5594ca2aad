#include "settings/Frm_GenelTakvim.h"

#include "common/Yetki.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace settings {

namespace {

QColor VbRenk(quint32 vb)
{
    return QColor(int(vb & 0xFF), int((vb >> 8) & 0xFF), int((vb >> 16) & 0xFF));
}

QLabel* Etiket(const QString& metin, const QString& zemin, const QString& yazi, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    if (!zemin.isEmpty())
        l->setStyleSheet(QStringLiteral("background:%1;color:%2;padding:2px").arg(zemin, yazi));
    return l;
}

}  // namespace

Frm_GenelTakvim::Frm_GenelTakvim(const QString& dugumKodu, QWidget* parent) : forms::Dialog(parent), dugum_(dugumKodu)
{
    setWindowTitle(QStringLiteral("Takvim"));
    setCentring(Centring::OverMainWindow);
    auto* ana = new QVBoxLayout(this);
    vaSpread1 = new QTableWidget(12, 33, this);
    vaSpread1->verticalHeader()->hide();
    QStringList basliklar{QStringLiteral("Aylar Günler")};
    for (int g = 1; g <= 31; ++g)
        basliklar << (g < 10 ? QString::number(g) : QString::number(g / 10) + u' ' + QString::number(g % 10));
    basliklar << QStringLiteral("Toplam Tatil");
    vaSpread1->setHorizontalHeaderLabels(basliklar);
    vaSpread1->setColumnWidth(0, 110);
    for (int c = 1; c <= 31; ++c)
        vaSpread1->setColumnWidth(c, 24);
    vaSpread1->setColumnWidth(32, 80);
    // The header row is twice as high, so that "1 0" .. "3 1" wrap onto two lines.
    vaSpread1->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    vaSpread1->horizontalHeader()->setMinimumHeight(2 * vaSpread1->fontMetrics().height() + 8);
    vaSpread1->installEventFilter(this);
    ana->addWidget(vaSpread1, 1);
    auto* lejant = new QHBoxLayout;
    lejant->addWidget(Etiket(QStringLiteral(" Enter-T"), QStringLiteral("#FF0000"), QStringLiteral("#E0E0E0"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Tatil"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" F7-Y"), QStringLiteral("#0000FF"), QStringLiteral("#E0E0E0"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Yarım Gün Tatil"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" F8-I"), QStringLiteral("#00FF00"), QStringLiteral("#000000"), this));
    lejant->addWidget(Etiket(QStringLiteral(" İdari Tatil"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" F9-S"), QStringLiteral("#C000C0"), QStringLiteral("#FFFFFF"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Tatil (Sömestir ve Yaz Tatili)"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" Space"), QStringLiteral("#E0E0E0"), QStringLiteral("#000000"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Tatil Bilgisini Sil"), {}, {}, this));
    lejant->addStretch();
    ana->addLayout(lejant);
    auto* ipucu = new QLabel(QStringLiteral("Güne işlenmiş tatili silmek için, silinecek günün üstüne gelip, ilgili tatilin "
                                            "kısa yoluna veya tuşuna tekrar basınız..."),
                             this);
    ipucu->setStyleSheet(QStringLiteral("color:#800000"));
    ana->addWidget(ipucu);
    auto* dugmeler = new QHBoxLayout;
    cmd_Takvim = new QPushButton(QStringLiteral("&Takvim Oluştur"), this);
    Cmd_Kayit = new QPushButton(QStringLiteral("Ka&yıt"), this);
    Command1 = new QPushButton(QStringLiteral("Çı&kış"), this);
    dugmeler->addStretch();
    for (QPushButton* d : {cmd_Takvim, Cmd_Kayit, Command1})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);
    setEscapeButton(Command1);
    connect(cmd_Takvim, &QPushButton::clicked, this, &Frm_GenelTakvim::cmd_Takvim_Click);
    connect(Cmd_Kayit, &QPushButton::clicked, this, [this] { CMD_KAYIT_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
    connect(vaSpread1, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (gosteriliyor_ || c < 1 || c > 31)
            return;
        takvim_.hucre(r + 1, c + 1).metin = vaSpread1->item(r, c)->text().left(1);
        goster();
    });
    resize(1150, 480);
    Takvim_Oku();
}

void Frm_GenelTakvim::goster()
{
    gosteriliyor_ = true;
    for (int r = 1; r <= 12; ++r) {
        auto yaz = [&](int c, const QString& t, bool kilitli, std::optional<quint32> zemin) {
            QTableWidgetItem* it = vaSpread1->item(r - 1, c - 1);
            if (!it) {
                it = new QTableWidgetItem;
                vaSpread1->setItem(r - 1, c - 1, it);
            }
            it->setText(t);
            it->setTextAlignment(Qt::AlignCenter);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (!kilitli)
                f |= Qt::ItemIsEditable;
            it->setFlags(f);
            it->setBackground(zemin ? QBrush(VbRenk(*zemin)) : QBrush());
        };
        yaz(1, takvim_.baslik(r), true, vbRgb(250, 250, 200));
        for (int c = TakvimIzgarasi::kIlkGunSutunu; c <= TakvimIzgarasi::kSonGunSutunu; ++c) {
            const TakvimHucresi& h = takvim_.hucre(r, c);
            yaz(c, h.metin, h.kilitli, h.kilitli ? vbRgb(255, 240, 160) : h.zemin);
        }
        yaz(TakvimIzgarasi::kToplamSutunu, QString::number(takvim_.toplam(r)), true, vbRgb(250, 250, 200));
    }
    gosteriliyor_ = false;
}

void Frm_GenelTakvim::Takvim_Oku()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString yilMetni = core::oturum().OgretimYili;
    std::optional<QString> tatil;
    core::KomutCalistir(QStringLiteral("Frm_GenelTakvim:Form_Load"), [&] {
        // The calendar lives in the normal year file, whatever the archive mode.
        db::Database yil = core::YilVeritabaniAc(QString(), yilMetni);
        TakvimTablosuHazirla(yil);
        tatil = TakvimOku(yil);
    });
    if (tatil) {
        takvim_.yukle(*tatil);
        takvim_.Takvim_Baslik(yilMetni);
    } else {
        takvim_.TakvimOlustur(yilMetni);
    }
    goster();
    QApplication::restoreOverrideCursor();
}

void Frm_GenelTakvim::cmd_Takvim_Click()
{
    takvim_.TakvimOlustur(core::oturum().OgretimYili);
    goster();
}

bool Frm_GenelTakvim::CMD_KAYIT_Click()
{
    if (!common::YazmaYetkisiniSor(dugum_, this))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString gun = takvim_.gunDizisi();
    const QString tatil = takvim_.tatilDizisi();
    const bool tamam = core::KomutCalistir(QStringLiteral("Frm_GenelTakvim:Kayit"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString(), core::oturum().OgretimYili);
        TakvimTablosuHazirla(yil);
        TakvimKaydet(yil, gun, tatil);
    });
    QApplication::restoreOverrideCursor();
    return tamam;
}

void Frm_GenelTakvim::tusBasildi(int tusKodu)
{
    const int r = vaSpread1->currentRow() + 1;
    const int c = vaSpread1->currentColumn() + 1;
    if (r < 1 || c < 1)
        return;
    const auto [yr, yc] = takvim_.tus(r, c, tusKodu);
    goster();
    vaSpread1->setCurrentCell(yr - 1, yc - 1);
}

bool Frm_GenelTakvim::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vaSpread1 && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        int kod = 0;
        switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter: kod = kTusEnter; break;
        case Qt::Key_F7: kod = kTusF7; break;
        case Qt::Key_F8: kod = kTusF8; break;
        case Qt::Key_F9: kod = kTusF9; break;
        case Qt::Key_Space: kod = kTusBosluk; break;
        default: break;
        }
        if (kod) {
            tusBasildi(kod);
            return true;
        }
    }
    return forms::Dialog::eventFilter(watched, event);
}

}  // namespace settings
