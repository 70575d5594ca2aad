/*
 * Filters the focus events of one line edit: entering colours the box and selects its text,
 * leaving clears the style sheet again.
 */
#include "duty/ui/OdakRengi.h"

#include "platform/forms/KeyFilters.h"

#include <QEvent>
#include <QLineEdit>

namespace duty {

namespace {

class OdakRengiFiltresi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        auto* kutu = static_cast<QLineEdit*>(nesne);
        if (olay->type() == QEvent::FocusIn) {
            kutu->setStyleSheet(QStringLiteral("background-color: #FFC0C0;"));  // &H00C0C0FF
            forms::metniSec(kutu);
        } else if (olay->type() == QEvent::FocusOut) {
            kutu->setStyleSheet(QString());
        }
        return false;
    }
};

}  // namespace

void OdakRengiKur(QLineEdit* kutu)
{
    // The box is the filter's parent, so Qt destroys the filter together with it.
    kutu->installEventFilter(new OdakRengiFiltresi(kutu));
}

}  // namespace duty
