#pragma once
// What the three message screens share: the class, school-number and
// boarding-number filters, the tick grid with its select-all toggle and its
// heading sort, the sender title and message boxes with the counter of the
// characters left, the send button's rule and the hand-over of the ticked
// students to the send dialog. Each screen adds its own columns, list and
// per-row text.
//
// The counter is computed from the texts: 160 minus the length of title, "-"
// and message folded to ASCII, which is what goes out. A row without a phone
// number cannot be ticked by a click (the select-all toggle ticks it; it
// then adds nobody).

#include "platform/forms/Dialog.h"
#include "sms/VodAyarlari.h"
#include "sms/VodOgrencileri.h"

#include <QVector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace forms {
class LimitedTextEdit;
}
namespace grid {
class Grid;
class GridView;
}

namespace sms {

class AliciEkrani : public forms::Dialog {
    Q_OBJECT
public:
    ~AliciEkrani() override;

    grid::Grid& izgara() const;
    // "Göster": the list of the filters.
    void Cmd_Goster_Click();
    // The select-all toggle.
    void Command3_Click();
    // "VOD &Gönder": the ticked rows to the send dialog.
    void Cmd_SmsGonder_Click();
    // The remaining characters as the counter shows them.
    int kalan() const;
    bool seciliVar() const { return SeciliVar; }
    const VodAyarlari& ayarlar() const { return ayarlar_; }
    // Closing with a typed message not yet sent asks first ("Hayır" preselected).
    void reject() override;
    static inline const QString kGonderilmemisMesajSorusu =
        QStringLiteral("Yazdığınız mesaj gönderilmedi; ekran kapanınca silinecek.\r\n\r\nEkran kapatılsın mı?");

    QComboBox* CmbSinif[2] = {};
    QLineEdit* txt[4] = {};
    QPushButton* Cmd_Goster = nullptr;
    grid::GridView* vaSpread2 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    forms::LimitedTextEdit* Text2 = nullptr;
    forms::LimitedTextEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Cmd_SmsGonder = nullptr;
    // Why "VOD Gönder" is not enabled yet; empty when it is.
    QLabel* LblGonderimEngeli = nullptr;
    QPushButton* Cmd_Cikis = nullptr;

protected:
    struct Kolon {
        QString baslik;
        double genislik;
    };
    AliciEkrani(const QString& dugum, QWidget* parent);
    // The opening, once the screen has its caption: the sender title, the
    // class lists and the message settings (a year without them says so).
    void ac();
    // Builds the grid: the tick, the boarding and school numbers, the names
    // and the class (columns 1-6), then the screen's own columns from 7 on;
    // `telefonKolonu` is the one holding the number to send to.
    void izgarayiKur(const QList<Kolon>& ekKolonlar, int telefonKolonu);
    // Sets the screen's caption and name; the screens do not centre themselves.
    void kimlik(const QString& ad, const QString& baslik);
    // Checks the screen's own boxes before a search and before a send;
    // false (after saying why) leaves the list as it was and sends nothing.
    virtual bool aramaUygun() { return true; }
    // The screen's list.
    virtual QVector<VodOgrencisi> ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f) = 0;
    // The screen's own cells of a row (from column 7 on).
    virtual void ekKolonlariYaz(int satir, const VodOgrencisi& o) = 0;
    // The message of a row ("" : the message box's text, the free-text screen).
    virtual QString satirMetni(int satir) const;
    // Text1 follows the current row (birthday and absence screens).
    void satiriIzle();
    virtual int gonderimMetodu() const = 0;
    virtual QString mesajTuru() const = 0;
    // Typing into the boxes is held to the limit (free-text screen).
    void siniriUygula(bool on) { siniriUygula_ = on; }

    static QString kutuMetni(const QPlainTextEdit* kutu);
    OgrenciFiltresi filtre() const;
    void secimTaramasi();
    // The send button and the words why it is not enabled, from the list,
    // the ticks and the message box.
    void gonderimDurumu();
    void done(int sonuc) override;

    QString dugum_;
    VodAyarlari ayarlar_;

private:
    void satiriYaz(int satir, const VodOgrencisi& o);
    void metinDegisti(forms::LimitedTextEdit* kutu);
    void SinifCombo();
    bool ayarlariOku(bool bildir);

    int telefonKolonu_ = 0;
    bool SeciliVar = false;
    QString IsaretKarakteri = QStringLiteral("0");
    bool siniriUygula_ = false;
    bool mesajSatirdan_ = false;
    bool duzeltiliyor_ = false;
};

}  // namespace sms
