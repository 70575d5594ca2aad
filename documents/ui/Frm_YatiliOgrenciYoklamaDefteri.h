#pragma once
// "YOKLAMA DEFTERİ": the monthly roll-call book. Choosing a month lists every
// student of the archive mode's year file with the month's 31 marks, all
// ticked; "&Liste Al" prints the ticked rows in grid order. The name of the
// deputy head in charge is kept in sorumlu.ini by "Çı&kış"; closing another
// way with a changed name asks first.

#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace documents {

class YoklamaDefteriRaporu;

class Frm_YatiliOgrenciYoklamaDefteri : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the menu node (open to every signed-in user).
    explicit Frm_YatiliOgrenciYoklamaDefteri(QString dugum = QStringLiteral("L33"), QWidget* parent = nullptr);
    ~Frm_YatiliOgrenciYoklamaDefteri() override;

    grid::Grid& vaSpread1() const;
    QComboBox* cmb_YIL_AY = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "+" / "-"
    QPushButton* Cmd_Liste = nullptr;
    QPushButton* Cmd_Cikis = nullptr;

    // Fills the grid for the chosen month.
    void OgrencileriListele();
    // "+": ticks every row (and becomes "-"); "-": unticks every row.
    void TumunuIsaretle();
    // The layout over the grid as it stands.
    std::unique_ptr<YoklamaDefteriRaporu> RaporHazirla();
    void ListeAl();
    // "Çı&kış": stores the name and closes; a name that cannot be stored is
    // said, and the screen stays open.
    void Cikis();

    bool saveChanges() override;

protected:
    QStringList editState() const override;

private:
    QString dugum_;
    grid::GridView* liste_ = nullptr;
};

}  // namespace documents
