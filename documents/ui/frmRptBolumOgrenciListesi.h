#pragma once
// "Okul Bölümlerine Göre Öğrenci Listesi": the boarding students of one
// school in the departments the user ticks, paying and/or free boarders,
// printed as Act_OkulBolumOgrenciLst under the typed list date. Every step
// reads the current year's KONAKLIK.MDB, whatever the archive mode; the
// screen only reads.

#include "documents/BolumOgrenciListesi.h"
#include "documents/OkulBolumOgrenciListesiRaporu.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
namespace forms { class DateBox; }
namespace grid {
class Grid;
class GridView;
}

namespace documents {

class frmRptBolumOgrenciListesi : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmRptBolumOgrenciListesi(QString dugum = QStringLiteral("L19"), QWidget* parent = nullptr);
    ~frmRptBolumOgrenciListesi() override;

    QGroupBox* frRaporKriter;
    QLabel* lblOkul;
    QComboBox* cmbOkul;
    grid::GridView* SprBolum;
    QPushButton* cmdBolumSecim;
    QLabel* lblYatiliDurumu;
    QCheckBox* chkYatiliParali;
    QCheckBox* chkYatiliParasiz;
    QLabel* lblListeTarihi;
    forms::DateBox* msk_tarih;
    QPushButton* cmdOnaySecim;
    QPushButton* cmdListeAl;
    QPushButton* cmdCikis;

    // The rows of the last "Liste Al" (empty when it found none).
    QList<BolumOgrencisi> RstOgrenciList;

    grid::Grid& bolumler() const;
    void OkullariDoldur();
    void BolumleriDoldur();
    void cmdBolumSecim_Click();
    // The checks of the choices, with their warnings; true when all pass.
    bool SecimleriKontrolEt();
    // Checks, runs the query and hands back the list to show, or nothing
    // (after the warning) when a check fails or no student is found.
    std::unique_ptr<OkulBolumOgrenciListesiRaporu> ListeyiHazirla();
    void cmdListeAl_Click();
    void cmdOnaySecim_Click();

private:
    QString dugum_;
    std::unique_ptr<IsaretIzgarasi> isaret_;
};

}  // namespace documents
