#pragma once
// A read-only handle on a grid for report layouts. The layout walks rows with
// its own current row, so reading never disturbs the screen (its current cell,
// caret or edit), and the handle notices when the grid is gone. Screens hand
// one to a layout whose preview runs modally over the screen.

#include "platform/grid/Grid.h"

#include <QPointer>

namespace grid {

class GridReader {
public:
    GridReader() = default;
    explicit GridReader(const Grid* g) : g_(g) {}

    bool isValid() const { return !g_.isNull(); }
    int rowCount() const { return g_ ? g_->maxRows() : 0; }
    int colCount() const { return g_ ? g_->maxCols() : 0; }

    // The reader's own current row (0 before the first row).
    int row() const { return row_; }
    void setRow(int r) { row_ = r; }
    bool next()
    {
        if (row_ >= rowCount()) return false;
        ++row_;
        return true;
    }
    void rewind() { row_ = 0; }

    QString text(int col) const { return text(row_, col); }
    QString value(int col) const { return value(row_, col); }
    QString text(int r, int c) const { return g_ ? g_->text(r, c) : QString(); }
    QString value(int r, int c) const { return g_ ? g_->value(r, c) : QString(); }
    bool isChecked(int r, int c) const { return text(r, c) == QLatin1String("1"); }
    bool isColHidden(int c) const { return g_ ? !g_->isColVisible(c) : true; }
    quint32 foreColor(int r, int c) const { return g_ ? g_->foreColor(r, c) : 0; }
    quint32 backColor(int r, int c) const { return g_ ? g_->backColor(r, c) : 0xFFFFFF; }
    // The screen's own current row, as some layouts read it.
    int gridCurrentRow() const { return g_ ? g_->currentRow() : 0; }
    const Grid* grid() const { return g_.data(); }

private:
    QPointer<const Grid> g_;
    int row_ = 0;
};

}  // namespace grid
