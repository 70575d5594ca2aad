#include "platform/grid/ColumnFit.h"

#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace grid {

namespace {

// What a header cell gives its text: the cell less its border and a little air.
constexpr int kHucreBoslugu = 6;

int enUzunKelime(const QFontMetrics& fm, const QString& metin)
{
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    int en = 0;
    for (const QString& k : GridPainter::displayLines(metin).split(bosluk, Qt::SkipEmptyParts))
        en = std::max(en, fm.horizontalAdvance(k));
    return en;
}

}  // namespace

int fitColumnsToView(GridView& v, int giver)
{
    Grid& g = *v.grid();
    if (giver < 1 || giver > g.maxCols() || v.colWidthPx(giver) <= 0)
        return 0;
    int toplam = v.rowHeaderWidthPx();
    for (int c = 1; c <= g.maxCols(); ++c)
        toplam += v.colWidthPx(c);
    const int genislik = v.width() - 2 * v.frameWidth()
                         - v.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &v);
    const int fazla = toplam - genislik;
    if (fazla <= 0)
        return 0;
    const QFontMetrics fm(GridPainter(g).cellFont(0, giver));
    const int enAz = enUzunKelime(fm, g.headerText(giver)) + kHucreBoslugu;
    const int once = v.colWidthPx(giver);
    const int sonra = std::max(enAz, once - fazla);
    if (sonra >= once)
        return 0;
    g.setColWidth(giver, (sonra - 0.4) / v.charWidthPx());
    return once - v.colWidthPx(giver);
}

}  // namespace grid
