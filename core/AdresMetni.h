#pragma once
// The printed text of an address, one way for every page that prints one.
//
// The student form keeps an address typed on lines of 30 characters as one
// text: each line padded with blanks to 30 (or cut to its first 30), the
// lines joined, so "İSMAİL ŞAHİN İŞ MERKEZİ" comes back with seven blanks
// after it and a full line runs straight into the next one's first word.
// The school-program import stores an address the same way, broken at words
// into the lines (AdresKutulari); what came whole before it did, or what its
// lines cannot hold, stays one text of any length. A page prints neither the
// padding nor a blank inside a word:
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
// form made is cut into its lines of 30; any other is one part. The form's
// text is known by its shape: a line of 30 that ends in padding (two blanks
// or more), or 60 or 90 characters whose lines meet where a word may end (a
// blank or a sign on either side, a digit beside a letter, a small letter
// before a capital), as lines typed to their last character do. Anything
// else is read whole, so that a word across the 30th or 60th character of
// an address stored whole (one that fills its column too) stays one word.
QStringList AdresParcalari(const QString& saklanan);

// `satirlar` as the form stores them: each left-aligned in 30 characters
// (padded with blanks, or cut to its first 30), joined.
QString AdresPaketle(const QStringList& satirlar);

// An address given whole, made into the form's text of `kutuSayisi` lines,
// so that the form shows it and every page prints it as the clerk's own:
// a text already in the form's shape keeps its lines; any other is broken
// at its words into the lines, its blanks made single. A text the lines
// cannot hold at words (longer, or with a word over 30 characters) is kept
// whole, its blanks made single, so that nothing of it is lost; it prints
// as given (AdresMetni). An empty text stays empty.
//
//   AdresKutulari("Cumhuriyet Mahallesi Atatürk Caddesi No 15", 2)
//       // "Cumhuriyet Mahallesi Atatürk" and "Caddesi No 15", each padded to 30
QString AdresKutulari(const QString& metin, int kutuSayisi);

// The lines the form's `kutuSayisi` boxes show for a stored address: a text
// in the form's shape keeps its lines; any other (an address stored whole by
// an earlier release or an import) is broken at its words into the boxes
// (AdresKutulari), so that a word never shows cut across two boxes. A text
// the boxes cannot hold at words is cut at every 30th character, as it
// always was. As many lines as boxes; a line cut from the stored text keeps
// its blanks (the box trims or pads it as it shows lines).
QStringList AdresSatirlari(const QString& saklanan, int kutuSayisi);

// Whether a column of the program's files holds an address (the form's
// padded boxes, or a whole text): the student's own, the guardian's and the
// parents' work and home addresses, the home-leave address lines and a
// staff member's address. Compared without regard to case, a table prefix
// ("P.", "OgrenciGenel.") left out. Every list, page, letter or export that
// shows such a column shows AdresMetni of its stored text, untrimmed.
bool AdresKolonuMu(const QString& kolon);
// Those columns, as the schema spells them.
const QStringList& AdresKolonlari();

// The parts trimmed, joined with one blank, empty parts skipped.
QString AdresMetni(const QStringList& parcalar);
// The printed text of an address kept in one text: its parts joined.
QString AdresMetni(const QString& saklanan);

// "P.K:" and the postal code, trimmed; "" when there is none.
QString PostaKodu(const QString& kod);

}  // namespace core
