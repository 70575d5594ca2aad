#pragma once
// "Aylık Devamsızlık Listesi": chooses the month (and in morning-and-noon
// mode its half), narrows the students by class, placement and number range,
// lists them ticked, and prints the monthly attendance list of the ticked
// ones from the file of the archive mode.

#include "attendance/DevamsizlikDefteriRaporu.h"
#include "platform/db/Database.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace grid { class Grid; class GridView; }

namespace attendance {

class Frm_Devamsizlik_Defteri : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Devamsizlik_Defteri(QString dugum = QStringLiteral("D7"), QWidget* parent = nullptr);
    ~Frm_Devamsizlik_Defteri() override;

    grid::Grid& izgara() const;
    QComboBox* ay() const { return Ay; }
    QComboBox* sinif() const { return Sinif; }
    QComboBox* yer(int i) const { return cmb_binano_katno[i]; }
    QLineEdit* baslangic() const { return w_baslangic; }
    QLineEdit* bitis() const { return w_bitis; }
    QCheckBox* sayfaBasi() const { return ChkSayfaBasi; }
    QRadioButton* ilkOnBes() const { return Option1; }
    QRadioButton* digerGunler() const { return Option2; }
    QWidget* yariAy() const { return Frame7; }
    bool IlkOnBesGun = true;

    void ogrencileri_yukle();
    // The layout over the grid (nullptr: empty grid); "&Liste Al" shows it.
    std::unique_ptr<DevamsizlikDefteriRaporu> RaporHazirla();
    void ListeAl();

private:
    QString dugum_;
    db::Database dosya_;
    QComboBox* Ay = nullptr;
    QComboBox* Sinif = nullptr;
    QComboBox* cmb_binano_katno[3]{};
    QLineEdit* w_baslangic = nullptr;
    QLineEdit* w_bitis = nullptr;
    grid::GridView* vaSpread2 = nullptr;
    QPushButton* Command3 = nullptr;
    QCheckBox* ChkSayfaBasi = nullptr;
    QWidget* Frame7 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* opNumara = nullptr;
    QRadioButton* opSoyad = nullptr;
    QRadioButton* opAd = nullptr;
};

}  // namespace attendance
