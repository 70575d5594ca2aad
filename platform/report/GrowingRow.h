#pragma once
// Texts that size or place themselves by what the engine measures: a table
// row of framed cells that grows with its longest value, a value that
// stands on its caption's line.

#include <QStringList>

namespace rpt {

class Section;
class TextControl;

// The lines the engine breaks the text of `t`, a control of `s`, into as its
// box stands, in the layout's font: within the room the engine leaves inside
// the box (off its own borders and off a stroke along its sides: a
// neighbour's border, an upright rule, a framed shape's side). A row sized
// by its values is judged by this, the engine's own measure.
QStringList linesInBox(const TextControl& t, const Section& s);

// Moves `t` up or down so that its first line stands on the baseline of the
// first line of `caption` (a caption's colon and value on one line of a
// card), whatever their sizes and the heights of their boxes. Set up once,
// after both are placed and their fonts set.
void shareBaseline(TextControl& t, const TextControl& caption);

// The named fields of `row` print their values whole: a value wider than its
// cell wraps onto further lines, up to `maxLines`, and the row grows by the
// lines it takes. Every cell and vertical rule that reaches the row's foot
// reaches the grown foot, so the row's frame stays closed and its
// neighbours keep their lines. Only what `maxLines` lines still cannot hold
// is left to the engine's last resort (set smaller, then cut inside the
// box). Set up once, after the row's controls are placed; a Format handler
// set before is kept and runs first.
void letRowGrow(Section& row, const QStringList& fields, int maxLines = 2);

}  // namespace rpt
