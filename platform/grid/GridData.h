#pragma once
// The stored state of a grid (what a grid file keeps). Used by Grid, the
// file format and the column fit (which reads a column's stored texts in one
// pass); everything else goes through Grid.

#include "platform/grid/GridTypes.h"

#include <map>
#include <memory>
#include <vector>

namespace grid {

struct CellData {
    QString text;          // stored text (canonical form for number, date and time cells)
    int comboIndex = -1;   // combo cells: the chosen item, -1 none
    QString note;          // free second text, never shown
    std::shared_ptr<CellStyle> style;  // copy-on-write; shared between copies of a row
};

struct RowData {
    std::vector<CellData> cells;  // cells[c - 1]
    std::shared_ptr<CellStyle> style;
    double height = -1;           // points; -1 = default
};

struct ColData {
    std::shared_ptr<CellStyle> style;
    double width = 9;             // character units
    bool hidden = false;
    CellData header;              // row 0 cell: text (empty = default letters) and its own style
    QString upperHeader;          // row -1 text with two header rows
};

struct GridData {
    std::vector<RowData> rows;    // rows[r - 1]
    std::vector<ColData> cols;    // cols[c], cols[0] = the row header column
    std::map<int, QString> rowHeaderTexts;  // by position: they do not move with sorted rows
    CellStyle gridStyle;
    double headerHeight = -1;
    double defaultRowHeight = -1;  // points; -1 = from the font
    int headerRowCount = 1;
    QList<HeaderSpan> spans;
    quint32 shadowColor = 12632256;  // &HC0C0C0
    quint32 selBackColor = 13172735; // &HC8FFFF
    quint32 selForeColor = 0;
    quint32 lockBackColor = kNoColor;
    quint32 lockForeColor = kNoColor;
    quint32 gridLineColor = 12632256;
    bool gridLines = true;
    FontSpec font{QStringLiteral("Liberation Sans"), 8.25, false, false};
    QChar decimalPoint = QLatin1Char('.');
    QChar groupSeparator = QLatin1Char(',');
    QString toolTip;

    GridData() { cols.resize(1); cols[0].width = 4; }
    int maxRows() const { return int(rows.size()); }
    int maxCols() const { return int(cols.size()) - 1; }
};

}  // namespace grid
