#include "platform/report/ui/GridPrinting.h"

#include "platform/forms/WidgetPrompter.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ui/PreviewWindow.h"
#include "platform/report/ui/ReportPrinter.h"
#include "platform/sys/Prompter.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace rpt {

namespace {
constexpr double kDpi = 96;  // the grid painter's pixels: 15 twips each

// Printers cannot print the outermost 5 mm of the paper: a margin typed
// smaller (0 mm) lays the pages out as if it were 5 mm, so no row, line or
// title is lost at the paper's edge; the frame drawn round the grid
// stands a stroke outside the margin.
GridPrintSetup printable(GridPrintSetup setup)
{
    grid::PrintOptions& o = setup.options;
    for (double* m : {&o.marginLeft, &o.marginTop, &o.marginRight, &o.marginBottom})
        *m = std::max(*m, kUnprintableTw + 30);  // and the frame's stroke
    return setup;
}
}  // namespace

GridPageSource::GridPageSource(const grid::Grid& g, const GridPrintSetup& setup)
    : g_(g), setup_(printable(setup)), pages_(grid::paginate(g, setup_.units, setup_.pageTw(), setup_.options))
{
}

QSizeF GridPageSource::pageSizeTw(int) const { return setup_.pageTw(); }

void GridPageSource::paintPage(int index, QPainter& painter) const
{
    grid::renderPage(painter, g_, setup_.units, pages_.at(index), setup_.options, kDpi / 1440.0);
}

Document gridDocument(const grid::Grid& g, const GridPrintSetup& setup)
{
    return recordPages(GridPageSource(g, setup));
}

bool printGrid(const grid::Grid& g, GridPrintSetup& setup, QObject* owner)
{
    const Document doc = gridDocument(g, setup);
    if (doc.count() == 0) return false;
    sys::PrintRequest req;
    req.title = QStringLiteral("Yazıcı Ayarları");
    req.printerName = setup.printerName;
    req.minPage = 1;
    req.maxPage = doc.count();
    req.fromPage = 1;
    req.toPage = doc.count();
    req.copies = std::max(1, setup.copies);
    req.landscape = setup.landscape;
    req.owner = owner;
    const sys::PrintChoice choice = sys::prompter().print(req);
    if (!choice.accepted) return false;
    setup.copies = std::max(1, choice.copies);
    if (choice.outputFile.isEmpty() && !choice.printerName.isEmpty()) setup.printerName = choice.printerName;

    const int first = choice.fromPage > 0 ? std::clamp(choice.fromPage, 1, doc.count()) : 1;
    const int last = choice.toPage > 0 ? std::clamp(choice.toPage, first, doc.count()) : doc.count();
    QPrinter printer(QPrinter::HighResolution);
    forms::applyPrintChoice(printer, choice);
    printer.setDocName(QStringLiteral("Yazıcı Ayarları"));
    // Copies made here: not every output (a PDF file) repeats the pages itself.
    Document job;
    for (int c = 0; c < setup.copies; ++c)
        for (int i = first; i <= last; ++i) job.append(doc.pagePtr(i - 1));
    printer.setCopyCount(1);
    return printDocument(job, PrinterSettings{}, printer);
}

bool gridPrinterSetup(GridPrintSetup& setup, QObject* owner)
{
    sys::PrintRequest req;
    req.title = QStringLiteral("Yazıcı Ayarları");
    req.printerName = setup.printerName;
    req.landscape = setup.landscape;
    req.setupOnly = true;
    req.owner = owner;
    const sys::PrintChoice choice = sys::prompter().print(req);
    if (!choice.accepted) return false;
    if (!choice.printerName.isEmpty()) setup.printerName = choice.printerName;
    if (!choice.paperMm.isEmpty()) setup.paperTw = choice.paperMm * (1440 / 25.4);
    setup.landscape = choice.landscape;
    return true;
}

GridPreviewReport::GridPreviewReport(const grid::Grid& g, GridPrintSetup& setup, const QString& title)
    : Report(QStringLiteral("GridPreview")), g_(g), setup_(setup)
{
    caption = title;
    toolbar()[2].visible = false;  // the grid's own print takes the engine's place
    printTool_ = toolbar().add(QStringLiteral("&Yazdır"));
    setupTool_ = toolbar().add(QStringLiteral("Yazıcı &Ayarları"));
    refresh();
}

void GridPreviewReport::refresh()
{
    pages() = gridDocument(g_, setup_);
    pages().commit();
}

void GridPreviewReport::toolbarClick(Tool& tool)
{
    if (tool.id() == printTool_) {
        printGrid(g_, setup_);
    } else if (tool.id() == setupTool_ && gridPrinterSetup(setup_)) {
        refresh();
        restart();
    }
}

int showGridPreview(const grid::Grid& g, GridPrintSetup& setup, QWidget* owner, const QString& caption)
{
    GridPreviewReport viewer(g, setup, caption);
    PreviewWindow w(viewer, owner);
    return w.exec();
}

}  // namespace rpt
