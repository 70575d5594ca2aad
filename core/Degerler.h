#pragma once
// Null-safe reading of field, cell and box values, Turkish case, small text
// utilities and key filters shared by every screen.
//
// Numbers are read one way everywhere: optional blanks and sign, digits, an
// optional "." fraction and exponent. A thousands separator or a decimal
// comma does not make a number.

#include <QString>
#include <QVariant>

namespace core {

// Null gives "", anything else its text with the blanks at either end removed.
QString NZ(const QVariant& deger);
// Null gives "", anything else is returned unchanged with its type.
QVariant NZHam(const QVariant& deger);

// True when the value is a number or a text that reads as one.
bool SayiMi(const QVariant& deger);
// The number a value reads as, 0 when it is Null or not a number.
double N_TVAL(const QVariant& deger);
// As N_TVAL, rounded to the four decimals of the money type.
double N_TPARA(const QVariant& deger);
// The trimmed text of a value that reads as a number, "" otherwise.
QString N_TSTR(const QVariant& deger);
// The value as a date when it is one or reads as one (display form);
// otherwise Null, and the caller's variable becomes Null as well.
QVariant N_T(QVariant& deger);

// Whole-number reading in the way VB's Val reads a code: blanks, tabs and
// line feeds are skipped, reading stops at the first character that cannot
// continue the number, no number gives 0.
double Val(const QString& metin);

// The text right-aligned in n characters, padded in front with the fill
// text's first character; a longer text is cut to its first n characters.
QString SagaDoldur(const QString& metin, int n, const QString& dolgu);
// Every "," of the value's text becomes ".".
QString VirgulNoktaya(const QVariant& deger);
// Each character of the trimmed text followed by CR LF.
QString DikeyMetin(const QString& metin);
// Every "'" becomes "`".
QString TirnakDuzelt(const QString& metin);

// Upper and lower case with the Turkish pairs i/İ and ı/I.
QString TurkceBuyukHarf(const QString& metin);
QString TurkceBuyukHarf(const QVariant& deger);
QString TurkceKucukHarf(const QString& metin);

// True when every character, upper-cased the Turkish way, is A-Z, 0-9, a
// blank, "." or one of ĞÜŞİÖÇ. With `gevsek`, a character outside that set
// still passes when its upper-case form occurs in the text as passed.
bool GecerliKarakterMi(const QString& metin, bool gevsek = false);

// Key filter of number boxes: the key code itself for 0-9, ",", "." and
// Backspace (8), otherwise 0.
int SayiTusu(int tus);

// Filter of a key typed into a roll-call day cell: the code to write, or a
// null character when the key is not a roll-call code. Blank and Backspace
// give a blank. In half-day mode (tamGun false) every code is written in
// lower case, so each roll-call counts half a day.
QChar DevamsizlikKodu(QChar tus, bool tamGun);

// Blanks (only " ") removed at either end, as the system trims.
QString Kirp(const QString& metin);

}  // namespace core
