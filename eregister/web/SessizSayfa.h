#pragma once
// A page that never shows a window of its own: script dialogs are answered
// (alert taken, confirm "OK", prompt with its default) and their texts kept,
// file choosers get no file, new windows open in this page, permissions are
// denied, and certificate errors are refused unless the certificate is the one
// configured for the tests. A refused certificate is told (sertifikaReddedildi):
// the browser then shows SertifikaReddiSayfasi in place of the engine's own
// English error page.

#include <QByteArray>
#include <QStringList>
#include <QWebEnginePage>

namespace eregister {

// The page shown when the certificate of `sunucu` (a host name) was refused:
// what was refused, and what the clerk can check (the computer's date and
// time, a school web filter that re-signs secure sites), in Turkish.
QString SertifikaReddiSayfasi(const QString& sunucu);

class SessizSayfa : public QWebEnginePage {
    Q_OBJECT
public:
    explicit SessizSayfa(QWebEngineProfile* profil, QObject* ebeveyn = nullptr);

    void setGuvenilenSertifika(const QByteArray& sha256) { guvenilen_ = sha256; }
    QStringList mesajlar;

signals:
    // A navigation of the main frame was asked for (by the tool or the page).
    void anaCerceveGezintisi();
    // The certificate of the address was refused.
    void sertifikaReddedildi(const QUrl& adres);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType tur, bool anaCerceve) override;
    QWebEnginePage* createWindow(WebWindowType tur) override;
    QStringList chooseFiles(FileSelectionMode kip, const QStringList& eskiler, const QStringList& turler) override;
    void javaScriptAlert(const QUrl& kaynak, const QString& mesaj) override;
    bool javaScriptConfirm(const QUrl& kaynak, const QString& mesaj) override;
    bool javaScriptPrompt(const QUrl& kaynak, const QString& mesaj, const QString& varsayilan,
                          QString* sonuc) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    QByteArray guvenilen_;
};

}  // namespace eregister
