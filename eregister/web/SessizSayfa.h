#pragma once
// A page that never shows a window of its own: script dialogs are answered
// (alert taken, confirm "OK", prompt with its default) and their texts kept,
// file choosers get no file, new windows open in this page, permissions are
// denied, and certificate errors are refused unless the certificate is the one
// configured for the tests.

#include <QByteArray>
#include <QStringList>
#include <QWebEnginePage>

namespace eregister {

class SessizSayfa : public QWebEnginePage {
    Q_OBJECT
public:
    explicit SessizSayfa(QWebEngineProfile* profil, QObject* ebeveyn = nullptr);

    void setGuvenilenSertifika(const QByteArray& sha256) { guvenilen_ = sha256; }
    QStringList mesajlar;

signals:
    // A navigation of the main frame was asked for (by the tool or the page).
    void anaCerceveGezintisi();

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
