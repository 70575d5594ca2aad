#pragma once
// The selection panel the petition and the course-permission screens share:
// building, floor and room boxes (refilled only by a click or Enter, never
// by typing), a boarding-number range whose start box is copied into the end
// box, picker buttons also opened by F10, "Öğrenci &Göster", the number
// search (the grid is replaced by the one student found and emptied on a
// miss), the tick-all button and "Liste Al". Each screen names its list
// (query, columns, start tick) and prints through its own layout.

#include "leave/IzinFormlari.h"
#include "platform/forms/Dialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace leave {

class IzinSecimPaneli : public forms::Dialog {
    Q_OBJECT
public:
    IzinSecimPaneli(IzinListesi tur, QString dugum, QWidget* parent);
    ~IzinSecimPaneli() override;

    QComboBox* cmb_binano_katno[3];
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QPushButton* Cmd_Goster;
    QLineEdit* Numara_Gir;
    QGroupBox* ogrFrame;
    grid::GridView* vaSpread2;
    QPushButton* Command3;
    QPushButton* Cmd_Liste;
    QPushButton* Cmd_Cikis;

    grid::Grid& liste() const;
    void BinalariDoldur();
    void KatlariDoldur();
    void OdalariDoldur();
    // "Öğrenci &Göster": the screen's list query.
    void ogrencileri_yukle();
    // Enter in the number box.
    void NumaraIleAra();
    void Command3_Click();
    // "Liste Al": the screen's layout when the grid has rows.
    void Cmd_Liste_Click();

protected:
    // Places the grid frame and the bottom buttons; the screen's own
    // controls go between them.
    void izgaraYerlestir(double ust, double yukseklik, double butonUstu);
    virtual void ListeAl() = 0;
    virtual void izgaraTiklandi(int sutun, int satir, bool tikDegisti);
    bool eventFilter(QObject* nesne, QEvent* olay) override;

    IzinListesi tur_;
    QString dugum_;
};

}  // namespace leave
