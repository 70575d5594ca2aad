#pragma once
// Reads RTF into a QTextDocument. Qt reads HTML and Markdown only, and the
// program's letter texts, help documents and duty texts are RTF files.
//
// Understood: paragraphs (\par, \pard), line breaks (\line), tabs (\tab),
// the font table with \fN and sizes \fsN, bold, italic and underline, the
// alignments \ql \qc \qr \qj, paragraph indents and spacing (\li \ri \fi
// \sb \sa), the colour table with \cfN, 8-bit characters \'xx in the Turkish
// code page (the files carry \ansicpg1254 and \fcharset162), \uN with its
// fallback characters skipped (\ucN), and a field's shown result. Everything
// else is read approximately: unknown control words are ignored, and ignorable
// destinations ({\*...}), pictures, objects, headers, footers, footnotes and
// the document information are skipped. A richer file from an older
// installation therefore shows its text with the formatting above only.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace rtf {

// Replaces the document's content with the RTF's. False (the document left
// as it was) when the bytes are not RTF: they must start with "{\rtf".
bool read(const QByteArray& bytes, QTextDocument& doc);

// Reads a file; false when it cannot be read or is not RTF.
bool readFile(const QString& path, QTextDocument& doc);

// True when the bytes start as an RTF file does.
bool looksLikeRtf(const QByteArray& bytes);

}  // namespace rtf
