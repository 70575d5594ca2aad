/*
 * Shared steps for the roll-call screens: asking about unsaved changes, showing a photo and
 * building the date panel. The enabled state of the save button serves as the "changed" mark, and
 * the three date labels can be read back as a date. TarihPaneliKur hands out plain pointers; the
 * widgets belong to the dialog or to the frame inside it.
 */
#include "attendance/ui/GirisYardimcilari.h"

#include "attendance/GirisRutinleri.h"
#include "core/Oturum.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/Dialog.h"
#include "platform/grid/VbColor.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "students/OgrenciFotografi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace attendance {

bool Kayit_Sor(QWidget* ekran, QPushButton* kayitTusu, const std::function<bool()>& kaydet)
{
    // A disabled button means nothing is pending, so the caller goes on without a question.
    if (!kayitTusu->isEnabled()) return true;
    const int cevap = sys::prompter().message(
        {kKayitSorMetni.toString(), kKayitSorBasligi.toString(), sys::vbYesNo | sys::vbQuestion, ekran});
    if (cevap == sys::vbYes && !kaydet()) return false;
    // Reached after "No" as well as after a successful save: either way the changes no longer
    // count as pending.
    kayitTusu->setEnabled(false);
    return true;
}

void FotografGoster(QLabel* kutu, qint64 konaklikNo)
{
    kutu->clear();
    // The box is already cleared, so a number of zero or below leaves it empty and no file is
    // looked for.
    if (konaklikNo <= 0) return;
    const QImage resim = students::FotografYukle(konaklikNo);
    if (!resim.isNull()) kutu->setPixmap(QPixmap::fromImage(resim));
}

void TarihPaneli::yaz(const QDate& t) const
{
    gun->setText(QString::number(t.day()));
    ay->setText(QString::number(t.month()));
    yil->setText(QString::number(t.year()));
}

// Text that is not a number becomes 0, which makes the resulting QDate invalid.
QDate TarihPaneli::tarih() const { return QDate(yil->text().toInt(), ay->text().toInt(), gun->text().toInt()); }

TarihPaneli TarihPaneliKur(forms::Dialog* ekran)
{
    TarihPaneli p;
    p.takvim = new forms::CalendarBox(ekran);
    ekran->placeTwips(p.takvim, 120, 120, 3720, 2760);
    p.takvim->setSelectedColor(grid::vbToColor(0x000080));
    ekran->placeTwips(new QLabel(QStringLiteral(" İşlem Tarihi"), ekran), 120, 3000, 1320, 285);
    // Addresses of the struct's pointers, so the loop can fill gun, ay and yil in turn.
    QLabel** etiketler[3] = {&p.gun, &p.ay, &p.yil};
    const double x[3] = {1500, 2040, 2580}, w[3] = {480, 480, 720};
    for (int i = 0; i < 3; ++i) {
        *etiketler[i] = new QLabel(ekran);
        ekran->placeTwips(*etiketler[i], x[i], 3000, w[i], 285);
        (*etiketler[i])->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    }
    p.giristur = new QGroupBox(QStringLiteral("Devamsızlık Giriş Türü"), ekran);
    ekran->placeTwips(p.giristur, 120, 3360, 3720, 660);
    p.sabah = new QRadioButton(QStringLiteral("Sabah"), p.giristur);
    p.sabah->setGeometry(16, 20, 100, 20);
    p.ogle = new QRadioButton(QStringLiteral("Öğlen"), p.giristur);
    p.ogle->setGeometry(130, 20, 100, 20);
    p.sabah->setChecked(true);
    p.giristur->setVisible(!core::oturum().TamGun);
    const QDate bugun = sys::clock().today();
    p.takvim->setDate(bugun);
    // The labels are written directly, since no screen has connected to the calendar yet.
    p.yaz(bugun);
    return p;
}

}  // namespace attendance
