/*
 * Checks INI reading and editing on real files in scratch directories, comparing raw bytes
 * wherever line ends, encoding or untouched lines matter. An IniFile takes its lines from disk
 * when it is loaded, gathers edits in memory and puts them on disk through save or saveAs. The
 * free functions take a path and do one read, write or delete per call. Further tests cover
 * permissions, the installed path resolver and names that lead to something other than a plain
 * file.
 */
#include "platform/ini/IniFile.h"

#include "platform/ini/PathResolver.h"
#include "platform/text/Cp1254.h"
#include "tests/support/FifoYazici.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace ini;
using testsupport::readBytes;
using testsupport::ScratchDir;
using testsupport::writeBytes;

// Each row starts from a fresh file, applies one edit, saves, and compares the whole file byte for
// byte, so a disturbed comment, blank line or neighbouring section fails the row.
TEST(IniFile, EditsInMemoryAndWritesOnlyWhatChanged)
{
    struct Row {
        const char* name;
        QByteArray before;
        std::function<void(IniFile&)> edit;
        QByteArray after;
    };
    const QByteArray base("[A]\r\nx=1\r\n; yorum\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    // Names match without regard to case and the file's own spelling stays: setting A/Y to 9 gives
    // y=9, and adding w to section a puts w=5 after y=2, ahead of the blank line. A new section is
    // set off by a blank line, except in an empty file, where its header comes first. A save also
    // gives the last line a CR LF if it had none.
    const Row rows[] = {
        {"replace in place", base, [](IniFile& f) { f.setValue(u"A", u"Y", u"9"); },
         "[A]\r\nx=1\r\n; yorum\r\ny=9\r\n\r\n[B]\r\nz=3\r\n"},
        {"append to its section, before the blank line", base, [](IniFile& f) { f.setValue(u"a", u"w", u"5"); },
         "[A]\r\nx=1\r\n; yorum\r\ny=2\r\nw=5\r\n\r\n[B]\r\nz=3\r\n"},
        {"append to the last section", base, [](IniFile& f) { f.setValue(u"B", u"q", u"7"); },
         "[A]\r\nx=1\r\n; yorum\r\ny=2\r\n\r\n[B]\r\nz=3\r\nq=7\r\n"},
        {"new section at the end", base, [](IniFile& f) { f.setValue(u"C", u"k", u"v"); },
         "[A]\r\nx=1\r\n; yorum\r\ny=2\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nk=v\r\n"},
        {"delete a key", base, [](IniFile& f) { f.removeKey(u"A", u"X"); },
         "[A]\r\n; yorum\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
        {"delete a section", base, [](IniFile& f) { f.removeSection(u"a"); }, "[B]\r\nz=3\r\n"},
        {"delete what is not there", base, [](IniFile& f) { f.removeKey(u"A", u"nope"); f.removeSection(u"C"); },
         base},
        {"value cut at its first line break", base, [](IniFile& f) { f.setValue(u"B", u"z", u"bir\r\niki"); },
         "[A]\r\nx=1\r\n; yorum\r\ny=2\r\n\r\n[B]\r\nz=bir\r\n"},
        {"LF and CR files come back with CR LF", "[A]\nx=1\ry=2", [](IniFile& f) { f.setValue(u"A", u"x", u"0"); },
         "[A]\r\nx=0\r\ny=2\r\n"},
        {"empty file", "", [](IniFile& f) { f.setValue(u"S", u"k", u"v"); }, "[S]\r\nk=v\r\n"},
        {"keys before any section are kept", "k=0\r\n", [](IniFile& f) { f.setValue(u"S", u"k", u"v"); },
         "k=0\r\n\r\n[S]\r\nk=v\r\n"},
        {"only the first of two equal keys changes", "[A]\r\nx=1\r\nX=2\r\n",
         [](IniFile& f) { f.setValue(u"A", u"x", u"3"); }, "[A]\r\nx=3\r\nX=2\r\n"},
        {"every byte of other lines survives a rewrite", "[S]\r\nk=\x81\x9D\xFF" "z\r\nx=1",
         [](IniFile& f) { f.setValue(u"S", u"x", u"2"); }, "[S]\r\nk=\x81\x9D\xFF" "z\r\nx=2\r\n"},
        {"characters outside the code page become ?", "", [](IniFile& f) { f.setValue(u"S", u"k", u"a€Жb"); },
         "[S]\r\nk=a\x80?b\r\n"},
    };
    for (const Row& r : rows) {
        ScratchDir dir;
        const QString path = dir.file(QStringLiteral("t.ini"));
        writeBytes(path, r.before);
        IniFile f(path);
        r.edit(f);
        ASSERT_TRUE(f.save()) << r.name;
        EXPECT_EQ(readBytes(path), r.after) << r.name;
    }
}

TEST(IniFile, LooksUpTheWindowsWay)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("t.ini"));
    writeBytes(path, text::toCp1254(QStringLiteral(
        "[ Ar_Devamsızlık_Defteri ]\r\nsol=10\r\n\tust\t=\t20\t\r\nyalniz\r\n"
        "[KISAYOL]\r\nali_Caption_0=Öğrenci \r\n[kisayol]\r\nali_Caption_0=ikinci\r\n")));
    const IniFile f(path);
    EXPECT_TRUE(f.existed());
    EXPECT_EQ(f.value(u"AR_DEVAMSIZLIK_DEFTERI", u"SOL"), u"10"_qs);
    EXPECT_EQ(f.value(u"ar_devamsızlık_defteri", u"ust"), u"20"_qs);
    // A line without "=" counts as a key with an empty value, so the default "d" is not used; the
    // next lookup, for an absent key, does get it.
    EXPECT_EQ(f.value(u"Ar_Devamsızlık_Defteri", u"yalniz", QStringLiteral("d")), QString());
    EXPECT_EQ(f.value(u"Ar_Devamsızlık_Defteri", u"sag", QStringLiteral("d")), u"d"_qs);
    EXPECT_EQ(f.value(u"KİSAYOL", u"ALİ_CAPTİON_0"), u"Öğrenci"_qs);
    EXPECT_EQ(f.sections(), QStringList({u"Ar_Devamsızlık_Defteri"_qs, u"KISAYOL"_qs}));
    EXPECT_EQ(f.keys(u"Ar_Devamsızlık_Defteri"), QStringList({u"sol"_qs, u"ust"_qs, u"yalniz"_qs}));
    EXPECT_FALSE(f.find(u"KISAYOL", u"yok").has_value());
    EXPECT_EQ(f.find(u"t", u"x"), std::nullopt);
}

