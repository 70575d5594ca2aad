#pragma once
// "Aylık Nöbetçi Öğretmen Listesi": the month and paper of the chart of
// duty hours, its approval blocks and the chart. The list's own stored
// approval blocks are loaded as the screen opens.

#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QPushButton;

namespace duty {

class NobetCizelgesiRaporu;

class frmAylikNobOgretmenListesi : public forms::Dialog {
    Q_OBJECT
public:
    inline static const QString kOnayBolumu = QStringLiteral("AYLIK NOBET OGRETMEN LIST");
    // No menu node opens the chart: it is guarded by the monthly list's node.
    explicit frmAylikNobOgretmenListesi(QString dugum = QStringLiteral("P6"), QWidget* parent = nullptr);
    ~frmAylikNobOgretmenListesi() override;

    QComboBox* cmbListelenecekAylar;
    QComboBox* cmbSayfaEbat;
    QPushButton* cmdOnaySecim;
    QPushButton* cmdListeAl;
    QPushButton* cmdCikis;

    // The chart of the chosen month; nullptr after the message when the month
    // has no duty of a belletmen or nöbetçi teacher. Teachers left without a
    // column are named in a warning first.
    std::unique_ptr<NobetCizelgesiRaporu> CizelgeyiHazirla();

private:
    QString dugum_;
};

}  // namespace duty
