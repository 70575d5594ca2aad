/*
 * Exercises the zip helpers in sys against real files: packing a folder by mask, listing and
 * unpacking, cutting an archive into volumes and joining them. Archives come either from
 * zipFolder, for round trips, or from writeRawArchive, which goes to libzip directly so that a
 * test chooses the exact entry names and contents. The refusal tests look at the disk as well as
 * at the result, because what a failed call leaves behind matters as much as its error text. Paths
 * hang off the fixture's temporary folder.
 */
#include "platform/sys/ZipArsiv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <zip.h>

#include "platform/sys/FileOps.h"
#include "platform/sys/OwnerOnly.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/DoluDisk.h"

#include <fcntl.h>

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Content that deflate cannot shrink much, so the archive is not trivial.
QByteArray noise(int size, quint32 seed)
{
    // Size and seed fix the bytes, so a test can generate the same content again for comparison
    // instead of keeping it.
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so the overflow is defined. The top byte is taken
        // because the low bits of such a generator repeat quickly: seed 1 becomes 1015568748,
        // whose top byte is 60.
        seed = seed * 1664525u + 1013904223u;
        b[i] = static_cast<char>(seed >> 24);
    }
    return b;
}

// An archive written by libzip directly, with entry names a hostile file could hold.
void writeRawArchive(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries)
{
    // A failed ASSERT in here returns from this helper alone; the calling test goes on with its
    // next line.
    int err = 0;
    // ZIP_TRUNCATE drops what the path held, so a loop can write the same archive name again
    // without old entries mixing in.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
        // The final 1 passed to zip_source_buffer hands the buffer to libzip, which releases it
        // with free(); hence malloc and a copy. The extra byte keeps the request above zero for an
        // empty entry.
        auto* copy = static_cast<char*>(malloc(static_cast<size_t>(data.size()) + 1));
        memcpy(copy, data.constData(), static_cast<size_t>(data.size()));
        zip_source_t* s = zip_source_buffer(z, copy, static_cast<zip_uint64_t>(data.size()), 1);
        ASSERT_GE(zip_file_add(z, name.constData(), s, ZIP_FL_ENC_RAW), 0) << name.constData();
    }
    // libzip reads the sources and writes the archive at this point, so the buffers must live
    // until here.
    ASSERT_EQ(zip_close(z), 0);
}

// googletest builds a new fixture for each test, and QTemporaryDir removes its folder with it, so
// fixed file names cannot clash between tests.
class ZipArsivTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString p(const QString& rel) const { return tmp.path() + QLatin1Char('/') + rel; }
};

TEST_F(ZipArsivTest, MaskPicksFilesCaseInsensitivelyAtTheRootAndRoundTrips)
{
    // The keys mix upper, lower and mixed case against the mask "*.MDB"; the sizes give the
    // progress callback something to report on.
    const QMap<QString, QByteArray> mdb = {
        {QStringLiteral("KONAKLIK.MDB"), noise(300000, 1)},
        {QStringLiteral("arsiv.mdb"), noise(1000, 2)},
        {QStringLiteral("Startup.Mdb"), QByteArray(50000, 'x')},
    };
    QDir().mkpath(p(QStringLiteral("yil/alt")));
    for (auto it = mdb.cbegin(); it != mdb.cend(); ++it) writeBytes(p(QStringLiteral("yil/")) + it.key(), it.value());
    writeBytes(p(QStringLiteral("yil/NOT.TXT")), "not a database");
    // The name matches the mask, so only its place in a sub-folder can keep it out of the archive.
    writeBytes(p(QStringLiteral("yil/alt/DERIN.MDB")), "a sub-folder is not backed up");

    QList<int> seen;
    const QString archive = p(QStringLiteral("KON12026-2027.ZIP"));
    const sys::ZipResult z = sys::zipFolder(p(QStringLiteral("yil")), QStringLiteral("*.MDB"), archive, QString(),
                                            [&](int percent) { seen << percent; });
    ASSERT_TRUE(z.ok) << z.error.toStdString();

    QStringList names = sys::zipEntryNames(archive);
    // Both lists are sorted because the order of entries in the archive is not part of what is
    // tested.
    names.sort();
    QStringList expected = mdb.keys();
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(systest::mode(archive), 0600);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), 100);
    // Strictly rising values mean that no percentage is reported twice, so 100 arrives exactly
    // once, at the end.
    for (int i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);

    // Deflate at work: the repeated file shrinks to almost nothing.
    int err = 0;
    zip_t* raw = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(raw, "Startup.Mdb", 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    EXPECT_LT(st.comp_size, 1000u);
    // Closes the handle without writing, which suits an archive opened just to be inspected.
    zip_discard(raw);

    // The folder "geri" does not exist yet; unzipTo has to create it.
    const sys::ZipResult u = sys::unzipTo(archive, p(QStringLiteral("geri")));
    ASSERT_TRUE(u.ok) << u.error.toStdString();
    for (auto it = mdb.cbegin(); it != mdb.cend(); ++it) {
        const QString back = p(QStringLiteral("geri/")) + it.key();
        EXPECT_EQ(readBytes(back), it.value()) << it.key().toStdString();
        EXPECT_EQ(systest::mode(back), 0600);
    }
}

