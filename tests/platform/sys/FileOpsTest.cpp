#include "platform/sys/FileOps.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/OwnerOnly.h"
#include "platform/sys/SysError.h"
#include "tests/platform/sys/SysTestHelpers.h"

using namespace sys;
using testsupport::ScratchDir;

TEST(FileOps, DosyaVarmiTellsFilesFromFolders)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"Data/KONAKLIK.MDB", "Data/Fotograf/"});

    EXPECT_TRUE(DosyaVarmi(r + "/Data/KONAKLIK.MDB"));
    EXPECT_TRUE(DosyaVarmi(r + "/DATA/konaklik.mdb"));        // any letter case
    EXPECT_FALSE(DosyaVarmi(r + "/Data/Fotograf"));           // a folder is no file
    EXPECT_TRUE(DosyaVarmi(r + "/data/FOTOGRAF", true));
    EXPECT_TRUE(DosyaVarmi(r + "/Data/KONAKLIK.MDB", true));  // with the flag a file counts too
    EXPECT_FALSE(DosyaVarmi(r + "/Data/ARSIV.MDB"));
    EXPECT_FALSE(DosyaVarmi(r + "/Yok", true));
    EXPECT_FALSE(DosyaVarmi(""));
}

TEST(FileOps, DosyaVarmiIsFalseForAFileThatCannotBeRead)
{
    if (systest::runningAsRoot())
        GTEST_SKIP() << "read permission does not bind the superuser";
    ScratchDir dir;
    const QString f = dir.file("gizli.txt");
    testsupport::writeBytes(f, "x");
    QFile::setPermissions(f, QFile::WriteOwner);
    EXPECT_FALSE(DosyaVarmi(f));
    EXPECT_TRUE(DosyaVarmi(f, true));
}

TEST(FileOps, DosyaSilRemovesReadOnlyFilesAndIsSilentOtherwise)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"Data/00000012.JPG", "Data/Alt/"});
    QFile::setPermissions(r + "/Data/00000012.JPG", QFile::ReadOwner);

    DosyaSil(r + "/data/00000012.jpg");
    EXPECT_FALSE(QFileInfo::exists(r + "/Data/00000012.JPG"));
    DosyaSil(r + "/Data/00000012.JPG");  // gone already: nothing happens
    DosyaSil(r + "/Data/Alt");           // a folder is not deleted
    EXPECT_TRUE(QFileInfo(r + "/Data/Alt").isDir());
    DosyaSil("");
}

TEST(FileOps, KlasorYaratMakesEveryLevelAndAlwaysSaysTrue)
{
    ScratchDir dir;
    const QString r = dir.path();
    const QString before = QDir::currentPath();
    EXPECT_TRUE(KlasorYarat(r + "/A/B/C"));
    EXPECT_TRUE(QFileInfo(r + "/A/B/C").isDir());
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(KlasorYarat(r + "/A/B/C/"));
    EXPECT_TRUE(KlasorYarat("/proc/konaklik-yok/A"));  // cannot be made, still true
    EXPECT_FALSE(DosyaVarmi("/proc/konaklik-yok/A", true));
}

TEST(FileOps, KlasorSilEmptiesButKeepsTheFolder)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"Yedek/TEMP/a.mdb", "Yedek/TEMP/alt/b.txt", "Yedek/TEMP/.gizli"});
    QFile::setPermissions(r + "/Yedek/TEMP/a.mdb", QFile::ReadOwner);
    QFile::setPermissions(r + "/Yedek/TEMP/alt", QFile::ReadOwner | QFile::ExeOwner);  // read-only folder

    KlasorSil(r + "/YEDEK/temp");
    EXPECT_TRUE(QFileInfo(r + "/Yedek/TEMP").isDir());
    EXPECT_TRUE(QDir(r + "/Yedek/TEMP").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    KlasorSil(r + "/Yok");  // nothing happens
}

