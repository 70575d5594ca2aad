#pragma once
// Which grids of a window show a caret, read from what each one draws (a
// grab of the grid on screen), not from its state: the current cell as the
// view drew it is compared with the grid painter's drawing of the same cell
// as a plain cell (highlighted or not). A cell drawn otherwise carries a
// caret: a frame, a row's focus frame or an open editor. A grid without rows
// shows its caret as a frame in the highlight colour round its cells.
// And which grid the keyboard is in: the one holding the focused control.

#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace testsupport {

inline bool izgaraImlecCiziyor(grid::GridView* v)
{
    QApplication::processEvents();
    const grid::Grid& g = *v->grid();
    const QImage resim = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (g.maxRows() == 0) {
        const QColor vurgu = v->palette().color(QPalette::Highlight);
        for (int x = 0; x < resim.width(); ++x)
            for (int y : {1, 2})
                if (y < resim.height() && resim.pixelColor(x, y) == vurgu) return true;
        return false;
    }
    const int r = g.activeRow(), c = g.activeCol();
    const QRect hucre = v->cellRect(r, c);
    if (hucre.isEmpty()) return false;  // the caret is out of sight
    // The cell's first pixel across and down is left out: the lines of the
    // headers before and over it may end there.
    const QRect gorunen = hucre.adjusted(1, 1, 0, 0).intersected(resim.rect());
    const grid::GridPainter ressam(g, v->palette());
    for (bool secili : {false, true}) {
        QImage duz(hucre.size(), QImage::Format_RGB32);
        duz.fill(Qt::white);
        {
            QPainter p(&duz);
            grid::CellPaintState st;
            st.selected = secili;
            ressam.paintCell(p, QRectF(0, 0, hucre.width(), hucre.height()), r, c, st);
        }
        if (resim.copy(gorunen) == duz.copy(gorunen.translated(-hucre.topLeft()))) return false;
    }
    return true;
}

// The shown grids of `pencere`, and those of them that draw a caret.
inline std::vector<grid::GridView*> gorunenIzgaralar(QWidget* pencere)
{
    std::vector<grid::GridView*> l;
    for (grid::GridView* v : pencere->findChildren<grid::GridView*>())
        if (v->isVisible()) l.push_back(v);
    return l;
}

inline std::vector<grid::GridView*> imlecCizenIzgaralar(QWidget* pencere)
{
    std::vector<grid::GridView*> l;
    for (grid::GridView* v : gorunenIzgaralar(pencere))
        if (izgaraImlecCiziyor(v)) l.push_back(v);
    return l;
}

// The grid the keys go to now: the one that is or holds the focused control.
inline grid::GridView* klavyeninIzgarasi(QWidget* pencere)
{
    // A cell's list hangs at its cell as a window of its own, the grid's child.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* v = qobject_cast<grid::GridView*>(w); v && v->window() == pencere) return v;
    return nullptr;
}

// "the grids drawing a caret / the grid with the keys", for one comparison
// that names both sides when it fails.
inline QString imlecDurumu(QWidget* pencere)
{
    const auto ad = [&](grid::GridView* v) {
        if (!v) return QStringLiteral("-");
        if (!v->objectName().isEmpty()) return v->objectName();
        const auto l = gorunenIzgaralar(pencere);
        return QStringLiteral("#%1").arg(std::find(l.begin(), l.end(), v) - l.begin());
    };
    QStringList cizen;
    for (grid::GridView* v : imlecCizenIzgaralar(pencere)) cizen << ad(v);
    return QStringLiteral("caret:%1 keys:%2").arg(cizen.isEmpty() ? QStringLiteral("-") : cizen.join(u','), ad(klavyeninIzgarasi(pencere)));
}

// What is wrong with the carets of `pencere` now: empty when exactly the
// grid with the keys draws one (or none does, the keys being elsewhere).
inline QString imlecHatasi(QWidget* pencere, const QString& adim)
{
    const QString durum = imlecDurumu(pencere);
    const QString anahtar = durum.mid(durum.indexOf(QLatin1String(" keys:")) + 6);
    if (durum == QStringLiteral("caret:%1 keys:%1").arg(anahtar)) return QString();
    return adim + QStringLiteral(": ") + durum;
}

// The keyboard moved between the grids of a shown window as a clerk does:
// after the opening, each shown grid clicked on its current cell (or on its
// first row when it shows none), then Enter and Tab from it. After every
// step exactly the grid with the keys draws a caret. The faults, one a step.
inline QStringList imlecYuruyusu(QWidget* pencere)
{
    QStringList hatalar;
    const auto bak = [&](const QString& adim) {
        QApplication::processEvents();
        const QString h = imlecHatasi(pencere, adim);
        if (!h.isEmpty()) hatalar << h;
    };
    bak(QStringLiteral("opened"));
    const auto izgaralar = gorunenIzgaralar(pencere);
    for (size_t i = 0; i < izgaralar.size(); ++i) {
        grid::GridView* v = izgaralar[i];
        if (!v->isVisible() || !v->isEnabled()) continue;
        const grid::Grid& g = *v->grid();
        QRect hucre = g.maxRows() > 0 ? v->cellRect(std::max(1, g.activeRow()), std::max(1, g.activeCol())) : QRect();
        const QPoint nokta = hucre.isEmpty() ? QPoint(v->viewport()->width() / 2, v->headerHeightPx() + 4) : hucre.center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, nokta);
        const QString ad = v->objectName().isEmpty() ? QStringLiteral("#%1").arg(i) : v->objectName();
        bak(QStringLiteral("click on ") + ad);
        for (auto [tus, adi] : {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Tab, "Tab"}}) {
            QWidget* odak = QApplication::focusWidget();
            if (!odak || odak->window() != pencere->window()) break;
            QTest::keyClick(odak, tus);
            bak(QLatin1String(adi) + QStringLiteral(" after the click on ") + ad);
        }
    }
    return hatalar;
}

}  // namespace testsupport
