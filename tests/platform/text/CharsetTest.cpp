/*
 * Checks how reply bytes become text, with the charset taken from a BOM, a declaration or the
 * cp1254 default, and how address values are encoded.
 */
#include "platform/text/Charset.h"

#include <gtest/gtest.h>

using namespace text;

TEST(Charset, RepliesDecodeByTheirDeclaration)
{
    const QString word = QStringLiteral("Öğrenci İşleri");
    struct Row { QByteArray bytes; const char16_t* declared; };
    // In cp1254 the bytes F0, DD and FE are ğ, İ and ş; read as Latin-1 they would be ð, Ý and þ.
    const Row rows[] = {
        {word.toUtf8(), u"text/plain; charset=utf-8"},
        {word.toUtf8(), u"text/html;charset=\"UTF-8\""},
        {word.toUtf8(), u"utf-8"},
        {QByteArray("\xD6\xF0renci \xDD\xFEleri"), u"text/plain; charset=iso-8859-9"},
        {QByteArray("\xD6\xF0renci \xDD\xFEleri"), u"text/plain"},          // no charset: cp1254
        {QByteArray("\xD6\xF0renci \xDD\xFEleri"), u"text/plain; charset=windows-1254"},
        {QByteArray("\xD6\xF0renci \xDD\xFEleri"), u""},
        {QByteArray("\xEF\xBB\xBF") + word.toUtf8(), u"text/plain"},        // a BOM wins
    };
    for (const Row& r : rows) {
        EXPECT_EQ(decodeWithCharset(r.bytes, r.declared), word) << QString::fromUtf16(r.declared).toStdString();
    }
    EXPECT_EQ(decodeWithCharset("caf\xE9", u"text/plain; charset=ISO-8859-1"), u"café"_qs);
    // Case and spaces around the equals sign do not matter, and the value ends at the semicolon.
    EXPECT_EQ(charsetOf(u"text/plain; Charset = UTF-8 ; x=y"), u"utf-8"_qs);
    EXPECT_EQ(charsetOf(u"text/plain"), QString());
}

TEST(Charset, AddressValuesArePercentEncodedCp1254)
{
    // ğ gives the single byte F0, not its UTF-8 pair.
    EXPECT_EQ(percentEncodeCp1254(u"Ağ a&b=c~"), QByteArray("A%F0%20a%26b%3Dc~"));
    EXPECT_EQ(percentEncodeCp1254(QString(QChar(0x81))), QByteArray("%81"));
}
