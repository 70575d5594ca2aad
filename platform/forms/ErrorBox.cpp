#include "platform/forms/ErrorBox.h"

#include <QApplication>
#include <QLabel>

namespace forms {

ErrorBox::ErrorBox(const sys::ErrorReport& report, QWidget* parent)
    : MessageBox({sys::errorBoxText(report.program, report.routine, report.number, report.description),
                  sys::errorBoxTitle(), sys::errorBoxStyle, report.owner},
                 parent),
      report_(report)
{
    setObjectName(QStringLiteral("GenelHata"));
    // The captions are padded to one width so that the values line up; a
    // fixed-pitch font keeps them lined up on screen.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        QFont f(QStringLiteral("Liberation Mono"));
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
        const qreal appSize = QApplication::font().pointSizeF();
        f.setPointSizeF(appSize > 0 ? appSize + 1 : 9);
        label->setFont(f);
    }
}

int showErrorBox(const sys::ErrorReport& report, QWidget* owner)
{
    ErrorBox box(report, owner);
    return box.ask();
}

}  // namespace forms