TEST_F(ZipArsivTest, AnExistingArchiveIsReplacedAndAnEmptySelectionIsRefused)
{
    systest::makeTree(tmp.path(), {QStringLiteral("a/A.MDB"), QStringLiteral("a/B.MDB"), QStringLiteral("b/C.MDB")});
    const QString archive = p(QStringLiteral("X.ZIP"));
    ASSERT_TRUE(sys::zipFolder(p(QStringLiteral("a")), QStringLiteral("*.mdb"), archive).ok);
    ASSERT_TRUE(sys::zipFolder(p(QStringLiteral("b")), QStringLiteral("*.mdb"), archive).ok);
    // C.MDB alone shows that the second run replaced the archive; adding to it would have left
    // A.MDB and B.MDB in the list.
    EXPECT_EQ(sys::zipEntryNames(archive), QStringList{QStringLiteral("C.MDB")});

    const sys::ZipResult none = sys::zipFolder(p(QStringLiteral("b")), QStringLiteral("*.XLS"), archive);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.error.contains(QStringLiteral("*.XLS"))) << none.error.toStdString();
    // The refused run must not cost the user the earlier archive: its entry is still listed.
    EXPECT_EQ(sys::zipEntryNames(archive), QStringList{QStringLiteral("C.MDB")});
}

TEST_F(ZipArsivTest, PasswordEncryptsEveryEntryAndIsNeededToExtract)
{
    systest::makeTree(tmp.path(), {QStringLiteral("y/KONAKLIK.MDB"), QStringLiteral("y/ARSIV.MDB")});
    const QString archive = p(QStringLiteral("P.ZIP"));
    ASSERT_TRUE(sys::zipFolder(p(QStringLiteral("y")), QStringLiteral("*.MDB"), archive, QStringLiteral("gizli şifre")).ok);

    int err = 0;
    zip_t* raw = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    // One index for each of the two files packed above; the encryption is checked per entry, since
    // zip records it that way.
    for (zip_uint64_t i = 0; i < 2; ++i) {
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(raw, i, 0, &st), 0);
        EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256);
    }
    zip_discard(raw);

    struct Case { QString password; bool ok; };
    // The right password holds a space and a non-ASCII letter, so packing and unpacking must turn
    // it into the same bytes.
    const Case cases[] = {{QString(), false}, {QStringLiteral("yanlis"), false}, {QStringLiteral("gizli şifre"), true}};
    for (const Case& c : cases) {
        // Each password gets its own folder, so a file found there can only come from that
        // attempt.
        const QString out = p(QStringLiteral("out-") + c.password);
        const sys::ZipResult u = sys::unzipTo(archive, out, {}, c.password);
        EXPECT_EQ(u.ok, c.ok) << c.password.toStdString();
        if (!c.ok) {
            EXPECT_TRUE(u.error.contains(QStringLiteral("P.ZIP")));
            EXPECT_FALSE(QFile::exists(out + QStringLiteral("/ARSIV.MDB")));
        }
    }
    // makeTree gives each file its own relative path as content, which is why the path is the
    // expected text.
    EXPECT_EQ(readBytes(p(QStringLiteral("out-gizli şifre/KONAKLIK.MDB"))), QByteArray("y/KONAKLIK.MDB"));
}

