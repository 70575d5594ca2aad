#pragma once
// "Nöbet Bilgi Girişi": duties listed in a grid by date range, holder kind
// and number, rows typed or changed there and stored in one go, and the
// listed duty of the active row deleted. A listed row that is changed
// changes that duty. Always maximised; works on KONAKLIK.MDB whatever the
// archive mode; the save and the delete need the write right of the duty
// roster's node.

#include "duty/NobetBilgiGirisi.h"
#include "platform/forms/Dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class Grid;
class GridView;
}

namespace duty {

class Frm_Nobet_Bilgi_Giris : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Nobet_Bilgi_Giris(const QString& dugum = QStringLiteral("P1"), QWidget* sahip = nullptr);

    enum Sutun { kTur = 1, kTarih, kNo, kAdi, kSoyadi, kNobetNo, kYerAdi, kGorevliTipi, kSaat, kAnahtar };

    QComboBox* Cmb_Bas_Tarih;
    QComboBox* Cmb_Bit_Tarih;
    QComboBox* Nobetci_Turu;
    QLineEdit* txtNobetci_No;
    grid::GridView* Spr_Nobet;
    QLabel* Yardim;
    QPushButton* Cmd_Satir_Sil;
    QPushButton* Cmd_Goster;
    QPushButton* KayitTus;
    QPushButton* Cmd_Sil;
    QPushButton* Cmd_Cikis;

    grid::Grid& izgara() const;
    void TarihleriDoldur();
    // "Göster": lists by the filters (asks first when rows are unsaved).
    void Cmd_Goster_Click();
    // Holder names of a row (columns 4 and 5) from its kind and number.
    void Nobetci_Call(int satir);
    // Place name of a row (column 7) from its slot number.
    void Nobet_Yer_Adi(int satir);
    void EnterBasildi();
    void Cmd_Satir_Sil_Click();
    bool KayitTus_Click();
    void Cmd_Sil_Click();
    void SpreadSort(int sutun);
    bool degisti() const { return degisti_; }

    bool hasUnsavedChanges() const override { return degisti_; }
    bool saveChanges() override { return KayitTus_Click(); }
    forms::SaveQuestion saveQuestion() const override;

private:
    void listele();
    void satirYaz(int r, const NobetListeSatiri& s);
    NobetGridSatiri satirOku(int r) const;
    std::optional<NobetAnahtari> yuklenen(int r) const;
    void bosSatir();

    QString dugum_;
    // The staff kind and hours of every listed duty, as listed: a save
    // writes only what the clerk changed since.
    core::YuklenenDegerler hafiza_ = NobetHafizasi();
    bool degisti_ = false;
    bool dolduruluyor_ = false;
};

}  // namespace duty
