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

class QIODevice;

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

// Every PDF a test writes goes through here: the pages are looked at as
// layoutFaults does (the layout named by the file's name, less ".pdf"), each
// fault a test failure, and written as the PDF. The writer's error, empty on
// success, as rpt::writePdf gives it.
QString pdf(const rpt::Document& pages, const QString& path);
// The same into a device, the layout named.
QString pdf(const rpt::Document& pages, QIODevice* device, const QString& layout = QStringLiteral("belge"));
// The same, always looked at, and written where the environment variable
// `folder` names a folder (as <name>.pdf; into memory otherwise), so that
// a run without it checks the pages all the same.
QString pdfToFolder(const rpt::Document& pages, const char* folder, const QString& name);

// Both: the pages' faults (the layout named by the golden file's name) and
// the comparison of their dump with data/<name>.
QString check(const QString& name, const rpt::Document& pages);
}
