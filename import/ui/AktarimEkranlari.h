#pragma once
// The student import screens, for the main window's screen table: one line
// there registers them all.
//
//   for (const QString& e : aktarim::Ekranlar())
//       r.add(e, [e](const ScreenContext& c) { aktarim::EkraniAc(e, c.owner, c.nodeKey); });

#include <QString>
#include <QStringList>

class QWidget;

namespace aktarim {

QStringList Ekranlar();
QString EkraninDugumu(const QString& ekran);
// Opens the screen modally; `dugum` is the node that opened it (empty: the
// screen's own node).
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString());

}  // namespace aktarim
