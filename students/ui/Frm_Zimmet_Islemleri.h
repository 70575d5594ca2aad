#pragma once
// "Eşya Teslim Alma ve Verme İşlemleri": items handed out to boarding
// students and taken back. The student grid lists a boarding-number range
// with "Zimmet var mı?"; the item grid holds the names used so far with a
// quantity each; the save records the ticked items for the ticked students
// on the handed-out date (and, later, their return). The data work is in
// students/ZimmetIslemleri.

#include "platform/forms/Dialog.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace students {

class Frm_Zimmet_Islemleri : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Zimmet_Islemleri(QWidget* parent = nullptr, QString dugum = QStringLiteral("G5"));

    void SpreadYukle();
    void MalzemeYukle();
    void GorevliGetir();
    void GorevliPencere();
    void GorevliKapat(bool al);
    bool kaydet();
    void Cmd_Sil_Click();
    void Cmd_Liste_Click();
    bool SeciliOgrenciVarmi();
    void OgrenciZimmetiniGoster(int satir);
    void tumuIsaretle(grid::Grid& g, QPushButton* dugme);

    // A save is pending while students and items are both ticked.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return kaydet(); }

    grid::GridView* Spr_Zimmet;
    grid::GridView* Spr_Malzeme;
    grid::GridView* spr_nobetci;
    QLineEdit* Txt[3];
    forms::DateBox* txtAldigi_Tarih;
    forms::DateBox* txtTeslim_Tarihi;
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QPushButton* Command1;
    QPushButton* tumu;
    QPushButton* tumu2;
    QPushButton* Cmd_Ekle;
    QPushButton* Cmd_Sil;
    QPushButton* Cmd_Goster;
    QPushButton* KayitTus;
    QPushButton* Cmd_Liste;
    QPushButton* Cmd_Cikis;
    QPushButton* cmd_tamam;
    QPushButton* cmd_kapat;
    QFrame* frm_1;
    QGroupBox* frm_nobetciler;
    QFrame* Frame3;
    QLabel* Label3;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    grid::Grid& ogrenciler() const;
    grid::Grid& malzemeler() const;
    bool tarihDenetle(QWidget* kutu);
    QString dugum_;
    bool gorevliAlindi_ = false;
};

}  // namespace students
