#pragma once
// The one embedded browser of the tool: a Qt WebEngine view that lives in the
// main window's lower part, with an off-the-record profile (cookies and cache
// in memory only) and a page that shows no dialogs of its own.
//
// Opening an address and acting on a page both wait, in a local event loop,
// until the page is there (SayfaBekleme): every wait has a time limit and can
// be cancelled, and while one runs `mesgul()` is true so that the window can
// keep the menu and the screens' commands from driving the browser twice.

#include "eregister/web/SayfaBekleme.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

#include <QWebEngineView>
class QWebEngineProfile;
class QWidget;

namespace eregister {

class SessizSayfa;

class Tarayici : public QObject {
    Q_OBJECT
public:
    // The view becomes a child of `ebeveyn`.
    explicit Tarayici(QWidget* ebeveyn);
    ~Tarayici() override;

    QWebEngineView* gorunum() const { return gorunum_; }
    SessizSayfa* sayfa() const { return sayfa_; }

    // Limits of every wait, in milliseconds.
    void setSureSiniri(int ms) { sureSiniri_ = ms; }
    int sureSiniri() const { return sureSiniri_; }
    // How long an action may take to start a navigation before the page
    // counts as staying as it is.
    void setSessizlik(int ms) { sessizlik_ = ms; }

    // Accepts, besides the certificates the system trusts, the one whose
    // SHA-256 digest (of its DER form) this is. For the tests' own site only.
    void setGuvenilenSertifika(const QByteArray& sha256);

    // Opens the address without the cache and waits for it; the address the
    // browser shows afterwards, "" when the wait did not end with the page.
    QString WebConn(const QString& adres);
    // Loads the page again, bypassing the cache, and waits.
    bool yenile();
    // Waits until the browser is idle with its document complete.
    bool SayfaBekle();
    // Runs an action on the page that may navigate, then waits for that
    // navigation and its load, or for the quiet period when none starts.
    bool eylemVeBekle(const std::function<void()>& eylem);

    // The address of the document shown, as text.
    QString adres() const;

    // Runs a script and waits for its value. In the tool's own isolated world
    // unless `anaDunya` (the page's own scripts, e.g. __doPostBack, live there).
    // A script that gives no value in time gives an invalid QVariant.
    QVariant betik(const QString& kod, bool anaDunya = false);
    // A script to run in the isolated world at the creation of every document.
    void yardimciBetikEkle(const QString& ad, const QString& kod);

    // Ends the running waits (they report Iptal).
    void iptal();
    bool mesgul() const { return !aktif_.isEmpty(); }
    // The outcome of the last wait.
    SayfaBekleme::Sonuc sonBekleme() const { return son_; }

    // The page-loaded flag: false before an action, true when its wait ended.
    bool ConnOk = false;

    // What pages said in script dialogs (answered without showing them).
    QStringList diyalogMesajlari() const;

signals:
    void beklemeBasladi();
    void beklemeBitti();
    // Inside the waits: something changed that may end them; a cancel.
    void durumDegisti();
    void iptalIstendi();

private:
    bool bekle(SayfaBekleme::Tur tur, const std::function<void()>& baslat);
    void hazirlikOku();
    qint64 simdi() const { return saat_.elapsed(); }

    QWebEngineProfile* profil_ = nullptr;
    SessizSayfa* sayfa_ = nullptr;
    QPointer<QWebEngineView> gorunum_;
    int sureSiniri_ = 60000;
    int sessizlik_ = 300;
    QList<SayfaBekleme*> aktif_;
    SayfaBekleme::Sonuc son_ = SayfaBekleme::Sonuc::Bitti;
    bool yukleniyor_ = false;
    bool sonYuklemeTamam_ = true;
    QUrl reddedilen_;            // the address whose certificate was refused last
    bool reddSayfasi_ = false;   // the page telling of that refusal is loading
    QUrl reddedilenSayfa_;       // the address that page stands for while it is shown
    QElapsedTimer saat_;
};

}  // namespace eregister