TEST(FileOps, CopySubDirectoryCopiesTheTreeAndOverwrites)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"Data/2024-2025/KONAKLIK.MDB", "Data/Fotograf/2024-2025/00000001.JPG", "Data/bos/",
                          "1/Data/2024-2025/konaklik.mdb", "1/Data/2024-2025/kalan.txt"});
    testsupport::writeBytes(r + "/1/Data/2024-2025/konaklik.mdb", "eski");

    CopySubDirectory(r + "/DATA", r + "/1/data");
    EXPECT_EQ(testsupport::readBytes(r + "/1/Data/2024-2025/konaklik.mdb"), "Data/2024-2025/KONAKLIK.MDB");
    // The old copy of another letter case was replaced, not kept beside the new one.
    EXPECT_EQ(QDir(r + "/1/Data/2024-2025").entryList(QDir::Files), (QStringList{"kalan.txt", "konaklik.mdb"}));
    EXPECT_TRUE(QFileInfo::exists(r + "/1/Data/Fotograf/2024-2025/00000001.JPG"));
    EXPECT_TRUE(QFileInfo(r + "/1/Data/bos").isDir());

    // Into a target that does not exist yet.
    CopySubDirectory(r + "/Data", r + "/2/Data");
    EXPECT_EQ(testsupport::readBytes(r + "/2/Data/2024-2025/KONAKLIK.MDB"), "Data/2024-2025/KONAKLIK.MDB");

    // A missing source does nothing.
    CopySubDirectory(r + "/Yok", r + "/3/Data");
    EXPECT_FALSE(QFileInfo::exists(r + "/3"));
}

