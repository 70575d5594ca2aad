#pragma once
// The photo screens, for the main window's screen table: one line there
// registers them all.
//
//   for (const QString& e : photos::Ekranlar())
//       r.add(e, [e](const ScreenContext& c) { photos::EkraniAc(e, c.owner, c.nodeKey); });

#include <QString>
#include <QStringList>

class QWidget;

namespace photos {

// The names of the screens built, in the table's order.
QStringList Ekranlar();
// The node a screen guards its writes with when it is opened without one.
QString EkraninDugumu(const QString& ekran);
// Opens the screen modally; `dugum` is the node that opened it (empty: the
// screen's own node).
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString());

}  // namespace photos
