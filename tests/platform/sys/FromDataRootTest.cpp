// Everything done to a file inside the data root is done from the data
// root down, a folder at a time, without following a link: a folder above
// the file swapped for a link to somewhere else, even while the work runs,
// makes nothing, writes nothing and changes nothing there. And a data root
// a group shares passes the group and its rights on to what is made in it.

#include "platform/sys/DataRoot.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/YerlestirmeDosyalari.h"
#include "platform/sys/ZipArsiv.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sys;
using testsupport::ScratchDir;

namespace {

// What a folder holds, with each file's bytes and permissions: the outside
// folder must look the same after the work as before it.
QStringList snapshot(const QString& folder)
{
    QStringList out;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                          | QDir::NoDotAndDotDot, QDir::Name))
        out << fi.fileName() + u' ' + QString::number(systest::mode(fi.filePath()), 8) + u' '
                   + QString::fromLatin1(testsupport::readBytes(fi.filePath()).toHex());
    return out;
}

}  // namespace

TEST(FromDataRoot, AFolderSwappedForALinkMeanwhileActsNothingOutside)
{
    ScratchDir root;
    ScratchDir outside;
    const systest::RootScope scope(root.path());
    const QString data = root.path() + QStringLiteral("/Data");
    const QString alt = data + QStringLiteral("/Alt");
    const QString bag = data + QStringLiteral("/bag");
    ASSERT_TRUE(QDir().mkpath(alt));
    // The outside folder holds files of the names the work uses, each open
    // to everyone: a write, a copy or a change of permissions through the
    // link would show.
    for (const char* ad : {"kaynak.bin", "yeni.txt", "ayar.ini", "log.txt", "kopya.bin", "arsiv.zip", "rapor.pdf"}) {
        testsupport::writeBytes(outside.file(QString::fromLatin1(ad)), "disaridaki");
        ::chmod(QFile::encodeName(outside.file(QString::fromLatin1(ad))).constData(), 0666);
    }
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(bag).constData()), 0);
    const QStringList before = snapshot(outside.path());
    const auto in = [&](const char* name) { return alt + u'/' + QString::fromLatin1(name); };

    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"writeOwnerOnlyFile", [&] { writeOwnerOnlyFile(in("yeni.txt"), "yeni"); }},
        {"replaceFileContent", [&] { replaceFileContent(in("ayar.ini"), "[a]\r\nb=1\r\n"); }},
        {"appendOwnerOnly", [&] { appendOwnerOnly(in("log.txt"), "satir\n"); }},
        {"createOwnerOnlyFile", [&] { createOwnerOnlyFile(in("bos.txt")); }},
        {"createOwnerOnlyTempFile", [&] { removePlainFile(createOwnerOnlyTempFile(in("gecici.txt"))); }},
        {"makeOwnerOnlyFolder", [&] { makeOwnerOnlyFolder(in("Yeni/Ic")); }},
        {"applyOwnerOnly", [&] { applyOwnerOnly(in("kaynak.bin")); }},
        {"copyFileContent", [&] {
             createOwnerOnlyFile(in("kopya.bin"));
             copyFileContent(in("kaynak.bin"), in("kopya.bin"));
         }},
        {"renameNoReplace", [&] {
             writeOwnerOnlyFile(in("a.txt"), "a");
             renameNoReplace(in("a.txt"), in("b.txt"));
             removePlainFile(in("b.txt"));
         }},
        {"renameOver", [&] {
             writeOwnerOnlyFile(in("c.txt"), "c");
             renameOver(in("c.txt"), in("yeni.txt"));
         }},
        {"linkOrCopy", [&] {
             linkOrCopy(in("kaynak.bin"), in("ikinci.bin"));
             removePlainFile(in("ikinci.bin"));
         }},
        {"NewFileBeside", [&] {
             NewFileBeside f(in("rapor.pdf"));
             if (f.valid() && ::write(f.fd(), "%PDF", 4) == 4) f.place();
         }},
        {"zipFolder", [&] { zipFolder(alt, QStringLiteral("*.bin"), in("arsiv.zip")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The program's own folder as it should be, the link beside it.
        struct stat st {};
        if (::lstat(QFile::encodeName(alt).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            ::renameat2(AT_FDCWD, QFile::encodeName(alt).constData(), AT_FDCWD, QFile::encodeName(bag).constData(),
                        RENAME_EXCHANGE);
        testsupport::writeBytes(in("kaynak.bin"), "bizim");
        systest::Swapper swapper(alt, bag);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        for (int i = 0; i < 400 && std::chrono::steady_clock::now() < end; ++i) c.run();
        swapper.stop();
        EXPECT_EQ(snapshot(outside.path()), before);
    }
}

// A data root whose folder a group shares (its group may write into it, or
// it passes its group on, and others have no rights there): what the
// program makes in it keeps that group and gets the group's rights on the
// folder, never others'. Any other data root stays the owner's alone.
TEST(FromDataRoot, AFolderAGroupSharesPassesItsGroupAndRightsOn)
{
    // A group other than this process's own, where it can be given: the
    // superuser gives any, another user one of its supplementary groups.
    gid_t group = ::getegid();
    if (::geteuid() == 0) {
        group = 65534;
    } else {
        gid_t groups[64];
        const int n = ::getgroups(64, groups);
        for (int i = 0; i < n; ++i)
            if (groups[i] != ::getegid()) group = groups[i];
    }
    const struct {
        int rootMode;
        int folderMode;   // a folder made in it
        int fileMode;     // a file made in it
        bool keepsGroup;
    } cases[] = {
        {02770, 02770, 0660, true},   // shared, passing the group on
        {0770, 0770, 0660, true},     // shared by its write right alone
        {02750, 02750, 0640, true},   // the group may read only
        {0700, 0700, 0600, false},    // the owner's
        {0750, 0700, 0600, false},    // the group may look, not share
        {02775, 0700, 0600, false},   // others have rights too: not a group's folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.rootMode, 8).toStdString());
        ScratchDir scratch;
        const QString root = scratch.file(QStringLiteral("Konaklik"));
        ASSERT_TRUE(QDir().mkdir(root));
        [[maybe_unused]] const int owned = ::chown(QFile::encodeName(root).constData(), uid_t(-1), group);
        ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), mode_t(c.rootMode)), 0);
        const systest::RootScope scope(root);
        const QString year = root + QStringLiteral("/1/Data/2026-2027");
        ASSERT_TRUE(makeOwnerOnlyFolder(year));
        ASSERT_TRUE(writeOwnerOnlyFile(year + QStringLiteral("/KONAKLIK.MDB"), "x").isEmpty());
        ASSERT_TRUE(appendOwnerOnly(root + QStringLiteral("/YEDEK_AL.LOG"), "satir\n").isEmpty());
        const QString temp = createOwnerOnlyTempFile(year + QStringLiteral("/ARSIV.MDB"));
        ASSERT_FALSE(temp.isEmpty());
        testsupport::writeBytes(year + QStringLiteral("/linux.conf"), "y");
        ::chmod(QFile::encodeName(year + QStringLiteral("/linux.conf")).constData(), 0666);
        ASSERT_TRUE(applyOwnerOnly(year + QStringLiteral("/linux.conf")));

        for (const QString& folder : {root + QStringLiteral("/1"), root + QStringLiteral("/1/Data"), year}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
            EXPECT_EQ(int(st.st_mode & 07777), c.folderMode) << qPrintable(folder);
            if (c.keepsGroup) {
                EXPECT_EQ(st.st_gid, group) << qPrintable(folder);
            }
        }
        for (const QString& file : {year + QStringLiteral("/KONAKLIK.MDB"), root + QStringLiteral("/YEDEK_AL.LOG"), temp,
                                    year + QStringLiteral("/linux.conf")}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
            EXPECT_EQ(int(st.st_mode & 07777), c.fileMode) << qPrintable(file);
            if (c.keepsGroup) {
                EXPECT_EQ(st.st_gid, group) << qPrintable(file);
            }
        }
    }
}
