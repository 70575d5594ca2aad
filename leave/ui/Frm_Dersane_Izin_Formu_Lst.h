#pragma once
// "Dersane İzin Formu": the selection panel listing the students who attend
// a tutoring course (starting unticked; the number search keeps that
// condition), the document kind with or without the photo, and "Liste Al"
// printing one permission form per ticked student. Stores nothing.

#include "leave/ui/IzinSecimPaneli.h"

#include <memory>

namespace leave {

class DersaneIzinRaporu;

class Frm_Dersane_Izin_Formu_Lst : public IzinSecimPaneli {
    Q_OBJECT
public:
    explicit Frm_Dersane_Izin_Formu_Lst(QString dugum = QStringLiteral("L35"), QWidget* parent = nullptr);
    ~Frm_Dersane_Izin_Formu_Lst() override;

    QComboBox* cmb_Belge_Turu;  // "FOTOĞRAFLI" (0), "FOTOĞRAFSIZ" (1)

    std::unique_ptr<DersaneIzinRaporu> RaporHazirla();

protected:
    void ListeAl() override;
    // A heading click sorts by that column; a data click changes no tick
    // (the tick cell toggles itself).
    void izgaraTiklandi(int sutun, int satir, bool tikDegisti) override;
};

}  // namespace leave
