#pragma once
// Printing a grid: options, pagination and rendering of one page. Pagination
// is a pure function of widths, heights, page size and options; pages run
// down first, then across. The report engine's preview shows the pages.

#include "platform/grid/Grid.h"

#include <QList>
#include <QSizeF>

class QPainter;

namespace grid {

struct PrintOptions {
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;  // twips
    bool border = true;
    bool colHeaders = true;
    bool rowHeaders = true;   // row numbers
    bool gridLines = true;
    bool allPages = true;     // else firstPage..lastPage (1-based)
    int firstPage = 1, lastPage = 1;
    bool includeHiddenCols = false;  // a print copy shows every column
    bool shadows = true;             // header cells in their shaded colour; off prints them plain
    // Titles printed centred above and below the grid on every page (a line
    // break starts another line); empty: none.
    QString header, footer;
    // A grid wider than the page goes on over pages across; its leading
    // columns that take no more than half the width between the
    // margins (the first one at least, when it leaves room for another) stand
    // again at the left of every page across, so that each row's cells are
    // printed beside what the row is known by.
    bool repeatLeadingCols = false;
    bool pageNumbers = false;        // "Sayfa n / N" at the right, on the title line
    bool pageNumberAtTop = true;     // else at the bottom
};

struct PageSpec {
    int row1 = 1, row2 = 0;  // data rows on the page
    QList<int> cols;         // data columns on the page, in order
    int number = 1;          // 1-based
    int total = 1;           // pages of the whole print (a page range keeps the numbers)
    QSizeF pageTwips;        // the paper the page was cut for
};

// The page number as printed.
QString pageNumberText(const PageSpec& page);

// Size of the grid's units in twips: a character unit is the average
// character width of the grid font; points are 20 twips.
struct GridUnits {
    double charTwips = 105;       // 7 px at 96 dpi
    double defaultRowTwips = 255; // 17 px
    double colTwips(const Grid& g, int c) const { return g.colWidth(c) * charTwips; }
    double rowTwips(const Grid& g, int r) const
    {
        const double h = g.rowHeight(r);
        return h >= 0 ? h * 20 : defaultRowTwips;
    }
    // One header row: as tall as its longest caption, as on screen; the
    // height the grid sets is the least it gets.
    double headerRowTwips(const Grid& g) const;
};

// Makes a print copy's long texts wrap: each cell's text that its column
// cannot show on one line is broken between words into the lines the
// column holds (a word longer than the column stays whole), and each row
// grows to its tallest cell, as the pages are painted (96 dots an inch).
// Without a graphical application (no fonts) the grid is left as it is.
void wrapTextsToColumns(Grid& g, const GridUnits& u);

// "15" -> 850.5; leading number of the text in millimetres; letters give 0.
double marginMmToTwips(const QString& box);

QList<PageSpec> paginate(const Grid& g, const GridUnits& u, const QSizeF& pageTwips, const PrintOptions& o);
int pageCount(const Grid& g, const GridUnits& u, const QSizeF& pageTwips, const PrintOptions& o);

// Renders one page; the painter's coordinates are twips scaled by devicePerTwip
// (e.g. printer dpi / 1440), origin at the paper's top left.
void renderPage(QPainter& p, const Grid& g, const GridUnits& u, const PageSpec& page, const PrintOptions& o,
                double devicePerTwip);

}  // namespace grid