TEST_F(ZipArsivTest, EntriesLeavingTheFolderRefuseTheWholeArchive)
{
    // Covers parent steps at the front and further in, absolute paths, backslashes, a drive
    // letter, and names that resolve to a folder. From "hedef/ic", "a/../../KACAK.MDB" would land
    // in "hedef/KACAK.MDB".
    const QByteArray hostile[] = {"../KACAK.MDB", "/tmp/KACAK.MDB", "a/../../KACAK.MDB", "..\\KACAK.MDB",
                                  "C:/KACAK.MDB", "a/..", ".."};
    for (const QByteArray& name : hostile) {
        const QString archive = p(QStringLiteral("H.ZIP"));
        // The harmless entry comes first, so an unpacker that checked names one at a time while
        // writing would leave ILK.MDB behind.
        writeRawArchive(archive, {{"ILK.MDB", "first"}, {name, "escaped"}});
        // Two levels deep, so that a single step upwards still ends inside the temporary folder,
        // where the test can look for it.
        const QString out = p(QStringLiteral("hedef/ic"));
        const sys::ZipResult u = sys::unzipTo(archive, out);
        EXPECT_FALSE(u.ok) << name.constData();
        EXPECT_TRUE(u.error.contains(QString::fromUtf8(name))) << u.error.toStdString();
        EXPECT_FALSE(QFile::exists(out + QStringLiteral("/ILK.MDB"))) << "nothing written before the check";
        EXPECT_FALSE(QFile::exists(p(QStringLiteral("hedef/KACAK.MDB"))));
    }
    EXPECT_TRUE(sys::zipEntryNameSafe(QStringLiteral("2026-2027/KONAKLIK.MDB")));
    // Two dots refuse a name only when they are a whole path component, not when a file name
    // merely begins with them.
    EXPECT_TRUE(sys::zipEntryNameSafe(QStringLiteral("..KONAKLIK.MDB")));
}

TEST_F(ZipArsivTest, OnlyTheNamedEntriesAreExtractedAndSubPathsKeepTheirFolders)
{
    const QString archive = p(QStringLiteral("S.ZIP"));
    writeRawArchive(archive, {{"KONAKLIK.MDB", "k"}, {"STARTUP.MDB", "s"}, {"alt/ARSIV.MDB", "a"}});
    // The requested names differ in case from the stored ones, and the second includes its folder.
    // The result lists the names as the archive spells them.
    const sys::ZipResult u = sys::unzipTo(archive, p(QStringLiteral("o")), {QStringLiteral("konaklik.mdb"),
                                                                             QStringLiteral("ALT/arsiv.MDB")});
    ASSERT_TRUE(u.ok) << u.error.toStdString();
    EXPECT_EQ(u.files, (QStringList{QStringLiteral("KONAKLIK.MDB"), QStringLiteral("alt/ARSIV.MDB")}));
    EXPECT_EQ(readBytes(p(QStringLiteral("o/alt/ARSIV.MDB"))), QByteArray("a"));
    EXPECT_EQ(systest::mode(p(QStringLiteral("o/alt"))), 0700);
    EXPECT_FALSE(QFile::exists(p(QStringLiteral("o/STARTUP.MDB"))));
}

