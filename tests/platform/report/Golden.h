#pragma once
// Golden files: a dump compared with a reference file under data/. Run the
// tests with KONAKLIK_REGEN_GOLDEN=1 to write the references anew after a
// deliberate change.
//
// Pages handed over whole are also looked at as a reader would: nothing
// within 5 mm of the paper's edge, no text wider than its box or cut, no line
// through a text, no texts touching, no double lines, no text set smaller than
// its layout's size (platform/report/PageCheck.h).

#include "platform/report/Document.h"

#include <QString>

namespace goldens {
// Compares `actual` with data/<name>; returns an empty string on a match,
// else a diff hint. Regenerates when asked.
QString check(const QString& name, const QString& actual);

// The faults of the printed pages of `layout`, one line each naming the
// layout, the page and the control; empty when there are none. Faults the
// layout is known to keep (listed in Golden.cpp, with the reason) are left out.
// With KONAKLIK_LAYOUT_PDF set to a folder, the pages are kept there as
// <layout>.pdf.
QString layoutFaults(const QString& layout, const rpt::Document& pages);

// Both: the pages' faults (the layout named by the golden file's name) and
// the comparison of their dump with data/<name>.
QString check(const QString& name, const rpt::Document& pages);
}
