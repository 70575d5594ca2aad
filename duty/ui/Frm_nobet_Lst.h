#pragma once
// "Nöbet Listesi": the duties of one holder kind between two dates of the
// school year, optionally of one holder and one duty slot, read from the
// year file of the archive mode (the only duty screen that follows it). The
// rows are ticked for printing, sorted by the options or by a header click,
// and printed on the layout of the kind the grid was last filled with.
// "Numara ile arama" shows one student by boarding number. Read only.

#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace duty {

class NobetListesiRaporu;

class Frm_nobet_Lst : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the node that opened the screen (it only reads).
    explicit Frm_nobet_Lst(QString dugum = QStringLiteral("P3"), QWidget* parent = nullptr);
    ~Frm_nobet_Lst() override;

    QComboBox* cmb_nobet[3] = {};  // 0 the kind, 2 the slot number (1 unused)
    forms::DateBox* msk_tarih[2];
    QLineEdit* txtNobetci_No;
    QLineEdit* txtNobet_Yer;
    QLineEdit* Numara_Gir;
    QRadioButton* opAd;
    QRadioButton* opSoyad;
    QRadioButton* opNumara;
    QPushButton* Cmd_Goster;
    grid::GridView* vaSpread2;
    QPushButton* Cmd_Liste;
    QPushButton* Command3;
    QPushButton* Cmd_Cikis;

    grid::Grid& liste() const;

    void Cmd_Goster_Click();
    void Cmd_Liste_Click();
    // The layout "Liste Al" shows: of the kind of the last fill; null when
    // the grid has no rows.
    std::unique_ptr<NobetListesiRaporu> RaporHazirla();
    void Command3_Click();
    void Spread_Sort(int sutun);
    // The number search on Enter in Numara_Gir.
    void NumaraAra();
    // The school-year check of a date box as leaving it or Enter runs it:
    // true for the empty mask or a date of the school year; otherwise its
    // message is shown and the focus goes back into the box.
    bool TarihKutusunuDenetle(int i);
    // The kind the grid was last filled with ("" before the first fill).
    QString sonDolumTuru() const { return sonTur_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void NobetYeriGoster(bool tiklama);
    void SpreadTiklandi(int sutun, int satir);

    QString dugum_;
    QString sonTur_;
    bool artan_ = true;  // the next header click sorts ascending
    bool denetleniyor_ = false;
};

}  // namespace duty
