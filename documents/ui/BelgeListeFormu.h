#pragma once
// The boarding list form: the base the boarding list screens extend. The
// building, floor and room lists; the boarding-number range with its two
// picker buttons "Öğrenci Göster (F10)" (F10 in a range box presses its
// button; a typed start number is copied into the end box); "Öğrenci
// &Göster"; the order options "Numaraya Göre", "Ada Göre", "Soyada Göre";
// "Numara ile arama"; the tick grid vaSpread2 in the frame "Öğrenciler" with
// the tick-all button, "Liste Al" and "Çı&kış". Everything reads the archive
// mode's year file and writes nothing.
//
// A screen gives its grid columns, its own list condition, its row fill and
// its tick-grid options, hides the groups it lacks, adds its controls into
// Frame5, and prints in ListeAl():
//
//   BelgeListeAyarlari a;
//   a.baslik = "Dolap Kartı Basımı";
//   a.kolonlar = {{"Seçim", 5.37}, {"Konaklik No'su", 8}, ...};
//   a.kosul = {" AND A_Ogr_Yardim=?", {"1"}};
//   a.satirDoldur = [](db::Recordset& rs, bool numaraAramasi) { return QStringList{...}; };  // columns 2..
//   class Frm_X : public BelgeListeFormu { ... void ListeAl() override; };
//
// The number search (Enter in Numara_Gir) runs the list's own query with the
// screen's condition for the typed number: the grid then holds the student
// found, ticked, as its only row; a miss leaves it empty with "Bu Numarada
// Öğrenci Yok !". Then "Numaraya Göre" is selected and the grid
// sorted by number. A layout walks the ticked rows with
// documents::SonrakiIsaretliSatir over izgara().

#include "documents/BelgeListesi.h"
#include "platform/forms/Dialog.h"

#include <QList>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace db { class Recordset; }
namespace grid {
class Grid;
class GridView;
}

namespace documents {

struct BelgeKolonu {
    QString baslik;
    double genislik;  // characters; 0 hides the column
};

struct BelgeListeAyarlari {
    QString baslik;                 // the window caption
    QList<BelgeKolonu> kolonlar;    // columns 1.. (1 the tick, 2 the boarding number)
    ListeKosulu kosul;              // the screen's own list condition
    QString odaTuru;                // the place lists offer this room kind only ("Y"); empty: every kind
    bool siralamaSecenekleri = true;  // Frame3 "Sıralama"
    bool numaraArama = true;          // Frame11 "Numara ile arama"
    bool gosterSonraSiralar = true;   // "Öğrenci &Göster" sorts by the selected order option
    int adKolonu = 4;                 // the column "Ada Göre" sorts by
    int soyadKolonu = 5;              // the column "Soyada Göre" sorts by
    bool odakGorunumu = true;         // the grid's focus colours
    // false: the building, floor and room lists and their captions are
    // hidden and never filled (a screen that filters by something else).
    bool yerListeleri = true;
    bool sorguSiralamasi = true;      // the list query ends ordered by room or floor
    // A range box holding anything but digits gets a message naming it and
    // nothing is listed (false: such a box leaves its end open).
    bool aralikDenetimi = false;
    IsaretAyarlari isaret;
    // Texts of columns 2 onwards for a row of the list (numaraAramasi false)
    // or of the number search (true).
    std::function<QStringList(db::Recordset&, bool numaraAramasi)> satirDoldur;
    // true: a record for which satirDoldur gives no texts gets no row (a
    // screen whose rows need more than the query's condition).
    bool bosKayitAtlanir = false;
    // Why a listing may find nobody on this screen (the students it lists
    // must be marked for something); said when it does.
    QString bosListeNedeni;
};

class BelgeListeFormu : public forms::Dialog {
    Q_OBJECT
public:
    BelgeListeFormu(BelgeListeAyarlari ayarlar, QWidget* parent = nullptr);
    ~BelgeListeFormu() override;

    QGroupBox* Frame2;
    QComboBox* cmb_binano_katno[3];
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QPushButton* Cmd_Goster;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* opNumara = nullptr;
    QRadioButton* opAd = nullptr;
    QRadioButton* opSoyad = nullptr;
    QGroupBox* Frame11 = nullptr;
    QLineEdit* Numara_Gir = nullptr;
    QGroupBox* Frame5;
    grid::GridView* vaSpread2;
    QPushButton* Command3;
    QPushButton* Cmd_Liste;
    QPushButton* Cmd_Cikis;

    grid::Grid& izgara() const;
    IsaretIzgarasi& isaretler() { return *isaret_; }
    const BelgeListeAyarlari& ayarlar() const { return a_; }

    void firstcombo();
    void Secondcombo();
    void ThirdCombo();
    // The list query into the grid, every row ticked.
    void ogrencileri_yukle();
    // Sorts the data rows by the column (the screen's sort kind).
    void Spread_Sort(int kolon);
    void Cmd_Goster_Click();
    void Command3_Click();
    void Cmd_Liste_Click();
    // The number search for the text of Numara_Gir.
    void NumaraAra();
    // The picker for a range box: a confirmed student's number goes into it.
    void OgrenciSec(QLineEdit* kutu);

protected:
    // Shows the screen's layout; called by "Liste Al" when the grid has rows.
    virtual void ListeAl() = 0;
    // The numeric column the range boxes apply to.
    virtual QString aralikKolonu() const { return QStringLiteral("Ogr_Konaklik_No"); }
    // A condition decided at each listing from the screen's own controls,
    // added after the fixed one (also to the number search).
    virtual ListeKosulu ekKosul() const { return {}; }
    // Checks before "Öğrenci &Göster" lists: false (after the screen's own
    // message) keeps the grid as it is.
    virtual bool listelenebilir() { return true; }
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* e) override;

private:
    void zincir(int i);
    void yerListesiDoldur(int seviye, const QString& etiket);
    void secenekSiralamasi();
    int seciliSiralamaKolonu() const;
    void satirYaz(int satir, const QStringList& kolonlar);

    ListeKosulu kosul() const;

    BelgeListeAyarlari a_;
    QWidget* yerEtiketleri_[3] = {};
    std::unique_ptr<IsaretIzgarasi> isaret_;
    bool dolduruluyor_ = false;
    bool okundu_ = true;  // the last listing read its file
};

}  // namespace documents
