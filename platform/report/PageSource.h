#pragma once
// Pages that no report layout produced. A PageSource draws its pages with a
// QPainter; recordPages() turns that drawing into the page model, so the
// preview window, the printer, the PDF, Word and Excel exports and the text
// dump serve such pages exactly as they serve a report's (a printed grid is
// one such source).
//
// What is recorded: filled and outlined rectangles, lines, polylines and the
// outlines of paths, text runs (with their font, colour and the clip they were
// drawn in) and pictures. Fills of shapes other than rectangles, gradients and
// rotated text are not kept.

#include "platform/report/Document.h"

#include <functional>

class QPainter;

namespace rpt {

class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    // The paper of a page, in twips (width and height as the page is read).
    virtual QSizeF pageSizeTw(int index) const = 0;
    // Draws page `index` from the paper's top-left corner; the painter's device
    // has dpi() dots per inch.
    virtual void paintPage(int index, QPainter& painter) const = 0;
    virtual double dpi() const { return 96; }
};

// Every page of the source, in order.
Document recordPages(const PageSource& source);

// One page drawn by `draw` on a device of `dpi` dots per inch.
page::Page recordPage(const QSizeF& sizeTw, double dpi, const std::function<void(QPainter&)>& draw);

}  // namespace rpt
