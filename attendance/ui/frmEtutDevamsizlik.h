#pragma once
// "Etüt Devamsızlık Girişi": the study-hall absences of one date, entered by
// student (one period at a time) or by period (the year's first five periods
// side by side). The grid always holds what was loaded for a date (and a
// period); choosing another date, period or way of entry first offers to save
// it, under the date and period it was loaded for.

#include "attendance/EtutDevamsizlikGirisi.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace attendance {

class frmEtutDevamsizlik : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmEtutDevamsizlik(QString dugum = QStringLiteral("D12"), QWidget* parent = nullptr);
    ~frmEtutDevamsizlik() override;

    grid::Grid& SprEtutDevamsizlik() const;
    grid::Grid& SprEtudDevamEtutBaz() const;
    grid::GridView* ogrenciGorunumu() const { return ogrenciView_; }
    grid::GridView* etutGorunumu() const { return etutView_; }

    forms::DateBox* mskIslemTarihi = nullptr;
    QPushButton* Cmd_Tarih = nullptr;
    QComboBox* cmbEtut = nullptr;
    QLineEdit* txtEtutSaati = nullptr;
    QCheckBox* Chk_DevTakip = nullptr;
    QLabel* lblEvciUyari = nullptr;
    QLabel* w_fotograf = nullptr;
    QPushButton* cmdKayit = nullptr;
    QPushButton* CmdCikis = nullptr;
    QPushButton* cmd_delete = nullptr;
    QPushButton* cmd_yeniyer = nullptr;
    QPushButton* Cmd_Satir_Sil = nullptr;

    EtutDevamsizlikGirisi& giris() { return *giris_; }
    bool OgrenciBazli() const;
    bool DegisiklikYapildi() const { return degisti_; }

    // The date box was left (also after Enter there and after the calendar).
    void mskIslemTarihi_LostFocus();
    void cmbEtut_Click();
    void Chk_DevTakip_Click();
    void Cmd_Tarih_Click();
    // "K&ayıt"; true when saved.
    bool cmdKayit_Click();
    void cmd_delete_Click();
    void cmd_yeniyer_Click();
    void Cmd_Satir_Sil_Click();
    // F10 or a double-click on row `satir` of the grid in use.
    void OgrenciSec(int satir);
    // Enter in the grid in use.
    void GridEnter();

    bool hasUnsavedChanges() const override { return degisti_; }
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool previewKey(QKeyEvent* event) override;

private:
    grid::Grid& grid() const;
    grid::GridView* gorunum() const;
    // Offers to save the loaded grid (Yes / No); false when a save was
    // wanted and refused or failed: the caller stays where it is.
    bool DegisiklikleriSor();
    // Empties both grids and loads the one of the mode in force for the date
    // in the box (nothing when the date is not valid).
    void DevamsizliklariYukle();
    void YeniSatiraGec();
    void OgrenciGoster(int satir);
    void etutSaatiniGoster();
    void tarihiGeriAl();

    QString dugum_;
    std::unique_ptr<EtutDevamsizlikGirisi> giris_;
    grid::GridView* ogrenciView_ = nullptr;
    grid::GridView* etutView_ = nullptr;
    bool degisti_ = false;
    bool yukleniyor_ = false;
    bool tarihBakiliyor_ = false;
    bool fazlaUyarildi_ = false;
    bool ogrenciBazli_ = true;
};

}  // namespace attendance
