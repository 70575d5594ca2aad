#pragma once
// "Sabit Bilgiler": the settings of one school year at a time (institution,
// managers, maximum years, attendance mode, official header lines, warning
// bands, study-hall periods, capacities, locker option), the year list with
// its VAR/YOK marks and the deletion of a year's settings, the attendance-
// mode switch and the clearing of absences.
//
// The screen always shows and saves the year chosen in its list; choosing a
// year without a row shows empty settings, never another year's values.

#include "core/KayitBildirimi.h"
#include "core/YuklenenDegerler.h"
#include "platform/forms/Dialog.h"
#include "settings/SabitBilgiler.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace grid {
class GridView;
}

namespace settings {

class frm_sabit_bilgiler : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_sabit_bilgiler(const QString& dugumKodu = QStringLiteral("S1"), QWidget* parent = nullptr);

    QComboBox* cmb_yil;
    QLineEdit* Text1[7];
    QPlainTextEdit* Text1_7;
    QLineEdit* ResmiBaslik[4];
    QRadioButton* Option1;   // morning and noon
    QRadioButton* Option2;   // whole day
    QTabWidget* SSTab1;
    grid::GridView* SP_devamsiz;     // rows 1..4: warning bands; columns 2, 3: from, to
    grid::GridView* SprEtutSaatleri; // column 1 (hidden): id; 2: title; 3: time
    grid::GridView* Sp_EtutDev;
    QLineEdit* txtFizikiKiz;
    QLineEdit* txtFizikiErkek;
    QCheckBox* chkDolap;
    QCheckBox* Chk_etutSil;
    QCheckBox* Chk_KonaklikSil;
    QPushButton* Command1;
    QPushButton* cmd_kaydet;
    QPushButton* cmd_sil;
    QPushButton* cmd_cikis;

    void Sabit_Getir(const QString& yil);
    void temizle();
    void Yil_Doldur(int konum);
    // True when the row was stored.
    bool Cmd_Kaydet_Click();
    void CMD_SIL_Click();
    void Command1_Click();
    void modSecildi(bool tamGun);

    const QString& gosterilenYil() const { return yil_; }
    bool gosterilenMod() const { return mod_; }

    void done(int result) override;
    bool saveChanges() override { return Cmd_Kaydet_Click(); }

protected:
    QStringList editState() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void yilSecildi();
    void bantlariGoster(grid::GridView* izgara, const UyariBantlari& b);
    bool bantlariOku(grid::GridView* izgara, UyariBantlari& b, const QString& ad);
    // Shows what a save of the year tells, under the window's title, and
    // answers whether it went through.
    bool Bildir(core::KayitBildirimi bildirim);
    void modGoster(bool tamGun);
    void etutleriGoster();

    QString dugum_;
    QString yil_;
    bool mod_ = false;
    bool YilYukleniyor = false;
    QList<EtutSaati> etutler_;
    // The stored values of the year on show, for the save's check; the
    // save is followed by a new reading of the year (Yil_Doldur).
    core::YuklenenDegerler yuklenen_ = SabitBilgilerDeposu::yuklenenYil();
    core::YuklenenDegerler yuklenenEtutler_ = SabitBilgilerDeposu::yuklenenEtutler();
};

}  // namespace settings
