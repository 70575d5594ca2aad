#pragma once
// Export of a grid's cells to an XLSX workbook: the header row first, then
// the rows in their current order; number cells as numbers, dates and hours as
// date cells (dd.mm.yyyy, hh:mm), all other cells as their display text. No row limit.

#include <QString>

namespace grid {

class Grid;

bool exportXlsx(const Grid& g, const QString& path, const QString& sheetName, QString* error = nullptr);

}  // namespace grid
