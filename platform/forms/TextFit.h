#pragma once
// Controls placed in twips were sized for the fonts of another platform; with
// ours some captions are wider than their control. Before a window is first
// shown, every label, button, check box and option button that is placed by
// position (not by a layout) and whose caption does not fit is made wider
// (and, for a line that is too short, taller) by as much as its caption
// needs, into free room only: it grows away from its alignment (a
// right-aligned label to the left, a centred one to both sides, others to
// the right), else the other way, and never over a sibling it did not
// already touch nor out of its parent.

#include <QSize>
#include <QString>

class QWidget;

namespace forms {

// Grows every caption control under `root` (root included) as described.
void growToText(QWidget* root);

// The size a control's caption needs with its own font (a check box's
// indicator and a button's margins counted); empty for a control without a
// caption or of another kind.
QSize textNeed(const QWidget* control);

// A caption as shown: access-key marks removed, "&&" shown as "&".
QString withoutMnemonic(QString text);

}  // namespace forms
