#pragma once
// "İki Tarih Arası Devamsızlık Listesi" of the study hall: the study-hall
// absence rows of a range of boarding numbers between two dates, of the
// chosen kinds, one grid row each, printed with one approval block through
// ar_tarihler_arasi_etuddevamsizlik. Reads the file of the archive mode (its
// picker lists that file) and never writes.

#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace attendance {

class EtutTarihlerArasiRaporu;
struct EtutTurSecimi;

class Belli_Tarihte_EtutDevamsizlik : public forms::Dialog {
    Q_OBJECT
public:
    explicit Belli_Tarihte_EtutDevamsizlik(QString dugum = QStringLiteral("D16"), QWidget* parent = nullptr);
    ~Belli_Tarihte_EtutDevamsizlik() override;

    forms::DateBox* msk_tarih[2];
    QLineEdit* wliste_tarihi;
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QPushButton* Command5;
    QCheckBox* Chk_D;
    QCheckBox* Chk_R;
    QCheckBox* Chk_I;
    QCheckBox* Chk_Tumu;
    QPushButton* Command6;
    QPushButton* Command2;
    QPushButton* cmd_cikis;
    QPushButton* Command4;
    grid::GridView* vaSpread2;

    grid::Grid& liste() const;
    void Command5_Click();
    void Command4_Click();
    // The layout of the current grid; null when the grid has no rows.
    std::unique_ptr<EtutTarihlerArasiRaporu> RaporHazirla();
    void Command2_Click();

private:
    EtutTurSecimi secim() const;
    void OgrenciSec(QLineEdit* kutu);
    void ListeTarihiKontrol();

    QString dugum_;
    QString isaret_ = QStringLiteral("1");
};

}  // namespace attendance
