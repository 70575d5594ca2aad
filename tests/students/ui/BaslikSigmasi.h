#pragma once
// Whether a grid shows its headers whole on its screen, as the user sees
// them: the words wrapped within each column, the lines within the header
// row.

#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace studenttest {

inline void BasliklarSigar(QWidget& ekran, const grid::Grid& g)
{
    ekran.show();
    grid::GridView* v = nullptr;
    for (auto* gv : ekran.findChildren<grid::GridView*>())
        if (gv->grid() == &g) v = gv;
    ASSERT_NE(v, nullptr);
    const QFontMetrics fm(grid::GridPainter(g).font(grid::FontSpec{}));
    for (int c = 1; c <= g.maxCols(); ++c) {
        const QString b = g.text(0, c);
        // Centred, a header may reach over the cell's inner margin to its grid line.
        const QRect alan(0, 0, v->colWidthPx(c) - 2, 10000);
        const QRect gereken = fm.boundingRect(alan, Qt::AlignCenter | Qt::TextWordWrap, b);
        EXPECT_LE(gereken.width(), alan.width()) << qPrintable(b);
        EXPECT_LE(gereken.height(), v->rowHeightPx(0) - 2) << qPrintable(b);
    }
}

}  // namespace studenttest
