// Every save that replaces a file, on a disk that runs out of room while it
// writes: the save reports the failure, the old file keeps its bytes, a
// first save leaves no file at all, and no temporary file is left. Once by a
// write limit put on this process (the kernel stops the write part-way, as a
// full disk does), once on a small file system that is really full, once on
// one that has no file entry left (as a quota would: the file could still be
// written over in place, and must not be), and with names a save must not
// write through or trip over (needs the right to mount one).

#include "platform/grid/Grid.h"
#include "platform/grid/GridXlsx.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/LineFile.h"
#include "platform/report/Document.h"
#include "platform/report/Exporters.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/ZipArsiv.h"
#include "tests/support/DoluDisk.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

rpt::Document Pages()
{
    auto p = std::make_shared<rpt::page::Page>();
    p->sizeTw = QSizeF(11906, 16838);
    for (int i = 0; i < 300; ++i) {
        rpt::page::Text t;
        t.name = QStringLiteral("Satir%1").arg(i);
        t.box = QRectF(600, 600 + i * 50, 9000, 50);
        t.lines = {QStringLiteral("Öğrenci %1 — İzin dönüşü %2").arg(i).arg(i * 7919 % 1000)};
        t.lineHeight = 50;
        t.font = {QStringLiteral("Arial"), 8, false};
        p->items.push_back(t);
    }
    rpt::Document d;
    d.append(p);
    return d;
}

QString LongText()
{
    QString t;
    for (int i = 0; i < 200; ++i) t += QStringLiteral("Satır%1=değer %2\r\n").arg(i).arg(i * 31);
    return t;
}

// A folder outside the disk under test with one file that does not shrink
// when packed, and an archive of it: what a backup packs and a restore unpacks.
const QTemporaryDir& Kaynak()
{
    static QTemporaryDir dir;
    static const bool hazir = [] {
        QByteArray b(16 * 1024, Qt::Uninitialized);
        QRandomGenerator(42).fillRange(reinterpret_cast<quint32*>(b.data()), b.size() / 4);
        testsupport::writeBytes(dir.filePath(QStringLiteral("GERI.MDB")), b);
        return sys::zipFolder(dir.path(), QStringLiteral("GERI.MDB"), dir.filePath(QStringLiteral("yedek.zip"))).ok;
    }();
    EXPECT_TRUE(hazir);
    return dir;
}

struct Save {
    const char* name;
    const char* file;
    std::function<bool(const QString&)> write;   // true when the save says it succeeded
    bool anyName = true;   // writes a name of any allowed length (its own temporary names)
};

// A log line is added where the log stands: with no new file possible it
// may still go into an existing log (whole or not at all).
bool Appends(const Save& s) { return QString::fromLatin1(s.name) == QLatin1String("log line"); }

std::vector<Save> Saves()
{
    return {
        {"line file", "emailsmtp.ini", [](const QString& p) { return ini::writeText(p, LongText()); }},
        {"log line", "YEDEK_AC.LOG", [](const QString& p) { return ini::appendLine(p, LongText()); }},
        {"ini value", "linux.conf",
         [](const QString& p) { return ini::writeValue(p, u"Ayarlar", u"Uzun", QString(3000, u'x')); }},
        {"owner-only file", "00000012.JPG",
         [](const QString& p) { return sys::writeOwnerOnlyFile(p, QByteArray(5000, 'j')).isEmpty(); }},
        {"pdf", "rapor.pdf", [](const QString& p) { return rpt::writePdf(Pages(), p).isEmpty(); }, false},
        {"word", "rapor.doc", [](const QString& p) { return rpt::writeRtf(Pages(), p).isEmpty(); }},
        {"excel report", "rapor.xlsx", [](const QString& p) { return rpt::writeXlsx(Pages(), p).isEmpty(); }},
        {"page document", "sayfalar.rpd", [](const QString& p) { return Pages().save(p); }, false},
        {"backup archive", "YEDEK.ZIP",
         [](const QString& p) { return sys::zipFolder(Kaynak().path(), QStringLiteral("GERI.MDB"), p).ok; }, false},
        {"restored file", "GERI.MDB",
         [](const QString& p) {
             return sys::unzipTo(Kaynak().filePath(QStringLiteral("yedek.zip")), QFileInfo(p).path()).ok;
         }},
        {"excel grid", "liste.xlsx",
         [](const QString& p) {
             grid::Grid g;
             g.setMaxCols(3);
             g.setMaxRows(300);
             for (int r = 1; r <= 300; ++r)
                 for (int c = 1; c <= 3; ++c) g.setText(r, c, QStringLiteral("Hücre %1/%2 İğdır").arg(r).arg(c));
             return grid::exportXlsx(g, p, QStringLiteral("Liste"));
         }},
    };
}

