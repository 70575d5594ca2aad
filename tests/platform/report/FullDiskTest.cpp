// Every save that replaces a file, on a disk that runs out of room while it
// writes: the save reports the failure, the old file keeps its bytes and no
// temporary file is left. Once by a write limit put on this process (the
// kernel stops the write part-way, as a full disk does), once on a small
// file system that is really full (needs the right to mount one).

#include "platform/grid/Grid.h"
#include "platform/grid/GridXlsx.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/LineFile.h"
#include "platform/report/Document.h"
#include "platform/report/Exporters.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/ZipArsiv.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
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
};

std::vector<Save> Saves()
{
    return {
        {"line file", "emailsmtp.ini", [](const QString& p) { return ini::writeText(p, LongText()); }},
        {"ini value", "linux.conf",
         [](const QString& p) { return ini::writeValue(p, u"Ayarlar", u"Uzun", QString(3000, u'x')); }},
        {"owner-only file", "00000012.JPG",
         [](const QString& p) { return sys::writeOwnerOnlyFile(p, QByteArray(5000, 'j')).isEmpty(); }},
        {"pdf", "rapor.pdf", [](const QString& p) { return rpt::writePdf(Pages(), p).isEmpty(); }},
        {"word", "rapor.doc", [](const QString& p) { return rpt::writeRtf(Pages(), p).isEmpty(); }},
        {"excel report", "rapor.xlsx", [](const QString& p) { return rpt::writeXlsx(Pages(), p).isEmpty(); }},
        {"page document", "sayfalar.rpd", [](const QString& p) { return Pages().save(p); }},
        {"backup archive", "YEDEK.ZIP",
         [](const QString& p) { return sys::zipFolder(Kaynak().path(), QStringLiteral("GERI.MDB"), p).ok; }},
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

// The save on a disk without room: it fails and leaves the folder as it was.
void CheckRefused(const Save& s, const QString& folder, const std::function<void()>& fill,
                  const std::function<void()>& unfill)
{
    const QString path = folder + u'/' + QString::fromLatin1(s.file);
    testsupport::writeBytes(path, kOld);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    fill();
    const bool ok = s.write(path);
    unfill();
    EXPECT_FALSE(ok) << s.name;
    EXPECT_EQ(testsupport::readBytes(path), kOld) << s.name;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before) << s.name;
    // With room again the same save goes through.
    EXPECT_TRUE(s.write(path)) << s.name;
    EXPECT_NE(testsupport::readBytes(path), kOld) << s.name;
    QFile::remove(path);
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
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    Kaynak();   // made while there is room
    testsupport::ScratchDir dir;
    const QString mnt = dir.file(QStringLiteral("dolu"));
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(mnt));
    if (::mount("tmpfs", QFile::encodeName(mnt).constData(), "tmpfs", 0, "size=256k,mode=0700") != 0)
        GTEST_SKIP() << "no tmpfs mount allowed here: " << std::strerror(errno);
    const QString filler = mnt + QStringLiteral("/.dolgu");
    for (const Save& s : Saves()) {
        CheckRefused(
            s, mnt,
            [&] {
                QFile f(filler);
                if (!f.open(QIODevice::WriteOnly)) return;
                const QByteArray block(4096, 'd');
                while (f.write(block) == block.size() && f.flush()) {}
            },
            [&] { QFile::remove(filler); });
    }
    ::umount2(QFile::encodeName(mnt).constData(), MNT_DETACH);
}