TEST(FileOps, CopySubDirectoryIntoAReadOnlyFolderThrows)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"Data/a.txt"});
    // /proc refuses new entries even to the superuser; a chmod-ed folder does
    // so for everybody else.
    QStringList targets{"/proc/konaklik-test/Data"};
    if (!systest::runningAsRoot()) {
        systest::makeTree(r, {"kilitli/"});
        QFile::setPermissions(r + "/kilitli", QFile::ReadOwner | QFile::ExeOwner);
        targets.append(r + "/kilitli/Data");
    }
    for (const QString& target : targets) {
        try {
            CopySubDirectory(r + "/Data", target);
            ADD_FAILURE() << "no error for " << target.toStdString();
        } catch (const SysError& e) {
            EXPECT_EQ(e.number(), SysError::PathFileAccess);
            EXPECT_TRUE(e.text().contains("Data")) << e.text().toStdString();
        }
    }
    if (!systest::runningAsRoot())
        QFile::setPermissions(r + "/kilitli", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(FileOps, PhotoWritersReplaceAnyLetterCaseAndDeletersTakeThemAll)
{
    ScratchDir dir;
    const QString r = dir.path();
    systest::makeTree(r, {"Data/Fotograf/2024-2025/00000012.jpg", "Data/Fotograf/2024-2025/00000013.JPG",
                          "Data/Fotograf/2024-2025/00000013.jpg", "Data/Fotograf/2024-2025/00000013.bmp"});
    const QString year = r + "/Data/Fotograf/2024-2025/";

    // One existing variant: written over, keeping its spelling.
    EXPECT_EQ(replacementPath(year + "00000012.JPG"), year + "00000012.jpg");
    // Two variants: the exact one stays the target, the other goes.
    EXPECT_EQ(replacementPath(year + "00000013.JPG"), year + "00000013.JPG");
    EXPECT_FALSE(QFileInfo::exists(year + "00000013.jpg"));
    EXPECT_TRUE(QFileInfo::exists(year + "00000013.bmp"));  // another extension is another file
    // None yet: canonical name, folders made.
    EXPECT_EQ(replacementPath(r + "/data/fotograf/2025-2026/00000014.jpg"),
              r + "/Data/Fotograf/2025-2026/00000014.JPG");
    EXPECT_TRUE(QFileInfo(r + "/Data/Fotograf/2025-2026").isDir());

    systest::makeTree(r, {"Data/Fotograf/2024-2025/00000013.jpg"});
    removeCaseVariants(year + "00000013.Jpg");
    EXPECT_EQ(QDir(year).entryList(QDir::Files), (QStringList{"00000012.jpg", "00000013.bmp"}));
}

TEST(FileOps, YolParcasiTable)
{
    struct Row { const char* path; int kind; const char* part; };
    const Row rows[] = {
        {"c:\\okul\\data\\x.mdb", 2, "X.MDB"},
        {"c:\\okul\\data\\x.mdb", 1, "C:\\OKUL\\DATA\\"},
        {"c:\\okul\\data\\x.mdb", 3, "C:"},
        {"data\\x.mdb", 3, ""},
        {"\\\\sunucu\\pay\\x.mdb", 3, "\\\\SUNUCU\\"},
        {"/home/okul/Data/2024-2025/konaklik.mdb", 2, "KONAKLİK.MDB"},  // Turkish upper case
        {"/home/okul/Data/2024-2025/konaklik.mdb", 1, "/HOME/OKUL/DATA/2024-2025/"},
        {"/home/okul/Data/x.mdb", 3, ""},
        {"  /a/istanbul.mdb  ", 2, "İSTANBUL.MDB"},
        {"x.mdb", 1, "X.MDB"},
        {"x.mdb", 2, "X.MDB"},
        {"/a/x.mdb", 4, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(YolParcasi(QString::fromUtf8(row.path), row.kind), QString::fromUtf8(row.part))
            << row.path << " kind " << row.kind;
    }
    EXPECT_EQ(KisaYol("/a/Uzun Ad/x.mdb"), "/a/Uzun Ad/x.mdb");
}

// A link or an odd file (a FIFO) where the deleting helpers find a file: no
// permission is changed through the link (a read-only file elsewhere stays
// read-only), nothing outside the folder changes, and a delete of the link
// or the FIFO by its name is refused: it stays, for the caller to name. An
// emptied folder loses a link inside it as a link.
TEST(FileOps, DeletersNeverChangeWhatALinkPointsTo)
{
    ScratchDir dir;
    ScratchDir disari;
    const QString r = dir.path();
    const QString hedef = disari.file("baskasinin.jpg");
    const auto yeniden = [&] {
        QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
        testsupport::writeBytes(hedef, "dışarıdaki");
        QFile::setPermissions(hedef, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);   // 0444
    };
    const auto bag = [&](const QString& yol) {
        QDir().mkpath(QFileInfo(yol).path());
        return ::symlink(QFile::encodeName(hedef).constData(), QFile::encodeName(yol).constData()) == 0;
    };
    struct Case {
        const char* what;
        QString link;
        std::function<void()> run;
        bool linkStays;
    };
    const QString foto = r + "/Data/Fotograf/2024-2025/";
    const Case cases[] = {
        {"DosyaSil", foto + "00000012.JPG", [&] { DosyaSil(foto + "00000012.JPG"); }, true},
        {"KlasorSil", r + "/Gecici/00000013.JPG", [&] { KlasorSil(r + "/Gecici"); }, false},
        {"removeCaseVariants", foto + "00000014.jpg", [&] { removeCaseVariants(foto + "00000014.JPG"); }, true},
        {"replacementPath", foto + "00000015.jpg",
         [&] {
             systest::makeTree(foto, {"00000015.JPG"});
             replacementPath(foto + "00000015.JPG");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        yeniden();
        ASSERT_TRUE(bag(c.link));
        c.run();
        EXPECT_EQ(systest::mode(hedef), 0444);
        EXPECT_EQ(testsupport::readBytes(hedef), QByteArray("dışarıdaki"));
        EXPECT_EQ(QFileInfo(c.link).isSymLink(), c.linkStays);
    }
    // A FIFO under a photo's name is no photo file to delete.
    const QString fifo = foto + "00000016.JPG";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    DosyaSil(fifo);
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    // A linked folder is not emptied through the link.
    systest::makeTree(disari.path(), {"Alt/dosya.txt"});
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path() + "/Alt").constData(), QFile::encodeName(r + "/AltBag").constData()), 0);
    KlasorSil(r + "/AltBag");
    EXPECT_TRUE(QFileInfo::exists(disari.path() + "/Alt/dosya.txt"));
}

// A name swapped for a link to a file outside, again and again, while it is
// deleted or made owner-only: nothing is ever done to the file outside (its
// permissions stay), whichever the name stands for at each moment.
TEST(FileOps, ANameSwappedForALinkMeanwhileChangesNothingOutside)
{
    ScratchDir dir;
    ScratchDir disari;
    const QString hedef = disari.file("baskasinin.jpg");
    const QString ad = dir.file("00000012.JPG");
    const QString bag = dir.file("bag");
    const struct {
        const char* what;
        int fileMode;    // the program's file, made anew whenever it is gone
        int outsideMode;
        std::function<void()> run;
    } cases[] = {
        // A read-only photo is deleted (a delete once gave it write permission first).
        {"DosyaSil", 0400, 0444, [&] { DosyaSil(ad); }},
        {"applyOwnerOnly", 0644, 0644, [&] { applyOwnerOnly(ad); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(QFile::encodeName(hedef).constData(), 0600);
        testsupport::writeBytes(hedef, "dışarıdaki");
        ::chmod(QFile::encodeName(hedef).constData(), c.outsideMode);
        QFile::remove(ad);
        QFile::remove(bag);
        systest::Swapper swapper(ad, bag);
        int changed = 0;
        for (int i = 0; i < 50000 && changed == 0; ++i) {
            // Whatever the swaps and the code under test left, both names
            // stand again: the link, and the program's file.
            if (!QFileInfo(bag).isSymLink() && !QFileInfo(ad).isSymLink()) {
                QFile::remove(bag);
                ::symlink(QFile::encodeName(hedef).constData(), QFile::encodeName(bag).constData());
            }
            if (!QFileInfo::exists(ad) && !QFileInfo(ad).isSymLink()) {
                const int fd = ::open(QFile::encodeName(ad).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                if (fd >= 0) {
                    ::fchmod(fd, c.fileMode);
                    ::close(fd);
                }
            } else {
                // Through a descriptor: the name may be the link by now.
                const int fd = ::open(QFile::encodeName(ad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
                if (fd >= 0) {
                    ::fchmod(fd, c.fileMode);
                    ::close(fd);
                }
            }
            c.run();
            changed = systest::mode(hedef) != c.outsideMode;
        }
        swapper.stop();
        EXPECT_EQ(systest::mode(hedef), c.outsideMode);
        EXPECT_EQ(testsupport::readBytes(hedef), QByteArray("dışarıdaki"));
    }
}

// A link (or a FIFO) at the name is left as it is by a permission change,
// and the change says so; a plain file and a folder get owner-only.
TEST(FileOps, OwnerOnlyNeverFollowsALink)
{
    ScratchDir dir;
    ScratchDir disari;
    const QString hedef = disari.file("baskasinin.txt");
    testsupport::writeBytes(hedef, "x");
    ::chmod(QFile::encodeName(hedef).constData(), 0644);
    const QString bag = dir.file("bag");
    ASSERT_EQ(::symlink(QFile::encodeName(hedef).constData(), QFile::encodeName(bag).constData()), 0);
    const QString fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString dosya = dir.file("dosya.pdf");
    testsupport::writeBytes(dosya, "y");
    ::chmod(QFile::encodeName(dosya).constData(), 0644);
    const QString klasor = dir.file("klasor");
    QDir().mkdir(klasor);
    ::chmod(QFile::encodeName(klasor).constData(), 0755);

    EXPECT_FALSE(applyOwnerOnly(bag));
    EXPECT_FALSE(applyOwnerOnly(fifo));
    EXPECT_FALSE(applyOwnerOnly(dir.file("yok")));
    EXPECT_TRUE(applyOwnerOnly(dosya));
    EXPECT_TRUE(applyOwnerOnly(klasor));
    EXPECT_EQ(systest::mode(hedef), 0644);
    EXPECT_EQ(systest::mode(fifo), 0644);
    EXPECT_EQ(systest::mode(dosya), 0600);
    EXPECT_EQ(systest::mode(klasor), 0700);
}
