#include "platform/sys/GeciciDosyalar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/OwnerOnly.h"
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
        {"KONAKLIK.MDB.~konaklik-123-4567~aB3dE9.tmp", true},
        {"KONAKLIK.MDB.~konaklik-123-4567~aB3dE9.tmp.lck", true},
        {"KONAKLIK.MDB.~konaklik-123-4567~aB3dE9.tmp-journal", true},
        {"Startup.mdx.~konaklik-1-2~QwErTy.tmp.db-journal", true},
        {"KONAKLIK.MDB.20270301-093000.ONCEKI.~konaklik-9-9~XyZ123.tmp", true},
        {"KONAKLIK.MDB", false},
        {"KONAKLIK.MDB.lck", false},
        {"KONAKLIK.MDB-journal", false},
        {"notlar.tmp", false},
        // A user's files that only look like temporary files.
        {"notlar.ABC123.tmp", false},
        {"ogrenci.listes.tmp", false},
        {"KONAKLIK.MDB.aB3dE9.tmp", false},
        {"KONAKLIK.MDB.~konaklik-123~aB3dE9.tmp", false},
        {"KONAKLIK.MDB.~konaklik-1-2~aB3dE.tmp", false},
        {"KONAKLIK.MDB.~konaklik-1-2~aB3dE9.tmp.bak", false},
        {"KONAKLIK.MDB.20270301-093000.ONCEKI", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::isProgramTempName(QString::fromUtf8(c.name)), c.ours) << c.name;
    // What the program makes is its own.
    const QString made = QFileInfo(sys::tempFileTemplate(QStringLiteral("/x/KONAKLIK.MDB"))).fileName()
                             .replace(QStringLiteral("XXXXXX"), QStringLiteral("Ab12Cd"));
    EXPECT_TRUE(sys::isProgramTempName(made)) << made.toStdString();
    EXPECT_TRUE(sys::isProgramTempName(QFileInfo(sys::newTempName(QStringLiteral("/x/.00000041.JPG"))).fileName()));
}

// Left-over temporary files go with their lock and journal files; a file
// some process still has open, a group one of whose files is open, a file
// changed within the quiet time and every other name stay.
TEST(GeciciDosyalar, StaleTemporaryFilesGoAndFilesInUseStay)
{
    QTemporaryDir dir;
    const auto p = [&](const char* name) { return dir.path() + u'/' + QString::fromUtf8(name); };
    // Process 0 never makes a file: these makers have ended.
    const char* stale[] = {"KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp", "KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp.lck",
                           "KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp-journal", "ARSIV.MDB.~konaklik-0-0~Qq11Ww.tmp",
                           "STARTUP.MDB.~konaklik-0-0~Zz22Xx.tmp-journal"};
    const char* open[] = {"ARSIV.MDB.~konaklik-0-0~Ee33Rr.tmp", "ARSIV.MDB.~konaklik-0-0~Ee33Rr.tmp.lck"};
    const char* held[] = {"KONAKLIK.MDB.~konaklik-0-0~Hh44Jj.tmp"};
    const char* others[] = {"KONAKLIK.MDB", "KONAKLIK.MDB.lck", "notlar.tmp", "KONAKLIK.MDB.20270301-093000.ONCEKI",
                            "notlar.ABC123.tmp", "ogrenci.listes.tmp", "KONAKLIK.MDB.aB3dE9.tmp"};
    for (const char* name : stale) writeBytes(p(name), name);
    for (const char* name : others) writeBytes(p(name), name);
    for (const char* name : open) writeBytes(p(name), name);
    for (const char* name : held) writeBytes(p(name), name);

    QFile kept(p("ARSIV.MDB.~konaklik-0-0~Ee33Rr.tmp.lck"));  // a sidecar another run has open
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    sys::FileHold hold(p("KONAKLIK.MDB.~konaklik-0-0~Hh44Jj.tmp"));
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 7);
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

