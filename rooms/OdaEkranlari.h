#pragma once
// The menu screens of the buildings and rooms, for the main window's screen
// table: one line there registers them all.
//
//   for (const QString& e : rooms::Ekranlar())
//       r.add(e, [e](const ScreenContext& c) { rooms::EkraniAc(e, c.owner, c.nodeKey); });

#include <QString>
#include <QStringList>

class QWidget;

namespace rooms {

// "Frm_Yeni_Oda" (T2), "Frm_OdaCinsiyetAtama" (T7), "frmOdaDegistirme" (G8),
// "Lst_odalistesi" (L1), "Frm_Bina_Oda_Kapasite" (L2), "frm_Odayerleri" (G3),
// "Frm_etudyerleri" (G4).
QStringList Ekranlar();
// Opens the screen modally; `dugum` is the node that opened it (its write
// right guards the screen's writes; empty: the screen's own node).
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString());

}  // namespace rooms
