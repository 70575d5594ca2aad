#pragma once
// Measures and breaks text in twips. Fonts are set with a pixel size of
// pt × 20, so one font pixel is one twip, and hinting is off: the same lines
// come out on screen, on paper and in the PDF.

#include "platform/report/Document.h"

#include <QFont>
#include <QStringList>

namespace rpt {

// Arial → Liberation Sans, Times New Roman → Liberation Serif,
// Courier New → Liberation Mono; anything else → Liberation Sans.
QString mapFontFamily(const QString& family);

// The QFont a renderer and the measurer use for a font of a layout.
QFont qfontFor(const FontSpec& f);

// What tells one font of a layout from another, for every table that keeps
// something per font (metrics, the painter's fonts, the page check's
// heights): the family as spelled, the size in twentieths of a point (the
// pixel size qfontFor builds the font at, so two sizes share an entry only
// where they build the same font) and the style.
struct FontKey {
    QString family;
    int twentieths = 0;
    int style = 0;
    bool operator==(const FontKey&) const = default;
};
FontKey fontKey(const FontSpec& f);
size_t qHash(const FontKey& k, size_t seed = 0);

// The families the layouts' fonts map to that the font database lacks, or
// resolves to another family: pages would be laid out with a substitute.
QStringList missingReportFonts();
// The Turkish notice naming the missing families; empty when none is missing.
QString reportFontsNotice(const QStringList& missing);

class TextMeasurer {
public:
    // Height of one line of the font, in twips.
    static double lineHeight(const FontSpec& f);
    // Height of the font above its baseline, in twips.
    static double ascent(const FontSpec& f);
    // How many lines of the font a box `height` twips high shows: a last
    // line counts when its letters fit (only the descenders may be clipped).
    static int linesThatFit(const FontSpec& f, double height);
    // The height `lines` lines `lineHeight` apart (0: the font's own) need
    // in a box: all of the last line's letters but its descenders. What
    // fits, is set smaller or cut, is judged by this alone.
    static double heightNeeded(const FontSpec& f, qsizetype lines, double lineHeight = 0);
    // How far below its box's top (across the line for a turned text) the
    // first line's baseline stands, in a box `high` twips high. The dots
    // and marks of capitals (İ Ö Ü Ğ Â) rise nearly to the font's ascent,
    // where a line over the box runs: where the box has room to spare
    // below the last line's descenders, the lines move down so that those
    // marks keep clear of it, taking no more than half that room when the
    // descenders would then come near the box's foot. A box with no room
    // keeps its first line at the ascent: nothing that fitted moves out,
    // shrinks or is cut. The painter and the page check both place lines
    // by this.
    static double firstBaseline(const FontSpec& f, qsizetype lines, double lineHeight, double high);
    // The room kept between a box's top and the marks of its first line's
    // capitals, where the box has it: half a rule's width (5) and 0.4 mm
    // clear of it, so that a dot of İ never seems to hang from the line.
    static constexpr double kMarkRoom = 28;
    // Width of s in twips.
    static double width(const FontSpec& f, const QString& s);
    // Breaks text into the lines that fit `width` twips: CR LF, LF and a
    // lone CR break; blanks are break points; a word wider than the box
    // breaks between characters; a TAB goes to the next 720-twip stop
    // (kept as a TAB in the line; the painter advances to the stop).
    // With wordWrap false only the explicit breaks apply.
    static QStringList breakLines(const FontSpec& f, const QString& text, double width, bool wordWrap = true);
};

}  // namespace rpt
