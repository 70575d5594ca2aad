#pragma once
// Golden files: a dump compared with a reference file under data/. Run the
// tests with KONAKLIK_REGEN_GOLDEN=1 to write the references anew after a
// deliberate change.

#include <QString>

namespace goldens {
// Compares `actual` with data/<name>; returns an empty string on a match,
// else a diff hint. Regenerates when asked.
QString check(const QString& name, const QString& actual);
}
