#pragma once
// "Takvim": the holiday calendar of the current school year, kept in the
// normal year file. Enter, F7, F8 and F9 mark a day, Space clears it; the
// totals column counts the non-school days of each month.

#include "platform/forms/Dialog.h"
#include "settings/Takvim.h"

class QPushButton;
namespace grid {
class GridView;
}

namespace settings {

class Frm_GenelTakvim : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_GenelTakvim(const QString& dugumKodu = QStringLiteral("S3"), QWidget* parent = nullptr);

    grid::GridView* vaSpread1;
    QPushButton* cmd_Takvim;
    QPushButton* Cmd_Kayit;
    QPushButton* Command1;

    void Takvim_Oku();
    void cmd_Takvim_Click();
    bool CMD_KAYIT_Click();
    // A key on the active cell (grid row 1..12, column 1..33).
    void tusBasildi(int tusKodu);

    TakvimIzgarasi& takvim() { return takvim_; }

    bool saveChanges() override { return CMD_KAYIT_Click(); }

protected:
    QStringList editState() const override { return {takvim_.tatilDizisi()}; }

private:
    void goster();
    QString dugum_;
    TakvimIzgarasi takvim_;
    TakvimHafizasi hafiza_;     // the calendar as shown at the load
    bool gosteriliyor_ = false;
};

}  // namespace settings
