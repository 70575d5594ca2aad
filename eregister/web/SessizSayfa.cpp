/*
 * Lets web pages run unattended by answering whatever would otherwise open a window or wait for a
 * person. Script dialogs leave their texts in mesajlar, while requests for new windows go through
 * a short-lived YonlendirenSayfa that sends the address back to this page. Main-frame navigations
 * and refused certificates are announced by signals, which the browser uses to steer its waits and
 * to show the refusal page.
 */
#include "eregister/web/SessizSayfa.h"

#include "platform/http/HttpClient.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QWebEngineCertificateError>

namespace eregister {

namespace {

// A window a page opens (target=_blank, window.open) is not shown: its first
// address is opened in the page that asked for it instead.
class YonlendirenSayfa : public QWebEnginePage {
public:
    // The target is also the parent, so this page is deleted with it at the latest.
    YonlendirenSayfa(QWebEngineProfile* profil, QWebEnginePage* hedef) : QWebEnginePage(profil, hedef), hedef_(hedef) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool anaCerceve) override
    {
        if (anaCerceve && hedef_) {
            hedef_->load(url);
            // Deletion is deferred because the engine is still inside a call on this object.
            deleteLater();
        }
        // Refused in each case, so this page loads nothing itself; the target has already been
        // given the address.
        return false;
    }

private:
    QWebEnginePage* hedef_;
};

}  // namespace

QString SertifikaReddiSayfasi(const QString& sunucu)
{
    const QString neden = http::certificateFailureMessage();
    // Both texts are escaped because they go into markup. The two-argument arg fills them in one
    // pass, so a "%2" inside the host name would not be replaced.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>Güvenli bağlantı kurulamadı"
               "</title></head><body style=\"font-family:sans-serif;margin:2em;max-width:44em\">"
               "<h2>Güvenli bağlantı kurulamadı</h2>"
               "<p><b>%1</b> adresine bağlantı reddedildi: %2. Sayfa güvenli olmayan bir bağlantıyla açılmadı; "
               "bu siteye hiçbir bilgi gönderilmedi.</p>"
               "<p>Denetleyiniz:</p><ul>"
               "<li>Bilgisayarın tarih ve saati doğru mu? Yanlış bir tarih ya da saat, geçerli bir sertifikayı da "
               "geçersiz gösterir.</li>"
               "<li>Okulun internet süzgeci (web filtresi) güvenli siteleri kendi sertifikasıyla yeniden imzalıyor "
               "olabilir. Öyleyse okulun ağ yöneticisinden bu adresi süzgeçten muaf tutmasını isteyiniz.</li>"
               "</ul><p>Sonra sayfayı yeniden açınız.</p></body></html>")
        .arg(sunucu.toHtmlEscaped(), neden.toHtmlEscaped());
}

SessizSayfa::SessizSayfa(QWebEngineProfile* profil, QObject* ebeveyn) : QWebEnginePage(profil, ebeveyn)
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& kaynak, QWebEnginePage::Feature ozellik) {
                // Answering at once keeps the page's script from waiting on a permission question
                // nobody sees.
                setFeaturePermission(kaynak, ozellik, QWebEnginePage::PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::certificateError, this, [this](const QWebEngineCertificateError& hata) {
        // The signal hands over a const reference, while accepting and rejecting are not const;
        // the copy decides the same error.
        QWebEngineCertificateError karar = hata;
        const QList<QSslCertificate> zincir = karar.certificateChain();
        // With no digest configured every certificate error is refused. The first certificate of
        // the chain is the server's own, and its digest is 32 raw bytes, so a digest given as
        // hexadecimal text would not match.
        const bool guvenilir = !guvenilen_.isEmpty() && !zincir.isEmpty() && karar.isOverridable() &&
                               zincir.first().digest(QCryptographicHash::Sha256) == guvenilen_;
        if (guvenilir) {
            karar.acceptCertificate();
        } else {
            karar.rejectCertificate();
            emit sertifikaReddedildi(karar.url());
        }
    });
}

bool SessizSayfa::acceptNavigationRequest(const QUrl&, NavigationType, bool anaCerceve)
{
    // Tells the waits that a load is about to come; frames inside the page navigate without a
    // signal.
    if (anaCerceve) emit anaCerceveGezintisi();
    return true;
}

QWebEnginePage* SessizSayfa::createWindow(WebWindowType)
{
    // The shared profile keeps the new request within the same cookies and session.
    return new YonlendirenSayfa(profile(), this);
}

QStringList SessizSayfa::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    return {};
}

void SessizSayfa::javaScriptAlert(const QUrl&, const QString& mesaj)
{
    mesajlar << mesaj;
}

bool SessizSayfa::javaScriptConfirm(const QUrl&, const QString& mesaj)
{
    mesajlar << mesaj;
    return true;
}

bool SessizSayfa::javaScriptPrompt(const QUrl&, const QString& mesaj, const QString& varsayilan, QString* sonuc)
{
    mesajlar << mesaj;
    // The default is returned as if the user had pressed OK without typing.
    if (sonuc) *sonuc = varsayilan;
    return true;
}

}  // namespace eregister
