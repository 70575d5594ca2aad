#pragma once
// "Görev Yerleri Tanımlama": the duty places. A grid of every place, an add
// panel (F2), a change panel (F5) that renumbers a place together with the
// slots and staff naming it, delete (F3) of a place nothing uses, and the
// building / floor / room screen. A place's room is picked from linked lists
// that offer the free rooms plus the current place's. Every write needs the
// write right of this screen's own node, whoever opened it.

#include "duty/NobetYerleri.h"
#include "platform/forms/Dialog.h"

#include <array>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace duty {

class frm_gorevyerleri_tanimlama : public forms::Dialog {
    Q_OBJECT
public:
    static constexpr QStringView kDugum = u"T4";

    explicit frm_gorevyerleri_tanimlama(QWidget* sahip = nullptr);
    ~frm_gorevyerleri_tanimlama() override;

    grid::Grid& izgara() const;
    // The current place number (the place last clicked in the grid).
    QString gecerliYer() const;
    const std::vector<OdaGirdisi>& odalar() const { return odalar_; }

    void SpreadDoldur();
    void SatirSec(int satir);         // a click on a grid row
    void EklemePaneliniAc();          // F2
    bool Kaydet();                    // the add panel's TAMAM
    void DegistirmePaneliniAc();      // F5
    bool GorevYeriDegistir();         // the change panel's TAMAM
    bool Silme();                     // F3
    void OdaTanimlama();              // the building / floor / room screen
    void PanelleriKapat();

    // Controls under the names of the screen's description.
    grid::GridView* SpreaD = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame4 = nullptr;
    QFrame* Frm_Degistir = nullptr;
    QLineEdit* txtGorevYeriNo = nullptr;   // txt(2)
    QLineEdit* txtGorevYeriAdi = nullptr;  // txt(3)
    std::array<QComboBox*, 3> cmb_binano_katno{};
    std::array<QComboBox*, 3> Cmb_D_Bina{};
    QLineEdit* txt_E_GY_No = nullptr;
    QLineEdit* txt_E_GY_Adi = nullptr;
    QLineEdit* txtE_Bina = nullptr;
    QLineEdit* txtE_Kat = nullptr;
    QLineEdit* txtE_Oda = nullptr;
    QLineEdit* txt_Y_GY_No = nullptr;
    QLineEdit* txt_Y_GY_Adi = nullptr;
    QPushButton* Cmd_D_Tamam = nullptr;
    QPushButton* Cmd_D_Iptal = nullptr;
    QPushButton* Cmd_Tamam = nullptr;
    QPushButton* Cmd_Iptal = nullptr;
    QPushButton* cmd_yenioda = nullptr;
    QPushButton* cmd_Degistir = nullptr;
    QPushButton* Cmd_Yeni_Gorev = nullptr;
    QPushButton* cmd_Sil = nullptr;
    QPushButton* cmd_cikis = nullptr;

protected:
    bool previewKey(QKeyEvent* event) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void Secondcombo(int seviye, const std::array<QComboBox*, 3>& liste);
    void Temizlik();
    void gecerliYeriAyarla(const QString& metin);
    // The in-use test of a typed number against the listed places.
    bool kullanimda(const QString& metin) const;
    bool eklemeNumarasiniDenetle();
    bool degisimNumarasiniDenetle();
    void paneliAc(QFrame* panel, QWidget* odak);
    void paneliKapat(QFrame* panel);
    bool panelAcik() const;

    std::vector<GorevYeri> yerler_;
    // The stored rows of the places listed, for the saves' check.
    core::YuklenenDegerler yuklenen_ = YuklenenGorevYerleri();
    std::vector<OdaGirdisi> odalar_;
    QString gecerliYer_;
    bool denetleniyor_ = false;
};

}  // namespace duty