// A temporary file is its maker's for as long as the maker runs, however
// old it is (a restore left on a suspended laptop between writing a copy and
// renaming it): a clean-up of another process with no quiet time at all
// leaves it. Once the maker has ended it is a left-over.
TEST(GeciciDosyalar, AFileOfARunningMakerStaysWhateverItsAge)
{
    QTemporaryDir dir;
    QuietTime q(0);
    int toChild[2], fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const QString made = sys::createOwnerOnlyTempFile(dir.path() + QStringLiteral("/KONAKLIK.MDB"));
        const QByteArray name = QFile::encodeName(QFileInfo(made).fileName()) + '\n';
        [[maybe_unused]] ssize_t w = ::write(fromChild[1], name.constData(), size_t(name.size()));
        char c;
        [[maybe_unused]] ssize_t r = ::read(toChild[0], &c, 1);  // until the parent has looked
        ::_exit(0);
    }
    char buffer[512] = {};
    ASSERT_GT(::read(fromChild[0], buffer, sizeof buffer - 1), 0);
    const QString name = QString::fromUtf8(buffer).trimmed();
    const QString path = dir.path() + u'/' + name;
    ASSERT_TRUE(sys::isProgramTempName(name)) << name.toStdString();
    // An hour old, closed, unlocked: only its maker keeps it.
    const struct timeval old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), old), 0);
    EXPECT_TRUE(sys::tempMakerRunning(name));
    EXPECT_EQ(sys::removeStaleTempFiles(dir.path()), QStringList());
    EXPECT_TRUE(QFile::exists(path));

    ASSERT_EQ(::write(toChild[1], "x", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(sys::tempMakerRunning(name));
    EXPECT_EQ(sys::removeStaleTempFiles(dir.path()), QStringList{name});
    EXPECT_FALSE(QFile::exists(path));
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
}

}  // namespace

namespace {

// A work folder goes with everything in it only when it bears the
// program's temporary name and its maker has ended; a running maker's
// folder, a user's folder of a look-alike name and a link of a stopped
// maker's name stay, and a link inside goes as a link, never what it
// points to.
TEST(GeciciDosyalar, AStoppedMakersWorkFolderGoesAndNothingElse)
{
    QTemporaryDir dir;
    QTemporaryDir disari;
    writeBytes(disari.filePath(QStringLiteral("baska.txt")), "başkasının");
    const QString kok = dir.path();
    // Made by a process that has ended.
    QString durmus;
    {
        int yol[2];
        ASSERT_EQ(::pipe(yol), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const QByteArray ad = QFile::encodeName(sys::createOwnerOnlyTempFolder(kok + QStringLiteral("/YEDEKLEME")));
            [[maybe_unused]] ssize_t w = ::write(yol[1], ad.constData(), size_t(ad.size()));
            ::_exit(0);
        }
        ::close(yol[1]);
        char b[4096];
        const ssize_t n = ::read(yol[0], b, sizeof b);
        ::close(yol[0]);
        ::waitpid(pid, nullptr, 0);
        ASSERT_GT(n, 0);
        durmus = QFileInfo(QFile::decodeName(QByteArray(b, int(n)))).fileName();
    }
    systest::makeTree(kok + u'/' + durmus, {QStringLiteral("AC/KONAKLIK.MDB"), QStringLiteral("TEMP.ZIP")});
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(),
                        QFile::encodeName(kok + u'/' + durmus + QStringLiteral("/AC/bag")).constData()),
              0);
    const QString suren = QFileInfo(sys::createOwnerOnlyTempFolder(kok + QStringLiteral("/GERIYUKLEME"))).fileName();
    ASSERT_FALSE(suren.isEmpty());
    EXPECT_EQ(systest::mode(kok + u'/' + suren), 0700);
    const QString bag = QStringLiteral("GERIYUKLEME.~konaklik-999999-1~AbCdEf.tmp");
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(kok + u'/' + bag).constData()), 0);
    systest::makeTree(kok, {QStringLiteral("YEDEKLEME-OCAK24/KON12025-2026.ZIP"),
                            QStringLiteral("GERIYUKLEME-EYLUL1/KON12025-2026.ZIP")});

    EXPECT_EQ(sys::removeStaleTempFolder(kok, QStringLiteral("YEDEKLEME-OCAK24")), sys::StaleFolder::Kept);
    EXPECT_EQ(sys::removeStaleTempFolder(kok, QStringLiteral("GERIYUKLEME-EYLUL1")), sys::StaleFolder::Kept);
    EXPECT_EQ(sys::removeStaleTempFolder(kok, suren), sys::StaleFolder::Kept);
    EXPECT_EQ(sys::removeStaleTempFolder(kok, bag), sys::StaleFolder::Refused);
    EXPECT_EQ(sys::removeStaleTempFolder(kok, durmus), sys::StaleFolder::Removed);

    QStringList kalan = QDir(kok).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QStringList beklenen{bag, suren, QStringLiteral("GERIYUKLEME-EYLUL1"), QStringLiteral("YEDEKLEME-OCAK24")};
    kalan.sort();
    beklenen.sort();
    EXPECT_EQ(kalan, beklenen);
    EXPECT_TRUE(QFileInfo(kok + u'/' + bag).isSymLink());
    EXPECT_EQ(QDir(disari.path()).entryList(QDir::Files), QStringList{QStringLiteral("baska.txt")});
}

