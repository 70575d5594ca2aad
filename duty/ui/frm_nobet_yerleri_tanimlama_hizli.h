#pragma once
// "Hizli Nöbet Yeri İşleme": every duty of one date, staff and students, on
// one grid; rows added, removed and edited there and saved together, and the
// hand-over list of the ticked rows. What the grid does lives in
// duty/HizliNobet.h; this is the window around it.

#include "platform/forms/Dialog.h"

#include <memory>

class QPushButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace duty {

class HizliNobetGirisi;
class NobetDevirRaporu;

class frm_nobet_yerleri_tanimlama_hizli : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the node whose write right guards the save.
    explicit frm_nobet_yerleri_tanimlama_hizli(QString dugum = QStringLiteral("P7"), QWidget* parent = nullptr);
    ~frm_nobet_yerleri_tanimlama_hizli() override;

    grid::Grid& sp1() const;
    grid::GridView* sp1View() const { return sp1_; }
    HizliNobetGirisi& giris() const { return *giris_; }

    forms::DateBox* msk_tarih = nullptr;
    QPushButton* Command1 = nullptr;  // "Nöbetleri &Getir"
    QPushButton* Command4 = nullptr;  // "Satır &Ekle"
    QPushButton* Command5 = nullptr;  // "Satır &Sil"
    QPushButton* cmd_save = nullptr;  // "K&ayıt"
    QPushButton* Command3 = nullptr;  // tick / untick all
    QPushButton* Cmd_Liste = nullptr; // "Nöbet Devir Teslim Listesi Al"
    QPushButton* Command2 = nullptr;  // "Çı&kış"

    void NobetleriGetir();
    void SatirEkle();
    void SatirSil();
    bool Kaydet();
    void TumunuIsaretle();
    // The hand-over list over the grid as it stands.
    std::unique_ptr<NobetDevirRaporu> ListeHazirla();
    void ListeAl();

    bool hasUnsavedChanges() const override { return degisti_; }
    bool saveChanges() override { return Kaydet(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void yazmaDugmeleri(bool acik);
    void hucreDegisti(int sutun, int satir);

    QString dugum_;
    grid::GridView* sp1_ = nullptr;
    std::unique_ptr<HizliNobetGirisi> giris_;
    bool degisti_ = false;
};

}  // namespace duty
