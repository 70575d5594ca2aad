#pragma once
// One painter for every output: the preview, the printer and the PDF draw a
// page with the same code. The caller sets the painter's transform so that
// one unit is one twip (screen: zoom × dpi / 1440; printer: resolution / 1440;
// a PDF writer at 1440 dpi: 1).

#include "platform/report/Document.h"

class QPainter;

namespace rpt {

struct PaintOptions {
    QRectF highlight;  // a found text, drawn with a marker; empty = none
    bool background = true;  // fill the page white first
};

void paintPage(QPainter& painter, const page::Page& page, const PaintOptions& opt = {});

// A paint device of 1440 dots an inch, where a pixel is a twip: rich text
// laid out on it measures in the page model's units.
QImage& twipsDevice();

// Where a picture of `imageSize` pixels lands in `box` (twips) under `mode`.
QRectF fittedImageRect(const QSizeF& imageSize, const QRectF& box, SizeMode mode);

// The picture as it is printed in `box`: no more than 300 dpi at its printed
// size. Scaled once per picture and size (a logo on every page stays one
// image, shared by every page and by the PDF).
QImage printedImage(const QImage& image, const QRectF& box, SizeMode mode);

// The pixel size printedImage scales a picture of `imageSize` down to, or an
// invalid size when it prints as it is.
QSize printedPixels(const QSize& imageSize, const QRectF& box, SizeMode mode);

// A picture file's bytes decoded at the size they print at in `box` (a JPEG
// reader then skips most of the work); null when they cannot be decoded.
QImage decodePrinted(const QByteArray& bytes, const QRectF& box, SizeMode mode);

// The picture of a page item as it is drawn: its own image, or else its file
// bytes decoded at the printed size. Pages keep a photo as its file bytes, so
// a run of hundreds of photos stays small and quick; the decoding happens
// when a page is drawn. The last few decoded pictures are kept, so a logo on
// every page is decoded once and lands in a PDF once.
QImage pictureOf(const page::Image& item);

}  // namespace rpt
