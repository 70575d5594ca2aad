#pragma once
// The tool's main window "Kayitgecir Aktarım Programı": a strip with the
// tool folder, the school and the school year above the embedded browser,
// and the menu bar from which everything starts.
//
// While the window waits for the site (a page wait, or the version and
// page-constants requests at start), the window keeps handling events: the
// menu entries but "Kapat" are disabled, the pointer shows it is busy and a
// "Lütfen Bekleyiniz.." strip with "İptal" shows; İptal ends the wait, and
// "Kapat" ends it and closes the window. Every wait is bounded by the
// settings' `bekleme`.
// Transfer screens are registered by menu key and shown, not modal, once the
// browser has reached their page.

#include "eregister/data/EokulAyarlari.h"
#include "eregister/web/SayfaSabitleri.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace eregister {

class BeklemeliIstemci;
class ElemanIslemleri;
class EokulOturumu;
class KurumSayfasi;
class Tarayici;
struct GirisBilgileri;

class AnaPencere : public QMainWindow {
    Q_OBJECT
public:
    struct Secenekler {
        QString aracKlasoru;     // the tool folder (Sadeli/ of the data root)
        EokulAyarlari ayarlar;
        // The settings file `ayarlar` came from: named while the page
        // constants are not set, and read again when a menu entry needs them.
        QString ayarDosyasi;
        bool anaokulu = false;
        // The page-constants list as loaded; when unset it is fetched at first
        // activation from the settings' service or file.
        std::optional<QString> sabitListesi;
        // Tests only: the certificate of their own site.
        QByteArray guvenilenSertifika;
        // The version check at the first activation (the updater in the tool
        // folder, asked only when it is there).
        bool surumDenetimi = true;
    };

    explicit AnaPencere(Secenekler secenekler, QWidget* ebeveyn = nullptr);
    ~AnaPencere() override;

    // The dispatcher of the menu keys.
    void MenuSecimi(int anahtar);
    // A transfer screen for a menu key, made when its page has been reached.
    using EkranKurucu = std::function<QWidget*(AnaPencere&)>;
    void ekranKaydet(int anahtar, EkranKurucu kurucu);

    // Runs the first activation now (browser, constants, login page) when it
    // has not run yet.
    void ilkEtkinlestirme();
    // After a sign-in attempt: the pre-school entries, the institution page.
    void KurumBilgileriniOku();
    void DersYiliSec();

    Tarayici* tarayici() const { return tarayici_; }
    ElemanIslemleri* elemanlar() const { return elemanlar_.get(); }
    EokulOturumu* oturum() const { return oturum_.get(); }
    const SayfaSabitleri& sabitler() const { return sabitler_; }
    bool anaokulu() const { return secenekler_.anaokulu; }
    const QString& aracKlasoru() const { return secenekler_.aracKlasoru; }
    QString DersYili() const { return dersYili_; }
    QString OkulKodu() const { return okulKodu_; }
    QAction* menuEylemi(int anahtar) const { return eylemler_.value(anahtar); }
    // True while the window waits for the site.
    bool bekliyor() const { return beklemeler_ > 0; }

    // The sign-in dialog; tests put their own answers here.
    std::function<std::optional<GirisBilgileri>(const QString&)> girisSor;
    // Message boxes (warning and information) over this window, with Turkish
    // buttons; tests record them instead.
    std::function<void(const QString&)> uyari;
    std::function<void(const QString&)> bilgi;

protected:
    void showEvent(QShowEvent* olay) override;
    bool event(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void MenuleriOlustur();
    void beklemeDurumu(bool bekliyor);
    void beklemeSiniriniUygula();
    // Loads the page constants (the settings file read again first when
    // `ayarlariOku`); false, after at most one message, while none are had.
    bool sabitleriYukle(bool ayarlariOku);
    void beklemeyiBitir();
    // A message box over this window (shown first when it is not).
    void mesajGoster(const QString& metin, int stil);

    Secenekler secenekler_;
    SayfaSabitleri sabitler_;
    Tarayici* tarayici_ = nullptr;
    std::unique_ptr<BeklemeliIstemci> istemci_;
    std::unique_ptr<ElemanIslemleri> elemanlar_;
    std::unique_ptr<EokulOturumu> oturum_;
    std::unique_ptr<KurumSayfasi> kurum_;
    QHash<int, QAction*> eylemler_;
    QHash<int, EkranKurucu> ekranlar_;
    QWidget* tarayiciAlani_ = nullptr;
    QLineEdit* programDizini_ = nullptr;
    QComboBox* okulCombo_ = nullptr;
    QComboBox* dersYiliCombo_ = nullptr;
    QWidget* beklemeSeridi_ = nullptr;
    bool ilkEtkinlestirmeYapildi_ = false;
    bool gosterimBekleniyor_ = false;   // the first activation waits for the window on screen
    int beklemeler_ = 0;      // waits running (nested ones count)
    bool kapaniyor_ = false;  // closed: whatever was waiting stops quietly
    QString dersYili_;
    QString okulKodu_;
};

}  // namespace eregister
