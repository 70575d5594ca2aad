#pragma once
// "EVCİ ÖĞRENCİ İZİN TAKİBİ": the home-leave students of the selection panel
// with their departure of the date range; "Çıktı"/"Döndü" clicks fill the
// dates and times from the weekend defaults (SPR_TARIH), "Kaydet" stores the
// departures of the listed students in the range, the attendance run writes
// the home-leave marks of the ticked rows into the roll-call day-strings,
// "&Liste Al" prints the grid. Works on the archive mode's file. Pending
// changes are offered for saving before a command replaces or uses the grid
// and before the screen closes (Escape and the close box too).

#include "leave/EvciIzinTakibi.h"
#include "platform/forms/Dialog.h"

class QPushButton;
class QRadioButton;
namespace forms { class DateBox; }
namespace grid {
class Grid;
class GridView;
}

namespace common { class ListeTarihiDenetimi; }

namespace leave {

class EvciSecimPaneli;

class Frm_EvciIzinTakibi : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_EvciIzinTakibi(QString dugum = QStringLiteral("P10"), QWidget* parent = nullptr);

    EvciSecimPaneli* panel;
    QRadioButton* Opt_Durum[3];
    forms::DateBox* mskIzinBaslamaTarihi;
    forms::DateBox* mskIzinBitisTarihi;
    forms::DateBox* msk_tarih;
    grid::GridView* SPR_TARIH;
    QPushButton* Cmd_Kaydet;
    QPushButton* Cmd_Kaydet_Devamsizlik;
    QPushButton* liste_al;
    QPushButton* CMD_CIKIS_ISLE;
    QPushButton* CMD_DONUS_ISLE;
    QPushButton* picSelect;
    QPushButton* picDeselect;
    QPushButton* Cmd_Cikis;

    grid::Grid& spread() const;
    bool degisiklikVar() const { return degisiklikVar_; }
    VarsayilanZamanlar varsayilanlar() const;

    void OgrenciGetir();
    bool EvciBilgileriKaydet();
    // "Kaydet": the save, then its confirmation.
    void Cmd_Kaydet_Click();
    static inline const QString kKaydedildiMesaji = QStringLiteral("Evci çıkış ve dönüş bilgileri kaydedildi.");
    // Offers pending changes for saving; false when the command must stop.
    bool DegisiklikKontrol();
    void EvciDevamsizlikKaydet();
    void ListeAl();
    void CikisIsle();
    void DonusIsle();
    void tumunuIsaretle(bool isaretli);

    bool hasUnsavedChanges() const override { return degisiklikVar_; }
    bool saveChanges() override { return EvciBilgileriKaydet(); }
    forms::SaveQuestion saveQuestion() const override;
    // The list date as the user leaves it or presses Enter: empty or a valid
    // date; otherwise "Yanlış Tarih" and the focus stays (false).
    bool ListeTarihiniDenetle();

private:
    EvciDurumu durum() const;
    // Shows what a store answered it has to say (nothing for an empty text).
    void Soyle(sys::MessageRequest mesaj);

    QString dugum_;
    bool degisiklikVar_ = false;
    EvciDurumu sonDurum_ = EvciDurumu::Hepsi;
    // The range boxes of the last list query: saves and runs refuse another.
    std::optional<ListelenenAralik> listelenen_;
    // The departures the list read, for the save's check.
    core::YuklenenDegerler yuklenen_ = YuklenenEvciIzinleri();
    // The same boxes as the list prints them, so its title names the range of
    // the departures it shows.
    QString listelenenBas_, listelenenBit_;
    common::ListeTarihiDenetimi* tarihDenetimi_;
};

}  // namespace leave
