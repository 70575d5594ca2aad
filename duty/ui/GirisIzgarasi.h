#pragma once
// What the staff and duty entry grids share: Enter in a cell goes to the
// screen's own handler (the grid's own move is dropped), and the grid takes
// the shared focused look with the entry grids' selection colour.

#include "core/GridYardimcilari.h"
#include "platform/grid/Grid.h"

#include <QObject>

namespace duty {

template <class Ekran>
void GirisIzgarasiBagla(grid::Grid& g, Ekran* ekran, void (Ekran::*enter)())
{
    QObject::connect(&g, &grid::Grid::keyDownEvent, ekran, [ekran, enter](grid::KeyDownEvent* e) {
        if (e->vk == 13) {
            e->vk = 0;
            (ekran->*enter)();
        }
    });
    QObject::connect(&g, &grid::Grid::gotFocus, ekran, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    QObject::connect(&g, &grid::Grid::lostFocus, ekran, [&g] { core::SpreadOdakKaybetti(g); });
}

}  // namespace duty
