/*
 * Checks the cp1254 conversion in both directions, the counting of characters it cannot hold, and
 * the choice between UTF-8 and cp1254 for text files.
 */
#include "platform/text/Cp1254.h"

#include <gtest/gtest.h>

using namespace text;

TEST(Cp1254, EveryByteRoundTrips)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(static_cast<char>(i));
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int bad = -1;
    EXPECT_EQ(toCp1254(fromCp1254(all), &bad), all);
    EXPECT_EQ(bad, 0);
}

TEST(Cp1254, TurkishLettersAndSpecials)
{
    struct Row { unsigned char byte; char16_t ch; };
    // 81 and 9D have no letter in the code page; they map to the code points of equal value, which
    // keeps the round trip lossless.
    const Row rows[] = {
        {0xD0, u'Ğ'}, {0xDD, u'İ'}, {0xDE, u'Ş'}, {0xF0, u'ğ'}, {0xFD, u'ı'}, {0xFE, u'ş'},
        {0xC7, u'Ç'}, {0xD6, u'Ö'}, {0xDC, u'Ü'}, {0xE7, u'ç'}, {0xF6, u'ö'}, {0xFC, u'ü'},
        {0x80, u'€'}, {0x81, 0x0081}, {0x9D, 0x009D}, {0x93, u'“'},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cp1254ToUnicode(r.byte), QChar(r.ch)) << int(r.byte);
        EXPECT_EQ(toCp1254(QString(QChar(r.ch))), QByteArray(1, static_cast<char>(r.byte))) << int(r.byte);
    }
}

TEST(Cp1254, UnmappableBecomesQuestionMarkAndIsCounted)
{
    int bad = 0;
    // Latin-1 Ð (U+00D0) and ý (U+00FD) are replaced by Turkish letters in this code page.
    EXPECT_EQ(toCp1254(u"aЖbÐ😀", &bad), QByteArray("a?b??"));
    // Ж, Ð and the emoji count once each, although the emoji is two UTF-16 units.
    EXPECT_EQ(bad, 3);
    EXPECT_FALSE(fitsCp1254(u"ý"));
    EXPECT_TRUE(fitsCp1254(u"ĞÜŞİÖÇığüşöç"));
}

TEST(Cp1254, TextFileWithBomIsUtf8)
{
    EXPECT_EQ(decodeTextFile(QByteArray("\xEF\xBB\xBF") + QStringLiteral("Şule").toUtf8()), u"Şule"_qs);
    EXPECT_EQ(decodeTextFile(QByteArray("\xDE" "ule")), u"Şule"_qs);
}
