#include "platform/sys/GeciciDosyalar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <cstring>
#include <sys/stat.h>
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
        // A name that only ends in a line break after the program's form.
        {"GERIYUKLEME.~konaklik-123-4567~aB3dE9.tmp\n", false},
        {"GERIYUKLEME.~konaklik-123-4567~aB3dE9.tmp.lck\n", false},
        {"KONAKLIK.MDB.~konaklik-123-4567~aB3dE9.tmp-journal\n", false},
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

namespace {

// A process id that ran once and has ended.
pid_t endedProcess()
{
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    return gone;
}

// A child holding the lock file `path` until it is killed.
struct LockHolder {
    explicit LockHolder(const QString& path)
    {
        int p[2];
        if (::pipe(p) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            sys::FileHold h(path);
            [[maybe_unused]] ssize_t w = ::write(p[1], h.held() ? "y" : "n", 1);
            ::pause();
            ::_exit(0);
        }
        char c = 0;
        held = ::read(p[0], &c, 1) == 1 && c == 'y';
        ::close(p[0]);
        ::close(p[1]);
    }
    ~LockHolder()
    {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
    bool held = false;
};

}  // namespace

// The lock file of a work folder, offered alone (a maker killed between
// removing its folder and its lock leaves one at every such kill): it goes
// once its folder is gone and no one holds it. One whose folder is there
// goes with that folder; a held one stays; one that is a link or a FIFO is
// not the program's and is left alone, refused. A dead folder whose lock is
// such a file is judged by its maker and the quiet time: it goes (a restore's
// keeps the users' password hashes), the odd lock file stays.
TEST(GeciciDosyalar, AWorkFoldersLockFileGoesOnceItsFolderIsGone)
{
    QTemporaryDir dir;
    QTemporaryDir disari;
    const QString kok = dir.path();
    const QString hedef = disari.filePath(QStringLiteral("hedef.txt"));
    writeBytes(hedef, "dışarıda");
    const pid_t gone = endedProcess();
    const auto ad = [&](const char* r) { return QStringLiteral("GERIYUKLEME.~konaklik-%1-1~%2.tmp").arg(gone).arg(QLatin1String(r)); };
    const auto kilit = [&](const QString& a) { return a + QStringLiteral(".lck"); };
    const auto yol = [&](const QString& a) { return QFile::encodeName(kok + u'/' + a); };
    const auto var = [&](const QString& a) {
        struct stat st {};
        return ::lstat(yol(a).constData(), &st) == 0;
    };

    enum Kind { Plain, Held, Link, Fifo };
    struct Case {
        const char* what;
        const char* rnd;
        Kind lock;
        bool folder;          // the folder is there too
        int quiet;            // seconds
        bool offerFolder;     // offered as the folder (else as the lock file)
        sys::StaleFolder result;
        bool folderStays, lockStays;
    };
    const Case cases[] = {
        {"a lone lock, no one holds it", "AAAAA1", Plain, false, 0, false, sys::StaleFolder::Removed, false, false},
        {"a lone lock, held", "AAAAA2", Held, false, 0, false, sys::StaleFolder::Kept, false, true},
        {"a lone lock that is a link", "AAAAA3", Link, false, 0, false, sys::StaleFolder::Refused, false, true},
        {"a lone lock that is a FIFO", "AAAAA4", Fifo, false, 0, false, sys::StaleFolder::Refused, false, true},
        {"a lock offered while its folder is there", "AAAAA5", Plain, true, 0, false, sys::StaleFolder::Kept, true, true},
        {"a dead folder whose lock is a link", "AAAAA6", Link, true, 0, true, sys::StaleFolder::Removed, false, true},
        {"a dead folder whose lock is a FIFO", "AAAAA7", Fifo, true, 0, true, sys::StaleFolder::Removed, false, true},
        {"a fresh folder whose lock is a FIFO", "AAAAA8", Fifo, true, 600, true, sys::StaleFolder::Kept, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString a = ad(c.rnd);
        if (c.folder) systest::makeTree(kok + u'/' + a, {QStringLiteral("AC/Startup.mdb")});
        std::optional<LockHolder> tutan;
        switch (c.lock) {
        case Plain: writeBytes(kok + u'/' + kilit(a), {}); break;
        case Held:
            writeBytes(kok + u'/' + kilit(a), {});
            tutan.emplace(kok + u'/' + kilit(a));
            ASSERT_TRUE(tutan->held);
            break;
        case Link: ASSERT_EQ(::symlink(QFile::encodeName(hedef).constData(), yol(kilit(a)).constData()), 0); break;
        case Fifo: ASSERT_EQ(::mkfifo(yol(kilit(a)).constData(), 0600), 0); break;
        }
        const QuietTime q(c.quiet);
        EXPECT_EQ(sys::removeStaleTempFolder(kok, c.offerFolder ? a : kilit(a)), c.result);
        EXPECT_EQ(var(a), c.folderStays);
        EXPECT_EQ(var(kilit(a)), c.lockStays);
        EXPECT_EQ(testsupport::readBytes(hedef), QByteArray("dışarıda"));
    }
}

// A folder of work folders that is itself a link (YEDEK made a link to a
// folder elsewhere): nothing at its target is removed.
TEST(GeciciDosyalar, NothingIsRemovedThroughALinkedFolder)
{
    QTemporaryDir dir;
    QTemporaryDir disari;
    const pid_t gone = endedProcess();
    const QString ad = QStringLiteral("YEDEKLEME.~konaklik-%1-1~AbCdEf.tmp").arg(gone);
    systest::makeTree(disari.path() + u'/' + ad, {QStringLiteral("AC/KONAKLIK.MDB")});
    writeBytes(disari.path() + u'/' + ad + QStringLiteral(".lck"), {});
    const QString yedek = dir.filePath(QStringLiteral("YEDEK"));
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(yedek).constData()), 0);
    const QuietTime q(0);
    EXPECT_EQ(sys::removeStaleTempFolder(yedek, ad), sys::StaleFolder::Refused);
    EXPECT_EQ(sys::removeStaleTempFolder(yedek, ad + QStringLiteral(".lck")), sys::StaleFolder::Refused);
    EXPECT_TRUE(QFileInfo::exists(disari.path() + u'/' + ad + QStringLiteral("/AC/KONAKLIK.MDB")));
    EXPECT_TRUE(QFileInfo::exists(disari.path() + u'/' + ad + QStringLiteral(".lck")));
}

