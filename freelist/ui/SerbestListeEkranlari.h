#pragma once
// The free list designer's screens, for the main window's screen table: one
// line there registers them all (see payroll/ui/BordroEkranlari.h).

#include <QString>
#include <QStringList>

class QWidget;

namespace freelist {

QStringList Ekranlar();
QString EkraninDugumu(const QString& ekran);
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString());

}  // namespace freelist
