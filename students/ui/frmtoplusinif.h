#pragma once
// "Toplu Sınıf Bilgisi Değişikliği": lists the boarding students of a chosen
// class, and writes a new class to the ticked ones in one step (node G9).

#include "platform/forms/Dialog.h"
#include "students/TopluSinif.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace students {

class frmtoplusinif : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmtoplusinif(const QString& dugum = QStringLiteral("G9"), QWidget* parent = nullptr);
    ~frmtoplusinif() override;

    QComboBox* cmb_sinifno() const { return sinif_; }
    grid::Grid& vaSpread2() const;
    QPushButton* command3() const { return command3_; }
    QLineEdit* txtsinif() const { return yeni_; }
    QPushButton* cmdKaydet() const { return kaydet_; }
    QPushButton* cmdCikis() const { return cikis_; }

    void SinifKutusuDoldur();
    void OgrenciTablosuDoldur();
    void vaSpread2_Click(int sutun, int satir);
    void Command3_Click();
    // The save and the refill; false when nothing was written (no right,
    // or a failure, which is reported).
    bool cmd_kaydet_Click();

    // Ticked students and a new class typed: a move not yet saved, offered
    // before the screen closes or lists another class.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

private:
    // A class chosen in the list: a pending move is offered first; Cancel
    // keeps the class listed.
    void SinifSecildi(int yeni);

    QString dugum_;
    core::YuklenenDegerler yuklenen_ = SinifHafizasi();   // the listed students' classes as read
    QComboBox* sinif_ = nullptr;
    grid::GridView* izgara_ = nullptr;
    QPushButton* command3_ = nullptr;
    QLineEdit* yeni_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    QPushButton* cikis_ = nullptr;
    bool artan_ = true;   // the direction of the next header sort
    int listelenen_ = 0;  // the list entry whose students the grid shows
};

}  // namespace students
