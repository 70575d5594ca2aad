#pragma once
// Faults of printed pages that a reader sees: something drawn where printers
// cannot print (within 5 mm of the paper's edge), a text wider than its box
// or cut at its bottom, a line or border running through a text, touching
// the dots, accents or cedillas of its letters or coming nearer them than
// 0.4 mm, two texts
// touching, two strokes drawn side by side where one was meant, and a
// table line broken or stepped where two boxes should meet. Checked
// on the page model, so it covers preview, printer and PDF alike.

#include "platform/report/Document.h"
#include "platform/report/PageSettings.h"

#include <QString>

#include <optional>
#include <vector>

namespace rpt {

enum class PageFaultKind {
    NearEdge,      // drawn within the unprintable strip at the paper's edge
    TooWide,       // a line of text wider than the room inside its box
    Cut,           // lines left out, or letters cut, for lack of height
    StrokeThrough, // a line, border or frame crosses the letters of a text
    Touching,      // two texts closer than a hair, or overlapping
    DoubleLine,    // two parallel strokes drawn a hair apart
    Broken,        // a line that should run on stops a hair short of the next, or steps aside
    SetSmaller,    // a text set smaller than its layout's size to show whole
    Ungrouped,     // a page begins with lines of a group it does not name
    Unfilled,      // a date's separators printed without its numbers ("..", "__.__.____")
    Sliver,        // two lines a little more than a hair apart with nothing between: a double line
    HeadAlone,     // a group's heading ends its page with fewer than two of its lines, the rest overleaf
    OpenFrame,     // a box's side ends with no line across its end: the frame is left open
    PastFrame,     // a line runs a little (up to 2 mm) past the last line across it: past its frame
    InkOnLine,     // a line touches the ink letters reach beyond their capitals (a dot of Ö, a cedilla)
    OffBaseline,   // texts side by side on one line (a caption, its colon, its value) stand on different baselines
    NearLine,      // letters nearer a line beside them than kTextClearTw, though not touching it
};

struct PageFault {
    int page = 0;     // 1-based
    QString control;  // the control the fault is reported against
    PageFaultKind kind = PageFaultKind::NearEdge;
    QString detail;   // what was found, for the reader of a test failure
};

QString pageFaultKindName(PageFaultKind k);

// The strip along every edge of the paper where nothing may be drawn: 5 mm.
constexpr double kUnprintableTw = 5.0 / 25.4 * 1440.0;

// Where a page may draw: the paper less the unprintable strip. A Letter page
// is printed on A4 paper as often (a Turkish school loads A4, placed from
// the top-left corner, unscaled): it keeps to what both papers hold, 205 ×
// 269 mm (269 × 200 mm landscape) from the top-left corner.
QRectF printableArea(const page::Page& p);

// Where the body of a page set up so ends: above its bottom margin, and on a
// Letter page no lower than what A4 paper holds (a stroke's width above it).
// Layouts that count the rows a page holds count from here.
double pageBodyBottom(const PageSettings& ps);

// What the page draws, as one rectangle (null when nothing is drawn).
QRectF drawnExtent(const page::Page& p);

// Every fault of every page, in page order. A fault of the same control and
// kind is reported once per document (on the first page it occurs).
std::vector<PageFault> pageFaults(const Document& doc);

// Texts that print a date's separators with its numbers missing: a blank
// stored date cut into day, month and year by position ("..", " .."), or
// an empty mask ("__.__.____"). A reader takes them for a smudge or a form
// left half filled. Lines of dots or underscores to write on by hand
// ("..../..../........") are meant and pass. pageFaults() reports these too.
std::vector<PageFault> unfilledTexts(const Document& doc);

// Two parallel lines of the same length 1.4 to 2.6 mm apart (longer than
// 3.5 mm) with nothing printed between them and outside the boxes they
// belong to: a heading's box narrower than its column beside the next. The eye reads a double line (nearer, they are
// one line or a double line of their own kind). pageFaults() reports these too.
std::vector<PageFault> emptySlivers(const Document& doc);

// A group whose heading (its title and column heads) starts at a page's foot
// with fewer than two of its lines there while the rest go on overleaf: the
// reader finds the heading apart from the lines it names. pageFaults()
// reports these too.
std::vector<PageFault> headsAlone(const Document& doc);

// The texts set smaller than their layout's size so as to show whole, once
// per control, in page order. Not a fault of the page (a long value still
// prints whole), but a layout's own captions should fit at their size: the
// golden tests name every one.
std::vector<PageFault> smallerTexts(const Document& doc);

// The least room between a text's letters and a line beside them that the
// engine keeps where a box has it: 0.4 mm from the stroke's edge, over the
// marks of capitals (kMarkRoom less half a rule) and beside the letters (the
// inset less half a rule). Nearer, a printed text seems to touch its rule.
constexpr double kTextClearTw = 0.4 / 25.4 * 1440.0;

// How near the nearest line or border comes to the letters of a text: the
// stroke's edge to the ink of the letters across the line (above or below:
// accents, dots and descenders included; left or right of a turned text),
// and to the letters' ends along it. Per text, the nearest on any page;
// strokes farther than 2 mm, and texts with none that near, are left out; a
// stroke through the letters gives a negative gap. The engine keeps its
// texts clear of their lines (kMarkRoom across, an inset along), and the
// page check holds every layout to kTextClearTw by the same measure.
struct TextClearance {
    QString control;
    QString text;       // the text's first printed line
    int page = 0;       // where the nearer of the two was found
    std::optional<double> across;  // twips; none: no stroke over or under it within reach
    std::optional<double> along;   // twips; none: no stroke beside it within reach
};
std::vector<TextClearance> textClearances(const Document& doc);

}  // namespace rpt
