/*
 * Works out page sizes in twips from a paper code and orientation, with A4 standing in for an
 * unknown code and a custom size returned unturned.
 */
#include "platform/report/PageSettings.h"

namespace rpt {

QSizeF PageSettings::codeSizeTw(int code)
{
    switch (code) {
    case PaperLetter: return {12240, 15840};
    case PaperA4: return {11906, 16838};
    case PaperA5: return {8391, 11906};
    default: return {};
    }
}

void PageSettings::setPaperWidth(double tw)
{
    // The oriented size is read before the paper turns custom, so the other side survives:
    // landscape A4 given width 10000 becomes 10000 by 11906.
    if (paperSize != PaperCustom) {
        const QSizeF s = paperSizeTw();
        customH_ = s.height();
    }
    customW_ = tw;
    paperSize = PaperCustom;
}

void PageSettings::setPaperHeight(double tw)
{
    if (paperSize != PaperCustom) {
        const QSizeF s = paperSizeTw();
        customW_ = s.width();
    }
    customH_ = tw;
    paperSize = PaperCustom;
}

QSizeF PageSettings::paperSizeTw() const
{
    if (paperSize == PaperCustom)
        return {customW_, customH_};
    QSizeF s = codeSizeTw(paperSize);
    if (!s.isValid())
        s = codeSizeTw(PaperA4);
    if (orientation == Landscape)
        s.transpose();
    return s;
}

}  // namespace rpt