// A few kilobytes of archive may declare, and inflate to, far more than the
// disk holds: the declared sizes are checked against the bounds before
// anything is written, and an entry inflating past its header stops.
TEST_F(ZipArsivTest, DeclaredSizesBeyondTheBoundsRefuseTheArchiveBeforeAnythingIsWritten)
{
    // 4 MiB of zeros deflates to a few kilobytes, which gives a small file with a large declared
    // size.
    const QByteArray zeros(4 << 20, '\0');
    struct Case {
        const char* name;
        QList<QPair<QByteArray, QByteArray>> entries;
        // The first value bounds a single entry, the second the space taken as free. Two entries
        // of 80000 bytes need 160000: refused against 100000, accepted against 200000, though each
        // alone would fit both.
        sys::ZipLimits limits;
        quint32 lie;  // 0: the headers tell the truth
        bool ok;
        const char* named;  // a part of the refusal
    };
    const Case cases[] = {
        {"entry above the bound", {{"ILK.MDB", "x"}, {"BOMBA.MDB", zeros}}, {1 << 20, -1}, 0, false, "BOMBA.MDB"},
        {"more than the free space", {{"A.MDB", noise(80000, 1)}, {"B.MDB", noise(80000, 2)}}, {0, 100000}, 0, false,
         "100000"},
        {"fits the free space", {{"A.MDB", noise(80000, 1)}, {"B.MDB", noise(80000, 2)}}, {0, 200000}, 0, true, ""},
        {"inflates past its header", {{"YALAN.MDB", zeros}}, {}, 1000, false, "YALAN.MDB"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString archive = p(QStringLiteral("B%1.ZIP").arg(++n));
        writeRawArchive(archive, c.entries);
        // The header now claims 1000 bytes while the data inflates to 4194304, so the check on
        // declared sizes passes and the stop has to come during inflation.
        if (c.lie) systest::declareSize(archive, c.lie);
        EXPECT_LT(QFile(archive).size(), 200000) << c.name;
        const QString out = p(QStringLiteral("out%1").arg(n));
        const sys::ZipResult u = sys::unzipTo(archive, out, {}, QString(), c.limits);
        EXPECT_EQ(u.ok, c.ok) << c.name << ": " << u.error.toStdString();
        if (c.ok) {
            EXPECT_EQ(readBytes(out + QStringLiteral("/B.MDB")), noise(80000, 2));
            continue;
        }
        EXPECT_TRUE(u.error.contains(QFileInfo(archive).fileName())) << c.name << ": " << u.error.toStdString();
        EXPECT_TRUE(u.error.contains(QString::fromUtf8(c.named))) << c.name << ": " << u.error.toStdString();
        // Hidden files are listed too, so a temporary with a leading dot would also be noticed. A
        // folder that was never created gives an empty list as well.
        EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.name;
    }
}

TEST_F(ZipArsivTest, SplitCutsAtTheVolumeSizeAndJoinRestoresTheBytes)
{
    // The cases below pass a volume size of 10 instead, which keeps the data small and the edges
    // easy to hit.
    EXPECT_EQ(sys::kZipVolumeSize, 1457664);
    struct Case { int size; int volumes; };
    // The count is the size divided by 10, rounded up, but at least one: 25 bytes give 10, 10 and
    // 5, while 30 give three full volumes with no empty fourth, and an empty file still gets one.
    const Case cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {25, 3}, {30, 3}};
    for (const Case& c : cases) {
        const QByteArray data = noise(c.size, static_cast<quint32>(c.size));
        const QString file = p(QStringLiteral("A%1.ZIP").arg(c.size));
        writeBytes(file, data);
        QDir().mkpath(p(QStringLiteral("vol")));
        const sys::ZipResult s2 = sys::splitVolumes(file, p(QStringLiteral("vol/A%1.ZIP").arg(c.size)), 10);
        ASSERT_TRUE(s2.ok) << s2.error.toStdString();
        ASSERT_EQ(s2.files.size(), c.volumes) << c.size;
        for (int i = 0; i < s2.files.size(); ++i) {
            // Volume numbers start at 1, so the list index is one behind the suffix.
            EXPECT_TRUE(s2.files[i].endsWith(QStringLiteral(".ZIP.%1").arg(i + 1)));
            EXPECT_LE(QFile(s2.files[i]).size(), 10);
            EXPECT_EQ(systest::mode(s2.files[i]), 0600);
        }
        const QString joined = p(QStringLiteral("J%1.ZIP").arg(c.size));
        ASSERT_TRUE(sys::joinVolumes(s2.files, joined).ok);
        EXPECT_EQ(readBytes(joined), data) << c.size;
    }
    const sys::ZipResult missing = sys::joinVolumes({p(QStringLiteral("YOK.ZIP.1"))}, p(QStringLiteral("Y.ZIP")));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("YOK.ZIP.1")));
    // A failed join must not leave a partial target that could pass for a whole archive.
    EXPECT_FALSE(QFile::exists(p(QStringLiteral("Y.ZIP"))));
}

