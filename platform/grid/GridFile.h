#pragma once
// Saving and loading a whole grid (or its data only) in our own versioned
// JSON format. Writes are atomic. A missing, unreadable or foreign file (the
// old Windows grid files included) fails with an error text and leaves the
// grid as it was, so the screen keeps its defaults.

#include <QString>

namespace grid {

class Grid;

enum class FileMode {
    Full,     // texts, choices, kinds, lengths, colours, widths, heights, headers
    DataOnly  // texts and combo choices only; loaded into the grid as it is laid out
};

bool saveGrid(const Grid& g, const QString& path, FileMode mode, QString* error = nullptr);
bool loadGrid(Grid& g, const QString& path, QString* error = nullptr);

}  // namespace grid
