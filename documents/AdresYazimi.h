#pragma once
// Putting an address's printed text (core::AdresMetni) into the box a page
// gives it: wrapped at words, at one size for the whole box, and when even
// the smallest size allowed cannot hold it all, the words that fit and a
// mark ("…") that says something was left out. Never cut inside a word.

#include <QList>
#include <QString>

namespace rpt {
class Section;
class TextControl;
}  // namespace rpt

namespace documents {

// The mark a text left short ends with.
inline const QString kEksikIsareti = QStringLiteral("…");

// Whether the text of `t` (a control of `s`), wrapped at words at its font,
// shows whole in its box: its lines no more than the box holds, and where
// it takes more than one line in a cell ruled over or under, their letters
// clear of those rules.
bool KutuyaSigar(const rpt::TextControl& t, const rpt::Section& s);

// The longest run of the text's first words that, followed by " …", shows
// whole in the box of `t` at its font; "…" alone when not even the first
// word does. Measured in `t` itself, which keeps its text.
QString SigdigiKadari(rpt::TextControl& t, const rpt::Section& s, const QString& metin);

// Sets `t` to `metin`, wrapped at words, at the first of `boyutlar`
// (points, largest first) at which it shows whole; when none does, at the
// last of them, shortened with SigdigiKadari.
void AdresiYerlestir(rpt::TextControl& t, const rpt::Section& s, const QString& metin, const QList<double>& boyutlar);

// Sets the boxes `kutular` (controls of `s`, in reading order) to `metin`
// as one field: each box but the last holds one line, broken at a word
// where the engine breaks it in that box; the last takes the rest, wrapped
// at words. All at one size, the first of `boyutlar` (points, largest
// first) at which the whole text shows; when none does, at the last of
// them, the last box shortened with SigdigiKadari.
void AdresiSatirlaraYerlestir(const QList<rpt::TextControl*>& kutular, const rpt::Section& s, const QString& metin,
                              const QList<double>& boyutlar);

}  // namespace documents
