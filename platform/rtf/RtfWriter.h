#pragma once
// Writes a QTextDocument as RTF, with the subset RtfReader reads: paragraphs
// with their alignment and indents, line breaks, tabs, fonts and sizes, bold,
// italic, underline and text colours. 8-bit characters are written in the
// Turkish code page (\ansicpg1254, fonts \fcharset162); a character the code
// page lacks is written as \uN? so that any reader shows it or a '?'.
//
// A writer numbers fonts and colours as it meets them; the report engine's
// Word export puts its own items and rich text into one file through one
// writer, so that every part shares the same tables.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

class QTextDocument;

namespace rtf {

class RtfWriter {
public:
    // The index of a font in the font table, added when new. Families are
    // matched without regard to case.
    int fontIndex(const QString& family);
    // The index of a colour in the colour table (from 1; 0 is "automatic").
    int colorIndex(const QColor& color);

    // The paragraphs of `doc`, each opened with \pard followed by `paraPrefix`
    // (a frame position, for instance) and closed with \par.
    QByteArray body(const QTextDocument& doc, const QByteArray& paraPrefix = {});

    // The file's opening: code page, font table and colour table. Call it
    // after the body has been built, so that the tables hold what it uses.
    QByteArray header(const QByteArray& extra = {}) const;

    // A whole file: header, body and the closing brace.
    QByteArray document(const QTextDocument& doc);

    // Text with RTF's special characters escaped, TAB as \tab, line
    // separators as \line, other control characters dropped.
    static QByteArray escape(QStringView s);

private:
    struct Font {
        QString family;
    };
    QList<Font> fonts_;
    QList<QColor> colors_;
};

// A whole RTF file of the document.
QByteArray write(const QTextDocument& doc);

// Writes the document to `path` atomically, owner-only; an empty string on
// success, else the reason.
QString writeFile(const QTextDocument& doc, const QString& path);

}  // namespace rtf
