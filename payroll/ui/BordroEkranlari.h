#pragma once
// The payroll screens, for the main window's screen table: one line there
// registers them all.
//
//   for (const QString& e : payroll::Ekranlar())
//       r.add(e, [e](const ScreenContext& c) { payroll::EkraniAc(e, c.owner, c.nodeKey); });
//
// A screen joins by one line in the table of BordroEkranlari.cpp: its name,
// its own node (empty for a screen no menu node opens), and its opener.

#include <QString>
#include <QStringList>

class QWidget;

namespace payroll {

// The names of the screens built, in the table's order.
QStringList Ekranlar();
// The node a screen guards its writes with when it is opened without one.
QString EkraninDugumu(const QString& ekran);
// Opens the screen modally; `dugum` is the node that opened it (empty: the
// screen's own node).
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString());

}  // namespace payroll
