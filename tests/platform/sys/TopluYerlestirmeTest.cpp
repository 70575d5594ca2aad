#include "platform/sys/TopluYerlestirme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/OwnerOnly.h"
#include "tests/platform/sys/SysTestHelpers.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Three targets, two of them there already, each with its new file and the
// copy of what it holds, as a restore prepares them.
struct Hazirlik {
    QTemporaryDir dir;
    QList<sys::PlacingStep> steps;
    Hazirlik()
    {
        for (const char* ad : {"A.MDB", "B.MDB", "C.MDB"}) {
            sys::PlacingStep s;
            s.target = dir.path() + u'/' + QString::fromLatin1(ad);
            s.incoming = sys::createOwnerOnlyTempFile(s.target);
            writeBytes(s.incoming, QByteArray("yeni ") + ad);
            if (qstrcmp(ad, "C.MDB") != 0) {
                writeBytes(s.target, QByteArray("eski ") + ad);
                s.previous = s.target + QStringLiteral(".ONCEKI");
                writeBytes(s.previous, QByteArray("eski ") + ad);
            }
            steps << s;
        }
    }
    ~Hazirlik() { sys::setPlacingHook({}); }
    QStringList files() const
    {
        QStringList l = QDir(dir.path()).entryList(QDir::Files);
        l.removeAll(QStringLiteral("YERLESTIRME.KILIT"));
        return l;
    }
};

TEST(TopluYerlestirme, AllTargetsTakeTheirNewFilesAndTheCopiesStay)
{
    Hazirlik h;
    const sys::PlacingReport r = sys::placeAllOrNone(h.dir.path(), h.steps);
    ASSERT_TRUE(r.completed) << r.problem.toStdString();
    for (const char* ad : {"A.MDB", "B.MDB", "C.MDB"})
        EXPECT_EQ(readBytes(h.dir.path() + u'/' + QString::fromLatin1(ad)), QByteArray("yeni ") + ad);
    EXPECT_EQ(h.files(), QStringList({"A.MDB", "A.MDB.ONCEKI", "B.MDB", "B.MDB.ONCEKI", "C.MDB"}));
}

// A rename that fails half way (the new file of the last step is gone) puts
// back every target already replaced: nothing of the placing stays.
TEST(TopluYerlestirme, ARenameThatFailsPutsEveryTargetBack)
{
    Hazirlik h;
    sys::setPlacingHook([&](int n) {
        if (n == 2) QFile::remove(h.steps[2].incoming);
    });
    const sys::PlacingReport r = sys::placeAllOrNone(h.dir.path(), h.steps);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.restored);
    EXPECT_EQ(r.problem, h.steps[2].target);
    EXPECT_EQ(readBytes(h.steps[0].target), QByteArray("eski A.MDB"));
    EXPECT_EQ(readBytes(h.steps[1].target), QByteArray("eski B.MDB"));
    EXPECT_EQ(h.files(), QStringList({"A.MDB", "B.MDB"}));
    EXPECT_FALSE(sys::placingJournalExists(h.dir.path()));
}

// The journal of a placing at work in a running process is left to it; one
// whose files can be neither placed nor put back stays for the next run.
TEST(TopluYerlestirme, AJournalAtWorkIsLeftAloneAndAHopelessOneStays)
{
    Hazirlik h;
    int durdu[2], devam[2];
    ASSERT_EQ(::pipe(durdu), 0);
    ASSERT_EQ(::pipe(devam), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        sys::setPlacingHook([&](int n) {
            if (n != 1) return;
            char c = 'y';
            [[maybe_unused]] ssize_t w = ::write(durdu[1], &c, 1);
            [[maybe_unused]] ssize_t r = ::read(devam[0], &c, 1);
            if (c == 'k') ::_exit(7);  // killed at the rename
        });
        ::_exit(sys::placeAllOrNone(h.dir.path(), h.steps).completed ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(durdu[0], &c, 1), 1);
    EXPECT_TRUE(sys::placingJournalExists(h.dir.path()));
    EXPECT_FALSE(sys::recoverPlacing(h.dir.path())) << "a placing at work is not taken over";
    EXPECT_EQ(readBytes(h.steps[0].target), QByteArray("yeni A.MDB"));
    EXPECT_EQ(readBytes(h.steps[1].target), QByteArray("eski B.MDB"));

    ASSERT_EQ(::write(devam[1], "k", 1), 1);
    int durum = 0;
    ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
    ASSERT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 7);
    for (int fd : {durdu[0], durdu[1], devam[0], devam[1]}) ::close(fd);

    // The new file of a waiting step is lost, and so is the copy of the
    // replaced target: neither way leads to a whole state.
    QFile::remove(h.steps[1].incoming);
    QFile::remove(h.steps[0].previous);
    const auto r = sys::recoverPlacing(h.dir.path());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->completed || r->restored);
    EXPECT_EQ(r->problem, h.steps[0].target);
    EXPECT_TRUE(sys::placingJournalExists(h.dir.path()));
}

}  // namespace
