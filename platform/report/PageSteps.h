#pragma once

#include <optional>
// The steps every finished page goes through before it is kept: boxes a hair
// apart share one stroke, lines that were meant to meet are joined, and the
// drawing is moved off the strip printers cannot print. They change the page;
// PageCheck.h only looks at it.

#include "platform/report/Document.h"

#include <QRectF>

namespace rpt {

namespace steps {
// Two parallel strokes nearer than this (1.4 mm, centre to centre) were
// meant as one; a gap along a line shorter than this was meant to be closed.
constexpr double kHairTw = 80;
// A stroke ending this short of a side's ends still runs its whole length.
constexpr double kEndsTw = 20;
// Strokes this near (beyond their half widths) lie on one line, and ends this
// near already meet.
constexpr double kOnLineTw = 2;
// How far about its own line a stroke looks for others on it, beyond the
// half widths: a little more than kOnLineTw.
constexpr double kLookAboutTw = 3;
// A page whose drawing lies nearer than this (1 cm) to the printable area's
// side on one side and keeps this much more room on the other is lopsided.
constexpr double kLopsidedTw = 10 * 1440 / 25.4;
// Rounding of the layouts' twips: a stroke whose ends differ by less than this
// across runs straight; points this near are one.
constexpr double kRoundTw = 0.5;
}  // namespace steps

// Whether a page drawing `drawn` inside the printable area `area` is set
// aside to one side (see steps::kLopsidedTw). The page check and the
// centring of keepOffEdges judge by this one rule.
inline bool lopsided(const QRectF& drawn, const QRectF& area)
{
    const double roomL = drawn.left() - area.left(), roomR = area.right() - drawn.right();
    const double diff = roomL > roomR ? roomL - roomR : roomR - roomL;
    return roomL >= 0 && roomR >= 0 && (roomL < roomR ? roomL : roomR) < steps::kLopsidedTw &&
           diff > steps::kLopsidedTw;
}

// Boxes laid out a hair apart (a pixel of the old screen, one row below the
// next) would print two strokes side by side. Where another stroke runs just
// beside a side of a text's box (at most kHairTw off) along the side's whole
// length, the box leaves that side out: the stroke is its border. Sides are
// taken in page order and a side left out covers no other, so of two
// neighbours one stroke always remains; lines and frames are always drawn.
void shareBorders(page::Page& p);

// Boxes laid out a hair apart along a table's line (a pixel of the old
// screen between one row and the next) leave the line broken. Where a stroke
// ends less than kHairTw short of the next stroke on its line, and nothing
// else runs on there, a short line joins them. So does a line ending as
// near short of the nearest line across it (a row's line short of the
// table's frame).
void joinStrokes(page::Page& p);

// Moves what the page draws into its printable area where the page has room:
// across, the drawing is centred between the sides (a layout set up for a
// left margin of 0 does not hug the left edge); down, it moves as far as it
// must. Layouts set up for margins of 0 (or a user's smaller margins) then
// print whole; pages are laid out, and break, as before. With
// CentredWhenLopsided a lopsided page (lopsided()) is centred across as well
// (a layout's margins that do not match its width); AsPlaced keeps it where
// the user's own margins put it.
enum class Across { AsPlaced, CentredWhenLopsided };
// With `runShift`, a centring across is judged once, on the first page of a
// run (stored there, 0 when that page is not lopsided), and every later page
// is moved by the same amount: sheets of tickets, cards or photos keep one
// place on the paper, and a last page only half filled is not pulled into
// the middle.
void keepOffEdges(page::Page& p, Across across = Across::AsPlaced, std::optional<double>* runShift = nullptr);

// Moves the items from `from` on by `d`: a line by its ends, anything else
// by its box.
void moveItems(std::vector<page::Item>& items, size_t from, QPointF d);

}  // namespace rpt
