#include "platform/sys/TopluYerlestirme.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/OwnerOnly.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/KilitsizKlasor.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// The names a test placing may replace: "<X>.MDB" in the folder or in its
// "yil" sub-folder.
sys::PlacingRules kurallar()
{
    sys::PlacingRules k;
    k.targetAllowed = [](const QString& yol) {
        const QStringList p = yol.split(u'/');
        return p.last().endsWith(QLatin1String(".MDB")) && (p.size() == 1 || (p.size() == 2 && p[0] == u"yil"));
    };
    return k;
}

// Three targets, two of them there already, each with its new file and the
// copy of what it holds, as a restore prepares them.
struct Hazirlik {
    // The folder: a fresh scratch folder, or the one given.
    struct Klasor {
        QTemporaryDir tmp;
        QString yol;
        QString path() const { return yol.isEmpty() ? tmp.path() : yol; }
    } dir;
    QList<sys::PlacingStep> steps;
    explicit Hazirlik(const QString& klasor = {})
    {
        dir.yol = klasor;
        for (const char* ad : {"A.MDB", "B.MDB", "C.MDB"}) {
            sys::PlacingStep s;
            s.target = dir.path() + u'/' + QString::fromLatin1(ad);
            s.incoming = sys::createOwnerOnlyTempFile(s.target);
            writeBytes(s.incoming, QByteArray("yeni ") + ad);
            if (qstrcmp(ad, "C.MDB") != 0) {
                writeBytes(s.target, QByteArray("eski ") + ad);
                s.previous = s.target + QStringLiteral(".20261215-101010.ONCEKI");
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
    const sys::PlacingReport r = sys::placeAllOrNone(h.dir.path(), h.steps, kurallar());
    ASSERT_TRUE(r.completed) << r.problem.toStdString();
    for (const char* ad : {"A.MDB", "B.MDB", "C.MDB"})
        EXPECT_EQ(readBytes(h.dir.path() + u'/' + QString::fromLatin1(ad)), QByteArray("yeni ") + ad);
    EXPECT_EQ(h.files(), QStringList({"A.MDB", "A.MDB.20261215-101010.ONCEKI", "B.MDB", "B.MDB.20261215-101010.ONCEKI",
                                      "C.MDB"}));
}

// A rename that fails half way (the new file of the last step is gone) puts
// back every target already replaced: nothing of the placing stays.
TEST(TopluYerlestirme, ARenameThatFailsPutsEveryTargetBack)
{
    Hazirlik h;
    sys::setPlacingHook([&](int n) {
        if (n == 2) QFile::remove(h.steps[2].incoming);
    });
    const sys::PlacingReport r = sys::placeAllOrNone(h.dir.path(), h.steps, kurallar());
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
        ::_exit(sys::placeAllOrNone(h.dir.path(), h.steps, kurallar()).completed ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(durdu[0], &c, 1), 1);
    EXPECT_TRUE(sys::placingJournalExists(h.dir.path()));
    EXPECT_FALSE(sys::recoverPlacing(h.dir.path(), kurallar())) << "a placing at work is not taken over";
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
    const auto r = sys::recoverPlacing(h.dir.path(), kurallar());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->completed || r->restored);
    EXPECT_EQ(r->problem, h.steps[0].target);
    EXPECT_TRUE(sys::placingJournalExists(h.dir.path()));
}

}  // namespace

namespace {

// A journal step as a hand (or a copied data root) may have written it: the
// identities are those of the files the names reach, so that only the
// checks on the names and on the files themselves stand in the way.
QJsonObject kimlik(const QString& yol)
{
    struct stat st {};
    if (yol.isEmpty() || ::stat(QFile::encodeName(yol).constData(), &st) != 0) return {{"ino", "0"}, {"size", "-1"}};
    return {{"ino", QString::number(st.st_ino)},
            {"size", QString::number(st.st_size)},
            {"sha256", QString::fromLatin1(QCryptographicHash::hash(readBytes(yol), QCryptographicHash::Sha256).toHex())}};
}

QJsonObject elYazisiAdim(const QString& kok, const QString& target, const QString& incoming, const QString& previous)
{
    const auto tam = [&](const QString& y) { return y.isEmpty() ? y : y.startsWith(u'/') ? y : kok + u'/' + y; };
    return {{"target", target},
            {"incoming", incoming},
            {"previous", previous},
            {"incomingId", kimlik(tam(incoming))},
            {"oldId", kimlik(tam(target))},
            {"previousId", kimlik(tam(previous))}};
}

// Every name under `kok` with what it is: the bytes of a file, the target of
// a symlink.
QMap<QString, QByteArray> agac(const QString& kok)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(kok, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString y = it.next();
        const QFileInfo fi(y);
        out.insert(QDir(kok).relativeFilePath(y), fi.isSymLink() ? "-> " + fi.symLinkTarget().toUtf8()
                                                   : fi.isDir()   ? QByteArray("<dir>")
                                                                  : readBytes(y));
    }
    return out;
}

}  // namespace

