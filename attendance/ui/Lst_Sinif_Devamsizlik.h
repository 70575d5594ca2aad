#pragma once
// " Devamsızlık Listesi" (the total attendance list): a month button or two
// period dates inside the school year, building, floor, room and a number
// range; "&Göster" lists the students with a roll-call code in the period,
// "&Liste Al" counts the ticked ones and shows the summary list (a page per
// room or floor) or the detailed list (the counted days under each
// student). Reads the file of the archive mode, whose students its picker
// lists too, and never writes.

#include "platform/forms/Dialog.h"
#include "platform/grid/Grid.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace forms { class DateBox; }
namespace grid { class GridView; }
namespace rpt { class Report; }

namespace attendance {

class Lst_Sinif_Devamsizlik : public forms::Dialog {
    Q_OBJECT
public:
    explicit Lst_Sinif_Devamsizlik(QString dugum = QStringLiteral("D5"), QWidget* parent = nullptr);
    ~Lst_Sinif_Devamsizlik() override;

    grid::GridView* vaSpread2;  // the selection grid
    QPushButton* Command3;
    QLineEdit* Numara_Gir;
    QComboBox* cmb_binano_katno[3];
    QLineEdit* w_baslangic;
    QLineEdit* w_bitis;
    QPushButton* Cmd_Bas_Goster;
    QPushButton* Cmd_Bit_Goster;
    QPushButton* Cmd_Goster;
    // (0) January .. (7) August, (8) September .. (11) December.
    QPushButton* Cmd_Ocak[12];
    forms::DateBox* msk_tarih[2];
    forms::DateBox* wliste_tarihi;
    QGroupBox* giristur;
    QRadioButton* Option2;  // "Sabah"
    QRadioButton* Option3;  // "Öğlen"
    QRadioButton* opDetayli;
    QRadioButton* opDetaysiz;
    QPushButton* Command6;
    QPushButton* Command2;
    QPushButton* Cmd_Cikis;

    // The list, day and detail grids the layouts print from.
    grid::Grid vspSinifDevamLst, vaSpread1, vaSpread3;

    grid::Grid& secim() const;
    // 1 morning, 2 noon.
    int yoklama() const { return yoklama_; }
    // The selected month button, -1 when none.
    int seciliAy() const { return seciliAy_; }

    void ogrencileri_yukle();
    void Cmd_Ocak_Click(int i);
    void Command3_Click();
    void NumaraAra();
    // The period box's check as the user leaves it; false (message shown)
    // when the box must keep the focus.
    bool tarihkontrol(int i);
    // Counts the ticked students and makes the chosen layout; null (message
    // shown) when nothing is to be printed.
    std::unique_ptr<rpt::Report> RaporHazirla();
    void Command2_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void KatListesiDoldur();
    void OdaListesiDoldur();
    void OgrenciSec(QLineEdit* kutu);
    void AyRenkleriniGoster();
    bool ListeTarihiniDenetle();

    QString dugum_;
    int yoklama_ = 1;
    int seciliAy_ = -1;
    bool denetleniyor_ = false;
};

}  // namespace attendance
