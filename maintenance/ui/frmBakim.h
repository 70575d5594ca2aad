#pragma once
// "Konaklik Programı Database Bakım İşlemi": checks and repairs the settings
// database and every year's database, and offers to put a damaged one back
// from a backup. No menu node opens it.

#include "platform/forms/Dialog.h"

#include <QList>

#include "maintenance/VeritabaniBakimi.h"

class QGroupBox;
class QProgressBar;
class QLabel;
class QPushButton;
class QTableWidget;

namespace maintenance {

class frmBakim : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmBakim(const QString& dugum, QWidget* parent = nullptr);
    static void ac(QWidget* sahip, const QString& dugum);

    // "&Başlat": the whole run; the damaged files are then offered one by one.
    void cmdBak_Click();
    // "Yedek'ten Geriye Yükle" with the chosen backup row.
    void Command2_Click();
    // "Çıkış" of the backup frame: the file stays as it is; on to the next.
    void Command1_Click();

    QLabel* Lbl_DosyaAdi = nullptr;
    QProgressBar* Lbl_PrgBar = nullptr;
    QTableWidget* vaSpread1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QTableWidget* vaSpread2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdBak = nullptr;
    QPushButton* cmdCik = nullptr;

private:
    bool dosyaBakimi(const BakimDosyasi& d);
    void sonrakiBozuk();
    void bitir();

    QList<BakimDosyasi> dosyalar_;   // one per grid row
    QList<int> bozuklar_;            // rows still to offer
    int aktif_ = -1;                 // row whose backups the frame lists
    QList<BakimYedegi> yedekler_;
};

}  // namespace maintenance
