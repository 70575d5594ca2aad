/*
 * Checks file name matching by DOS wildcard rules, first one pattern against one name, then a list
 * of patterns split at semicolons, and last a folder listing that applies such patterns to real
 * entries. Letter case does not matter in patterns, names or the folder's path.
 */
#include "platform/sys/DosWildcard.h"

#include <gtest/gtest.h>

#include "tests/platform/sys/SysTestHelpers.h"

using namespace sys;

TEST(DosWildcard, MatchTable)
{
    struct Row { const char* pattern; const char* name; bool match; };
    // A question mark stands for exactly one character: in KON?2024* it takes the 1 of KON12024,
    // but in KON2024 it would take the 2 and leave 024. An ending dot asks for a name without
    // extension, and *.mdb needs the dot, so a bare mdb fails.
    const Row rows[] = {
        {"*.*", "KONAKLIK.MDB", true},
        {"*.*", "README", true},          // every file, with or without extension
        {"*.*", "a.b.c", true},
        {"00000123.*", "00000123.JPG", true},
        {"00000123.*", "00000123.jpg", true},
        {"00000123.*", "00000123", true},  // name.* also means no extension
        {"00000123.*", "000001234.JPG", false},
        {"00000123.*", "00000124.JPG", false},
        {"*.MDB", "X.mdb", true},
        {"*.mdb", "x.MDB", true},
        {"*.mdb", "x.mdbx", false},
        {"*.mdb", "mdb", false},
        {"*.tmp", "abc.TMP", true},
        {"*.tmp", "abc.tmp.bak", false},
        {"*-*", "2024-2025", true},
        {"*-*", "Yedek", false},
        {"*.#", "KON1.#", true},
        {"*.1", "KON1.1", true},
        {"*.1", "KON1.11", false},
        {"KON?2024*", "KON12024-2025.ZIP", true},
        {"KON?2024*", "KON2024", false},
        {"name.", "name", true},
        {"name.", "name.txt", false},
        {"*", "x.y", true},
        {"ö*.txt", "ÖDEV.TXT", true},
        {"", "x", false},
    };
    for (const Row& row : rows) {
        // The table holds UTF-8 bytes; decoding them as such is what lets ö meet Ö.
        EXPECT_EQ(dosMatch(QString::fromUtf8(row.pattern), QString::fromUtf8(row.name)), row.match)
            << row.pattern << " ~ " << row.name;
    }
}

TEST(DosWildcard, SeveralPatternsSeparatedBySemicolon)
{
    const QString patterns = "*.arj;*.zip;*.1;*.#";
    EXPECT_TRUE(dosMatchAny(patterns, u"KON1.ARJ"));
    EXPECT_TRUE(dosMatchAny(patterns, u"kon3.zip"));
    EXPECT_TRUE(dosMatchAny(patterns, u"YEDEK.1"));
    EXPECT_TRUE(dosMatchAny(patterns, u"YEDEK.#"));
    EXPECT_FALSE(dosMatchAny(patterns, u"YEDEK.2"));
    EXPECT_FALSE(dosMatchAny(patterns, u"arj"));
    // Empty pieces between semicolons match nothing, rather than everything.
    EXPECT_FALSE(dosMatchAny(";;", u"x"));
}

TEST(DosWildcard, ListingIsSortedAndFindsTheFolderCaseInsensitively)
{
    testsupport::ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"DATA/b.MDB", "DATA/A.mdb", "DATA/c.mdbx", "DATA/.kilit.mdb", "DATA/2023-2024/",
                          "DATA/2021-2022/", "DATA/2022-2023.bak", "DATA/00000123", "DATA/00000123.JPG",
                          "DATA/00000123.jpg", "DATA/Yedek/"});

    // The folder on disk is DATA. The hidden .kilit.mdb is left out although its ending fits the
    // pattern.
    EXPECT_EQ(dosList(r + "/data", "*.mdb"), (QStringList{"A.mdb", "b.MDB"}));
    // Names that differ in letter case alone are separate files on disk, and both are listed,
    // along with the one without extension.
    EXPECT_EQ(dosList(r + "/Data", "00000123.*"), (QStringList{"00000123", "00000123.JPG", "00000123.jpg"}));
    // Folders are left out unless asked for, so the two year folders that fit the pattern appear
    // in the next check but not here.
    EXPECT_EQ(dosList(r + "/data", "*-*"), QStringList{"2022-2023.bak"});
    EXPECT_EQ(dosList(r + "/data", "*-*", DosEntries::FilesAndFolders),
              (QStringList{"2021-2022", "2022-2023.bak", "2023-2024"}));
    // The result is sorted as a whole and not pattern by pattern: the .bak file comes first though
    // its pattern is second.
    EXPECT_EQ(dosList(r + "/data", "*.mdb;*.bak"), (QStringList{"2022-2023.bak", "A.mdb", "b.MDB"}));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(dosList(r + "/yok", "*.*").isEmpty());
}
