#pragma once
// The money cells of the payroll grids. They show an amount as the printed
// payroll does (core::ParaMetni: "1.234,50", "0,00") and read what is typed
// with a comma or a point before the kuruş ("150,5", "150.5", "1.234,50").

namespace grid {
class Grid;
struct CellStyle;
}  // namespace grid

namespace payroll {

// A right-aligned amount cell of two decimals; typed amounts between -sinir
// and sinir (0: any).
grid::CellStyle ParaHucresi(bool kilitli, double sinir = 0);
// The grid's number cells in the Turkish form: "," before the decimals,
// "." between thousands.
void TurkceSayiBicimi(grid::Grid& g);

}  // namespace payroll
