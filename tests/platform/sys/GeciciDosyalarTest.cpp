#include "platform/sys/GeciciDosyalar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/sys/SysTestHelpers.h"

namespace {

using testsupport::writeBytes;

// The quiet time for the length of a scope.
struct QuietTime {
    explicit QuietTime(int seconds) : previous(sys::setTempQuietSeconds(seconds)) {}
    ~QuietTime() { sys::setTempQuietSeconds(previous); }
    int previous;
};

TEST(GeciciDosyalar, OnlyTheProgramsOwnTemporaryNamesAreRecognised)
{
    struct Case { const char* name; bool ours; };
    const Case cases[] = {
        {"KONAKLIK.MDB.aB3dE9.tmp", true},
        {"KONAKLIK.MDB.aB3dE9.tmp.lck", true},
        {"KONAKLIK.MDB.aB3dE9.tmp-journal", true},
        {"Startup.mdx.QwErTy.tmp.db-journal", true},
        {"KONAKLIK.MDB.20270301-093000.ONCEKI.XyZ123.tmp", true},
        {"KONAKLIK.MDB", false},
        {"KONAKLIK.MDB.lck", false},
        {"KONAKLIK.MDB-journal", false},
        {"notlar.tmp", false},
        {"KONAKLIK.MDB.aB3dE.tmp", false},
        {"KONAKLIK.MDB.aB3dE9.tmp.bak", false},
        {"KONAKLIK.MDB.20270301-093000.ONCEKI", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::isProgramTempName(QString::fromUtf8(c.name)), c.ours) << c.name;
}

// Left-over temporary files go with their lock and journal files; a file
// some process still has open, a group one of whose files is open, a file
// changed within the quiet time and every other name stay.
TEST(GeciciDosyalar, StaleTemporaryFilesGoAndFilesInUseStay)
{
    QTemporaryDir dir;
    const auto p = [&](const char* name) { return dir.path() + u'/' + QString::fromUtf8(name); };
    const char* stale[] = {"KONAKLIK.MDB.aB3dE9.tmp", "KONAKLIK.MDB.aB3dE9.tmp.lck", "KONAKLIK.MDB.aB3dE9.tmp-journal",
                           "ARSIV.MDB.Qq11Ww.tmp", "STARTUP.MDB.Zz22Xx.tmp-journal"};
    const char* open[] = {"ARSIV.MDB.Ee33Rr.tmp", "ARSIV.MDB.Ee33Rr.tmp.lck"};
    const char* held[] = {"KONAKLIK.MDB.Hh44Jj.tmp"};
    const char* others[] = {"KONAKLIK.MDB", "KONAKLIK.MDB.lck", "notlar.tmp", "KONAKLIK.MDB.20270301-093000.ONCEKI"};
    for (const char* name : stale) writeBytes(p(name), name);
    for (const char* name : others) writeBytes(p(name), name);
    for (const char* name : open) writeBytes(p(name), name);
    for (const char* name : held) writeBytes(p(name), name);

    QFile kept(p("ARSIV.MDB.Ee33Rr.tmp.lck"));  // a sidecar another run has open
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    sys::FileHold hold(p("KONAKLIK.MDB.Hh44Jj.tmp"));
    ASSERT_TRUE(hold.held());

    {
        // Just written: within the quiet time nothing goes.
        QuietTime q(3600);
        EXPECT_EQ(sys::removeStaleTempFiles(dir.path()), QStringList());
    }
    QuietTime q(0);
    QStringList expected;
    for (const char* name : stale) expected << QString::fromUtf8(name);
    expected.sort();
    EXPECT_EQ(sys::removeStaleTempFiles(dir.path()), expected);
    for (const char* name : stale) EXPECT_FALSE(QFile::exists(p(name))) << name;
    for (const char* name : open) EXPECT_TRUE(QFile::exists(p(name))) << name;
    for (const char* name : held) EXPECT_TRUE(QFile::exists(p(name))) << name;
    for (const char* name : others) EXPECT_TRUE(QFile::exists(p(name))) << name;

    // Once let go, they are left-overs too.
    kept.close();
    hold.release();
    EXPECT_EQ(sys::removeStaleTempFiles(dir.path()).size(), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

// A hold is seen from a process of its own too, and ends with the process.
TEST(GeciciDosyalar, AHoldIsSeenByOtherProcessesAndEndsWithItsProcess)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/.00000041.JPG.kaynak-00000123.x1.tmp");
    writeBytes(file, "photo");
    EXPECT_FALSE(sys::fileInUse(file, 0));
    int toChild[2], fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        sys::FileHold h(file);
        char c = h.held() ? 'y' : 'n';
        [[maybe_unused]] ssize_t w = ::write(fromChild[1], &c, 1);
        [[maybe_unused]] ssize_t r = ::read(toChild[0], &c, 1);  // until the parent has looked
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(fromChild[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_TRUE(sys::fileInUse(file, 0));
    ASSERT_EQ(::write(toChild[1], "x", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(sys::fileInUse(file, 0)) << "a process that ended holds nothing";
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
}

}  // namespace
