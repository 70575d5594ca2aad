#pragma once
// The common error box "Genel HATA": the failing program, routine, error
// number and description, OK and Cancel, the stop icon, OK the default.
// The box only asks; what OK and Cancel lead to is the caller's policy.

#include "platform/forms/MessageBox.h"

namespace forms {

class ErrorBox : public MessageBox {
    Q_OBJECT
public:
    explicit ErrorBox(const sys::ErrorReport& report, QWidget* parent = nullptr);
    const sys::ErrorReport& report() const { return report_; }

private:
    sys::ErrorReport report_;
};

// Shows the box; returns sys::vbOK or sys::vbCancel.
int showErrorBox(const sys::ErrorReport& report, QWidget* owner = nullptr);

}  // namespace forms