// A name too long for the temporary infix still gets a temporary name of the
// program's own beside it, a valid file name.
TEST(GeciciDosyalar, ALongNameGetsAShortenedTemporaryName)
{
    QTemporaryDir dir;
    const QString uzun = dir.filePath(QString(120, QChar(u'ş')) + QStringLiteral(".ini"));  // 244 bytes
    const QString gecici = sys::createOwnerOnlyTempFile(uzun);
    ASSERT_FALSE(gecici.isEmpty()) << std::strerror(errno);
    EXPECT_TRUE(sys::isProgramTempName(QFileInfo(gecici).fileName()));
    EXPECT_LE(QFile::encodeName(QFileInfo(gecici).fileName()).size(), 255);
    EXPECT_EQ(QFileInfo(gecici).path(), dir.path());
    EXPECT_EQ(systest::mode(gecici), 0600);
}

}  // namespace

// A work folder made held is its maker's for as long as the hold lives,
// whatever this computer's process list says (the maker may run on another
// computer that shares the folder: its process id means nothing here).
// Once no one holds it, it goes, with its lock file.
TEST(GeciciDosyalar, AHeldWorkFolderIsJudgedByItsLockNotByTheProcessList)
{
    QTemporaryDir dir;
    const QString kok = dir.path();
    // Held by a process of "another computer": a child that holds the lock
    // of a folder whose name carries a process id not running here.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const QString ad = QStringLiteral("GERIYUKLEME.~konaklik-%1-1~AbCdEf.tmp").arg(gone);
    ASSERT_FALSE(sys::tempMakerRunning(ad));
    ASSERT_TRUE(QDir(kok).mkdir(ad));
    systest::makeTree(kok + u'/' + ad, {QStringLiteral("AC/KONAKLIK.MDB")});
    writeBytes(kok + u'/' + ad + QStringLiteral(".lck"), {});
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t tutan = ::fork();
    ASSERT_GE(tutan, 0);
    if (tutan == 0) {
        sys::FileHold h(kok + u'/' + ad + QStringLiteral(".lck"));
        [[maybe_unused]] ssize_t w = ::write(p[1], h.held() ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(p[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(sys::removeStaleTempFolder(kok, ad), sys::StaleFolder::Kept);
    EXPECT_TRUE(QFileInfo::exists(kok + u'/' + ad + QStringLiteral("/AC/KONAKLIK.MDB")));
    ::kill(tutan, SIGKILL);
    ::waitpid(tutan, nullptr, 0);
    ::close(p[0]);
    ::close(p[1]);
    EXPECT_EQ(sys::removeStaleTempFolder(kok, ad), sys::StaleFolder::Removed);
    EXPECT_EQ(QDir(kok).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The program makes its work folders held: kept while the hold lives (this
// process's own included), gone once it is let go.
TEST(GeciciDosyalar, AWorkFolderIsMadeHeld)
{
    QTemporaryDir dir;
    const QString kok = dir.path();
    sys::FileHold hold;
    const QString yeni = sys::createHeldWorkFolder(kok + QStringLiteral("/YEDEKLEME"), &hold);
    ASSERT_FALSE(yeni.isEmpty());
    EXPECT_EQ(systest::mode(yeni), 0700);
    EXPECT_TRUE(hold.held());
    const QString yeniAd = QFileInfo(yeni).fileName();
    EXPECT_EQ(sys::removeStaleTempFolder(kok, yeniAd), sys::StaleFolder::Kept);
    hold.release();
    EXPECT_EQ(sys::removeStaleTempFolder(kok, yeniAd), sys::StaleFolder::Removed);
    EXPECT_FALSE(QFileInfo::exists(yeni + QStringLiteral(".lck")));
}
