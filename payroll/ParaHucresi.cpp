/*
 * Defines the look and range of the payroll's money cells and the grid's number separators.
 */
#include "payroll/ParaHucresi.h"

#include "platform/grid/Grid.h"

namespace payroll {

grid::CellStyle ParaHucresi(bool kilitli, double sinir)
{
    grid::CellStyle para;
    para.kind = grid::CellKind::Float;
    para.decimals = 2;
    para.thousands = true;
    // A limit of 0 or less sets no range.
    if (sinir > 0) {
        para.min = -sinir;
        para.max = sinir;
    }
    para.locked = kilitli;
    para.align = grid::Align::Right;
    return para;
}

void TurkceSayiBicimi(grid::Grid& g) { g.setNumberFormat(u',', u'.'); }

}  // namespace payroll
