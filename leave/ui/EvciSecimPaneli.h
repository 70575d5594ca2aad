#pragma once
// The selection panel of the home-leave screens: building → floor → room
// boxes (a new building refills and blanks the boxes below it), the
// boarding-number boxes with their picker buttons (the buttons alone open
// the picker; F10 opens nothing here), the "Sıralama Türü" value range,
// "Numara ile arama", and the grid of listed students whose column 1 ("Seç")
// is the tick, with the tick-all button.
//
// A screen gives its own columns, statement parts and row fill, and switches
// off the groups it lacks:
//
//   EvciPaneliAyarlari a;
//   a.kolonlar = {"Konaklik No", "Adı Soyadı"};
//   a.secilenler = "SELECT A_Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi";
//   a.siralama = " ORDER BY A_Ogr_Konaklik_No";
//   a.satirDoldur = [](db::Recordset& rs) { return QStringList{...}; };  // columns 2..
//   auto* panel = new EvciSecimPaneli(a, this);
//   panel->setGeometry(...);           // the grid frame takes the height left
//   panel->isaretliSatirlar();         // rows whose tick reads "1"
//
// The list and the number search read the archive mode's file. "Öğrenci
// &Göster" runs the panel's list and ticks every row; a screen with a query
// of its own (kendiSorgusu) gets `gosterIstendi` instead and fills the grid
// itself. The number search appends the student found (tick empty) unless
// he is already listed; a number that is no home-leave student gives "Bu
// Numaralı Evci Öğrenci Yok !" and changes nothing.

#include "leave/EvciSecimi.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace db { class Recordset; }
namespace grid {
class Grid;
class GridView;
}

namespace leave {

struct EvciPaneliAyarlari {
    bool siralamaTuru = true;   // the "Sıralama Türü" frame with its range
    bool numaraArama = true;    // the "Numara ile arama" frame
    bool tumunuIsaretle = true; // Command3 under the grid
    bool satirTiklamasi = true; // a click on a data row toggles its tick
    // Columns the user types into: left unlocked, and a click on them does
    // not toggle the row's tick (the user is filling the cell, not choosing).
    QList<int> yaziKolonlari;
    bool noKutulariSorgulanir = false;  // the list reads w_baslangic / w_bitis
    bool kendiSorgusu = false;  // "Öğrenci &Göster" only emits gosterIstendi
    QString bulDugmesi = QStringLiteral("Öğrenci Göster (F10)");
    QString basEtiketi = QStringLiteral(" Başlangıç Kons. No");
    QString bitEtiketi = QStringLiteral(" Bitiş Kons. No");
    QString cerceveBasligi = QStringLiteral("Evci Öğrenciler");
    QStringList kolonlar;       // headers of columns 2.. ("Seç" is column 1)
    int noKolonu = 2;           // the column holding the boarding number
    QString secilenler = QStringLiteral("SELECT *");
    QString siralama;
    std::function<QStringList(db::Recordset&)> satirDoldur;  // texts of columns 2..
};

class EvciSecimPaneli : public QWidget {
    Q_OBJECT
public:
    explicit EvciSecimPaneli(EvciPaneliAyarlari ayarlar, QWidget* parent = nullptr);

    QComboBox* cmb_binano_katno[3];
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QGroupBox* siralamaTuru = nullptr;
    QRadioButton* Sira_no = nullptr;
    QRadioButton* Sira_ad = nullptr;
    QRadioButton* Sira_Soyad = nullptr;
    QRadioButton* Sira_sinif = nullptr;
    QLineEdit* txtBaslangicDeger = nullptr;
    QLineEdit* txtBitisDeger = nullptr;
    QPushButton* Cmd_Goster;
    QGroupBox* numaraIleArama = nullptr;
    QLineEdit* Numara_Gir = nullptr;
    QGroupBox* ogrenciler;
    grid::GridView* spread;
    QPushButton* Command3 = nullptr;

    grid::Grid& izgara() const;
    const EvciPaneliAyarlari& ayarlar() const { return a_; }

    // Height of the upper part; the grid frame starts below it.
    static constexpr int kUstYukseklik = 2700;  // twips

    void BinalariDoldur();
    void KatlariDoldur();
    void OdalariDoldur();
    // The panel's list (panels without a query of their own); false when it
    // was refused (message shown) or failed.
    bool OgrenciGetir();
    void Cmd_Goster_Click();
    void isaretle(int deger);
    void Command3_Click();
    void NumaraAra();
    // The boxes as they stand.
    EvciSecimi secim() const;
    // Data rows (1-based) whose tick reads "1".
    QList<int> isaretliSatirlar() const;
    // Appends one row filled from the current record: tick, then columns 2...
    void satirEkle(db::Recordset& rs, const QString& isaret);

signals:
    void gosterIstendi();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void OgrenciSec(QLineEdit* kutu);
    void zincir(int i);

    EvciPaneliAyarlari a_;
    bool dolduruluyor_ = false;
};

}  // namespace leave