const QByteArray kOld = "[Ayarlar]\r\nSunucu=smtp.okul.k12.tr\r\nSifre=gizli\r\n";

ino_t Inode(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The save on a disk without room: it fails and leaves the folder as it was,
// the old file with its bytes (not written over in place either) and, for a
// first save, no file at all.
void CheckRefused(const Save& s, const QString& folder, const std::function<void()>& fill,
                  const std::function<void()>& unfill, bool onlyFirst = false)
{
    const QString path = folder + u'/' + QString::fromLatin1(s.file);
    for (const bool first : {true, false}) {
        if (!first && onlyFirst) continue;
        const std::string name = std::string(s.name) + (first ? " (first save)" : "");
        if (!first) {
            testsupport::writeBytes(path, kOld);
            sys::applyOwnerOnly(path);
        }
        const ino_t inode = Inode(path);
        const QStringList before = Entries(folder);
        fill();
        const bool ok = s.write(path);
        unfill();
        EXPECT_FALSE(ok) << name;
        EXPECT_EQ(Entries(folder), before) << name;
        if (!first) {
            EXPECT_EQ(testsupport::readBytes(path), kOld) << name;
            EXPECT_EQ(Inode(path), inode) << name;
        }
        // With room again the same save goes through.
        EXPECT_TRUE(s.write(path)) << name;
        EXPECT_TRUE(QFileInfo(path).isFile()) << name;
        EXPECT_NE(testsupport::readBytes(path), kOld) << name;
        QFile::remove(path);
    }
}

}  // namespace

TEST(FullDisk, WriteStoppedPartWayLeavesTheOldFile)
{
    Kaynak();   // made while there is room
    testsupport::ScratchDir dir;
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    for (const Save& s : Saves()) {
        CheckRefused(
            s, dir.path(),
            [&] {
                rlimit small = old;
                small.rlim_cur = 1024;
                ::setrlimit(RLIMIT_FSIZE, &small);
            },
            [&] { ::setrlimit(RLIMIT_FSIZE, &old); });
    }
    std::signal(SIGXFSZ, oldSignal);
}

TEST(FullDisk, FullFileSystemLeavesTheOldFile)
{
    Kaynak();   // made while there is room
    testsupport::ScratchDir dir;
    const testsupport::DoluDisk disk(dir.file(QStringLiteral("dolu")));
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    for (const Save& s : Saves())
        CheckRefused(s, disk.yol(), [&] { disk.doldur(); }, [&] { disk.bosalt(); });
}

// No file entry left, as under a quota: a file could still be written over
// where it stands, where a stop half way would leave it half written. Every
// save refuses instead.
TEST(FullDisk, NoNewFileMeansNoWriteInPlace)
{
    Kaynak();   // made while there is room
    testsupport::ScratchDir dir;
    const testsupport::DoluDisk disk(dir.file(QStringLiteral("dolu")), "size=4m,nr_inodes=64,mode=0700");
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    for (const Save& s : Saves())
        CheckRefused(s, disk.yol(), [&] { disk.girisleriDoldur(); }, [&] { disk.bosalt(); }, Appends(s));
}

