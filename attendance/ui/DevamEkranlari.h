#pragma once
// The roll-call screens, for the main window's screen table: one line there
// registers them all.
//
//   for (const QString& e : attendance::Ekranlar())
//       r.add(e, [e, &r](const ScreenContext& c) {
//           r.results() = attendance::EkraniAc(e, c.owner, c.nodeKey, r.inputs());
//       });
//
// A screen joins by one line in the table of DevamEkranlari.cpp: its name,
// its own node, and its opener (common::DiyalogAc<T> for a dialog T(dugum, sahip), or a
// function of its own when it takes values, as the yearly grid opened from
// the student form does).

#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWidget;

namespace attendance {

// The names of the screens built, in the table's order.
QStringList Ekranlar();
// The node a screen guards its writes with when it is opened without one.
QString EkraninDugumu(const QString& ekran);
// Opens the screen modally; `dugum` is the node that opened it (its write
// right guards the screen's writes; empty: the screen's own node). Returns
// the screen's results (empty for most).
QVariantMap EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString(),
                     const QVariantMap& girdiler = {});

}  // namespace attendance
