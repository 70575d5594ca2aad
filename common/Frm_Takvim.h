#pragma once
// "Takvim": the small modal date picker. TarihSec opens it on a start date
// and hands back the confirmed day as "dd.mm.yyyy", or "" when cancelled.

#include "platform/forms/Dialog.h"

#include <QDate>
#include <optional>

class QPushButton;

namespace forms { class CalendarBox; }

namespace common {

class Frm_Takvim : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Takvim(const QString& baslangic, QWidget* parent = nullptr);

    forms::CalendarBox* Calendar1;
    QPushButton* Command1[2];   // 0 "&TAMAM", 1 "İ&PTAL"
    QDate Tarih;                // invalid: nothing confirmed

    void onayla();
    void iptal();

protected:
    bool previewKey(QKeyEvent* event) override;
};

// Opens the picker with its top-left corner at the position given in twips
// (beside the control when no position is given) on the start date; returns
// the confirmed date text or "".
QString TarihSec(QWidget* kontrol, const QString& baslangic,
                 std::optional<QPoint> konumTwips = std::nullopt);

}  // namespace common