// Unpacking into a folder held open: the folder's name swapped for a link
// after it was opened, and a link planted under an entry's name inside it,
// lead nowhere; the entries land in the folder that was opened, owner-only,
// and what the links point to is untouched.
TEST_F(ZipArsivTest, UnpackingIntoAnOpenFolderFollowsNoLink)
{
    const QString archive = p(QStringLiteral("Y.ZIP"));
    writeRawArchive(archive, {{"KONAKLIK.MDB", "yeni"}, {"STARTUP.MDB", "ayar"}});
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(p(QStringLiteral("AC"))));
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(p(QStringLiteral("disari"))));
    writeBytes(p(QStringLiteral("disari/KONAKLIK.MDB")), "dokunulmaz");
    // Opened before the swap below: the descriptor stays tied to this folder even after its name
    // is changed.
    const sys::Fd ac(sys::openFolderAt(AT_FDCWD, QFile::encodeName(p(QStringLiteral("AC")))));
    ASSERT_TRUE(ac.valid());
    // The other process: AC moved away and a link to "disari" put in its
    // place; inside the moved folder a link under an entry's name.
    ASSERT_TRUE(QDir().rename(p(QStringLiteral("AC")), p(QStringLiteral("AC.eski"))));
    ASSERT_TRUE(QFile::link(p(QStringLiteral("disari")), p(QStringLiteral("AC"))));
    ASSERT_TRUE(QFile::link(p(QStringLiteral("disari/KONAKLIK.MDB")), p(QStringLiteral("AC.eski/KONAKLIK.MDB"))));

    // The path passed along now leads through the link to "disari", so anything written by path
    // instead of by descriptor would show up there.
    const sys::ZipResult u = sys::unzipInto(archive, ac.get(), p(QStringLiteral("AC")));
    ASSERT_TRUE(u.ok) << u.error.toStdString();
    EXPECT_EQ(readBytes(p(QStringLiteral("disari/KONAKLIK.MDB"))), QByteArray("dokunulmaz"));
    EXPECT_FALSE(QFile::exists(p(QStringLiteral("disari/STARTUP.MDB"))));
    EXPECT_FALSE(QFileInfo(p(QStringLiteral("AC.eski/KONAKLIK.MDB"))).isSymLink()) << "the link went as a link";
    // Read through the folder's new name, since that is where the descriptor's folder now lives.
    EXPECT_EQ(readBytes(p(QStringLiteral("AC.eski/KONAKLIK.MDB"))), QByteArray("yeni"));
    EXPECT_EQ(readBytes(p(QStringLiteral("AC.eski/STARTUP.MDB"))), QByteArray("ayar"));
    EXPECT_EQ(systest::mode(p(QStringLiteral("AC.eski/STARTUP.MDB"))), 0600);
    EXPECT_EQ(QDir(p(QStringLiteral("AC.eski"))).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary left";

    // An entry with a folder part is refused before anything is written.
    writeRawArchive(archive, {{"ILK.MDB", "x"}, {"alt/ARSIV.MDB", "a"}});
    const sys::ZipResult alt = sys::unzipInto(archive, ac.get(), p(QStringLiteral("AC")));
    EXPECT_FALSE(alt.ok);
    EXPECT_TRUE(alt.error.contains(QStringLiteral("alt/ARSIV.MDB"))) << alt.error.toStdString();
    EXPECT_FALSE(QFile::exists(p(QStringLiteral("AC.eski/ILK.MDB"))));
}

