#pragma once
// The windows of the report engine. installReportUi() (once, at start) lets
// the toolbar set-up see whether a printer exists and lets the "&Sayfa
// Ayarları" tool open the margin form.
//
//   auto r = rpt::make<AR_OdaListesi>(screen);
//   rpt::showReport(*r, this);   // modal; returns when the preview closes

class QWidget;

namespace rpt {

class Report;

void installReportUi();

// At start: checks that the layouts' fonts resolve to the Liberation
// families and says which are missing; true when none is.
bool checkReportFonts();

// Opens the preview over `owner` and runs the report in it.
int showReport(Report& report, QWidget* owner = nullptr);

// The document viewer: the pages of a saved page document, engine tools only.
// False when the file cannot be read (nothing is shown then).
bool showDocument(const QString& path, QWidget* owner = nullptr);

}  // namespace rpt
