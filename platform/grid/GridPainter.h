#pragma once
// Paints grid cells on any QPainter: the screen view and the grid printer use
// the same code, so a printed grid looks like the one on screen. Colours are
// converted from the VB values here and nowhere else.

#include "platform/grid/Grid.h"

#include <QFont>
#include <QPalette>
#include <QRectF>

#include <functional>

class QPainter;
class QPaintDevice;

namespace grid {

struct CellPaintState {
    bool selected = false;  // in the selection, or the active row in row mode
    bool active = false;    // the current cell: framed as the caret while focused
    bool focused = false;   // the grid has the focus (takes the keys)
    bool printing = false;  // no caret, no selection
    int gridLines = -1;     // -1 as the grid says, 0 off, 1 on (print options)
    bool shadows = true;    // header cells shaded; off (a print option) draws them plain
};

class GridPainter {
public:
    explicit GridPainter(const Grid& g, const QPalette& pal = QPalette());

    // A FontSpec over the grid default; Arial and MS Sans Serif become their
    // metric-compatible Liberation faces.
    QFont font(const FontSpec& fontSpec) const;
    QFont cellFont(int r, int c) const;
    static QString fontFamily(const QString& family);

    // Header cells are r == 0 or c == 0.
    void paintCell(QPainter& p, const QRectF& rect, int r, int c, const CellPaintState& st) const;
    // A header area with its own text (spans of two-row headers). Without
    // its shadow it is drawn on the paper's white, edged with grid lines.
    void paintHeaderBox(QPainter& p, const QRectF& rect, const QString& text, quint32 back, const QFont& f,
                        bool shadow = true, bool printing = false) const;

    // Where a cell's text goes inside the cell. On paper the letters keep as
    // far from the cell's own lines (drawn inside it, at its right and foot)
    // as from the lines of the cells before and over it, and clear of both.
    static QRectF textArea(const QRectF& cell, bool printing);

    static QString displayLines(QString t);  // CR LF, CR and LF all break the line

    // The height one header row needs so that every caption (of the columns,
    // the spans and the corner over the row numbers) shows whole, measured
    // with the fonts' metrics for `device` (the screen when null); width(c)
    // gives column c's width in that device's pixels. Screen and print use
    // the same rule, so a print never cuts what the grid shows whole; a
    // print measures its captions in its own text area (textArea).
    int headerRowNeed(const std::function<int(int)>& width, const QPaintDevice* device = nullptr,
                      bool printing = false) const;

private:
    const Grid& g_;
    QPalette pal_;
};

}  // namespace grid
