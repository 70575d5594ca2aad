#pragma once
// The daily meal-table head count: for breakfast, lunch and dinner the
// number of boarders who eat free of charge and the number of paying
// boarders, counted from the student records of the year file. The count
// does not depend on the day's roll-calls or on home leave: every counted
// student stands in all three meals.

#include "platform/db/Database.h"

namespace grid { class Grid; }

namespace attendance {

struct TabelaSayilari {
    // Free boarders ("0") and scholarship holders ("2") with a school number;
    // no boarding row is needed.
    qint64 parasiz = 0;
    // Paying boarders ("1") that have a boarding row.
    qint64 parali = 0;
    bool operator==(const TabelaSayilari&) const = default;
};

// Counts on the year file `v` (the file of the archive mode). Reads only.
TabelaSayilari TabelaSay(db::Database& v);

// The screen's grid: the heading row, the heading column "ZAMAN" with the
// three meals, and seven columns of which the first two carry the counts.
// Columns 3 to 7 (staff and the total) are left for the user to fill; they
// are neither computed nor added up.
void TabelaGridiniHazirla(grid::Grid& g);
void TabelaGrideYaz(grid::Grid& g, const TabelaSayilari& s);

}  // namespace attendance
