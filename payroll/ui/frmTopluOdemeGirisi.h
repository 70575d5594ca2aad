#pragma once
// "Toplu Ödeme Girişi (Bordroda Çıkan Ödemeler)": one kind of payment amount
// for many boarding students at once. The user picks the kind, ticks
// students, copies a typed amount into the ticked rows, may edit single
// amounts and saves the ticked rows. Works on the year's KONAKLIK.MDB
// whatever the archive mode; the save needs the write right of its node.

#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace grid {
class Grid;
class GridView;
}
namespace documents { class IsaretIzgarasi; }

namespace payroll {

class frmTopluOdemeGirisi : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmTopluOdemeGirisi(QString dugum = QStringLiteral("P9"), QWidget* parent = nullptr);
    ~frmTopluOdemeGirisi() override;

    QLabel* Label1_3;
    QComboBox* cmb_OdemeCesidi;
    QLabel* lbl_Tutar;
    QLineEdit* txtTutar;
    QPushButton* Command1;
    grid::GridView* vaSpread2;
    QPushButton* Command3;
    QPushButton* cmd_kaydet;
    QPushButton* Cmd_Cikis;

    grid::Grid& izgara() const;
    // The kind the grid was loaded for.
    int cesit() const { return cesit_; }

    void OgrenciListesiniYukle();
    // A kind chosen in the list: amounts typed and not saved are offered
    // first; "Hayır" puts the previous kind back.
    void cmb_OdemeCesidi_Click(int yeni);
    void Command1_Click();
    void Command3_Click();
    void Cmd_Kaydet_Click();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

private:
    // Saves the ticked rows after the unticked-edits warning; true when saved.
    bool TutarlariKaydet();

    QString dugum_;
    int cesit_ = 0;
    std::unique_ptr<documents::IsaretIzgarasi> isaret_;
};

}  // namespace payroll
