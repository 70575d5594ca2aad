/*
 * Checks how a user's rights become one row per program and how those rows decide a sign-in. The
 * tests hand the rows straight from rowsForSave to evaluateLogin in memory, so what one produces
 * must suit the other. deleteRefusal needs no rows, only names and the list of users who may write
 * S2.
 */
#include "app/PasswordHash.h"
#include "app/RightsGrid.h"
#include "app/Users.h"

#include <gtest/gtest.h>

using namespace app;

TEST(Users, SaveWritesOneRowPerNodeRow)
{
    const QString hash = hashPassword("x");
    // Each pair is {read, write}. Only two programs are given here, yet all 94 get a row; the
    // others have both flags off, so each sum below comes to 1.
    const auto rows = rowsForSave(" ali ", hash, {{"S2", {true, false}}, {"L9", {false, true}}});
    ASSERT_EQ(rows.size(), 94);
    int read = 0, write = 0;
    for (const auto& r : rows) {
        EXPECT_EQ(r.Usr_KullaniciAdi, QStringLiteral("ali"));
        EXPECT_EQ(r.Usr_KullaniciSifre, hash);
        EXPECT_EQ(r.Usr_ProgramID, r.Usr_ProgramID.trimmed());
        EXPECT_EQ(r.Usr_Program, r.Usr_Program.trimmed());
        read += r.Usr_Okuma;
        write += r.Usr_Yazma;
    }
    EXPECT_EQ(read, 1);
    EXPECT_EQ(write, 1);
    EXPECT_EQ(rows.first().Usr_ProgramID, QStringLiteral("S1"));
    EXPECT_EQ(rows.last().Usr_ProgramID, QStringLiteral("M8"));
}

TEST(Users, FirstUserHoldsEveryRight)
{
    const auto rows = firstUserRows("yönetici", hashPassword("1"));
    ASSERT_EQ(rows.size(), 94);
    for (const auto& r : rows)
        EXPECT_TRUE(r.Usr_Okuma && r.Usr_Yazma) << r.Usr_ProgramID.toStdString();
}

TEST(Users, LoginOutcomes)
{
    auto rows = rowsForSave("Ayşe", hashPassword("gizli"), {{"D4", {true, false}}});
    EXPECT_EQ(evaluateLogin({}, "gizli").result, LoginResult::NoUser);
    // The same word in Turkish capitals must fail: the password is compared with letter case,
    // unlike the user name in DeleteRefusals.
    const auto wrong = evaluateLogin(rows, "GİZLİ");
    EXPECT_EQ(wrong.result, LoginResult::WrongPassword);
    EXPECT_TRUE(wrong.okuma.isEmpty());
    const auto ok = evaluateLogin(rows, "gizli");
    EXPECT_EQ(ok.result, LoginResult::Ok);
    EXPECT_EQ(ok.userName, QStringLiteral("Ayşe"));
    EXPECT_EQ(ok.okuma.size(), 94);
    EXPECT_EQ(ok.okuma.value("D4"), QStringLiteral("1"));
    EXPECT_EQ(ok.yazma.value("D4"), QStringLiteral("0"));
    EXPECT_EQ(ok.okuma.value("S1"), QStringLiteral("0"));
    // An empty stored password never signs in.
    for (auto& r : rows)
        r.Usr_KullaniciSifre.clear();
    EXPECT_EQ(evaluateLogin(rows, "").result, LoginResult::WrongPassword);
}

TEST(Users, DeleteRefusals)
{
    struct Row { const char* name; const char* signedIn; QStringList writers; bool refused; };
    // Each refused row breaks one rule only: in the first, veli could still write S2, so the
    // refusal can come only from ali being signed in.
    const Row rows[] = {
        {"ali", "ali", {"ali", "veli"}, true},        // the signed-in user
        {"ALİ", "ali", {"veli"}, true},               // same name in other letter case
        {"veli", "ali", {"veli"}, true},              // last holder of S2 write
        {"veli", "ali", {"veli", "ali"}, false},
        {"can", "ali", {"ali"}, false},               // holds no S2 write
    };
    // deleteRefusal returns the reason as text, and an empty text means the user may be deleted.
    for (const Row& r : rows)
        EXPECT_EQ(!deleteRefusal(QString::fromUtf8(r.name), QString::fromUtf8(r.signedIn), r.writers)
                       .isEmpty(),
                  r.refused)
            << r.name;
}
