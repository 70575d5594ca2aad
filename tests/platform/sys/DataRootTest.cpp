/*
 * Checks how the program picks its data folder from arguments and environment, creates it, and
 * finds files in it or in the shared program folders, then checks the owner-only file helpers
 * beneath. Choosing is tested with environments passed in, which touches no state. The chosen
 * root, the share folders and KONAKLIK_HOME belong to the whole process, so the tests that set
 * them hold a RootGuard that puts them back.
 */
#include "platform/sys/DataRoot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"
#include "tests/platform/sys/SysTestHelpers.h"

using namespace sys;
using testsupport::ScratchDir;

namespace {

// Starts from an empty environment, so the HOME or XDG_DATA_HOME of the machine running the tests
// cannot decide a row.
QProcessEnvironment env(std::initializer_list<std::pair<const char*, const char*>> vars)
{
    QProcessEnvironment e;
    for (const auto& [k, v] : vars)
        e.insert(k, v);
    return e;
}

// Puts the data root back after a test that sets it.
struct RootGuard {
    // The old values are taken when the guard is built, so it has to be declared before the test
    // calls init or setPath.
    QString saved = DataRoot::path();
    QByteArray savedEnv = qgetenv("KONAKLIK_HOME");
    // An unset variable and an empty one both read as empty bytes; this flag lets the destructor
    // unset the one and restore the other.
    bool hadEnv = qEnvironmentVariableIsSet("KONAKLIK_HOME");
    ~RootGuard()
    {
        DataRoot::setPath(saved);
        // Share folders are not saved like the root, but set back to their default.
        DataRoot::resetShareFolders();
        if (hadEnv)
            qputenv("KONAKLIK_HOME", savedEnv);
        else
            qunsetenv("KONAKLIK_HOME");
    }
};

}  // namespace

TEST(DataRoot, ChoiceOrder)
{
    struct Row {
        QStringList args;
        QProcessEnvironment environment;
        QString chosen;
    };
    const QString cwd = QDir::currentPath();
    // The order is --home, KONAKLIK_HOME, XDG_DATA_HOME, then HOME. Paths are cleaned, so
    // /srv/a/../b/ becomes /srv/b. A relative --home counts from the current folder, while a
    // relative XDG_DATA_HOME is passed over and HOME decides.
    const Row rows[] = {
        {{"Konaklik", "--home", "/srv/okul"}, env({{"KONAKLIK_HOME", "/k"}}), "/srv/okul"},
        {{"Konaklik", "--home=/srv/a/../b/"}, env({}), "/srv/b"},
        {{"Konaklik", "--home", "goreli"}, env({}), cwd + "/goreli"},
        {{"Konaklik"}, env({{"KONAKLIK_HOME", "/k"}, {"XDG_DATA_HOME", "/x"}}), "/k"},
        {{"Konaklik"}, env({{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}), "/x/Konaklik"},
        {{"Konaklik"}, env({{"XDG_DATA_HOME", "goreli"}, {"HOME", "/h"}}), "/h/.local/share/Konaklik"},
        {{"Konaklik"}, env({{"HOME", "/h"}}), "/h/.local/share/Konaklik"},
        {{"Konaklik", "--home"}, env({{"KONAKLIK_HOME", "/k"}}), "/k"},  // no value: ignored
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DataRoot::choose(row.args, row.environment), row.chosen) << row.args.join(' ').toStdString();
    }
}