// A journal is outside input. One that names anything but the program's own
// files in its folder — an outside or climbing path, a name the rules do not
// allow, another database as the "new" file, a symlink anywhere on the way —
// is not acted on: nothing is renamed or deleted, and the report names the
// journal's offending file.
TEST(TopluYerlestirme, AJournalNamingWhatIsNotTheProgramsOwnIsNotActedOn)
{
    QTemporaryDir tmp;
    const QString kok = tmp.path() + QStringLiteral("/kok");
    const QString dis = tmp.path() + QStringLiteral("/dis");
    const QString gecici = QStringLiteral("A.MDB.~konaklik-123-456~abcdef.tmp");
    struct Case {
        const char* ad;
        std::function<QJsonArray()> hazirla;  // makes the files, gives the steps
        QString kotu;                         // the file the report names ("" : the journal)
    };
    const auto temp = [&](const QString& hedef) { return hedef + QStringLiteral(".~konaklik-123-456~abcdef.tmp"); };
    const Case cases[] = {
        {"an absolute target", [&] {
             writeBytes(kok + u'/' + gecici, "saldiri");
             return QJsonArray{elYazisiAdim(kok, dis + QStringLiteral("/DIS.MDB"), gecici, QString())};
         }, dis + QStringLiteral("/DIS.MDB")},
        {"a target that climbs out", [&] {
             writeBytes(kok + u'/' + gecici, "saldiri");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("../dis/DIS.MDB"), gecici, QString())};
         }, QStringLiteral("../dis/DIS.MDB")},
        {"a target the rules do not allow", [&] {
             writeBytes(kok + QStringLiteral("/notlar.txt"), "notlar");
             writeBytes(kok + u'/' + temp(QStringLiteral("notlar.txt")), "saldiri");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("notlar.txt"), temp(QStringLiteral("notlar.txt")), QString())};
         }, kok + QStringLiteral("/notlar.txt")},
        {"another database as the new file", [&] {
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("A.MDB"), QStringLiteral("B.MDB"), QString())};
         }, kok + QStringLiteral("/B.MDB")},
        {"a new file that is a symlink", [&] {
             EXPECT_TRUE(QFile::link(dis + QStringLiteral("/DIS.MDB"), kok + u'/' + gecici));
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("A.MDB"), gecici, QString())};
         }, kok + u'/' + gecici},
        {"a target that is a symlink", [&] {
             EXPECT_TRUE(QFile::link(dis + QStringLiteral("/DIS.MDB"), kok + QStringLiteral("/C.MDB")));
             writeBytes(kok + u'/' + temp(QStringLiteral("C.MDB")), "saldiri");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("C.MDB"), temp(QStringLiteral("C.MDB")), QString())};
         }, kok + QStringLiteral("/C.MDB")},
        {"a copy under a name of no copy", [&] {
             writeBytes(kok + u'/' + gecici, "yeni");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("A.MDB"), gecici, QStringLiteral("B.MDB"))};
         }, kok + QStringLiteral("/B.MDB")},
        {"a folder on the way that is a symlink", [&] {
             EXPECT_TRUE(QFile::link(dis, kok + QStringLiteral("/yil")));
             writeBytes(dis + u'/' + temp(QStringLiteral("DIS.MDB")), "saldiri");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("yil/DIS.MDB"), QStringLiteral("yil/") + temp(QStringLiteral("DIS.MDB")), QString())};
         }, kok + QStringLiteral("/yil/DIS.MDB")},
        {"a new file in another folder", [&] {
             sys::makeOwnerOnlyFolder(kok + QStringLiteral("/yil"));
             writeBytes(kok + QStringLiteral("/yil/") + gecici, "yeni");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("A.MDB"), QStringLiteral("yil/") + gecici, QString())};
         }, kok + QStringLiteral("/yil/") + gecici},
        // Names are compared exactly: a name in another letter case is
        // another file, never the target's new file or its copy.
        {"a new file spelled otherwise than its target", [&] {
             writeBytes(kok + u'/' + temp(QStringLiteral("a.MDB")), "yeni");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("A.MDB"), temp(QStringLiteral("a.MDB")), QString())};
         }, kok + u'/' + temp(QStringLiteral("a.MDB"))},
        {"a copy spelled otherwise than its target", [&] {
             writeBytes(kok + u'/' + gecici, "yeni");
             writeBytes(kok + QStringLiteral("/a.mdb.20261215-101010.ONCEKI"), "eski A");
             return QJsonArray{elYazisiAdim(kok, QStringLiteral("A.MDB"), gecici, QStringLiteral("a.mdb.20261215-101010.ONCEKI"))};
         }, kok + QStringLiteral("/a.mdb.20261215-101010.ONCEKI")},
        {"a journal that is not one", [&] { return QJsonArray(); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        QDir(kok).removeRecursively();
        QDir(dis).removeRecursively();
        sys::makeOwnerOnlyFolder(kok);
        sys::makeOwnerOnlyFolder(dis);
        writeBytes(kok + QStringLiteral("/A.MDB"), "eski A");
        writeBytes(kok + QStringLiteral("/B.MDB"), "eski B");
        writeBytes(dis + QStringLiteral("/DIS.MDB"), "disaridaki");
        const QJsonArray steps = c.hazirla();
        writeBytes(kok + QStringLiteral("/YERLESTIRME.KAYIT"),
                   steps.isEmpty() ? QByteArray("{\"version\": 2, \"steps\": [")
                                   : QJsonDocument(QJsonObject{{"version", 2}, {"steps", steps}}).toJson());
        const QMap<QString, QByteArray> kokOnce = agac(kok), disOnce = agac(dis);

        const auto r = sys::recoverPlacing(kok, kurallar());
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->refused);
        EXPECT_FALSE(r->completed || r->restored);
        EXPECT_EQ(r->problem.toStdString(), (c.kotu.isEmpty() ? kok + QStringLiteral("/YERLESTIRME.KAYIT") : c.kotu).toStdString());
        QMap<QString, QByteArray> kokSonra = agac(kok);
        kokSonra.remove(QStringLiteral("YERLESTIRME.KILIT"));
        EXPECT_EQ(kokSonra, kokOnce);
        EXPECT_EQ(agac(dis), disOnce);
        // Nor is it by a placing that meets it first.
        const sys::PlacingReport p = sys::placeAllOrNone(kok, {}, kurallar());
        EXPECT_FALSE(p.started);
        EXPECT_TRUE(p.refused);
        EXPECT_TRUE(sys::placingJournalExists(kok));
    }

    // The journal itself a symlink (to a journal that would pass).
    QDir(kok).removeRecursively();
    sys::makeOwnerOnlyFolder(kok);
    writeBytes(kok + QStringLiteral("/A.MDB"), "eski A");
    writeBytes(kok + u'/' + gecici, "yeni A");
    writeBytes(dis + QStringLiteral("/kayit"),
               QJsonDocument(QJsonObject{{"version", 2}, {"steps", QJsonArray{elYazisiAdim(kok, "A.MDB", gecici, {})}}}).toJson());
    ASSERT_TRUE(QFile::link(dis + QStringLiteral("/kayit"), kok + QStringLiteral("/YERLESTIRME.KAYIT")));
    const auto r = sys::recoverPlacing(kok, kurallar());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->refused);
    EXPECT_EQ(readBytes(kok + QStringLiteral("/A.MDB")), "eski A");

    // Set aside, under a dated name, it lets the files be used as they are.
    const QString kenarda = sys::setPlacingJournalAside(kok, QStringLiteral("20261215-101010"));
    EXPECT_EQ(kenarda, kok + QStringLiteral("/YERLESTIRME.KAYIT.20261215-101010.KENARDA"));
    EXPECT_FALSE(sys::placingJournalExists(kok));
    EXPECT_FALSE(sys::recoverPlacing(kok, kurallar()));
    EXPECT_EQ(readBytes(kok + QStringLiteral("/A.MDB")), "eski A");
}

