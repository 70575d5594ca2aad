/*
 * Turns bytes from outside into text by their declared character set, and text into
 * percent-encoded Windows-1254. decodeWithCharset() first looks for a UTF-8 BOM, then asks
 * charsetOf() for the lower-case name and picks the decoder by it. An empty or unknown name ends
 * in fromCp1254(), so a reply is decoded whatever its header says.
 */
#include "platform/text/Charset.h"

#include "platform/text/Cp1254.h"

#include <QStringDecoder>

namespace text {

namespace {

// ISO-8859-9 is Latin-1 with six Turkish letters in place of Icelandic ones.
QString fromIso88599(const QByteArray& bytes)
{
    QString out = QString::fromLatin1(bytes);
    for (QChar& c : out) {
        switch (c.unicode()) {
        case 0xD0: c = QChar(0x011E); break;  // Ğ
        case 0xDD: c = QChar(0x0130); break;  // İ
        case 0xDE: c = QChar(0x015E); break;  // Ş
        case 0xF0: c = QChar(0x011F); break;  // ğ
        case 0xFD: c = QChar(0x0131); break;  // ı
        case 0xFE: c = QChar(0x015F); break;  // ş
        default: break;
        }
    }
    return out;
}

}  // namespace

QString charsetOf(QStringView contentType)
{
    const qsizetype at = contentType.indexOf(u"charset", 0, Qt::CaseInsensitive);
    if (at < 0) {
        // A bare name is its own charset; a media type without one has none.
        if (contentType.contains(u'/') || contentType.contains(u';')) return {};
        return contentType.trimmed().toString().toLower();
    }
    // Seven is the length of "charset". Blanks are allowed on both sides of the equals sign;
    // without that sign the name counts as missing.
    qsizetype i = at + 7;
    while (i < contentType.size() && contentType[i].isSpace()) ++i;
    if (i >= contentType.size() || contentType[i] != u'=') return {};
    ++i;
    while (i < contentType.size() && contentType[i].isSpace()) ++i;
    qsizetype end = i;
    while (end < contentType.size() && contentType[end] != u';' && !contentType[end].isSpace()) ++end;
    QString name = contentType.mid(i, end - i).toString().toLower();
    // The size test keeps a lone quote from being taken as both opening and closing one.
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'') && name.back() == name.front()) {
        name = name.mid(1, name.size() - 2);
    }
    return name;
}

QString decodeWithCharset(const QByteArray& bytes, QStringView contentTypeOrCharset)
{
    // The BOM outranks the declaration, and its three bytes are cut off so that they do not show
    // up as a character.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    const QString cs = charsetOf(contentTypeOrCharset);
    if (cs == u"utf-8" || cs == u"utf8") return QString::fromUtf8(bytes);
    if (cs == u"iso-8859-1" || cs == u"latin1" || cs == u"us-ascii") return QString::fromLatin1(bytes);
    if (cs == u"iso-8859-9" || cs == u"latin5") return fromIso88599(bytes);
    if (cs == u"utf-16" || cs == u"utf-16le" || cs == u"utf-16be") {
        // Plain "utf-16" leaves the byte order to the BOM in the data.
        QStringDecoder d(cs == u"utf-16be" ? QStringDecoder::Utf16BE
                         : cs == u"utf-16le" ? QStringDecoder::Utf16LE
                                             : QStringDecoder::Utf16);
        return d.decode(bytes);
    }
    return fromCp1254(bytes);
}

QByteArray percentEncodeCp1254(QStringView s)
{
    // "Ş" becomes byte DE and so "%DE"; a character outside the code page has already become "?"
    // and goes out as "%3F".
    return toCp1254(s).toPercentEncoding();
}

}  // namespace text
