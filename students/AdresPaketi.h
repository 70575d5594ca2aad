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

// The boxes' lines of a stored address (core::AdresSatirlari), blanks at
// both ends removed. The form's text gives line k as characters 30k+1 ..
// 30k+30, split as stored, so blanks in front of a line do not move the
// lines after it; an address stored whole is broken at its words into the
// lines, so that saving the form again keeps every word whole. A text the
// lines cannot hold at words is cut at every 30th character, and what is
// past the last line is not shown.
QStringList AdresAc(const QString& saklanan, int satirSayisi);

}  // namespace students
