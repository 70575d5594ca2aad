#pragma once
// "YEMEK FİŞİ BASIMI": monthly meal tickets for the boarding students of a
// number range and place, or for every member of staff. The month is printed
// only; it narrows nothing.

#include "documents/ui/BelgeListeFormu.h"

class QComboBox;
class QRadioButton;

namespace documents {

class Frm_YemekFisi : public BelgeListeFormu {
    Q_OBJECT
public:
    explicit Frm_YemekFisi(QString dugum = QStringLiteral("L36"), QWidget* parent = nullptr);

    QRadioButton* OPT_OGRENCI_GOREVLI[2];  // "Öğrenci", "Görevli"
    QComboBox* cmb_YIL_AY = nullptr;

    // Every member of staff into the grid, ticked.
    void ogretmen_yukle();
    // "&Göster": students or staff by the option, then the chosen order.
    void Goster();

protected:
    void ListeAl() override;
};

}  // namespace documents