// A name so long that the temporary infix would not fit: the saves that
// make their own temporary names still go through one (the file gets a new
// inode: it was not written over in place) and leave no temporary file.
TEST(FullDisk, ALongNameIsStillSavedThroughATemporaryFile)
{
    Kaynak();
    testsupport::ScratchDir dir;
    for (const Save& s : Saves()) {
        if (!s.anyName) continue;
        const QString ext = QFileInfo(QString::fromLatin1(s.file)).suffix();
        const QString path = dir.file(QString(250 - ext.size(), u'a') + u'.' + ext);
        if (QString::fromLatin1(s.name) == QLatin1String("restored file")) continue;  // the archive names it
        testsupport::writeBytes(path, kOld);
        const ino_t inode = Inode(path);
        ASSERT_NE(inode, ino_t(0));
        EXPECT_TRUE(s.write(path)) << s.name;
        EXPECT_NE(testsupport::readBytes(path), kOld) << s.name;
        if (!Appends(s)) {
            EXPECT_NE(Inode(path), inode) << s.name;
        }
        EXPECT_EQ(Entries(dir.path()), QStringList{QFileInfo(path).fileName()}) << s.name;
        QFile::remove(path);
    }
}

// Where the folder lets no new file be made (no write right), a file the
// user may write is still saved, in place, for the line and INI files whose
// permissions are the user's; the owner-only writer refuses. Run as a user
// without root's rights, in a child process.
TEST(FullDisk, AFolderWithoutWriteRightIsWrittenInPlace)
{
    testsupport::ScratchDir dir;
    const QString folder = dir.file(QStringLiteral("kilitli"));
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(folder));
    const QString ini = folder + QStringLiteral("/linux.conf");
    const QString own = folder + QStringLiteral("/00000012.JPG");
    testsupport::writeBytes(ini, kOld);
    testsupport::writeBytes(own, kOld);
    const ino_t inode = Inode(ini);
    const uid_t nobody = 65534;
    if (::geteuid() == 0) {
        for (const QString& p : {dir.path(), folder, ini, own})
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), nobody, nobody), 0);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(2);
        const bool inPlace = ini::writeValue(ini, u"Ayarlar", u"Yeni", u"1");
        const bool ownerOnly = sys::writeOwnerOnlyFile(own, "yeni").isEmpty();
        ::_exit(inPlace && !ownerOnly ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(testsupport::readBytes(ini).contains("Yeni=1"));
    EXPECT_EQ(Inode(ini), inode);
    EXPECT_EQ(testsupport::readBytes(own), kOld);
    EXPECT_EQ(Entries(folder), (QStringList{QStringLiteral("00000012.JPG"), QStringLiteral("linux.conf")}));
}

// A save never writes through a link: the file the link points to (here
// out of the folder) keeps its bytes, and the link stays a link.
TEST(FullDisk, ALinkIsRefusedNotFollowed)
{
    Kaynak();
    testsupport::ScratchDir dir;
    testsupport::ScratchDir outside;
    for (const Save& s : Saves()) {
        const QString target = outside.file(QString::fromLatin1(s.file));
        const QString path = dir.file(QString::fromLatin1(s.file));
        testsupport::writeBytes(target, kOld);
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
        EXPECT_FALSE(s.write(path)) << s.name;
        EXPECT_EQ(testsupport::readBytes(target), kOld) << s.name;
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << s.name;
        EXPECT_EQ(Entries(dir.path()), QStringList{QFileInfo(path).fileName()}) << s.name;
        EXPECT_EQ(Entries(outside.path()), QStringList{QFileInfo(target).fileName()}) << s.name;
        QFile::remove(path);
        QFile::remove(target);
    }
}

