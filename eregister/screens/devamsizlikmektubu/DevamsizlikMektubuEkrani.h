#pragma once
// "eOkul Lise Devamsızlık Mektubu Al": which students the absence-warning
// page lists under each warning band, with their school number and total of
// absences, gathered one row per identity number, and on "Kaydet" stored in
// DevamsizlikUyarilari of the year's Telnotu.Mdb.

#include "eregister/data/UyariKaydi.h"
#include "eregister/screens/aktarimpaneli/TarayiciEkrani.h"

class QTableWidget;

namespace eregister {

class DevamsizlikMektubuEkrani : public TarayiciEkrani {
    Q_OBJECT
public:
    explicit DevamsizlikMektubuEkrani(AnaPencere& ana);

    void UyariListeleriniAl();
    void Kaydet();
    const QList<UyariSatiri>& satirlar() const { return satirlar_; }

private:
    void izgarayiDoldur();

    QTableWidget* izgara_ = nullptr;
    QList<UyariSatiri> satirlar_;
};

}  // namespace eregister
