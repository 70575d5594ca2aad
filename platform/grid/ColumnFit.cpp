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

// Widths of texts in one font, each text measured once.
class Olcu {
public:
    explicit Olcu(const QFont& f) : fm_(f) {}
    // A bound on a text's width from its letters' own advances, a few steps
    // a letter: shaping only ever takes a little off (kerning, ligatures), so
    // with a margin a text under it need not be shaped and measured. Letters
    // past the Turkish alphabet's block count as the font's widest.
    int ustSinir(const QString& metin)
    {
        if (harfler_.empty()) {
            harfler_.resize(0x180);
            for (char16_t h = 0; h < 0x180; ++h)
                harfler_[h] = fm_.horizontalAdvance(QChar(h));
            enGenis_ = fm_.maxWidth();
        }
        int w = 0;
        for (const QChar h : metin)
            w += h.unicode() < 0x180 ? harfler_[h.unicode()] : enGenis_;
        return w + w / 16 + 2;
    }
    int genislik(const QString& metin)
    {
        const auto it = olculen_.constFind(metin);
        if (it != olculen_.constEnd())
            return *it;
        const int w = fm_.horizontalAdvance(metin);
        olculen_.insert(metin, w);
        return w;
    }

private:
    QFontMetrics fm_;
    QHash<QString, int> olculen_;
    std::vector<int> harfler_;
    int enGenis_ = 0;
};

// What column `c` needs, in the column's font (a cell's own font is not
// looked up: the work stays a few steps a cell). With `sinir` > 0 the count
// stops as soon as the need passes it.
int sutunIhtiyaci(const GridView& v, int c, int sinir = 0)
{
    const Grid& g = *v.grid();
    const GridPainter boya(g);
    int gerek = enUzunKelime(QFontMetrics(boya.cellFont(0, c)), g.headerText(c)) + kHucreBoslugu;
    const int ok = std::min(v.rowHeightPx(-1) - 2, 14) + 2;
    CellStyle sutun = g.style(Scope::all());
    sutun.mergeFrom(g.style(Scope::column(c)));
    const CellKind tur = sutun.kind.value_or(CellKind::Text);
    if (tur == CellKind::Check || tur == CellKind::Button || sutun.password.value_or(false))
        return gerek;
    const QFont font = boya.cellFont(1, c);
    Olcu olcu(font);
    // The column's own pick list, also while it has no rows.
    if (tur == CellKind::Combo && sutun.items)
        for (const QString& s : *sutun.items)
            gerek = std::max(gerek, olcu.genislik(s.trimmed()) + kHucreHavasi + ok);
    // A text too short to need more than the column needs so far, even in
    // its widest letters, is not measured: most cells are not.
    const int harf = QFontMetrics(font).maxWidth();
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (sinir > 0 && gerek > sinir)
            break;
        const QString t = g.text(r, c);
        const int esik = std::max(gerek, sinir) - kHucreHavasi - ok;
        if (t.isEmpty() || t.size() * harf <= esik || olcu.ustSinir(t) <= esik)
            continue;
        const QString k = t.trimmed();
        if (k.isEmpty() || k.contains(QLatin1Char('\n')) || k.contains(QLatin1Char('\r')))
            continue;
        const CellKind tk = tur == CellKind::Text ? CellKind::Text : g.kind(r, c);
        if (tk == CellKind::Check || tk == CellKind::Button)
            continue;
        gerek = std::max(gerek, olcu.genislik(k) + kHucreHavasi + (tk == CellKind::Combo ? ok : 0));
    }
    return gerek;
}

}  // namespace

int columnNeedPx(const GridView& v, int c)
{
    return sutunIhtiyaci(v, c);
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
    // Whether a column is cut at all stops counting at its width; the whole
    // need is counted only when one is.
    std::vector<int> gerek(size_t(n) + 1, 0), artan(size_t(n) + 1, 0);
    std::vector<bool> kesik(size_t(n) + 1, false);
    bool eksikVar = false;
    for (int c = 1; c <= n; ++c)
        if (const int w = v.colWidthPx(c); w > 0) {
            kesik[c] = sutunIhtiyaci(v, c, w) > w;
            eksikVar = eksikVar || kesik[c];
        }
    if (!eksikVar)
        return 0;
    // What each cut column needs; when the free room does not cover it,
    // what a column only shown, never typed into, can spare: its width beyond
    // its contents and its whole header on one line (its header wraps no
    // further).
    int eksikToplam = 0;
    for (int c = 1; c <= n; ++c)
        if (kesik[c]) {
            gerek[c] = sutunIhtiyaci(v, c);
            eksikToplam += gerek[c] - v.colWidthPx(c);
        }
    if (eksikToplam > bos) {
        const CellStyle hepsi = g.style(Scope::all());
        for (int c = 1; c <= n; ++c) {
            const int w = v.colWidthPx(c);
            if (w <= 0 || kesik[c])
                continue;
            CellStyle sutun = hepsi;
            sutun.mergeFrom(g.style(Scope::column(c)));
            if (!sutun.locked.value_or(false))
                continue;
            const QFontMetrics fm(GridPainter(g).cellFont(0, c));
            int baslik = 0;
            for (const QString& satir : GridPainter::displayLines(g.headerText(c)).split(QLatin1Char('\n')))
                baslik = std::max(baslik, fm.horizontalAdvance(satir.trimmed()) + kHucreBoslugu);
            artan[c] = std::max(0, w - std::max(sutunIhtiyaci(v, c), baslik));
        }
    }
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
