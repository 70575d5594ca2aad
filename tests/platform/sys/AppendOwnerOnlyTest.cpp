// Appends to a log while another copy appends too, on a disk that fills
// mid-line. The write of the file under test is stood in for here (this
// test is a program of its own for that): it writes part of the line, lets
// the other copy run, then reports the disk full.

#include "platform/sys/OwnerOnly.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tests/support/TestSupport.h"

namespace {

using WriteFn = ssize_t (*)(int, const void*, size_t);

WriteFn realWrite()
{
    static const WriteFn fn = reinterpret_cast<WriteFn>(::dlsym(RTLD_NEXT, "write"));
    return fn;
}

// The file whose writes fail (its inode), the thread they fail on, and what
// runs once part of the first write is in.
std::atomic<ino_t> failingIno{0};
std::atomic<bool> partWritten{false};
std::thread::id failingThread;
std::function<void()> meanwhile;

bool failsHere(int fd)
{
    if (failingIno.load() == 0 || std::this_thread::get_id() != failingThread) return false;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_ino == failingIno.load();
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size)
{
    if (!failsHere(fd)) return realWrite()(fd, buffer, size);
    if (partWritten.exchange(true) || size < 2) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t n = realWrite()(fd, buffer, size / 2);
    if (meanwhile) meanwhile();
    return n;
}

// A line that fills the disk half way is taken back, and the line another
// copy appended meanwhile stays whole: the take-back never cuts it.
TEST(AppendOwnerOnly, ATakenBackLineLeavesAnotherCopysLineWhole)
{
    QTemporaryDir tmp;
    const QString log = tmp.path() + QStringLiteral("/YEDEK_AC.LOG");
    testsupport::writeBytes(log, "ilk satir\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &st), 0);

    std::thread other;
    QString otherWhy = QStringLiteral("-");
    meanwhile = [&] {
        other = std::thread([&] { otherWhy = sys::appendOwnerOnly(log, "ikinci kopya\n"); });
        // Long enough for the other copy's line to get in, were it let in.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    failingThread = std::this_thread::get_id();
    failingIno = st.st_ino;
    const QByteArray line = QByteArray("(16.12.2026 10:00:00) ") + QByteArray(200, 'x') + '\n';
    const QString why = sys::appendOwnerOnly(log, line);
    failingIno = 0;
    ASSERT_TRUE(other.joinable()) << "the fault was not met";
    other.join();
    meanwhile = {};

    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(otherWhy.isEmpty()) << otherWhy.toStdString();
    EXPECT_EQ(testsupport::readBytes(log), QByteArray("ilk satir\nikinci kopya\n"));
}
