#include "eregister/screens/ortak/AktarimEkrani.h"

#include "eregister/app/AnaPencere.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/Prompter.h"

#include <QCloseEvent>
#include <QFrame>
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

void AktarimEkrani::HataGoster(int numara, const QString& tanim)
{
    sys::prompter().message({QStringLiteral("HATA OLUŞTU!\nHata Tanımı: (%1) %2").arg(numara).arg(tanim), QString(),
                             sys::vbCritical, nullptr});
}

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

void AktarimEkrani::mesgulGuncelle()
{
    const bool mesgul = w_.tarayici()->mesgul() || calisan_ > 0;
    for (QPushButton* d : komutlar_) d->setEnabled(!mesgul);
}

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
