#pragma once
// "İki Tarih Arası Devamsızlık Listesi": the days between two dates on which
// the chosen students' morning or noon roll-call holds a code of a ticked
// kind, one grid row each, printed through ar_tarihler_arasi_devamsizlik.
// Reads the file of the archive mode (its picker lists that file) and never
// writes. The "Sıralama" options are shown but the list is always by
// boarding number and date.

#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }
namespace rooms { class OdaListesi; }

namespace attendance {

class TarihlerArasiDevamsizlikRaporu;
struct TurSecimi;

class Belli_Tarihte_Devamsizlik : public forms::Dialog {
    Q_OBJECT
public:
    explicit Belli_Tarihte_Devamsizlik(QString dugum = QStringLiteral("D4"), QWidget* parent = nullptr);
    ~Belli_Tarihte_Devamsizlik() override;

    QLineEdit* wliste_tarihi;
    forms::DateBox* msk_tarih[2];
    QComboBox* cmb_binano_katno[3];
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QPushButton* Command5;
    // D, E, M, R, I, N, C, S, F, G in the order of the kinds, then "Tümü".
    QCheckBox* Chk[10];
    QCheckBox* Chk_Tumu;
    QRadioButton* opAd;
    QRadioButton* opSoyad;
    QRadioButton* opNumara;
    QPushButton* Command6;
    QPushButton* Command2;
    QPushButton* cmd_cikis;
    QPushButton* Command4;
    grid::GridView* vaSpread2;

    grid::Grid& liste() const;
    void Command5_Click();
    void Command4_Click();
    // Leaving the list date: "" or a real date, rewritten as dd.mm.yyyy;
    // anything else is refused with a message (false).
    bool ListeTarihiKontrol();
    // The layout of the current grid; null when the grid has no rows or the
    // list date is refused.
    std::unique_ptr<TarihlerArasiDevamsizlikRaporu> RaporHazirla();
    void Command2_Click();
    // Enter in a period box: a date of the school year (both boxes checked)
    // moves on; an empty box or a refused date shows its message (false).
    // Leaving (enter false) lets an empty box go.
    bool DonemKutusuDenetle(int i, bool enter);
    // Enter in the grid: one column to the right, from column 7 to the next row.
    static void IzgaradaEnter(grid::Grid& g);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TurSecimi secim() const;
    void KatListesiDoldur();
    void OdaListesiDoldur();
    void OgrenciSec(QLineEdit* kutu);

    QString dugum_;
    std::unique_ptr<rooms::OdaListesi> veri_;
    QString isaret_ = QStringLiteral("1");
    bool denetleniyor_ = false;  // a check's message box is showing
};

}  // namespace attendance
