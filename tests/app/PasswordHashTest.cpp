/*
 * Checks that a password hash accepts its own password and refuses near misses, that hashing the
 * same password twice gives different texts, and that stored text of another form is refused.
 */
#include "app/PasswordHash.h"

#include <gtest/gtest.h>

using namespace app;

TEST(PasswordHash, RoundTripAndRefusals)
{
    const QString passwords[] = {QStringLiteral("a"), QStringLiteral("şifreĞÜİıöç"),
                                 QString(200, QChar(u'ş')), QStringLiteral(" boşluk ")};
    for (const QString& p : passwords) {
        const QString h = hashPassword(p);
        ASSERT_FALSE(h.isEmpty());
        EXPECT_LE(h.size(), 50);          // fits Usr_KullaniciSifre
        EXPECT_TRUE(isPasswordHash(h));
        if (p.size() > 4) {
            EXPECT_FALSE(h.contains(p));
        }
        EXPECT_TRUE(verifyPassword(h, p));
        EXPECT_FALSE(verifyPassword(h, p + u'x'));
        // Needs a sample with letters: for one like "1234" both cases are the same text and the
        // check would fail.
        EXPECT_FALSE(verifyPassword(h, p.toUpper() == p ? p.toLower() : p.toUpper()));
    }
}

TEST(PasswordHash, SaltMakesEveryHashDifferent)
{
    EXPECT_NE(hashPassword("gizli"), hashPassword("gizli"));
}

TEST(PasswordHash, OtherStoredFormsNeverMatch)
{
    // The stored text is also given as the typed password, so a plain comparison of the two would
    // let it in.
    for (const QString& stored : {QString(), QStringLiteral("gizli"), QStringLiteral("a2$"),
                                  QStringLiteral("a2$AAAA"), QStringLiteral("a2$!!!!")})
        EXPECT_FALSE(verifyPassword(stored, stored));
    EXPECT_FALSE(verifyPassword(QString(), QString()));
}