TEST(DataRoot, ToolFolderOfTheSecondProgram)
{
    ScratchDir dir;
    // The folder exists in capitals, so the last check must find this spelling rather than make up
    // "Sadeli", the name used where nothing exists, as under /k.
    systest::makeTree(dir.path(), {"SADELI/"});
    const QProcessEnvironment e = env({{"KONAKLIK_HOME", "/k"}});
    EXPECT_EQ(DataRoot::chooseToolFolder({"Kayitgecir", "--data-dir", "/srv/s"}, e), "/srv/s");
    EXPECT_EQ(DataRoot::chooseToolFolder({"Kayitgecir", "--data-dir=/srv/t/", "ANAOKUL"}, e), "/srv/t");
    // A bare word is not an option: the root is chosen as usual and the tool's folder lies below
    // it.
    EXPECT_EQ(DataRoot::chooseToolFolder({"Kayitgecir", "anaokul"}, e), "/k/Sadeli");
    EXPECT_EQ(DataRoot::chooseToolFolder({"Kayitgecir", "--home", dir.path()}, e), dir.path() + "/SADELI");
}

TEST(DataRoot, InitMakesANewRootOwnerOnly)
{
    RootGuard guard;
    ScratchDir dir;
    // Two levels are missing, so the parent that init makes on the way is checked for owner-only
    // rights as well.
    const QString root = dir.path() + "/yeni/Konaklik";
    EXPECT_EQ(DataRoot::init({"Konaklik", "--home", root}), root);
    EXPECT_EQ(DataRoot::path(), root);
    EXPECT_EQ(systest::mode(root), 0700);
    EXPECT_EQ(systest::mode(dir.path() + "/yeni"), 0700);
    EXPECT_EQ(systest::mode(DataRoot::systemFolder()), 0700);
    EXPECT_EQ(DataRoot::systemFolder(), root + "/system");
    // A program started from this one finds the same root.
    EXPECT_EQ(DataRoot::choose({"Kayitgecir"}, QProcessEnvironment::systemEnvironment()), root);
}

TEST(DataRoot, InitKeepsTheModeOfAnExistingSharedRoot)
{
    RootGuard guard;
    ScratchDir dir;
    const QString root = dir.path() + "/ortak";
    QDir().mkdir(root);
    // Mode 0770, a folder shared with a group. Narrowing it to 0700 would lock the other members
    // out.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ExeGroup);
    DataRoot::init({"Konaklik", "--home=" + root});
    EXPECT_EQ(systest::mode(root), 0770);
}

TEST(DataRoot, InitFailsLoudlyWhenTheRootCannotBeMade)
{
    RootGuard guard;
    // /proc takes no new folders, not even from the superuser, so this fails whoever runs the
    // tests.
    EXPECT_THROW(DataRoot::init({"Konaklik", "--home", "/proc/konaklik-yok"}), SysError);
}

TEST(DataRoot, ProgramFilePrefersTheUsersCopy)
{
    RootGuard guard;
    ScratchDir root, share;
    DataRoot::setPath(root.path());
    // The first share folder does not exist; the search has to go on to the second.
    DataRoot::setShareFolders({share.path() + "/yok", share.path()});
    systest::makeTree(share.path(), {"Startup.mdx", "KONAKLIK.mdx", "sadeli/Vtl.mdx"});
    systest::makeTree(root.path(), {"STARTUP.MDX"});

    // The copy in the root wins over the shared one, even though its letter case differs from the
    // name asked for and the shared one matches exactly.
    EXPECT_EQ(programFile("Startup.mdx"), root.path() + "/STARTUP.MDX");
    EXPECT_EQ(programFile("KONAKLIK.MDX"), share.path() + "/KONAKLIK.mdx");
    EXPECT_EQ(programFile("Sadeli/Vtl.mdx"), share.path() + "/sadeli/Vtl.mdx");
    // Found in neither place: the answer is the path in the root, where the file would be.
    EXPECT_EQ(programFile("VERSIYON.RTF"), root.path() + "/VERSIYON.RTF");
    EXPECT_EQ(DataRoot::file("startup.mdx"), root.path() + "/STARTUP.MDX");
}

TEST(DataRoot, NoRootNoFile)
{
    RootGuard guard;
    DataRoot::setPath(QString());
    // With no root set there is an error instead of a path that would land in whatever folder is
    // current.
    EXPECT_THROW(DataRoot::file("Startup.mdb"), SysError);
}

