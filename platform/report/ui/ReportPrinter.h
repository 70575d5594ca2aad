#pragma once
// Printing the pages of a report. The same painter as the preview and the
// PDF draws each page at the printer's resolution, full page, from the
// top-left corner. Each page prints on its own paper size unless the layout
// set the printer's paper (then that paper serves every page).

#include "platform/report/Document.h"
#include "platform/report/PageSettings.h"

class QPrinter;

namespace rpt {

class Report;

// Quality −2 → 300 dpi, −4 → 600 dpi.
int resolutionForQuality(int printQuality);

// Prints pages [from, to] (1-based, 0 = all) on a prepared printer.
// False when the printer could not start.
bool printDocument(const Document& doc, const PrinterSettings& settings, QPrinter& printer, int from = 0, int to = 0);

// The print tool: the print dialog (through the prompter) and the job.
// Returns true when something was printed. Without a printer (see the
// frame's printerAvailable hook) every print tells the user so first, once
// for that print; the dialog still offers printing into a file, and paper
// chosen anyway prints nothing. A preview, a PDF and the exports need no
// printer and say nothing.
bool printReport(Report& report);

// Says there is no printer (kNoPrinterText, as information).
void sayNoPrinter();

}  // namespace rpt