TEST(IniFile, Utf8WithBomIsReadAndStaysUtf8)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("t.ini"));
    // The file starts with bare LF ends and a BOM. The write below turns the ends into CR LF but
    // keeps the BOM and UTF-8, so İ goes out as two bytes and not as the single CP1254 one.
    writeBytes(path, QByteArray("\xEF\xBB\xBF") + QStringLiteral("[Şube]\nAd=Çağlayan\n").toUtf8());
    EXPECT_EQ(readValue(path, u"şube", u"ad"), u"Çağlayan"_qs);
    ASSERT_TRUE(writeValue(path, u"Şube", u"Yer", u"İzmir"));
    EXPECT_EQ(readBytes(path),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("[Şube]\r\nAd=Çağlayan\r\nYer=İzmir\r\n").toUtf8());
}

TEST(IniFile, FilesAndFolders)
{
    ScratchDir dir;
    // A missing file is created, owner-only.
    const QString path = dir.file(QStringLiteral("yeni.ini"));
    ASSERT_TRUE(writeValue(path, u"S", u"k", u"ğ"));
    EXPECT_EQ(readBytes(path), QByteArray("[S]\r\nk=\xF0\r\n"));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), 0);

    // A missing folder is not: the write fails and nothing appears.
    const QString inMissing = dir.file(QStringLiteral("yok/a.ini"));
    EXPECT_FALSE(writeValue(inMissing, u"S", u"k", u"v"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("yok"))));

    // A folder in the file's place.
    QDir(dir.path()).mkdir(QStringLiteral("klasor.ini"));
    EXPECT_FALSE(writeValue(dir.file(QStringLiteral("klasor.ini")), u"S", u"k", u"v"));

    // Deleting from a missing file reports failure and creates nothing.
    EXPECT_FALSE(deleteKey(dir.file(QStringLiteral("x.ini")), u"S", u"k"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("x.ini"))));
    EXPECT_TRUE(deleteKey(path, u"S", u"k"));
    EXPECT_EQ(readBytes(path), QByteArray("[S]\r\n"));
    EXPECT_TRUE(deleteSection(path, u"s"));
    EXPECT_EQ(readBytes(path), QByteArray());
}

