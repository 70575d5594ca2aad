#pragma once
// A table row of framed cells that grows with its longest value.

#include <QStringList>

namespace rpt {

class Section;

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
