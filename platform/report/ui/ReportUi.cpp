#include "platform/report/ui/ReportUi.h"

#include "platform/report/ReportFrame.h"
#include "platform/report/ui/FrmBosluklar.h"
#include "platform/report/ui/PreviewWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinterInfo>

namespace rpt {

void installReportUi()
{
    frameHooks().printerAvailable = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
    frameHooks().openMarginForm = [](Report& report) {
        FrmBosluklar form(report, QApplication::activeWindow());
        form.exec();
    };
}

int showReport(Report& report, QWidget* owner)
{
    PreviewWindow w(report, owner);
    return w.exec();
}

bool showDocument(const QString& path, QWidget* owner)
{
    Report viewer(QFileInfo(path).fileName());
    if (!Document::load(path, viewer.pages()))
        return false;
    viewer.toolbar()[2].caption = QStringLiteral("&Yazdır");
    PreviewWindow w(viewer, owner);
    w.exec();
    return true;
}

}  // namespace rpt
