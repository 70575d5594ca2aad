#include "platform/sys/DirEntries.h"
#include "platform/sys/FileOps.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "tests/platform/sys/SysTestHelpers.h"

using namespace sys;
using testsupport::ScratchDir;

namespace {

QStringList names(const QList<DirEntry>& entries)
{
    QStringList l;
    for (const DirEntry& e : entries)
        l << e.name + (e.isDir ? QStringLiteral("/") : QString());
    l.sort();
    return l;
}

}  // namespace

// A listing by the beginning of a name: the bytes as on disk, ASCII letters
// in either case; a name that only holds the beginning further on, or is
// shorter than it, is not listed.
TEST(DirEntries, AListingByTheBeginningOfANameKeepsOnlyThoseNames)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"00000071.JPG", "00000071.jpg", "x00000071.JPG", "0000007.JPG", "00000071", "IZIN.txt",
                          "izin.TXT", "Izin/", "ılık.txt", "ILIK.txt"});
    struct Row {
        const char* prefix;
        QStringList expected;
    };
    const Row rows[] = {
        {"00000071.", {"00000071.JPG", "00000071.jpg"}},
        {"00000071.jpg", {"00000071.JPG", "00000071.jpg"}},
        {"izin", {"IZIN.txt", "Izin/", "izin.TXT"}},
        {"ılık", {"ılık.txt"}},
        {"yok", {}},
    };
    // The listing of a folder open by its descriptor takes a beginning the
    // same way.
    const Fd open(openFolderAt(AT_FDCWD, QFile::encodeName(r)));
    ASSERT_TRUE(open.valid());
    const auto atNames = [&](QByteArrayView prefix) {
        QStringList l;
        for (const QByteArray& n : folderEntriesAt(open.get(), prefix)) {
            const QString name = QFile::decodeName(n);
            l << name + (QFileInfo(r + u'/' + name).isDir() ? QStringLiteral("/") : QString());
        }
        l.sort();
        return l;
    };
    for (const Row& row : rows) {
        EXPECT_EQ(names(listEntries(r, QByteArrayView(row.prefix))), row.expected) << row.prefix;
        EXPECT_EQ(atNames(QByteArrayView(row.prefix)), row.expected) << row.prefix;
    }
    EXPECT_EQ(atNames({}).size(), 10);
    // Without one, every entry.
    EXPECT_EQ(names(listEntries(r, {})).size(), 10);
    EXPECT_EQ(names(listEntries(r)), names(listEntries(r, {})));
    EXPECT_TRUE(listEntries(r + QStringLiteral("/yok"), "a").isEmpty());
}