// A journal whose target holds something else than the journal says it
// replaces (changed in place since, or a step moved onto another file):
// the target is not replaced, since nothing would keep what it holds. The
// journal stays, and the report names the target.
TEST(TopluYerlestirme, ATargetIsReplacedOnlyWhileItHoldsWhatTheJournalReplaces)
{
    QTemporaryDir tmp;
    const QString kok = tmp.path();
    const QString gecici = QStringLiteral("A.MDB.~konaklik-123-456~abcdef.tmp");
    const QString kopya = QStringLiteral("A.MDB.20261215-101010.ONCEKI");
    writeBytes(kok + QStringLiteral("/A.MDB"), "eski A");
    writeBytes(kok + u'/' + kopya, "eski A");
    writeBytes(kok + u'/' + gecici, "yeni A");
    writeBytes(kok + QStringLiteral("/YERLESTIRME.KAYIT"),
               QJsonDocument(QJsonObject{{"version", 2}, {"steps", QJsonArray{elYazisiAdim(kok, "A.MDB", gecici, kopya)}}})
                   .toJson());
    // The same size, so that only the content tells.
    writeBytes(kok + QStringLiteral("/A.MDB"), "baska!");
    QMap<QString, QByteArray> once = agac(kok);

    const auto r = sys::recoverPlacing(kok, kurallar());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->completed || r->restored);
    EXPECT_EQ(r->problem, kok + QStringLiteral("/A.MDB"));
    QMap<QString, QByteArray> sonra = agac(kok);
    sonra.remove(QStringLiteral("YERLESTIRME.KILIT"));
    EXPECT_EQ(sonra, once);
}

