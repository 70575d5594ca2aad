#include "eregister/web/Tarayici.h"

#include "eregister/web/SessizSayfa.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEngineHttpRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <memory>
#include <utility>

namespace eregister {

namespace {
constexpr int kYoklamaAraligiMs = 100;
}

Tarayici::Tarayici(QWidget* ebeveyn) : QObject(ebeveyn)
{
    saat_.start();
    profil_ = new QWebEngineProfile(this);   // no storage name: off the record
    profil_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profil_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    sayfa_ = new SessizSayfa(profil_, this);
    gorunum_ = new QWebEngineView(ebeveyn);
    gorunum_->setObjectName(QStringLiteral("webBrowser"));
    gorunum_->setPage(sayfa_);
    gorunum_->setContextMenuPolicy(Qt::NoContextMenu);

    connect(sayfa_, &SessizSayfa::anaCerceveGezintisi, this, [this] {
        for (SayfaBekleme* b : aktif_) b->gezintiIstendi(simdi());
    });
    connect(sayfa_, &SessizSayfa::sertifikaReddedildi, this, [this](const QUrl& adres) { reddedilen_ = adres; });
    connect(sayfa_, &QWebEnginePage::loadStarted, this, [this] {
        // The page of a refusal is no page of the site: the waits go on as
        // the failed load left them.
        if (reddSayfasi_) return;
        reddedilenSayfa_.clear();
        yukleniyor_ = true;
        for (SayfaBekleme* b : aktif_) b->yuklemeBasladi();
    });
    connect(sayfa_, &QWebEnginePage::loadFinished, this, [this](bool tamam) {
        if (reddSayfasi_) {
            reddSayfasi_ = false;
            hazirlikOku();
            return;
        }
        yukleniyor_ = false;
        sonYuklemeTamam_ = tamam;
        for (SayfaBekleme* b : aktif_) b->yuklemeBitti();
        // A page refused for its certificate: the clerk reads why, in
        // Turkish, instead of the engine's English error page. It is shown
        // under an address of its own, so that no screen takes it for the
        // site's page it asked for.
        const QUrl reddedilen = std::exchange(reddedilen_, QUrl());
        if (!tamam && reddedilen.isValid() && reddedilen.host() == sayfa_->requestedUrl().host()) {
            reddSayfasi_ = true;
            reddedilenSayfa_ = sayfa_->requestedUrl();
            sayfa_->setHtml(SertifikaReddiSayfasi(reddedilen.host()));
        }
        hazirlikOku();
    });
}

Tarayici::~Tarayici()
{
    // The page must go before its profile, the view before its page.
    delete gorunum_.data();
    delete sayfa_;
    delete profil_;
}

void Tarayici::setGuvenilenSertifika(const QByteArray& sha256)
{
    sayfa_->setGuvenilenSertifika(sha256);
}

QString Tarayici::adres() const
{
    return sayfa_->url().toString();
}

QStringList Tarayici::diyalogMesajlari() const
{
    return sayfa_->mesajlar;
}

void Tarayici::yardimciBetikEkle(const QString& ad, const QString& kod)
{
    QWebEngineScript betik;
    betik.setName(ad);
    betik.setSourceCode(kod);
    betik.setInjectionPoint(QWebEngineScript::DocumentCreation);
    betik.setWorldId(QWebEngineScript::ApplicationWorld);
    betik.setRunsOnSubFrames(false);
    sayfa_->scripts().insert(betik);
}

void Tarayici::hazirlikOku()
{
    if (aktif_.isEmpty()) return;
    QPointer<Tarayici> ben(this);
    sayfa_->runJavaScript(QStringLiteral("document.readyState"), QWebEngineScript::ApplicationWorld,
                          [ben](const QVariant& durum) {
                              if (!ben) return;
                              for (SayfaBekleme* b : ben->aktif_) b->hazirlikDurumu(durum.toString(), ben->simdi());
                              emit ben->durumDegisti();
                          });
}

bool Tarayici::bekle(SayfaBekleme::Tur tur, const std::function<void()>& baslat)
{
    SayfaBekleme bekleme(tur, simdi(), sureSiniri_, sessizlik_, yukleniyor_);
    aktif_.append(&bekleme);
    if (aktif_.size() == 1) emit beklemeBasladi();

    QEventLoop dongu;
    SayfaBekleme::Sonuc sonuc = SayfaBekleme::Sonuc::Suruyor;
    const auto denetle = [&] {
        sonuc = bekleme.durum(simdi());
        if (sonuc != SayfaBekleme::Sonuc::Suruyor) dongu.quit();
    };
    QTimer yoklama;
    yoklama.setInterval(kYoklamaAraligiMs);
    connect(&yoklama, &QTimer::timeout, &dongu, [&] {
        hazirlikOku();
        denetle();
    });
    connect(this, &Tarayici::durumDegisti, &dongu, denetle);
    connect(this, &Tarayici::iptalIstendi, &dongu, [&] {
        bekleme.iptalEt();
        denetle();
    });

    if (baslat) baslat();
    hazirlikOku();
    yoklama.start();
    denetle();
    if (sonuc == SayfaBekleme::Sonuc::Suruyor) dongu.exec();

    aktif_.removeOne(&bekleme);
    son_ = sonuc;
    // A page given up on must not arrive later under a screen that moved on.
    if (sonuc == SayfaBekleme::Sonuc::SureDoldu || sonuc == SayfaBekleme::Sonuc::Iptal)
        sayfa_->triggerAction(QWebEnginePage::Stop);
    if (aktif_.isEmpty()) emit beklemeBitti();
    return sonuc == SayfaBekleme::Sonuc::Bitti;
}

QString Tarayici::WebConn(const QString& adres)
{
    ConnOk = false;
    QWebEngineHttpRequest istek{QUrl(adres)};
    // Always the page as the site gives it now, never a cached copy.
    istek.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
    istek.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
    const bool tamam = bekle(SayfaBekleme::Tur::Gezinti, [&] { sayfa_->load(istek); });
    ConnOk = true;
    // A page that could not be fetched shows the engine's error page under the
    // address asked for: that is no page reached.
    return tamam && sonYuklemeTamam_ ? this->adres() : QString();
}

bool Tarayici::yenile()
{
    ConnOk = false;
    // Under the page of a refusal the site's page is tried again, not that page.
    const QUrl reddedilen = reddedilenSayfa_;
    const bool tamam = bekle(SayfaBekleme::Tur::Gezinti, [&] {
        if (reddedilen.isValid())
            sayfa_->load(reddedilen);
        else
            sayfa_->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    });
    ConnOk = true;
    return tamam && sonYuklemeTamam_;
}

bool Tarayici::SayfaBekle()
{
    const bool tamam = bekle(SayfaBekleme::Tur::Bosta, {});
    ConnOk = true;
    return tamam;
}

bool Tarayici::eylemVeBekle(const std::function<void()>& eylem)
{
    ConnOk = false;
    const bool tamam = bekle(SayfaBekleme::Tur::Eylem, eylem);
    ConnOk = true;
    return tamam;
}

void Tarayici::iptal()
{
    emit iptalIstendi();
}

QVariant Tarayici::betik(const QString& kod, bool anaDunya)
{
    struct Bekleyen {
        QVariant deger;
        bool geldi = false;
        QEventLoop* dongu = nullptr;
    };
    auto b = std::make_shared<Bekleyen>();
    sayfa_->runJavaScript(kod, anaDunya ? QWebEngineScript::MainWorld : QWebEngineScript::ApplicationWorld,
                          [b](const QVariant& deger) {
                              b->deger = deger;
                              b->geldi = true;
                              if (b->dongu) b->dongu->quit();
                          });
    if (!b->geldi) {
        QEventLoop dongu;
        b->dongu = &dongu;
        QTimer::singleShot(sureSiniri_, &dongu, &QEventLoop::quit);
        // A read is one step: the user's clicks wait until it is done.
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
        b->dongu = nullptr;
    }
    return b->geldi ? b->deger : QVariant();
}

}  // namespace eregister
