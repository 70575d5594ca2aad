#pragma once
// "Konaklik Durum Listesi": the students of one boarding status (paying,
// free, scholarship, bus, permanent, Sunday or Monday return), narrowed by
// building, floor, room, class and a boarding-number range, printed as
// Ar_konaklik_Durum with the list date and three approval blocks. The place
// lists, the class list and the load all read the archive mode's year file.
// The printout names the status the grid was loaded with.

#include "documents/KonaklikDurum.h"
#include "documents/KonaklikDurumRaporu.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace forms { class DateBox; }
namespace grid {
class Grid;
class GridView;
}

namespace common { class ListeTarihiDenetimi; }

namespace documents {

class Lst_Konaklik_Durum : public forms::Dialog {
    Q_OBJECT
public:
    explicit Lst_Konaklik_Durum(QString dugum = QStringLiteral("L14"), QWidget* parent = nullptr);

    QComboBox* cmb_binano_katno[3];
    QComboBox* CmbSinif;
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QGroupBox* Frame1;
    QRadioButton* durumlar[kDurumSayisi];  // parali, Parasiz, Burslu, servis, daimi, pazar, ptesi
    QPushButton* Command1;
    grid::GridView* spread;
    forms::DateBox* msk_tarih;
    QPushButton* cmdOnaySecim;
    QPushButton* liste_al;
    QPushButton* Cmd_Cikis;

    grid::Grid& izgara() const;
    KonaklikDurumu secilenDurum() const;
    // The status of the last load: the one the printout names.
    KonaklikDurumu yuklenenDurum() const { return yuklenen_; }

    void BinaListesiniDoldur();
    void KatListesiniDoldur();
    void OdaListesiniDoldur();
    void SinifListesiniDoldur();
    void OgrenciGetir();
    // The printout of the grid as it stands, or none for an empty grid.
    std::unique_ptr<KonaklikDurumRaporu> RaporHazirla();
    void liste_al_Click();
    void cmdOnaySecim_Click();
    // The list date on Enter or when leaving it: empty (leaving only) or a
    // valid date; otherwise "Yanlış Tarih" and the focus stays (false).
    bool ListeTarihiniDenetle(bool bosOlabilir);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void ogrenciSec(QLineEdit* kutu);
    QString dugum_;
    KonaklikDurumu yuklenen_ = KonaklikDurumu::Parali;
    common::ListeTarihiDenetimi* tarihDenetimi_;
};

}  // namespace documents