namespace {

// A placing stopped (as a kill would stop it) before the rename of step `dur`.
void durdurulmusYerlestirme(Hazirlik& h, int dur)
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        sys::setPlacingHook([&](int n) {
            if (n == dur) ::_exit(7);
        });
        ::_exit(sys::placeAllOrNone(h.dir.path(), h.steps, kurallar()).completed ? 0 : 1);
    }
    int durum = 0;
    ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
    ASSERT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 7);
}

}  // namespace

// The data root of a stopped placing copied file by file (cp -r, or brought
// back from a file-level backup): every inode is new, yet every file is
// whole. The copy's journal is finished by content: completed while every
// new file is there, else put back from the copies.
TEST(TopluYerlestirme, ACopiedTreeIsFinishedByContent)
{
    for (const bool yeniKaybolur : {false, true}) {
        SCOPED_TRACE(yeniKaybolur ? "a waiting new file lost" : "every new file there");
        Hazirlik h;
        durdurulmusYerlestirme(h, 1);
        QTemporaryDir kopya;
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), h.dir.path() + QStringLiteral("/."),
                                                                 kopya.path()}),
                  0);
        if (yeniKaybolur) QFile::remove(kopya.path() + u'/' + QFileInfo(h.steps[2].incoming).fileName());
        const auto r = sys::recoverPlacing(kopya.path(), kurallar());
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->problem.isEmpty()) << r->problem.toStdString();
        EXPECT_EQ(r->completed, !yeniKaybolur);
        EXPECT_EQ(r->restored, yeniKaybolur);
        for (const char* ad : {"A.MDB", "B.MDB"})
            EXPECT_EQ(readBytes(kopya.path() + u'/' + QString::fromLatin1(ad)),
                      QByteArray(yeniKaybolur ? "eski " : "yeni ") + ad);
        EXPECT_EQ(QFileInfo::exists(kopya.path() + QStringLiteral("/C.MDB")), !yeniKaybolur);
        EXPECT_FALSE(sys::placingJournalExists(kopya.path()));
    }
}

