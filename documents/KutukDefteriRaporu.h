#pragma once
// The register book's two layouts over the ticked rows of the register
// book screen's grid (columns 2 to 41):
//  - Act_KutukDefteri2560: one A4 portrait page per student as the register
//    page of the 2560 gazette: the personal column with the photo and the
//    civil-registry entries on the left, five school-year blocks on the
//    right, the first filled.
//  - Act_KutukDefteri: a landscape block of five lines per student, four
//    to a page, on A4 or (narrow form) on 8.5 x 11 inch paper. Both papers
//    share the stored margins, so the block is narrowed proportionally when
//    the paper between them is narrower than the block's design.

#include "documents/KayitRaporu.h"

#include <QRectF>
#include <vector>

namespace documents {

class KutukDefteri2560Raporu : public KayitRaporu {
public:
    explicit KutukDefteri2560Raporu(const grid::Grid& g);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
};

class KutukDefteriRaporu : public KayitRaporu {
public:
    // `darForm`: 8.5 x 11 inch paper instead of A4 ("Dar Form" on the screen).
    KutukDefteriRaporu(const grid::Grid& g, bool darForm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // Scales the block's left edges and widths so that it fits between the
    // margins of the paper chosen; at full size when it fits.
    void sayfayaSigdir();

    // Rows whose values run longer than their cell take further lines: the
    // row grows and the rows below move down, within the block's own room
    // below its last row first.
    void satirlariBuyut(rpt::Section& d);

    bool darForm_;
    double olcek_ = 1.0;           // the block's width against its design
    std::vector<QRectF> tasarim_;  // the block's controls at full size
};

}  // namespace documents
