#pragma once
// "Görevli Listesi Formu": the modal staff picker. Every person of the
// register (KONAKLIK.MDB, whatever the archive mode) by number; "&Tamam" or
// a double click takes the active row, "İ&ptal" or Escape takes nothing.
//
//   if (auto no = duty::Frm_Gorevli_Goster::Sec(this)) ... *no ...
//
// A pick is also left in SecilenOkulNo of the sign-in state, as the student
// picker leaves its pick there; a cancel leaves that value alone.

#include "duty/Gorevliler.h"
#include "platform/forms/Dialog.h"

#include <optional>

class QLabel;
class QPushButton;

namespace grid {
class GridView;
class Grid;
}

namespace duty {

class Frm_Gorevli_Goster : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Gorevli_Goster(QWidget* sahip = nullptr);
    // Opened by name from the screen table: the node is not needed, the
    // picker writes nothing.
    Frm_Gorevli_Goster(const QString& dugum, QWidget* sahip) : Frm_Gorevli_Goster(sahip) { Q_UNUSED(dugum); }

    // Shows the picker modally; the picked staff number, or nothing.
    static std::optional<qint64> Sec(QWidget* sahip);

    QLabel* Label1;
    grid::GridView* vaSpread1;   // one locked row per person, from row 1
    QPushButton* Cmd_Tamam;
    QPushButton* Cmd_Iptal;

    void Cmd_Tamam_Click();
    // A click on the header of a column (1..3): ascending, ties by the next column.
    void siralaSutun(int sutun);
    // A mouse release in the header band: the active column, left button
    // ascending, right button descending.
    void basliktaBirakildi(Qt::MouseButton dugme);
    std::optional<qint64> secilen() const { return secilen_; }

private:
    grid::Grid& izgara() const;
    void sirala(int sutun, int yon);

    std::optional<qint64> secilen_;
};

}  // namespace duty
