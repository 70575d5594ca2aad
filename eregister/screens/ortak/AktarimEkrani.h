#pragma once
// What the transfer screens share: the window over the main window's browser,
// the command buttons (read "CmdAktar", "kaydetCmd", "kapatCmd" "İptal"), the
// wait panel "bekleyinFrame" with "Lütfen Bekleyiniz.." and the progress text
// "AciklamaLbl", the busy guard and the error box.
//
// While the browser is driven (by this screen or any other), the screen's
// commands are off, so that nothing drives it twice. Closing a screen while
// one of its reads runs cancels the read first; the screen closes once the
// read has ended.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace grid {
class GridView;
}

namespace eregister {

class AnaPencere;

class AktarimEkrani : public QWidget {
    Q_OBJECT
public:
    AktarimEkrani(AnaPencere& pencere, const QString& ad, const QString& baslik);

    // The error box of the screens: "HATA OLUŞTU!", then "Hata Tanımı: (n) text".
    void HataGoster(int numara, const QString& tanim);

protected:
    // A command button; its object name and caption. It is off while the
    // browser is busy or a read of a screen runs, unless it is the screen's
    // close button (closing cancels the read).
    QPushButton* komut(const char* ad, const QString& baslik, bool kapatir = false);
    // The row under the screen: the read button on the left, "Kaydet" and
    // "İptal" (closes the screen) on the right.
    QHBoxLayout* komutSatiri(const QString& aktarBaslik, std::function<void()> aktar, std::function<void()> kaydet);
    // A grid without rows, with its column headers and widths (characters).
    grid::GridView* izgara(const char* ad, const QList<std::pair<QString, double>>& sutunlar);
    // Brings the browser to the page unless it shows it already; false when
    // the page did not come or the screen is closing.
    bool sayfadaOl(const QString& adres);

    // The wait panel, made on first use, shown in front of everything.
    void bekleyinGoster(bool goster);
    void aciklama(const QString& metin);

    // Marks a read as running (the close guard) for the life of the object.
    class Calisma {
    public:
        explicit Calisma(AktarimEkrani& e);
        ~Calisma();
        Calisma(const Calisma&) = delete;
        Calisma& operator=(const Calisma&) = delete;

    private:
        AktarimEkrani& e_;
    };
    // False once the user closed the screen during the read: stop at once.
    bool devam() const { return !kapatmaIstendi_; }

    void closeEvent(QCloseEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

    AnaPencere& w_;

private:
    void mesgulGuncelle();

    QList<QPushButton*> komutlar_;
    QFrame* bekleyin_ = nullptr;
    QLabel* aciklama_ = nullptr;
    int calisan_ = 0;
    bool kapatmaIstendi_ = false;
};

}  // namespace eregister
