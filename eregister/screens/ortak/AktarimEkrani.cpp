/*
 * Common base of the transfer screens: it builds their buttons, grids and waiting box, and keeps
 * the commands disabled while a read runs. A Calisma object marks a run by raising a counter for
 * its lifetime; the counter and the browser's own busy state together decide whether buttons work
 * and whether the window may close. A close asked for during a run is remembered and carried out
 * when the last Calisma ends.
 */
#include "eregister/screens/ortak/AktarimEkrani.h"

#include "eregister/app/AnaPencere.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace eregister {

AktarimEkrani::AktarimEkrani(AnaPencere& pencere, const QString& ad, const QString& baslik)
    : QWidget(&pencere, Qt::Window), w_(pencere)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    connect(w_.tarayici(), &Tarayici::beklemeBasladi, this, &AktarimEkrani::mesgulGuncelle);
    connect(w_.tarayici(), &Tarayici::beklemeBitti, this, &AktarimEkrani::mesgulGuncelle);
}

// The number is inserted first and the text last, so a "%1" inside the error text is not taken for
// a placeholder.
void AktarimEkrani::HataGoster(int numara, const QString& tanim)
{
    sys::prompter().message({QStringLiteral("HATA OLUŞTU!\nHata Tanımı: (%1) %2").arg(numara).arg(tanim), QString(),
                             sys::vbCritical, this});
}

// Buttons that close the window are kept out of komutlar_, so they stay usable during a run and
// can end it.
QPushButton* AktarimEkrani::komut(const char* ad, const QString& baslik, bool kapatir)
{
    auto* d = new QPushButton(baslik, this);
    d->setObjectName(QLatin1String(ad));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    d->setFont(f);
    if (!kapatir) komutlar_ << d;
    return d;
}

QHBoxLayout* AktarimEkrani::komutSatiri(const QString& aktarBaslik, std::function<void()> aktar,
                                       std::function<void()> kaydet)
{
    auto* a = komut("CmdAktar", aktarBaslik);
    auto* k = komut("kaydetCmd", QStringLiteral("Kaydet"));
    auto* i = komut("kapatCmd", QStringLiteral("İptal"), true);
    connect(a, &QPushButton::clicked, this, std::move(aktar));
    connect(k, &QPushButton::clicked, this, std::move(kaydet));
    connect(i, &QPushButton::clicked, this, &QWidget::close);
    auto* satir = new QHBoxLayout;
    satir->addWidget(a);
    satir->addStretch(1);
    satir->addWidget(k);
    satir->addWidget(i);
    return satir;
}

grid::GridView* AktarimEkrani::izgara(const char* ad, const QList<std::pair<QString, double>>& sutunlar)
{
    auto* v = new grid::GridView(this);
    v->setObjectName(QLatin1String(ad));
    grid::Grid& g = *v->grid();
    g.setMaxCols(int(sutunlar.size()));
    g.setMaxRows(0);
    for (int c = 1; c <= g.maxCols(); ++c) {
        g.setHeaderText(c, sutunlar[c - 1].first);
        g.setColWidth(c, sutunlar[c - 1].second);
    }
    return v;
}

// Opens the page unless the browser is already there. True also requires that the run was not
// ended during the wait.
bool AktarimEkrani::sayfadaOl(const QString& adres)
{
    if (w_.tarayici()->adres() != adres && !w_.oturum()->WebSayfasiAc(adres, adres)) return false;
    return devam();
}

// The browser is idle between two page loads of one run; the counter keeps the buttons disabled
// through those gaps.
void AktarimEkrani::mesgulGuncelle()
{
    const bool mesgul = w_.tarayici()->mesgul() || calisan_ > 0;
    for (QPushButton* d : komutlar_) d->setEnabled(!mesgul);
}

// The box is built on first use, hidden, and centred again each time it is shown.
void AktarimEkrani::bekleyinGoster(bool goster)
{
    if (!bekleyin_) {
        bekleyin_ = new QFrame(this);
        bekleyin_->setObjectName(QStringLiteral("bekleyinFrame"));
        bekleyin_->setFrameShape(QFrame::Box);
        bekleyin_->setAutoFillBackground(true);
        auto* l = new QVBoxLayout(bekleyin_);
        auto* baslik = new QLabel(QStringLiteral("Lütfen Bekleyiniz.."), bekleyin_);
        baslik->setObjectName(QStringLiteral("Label2"));
        QFont f = baslik->font();
        f.setPointSize(18);
        f.setBold(true);
        baslik->setFont(f);
        baslik->setAlignment(Qt::AlignCenter);
        aciklama_ = new QLabel(QStringLiteral("..."), bekleyin_);
        aciklama_->setObjectName(QStringLiteral("AciklamaLbl"));
        aciklama_->setAlignment(Qt::AlignCenter);
        l->addWidget(baslik);
        l->addWidget(aciklama_);
        bekleyin_->resize(420, 110);
        bekleyin_->hide();
    }
    if (goster) {
        bekleyin_->move((width() - bekleyin_->width()) / 2, (height() - bekleyin_->height()) / 2);
        bekleyin_->raise();
    }
    bekleyin_->setVisible(goster);
}

// Passing on the current visibility creates the label if needed without showing the box, so a text
// can be set beforehand.
void AktarimEkrani::aciklama(const QString& metin)
{
    bekleyinGoster(bekleyin_ && bekleyin_->isVisible());
    aciklama_->setText(metin);
}

void AktarimEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if (bekleyin_ && bekleyin_->isVisible()) bekleyinGoster(true);
}

// A counter and not a flag, so that nested runs end with the outermost one.
AktarimEkrani::Calisma::Calisma(AktarimEkrani& e) : e_(e)
{
    ++e_.calisan_;
    e_.mesgulGuncelle();
}

AktarimEkrani::Calisma::~Calisma()
{
    --e_.calisan_;
    e_.mesgulGuncelle();
    if (e_.calisan_ == 0 && e_.kapatmaIstendi_) {
        AktarimEkrani* e = &e_;
        // The close waits for the event loop, so the functions still using the screen return
        // first. With the screen as context, the timer does nothing if it has been destroyed.
        QTimer::singleShot(0, e, [e] { e->close(); });
    }
}

void AktarimEkrani::closeEvent(QCloseEvent* olay)
{
    if (calisan_ > 0) {
        // The read still runs in a wait below us: end that wait, close after it.
        kapatmaIstendi_ = true;
        w_.tarayici()->iptal();
        olay->ignore();
        return;
    }
    QWidget::closeEvent(olay);
}

}  // namespace eregister
