#pragma once
// Pressing a screen's print button in a test: the preview that opens
// modally is closed at once (saved as <ad>_onizleme.png when
// KONAKLIK_PAYROLL_PNG names a folder). True when a preview opened.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace payrolltest {

inline bool OnizlemeyiKapat(QWidget& ekran, QAbstractButton& dugme, const QString& ad)
{
    bool acildi = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w != &ekran) {
            acildi = true;
            if (const QString yol = qEnvironmentVariable("KONAKLIK_PAYROLL_PNG"); !yol.isEmpty()) {
                QTest::qWait(300);
                w->grab().save(yol + u'/' + ad + QStringLiteral("_onizleme.png"));
            }
            w->close();
        }
    });
    dugme.click();
    return acildi;
}

// Saves a grab of the screen as <ad>.png when KONAKLIK_PAYROLL_PNG names a folder.
inline void EkraniKaydet(QWidget& ekran, const QString& ad)
{
    const QString yol = qEnvironmentVariable("KONAKLIK_PAYROLL_PNG");
    if (yol.isEmpty())
        return;
    ekran.show();
    QTest::qWait(50);
    ekran.grab().save(yol + u'/' + ad + QStringLiteral(".png"));
}

}  // namespace payrolltest