// A stopped placing in a folder that has become read-only can be neither
// finished nor undone: it says so and touches nothing (a lock it cannot
// take is not a placing at work); once the folder can be written again it
// is finished.
TEST(TopluYerlestirme, AReadOnlyFolderIsNeitherFinishedNorUndone)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    QTemporaryDir tmp;
    const QByteArray mnt = QFile::encodeName(tmp.path());
    if (::mount("tmpfs", mnt.constData(), "tmpfs", 0, "size=1m,mode=0700") != 0)
        GTEST_SKIP() << "no tmpfs mount allowed here: " << std::strerror(errno);
    {
        Hazirlik h(tmp.path());
        durdurulmusYerlestirme(h, 1);
        const QMap<QString, QByteArray> once = agac(tmp.path());
        ASSERT_EQ(::mount(nullptr, mnt.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        const auto r = sys::recoverPlacing(tmp.path(), kurallar());
        ASSERT_TRUE(r) << "not taken for a placing at work";
        EXPECT_TRUE(r->noAccess);
        EXPECT_FALSE(r->completed || r->restored);
        EXPECT_EQ(r->targets.size(), 3);
        EXPECT_EQ(agac(tmp.path()), once);

        ASSERT_EQ(::mount(nullptr, mnt.constData(), nullptr, MS_REMOUNT, nullptr), 0);
        const auto s = sys::recoverPlacing(tmp.path(), kurallar());
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->completed);
        EXPECT_EQ(readBytes(h.steps[2].target), "yeni C.MDB");
    }
    ::umount2(mnt.constData(), MNT_DETACH);
}

// Where the file system has no hard links (FAT, exFAT), the second name is a
// complete copy on the disk.
TEST(TopluYerlestirme, ASecondNameIsACopyWhereLinksAreRefused)
{
    QTemporaryDir d;
    const QString dosya = d.filePath(QStringLiteral("KONAKLIK.MDB"));
    writeBytes(dosya, QByteArray(200000, 'k'));
    for (const bool reddedilir : {false, true}) {
        const bool once = sys::setHardLinksRefused(reddedilir);
        const QString ikinci = d.filePath(reddedilir ? QStringLiteral("kopya") : QStringLiteral("bag"));
        EXPECT_TRUE(sys::linkOrCopy(dosya, ikinci));
        EXPECT_FALSE(sys::linkOrCopy(dosya, ikinci)) << "an existing name is never replaced";
        sys::setHardLinksRefused(once);
        EXPECT_EQ(readBytes(ikinci), readBytes(dosya));
        EXPECT_EQ(QFileInfo(ikinci).isSymLink(), false);
        struct stat a {}, b {};
        ASSERT_EQ(::stat(QFile::encodeName(dosya).constData(), &a), 0);
        ASSERT_EQ(::stat(QFile::encodeName(ikinci).constData(), &b), 0);
        EXPECT_EQ(a.st_ino == b.st_ino, !reddedilir);
        EXPECT_EQ(b.st_mode & 0777, reddedilir ? 0600u : (a.st_mode & 0777));
    }
}

