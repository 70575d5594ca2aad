#pragma once
// "Öğrenci Fotoğrafı Basımı": the students of the year file with the copies
// of each one's photo, the sheet kind (16, 36 or 64 a page), a miniature
// preview of a page with its paging, and the print of the chosen sheet.
// Students without a usable photo drop out (their copies become 0).
// Nothing is written anywhere.

#include "photos/FotografBasimi.h"
#include "platform/forms/Dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid { class GridView; class Grid; }

namespace photos {

class OnizlemeAlani;

class Fotograf_Basimi : public forms::Dialog {
    Q_OBJECT
public:
    explicit Fotograf_Basimi(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~Fotograf_Basimi() override;

    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* opNumara;
    QRadioButton* opAd;
    QRadioButton* opSoyad;
    QCheckBox* chkSinif;
    OnizlemeAlani* Picture1;
    QPushButton* cmd_ilkresim;
    QPushButton* cmd_oncekiresim;
    QPushButton* cmd_sonrakiresim;
    QPushButton* cmd_sonresim;
    QLabel* Label1;
    QLabel* Label2;  // current page
    QLabel* Label3;
    QLabel* Label4;  // page count
    QPushButton* Command2;  // "&Fotoğraf Bas"
    QPushButton* Command1;  // "Çı&kış"
    QLineEdit* Text1;       // copies
    QPushButton* Command3;  // "Tüm Öğrencilere &Uygula"
    QLineEdit* Text2[3] = {};  // search: number, first name, surname
    grid::GridView* vaSpread2;

    grid::Grid& izgara() const;
    SayfaTuru tur() const;
    // The photo list and the page grid of the last print.
    const QStringList& fotografListesi() const { return liste_; }
    const QVector<QStringList>& v2() const { return v2_; }

    void ogrencileri_yukle();
    void Ara();
    void Spread_Sort(int sutun);
    void AdetleriUygula();
    void Basimi_Uygula();
    void Sayfala(int dugme);  // 0 first, 1 previous, 2 next, 3 last
    void Resimli_Liste_Al();

    // Opens the chosen layout over the page grid; a test may put another
    // step in its place (the layout runs unseen then).
    std::function<void(class FotografBasimiRaporu&)> raporuGoster;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QVector<BasimSatiri> satirlariOku() const;
    void satirlariYaz(const QVector<BasimSatiri>& s);
    void sayfaCiz(int sayfa);
    QStringList liste_;
    core::FotografDizini fotograflar_;  // the folder as the list was made from it
    QVector<QStringList> v2_;
    bool yukleniyor_ = false;
};

}  // namespace photos
