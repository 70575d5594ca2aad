#pragma once
// Texts that arrive as bytes from outside: web replies and addresses.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace text {

// Decodes a reply by its declared character set: the charset of a
// Content-Type value ("text/plain; charset=utf-8") or a bare name. UTF-8,
// UTF-16, ISO-8859-1 and ISO-8859-9 are honoured; a missing or other
// declaration means Windows-1254, the code page the system's peers use.
// A UTF-8 BOM always means UTF-8.
QString decodeWithCharset(const QByteArray& bytes, QStringView contentTypeOrCharset);

// The charset name of a Content-Type value, lower case ("" when none).
QString charsetOf(QStringView contentType);

// Percent-encodes the Windows-1254 bytes of a text for a URL query value
// (letters, digits and "-._~" stay; everything else becomes %XX).
QByteArray percentEncodeCp1254(QStringView s);

}  // namespace text
