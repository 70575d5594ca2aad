/*
 * Saves shortcut sets into an in-memory map and loads them back, checking both the raw keys and
 * values and the set that returns. FakeFile lends its map through a read and a write callback, and
 * the users' entries share it, told apart by the trimmed user name that starts each key.
 */
#include "app/Shortcuts.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace app;

namespace {
struct FakeFile {
    QMap<QString, QString> values;
    ShortcutFile file()
    {
        // Both callbacks capture this, so the FakeFile must outlive the ShortcutFile; reading a
        // missing key gives an empty string and adds no entry.
        return {[this](const QString& k) { return values.value(k); },
                [this](const QString& k, const QString& v) { values[k] = v; }};
    }
};
}  // namespace

TEST(Shortcuts, KeysAndTrailingBlank)
{
    FakeFile f;
    Shortcuts s;
    s[0] = {"Okul Tanımlama", "T1"};
    s[2] = removedShortcut();
    saveShortcuts(f.file(), "  ayşe ", s);
    // A Caption and a KEY for slots 0 to 4 make ten: unfilled slots are written too, as a lone
    // blank.
    EXPECT_EQ(f.values.size(), 10);
    EXPECT_EQ(f.values.value("ayşe_Caption_0"), QStringLiteral("Okul Tanımlama "));
    EXPECT_EQ(f.values.value("ayşe_KEY_0"), QStringLiteral("T1 "));
    EXPECT_EQ(f.values.value("ayşe_Caption_2"), QStringLiteral(" "));
    EXPECT_EQ(f.values.value("ayşe_KEY_2"), QStringLiteral(". "));
    EXPECT_EQ(f.values.value("ayşe_KEY_4"), QStringLiteral(" "));

    const auto back = loadShortcuts(f.file(), "ayşe");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)[0].caption, QStringLiteral("Okul Tanımlama"));
    EXPECT_EQ((*back)[0].tag, QStringLiteral("T1"));
    EXPECT_TRUE((*back)[0].opens());
    EXPECT_TRUE((*back)[0].removable());
    EXPECT_EQ((*back)[2].tag, QStringLiteral("."));
    EXPECT_FALSE((*back)[2].opens());
    EXPECT_FALSE((*back)[2].removable());
    EXPECT_FALSE((*back)[4].removable());
}

TEST(Shortcuts, UsersKeepTheirOwnAndNoUserLoadsNothing)
{
    FakeFile f;
    Shortcuts a, b;
    a[1] = {"Takvim", "S3"};
    b[1] = {"Etüt Listesi", "L24"};
    saveShortcuts(f.file(), "ali", a);
    saveShortcuts(f.file(), "veli", b);
    EXPECT_EQ(loadShortcuts(f.file(), "ali")->at(1).tag, QStringLiteral("S3"));
    EXPECT_EQ(loadShortcuts(f.file(), "veli")->at(1).tag, QStringLiteral("L24"));
    EXPECT_EQ(loadShortcuts(f.file(), "yeni")->at(1).tag, QString());
    // A blank name gives no set, unlike the unknown user above.
    EXPECT_FALSE(loadShortcuts(f.file(), "  ").has_value());
}
