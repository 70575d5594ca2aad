/*
 * Connects the report frame to Qt through the callbacks in frameHooks(), and shows a report or a
 * saved document in a modal PreviewWindow. showDocument() uses the same preview as showReport(),
 * on a plain Report filled with loaded pages.
 */
#include "platform/report/ui/ReportUi.h"

#include "platform/report/ReportFrame.h"
#include "platform/report/TextMeasurer.h"
#include "platform/sys/Prompter.h"
#include "platform/report/ui/FrmBosluklar.h"
#include "platform/report/ui/PreviewWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinterInfo>

namespace rpt {

void installReportUi()
{
    // Evaluated at each call, so the answer follows the printers present at that moment.
    frameHooks().printerAvailable = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
    frameHooks().openMarginForm = [](Report& report) {
        FrmBosluklar form(report, QApplication::activeWindow());
        form.exec();
    };
}

bool checkReportFonts()
{
    const QStringList missing = missingReportFonts();
    if (missing.isEmpty()) return true;
    sys::msgBox(reportFontsNotice(missing), sys::vbOKOnly | sys::vbExclamation);
    return false;
}

int showReport(Report& report, QWidget* owner)
{
    int result = 0;
    {
        // The preview has its own block, so that it is destroyed before raiseTerminate() runs.
        PreviewWindow w(report, owner);
        result = w.exec();
    }
    // Every showing ends with the layout's Terminate, however it closed.
    report.raiseTerminate();
    return result;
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