// A folder that takes no file locks (a network folder without a lock
// service): a stopped placing there cannot be told from one at work in
// another copy, so it is neither finished nor undone, and the report says
// why, rather than passing it over as a placing at work. Back on a folder
// with locks it is finished.
TEST(TopluYerlestirme, AFolderWithoutFileLocksIsNamedAndNothingIsTouched)
{
    QTemporaryDir tmp;
    Hazirlik h(tmp.path());
    durdurulmusYerlestirme(h, 1);
    // The lock file itself may be made by the first attempt.
    const auto dosyalar = [&] {
        QMap<QString, QByteArray> m = agac(tmp.path());
        m.remove(QStringLiteral("YERLESTIRME.KILIT"));
        return m;
    };
    const QMap<QString, QByteArray> once = dosyalar();
    for (const int err : {ENOLCK, EINVAL}) {
        testsupport::KilitsizKlasor kilitsiz(err);
        const auto r = sys::recoverPlacing(tmp.path(), kurallar());
        ASSERT_TRUE(r) << "taken for a placing at work";
        EXPECT_TRUE(r->noLocks);
        EXPECT_TRUE(r->noAccess);
        EXPECT_FALSE(r->completed || r->restored);
        EXPECT_EQ(r->problem, tmp.path() + QStringLiteral("/YERLESTIRME.KILIT"));
        EXPECT_EQ(r->targets.size(), 3);
        EXPECT_GT(kilitsiz.calls, 0);
        EXPECT_EQ(dosyalar(), once);
    }
    const auto s = sys::recoverPlacing(tmp.path(), kurallar());
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->noLocks);
    EXPECT_TRUE(s->completed);
    EXPECT_EQ(readBytes(h.steps[2].target), "yeni C.MDB");
}

namespace {

// A disk that stops putting folders on the disk once armed (a failing
// stick, a network folder that drops): fsync of a folder fails with EIO.
struct KlasorYazilamaz : sys::SyncCalls {
    KlasorYazilamaz() : seam(sys::setSyncCalls, *this) {}
    int fsync(int fd) override
    {
        struct stat st {};
        if (kurulu && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }
    bool kurulu = false;
    sys::ScopedSyncCalls seam;
};

}  // namespace

// Every file took its name, but the folders holding the names could not be
// put on the disk: a power cut could still bring the old names back, part
// of them. The placing is not reported done: it is put back, and its
// journal stays until the disk takes the names, for the next run to look at.
TEST(TopluYerlestirme, APlacingWhoseFoldersCannotBeFlushedIsNotReportedDone)
{
    Hazirlik h;
    KlasorYazilamaz disk;
    sys::setPlacingHook([&](int n) {
        if (n == int(h.steps.size())) disk.kurulu = true;   // after the last rename
    });
    const sys::PlacingReport r = sys::placeAllOrNone(h.dir.path(), h.steps, kurallar());
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.restored);
    EXPECT_TRUE(h.steps.front().target == r.problem || h.steps.back().target == r.problem) << r.problem.toStdString();
    EXPECT_EQ(readBytes(h.steps[0].target), QByteArray("eski A.MDB"));
    EXPECT_EQ(readBytes(h.steps[1].target), QByteArray("eski B.MDB"));
    EXPECT_FALSE(QFileInfo::exists(h.steps[2].target));
    EXPECT_TRUE(sys::placingJournalExists(h.dir.path()));

