#pragma once
// The boarding lists and cards, student documents and registers, for the main window's screen
// table: one line there registers them all.
//
//   for (const QString& e : documents::Ekranlar())
//       r.add(e, [e](const ScreenContext& c) { documents::EkraniAc(e, c.owner, c.nodeKey); });
//
// A screen joins by one line in the table of BelgeEkranlari.cpp: its name,
// its own node, and its opener (common::DiyalogAc<T> for a dialog T(dugum, sahip)).

#include <QString>
#include <QStringList>

class QWidget;

namespace documents {

// The names of the screens built, in the table's order.
QStringList Ekranlar();
// The node a screen guards its writes with when it is opened without one.
QString EkraninDugumu(const QString& ekran);
// Opens the screen modally; `dugum` is the node that opened it (its write
// right guards the screen's writes; empty: the screen's own node).
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString());

}  // namespace documents