// A folder removed inside a root goes whole only when every level of it
// below the root is a plain folder: a level replaced by a link (a work
// folder swapped for a link to a folder elsewhere while its work ran) is
// refused and nothing at the link's target changes.
TEST(GeciciDosyalar, AFolderIsRemovedWithinTheRootOnlyThroughPlainFolders)
{
    QTemporaryDir dir;
    QTemporaryDir disari;
    const QString kok = dir.path();
    systest::makeTree(disari.path(), {QStringLiteral("AC/KONAKLIK.MDB"), QStringLiteral("baska.txt")});
    const auto bagla = [&](const QString& yol) {
        return ::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(yol).constData()) == 0;
    };
    systest::makeTree(kok, {QStringLiteral("1/Data/YEDEK/IS/AC/KONAKLIK.MDB"), QStringLiteral("1/Data/YEDEK/IS/TEMP.ZIP")});
    ASSERT_TRUE(bagla(kok + QStringLiteral("/1/Data/YEDEK/IS/AC/bag")));
    EXPECT_TRUE(sys::removeFolderWithin(kok, kok + QStringLiteral("/1/Data/YEDEK/IS")));
    EXPECT_FALSE(QFileInfo::exists(kok + QStringLiteral("/1/Data/YEDEK/IS")));
    EXPECT_TRUE(sys::removeFolderWithin(kok, kok + QStringLiteral("/1/Data/YEDEK/IS"))) << "gone already";

    ASSERT_TRUE(bagla(kok + QStringLiteral("/1/Data/YEDEK/IS")));
    ASSERT_TRUE(QDir().mkpath(kok + QStringLiteral("/2/Data")));
    ASSERT_TRUE(bagla(kok + QStringLiteral("/2/Data/YEDEK")));
    struct Case { const char* what; QString path; };
    const Case cases[] = {
        {"the folder a link", kok + QStringLiteral("/1/Data/YEDEK/IS")},
        {"a folder inside a link", kok + QStringLiteral("/1/Data/YEDEK/IS/AC")},
        {"a level above a link", kok + QStringLiteral("/2/Data/YEDEK/AC")},
        {"outside the root", disari.path() + QStringLiteral("/AC")},
        {"the root itself", kok},
        {"a way up", kok + QStringLiteral("/1/../../") + QFileInfo(disari.path()).fileName() + QStringLiteral("/AC")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(sys::removeFolderWithin(kok, c.path));
        EXPECT_TRUE(QFileInfo::exists(disari.path() + QStringLiteral("/AC/KONAKLIK.MDB")));
        EXPECT_TRUE(QFileInfo::exists(disari.path() + QStringLiteral("/baska.txt")));
    }
    EXPECT_TRUE(QFileInfo(kok + QStringLiteral("/1/Data/YEDEK/IS")).isSymLink());
}
