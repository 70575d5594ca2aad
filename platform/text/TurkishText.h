#pragma once
// Turkish letter case and the one text ordering of the whole program.
//
// The database collation (TRNOCASE), grid sorting and type-to-find all call
// turkishCompare, so a list sorts the same on screen, in SQL and in print.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace text {

// Whole-text case mapping with the Turkish pairs i/İ and ı/I.
QString turkishUpper(QStringView s);
QString turkishLower(QStringView s);
QChar turkishUpper(QChar c);
QChar turkishLower(QChar c);

// Case-insensitive Turkish comparison, trailing blanks ignored.
// Order: A B C Ç D E F G Ğ H I İ J K L M N O Ö P Q R S Ş T U Ü V W X Y Z;
// blanks, punctuation and digits come before letters. Letters with a
// circumflex or acute (â î û é …) sort with their base letter and only break
// ties. Returns <0, 0, >0.
int turkishCompare(QStringView a, QStringView b);

// The same comparison on UTF-8 bytes, for the SQLite collation callback.
int turkishCompareUtf8(const char* a, int aLen, const char* b, int bLen);

// True when a starts with prefix under the same rule (type-to-find, LIKE 'x*').
bool turkishStartsWith(QStringView a, QStringView prefix);

inline bool turkishEquals(QStringView a, QStringView b) { return turkishCompare(a, b) == 0; }

// Strict-weak-order functor for std::sort and friends.
struct TurkishLess {
    bool operator()(const QString& a, const QString& b) const { return turkishCompare(a, b) < 0; }
};

// Reduces Turkish letters to their ASCII look-alikes (ç→c, Ğ→G, ı→i, İ→I …),
// as texts sent to phones and ASCII-only names need.
QString turkishToAscii(QStringView s);

}  // namespace text
