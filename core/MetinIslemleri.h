#pragma once
// Small text and file utilities shared by every screen.

#include <QString>
#include <QStringList>

namespace db { class Value; }

namespace core {

// The trimmed text of a database value ("" for Null).
QString Metin(const db::Value& deger);
// A whole number typed into a digits cell or box: "" → 0; only digits count
// (`gecerli` false for anything else, which then reads 0).
qint64 SayiOku(const QString& metin, bool* gecerli = nullptr);

// Splits at the delimiter (exact, case-sensitive). n delimiters give n + 1
// parts; side-by-side delimiters give an empty part. A text without the
// delimiter, or an empty delimiter, gives a one-element list holding it.
QStringList MetinBol(const QString& metin, const QString& ayirac);

// Replaces every occurrence (exact, case-sensitive), never searching inside
// a replacement; an empty search text leaves the text as it is.
QString MetinDegistir(const QString& metin, const QString& aranan, const QString& yeni);

// The first "." becomes ","; the caller's text changes as well.
QString NoktaVirgule(QString& sayiMetni);

// Does nothing (called where a screen unloads).
inline void BosYordam() {}

// First letter of every word upper case, the rest lower case, by the
// ordinary rule ("KONAKLIK" -> "Konaklik"); the title of the older boxes.
QString BasHarfleriBuyuk(const QString& metin);

// The name followed by an apostrophe and the Turkish genitive suffix chosen by
// its last vowel ("Yılmaz" -> "Yılmaz'ın", "Kara" -> "Kara'nın"). `buyuk`
// gives the upper-case suffix ("AYŞE" -> "AYŞE'NİN"); without it a name in
// capitals still gets a lower-case one. Vowels are matched exactly (no case
// folding, no circumflexed letters); a name without one comes back unchanged.
QString IyelikEkli_Isim(const QString& isim, bool buyuk = false);

}  // namespace core