TEST(OwnerOnly, FilesAndFolders)
{
    ScratchDir dir;
    const QString f = dir.file("a/b/ayar.ini");
    ASSERT_TRUE(makeOwnerOnlyFolder(dir.file("a/b")));
    EXPECT_EQ(systest::mode(dir.file("a")), 0700);
    ASSERT_TRUE(createOwnerOnlyFile(f));
    EXPECT_EQ(systest::mode(f), 0600);
    testsupport::writeBytes(f, "icerik");
    EXPECT_TRUE(createOwnerOnlyFile(f));  // an existing file is left as it is
    EXPECT_EQ(testsupport::readBytes(f), "icerik");
    // Mode 0604, readable by others; applying owner-only has to take that last bit away.
    QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_TRUE(applyOwnerOnly(f));
    EXPECT_EQ(systest::mode(f), 0600);
    EXPECT_FALSE(applyOwnerOnly(dir.file("yok")));
    // Creating a file does not create its missing folder.
    EXPECT_FALSE(createOwnerOnlyFile(dir.file("yok/x")));
}

TEST(OwnerOnly, TemporaryFilesAreOwnAndRenamesNeverReplace)
{
    ScratchDir dir;
    const QString hedef = dir.file("Startup.mdb");
    // With the mask cleared nothing is taken off a new file's mode, so the 0600 seen below comes
    // from the helper itself. The mask is put back before the first ASSERT, which could leave the
    // test early.
    const mode_t eski = ::umask(0);
    const QString a = createOwnerOnlyTempFile(hedef);
    const QString b = createOwnerOnlyTempFile(hedef);
    ::umask(eski);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    // The temporary name is the full target path with an ending, so both lie in the same folder
    // and the rename stays on one file system.
    EXPECT_TRUE(a.startsWith(hedef + '.'));
    EXPECT_EQ(systest::mode(a), 0600);
    testsupport::writeBytes(a, "ilk");
    testsupport::writeBytes(b, "ikinci");
    EXPECT_TRUE(renameNoReplace(a, hedef));
    EXPECT_FALSE(renameNoReplace(b, hedef));  // another process's file stands
    EXPECT_EQ(testsupport::readBytes(hedef), "ilk");
    EXPECT_TRUE(QFileInfo::exists(b));
    // Unlike the rename, a content copy does overwrite the file that is there.
    EXPECT_TRUE(copyFileContent(hedef, b));
    EXPECT_EQ(testsupport::readBytes(b), "ilk");
    // Many copies without waiting, then one flush for them all.
    testsupport::writeBytes(b, "ikinci uzun");
    // Eleven bytes are overwritten by three, so the old tail must be cut off. The false leaves out
    // the wait for the disk, which the flush below makes up for.
    EXPECT_TRUE(copyFileContent(hedef, b, false));
    EXPECT_EQ(testsupport::readBytes(b), "ilk");
    EXPECT_TRUE(syncFileSystem(dir.file(".")));
    EXPECT_FALSE(syncFileSystem(dir.file("yok")));
    EXPECT_FALSE(copyFileContent(dir.file("yok"), b, false));
    EXPECT_TRUE(createOwnerOnlyTempFile(dir.file("yok/x")).isEmpty());
}

TEST(DataRoot, ARemovedRootIsNotMadeAgain)
{
    RootGuard guard;
    ScratchDir dir;
    const QString root = dir.file("kok");
    ASSERT_TRUE(makeOwnerOnlyFolder(root));
    DataRoot::setPath(root);
    EXPECT_EQ(makeFolder(root + "/1/Data"), root + "/1/Data");
    ASSERT_TRUE(QDir(root).removeRecursively());
    // With the root gone, nothing below it is made and the answer is empty; making every missing
    // level would quietly bring back an empty root.
    EXPECT_EQ(makeFolder(root + "/1/Data"), QString());
    EXPECT_EQ(makeFolder(root), QString());
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_EQ(makeFolder(dir.file("baska")), dir.file("baska"));  // outside the root: as ever
}