TEST(IniFile, WriteProtection)
{
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    ScratchDir dir;
    // A write-protected file stays as it is.
    const QString ro = dir.file(QStringLiteral("ro.ini"));
    writeBytes(ro, "[S]\r\nk=1\r\n");
    QFile::setPermissions(ro, QFile::ReadOwner);
    EXPECT_FALSE(writeValue(ro, u"S", u"k", u"2"));
    EXPECT_EQ(readBytes(ro), QByteArray("[S]\r\nk=1\r\n"));

    // A writable file in a read-only folder is written in place.
    const QString sub = dir.file(QStringLiteral("kilitli"));
    QDir(dir.path()).mkdir(QStringLiteral("kilitli"));
    const QString inRo = sub + QStringLiteral("/a.ini");
    writeBytes(inRo, "[S]\r\nk=1\r\n");
    // Execute permission stays because without it the files inside could not be reached by name.
    // Dropping write blocks new, renamed and deleted entries, so a.ini can be changed only through
    // its existing entry, and creating b.ini fails.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(writeValue(inRo, u"S", u"k", u"2"));
    EXPECT_EQ(readBytes(inRo), QByteArray("[S]\r\nk=2\r\n"));
    EXPECT_FALSE(writeValue(sub + QStringLiteral("/b.ini"), u"S", u"k", u"2"));
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Key k of section s holds s * 100 + k. As k stays at 12 or less, each pair has its own value
// (section 3, key 12 holds 312), and an answer from the wrong place shows up. All 2400 lookups go
// through one IniFile, with names in a different case from the file's.
TEST(IniFile, ManyReadsFromOneLoad)
{
    QString t;
    for (int s = 0; s < 200; ++s) {
        t += QStringLiteral("[LISTE%1ONAY]\r\n").arg(s);
        for (int k = 1; k <= 12; ++k) t += QStringLiteral("%1_ONAY=%2\r\n").arg(k).arg(s * 100 + k);
    }
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("KONAKLIKONAY.INI"));
    writeBytes(path, text::toCp1254(t));
    const IniFile f(path);
    for (int s = 0; s < 200; ++s) {
        for (int k = 1; k <= 12; ++k) {
            ASSERT_EQ(f.value(QStringLiteral("listE%1onay").arg(s), QStringLiteral("%1_onay").arg(k)),
                      QString::number(s * 100 + k));
        }
    }
}

TEST(IniFile, PathsGoThroughTheInstalledResolver)
{
    ScratchDir dir;
    writeBytes(dir.file(QStringLiteral("Konaklik.ini")), "[S]\r\nk=1\r\n");
    // A stand-in for the system layer: the existing entry whose name matches
    // without regard to case, else the path as given.
    setPathResolver([](const QString& path) {
        const QFileInfo fi(path);
        for (const QString& name : fi.dir().entryList(QDir::Files)) {
            if (name.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return fi.dir().filePath(name);
        }
        return path;
    });
    const QString asked = dir.file(QStringLiteral("KONAKLIK.INI"));
    EXPECT_EQ(readValue(asked, u"S", u"k"), u"1"_qs);
    EXPECT_TRUE(writeValue(asked, u"S", u"k", u"2"));
    // The resolver acts on calls that do not mention it, so it is cleared before the remaining
    // checks. The last of them shows that the upper-case name then no longer leads to the file.
    setPathResolver({});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({u"Konaklik.ini"_qs}));
    EXPECT_EQ(readBytes(dir.file(QStringLiteral("Konaklik.ini"))), QByteArray("[S]\r\nk=2\r\n"));
    EXPECT_EQ(readValue(asked, u"S", u"k"), QString());
}

