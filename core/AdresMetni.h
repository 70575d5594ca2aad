#pragma once
// The printed text of an address, one way for every page that prints one.
//
// The student form keeps an address typed on lines of 30 characters as one
// text: each line padded with blanks to 30 (or cut to its first 30), the
// lines joined, so "İSMAİL ŞAHİN İŞ MERKEZİ" comes back with seven blanks
// after it and a full line runs straight into the next one's first word.
// The school-program and Excel imports copy an address as given, whole in
// one text of any length. A page prints neither the padding nor a blank
// inside a word:
//
//   AdresMetni(stored)                          // "İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN"
//   AdresMetni({AdresMetni(stored), PostaKodu(pk), semt, il})
//
// Wrapping to the page's lines is the page's: at words, whatever the
// address's origin.

#include <QString>
#include <QStringList>

namespace core {

// The length of one typed line of an address as the form keeps it.
constexpr int kAdresKutusu = 30;

// The parts of an address kept in one text, blanks at their ends removed
// and empty ones left out; blanks inside a part stay as typed. A text the
// form made is cut into its lines of 30; any other is one part. The form's text is
// known by its shape: 60 or 90 characters, or a line of 30 that ends in
// padding (two blanks or more). Anything else is read whole, so that a
// word across the 30th character of an imported address stays one word.
QStringList AdresParcalari(const QString& saklanan);

// The parts trimmed, joined with one blank, empty parts skipped.
QString AdresMetni(const QStringList& parcalar);
// The printed text of an address kept in one text: its parts joined.
QString AdresMetni(const QString& saklanan);

// "P.K:" and the postal code, trimmed; "" when there is none.
QString PostaKodu(const QString& kod);

}  // namespace core
