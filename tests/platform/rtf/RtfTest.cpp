/*
 * Turns small formatted documents into RTF bytes and back, and checks that text, paragraph
 * alignment and character formats come through. One test writes a document, reads the bytes and
 * writes them again; another reads a file typed by hand; the last reads a letter and fills its
 * placeholders inside the document. The helpers find a piece of text by its index and fetch the
 * format at that spot, so each test compares the whole text before it looks at formats.
 */
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/TextFields.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The character format at a position (of the character after it).
QTextCharFormat formatAt(const QTextDocument& doc, int pos)
{
    // The cursor takes a pointer to a changeable document; nothing is edited through it here, so
    // the cast leaves the caller's document as it was.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // A cursor reports the format of the character before it, hence the step past pos: for index 0
    // it stands at 1 and reports the first character.
    c.setPosition(pos + 1);
    return c.charFormat();
}

// Plain text has one character for each document position, paragraph and line breaks included, so
// the index serves as a cursor position. A missing text gives -1.
int indexOf(const QTextDocument& doc, const QString& s) { return int(doc.toPlainText().indexOf(s)); }

}  // namespace

TEST(RtfTest, RoundTripKeepsTextAndFormats)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Times New Roman")});
    plain.setFontPointSize(14);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Öğrenci "), plain);
    c.insertText(QStringLiteral("IŞIKLI"), bold);
    c.insertText(QStringLiteral(" ı€\u0394\ttab"), plain);  // € is in the code page, Δ is not
    // The new paragraph gets its own alignment here; a block inserted without a format would take
    // over the centring of the one before.
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    c.insertBlock(left);
    QTextCharFormat red = plain;
    red.setForeground(QColor(200, 0, 0));
    c.insertText(QStringLiteral("kırmızı"), red);
    // The line separator breaks the line inside the same paragraph, so the document still has two
    // blocks. Going back to the plain format also tests that the red ends.
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("ikinci satır"), plain);

    const QByteArray bytes = rtf::write(doc);
    if (!qEnvironmentVariableIsEmpty("KONAKLIK_RTF_OUT")) {  // to open in an office program by hand
        QFile out(qEnvironmentVariable("KONAKLIK_RTF_OUT"));
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    }
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1254"));
    EXPECT_TRUE(bytes.contains("I\\'deIKLI"));  // Ş in the code page
    // Δ is U+0394, 916 in decimal; the question mark is what a reader without Unicode support
    // shows instead.
    EXPECT_TRUE(bytes.contains("\\u916?"));     // Δ is not

    QTextDocument back;
    ASSERT_TRUE(rtf::read(bytes, back));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    // Plain text shows a line break and a paragraph break alike as a newline, so the block count
    // is what tells them apart.
    ASSERT_EQ(back.blockCount(), 2);
    EXPECT_TRUE(back.firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(back.lastBlock().blockFormat().alignment() & Qt::AlignHCenter);

    const QTextCharFormat b = formatAt(back, indexOf(back, QStringLiteral("IŞIKLI")));
    EXPECT_EQ(b.fontWeight(), QFont::Bold);
    EXPECT_EQ(b.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(b.fontPointSize(), 14);
    EXPECT_NE(formatAt(back, indexOf(back, QStringLiteral("Öğrenci"))).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(back, indexOf(back, QStringLiteral("kırmızı"))).foreground().color(), QColor(200, 0, 0));
    // The colour must be absent, not merely black: text after the red word goes back to having no
    // colour of its own.
    EXPECT_FALSE(formatAt(back, indexOf(back, QStringLiteral("ikinci"))).hasProperty(QTextFormat::ForegroundBrush));

    // A second trip gives the same file: nothing drifts.
    EXPECT_EQ(rtf::write(back), rtf::write(doc));
}

TEST(RtfTest, ReadsHandWrittenTurkishFile)
{
    // Code page bytes, \u with its fallback (also two fallback characters
    // under \uc2), an ignorable destination, a field, a skipped picture and the
    // colour table's automatic first entry.
    const QByteArray in =
        "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}"
        "{\\f1\\froman\\fcharset162{\\*\\panose 02020603050405020304}Times New Roman;}}\n"
        "{\\colortbl;\\red0\\green0\\blue255;}{\\*\\generator Elle;}{\\info{\\title Ba\\'fel\\'fdk}}\n"
        "\\pard\\qr\\f1\\fs28 A\\'fe\\'fdk \\b \\'fd\\'f0\\'fe\\b0  k\\u305?z {\\uc2\\u287\\'3f\\'3fe}\\par\n"
        "\\pard\\qj\\cf1 mavi\\line sat\\u305?r\\tab son{\\pict\\pngblip 89504e47}"
        "{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}\\par\n"
        "}";
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(in, doc));
    // Raw text keeps paragraph and line separators distinct. Title, generator, font names and
    // picture data must not show up in it, while the field's result, 7, does. Of the two spaces
    // after \b0 the first ends the control word and the second is text.
    EXPECT_EQ(doc.toRawText(), QStringLiteral("Aşık ığş kız ğe") + QChar(QChar::ParagraphSeparator) + QStringLiteral("mavi")
                                   + QChar(QChar::LineSeparator) + QStringLiteral("satır\tson7"));
    // The last \par ends the second paragraph and does not open an empty third.
    ASSERT_EQ(doc.blockCount(), 2);
    EXPECT_TRUE(doc.firstBlock().blockFormat().alignment() & Qt::AlignRight);
    EXPECT_TRUE(doc.lastBlock().blockFormat().alignment() & Qt::AlignJustify);
    const QTextCharFormat g = formatAt(doc, indexOf(doc, QStringLiteral("ığş")));
    EXPECT_EQ(g.fontWeight(), QFont::Bold);
    EXPECT_EQ(g.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    // RTF counts font sizes in half points: \fs28 is 14 points.
    EXPECT_DOUBLE_EQ(g.fontPointSize(), 14);
    EXPECT_NE(formatAt(doc, indexOf(doc, QStringLiteral("kız"))).fontWeight(), QFont::Bold);
    // The empty entry before the first semicolon is colour 0, so \cf1 means the blue one after it.
    EXPECT_EQ(formatAt(doc, indexOf(doc, QStringLiteral("mavi"))).foreground().color(), QColor(0, 0, 255));

    QTextDocument untouched;
    // Text put in beforehand shows that a refused input leaves the document's content alone.
    untouched.setPlainText(QStringLiteral("eski"));
    EXPECT_FALSE(rtf::read("Bu bir RTF değil", untouched));
    EXPECT_EQ(untouched.toPlainText(), QStringLiteral("eski"));
}

TEST(RtfTest, FieldsAreFilledInPlaceKeepingFormat)
{
    QTextDocument doc;
    // Braces group in RTF, so the placeholders' own braces are escaped. Each of three placeholders
    // sits in a group with a different format, which its value has to take over.
    ASSERT_TRUE(rtf::read("{\\rtf1\\ansi\\ansicpg1254 {\\b \\{CALISMAYILI\\}} y\\'fdl\\'fd, {\\i \\{AYADI\\}} ay\\'fd;"
                          " \\{AYADI\\} \\{ayadi\\} {\\ul \\{OKULMUDURU\\}}\\par}",
                          doc));
    rtf::LetterFields v;
    v.calismaYili = QStringLiteral("2026-2027");
    v.ayAdi = QStringLiteral("Ekim");
    v.okulMuduru = QStringLiteral("Ayşe Işık");
    // Four are replaced: the year once, the month twice and the headmaster once. The lower-case
    // {ayadi} is not a field name and stays as text.
    EXPECT_EQ(rtf::fillLetterFields(doc, v), 4);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("2026-2027 yılı, Ekim ayı; Ekim {ayadi} Ayşe Işık"));
    EXPECT_EQ(formatAt(doc, 0).fontWeight(), QFont::Bold);
    // The value has nine characters, so index 8 is its last one.
    EXPECT_EQ(formatAt(doc, 8).fontWeight(), QFont::Bold);  // the whole value, not only its start
    EXPECT_NE(formatAt(doc, indexOf(doc, QStringLiteral(" yılı"))).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(doc, indexOf(doc, QStringLiteral("Ekim ayı"))).fontItalic());
    EXPECT_TRUE(formatAt(doc, indexOf(doc, QStringLiteral("Ayşe"))).fontUnderline());
}
