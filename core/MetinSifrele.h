#pragma once
// The reversible scrambler of stored account values (message gateway and
// mail credentials). Each character's Windows-1254 code is shifted by an
// amount that depends on its 1-based position:
//
//     scrambled = plain - kKonumCarpani * position + kSabitKayma   (mod 256)
//
// A scrambled text has the length of the plain text. Codes that would leave
// 0..255 wrap around, so every text of the code page can be stored and read
// back; where no wrap happens the result is the plain shift.

#include <QByteArray>
#include <QString>

namespace core {

constexpr int kKonumCarpani = 3;
constexpr int kSabitKayma = 17;

// Texts are taken as Windows-1254 text; a character outside the code page
// cannot be stored and makes MetinSifreleyebilirMi false.
QString MetinSifrele(const QString& metin);
QString MetinCoz(const QString& metin);

// The same on code-page bytes.
QByteArray MetinSifreleBayt(const QByteArray& baytlar);
QByteArray MetinCozBayt(const QByteArray& baytlar);

// True when every character of the text has a Windows-1254 code.
bool MetinSifreleyebilirMi(const QString& metin);

}  // namespace core
