#pragma once
// "ÖĞRENCİ ODA BİLGİLERİ": the students of one building narrowed by gender,
// floor and room, in floor and room order, printed as the placement plan
// arogrenciodabilgileri (a page group per floor, or per room with
// "Oda Değiştikçe Sayfa Başı Yapılsın"). The lists and the load read the
// archive mode's year file; an empty table opens with empty lists. The
// plan's heading names the gender of the last load.

#include "documents/OdaBilgileriRaporu.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
namespace grid {
class Grid;
class GridView;
}

namespace documents {

class frmogrenciodabilgileri : public forms::Dialog {
    Q_OBJECT
public:
    // The screen only reads: its node guards nothing.
    explicit frmogrenciodabilgileri(const QString& dugum = QStringLiteral("G10"), QWidget* parent = nullptr);

    QComboBox* cmb_binano_katno[4];  // gender, building, floor, room
    QCheckBox* ChkSayfaBasi;
    QPushButton* Cmd_Goster;
    QPushButton* Cmd_Liste_al;
    QPushButton* Cmd_Cikis;
    grid::GridView* vaSpread2;

    grid::Grid& izgara() const;

    void CinsiyetleriDoldur();
    void BinalariDoldur();
    void KatlariDoldur();
    void OdalariDoldur();
    void ogrencileri_yukle();
    // The plan of the grid as it stands, or none for an empty grid.
    std::unique_ptr<OdaBilgileriRaporu> RaporHazirla();
    void Cmd_Liste_al_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void altSeviyeyiDoldur(int i);
    QString yuklenenCinsiyet_;
};

}  // namespace documents
