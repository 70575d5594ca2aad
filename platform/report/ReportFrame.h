#pragma once
// The contract between a layout and its preview, shared by every layout:
// preparing the toolbar, acting on toolbar clicks, the print quality, and
// exporting the pages to Word, Excel and PDF.
//
// Usual layout code:
//   void reportStart() override { ...; RaporAraclariniAyarla(*this); RaporBosluklariniUygula(*this); }
//   void toolbarClick(rpt::Tool& t) override { RaporAracTiklandi(*this, t, u"Oda Listesi"_s); }
//   void reportEnd() override { toolbar()[21].caption = "&Kapat"; toolbar()[21].tooltip = "Çıkış"; }
//   void keyDown(int vk, int) override { if (vk == 27) unload(); }

#include "platform/report/Report.h"

#include <functional>

namespace rpt {

// What the preview library supplies (the engine itself has no windows).
struct FrameHooks {
    std::function<bool()> printerAvailable;    // unset: assumed present
    std::function<void(Report&)> openMarginForm;  // unset: nothing opens
};
FrameHooks& frameHooks();

inline const QString kNoPrinterText = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.");
// An export asked for before the report has a page: nothing is written.
inline const QString kNoPagesText = QStringLiteral("Raporda aktarılacak sayfa yok.");
// An export asked for while the pages are still being made: nothing is written.
inline const QString kStillRunningText =
    QStringLiteral("Rapor henüz hazırlanıyor. Sayfaların tamamı hazırlandığında yeniden deneyiniz.");
// The tooltip of the close tool once the user has stopped the run.
inline const QString kStoppedTooltip = QStringLiteral("Önizlemeden çık");

// Prepares toolbar, zoom and printer once: a toolbar of more than 21 tools
// is left as it is. Steps naming a tool the toolbar lacks are skipped.
void RaporAraclariniAyarla(Report& report);

// Acts on the clicked tool's caption (margins, close, stop, quality, export).
void RaporAracTiklandi(Report& report, Tool& tool, const QString& exportTitle);

// A preview opens: it starts at print quality NORMAL (tool 25 and the
// printer), and a layout shown again gets its stop tool back in place of the
// close tool its last run ended with. A restart inside a preview keeps both.
void prepareShowing(Report& report);

// "NORMAL" → −2, "KOYU" → −4 (any case); anything else changes nothing.
void YaziciKalitesi(const QString& quality, Report& report);

// Removes "_" and replaces ı ç ö ğ ü ş by i c o g u s (capitals stay).
QString DosyaAdiDuzelt(const QString& s);

enum class ExportOutcome { NotAnExport, Cancelled, Refused, Written, Failed };

// Asks where to save (proposing the documents folder and the cleaned title),
// writes the pages and opens the file in its reader. Without a page made, or
// while the run still goes on, it says so and writes nothing (Refused); a
// run the user stopped exports the pages it made.
ExportOutcome RaporDisaAktar(const QString& caption, Report& report, const QString& exportTitle,
                             QString* writtenPath = nullptr);

}  // namespace rpt
