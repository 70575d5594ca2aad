#pragma once
// Typing into the active cell of a grid shown by a view (its editor), and
// Enter, as a user does.

#include "platform/grid/Grid.h"

namespace dutytest {

inline void HucreyeYaz(grid::Grid& g, const QString& metin)
{
    if (!g.editMode())
        g.beginEdit();
    g.setEditText(metin);
}

inline void EnterBas(grid::Grid& g) { g.key(13, 0, QChar(13)); }

}  // namespace dutytest
