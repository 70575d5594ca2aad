#pragma once
// "Öğrenci Listesi": the boarding students of the archive mode's year file,
// paying and/or free boarders (every type with neither box), ticked and
// printed as the landscape list Act_OgrenciListesi. Only reads.

#include "documents/ui/OgrenciListeCercevesi.h"

class QCheckBox;

namespace documents {

class frmRptOgrenciListesi : public OgrenciListeCercevesi {
    Q_OBJECT
public:
    explicit frmRptOgrenciListesi(QString dugum = QStringLiteral("L21"), QWidget* parent = nullptr);

    QCheckBox* chkParaliYatili;
    QCheckBox* chkParasizYatili;

    void ListeyiDoldur() override;

protected:
    std::unique_ptr<rpt::Report> Rapor() override;
};

}  // namespace documents
