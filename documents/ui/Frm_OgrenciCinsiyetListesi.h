#pragma once
// "Cinsiyete Göre Öğrenci Listesi": the students of one gender (every type)
// of the archive mode's year file by school number, ticked and printed as
// the roll-call sheet Act_OgrenciCinsiyetListesi. Only reads.

#include "documents/ui/OgrenciListeCercevesi.h"

class QRadioButton;

namespace documents {

class Frm_OgrenciCinsiyetListesi : public OgrenciListeCercevesi {
    Q_OBJECT
public:
    explicit Frm_OgrenciCinsiyetListesi(QString dugum = QStringLiteral("L34"), QWidget* parent = nullptr);

    QRadioButton* OptErkek;
    QRadioButton* OptKiz;

    void ListeyiDoldur() override;

protected:
    std::unique_ptr<rpt::Report> Rapor() override;
};

}  // namespace documents
