#pragma once
// Whether a grid shows its headers whole on its screen, as the user sees
// them: the words wrapped within each column, the lines within the header
// row.

#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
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

// Every one-line caption of the screen (labels, buttons, tick boxes) fits
// its control. Captions of hidden controls are passed over.
inline void EtiketlerSigar(QWidget& ekran)
{
    ekran.show();
    for (QLabel* l : ekran.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
        const QString t = l->text().remove(u'&');
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(t), l->contentsRect().width())
            << qPrintable(ekran.objectName()) << ": " << qPrintable(t);
    }
    for (QAbstractButton* b : ekran.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        const QString t = b->text().remove(u'&');
        // A push button's frame, or a tick box's box, beside the caption.
        const int yer = b->inherits("QPushButton") ? 10 : 20;
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(t) + yer, b->width())
            << qPrintable(ekran.objectName()) << ": " << qPrintable(t);
    }
}

}  // namespace studenttest