namespace {

// What each writer tells on a full disk, for the message the user sees.
struct Told {
    const char* name;
    const char* file;
    std::function<QString(const QString&)> write;   // the failure text ("" when it succeeded)
};

std::vector<Told> Tellers()
{
    return {
        {"owner-only file", "00000012.JPG",
         [](const QString& p) { return sys::writeOwnerOnlyFile(p, QByteArray(5000, 'j')); }},
        {"pdf", "rapor.pdf", [](const QString& p) { return rpt::writePdf(Pages(), p); }},
        {"word", "rapor.doc", [](const QString& p) { return rpt::writeRtf(Pages(), p); }},
        {"excel report", "rapor.xlsx", [](const QString& p) { return rpt::writeXlsx(Pages(), p); }},
        {"backup archive", "YEDEK.ZIP",
         [](const QString& p) { return sys::zipFolder(Kaynak().path(), QStringLiteral("GERI.MDB"), p).error; }},
        {"backup volumes", "YEDEK.ZIP",
         [](const QString& p) {
             return sys::splitVolumes(Kaynak().filePath(QStringLiteral("yedek.zip")), p, 8000).error;
         }},
        {"restored file", "GERI.MDB",
         [](const QString& p) {
             // Past the check of the free space, to the write that fails.
             sys::ZipLimits roomy;
             roomy.freeSpace = qint64(1) << 30;
             return sys::unzipTo(Kaynak().filePath(QStringLiteral("yedek.zip")), QFileInfo(p).path(), {}, {}, roomy)
                 .error;
         }},
        {"joined volumes", "TEMP.ZIP",
         [](const QString& p) { return sys::joinVolumes({Kaynak().filePath(QStringLiteral("yedek.zip"))}, p).error; }},
        {"excel grid", "liste.xlsx",
         [](const QString& p) {
             grid::Grid g;
             g.setMaxCols(3);
             g.setMaxRows(300);
             for (int r = 1; r <= 300; ++r)
                 for (int c = 1; c <= 3; ++c) g.setText(r, c, QStringLiteral("Hücre %1/%2 İğdır").arg(r).arg(c));
             QString error;
             grid::exportXlsx(g, p, QStringLiteral("Liste"), &error);
             return error;
         }},
    };
}

// The failure is told with its cause in Turkish; the system's and the
// libraries' own texts never reach the user. Where the text is a whole
// message (archives, the grid export) it names the file too.
void CheckTold(const QString& folder, const std::function<void()>& fill, const std::function<void()>& unfill,
               const QString& cause)
{
    sys::makeOwnerOnlyFolder(folder);
    for (const Told& t : Tellers()) {
        const QString path = folder + u'/' + QString::fromLatin1(t.file);
        fill();
        const QString text = t.write(path);
        unfill();
        EXPECT_TRUE(text.contains(cause)) << t.name << ": " << text.toStdString();
        for (const char* raw : {"No space", "ZIP_", "File too large", "Error", "error"})
            EXPECT_FALSE(text.contains(QLatin1String(raw))) << t.name << ": " << text.toStdString();
        const QString name = QString::fromLatin1(t.name);
        if (name.contains(QLatin1String("backup")) || name.contains(QLatin1String("grid"))
            || name.contains(QLatin1String("restored")) || name.contains(QLatin1String("joined"))) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(t.file))) << t.name << ": " << text.toStdString();
        }
        QDir(folder).removeRecursively();
        sys::makeOwnerOnlyFolder(folder);
    }
}

}  // namespace

TEST(FullDisk, FailuresAreToldInTurkishWithTheirCause)
{
    Kaynak();
    {
        testsupport::ScratchDir dir;
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        CheckTold(
            dir.file(QStringLiteral("sinirli")),
            [&] {
                rlimit small = old;
                small.rlim_cur = 1024;
                ::setrlimit(RLIMIT_FSIZE, &small);
            },
            [&] { ::setrlimit(RLIMIT_FSIZE, &old); }, sys::hataNedeni(EFBIG));
        std::signal(SIGXFSZ, oldSignal);
    }
    testsupport::ScratchDir dir;
    const testsupport::DoluDisk disk(dir.file(QStringLiteral("dolu")));
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    const QString folder = disk.yol() + QStringLiteral("/klasor");
    sys::makeOwnerOnlyFolder(folder);
    CheckTold(folder, [&] { disk.doldur(); }, [&] { disk.bosalt(); }, sys::hataNedeni(ENOSPC));
}
