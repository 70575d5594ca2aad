#pragma once
// The text-message screens, for the main window's screen table: one line
// there registers them all.
//
//   for (const QString& e : sms::Ekranlar())
//       r.add(e, [e](const ScreenContext& c) { sms::EkraniAc(e, c.owner, c.nodeKey, c.kisiTipi); });

#include <QString>
#include <QStringList>

class QWidget;

namespace sms {

QStringList Ekranlar();
QString EkraninDugumu(const QString& ekran);
// Opens the screen modally; `dugum` is the node that opened it (empty: the
// screen's own node); `kisiTipi` is "Veli" or "Öğrenci" for frm_OzelSms.
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString(),
              const QString& kisiTipi = QString());

}  // namespace sms
