/*
 * Checks where the school's databases live and when they are created. The tool folder holds the
 * templates and Startup.mdb, the school's folder below it holds Vtl.mdb, and a school year's
 * folder holds Ogrenci.Mdb and Telnotu.Mdb. Opening the student file makes it from its template on
 * first use and reuses it afterwards. The teacher and warning files are created only when the
 * caller's flag allows it. Year and school names are checked first because they become folder
 * names.
 */
#include "eregister/data/OkulVeriKlasoru.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace eregister;

namespace {

// Gives the permission bits without the file type, or -1 if the path cannot be read, so a missing
// file never equals an expected mode.
int mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

}  // namespace

TEST(OkulVeriKlasoru, ToolFolderIsSadeliOfTheDataRoot)
{
    QProcessEnvironment env;
    // The environment is passed in as an object, so the test does not depend on the one of the
    // running process.
    env.insert("KONAKLIK_HOME", "/tmp/kok");
    EXPECT_EQ(AracKlasoru({}, env), "/tmp/kok/Sadeli");
}

TEST(OkulVeriKlasoru, SchoolYearFolderNames)
{
    for (const char* iyi : {"2026-2027", "2010-2011"}) EXPECT_TRUE(DersYiliGecerli(iyi)) << iyi;
    // The form alone is not enough: the second year must follow the first, so 2026-2028 fails. A
    // trailing blank fails too.
    for (const char* kotu : {"2026-2028", "../2026-2027", "2026-2027/..", "2026", "", "20262027", "2026-2027 "})
        EXPECT_FALSE(DersYiliGecerli(kotu)) << kotu;
}

TEST(OkulVeriKlasoru, FirstUseMakesTheYearFileFromItsTemplate)
{
    testsupport::ScratchDir dir;
    const QString kok = dir.path() + "/Sadeli";
    {
        auto vt = OgrenciVeritabaniAc(kok, "2026-2027");
        ASSERT_TRUE(vt);
        EXPECT_TRUE(vt->schema().tables().contains("OgrenciMAin", Qt::CaseInsensitive));
        // The row marks this file. Finding it after the second open shows that the template was
        // not copied over it.
        vt->execute("INSERT INTO Siniflar (S_Sinifkod) VALUES (?)", {"9-A"});
    }
    const QString dosya = kok + "/1/2026-2027/Ogrenci.Mdb";
    EXPECT_TRUE(QFileInfo(dosya).isFile());
    EXPECT_EQ(mode(dosya), 0600);
    EXPECT_EQ(mode(kok + "/1/2026-2027"), 0700);
    EXPECT_EQ(mode(kok + "/1"), 0700);
    EXPECT_TRUE(QFileInfo(kok + "/Ogrenci.mdb").isFile());  // the template stays beside
    // A second call opens the same file; nothing is copied over it.
    auto vt = OgrenciVeritabaniAc(kok, "2026-2027");
    ASSERT_TRUE(vt);
    EXPECT_EQ(vt->query("SELECT S_Sinifkod FROM Siniflar").fields(0).asString(), "9-A");
    // An invalid year opens nothing.
    EXPECT_FALSE(OgrenciVeritabaniAc(kok, "../x"));
}

TEST(OkulVeriKlasoru, FilesAreFoundInAnyLetterCase)
{
    testsupport::ScratchDir dir;
    const QString kok = dir.path();
    {
        auto vt = OgrenciVeritabaniAc(kok, "2026-2027");
        ASSERT_TRUE(vt);
        vt->execute("INSERT INTO Siniflar (S_Sinifkod) VALUES (?)", {"9-B"});
    }
    // Closes the connections before the rename, so that the next open has to find the file by name
    // on disk.
    db::Engine::closeAll();
    ASSERT_TRUE(QFile::rename(kok + "/1/2026-2027/Ogrenci.Mdb", kok + "/1/2026-2027/OGRENCI.MDB"));
    auto vt = OgrenciVeritabaniAc(kok, "2026-2027");
    ASSERT_TRUE(vt);
    EXPECT_EQ(vt->query("SELECT S_Sinifkod FROM Siniflar").fields(0).asString(), "9-B");
    // On a file system that ignores letter case the old name still "exists" after the rename. Only
    // the old name together with more than one file means that a second database was made.
    EXPECT_FALSE(QFileInfo::exists(kok + "/1/2026-2027/Ogrenci.Mdb") &&
                 QDir(kok + "/1/2026-2027").entryList(QDir::Files).size() > 1);
}

TEST(OkulVeriKlasoru, TeacherAndWarningFilesWaitForTheInstitutionPage)
{
    testsupport::ScratchDir dir;
    const QString kok = dir.path() + "/Sadeli";
    // Without the flag nothing is opened, and line by line nothing is created either: even the
    // tool folder stays absent.
    EXPECT_FALSE(VtlVeritabaniAc(kok, false));
    EXPECT_FALSE(TelnotuAc(kok, "1", "2026-2027", false));
    EXPECT_FALSE(QFileInfo::exists(kok));
    EXPECT_TRUE(VtlVeritabaniAc(kok, true));
    EXPECT_TRUE(QFileInfo(kok + "/1/Vtl.mdb").isFile());
    EXPECT_TRUE(TelnotuAc(kok, "1", "2026-2027", true));
    EXPECT_TRUE(QFileInfo(kok + "/1/2026-2027/Telnotu.Mdb").isFile());
    // The flag does not lift the check of the school code.
    EXPECT_FALSE(TelnotuAc(kok, "../1", "2026-2027", true));
    // The startup file takes no flag and is made on the first open.
    EXPECT_TRUE(StartupAc(kok));
    EXPECT_TRUE(QFileInfo(kok + "/Startup.mdb").isFile());
}
