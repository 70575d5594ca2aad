#pragma once
// "Bölüm Tanımlama": the ordered departments of each school, in the normal
// year file. Row k of a school's list is department number k; a save
// renumbers the school's students along with their departments.

#include "platform/forms/Dialog.h"
#include "settings/Okullar.h"

class QPushButton;

namespace grid {
class GridView;
}

namespace settings {

class frmBolumTanimlama : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmBolumTanimlama(const QString& dugumKodu = QStringLiteral("T6"), QWidget* parent = nullptr);

    grid::GridView* SprOkul;        // column 1: school number, 2: name
    grid::GridView* SprOkulBolum;   // column 1: name, 2 (hidden): number read, "-1" for a new row
    QPushButton* cmdBolumYukari;
    QPushButton* cmdBolumAsagi;
    QPushButton* cmdKayit;
    QPushButton* CmdCikis;

    qint64 SeciliOkulNo = -1;
    bool DegisiklikVar = false;

    void OkullariDoldur();
    void BolumleriDoldur();
    // Grid row of the school list, from 1; `eski` is the row being left,
    // made current again when the list of that school could not be saved.
    void okulSatirinaGec(int satir, int eski = 0);
    void tasi(int yon);                // -1 up, +1 down
    bool BolumleriKaydet();
    QList<BolumSatiri> satirlar() const;

    bool hasUnsavedChanges() const override { return DegisiklikVar; }
    bool saveChanges() override { return BolumleriKaydet(); }
    forms::SaveQuestion saveQuestion() const override;

private:
    void bosSatirEkle();
    QString dugum_;
    bool dolduruluyor_ = false;
    // The departments of the school shown, as stored when read.
    core::YuklenenDegerler yuklenen_ = BolumDeposu::yuklenenBolumler();
};

}  // namespace settings