// A read that fails (an entry's bytes damaged in the archive) or a write that
// fails (the disk full) in the middle of unpacking into an open folder: the
// unpacking is refused, and the folder keeps what it held, with no
// temporary or half entry left in it.
TEST_F(ZipArsivTest, AFailedReadOrWriteWhileUnpackingLeavesTheFolderAsItWas)
{
    // Bytes that do not compress, so that they stand as they are in the file.
    QByteArray yeni(64 * 1024, Qt::Uninitialized);
    // A fixed seed makes each run use the same bytes.
    QRandomGenerator uretec(78);
    for (char& c : yeni)
        c = char(uretec.bounded(256));
    const QString iyi = p(QStringLiteral("IYI.ZIP"));
    writeRawArchive(iyi, {{"KONAKLIK.MDB", yeni}});
    const QString bozuk = p(QStringLiteral("BOZUK.ZIP"));
    QByteArray dosya = readBytes(iyi);
    // Searching for 64 bytes from the middle of the content puts the damage inside the entry's
    // data, away from the zip headers, so the archive still opens and the fault appears while
    // reading.
    const qsizetype yer = dosya.indexOf(yeni.mid(30000, 64));
    // indexOf gives -1 when the bytes are not found, and that must not be used as an index below.
    ASSERT_GT(yer, 0);
    // Inverting the bits is certain to change the byte while the file keeps its length; the
    // entry's CRC no longer matches.
    dosya[yer] = char(~dosya.at(yer));
    writeBytes(bozuk, dosya);

    // Only names containing KONAKLIK are compared, so unrelated files in the folder do not disturb
    // the check.
    const auto yalnizEskisi = [&](const QString& klasor) {
        EXPECT_EQ(readBytes(klasor + QStringLiteral("/KONAKLIK.MDB")), QByteArray("eski"));
        const QStringList kalan = QDir(klasor).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(kalan.filter(QStringLiteral("KONAKLIK")), QStringList{QStringLiteral("KONAKLIK.MDB")})
            << kalan.join(u' ').toStdString();
    };

    // The failed read.
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(p(QStringLiteral("AC"))));
    writeBytes(p(QStringLiteral("AC/KONAKLIK.MDB")), "eski");
    {
        const sys::Fd ac(sys::openFolderAt(AT_FDCWD, QFile::encodeName(p(QStringLiteral("AC")))));
        ASSERT_TRUE(ac.valid());
        const sys::ZipResult u = sys::unzipInto(bozuk, ac.get(), p(QStringLiteral("AC")));
        EXPECT_FALSE(u.ok);
        EXPECT_FALSE(u.error.isEmpty());
        yalnizEskisi(p(QStringLiteral("AC")));
        // The same descriptor with the undamaged archive succeeds, which shows that the damage
        // caused the refusal and that the folder stays usable.
        ASSERT_TRUE(sys::unzipInto(iyi, ac.get(), p(QStringLiteral("AC"))).ok);
        EXPECT_EQ(readBytes(p(QStringLiteral("AC/KONAKLIK.MDB"))), yeni);
    }

    // The failed write: a small file system of its own, filled; the free
    // space given as plenty, so that the unpacking meets the full disk
    // rather than refusing before it.
    const testsupport::DoluDisk disk(p(QStringLiteral("dolu")));
    // GTEST_SKIP returns from the test, so the read half above has already run when the small disk
    // is unavailable.
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    // The old file is written and the folder opened before the disk is filled, while there is
    // still room.
    writeBytes(disk.yol() + QStringLiteral("/KONAKLIK.MDB"), "eski");
    const sys::Fd dolu(sys::openFolderAt(AT_FDCWD, QFile::encodeName(disk.yol())));
    ASSERT_TRUE(dolu.valid());
    disk.doldur();
    // The cast comes before the shift because 1 << 40 does not fit an int; the result claims 1 TiB
    // of free space.
    const sys::ZipResult u = sys::unzipInto(iyi, dolu.get(), disk.yol(), {}, {}, sys::ZipLimits{0, qint64(1) << 40});
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(u.error.contains(QStringLiteral("KONAKLIK.MDB"))) << u.error.toStdString();
    yalnizEskisi(disk.yol());
    disk.bosalt();
    // With room again, the same call succeeds without stated limits and replaces the old content.
    ASSERT_TRUE(sys::unzipInto(iyi, dolu.get(), disk.yol()).ok);
    EXPECT_EQ(readBytes(disk.yol() + QStringLiteral("/KONAKLIK.MDB")), yeni);
}

}  // namespace
