/*
 * Checks how paths written in any letter case are matched to a file system that tells cases apart.
 * resolvePath finds what exists, creationPath spells what is still to be made, and makeFolder
 * creates it and returns the path used. caseVariants lists the copies of one name, and childPath
 * joins a relative path to a base folder without letting it climb out. Except for childPath, the
 * tests work on a small tree in a scratch folder, and its root is put in front of both the asked
 * and the expected path.
 */
#include "platform/sys/PathResolver.h"

#include <gtest/gtest.h>

#include "tests/platform/sys/SysTestHelpers.h"

using namespace sys;
using testsupport::ScratchDir;

TEST(PathResolver, LookupFindsEveryLetterCase)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"DATA/", "1/Data/2024-2025/konaklik.mdb", "Sadeli/1/fotograf/5/", "x/dosya.txt"});

    struct Row { const char* asked; const char* found; };
    // Matching goes level by level. For data/yeni.txt the first level is found as DATA, the second
    // is not there, so yeni.txt is kept as asked.
    const Row rows[] = {
        {"Data", "DATA"},
        {"data", "DATA"},
        {"data/yeni.txt", "DATA/yeni.txt"},                                  // missing tail kept as written
        {"1/DATA/2024-2025/KONAKLIK.MDB", "1/Data/2024-2025/konaklik.mdb"},
        {"1\\data\\2024-2025\\Konaklik.Mdb", "1/Data/2024-2025/konaklik.mdb"},  // Windows separators
        {"1/Data/2024-2025/../2024-2025/KONAKLIK.mdb", "1/Data/2024-2025/konaklik.mdb"},
        {"SADELI/1/FOTOGRAF/5", "Sadeli/1/fotograf/5"},
        {"x/DOSYA.TXT/alt", "x/dosya.txt/alt"},                              // a file is no folder
        {"yok/Alt/Dosya.TXT", "yok/Alt/Dosya.TXT"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(resolvePath(r + "/" + row.asked), r + "/" + row.found) << row.asked;
    }
}

TEST(PathResolver, CreationUsesCanonicalSpellingBelowWhatExists)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"DATA/", "7/"});

    struct Row { const char* asked; const char* created; };
    // The canonical spelling depends on the place: the same level is Fotograf below Data but
    // fotograf below Sadeli/1, and the extension becomes JPG only in the first.
    const Row rows[] = {
        {"data/fotograf", "DATA/Fotograf"},                 // existing DATA kept, new level canonical
        {"7/data/FOTOGRAF/2024-2025/00000012.jpg", "7/Data/Fotograf/2024-2025/00000012.JPG"},
        {"7/DATA/fotografarsiv/2024-2025", "7/Data/FotografArsiv/2024-2025"},
        {"7/data/yedek/temp", "7/Data/YEDEK/TEMP"},
        {"sadeli/startup.mdb", "Sadeli/Startup.mdb"},
        {"SADELI/1/FOTOGRAF/3/2024-2025/00000001.bmp", "Sadeli/1/fotograf/3/2024-2025/00000001.bmp"},
        {"SADELI/1/2024-2025/OGRENCI.MDB", "Sadeli/1/2024-2025/Ogrenci.Mdb"},
        {"serbestlisteler.mdb", "SerbestListeler.mdb"},
        {"Başka/Klasör/not.TXT", "Başka/Klasör/not.TXT"},    // unknown names as written
        {"temp", "temp"},                                     // TEMP only inside YEDEK
    };
    for (const Row& row : rows) {
        EXPECT_EQ(creationPath(r + "/" + row.asked), r + "/" + row.created) << row.asked;
    }
}

TEST(PathResolver, SeveralSpellingsPreferExactThenCanonicalThenSortedFirst)
{
    ScratchDir dir;
    const QString r = dir.path();
    // The three spellings of data are three separate folders here, so the test needs a
    // case-sensitive file system.
    systest::makeTree(r, {"DATA/", "Data/", "dATA/", "Data/FOTOGRAF/", "Data/Fotograf/", "ABC/", "abc/", "Abc/"});

    EXPECT_EQ(resolvePath(r + "/data"), r + "/Data");                 // canonical
    EXPECT_EQ(resolvePath(r + "/DATA"), r + "/DATA");                 // exact
    EXPECT_EQ(resolvePath(r + "/DaTa/fotograf"), r + "/Data/Fotograf");
    // Among ABC, Abc and abc the capital B sorts before the small b, so ABC comes first.
    EXPECT_EQ(resolvePath(r + "/aBC"), r + "/ABC");                   // no canonical: sorted first
    // New folders go into the canonical spelling, never a third variant.
    EXPECT_EQ(makeFolder(r + "/DATA2/../data/Fotograf/2024-2025"), r + "/Data/Fotograf/2024-2025");
    // The returned path must be a folder on disk, not only a spelling.
    EXPECT_TRUE(QFileInfo(r + "/Data/Fotograf/2024-2025").isDir());
}

TEST(PathResolver, MakeFolderCreatesOwnerOnlyLevelsOnce)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"DATA/"});
    const QString made = makeFolder(r + "/data/fotograf/2024-2025");
    EXPECT_EQ(made, r + "/DATA/Fotograf/2024-2025");
    // Both new levels are checked, not just the last: a parent open to others would show the names
    // below it.
    EXPECT_EQ(systest::mode(r + "/DATA/Fotograf"), 0700);
    EXPECT_EQ(systest::mode(made), 0700);
    EXPECT_EQ(makeFolder(r + "/Data/FOTOGRAF/2024-2025"), made);
    // The second call, asking for Data, must reuse DATA and leave no sibling next to it.
    EXPECT_EQ(QDir(r).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"DATA"});
}

TEST(PathResolver, CaseVariantsListsEveryCopyOfOneName)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"F/00000012.JPG", "F/00000012.jpg", "F/00000012.bmp", "F/00000013.jpg"});
    // The folder f is matched to F as well. The list is compared in order, capitals first; the bmp
    // differs by more than case and stays out.
    EXPECT_EQ(caseVariants(r + "/f/00000012.Jpg"), (QStringList{r + "/F/00000012.JPG", r + "/F/00000012.jpg"}));
    EXPECT_TRUE(caseVariants(r + "/F/00000099.JPG").isEmpty());
}

TEST(PathResolver, ChildPathNeverLeavesItsFolder)
{
    const QString base = "/srv/kok";
    struct Row { const char* relative; const char* result; };
    // The dots are resolved before judging: a/../b.txt ends inside the base, while a/../../x
    // climbs to /srv/x. ../kok2/x becomes /srv/kok2/x, which begins with the same characters as
    // the base yet is a sibling, so comparing bare prefixes would not do.
    const Row rows[] = {
        {"a/b.txt", "/srv/kok/a/b.txt"},
        {"a\\b.txt", "/srv/kok/a/b.txt"},
        {"a/../b.txt", "/srv/kok/b.txt"},
        {"../x", ""},
        {"a/../../x", ""},
        {"..\\..\\etc\\passwd", ""},
        {"/etc/passwd", ""},
        {"\\etc\\passwd", ""},
        {"C:\\x.txt", ""},
        {"", ""},
        {"..", ""},
        {"../kok2/x", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(childPath(base, row.relative), QString(row.result)) << row.relative;
    }
}
