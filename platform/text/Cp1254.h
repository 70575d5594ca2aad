#pragma once
// Windows-1254, the Turkish ANSI code page of every INI, line and text file
// the system keeps, and of the scrambled secrets (whose codes span 0–255).
//
// The table is bijective: the five bytes that Windows-1254 leaves undefined
// map to the C1 control of the same value, so any byte string round-trips.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace text {

QString fromCp1254(const QByteArray& bytes);
QChar cp1254ToUnicode(unsigned char byte);

// Characters the code page lacks become '?'; when `unmappable` is given it
// receives how many there were, so a caller can refuse or warn.
QByteArray toCp1254(QStringView s, int* unmappable = nullptr);

// True when every character of s has a byte in the code page.
bool fitsCp1254(QStringView s);

// Reads a text file's bytes: UTF-8 when it starts with a UTF-8 BOM (the BOM
// dropped), Windows-1254 otherwise.
QString decodeTextFile(const QByteArray& bytes);

}  // namespace text
