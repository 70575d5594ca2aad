/*
 * Pins the Turkish letter rules of case mapping, ordering, prefix search and reduction to ASCII.
 * Ordering is checked twice: through a whole sort with TurkishLess, and pair by pair through
 * turkishCompare, whose UTF-8 counterpart has to give the same sign for each row.
 */
#include "platform/text/TurkishText.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace text;

TEST(TurkishCase, UpperAndLowerUseTurkishPairs)
{
    // Dotted i pairs with İ and dotless ı with I. A mapping without Turkish rules would give
    // ISTANBUL for the first row and iğdir for the lower case of IĞDIR.
    struct Row { const char16_t* in; const char16_t* upper; const char16_t* lower; };
    const Row rows[] = {
        {u"istanbul", u"İSTANBUL", u"istanbul"},
        {u"ılık", u"ILIK", u"ılık"},
        {u"IĞDIR", u"IĞDIR", u"ığdır"},
        {u"İzmir", u"İZMİR", u"izmir"},
        {u"çağrı şöyle üzgün", u"ÇAĞRI ŞÖYLE ÜZGÜN", u"çağrı şöyle üzgün"},
        {u"abc 123 - x", u"ABC 123 - X", u"abc 123 - x"},
        {u"", u"", u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(turkishUpper(QString::fromUtf16(r.in)), QString::fromUtf16(r.upper)) << QString::fromUtf16(r.in).toStdString();
        EXPECT_EQ(turkishLower(QString::fromUtf16(r.in)), QString::fromUtf16(r.lower)) << QString::fromUtf16(r.in).toStdString();
    }
}

TEST(TurkishCompare, AlphabetOrder)
{
    // The input runs nearly backwards, so the sort has real work to do. By plain character codes
    // Ç, Ğ, İ, Ö, Ş and Ü would land after Z, and the small w of wolf after every capital.
    QStringList words = {u"Zeynep"_qs, u"Ümit"_qs, u"Uğur"_qs, u"Şule"_qs, u"Seda"_qs, u"Özge"_qs,
                         u"Oya"_qs, u"İlker"_qs, u"Irmak"_qs, u"Hakan"_qs, u"Ğ"_qs, u"Gül"_qs,
                         u"Çiğdem"_qs, u"Cem"_qs, u"Veli"_qs, u"wolf"_qs, u"Ali"_qs, u"123"_qs, u" boşluk"_qs};
    std::sort(words.begin(), words.end(), TurkishLess{});
    const QStringList expected = {u" boşluk"_qs, u"123"_qs, u"Ali"_qs, u"Cem"_qs, u"Çiğdem"_qs,
                                  u"Gül"_qs, u"Ğ"_qs, u"Hakan"_qs, u"Irmak"_qs, u"İlker"_qs,
                                  u"Oya"_qs, u"Özge"_qs, u"Seda"_qs, u"Şule"_qs, u"Uğur"_qs,
                                  u"Ümit"_qs, u"Veli"_qs, u"wolf"_qs, u"Zeynep"_qs};
    EXPECT_EQ(words, expected);
}

TEST(TurkishCompare, CaseInsensitiveAndTrailingBlanks)
{
    struct Row { const char16_t* a; const char16_t* b; int sign; };
    const Row rows[] = {
        {u"istanbul", u"İSTANBUL", 0},
        {u"ılık", u"ILIK", 0},
        {u"ılık", u"ilik", -1},       // ı (I) sorts before i (İ)
        {u"ABC   ", u"abc", 0},        // trailing blanks ignored
        {u"  abc", u"abc", -1},        // leading blanks count
        {u"ab", u"abc", -1},
        {u"Şahin", u"SAHİN", 1},
        {u"Âdem", u"adem", 1},         // accent only breaks the tie
        {u"Âdem", u"adez", -1},
        {u"", u"", 0},
        {u"", u"a", -1},
    };
    for (const Row& r : rows) {
        const QString a = QString::fromUtf16(r.a), b = QString::fromUtf16(r.b);
        const int got = turkishCompare(a, b);
        // Only the sign of the result is part of the contract, so it is folded to -1, 0 or 1
        // before comparing.
        EXPECT_EQ((got > 0) - (got < 0), r.sign) << a.toStdString() << " vs " << b.toStdString();
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        // Lengths are passed in bytes, not characters: Ş counts as two here.
        const int got8 = turkishCompareUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
        EXPECT_EQ((got8 > 0) - (got8 < 0), r.sign) << "utf8 " << a.toStdString();
        // Swapping the arguments must flip the sign, or a sort built on this comparison could
        // misbehave.
        const int back = turkishCompare(b, a);
        EXPECT_EQ((back > 0) - (back < 0), -r.sign) << "antisymmetric " << a.toStdString();
    }
}

TEST(TurkishCompare, StartsWithIgnoresCase)
{
    EXPECT_TRUE(turkishStartsWith(u"İSMAİL", u"ism"));
    EXPECT_FALSE(turkishStartsWith(u"ISIK", u"is"));  // I is not İ
    EXPECT_TRUE(turkishStartsWith(u"ışık", u"IŞ"));
    // A prefix longer than the text is no match.
    EXPECT_FALSE(turkishStartsWith(u"ab", u"abc"));
}

TEST(TurkishAscii, LettersReduced)
{
    EXPECT_EQ(turkishToAscii(u"Çağrı Işık İŞÖÜĞ"), u"Cagri Isik ISOUG"_qs);
}
