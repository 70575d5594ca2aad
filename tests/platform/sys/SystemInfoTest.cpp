#include "platform/sys/SystemInfo.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace sys;

namespace {

// Shuts this (forked, single-threaded) process into `folder` as its root,
// as a plain chroot is: the proc file system is there, so a mount table can
// be read, but it has no entry for "/" because `folder` is no mount point.
// The proc mount lives in a mount namespace of this process alone and goes
// with it. Needs root.
bool enterChroot(const QString& folder)
{
    const QByteArray root = QFile::encodeName(folder);
    const QByteArray proc = root + "/proc";
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mkdir(proc.constData(), 0700) == 0 && ::mount("proc", proc.constData(), "proc", 0, nullptr) == 0
        && ::chroot(root.constData()) == 0 && ::chdir("/") == 0;
}

}  // namespace

// In a chroot the mount table names no file system for "/": the free space
// is still known.
TEST(SystemInfo, FreeSpaceInAChroot)
{
    if (::geteuid() != 0) GTEST_SKIP() << "making a chroot needs root";
    testsupport::ScratchDir dir;
    const qint64 outside = freeDiskSpace(dir.path());
    ASSERT_GT(outside, 0);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(20);
        qint64 answer[2] = {-2, -2};  // -2: could not enter the chroot
        if (enterChroot(dir.path())) {
            answer[0] = freeDiskSpace(QStringLiteral("/"));
            answer[1] = freeDiskSpace(QStringLiteral("/henuz/yok"));
        }
        const bool ok = ::write(fds[1], answer, sizeof answer) == ssize_t(sizeof answer);
        ::_exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    qint64 answer[2] = {-3, -3};
    const ssize_t got = ::read(fds[0], answer, sizeof answer);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_EQ(got, ssize_t(sizeof answer));
    if (answer[0] == -2) GTEST_SKIP() << "no chroot with its own proc mount here (a restricted container?)";
    EXPECT_GT(answer[0], 0);
    EXPECT_GT(answer[1], 0);  // counted from "/"
    // The same file system as seen from outside, give or take what other
    // programs wrote meanwhile.
    const qint64 slack = std::max<qint64>(qint64(1) << 30, outside / 10);
    EXPECT_LT(std::abs(answer[0] - outside), slack);
}