    disk.kurulu = false;
    sys::setPlacingHook({});
    const auto sonra = sys::recoverPlacing(h.dir.path(), kurallar());
    ASSERT_TRUE(sonra.has_value());
    EXPECT_TRUE(sonra->restored) << sonra->problem.toStdString();
    EXPECT_FALSE(sys::placingJournalExists(h.dir.path()));
    EXPECT_EQ(h.files(), QStringList({"A.MDB", "B.MDB"}));
}

namespace {

// A placing in another process that stops before the rename of step `dur`
// (the number of steps: after the last one; -1: before the note's work)
// until the test lets it go on or kills it. Its exit code says how the
// placing ended (see `sonuc`).
class DuranYerlestirme {
public:
    DuranYerlestirme(const Hazirlik& h, int dur, const sys::PlacingRules& kurallar, const QJsonObject& not_,
                     const std::function<int(const sys::PlacingReport&)>& sonuc)
    {
        if (::pipe(durdu_) != 0 || ::pipe(devam_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            sys::setPlacingHook([&](int n) {
                if (n != dur) return;
                char c = 'd';
                [[maybe_unused]] ssize_t w = ::write(durdu_[1], &c, 1);
                [[maybe_unused]] ssize_t r = ::read(devam_[0], &c, 1);
            });
            ::_exit(sonuc(sys::placeAllOrNone(h.dir.path(), h.steps, kurallar, not_)));
        }
    }
    ~DuranYerlestirme()
    {
        if (pid_ > 0) oldur();
        for (int fd : {durdu_[0], durdu_[1], devam_[0], devam_[1]}) ::close(fd);
    }
    bool durdu()
    {
        char c = 0;
        return pid_ > 0 && ::read(durdu_[0], &c, 1) == 1;
    }
    // Lets it go on; its exit code (-1: it did not exit).
    int bitir()
    {
        [[maybe_unused]] ssize_t w = ::write(devam_[1], "x", 1);
        return bekle();
    }
    void oldur()
    {
        ::kill(pid_, SIGKILL);
        bekle();
    }

private:
    int bekle()
    {
        int durum = 0;
        const pid_t p = ::waitpid(pid_, &durum, 0);
        pid_ = -1;
        return p > 0 && WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    }
    pid_t pid_ = -1;
    int durdu_[2] = {-1, -1};
    int devam_[2] = {-1, -1};
};

// The test rules, with a note whose work does nothing.
sys::PlacingRules notluKurallar()
{
    sys::PlacingRules k = kurallar();
    k.noteAllowed = [](const QJsonObject& n) { return n.value(QStringLiteral("is")).toString() == u"deneme"; };
    k.afterPlaced = [](const QJsonObject&) { return QString(); };
    return k;
}

}  // namespace

// The lock file deleted from outside while a placing holds it, at every
// step of the placing. Another copy then makes it anew and gets its lock;
// yet it takes the placing for one at work: it opens nothing, neither
// finishes nor undoes the live journal, and places nothing of its own. The
// placing itself finds its lock file gone, stops there, puts back what it
// placed and says so, naming the lock file.
TEST(TopluYerlestirme, ALockFileDeletedDuringAPlacingLetsNoOtherCopyIn)
{
    for (const int dur : {0, 1, 2, 3, -1}) {   // 3: after the last rename; -1: before the note's work
        SCOPED_TRACE(dur);
        Hazirlik h;
        const QString kilit = h.dir.path() + QStringLiteral("/YERLESTIRME.KILIT");
        const QJsonObject not_ = dur < 0 ? QJsonObject{{"is", "deneme"}} : QJsonObject{};
        DuranYerlestirme yerlestiren(h, dur, notluKurallar(), not_, [&](const sys::PlacingReport& r) {
            if (r.completed) return 1;
            return r.restored && r.lockLost && r.problem == kilit && r.afterProblem.isEmpty() ? 0 : 2;
        });
        ASSERT_TRUE(yerlestiren.durdu());
        ASSERT_TRUE(QFile::remove(kilit));
        QMap<QString, QByteArray> once = agac(h.dir.path());

        EXPECT_TRUE(sys::placingAtWork(h.dir.path())) << "files would be opened mid-placing";
        EXPECT_FALSE(sys::recoverPlacing(h.dir.path(), notluKurallar())) << "a live journal was taken for a dead one";
        sys::PlacingStep baska;
        baska.target = h.dir.path() + QStringLiteral("/D.MDB");
        baska.incoming = sys::createOwnerOnlyTempFile(baska.target);
        writeBytes(baska.incoming, "yeni D.MDB");
        const sys::PlacingReport ikinci = sys::placeAllOrNone(h.dir.path(), {baska}, notluKurallar());
        EXPECT_FALSE(ikinci.completed || ikinci.started) << "a second placing ran beside the first";
        QFile::remove(baska.incoming);
        QMap<QString, QByteArray> sonra = agac(h.dir.path());
        sonra.remove(QStringLiteral("YERLESTIRME.KILIT"));
        EXPECT_EQ(sonra, once);

        EXPECT_EQ(yerlestiren.bitir(), 0) << "the placing went on (or failed otherwise) without its lock file";
        EXPECT_EQ(readBytes(h.steps[0].target), QByteArray("eski A.MDB"));
        EXPECT_EQ(readBytes(h.steps[1].target), QByteArray("eski B.MDB"));
        EXPECT_FALSE(QFileInfo::exists(h.steps[2].target));
        EXPECT_FALSE(sys::placingJournalExists(h.dir.path()));
        EXPECT_EQ(h.files(), QStringList({"A.MDB", "B.MDB"}));
    }
}

// A placing killed half way, its lock file then deleted or not: nothing
// holds its journal any more, and the next run finishes it. Telling a live
// placing from a dead one rests on locks that end with their holder, never
// on the lock file being there.
TEST(TopluYerlestirme, AKilledPlacingIsFinishedWhateverBecameOfItsLockFile)
{
    for (const bool silindi : {false, true}) {
        SCOPED_TRACE(silindi);
        Hazirlik h;
        DuranYerlestirme yerlestiren(h, 2, kurallar(), {}, [](const sys::PlacingReport&) { return 0; });
        ASSERT_TRUE(yerlestiren.durdu());
        yerlestiren.oldur();
        if (silindi) {
            ASSERT_TRUE(QFile::remove(h.dir.path() + QStringLiteral("/YERLESTIRME.KILIT")));
        }
        ASSERT_TRUE(sys::placingJournalExists(h.dir.path()));
        EXPECT_FALSE(sys::placingAtWork(h.dir.path()));
        const auto r = sys::recoverPlacing(h.dir.path(), kurallar());
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->completed) << r->problem.toStdString();
        for (const char* ad : {"A.MDB", "B.MDB", "C.MDB"})
            EXPECT_EQ(readBytes(h.dir.path() + u'/' + QString::fromLatin1(ad)), QByteArray("yeni ") + ad);
        EXPECT_FALSE(sys::placingJournalExists(h.dir.path()));
    }
}

// The journal deleted from outside half way: a kill now would leave the
// files mixed with nothing to tell how, and no other copy sees a placing at
// work. The placing stops there and puts back what it placed, naming the
// journal; it never reports success.
TEST(TopluYerlestirme, AJournalDeletedDuringAPlacingStopsIt)
{
    Hazirlik h;
    const QString kayit = h.dir.path() + QStringLiteral("/YERLESTIRME.KAYIT");
    sys::setPlacingHook([&](int n) {
        if (n == 1) QFile::remove(kayit);
    });
    const sys::PlacingReport r = sys::placeAllOrNone(h.dir.path(), h.steps, kurallar());
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.restored && r.lockLost);
    EXPECT_EQ(r.problem, kayit);
    EXPECT_EQ(h.files(), QStringList({"A.MDB", "B.MDB"}));
    EXPECT_EQ(readBytes(h.steps[0].target), QByteArray("eski A.MDB"));
}
