#pragma once
// "TOPLU DEVAMSIZLIK İPTALİ": lists students (by dormitory room or study
// hall, by a range of boarding numbers, or one number), and blanks every
// roll-call code of the ticked ones between two dates of the school year.
// Works on the file of the archive mode; the run needs the write right of its
// node and ends with the number of students changed.

#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }
namespace rooms { class OdaListesi; }

namespace attendance {

class frmTopluDevamsizlikIptali : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmTopluDevamsizlikIptali(QString dugum = QStringLiteral("O8"), QWidget* parent = nullptr);
    ~frmTopluDevamsizlikIptali() override;

    QComboBox* Cmb_Tur;
    QComboBox* cmb_binano_katno[3];
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QLineEdit* Numara_Gir;
    QPushButton* Cmd_Goster;
    forms::DateBox* wBas_tarihi;
    forms::DateBox* wBit_tarihi;
    grid::GridView* vaSpread2;
    QPushButton* liste_al;
    QPushButton* Cmd_Cikis;

    grid::Grid& liste() const;
    void BinaListesiDoldur();
    void KatListesiDoldur();
    void OdaListesiDoldur();
    void Cmd_Goster_Click();
    void NumaraIleAra();
    void liste_al_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool yatakhane() const;
    void tarihDenetle(forms::DateBox* kutu);

    QString dugum_;
    std::unique_ptr<rooms::OdaListesi> veri_;
};

}  // namespace attendance
