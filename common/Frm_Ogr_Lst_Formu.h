#pragma once
// "Öğrenci Seçimi": the modal student picker. Callers may set SadeceOdasizlar,
// OgrSecimTuru or (index mode) ogrenciSecici().OgrFihrist / Fihrist, open it,
// and read SecimSonucu and the Secilen... values of the sign-in state after
// it closed. The list comes from the year file of the archive mode, or from
// the file the caller names in ogrenciSecici().arsivBayragi.

#include "common/OgrenciSecimi.h"
#include "platform/forms/Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class GridView;
}

namespace common {

class Frm_Ogr_Lst_Formu : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Ogr_Lst_Formu(QWidget* parent = nullptr);

    QLabel* Label27;
    grid::GridView* vaSpread1;   // one locked row per student, from row 1
    QLabel* wtopogr;
    QRadioButton* Op[4];
    QLineEdit* Baslangic;
    QLineEdit* Bitis;
    QPushButton* Cmd_Iptal;
    QPushButton* Cmd_Goster;
    QPushButton* Cmd_Tamam;

    void Cmd_Goster_Click();
    void Cmd_Tamam_Click();
    void siralaSutun(int sutun);   // a click on a column header (1..4)
    const QList<OgrenciSatiri>& satirlar() const { return satirlar_; }

    void done(int result) override;

private:
    OgrenciListeIstegi istek() const;
    QString dosyaBayragi() const;
    void tabloyuDoldur();

    QList<OgrenciSatiri> satirlar_;
    bool alindi_ = false;
};

}  // namespace common
