#pragma once
// Breaking a text (an address) into printed lines of a given width at word
// boundaries, so no word is cut in two where a blank allows the break.

#include <QString>
#include <QStringList>

namespace documents {

// The trimmed text broken into at most `satirSayisi` lines of at most
// `genislik` characters, breaking at blanks; a word longer than a line is
// cut at the width. The last line takes whatever is left, so nothing of the
// text is lost. Always `satirSayisi` entries ("" past the text's end).
QStringList SozcukSinirindaBol(const QString& metin, int genislik, int satirSayisi);

}  // namespace documents
