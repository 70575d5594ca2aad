#pragma once
// Printing a grid through the report engine. The grid's pages, with their
// titles and page numbers, are recorded into a page document, so the report
// preview window shows them, and the printer and the exports take them, as
// they take a report's pages. Both printer dialogs are titled "Yazıcı
// Ayarları"; Cancel in either ends that step without a word.

#include "platform/grid/GridPrint.h"
#include "platform/report/PageSource.h"
#include "platform/report/Report.h"

class QObject;
class QWidget;

namespace rpt {

struct GridPrintSetup {
    grid::PrintOptions options;
    grid::GridUnits units;
    QSizeF paperTw{11906, 16838};  // the paper, portrait (A4 until the set-up dialog says otherwise)
    bool landscape = false;
    QString printerName;             // empty: the default printer
    int copies = 1;                  // as last chosen in the print dialog
    QSizeF pageTw() const { return landscape ? paperTw.transposed() : paperTw; }
};

// The pages of a grid print, drawn by the grid's own painter.
class GridPageSource final : public PageSource {
public:
    GridPageSource(const grid::Grid& g, const GridPrintSetup& setup);
    int pageCount() const override { return int(pages_.size()); }
    QSizeF pageSizeTw(int index) const override;
    void paintPage(int index, QPainter& painter) const override;

private:
    const grid::Grid& g_;
    GridPrintSetup setup_;
    QList<grid::PageSpec> pages_;
};

Document gridDocument(const grid::Grid& g, const GridPrintSetup& setup);

// The print dialog (pages 1 to the page count, the copies last chosen), then
// the job: the chosen page range, as many copies as asked (kept in
// setup.copies). False when cancelled or when nothing could be printed.
bool printGrid(const grid::Grid& g, GridPrintSetup& setup, QObject* owner = nullptr);

// The printer set-up dialog: the chosen printer, paper and orientation go
// into `setup`. False (setup unchanged) on Cancel.
bool gridPrinterSetup(GridPrintSetup& setup, QObject* owner = nullptr);

// A report with no layout of its own: its pages are the grid's. The engine's
// print tool is hidden; the tools "&Yazdır" (printGrid) and "Yazıcı
// &Ayarları" (the set-up dialog, then the pages again for the new paper)
// are added after the engine's.
class GridPreviewReport final : public Report {
public:
    GridPreviewReport(const grid::Grid& g, GridPrintSetup& setup, const QString& caption = QString());
    int printTool() const { return printTool_; }
    int setupTool() const { return setupTool_; }
    // The pages again from the grid and the set-up.
    void refresh();

protected:
    void toolbarClick(Tool& tool) override;

private:
    const grid::Grid& g_;
    GridPrintSetup& setup_;
    int printTool_ = -1, setupTool_ = -1;
};

// The report preview window over the grid's pages, modal. Its print tool
// prints through printGrid; the tool "Yazıcı &Ayarları" opens the set-up
// dialog and shows the pages again for the new paper.
int showGridPreview(const grid::Grid& g, GridPrintSetup& setup, QWidget* owner = nullptr,
                    const QString& caption = QString());

}  // namespace rpt