// Only a plain file is read as an INI file: a FIFO under the name would
// hold the program (a writer stands by here, so that a reader that did open
// it gets its lines rather than wait for ever), a link is no file of ours.
TEST(IniFile, OnlyAPlainFileIsRead)
{
    ScratchDir dir;
    const QString duz = dir.path() + QStringLiteral("/duz.ini");
    testsupport::writeBytes(duz, "[A]\r\nk=v\r\n");
    const QString fifo = dir.path() + QStringLiteral("/fifo.ini");
    testsupport::FifoYazici yazan(fifo, "[A]\r\nk=v\r\n");
    ASSERT_TRUE(yazan.yapildi());
    const QString bag = dir.path() + QStringLiteral("/bag.ini");
    // The link points at duz.ini, which loads under its own name further down, so the refusal
    // comes from its being a link and not from its content.
    ASSERT_EQ(::symlink(QFile::encodeName(duz).constData(), QFile::encodeName(bag).constData()), 0);

    ini::IniFile f;
    EXPECT_FALSE(f.load(fifo));
    EXPECT_FALSE(f.existed());
    yazan.bitir();
    EXPECT_FALSE(f.load(bag));
    EXPECT_TRUE(f.load(duz));
    EXPECT_TRUE(f.existed());
}

// A run of writes keeps answering as the file read again would: keys added
// to the last section (before its closing blank lines), to an earlier one,
// to a second section of the same name, new sections, replaced values.
TEST(IniFile, AfterEveryWriteItAnswersAsTheFileReadAgain)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("t.ini"));
    // [A] and [a] are one section to a lookup. Setting a/z works on the first of them: [A] has no
    // z, so z=7 is added there and the z=3 under [a] stays.
    writeBytes(path, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n\r\n\r\n");
    IniFile f(path);
    // The value written is the row's number, counted from 1. Row 9 sets c/K5 and so turns k5=5
    // into k5=9 in the old spelling; row 14 puts k12, given under i, into the [İ] section that row
    // 13 created.
    const std::pair<const char16_t*, const char16_t*> yazilar[] = {
        {u"B", u"k1"}, {u"B", u"k2"}, {u"A", u"k3"}, {u"B", u"k4"}, {u"C", u"k5"}, {u"C", u"k6"}, {u"a", u"z"},
        {u"A", u"k7"}, {u"c", u"K5"}, {u"D", u"k8"}, {u"B", u"k9"}, {u"D", u"k10"}, {u"İ", u"k11"}, {u"i", u"k12"},
    };
    int n = 0;
    for (const auto& [bolum, anahtar] : yazilar) {
        // f is not loaded again between rounds, so a mistake in its memory after one write carries
        // into the next, whereas okunan starts from the file's bytes each time.
        f.setValue(bolum, anahtar, QString::number(++n));
        ASSERT_TRUE(f.saveAs(path));
        const IniFile okunan(path);
        SCOPED_TRACE(QString::fromUtf16(bolum).toStdString() + " " + QString::fromUtf16(anahtar).toStdString());
        EXPECT_EQ(f.sections(), okunan.sections());
        for (const QString& b : okunan.sections() + QStringList{"a", "c", "E"}) {
            EXPECT_EQ(f.keys(b), okunan.keys(b)) << b.toStdString();
            for (const QString& k : okunan.keys(b) + QStringList{"z", "k5", "yok"})
                EXPECT_EQ(f.find(b, k), okunan.find(b, k)) << b.toStdString() << " " << k.toStdString();
        }
    }
    // The two blank lines that closed the file already set off [C], so none is added there, while
    // [D] and [İ] each get one. DD is İ in CP1254.
    EXPECT_EQ(readBytes(path), "[A]\r\nx=1\r\nk3=3\r\nz=7\r\nk7=8\r\n\r\n[B]\r\ny=2\r\nk1=1\r\nk2=2\r\nk4=4\r\nk9=11\r\n"
                               "[a]\r\nz=3\r\n\r\n\r\n[C]\r\nk5=9\r\nk6=6\r\n\r\n[D]\r\nk8=10\r\nk10=12\r\n\r\n"
                               "[\xDD]\r\nk11=13\r\nk12=14\r\n");
}
