#pragma once
// Paper, orientation and margins of a layout, in twips. Paper codes follow
// the Windows numbering: 1 Letter, 9 A4, 11 A5, 256 a custom size.

#include <QSizeF>

namespace rpt {

enum PaperCode { PaperLetter = 1, PaperA4 = 9, PaperA5 = 11, PaperCustom = 256 };
enum Orientation { Portrait = 1, Landscape = 2 };

class PageSettings {
public:
    int paperSize = PaperA4;
    int orientation = Portrait;  // 1 portrait, 2 landscape; anything else reads as portrait
    double leftMargin = 1440, topMargin = 1440, rightMargin = 1440, bottomMargin = 1440;
    // The margins are the user's own (stored in the margin form, other than
    // the layout's): the pages are drawn where they put them. Otherwise a
    // page whose drawing is lopsided across is centred on the paper.
    bool userMargins = false;

    // Setting a width or height makes the paper custom. A custom size is used
    // as given; orientation swaps only the coded sizes.
    void setPaperWidth(double tw);
    void setPaperHeight(double tw);
    double paperWidth() const { return paperSizeTw().width(); }
    double paperHeight() const { return paperSizeTw().height(); }

    // The page size in twips after orientation.
    QSizeF paperSizeTw() const;
    bool landscape() const { return orientation == Landscape; }

    // Portrait size of a paper code; an invalid size for an unknown code.
    static QSizeF codeSizeTw(int code);

private:
    double customW_ = 0, customH_ = 0;
};

// The printer's settings: paper may differ from the page (used only when
// printing). Quality −2 normal, −4 high; the render mode and the unnamed
// property are plain state.
class PrinterSettings : public PageSettings {
public:
    bool paperSet = false;  // the layout set the printer's paper
    int printQuality = -2;
    int renderMode = 1;
    int extraProperty = 0;
    void setPaper(int code) { paperSize = code; paperSet = true; }
    void setPaperWidth(double tw) { PageSettings::setPaperWidth(tw); paperSet = true; }
    void setPaperHeight(double tw) { PageSettings::setPaperHeight(tw); paperSet = true; }
};

}  // namespace rpt
