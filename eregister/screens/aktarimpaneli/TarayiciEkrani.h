#pragma once
// What the transfer screens that drive the browser in a run share: the wait
// panel "Lütfen Bekleyiniz.." (bekleyinFrame) with its progress text
// (AciklamaLbl) and "İptal", the busy guard and closing.
//
// While a run goes on, or while anything else drives the one browser, the
// screen's commands are off; "İptal" ends the page wait under way and the
// run stops at its next step. Closing the screen during a run cancels it
// first and closes once the run has ended.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QDateEdit;
class QGridLayout;
class QLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace eregister {

class AnaPencere;

class TarayiciEkrani : public QWidget {
    Q_OBJECT
public:
    TarayiciEkrani(AnaPencere& ana, const QString& nesneAdi, const QString& baslik);

    bool calisiyor() const { return calisiyor_; }
    bool iptalEdildi() const { return iptal_; }

    // A run: the panel shows, the commands go off; false when one runs already.
    bool basla();
    void bitir();
    // The progress text, shown at once.
    void aciklama(const QString& metin);
    // Ends the run under way at its next step.
    void iptalEt();

    // A grid with these headers, no rows, its cells plain text.
    static QTableWidget* izgara(const char* ad, const QStringList& basliklar, QWidget* ebeveyn);
    // A cell's text, trimmed ("" for an empty cell).
    static QString hucre(const QTableWidget* izgara, int satir, int sutun);
    static void hucreYaz(QTableWidget* izgara, int satir, int sutun, const QString& metin);
    // A tick cell: "1" when ticked.
    static void secimHucresi(QTableWidget* izgara, int satir, int sutun, bool secili, bool kilitli = false);
    static bool secili(const QTableWidget* izgara, int satir, int sutun);

protected:
    // The commands the busy guard turns off.
    void komutEkle(QPushButton* dugme) { komutlar_ << dugme; }
    // Puts the wait panel over `alan` (it follows its size).
    void paneliKur(QWidget* alan);
    QPushButton* dugme(const QString& metin, const char* ad);
    // The screen: `ust` over the command row, the read button (CmdAktar) and
    // the save button (kaydetCmd) on the left, "İptal" (kapatCmd, closes the
    // screen) on the right.
    void yerlesimKur(QLayout* ust, const QString& aktarBaslik, const QString& kaydetBaslik,
                     const std::function<void()>& aktar, const std::function<void()>& kaydet);
    // The caption "Aktarım Yapılacak Sınıflar" over the class grid.
    QVBoxLayout* sinifSutunu(QTableWidget* siniflar);
    // The two date pickers with their labels, in a grid's first two columns.
    QGridLayout* tarihSatiri();
    // The two date pickers of an absence range (Txt_Devamsizlik_Bas and _Bit),
    // both today, with their checks: a date after today is refused, and so is
    // an end before the start (the end takes the start's date).
    void tarihKutulariniKur();
    QDateEdit* basTarihi_ = nullptr;
    QDateEdit* bitTarihi_ = nullptr;
    AnaPencere& ana() const { return ana_; }
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void komutlariAyarla();
    void tarihDenetle(QDateEdit* kutu);

    AnaPencere& ana_;
    QWidget* panel_ = nullptr;
    QWidget* panelAlani_ = nullptr;
    QLabel* aciklama_ = nullptr;
    QList<QPushButton*> komutlar_;
    bool calisiyor_ = false;
    bool iptal_ = false;
    bool kapatIstendi_ = false;
    bool tarihAyarlaniyor_ = false;
};

}  // namespace eregister
