/*
 * Lets the user choose a day in a modal calendar and gives it back as text. Tarih carries the
 * result: onayla sets it from the calendar, iptal clears it, and TarihSec turns a valid one into
 * text once exec has returned.
 */
#include "common/Frm_Takvim.h"

#include "core/Tarih.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Clock.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

Frm_Takvim::Frm_Takvim(const QString& baslangic, QWidget* parent) : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Takvim"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    auto* kutu = new QVBoxLayout(this);
    Calendar1 = new forms::CalendarBox(this);
    kutu->addWidget(Calendar1);
    auto* dugmeler = new QHBoxLayout;
    Command1[1] = new QPushButton(QStringLiteral("İ&PTAL"), this);
    Command1[0] = new QPushButton(QStringLiteral("&TAMAM"), this);
    dugmeler->addWidget(Command1[1]);
    dugmeler->addWidget(Command1[0]);
    kutu->addLayout(dugmeler);
    setEscapeButton(Command1[1]);
    setKeyPreview(true);

    // The start date: the caller's date text; a text that is no date leaves today.
    const QDate d = core::TarihOku(baslangic);
    Calendar1->setDate(d.isValid() ? d : sys::clock().today());
    connect(Command1[0], &QPushButton::clicked, this, &Frm_Takvim::onayla);
    connect(Command1[1], &QPushButton::clicked, this, &Frm_Takvim::iptal);
    // Activating a day in the calendar confirms it just as the TAMAM button does.
    connect(Calendar1, &forms::CalendarBox::activated, this, [this](const QDate&) { onayla(); });
}

void Frm_Takvim::onayla()
{
    Tarih = Calendar1->date();
    accept();
}

void Frm_Takvim::iptal()
{
    // TarihSec looks only at Tarih and not at the result of exec, so an invalid date is what marks
    // a cancel.
    Tarih = QDate();
    reject();
}

bool Frm_Takvim::previewKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter confirms the shown day, but on a button the user moved to it
        // presses that button: Enter on "İ&PTAL" must not change the date.
        if (auto* dugme = qobject_cast<QPushButton*>(focusWidget()))
            dugme->click();
        else
            onayla();
        return true;
    }
    return forms::Dialog::previewKey(event);
}

QString TarihSec(QWidget* kontrol, const QString& baslangic, std::optional<QPoint> konumTwips)
{
    Frm_Takvim d(baslangic, nullptr);
    // The place is worked out below, so the dialog's own centring is turned off.
    d.setCentring(forms::Dialog::Centring::None);
    QPoint yer;
    // A given position wins over the control. Otherwise the control's top right corner is used:
    // for a width of 120 pixels that is its local point (120, 0), turned into screen coordinates.
    // With neither, the dialog goes to (0, 0).
    if (konumTwips) {
        yer = QPoint(forms::twipsToPixelsX(konumTwips->x()), forms::twipsToPixelsY(konumTwips->y()));
    } else if (kontrol) {
        yer = kontrol->mapToGlobal(QPoint(kontrol->width(), 0));
    }
    d.move(yer);
    d.exec();
    return d.Tarih.isValid() ? core::TarihMetni(d.Tarih) : QString();
}

}  // namespace common
