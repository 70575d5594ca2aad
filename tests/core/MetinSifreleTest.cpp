#include "core/MetinSifrele.h"

#include "platform/text/Cp1254.h"

#include <gtest/gtest.h>

using namespace core;

TEST(MetinSifrele, EveryByteAtEveryPositionRoundTrips)
{
    // 256 texts of 300 bytes: byte b at every position i, so each pair
    // (byte, position) meets the wrap-around at both ends of the code page.
    for (int b = 0; b < 256; ++b) {
        const QByteArray duz(300, static_cast<char>(b));
        const QByteArray sifreli = MetinSifreleBayt(duz);
        ASSERT_EQ(sifreli.size(), duz.size());
        ASSERT_EQ(MetinCozBayt(sifreli), duz) << b;
        // Through the code page as a text (the database stores text).
        const QString metin = text::fromCp1254(duz);
        ASSERT_EQ(text::toCp1254(MetinCoz(MetinSifrele(metin))), duz) << b;
    }
}

TEST(MetinSifrele, DocumentedOutput)
{
    // c - 3 * position + 17
    EXPECT_EQ(MetinSifreleBayt("abc"), QByteArray("o", 1) + QByteArray("m") + QByteArray("k"));
    EXPECT_EQ(MetinSifreleBayt(QByteArray("\x00", 1)), QByteArray("\x0e", 1));
    EXPECT_EQ(MetinSifreleBayt(QByteArray("\xff", 1)), QByteArray("\x0d", 1));  // wraps past 255
    EXPECT_EQ(MetinSifrele(""), "");
    EXPECT_EQ(MetinCoz(""), "");
    // Deterministic, same length, a repeated letter does not repeat.
    const QString s = MetinSifrele("  parola  ");
    EXPECT_EQ(s, MetinSifrele("  parola  "));
    EXPECT_EQ(s.size(), 10);
    EXPECT_EQ(MetinCoz(s), "  parola  ");
    const QByteArray aa = MetinSifreleBayt("aa");
    EXPECT_EQ(static_cast<unsigned char>(aa[0]) - static_cast<unsigned char>(aa[1]), kKonumCarpani);
    // Turkish letters high in the code page round-trip.
    EXPECT_EQ(MetinCoz(MetinSifrele(QStringLiteral("ĞÜŞİÖÇğüşıöç"))), QStringLiteral("ĞÜŞİÖÇğüşıöç"));
    EXPECT_TRUE(MetinSifreleyebilirMi(QStringLiteral("şifre")));
    EXPECT_FALSE(MetinSifreleyebilirMi(QStringLiteral("密码")));
}
