#pragma once
// "Öğrenci Bilgi Formu": every school of the year file (KONAKLIK.MDB
// whatever the archive mode) with the house's capacities and its boarding
// figures; the ticked schools' students, ticked by the user; the two title
// lines (BFBaslik.txt) and the five notes (OgrenciBilgiAltBAslik.sp), kept
// only with the write right of the screen's node; one approval block.
// "&Liste Al" previews Act_OgrenciBilgiFormu.

#include "platform/forms/Dialog.h"

#include <QStringList>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class Grid;
class GridView;
}

namespace documents {

class IsaretIzgarasi;
class OgrenciBilgiFormuRaporu;

class frmRptOgrenciBilgiFormu : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmRptOgrenciBilgiFormu(QString dugum = QStringLiteral("L22"), QWidget* parent = nullptr);
    ~frmRptOgrenciBilgiFormu() override;

    QGroupBox* Frame1;
    grid::GridView* SprOkuList;
    QPushButton* cmdOkulSecim;
    QCheckBox* chk_paraliyatiligosterme;
    grid::GridView* SprOgrenciList;
    QPushButton* cmdOgrenciSecim;
    QGroupBox* Frame2;
    QLineEdit* TXTLISTEBASLIK1;
    QLineEdit* TXTLISTEBASLIK2;
    QLabel* Label1;
    grid::GridView* spAltBaslik;
    QLabel* Label2;
    QPushButton* cmdOnaySecim;
    QPushButton* cmdListeAl;
    QPushButton* cmdCikis;

    grid::Grid& okullar() const;
    grid::Grid& ogrenciler() const;
    grid::Grid& altBaslik() const;

    void OkullariDoldur();
    void OgrencileriDoldur();
    // A click on a school row's tick cell.
    void OkulTiklandi(int satir);
    void cmdOkulSecim_Click();
    void cmdOgrenciSecim_Click();
    // The notes stored (with the right) and the layout to preview; null when
    // no student is ticked.
    std::unique_ptr<OgrenciBilgiFormuRaporu> ListeHazirla();
    void cmdListeAl_Click();
    void cmdCikis_Click();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

private:
    QStringList basliklar() const;
    bool basliklariKaydet();
    bool notlariKaydet();

    QString dugum_;
    std::unique_ptr<IsaretIzgarasi> okulIsaret_;
    std::unique_ptr<IsaretIzgarasi> ogrenciIsaret_;
    QStringList kayitliBasliklar_;
    QStringList kayitliNotlar_;
};

}  // namespace documents
