/*
 * Checks the helpers that treat a file as plain lines or as one text, without INI lookup. Reading
 * accepts CR LF, lone CR and lone LF and decodes CP1254; writing lines ends each one with CR LF.
 * Failures come back as false, an empty result or nullopt, depending on the function.
 */
#include "platform/ini/LineFile.h"

#include "platform/text/Cp1254.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace ini;
using testsupport::readBytes;
using testsupport::ScratchDir;
using testsupport::writeBytes;

TEST(LineFile, SplitsAtEveryKindOfLineEnd)
{
    struct Row { const char* in; QStringList out; };
    // CR LF is one line end, but LF CR is two, hence the empty line between a and b. A final line
    // end closes its line without opening another: "\r\n" is one empty line, while an empty text
    // has none.
    const Row rows[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\n\n", {"a", "b", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {"a\n\rb", {"a", "", "b"}},
        {" a \r\n", {" a "}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(splitLines(QString::fromLatin1(r.in)), r.out) << r.in;
    }
}

TEST(LineFile, ReadsWholeFilesWithMissingLinesEmpty)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("X.INI"));
    writeBytes(path, "\xDD" "stanbul\r\n  \xDE" "i\xFEli  \n");
    // A count pads the list with empty strings, here from two lines to eight; a missing file is
    // padded the same way, so only readLineFile and readText show that it is absent.
    EXPECT_EQ(readLines(path, 8), QStringList({u"İstanbul"_qs, u"  Şişli  "_qs, "", "", "", "", "", ""}));
    EXPECT_EQ(readLines(path), QStringList({u"İstanbul"_qs, u"  Şişli  "_qs}));
    EXPECT_EQ(readFirstLine(path), u"İstanbul"_qs);

    const QString missing = dir.file(QStringLiteral("yok.ini"));
    EXPECT_EQ(readLines(missing, 2), QStringList({"", ""}));
    EXPECT_FALSE(readLineFile(missing).has_value());
    EXPECT_EQ(readFirstLine(missing), QString());
    EXPECT_EQ(readText(missing), std::nullopt);
}

TEST(LineFile, WritesCp1254WithCrLf)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("Makam.Ini"));
    ASSERT_TRUE(writeLines(path, {u"Cumhuriyet Savcılığına"_qs, u"Muğla"_qs}));
    EXPECT_EQ(readBytes(path), QByteArray("Cumhuriyet Savc\xFDl\xFD\xF0\xFDna\r\nMu\xF0la\r\n"));
    ASSERT_TRUE(writeLines(path, {"", "", ""}));
    EXPECT_EQ(readBytes(path), QByteArray("\r\n\r\n\r\n"));
    EXPECT_EQ(readLines(path), QStringList({"", "", ""}));

    ASSERT_TRUE(writeText(path, u"Sayın Veli,\r\n"));
    EXPECT_EQ(readText(path), u"Sayın Veli,\r\n"_qs);

    EXPECT_FALSE(writeLines(dir.file(QStringLiteral("yok/Makam.Ini")), {"a"}));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("yok"))));
}

TEST(LineFile, AppendsLogLines)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("YEDEK_AL.LOG"));
    ASSERT_TRUE(appendLine(path, u"(12.05.2010 14:30:00) KON2010.ZIP"));
    ASSERT_TRUE(appendLine(path, u"(13.05.2010) Yedek Çalışma"));
    // The literal is split after C7 because the following "a" is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(readBytes(path), QByteArray("(12.05.2010 14:30:00) KON2010.ZIP\r\n(13.05.2010) Yedek \xC7" "al\xFD\xFEma\r\n"));
    EXPECT_FALSE(appendLine(dir.file(QStringLiteral("yok/a.log")), u"x"));
}

TEST(LineFile, AddressBookNamesAsPlainLines)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("email.lst"));
    writeBytes(path, "[E-Mail]\r\nAli=a@b.com\r\nVeli Can = x=y\r\n\r\n[Diger]\r\nz=1\r\nesitsiz\r\n=bos\r\n");
    // Names come from every section and end at the first "=", with their trailing blank kept.
    // Headers and the line without "=" are skipped, but "=bos" gives an empty name.
    EXPECT_EQ(namesBeforeEquals(path), QStringList({"Ali", "Veli Can ", "z", ""}));
    EXPECT_EQ(namesBeforeEquals(dir.file(QStringLiteral("yok.lst"))), QStringList());
}
