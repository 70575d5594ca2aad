/*
 * Puts the two blocking parts of working with a scanner, listing devices and acquiring a picture,
 * behind plain calls that return when the user is done. The choice is stored in the scanner object
 * itself, so a later acquisition gets it through that object and no device name is passed between
 * the two functions. Listing runs on the calling thread, while acquisition runs on a worker and a
 * local event loop keeps the windows responsive.
 */
#include "photos/ui/TarayiciPencereleri.h"

#include "platform/forms/Hourglass.h"
#include "platform/sys/Prompter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace photos {

bool TarayiciSec(scan::Scanner& tarayici, QWidget* sahip)
{
    QList<scan::Device> aygitlar;
    {
        // The inner block ends the hourglass before the message box or the dialog opens.
        forms::Hourglass bekle;
        aygitlar = tarayici.devices();
    }
    if (aygitlar.isEmpty()) {
        sys::msgBox(QStringLiteral("Bilgisayara bağlı bir tarayıcı bulunamadı."), sys::vbOKOnly | sys::vbExclamation,
                    QStringLiteral("Tarayıcı Seç"), sahip);
        return false;
    }
    QDialog d(sahip);
    d.setObjectName(QStringLiteral("TarayiciSecimi"));
    d.setWindowTitle(QStringLiteral("Tarayıcı Seç"));
    auto* duzen = new QVBoxLayout(&d);
    duzen->addWidget(new QLabel(QStringLiteral("Kullanılacak tarayıcıyı seçiniz:"), &d));
    auto* liste = new QListWidget(&d);
    liste->setObjectName(QStringLiteral("lstTarayicilar"));
    for (const scan::Device& a : aygitlar) {
        auto* s = new QListWidgetItem(QStringLiteral("%1 %2").arg(a.vendor, a.model).trimmed(), liste);
        // The row text is only for reading and may be the same for two equal models;
        // selectDevice() gets the name kept here.
        s->setData(Qt::UserRole, a.name);
        s->setToolTip(a.name);
        if (a.name == tarayici.selectedDevice()) liste->setCurrentItem(s);
    }
    // With no earlier device in the list, the first row is taken, so accepting at once still has a
    // choice.
    if (!liste->currentItem()) liste->setCurrentRow(0);
    duzen->addWidget(liste);
    auto* dugmeler = new QDialogButtonBox(&d);
    dugmeler->addButton(QStringLiteral("Seç"), QDialogButtonBox::AcceptRole);
    dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    duzen->addWidget(dugmeler);
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    if (d.exec() != QDialog::Accepted || !liste->currentItem()) return false;
    tarayici.selectDevice(liste->currentItem()->data(Qt::UserRole).toString());
    return true;
}

scan::Acquired Tara(scan::Scanner& tarayici, QWidget* sahip)
{
    scan::Acquired sonuc;
    // The worker writes into this function's local result, so the function must not return before
    // the thread has ended.
    QThread* is = QThread::create([&tarayici, &sonuc] { sonuc = tarayici.acquire(); });
    // Minimum and maximum both 0 give a busy bar, with no percentage.
    QProgressDialog ilerleme(QStringLiteral("Resim taranıyor, lütfen bekleyiniz..."), QStringLiteral("İptal"), 0, 0,
                             sahip);
    ilerleme.setObjectName(QStringLiteral("TaramaIlerlemesi"));
    ilerleme.setWindowTitle(QStringLiteral("Resim Tara"));
    ilerleme.setWindowModality(Qt::ApplicationModal);
    ilerleme.setMinimumDuration(0);
    ilerleme.setAutoClose(false);
    ilerleme.setAutoReset(false);
    // This handler runs on the window's thread while acquire() may still be running in the worker,
    // so the scanner's cancel() must bear being called during it.
    QObject::connect(&ilerleme, &QProgressDialog::canceled, &ilerleme, [&tarayici, &ilerleme] {
        ilerleme.setLabelText(QStringLiteral("Tarama durduruluyor..."));
        tarayici.cancel();
    });
    QEventLoop dongu;
    // The quit is queued to this thread: a scan ending between the isFinished() check and exec()
    // still ends the loop.
    QObject::connect(is, &QThread::finished, &dongu, &QEventLoop::quit);
    ilerleme.show();
    is->start();
    // The scan ends in the worker, also after a cancel: wait for it.
    if (!is->isFinished()) dongu.exec();
    // finished() is emitted shortly before the thread really ends, and deleting a running QThread
    // aborts the program.
    is->wait();
    delete is;
    ilerleme.hide();
    return sonuc;
}

}  // namespace photos
