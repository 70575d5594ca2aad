#pragma once
// Addresses typed on lines of 30 characters and kept in one text column:
// each line left-aligned in 30 characters (filled with blanks, or cut after
// its 30th character), the lines joined. Two lines make the student's own
// address (60 characters), three the work and home addresses of guardian
// and parents (90 characters).

#include "core/AdresMetni.h"

#include <QString>
#include <QStringList>

namespace students {

constexpr int kAdresSatirUzunlugu = core::kAdresKutusu;

// The packed text: always 30 characters a line, also for empty lines
// (core::AdresPaketle, the one packing the imports use too).
QString AdresPaketle(const QStringList& satirlar);

// Line k is characters 30k+1 .. 30k+30 of the stored text, blanks at both
// ends removed; a line past the end of the text is empty and characters
// after the last line are not shown. The text is split as stored, so blanks
// in front of a line do not move the lines after it.
QStringList AdresAc(const QString& saklanan, int satirSayisi);

}  // namespace students
