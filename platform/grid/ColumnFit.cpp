#include "platform/grid/ColumnFit.h"

#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>

#include <QHash>

#include <algorithm>
#include <vector>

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

// The room a cell's text has: the cell less its air (and, in a pick list's
// cell, less its arrow), as the painter draws it.
constexpr int kHucreHavasi = 4;

// Widths of texts in the fonts a column uses, each text measured once.
class Olcu {
public:
    int genislik(const QFont& f, const QString& metin)
    {
        Yazi* y = nullptr;
        for (Yazi& a : yazilar_)
            if (a.font == f) {
                y = &a;
                break;
            }
        if (!y) {
            yazilar_.push_back({f, QFontMetrics(f), {}});
            y = &yazilar_.back();
        }
        const auto it = y->olculen.constFind(metin);
        if (it != y->olculen.constEnd())
            return *it;
        const int w = y->fm.horizontalAdvance(metin);
        y->olculen.insert(metin, w);
        return w;
    }

private:
    struct Yazi {
        QFont font;
        QFontMetrics fm;
        QHash<QString, int> olculen;
    };
    std::vector<Yazi> yazilar_;
};

int sutunIhtiyaci(const GridView& v, int c, Olcu& olcu)
{
    const Grid& g = *v.grid();
    const GridPainter boya(g);
    int gerek = enUzunKelime(QFontMetrics(boya.cellFont(0, c)), g.headerText(c)) + kHucreBoslugu;
    const int ok = std::min(v.rowHeightPx(-1) - 2, 14) + 2;
    // The column's own pick list, also while it has no rows.
    CellStyle sutun = g.style(Scope::all());
    sutun.mergeFrom(g.style(Scope::column(c)));
    const auto secenekler = [&](const QFont& f, const QStringList& l) {
        for (const QString& s : l)
            gerek = std::max(gerek, olcu.genislik(f, s.trimmed()) + kHucreHavasi + ok);
    };
    if (sutun.kind.value_or(CellKind::Text) == CellKind::Combo && sutun.items)
        secenekler(boya.cellFont(1, c), *sutun.items);
    for (int r = 1; r <= g.maxRows(); ++r) {
        const CellStyle st = g.effectiveStyle(r, c);
        const CellKind k = st.kind.value_or(CellKind::Text);
        if (k == CellKind::Check || k == CellKind::Button || st.password.value_or(false))
            continue;
        const QFont f = boya.cellFont(r, c);
        if (k == CellKind::Combo && st.items && !(sutun.items && st.items->constData() == sutun.items->constData()))
            secenekler(f, *st.items);
        const QString t = g.text(r, c).trimmed();
        if (t.isEmpty() || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
            continue;
        gerek = std::max(gerek, olcu.genislik(f, t) + kHucreHavasi + (k == CellKind::Combo ? ok : 0));
    }
    return gerek;
}

}  // namespace

int columnNeedPx(const GridView& v, int c)
{
    Olcu olcu;
    return sutunIhtiyaci(v, c, olcu);
}

int growColumnsToContents(GridView& v)
{
    Grid& g = *v.grid();
    const int n = g.maxCols();
    int toplam = v.rowHeaderWidthPx();
    for (int c = 1; c <= n; ++c)
        toplam += v.colWidthPx(c);
    const int genislik = v.width() - 2 * v.frameWidth()
                         - v.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &v);
    int bos = genislik - toplam;
    // What each shown column needs, and what a column only shown, never
    // typed into, can spare: its width beyond its contents and its whole
    // header on one line (its header wraps no further).
    Olcu olcu;
    std::vector<int> gerek(size_t(n) + 1, 0), artan(size_t(n) + 1, 0);
    bool eksikVar = false;
    const CellStyle hepsi = g.style(Scope::all());
    for (int c = 1; c <= n; ++c) {
        const int w = v.colWidthPx(c);
        if (w <= 0)
            continue;
        gerek[c] = sutunIhtiyaci(v, c, olcu);
        eksikVar = eksikVar || gerek[c] > w;
        CellStyle sutun = hepsi;
        sutun.mergeFrom(g.style(Scope::column(c)));
        if (sutun.locked.value_or(false) && gerek[c] < w) {
            const QFontMetrics fm(GridPainter(g).cellFont(0, c));
            int baslik = 0;
            for (const QString& satir : GridPainter::displayLines(g.headerText(c)).split(QLatin1Char('\n')))
                baslik = std::max(baslik, fm.horizontalAdvance(satir.trimmed()) + kHucreBoslugu);
            artan[c] = std::max(0, w - std::max(gerek[c], baslik));
        }
    }
    if (!eksikVar)
        return 0;
    const auto genislet = [&](int c, int px) {
        const int once = v.colWidthPx(c);
        g.setColWidth(c, (once + px + (px >= 0 ? 0.4 : -0.4)) / v.charWidthPx());
        return v.colWidthPx(c) - once;
    };
    int buyume = 0;
    for (int c = 1; c <= n; ++c) {
        const int w = v.colWidthPx(c);
        int eksik = w > 0 ? gerek[c] - w : 0;
        if (eksik <= 0)
            continue;
        // The free room first, then what the shown-only columns spare.
        if (bos > 0) {
            const int al = std::min(eksik, bos);
            const int alinan = genislet(c, al);
            bos -= alinan;
            eksik -= alinan;
            buyume += alinan;
        }
        for (int d = 1; d <= n && eksik > 0; ++d) {
            if (d == c || artan[d] <= 0)
                continue;
            const int al = std::min(eksik, artan[d]);
            const int verilen = -genislet(d, -al);
            artan[d] -= verilen;
            const int alinan = genislet(c, std::min(verilen, eksik));
            bos += verilen - alinan;
            eksik -= alinan;
            buyume += alinan;
        }
    }
    return buyume;
}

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
