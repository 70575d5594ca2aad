#pragma once
// "Hızlı Öğretmen / Görevli Giriş İşlemleri": new staff typed into a grid,
// one person a row, stored in one go. Only adds people: a number already
// stored is passed over. Works on KONAKLIK.MDB whatever the archive mode;
// the save needs the write right of the node that opened it.

#include "duty/Gorevliler.h"
#include "duty/NobetYerleri.h"
#include "platform/forms/Dialog.h"

class QPushButton;

namespace grid {
class Grid;
class GridView;
}

namespace duty {

class Frm_Gorevli_Hizli_Giris : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Gorevli_Hizli_Giris(const QString& dugum = QStringLiteral("G7"), QWidget* sahip = nullptr);

    grid::GridView* Spr_Gorevli;
    QPushButton* Command5;   // "Satır &Sil"
    QPushButton* Command4;   // "Satır &Ekle"
    QPushButton* KayitTus;
    QPushButton* Cmd_Cikis;

    enum Sutun { kNo = 1, kAdi, kSoyadi, kGorevi, kYer, kEvTel, kCepTel };

    grid::Grid& izgara() const;
    void GorevYeriListesiDoldur();
    // Enter in a cell of the grid.
    void EnterBasildi();
    // The number check of Enter in the first column: false when the cell was
    // refused (emptied for a stored number).
    bool ogrenci_bul(const QString& numara);
    void Command4_Click();
    void Command5_Click();
    bool KayitTus_Click();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return KayitTus_Click(); }
    forms::SaveQuestion saveQuestion() const override;

private:
    std::optional<qint64> yerNumarasi(int satir) const;

    QString dugum_;
    std::vector<GorevYeri> yerler_;   // the list of the place column, in its order
};

}  // namespace duty
