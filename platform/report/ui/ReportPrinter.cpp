/*
 * Sends a report's pages to a printer or into a PDF file. printReport asks the prompter for target
 * and range and prepares a QPrinter; printDocument sets the paper page by page and lets paintPage
 * draw in twips, scaled to the printer's resolution.
 */
#include "platform/report/ui/ReportPrinter.h"

#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFrame.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/Prompter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace rpt {

int resolutionForQuality(int printQuality) { return printQuality == -4 ? 600 : 300; }

namespace {
// A point is 20 twips, so 11906 × 16838 becomes 595.3 × 841.9 points. ExactMatch keeps Qt from
// swapping in a standard size that is merely close.
QPageSize pageSizeTw(const QSizeF& tw)
{
    return QPageSize(QSizeF(tw.width() / 20.0, tw.height() / 20.0), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QPageSize printerPaper(const PrinterSettings& s)
{
    // A landscape size arrives already turned. It is turned back because setPageOrientation
    // rotates it again; custom paper is passed on as given.
    QSizeF tw = s.paperSizeTw();
    if (s.paperSize != PaperCustom && s.orientation == Landscape) tw.transpose();  // portrait size; orientation apart
    return pageSizeTw(tw);
}
}  // namespace

bool printDocument(const Document& doc, const PrinterSettings& settings, QPrinter& printer, int from, int to)
{
    if (doc.count() == 0) return false;
    // Out-of-range ends are pulled in: of 10 pages, 3 to 99 gives indexes 2 to 9. A reversed range
    // such as 5 to 2 prints nothing.
    const int first = from > 0 ? std::min(from, doc.count()) - 1 : 0;
    const int last = to > 0 ? std::min(to, doc.count()) - 1 : doc.count() - 1;
    if (first > last) return false;
    printer.setFullPage(true);
    if (printer.outputFormat() == QPrinter::NativeFormat)
        printer.setResolution(resolutionForQuality(settings.printQuality));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    auto setupFor = [&](const page::Page& p) {
        if (settings.paperSet) {
            printer.setPageSize(printerPaper(settings));
            printer.setPageOrientation(settings.orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        } else {
            // The page's own size already has its final width and height, so a wide page stays
            // wide without rotation.
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setPageSize(pageSizeTw(p.sizeTw));
        }
    };
    setupFor(doc.page(first));
    // Printed into a file ("Dosyaya yazdır"): the file is the owner's alone,
    // from its first byte on, as every file the program writes.
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (!file.isEmpty()) sys::createOwnerOnlyFile(file);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            // The layout must change before newPage, since it applies from the next sheet on.
            setupFor(doc.page(i));
            printer.newPage();
        }
        painter.save();
        // At 600 dpi the factor is 600 / 1440, so 1440 twips cover one inch. Save and restore keep
        // the scaling from piling up over the pages.
        const double k = printer.resolution() / 1440.0;
        painter.scale(k, k);
        paintPage(painter, doc.page(i));
        painter.restore();
    }
    painter.end();
    if (!file.isEmpty()) sys::applyOwnerOnly(file);
    return true;
}

void sayNoPrinter() { sys::msgBox(kNoPrinterText, sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı")); }

bool printReport(Report& report)
{
    // Without a printer every print tells the user so, once, before its
    // dialog; the dialog still offers printing into a file.
    const bool printerAvailable = !frameHooks().printerAvailable || frameHooks().printerAvailable();
    if (!printerAvailable) sayNoPrinter();
    const Document& doc = report.pages();
    sys::PrintRequest req;
    req.title = QStringLiteral("Yazdır");
    req.minPage = 1;
    // An empty document still gives the dialog a valid range of 1 to 1; printDocument then returns
    // false.
    req.maxPage = std::max(1, doc.count());
    req.landscape = doc.count() > 0 && doc.page(0).orientation == 2;
    const sys::PrintChoice choice = sys::prompter().print(req);
    if (!choice.accepted) return false;
    // Paper without a printer: nothing to print on (this print has told the
    // user so before its dialog).
    if (!printerAvailable && choice.outputFile.isEmpty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!choice.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.outputFile);
    } else if (!choice.printerName.isEmpty()) {
        printer.setPrinterName(choice.printerName);
    }
    printer.setCopyCount(std::max(1, choice.copies));
    printer.setCollateCopies(choice.collate);
    printer.setDocName(report.windowTitle());
    return printDocument(doc, report.printer(), printer, choice.fromPage, choice.toPage);
}

}  // namespace rpt
