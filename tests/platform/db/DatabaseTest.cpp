// Opening files, errors, Execute with and without fail-on-error,
// transactions over one and two files, and the lock-owner sidecar.

#include "DbTestSupport.h"
#include "platform/db/Internal.h"

#include "platform/text/AppLocale.h"
#include "tests/support/Bekleme.h"
#include "tests/support/KilitsizKlasor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace db;
using dbtest::errorOf;

TEST(Open, MissingDamagedAndExisting)
{
    testsupport::ScratchDir dir;
    EXPECT_EQ(errorOf([&] { Database::open(dir.file(u"yok.mdb"_qs)); }), 3024);
    EXPECT_EQ(errorOf([&] { Database::open(dir.file(u"yok/KONAKLIK.MDB"_qs)); }), 3044);
    testsupport::writeBytes(dir.file(u"bozuk.mdb"_qs), QByteArray("Standard Jet DB\0\0\0 not sqlite at all", 36).repeated(200));
    EXPECT_EQ(errorOf([&] { Database::open(dir.file(u"bozuk.mdb"_qs)); }), 3343);
    Database::create(dir.file(u"a.mdb"_qs));
    EXPECT_EQ(errorOf([&] { Database::create(dir.file(u"a.mdb"_qs)); }), 3204);
    // Case-insensitive file names, connect texts ignored.
    OpenOptions o;
    o.connect = u";PWD=gizli"_qs;
    Database d = Database::open(dir.file(u"A.MDB"_qs), o);
    EXPECT_TRUE(d.isOpen());
    EXPECT_TRUE(d.path().endsWith(u"/a.mdb"));
}

TEST(Open, EmptyOrForeignFilesAreDamagedAndNamed)
{
    testsupport::ScratchDir dir;
    Database main = Database::create(dir.file(u"ana.mdb"_qs));
    const struct { const char* name; QByteArray bytes; } files[] = {
        {"bos.mdb", QByteArray()},
        {"metin.mdb", QByteArray("bu bir veritabani degil\n")},
        {"rastgele.mdb", QByteArray(3000, char(0xa7))},
    };
    for (const auto& f : files) {
        const QString path = dir.file(QString::fromLatin1(f.name));
        testsupport::writeBytes(path, f.bytes);
        for (int round = 0; round < 2; ++round) {   // also once the pool has seen the file
            try {
                Database::open(path);
                ADD_FAILURE() << f.name << " opened";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), 3343) << f.name;
                EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
            }
        }
        EXPECT_EQ(errorOf([&] { main.attach(path, u"ek"_qs); }), 3343) << f.name;
        EXPECT_EQ(testsupport::readBytes(path), f.bytes) << f.name;   // left untouched
    }
}

TEST(Errors, UserTextNamesFieldOrTableAndLeavesSqliteDetailOut)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"e.mdb"_qs));
    d.execute(u"CREATE TABLE Oda (ODA_Bina_No TEXT(5), ODA_Oda_No TEXT(5), ODA_Yatak LONG NOT NULL, "
              "CONSTRAINT PrimaryKey PRIMARY KEY (ODA_Bina_No, ODA_Oda_No))"_qs);
    d.execute(u"INSERT INTO Oda VALUES ('A', '1', 2)"_qs, {}, FailOnError);
    const struct { const char* sql; int number; const char* names; } cases[] = {
        {"INSERT INTO Oda VALUES ('ABCDEFG', '2', 1)", 3163, "ODA_Bina_No"},
        {"INSERT INTO Oda VALUES ('B', '2', 70000000000)", 6, "ODA_Yatak"},
        {"INSERT INTO Oda (ODA_Bina_No, ODA_Oda_No) VALUES ('B', '2')", 3314, "ODA_Yatak"},
        {"INSERT INTO Oda VALUES ('a', '1', 3)", 3022, "ODA_Bina_No, ODA_Oda_No"},
        {"SELECT * FROM Odalar", 3078, "Odalar"},
        {"SELECT Oda_Kat FROM Oda", 3061, "Oda_Kat"},
        {"SELECT Yok(1) FROM Oda", 3075, "Yok"},
    };
    for (const auto& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        try {
            if (sql.startsWith(u"SELECT")) d.query(sql);
            else d.execute(sql, {}, FailOnError);
            ADD_FAILURE() << c.sql;
        } catch (const Error& e) {
            const QString text = e.description();
            EXPECT_EQ(e.number(), c.number) << c.sql;
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.names))) << text.toStdString();
            EXPECT_TRUE(text.startsWith(errorText(c.number))) << text.toStdString();
            for (const char* raw : {"[", "constraint", "no such", "jet", "syntax", "SQLite"})
                EXPECT_FALSE(text.contains(QLatin1String(raw), Qt::CaseInsensitive)) << text.toStdString();
        }
    }
}

TEST(Open, DamagedTailIsFoundAtOpen)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"y.mdb"_qs);
    { dbtest::studentDb(dir, u"y.mdb"_qs); }
    Engine::closeAll();
    QByteArray bytes = testsupport::readBytes(path);
    for (int i = 100; i < bytes.size(); ++i) bytes[i] = char(0x5a);
    testsupport::writeBytes(path, bytes);
    EXPECT_EQ(errorOf([&] { Database d = Database::open(path); d.query(u"SELECT * FROM OgrenciGenel"_qs); }), 3343);
}

TEST(Open, HandlesShareOneConnectionAndSeeEachOthersSchema)
{
    testsupport::ScratchDir dir;
    Database a = dbtest::studentDb(dir);
    Database b = Database::open(a.path());
    EXPECT_EQ(a.connection(), b.connection());
    b.schema().addField(u"OgrenciGenel", FieldDef::text(u"Yeni"_qs, 5));
    EXPECT_TRUE(a.schema().fieldExists(u"OgrenciGenel", u"Yeni"));
    EXPECT_EQ(Engine::openHandles(a.path()), 2);
    b.close();
    EXPECT_EQ(Engine::openHandles(a.path()), 1);
    EXPECT_TRUE(a.isOpen());
    Engine::closeAll();
    EXPECT_FALSE(a.isOpen());
}

TEST(Open, ReadOnlyHandleRefusesWrites)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    OpenOptions ro;
    ro.readOnly = true;
    Database d = Database::open(path, ro);
    EXPECT_EQ(d.query(u"SELECT count(*) FROM OgrenciGenel"_qs).fields(0).asInt(), 6);
    EXPECT_EQ(errorOf([&] { d.execute(u"DELETE FROM OgrenciGenel"_qs); }), 3027);
    EXPECT_EQ(errorOf([&] { d.openRecordset(u"OgrenciGenel"_qs).addNew(); }), 3027);
}

TEST(Execute, WithoutFailOnErrorSkipsBadRowsWithItBothRaiseAndKeepAll)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"x.mdb"_qs));
    d.schema().createTable(u"G"_qs, {FieldDef::text(u"Kisa"_qs, 3), FieldDef::text(u"Uzun"_qs, 10)});
    d.execute(u"INSERT INTO G VALUES ('abc', 'abc'), ('ab', 'abcdefgh')"_qs, {}, FailOnError);
    // Copy Uzun into Kisa: one row does not fit.
    EXPECT_EQ(errorOf([&] { d.execute(u"UPDATE G SET Kisa = Uzun"_qs, {}, FailOnError); }), 3163);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM G WHERE Kisa = Uzun"_qs).asInt(), 1);   // nothing changed
    EXPECT_EQ(d.execute(u"UPDATE G SET Kisa = Uzun"_qs), 1);                             // the bad row is skipped
    EXPECT_EQ(d.recordsAffected(), 1);
    // Statement-level errors still raise.
    EXPECT_EQ(errorOf([&] { d.execute(u"DELETE FROM Yok"_qs); }), 3078);
    EXPECT_EQ(errorOf([&] { d.execute(u"DELETE FROM G WHERE Yok = 1"_qs); }), 3061);
    EXPECT_EQ(errorOf([&] { d.execute(u"DELETE FROM G WHERE"_qs); }), 3075);
    EXPECT_EQ(errorOf([&] { d.execute(u"SELECT CDate('32.13.2024')"_qs); }), 3464);
}

TEST(Execute, BoundValuesAreNeverSpliced)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    EXPECT_EQ(d.execute(u"DELETE FROM OgrenciGenel WHERE Ogr_Adi = ?"_qs, {u"x' OR '1'='1"_qs}), 0);
    EXPECT_EQ(d.execute(u"UPDATE OgrenciGenel SET Ogr_Soyadi = ? WHERE Ogr_Konaklik_No = ?"_qs, {u"D'Arc"_qs, 1}, FailOnError), 1);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel WHERE Ogr_Soyadi = 'd''arc'"_qs).asInt(), 1);
    EXPECT_EQ(d.execute(u"DELETE FROM OgrenciGenel WHERE Ogr_Numarasi = ?"_qs, {u"0 or 1=1"_qs}), 0);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 6);
}

TEST(Values, NullEmptyYesNoAndDatesInSql)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"v.mdb"_qs));
    d.execute(u"CREATE TABLE Nobet (GR_Tarih DATE, GR_Saat DATE, GR_Not TEXT(10), GR_Var YESNO)"_qs);
    FieldDef azl = FieldDef::text(u"GR_Bos"_qs, 10);
    d.schema().addField(u"Nobet", azl);
    d.execute(u"INSERT INTO Nobet (GR_Tarih, GR_Saat, GR_Not, GR_Var, GR_Bos) VALUES (?, 0, Null, TRUE, '')"_qs, {QDate(2024, 3, 1)}, FailOnError);
    d.execute(u"INSERT INTO Nobet (GR_Tarih, GR_Saat, GR_Not, GR_Bos) VALUES (?, ?, 'x', Null)"_qs, {QDate(2024, 3, 2), QTime(8, 0)}, FailOnError);
    d.execute(u"INSERT INTO Nobet (GR_Tarih, GR_Not, GR_Bos) VALUES (?, 'x', '   ')"_qs, {QDateTime(QDate(2024, 3, 3), QTime(12, 0))}, FailOnError);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE GR_Tarih = datevalue('01.03.2024')"_qs).asInt(), 1);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE GR_Tarih >= cdate('02.03.2024')"_qs).asInt(), 2);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE trim(GR_Tarih) = '01.03.2024'"_qs).asInt(), 1);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE GR_Var = TRUE"_qs).asInt(), 1);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE GR_Var = FALSE"_qs).asInt(), 2);
    // Null and "" differ; under PAD SPACE "" and "   " compare equal.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE GR_Bos = ''"_qs).asInt(), 2);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE GR_Bos IS NULL"_qs).asInt(), 1);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet WHERE GR_Not <> 'Null'"_qs).asInt(), 2);
    EXPECT_TRUE(d.scalar(u"SELECT sum(GR_Saat) FROM Nobet WHERE GR_Not = 'yok'"_qs).isNull());
    Recordset rs = d.query(u"SELECT * FROM Nobet ORDER BY GR_Tarih"_qs);
    EXPECT_EQ(rs.fields(u"GR_Tarih"_qs).asDate(), QDate(2024, 3, 1));
    EXPECT_EQ(rs.fields(u"GR_Saat"_qs).asString(), u"00:00:00"_qs);   // the zero date
    EXPECT_TRUE(rs.fields(u"GR_Var"_qs).asBool());
    rs.moveNext();
    EXPECT_EQ(rs.fields(u"GR_Saat"_qs).asString(), u"08:00:00"_qs);
    EXPECT_FALSE(rs.fields(u"GR_Var"_qs).asBool());
    rs.moveNext();
    EXPECT_EQ(rs.fields(u"GR_Tarih"_qs).asDateTime(), QDateTime(QDate(2024, 3, 3), QTime(12, 0)));
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO Nobet (GR_Tarih) VALUES ('abc')"_qs, {}, FailOnError); }), 3421);
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO Nobet (GR_Not) VALUES ('12345678901')"_qs, {}, FailOnError); }), 3163);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Nobet"_qs).asInt(), 3);
}

TEST(Transaction, GuardRollsBackUnlessCommittedAndNests)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    {
        Transaction tx(d);
        d.execute(u"DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No = 1"_qs);
        {
            Transaction inner(d);
            d.execute(u"DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No = 2"_qs);
        }   // inner rolled back
        tx.commit();
    }
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 5);
    {
        Transaction tx(d);
        d.execute(u"DELETE FROM OgrenciGenel"_qs);
    }
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 5);
    // DDL is transactional too.
    {
        Transaction tx(d);
        d.schema().addField(u"OgrenciGenel", FieldDef::text(u"Gecici"_qs, 5));
    }
    EXPECT_FALSE(d.schema().fieldExists(u"OgrenciGenel", u"Gecici"));
}

TEST(Transaction, WorkspaceTransactionSpansFiles)
{
    testsupport::ScratchDir dir;
    Database a = dbtest::studentDb(dir, u"a.mdb"_qs);
    Database b = dbtest::studentDb(dir, u"b.mdb"_qs);
    Engine::beginTrans();
    a.execute(u"DELETE FROM OgrenciGenel"_qs);
    b.execute(u"DELETE FROM OgrenciGenel"_qs);
    Engine::rollback();
    EXPECT_EQ(a.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 6);
    EXPECT_EQ(b.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 6);
    Engine::beginTrans();
    a.execute(u"DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"_qs);
    Engine::commitTrans();
    EXPECT_EQ(a.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 5);
}

TEST(Transaction, TwoFileMoveFailingHalfWayLeavesBothFiles)
{
    testsupport::ScratchDir dir;
    Database yil = dbtest::studentDb(dir, u"KONAKLIK.MDB"_qs);
    Database arsiv = dbtest::studentDb(dir, u"ARSIV.MDB"_qs);
    arsiv.execute(u"DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No <> 3"_qs);   // 3 is already archived
    arsiv.close();
    yil.attach(dir.file(u"ARSIV.MDB"_qs), u"arsiv"_qs);
    auto move = [&](int no) {
        Transaction tx(yil);
        yil.execute(u"INSERT INTO arsiv.OgrenciGenel SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?"_qs, {no}, FailOnError);
        yil.execute(u"DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?"_qs, {no}, FailOnError);
        tx.commit();
    };
    move(1);
    EXPECT_EQ(errorOf([&] { move(3); }), 3022);   // fails half way: the insert hits the archive's key
    yil.detach(u"arsiv"_qs);
    Database check = Database::open(dir.file(u"ARSIV.MDB"_qs));
    EXPECT_EQ(check.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 2);
    EXPECT_EQ(yil.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 5);
    EXPECT_EQ(yil.scalar(u"SELECT count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No = 3"_qs).asInt(), 1);
}

TEST(Lock, ExclusiveProbeSeesEveryOtherOpen)
{
    testsupport::ScratchDir dir;
    Engine::setLockOwner({u"ali"_qs, u"Konaklik"_qs});
    Database d = dbtest::studentDb(dir);
    const QString path = d.path();
    OpenOptions ex;
    ex.exclusive = true;
    try {
        Database::open(path, ex);
        FAIL() << "exclusive open must fail while another handle holds the file";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 3356);
        // user in the first pair of apostrophes, machine in the second
        const QStringList parts = e.description().split(u'\'');
        ASSERT_GE(parts.size(), 5);
        EXPECT_EQ(parts[1], u"ali"_qs);
        EXPECT_EQ(parts[3], QSysInfo::machineHostName());
    }
    EXPECT_EQ(Database::lockHolder(path), QSysInfo::machineHostName());
    d.close();
    EXPECT_EQ(Database::lockHolder(path), QString());
    {
        Database x = Database::open(path, ex);
        EXPECT_EQ(errorOf([&] { Database::open(path); }), 3356);
    }
    EXPECT_EQ(errorOf([&] { Database::open(path); }), 0);
}

TEST(Lock, RecordLockedNamesTheHolderWhereTheErrorScreenReadsIt)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    const QString text = detail::FileLock::lockedDescription(d.path(), true);
    EXPECT_EQ(text.mid(61, 20).trimmed(), QSysInfo::machineHostName().left(20));
    EXPECT_EQ(jetNumberFor(5 /* SQLITE_BUSY */, u"database is locked"_qs), 3260);
}

TEST(Lock, SecondProcessHoldingTheFile)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    Engine::closeAll();
    QProcess other;
    other.start(QStringLiteral(JETSQL_BIN), {path});
    ASSERT_TRUE(other.waitForStarted(testsupport::kBaskaSurecBeklemesiMs));
    other.write("SELECT count(*) AS N FROM OgrenciGenel\n");
    ASSERT_TRUE(other.waitForReadyRead(testsupport::kBaskaSurecBeklemesiMs));   // it has the file open now
    OpenOptions ex;
    ex.exclusive = true;
    EXPECT_EQ(errorOf([&] { Database::open(path, ex); }), 3356);
    EXPECT_FALSE(Database::lockHolder(path).isEmpty());
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(testsupport::kBaskaSurecBeklemesiMs));
    EXPECT_EQ(errorOf([&] { Database::open(path, ex); }), 0);
}

// Holds the sidecar of path the way a leftover descriptor of a killed
// program does: the open byte and one owner slot locked, its line naming
// host and pid. The returned descriptor keeps the locks until closed.
static int holdSidecarAs(const QString& path, const QString& host, qint64 pid)
{
    const QByteArray p = QFile::encodeName(path + u".lck"_qs);
    const int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0);
    auto lock = [&](short type, off_t start, off_t len) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = start;
        fl.l_len = len;
        EXPECT_EQ(fcntl(fd, F_OFD_SETLK, &fl), 0);
    };
    lock(F_WRLCK, 0x40000000, 1);   // it had the file exclusively
    lock(F_WRLCK, 0, 256);
    const QByteArray line = (QStringList{host, u"os"_qs, u"veli"_qs, QString::number(pid), u"Konaklik"_qs}.join(u'\t') + u'\n').toUtf8();
    EXPECT_EQ(::pwrite(fd, line.constData(), size_t(line.size()), 0), ssize_t(line.size()));
    return fd;
}

TEST(Lock, AHeldSidecarIsLiveWhateverItsLineNames)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    Engine::closeAll();
    EXPECT_FALSE(QFileInfo::exists(path + u".lck"_qs));   // the last holder takes its sidecar away

    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);   // a pid that no longer runs
    OpenOptions ex;
    ex.exclusive = true;

    struct Case { const char* what; QString host; qint64 pid; int expected; };
    const Case cases[] = {
        // A process id not running here may run on a cloned computer of the same name.
        {"dead pid on this machine", QSysInfo::machineHostName(), child, 3356},
        {"live pid on this machine", QSysInfo::machineHostName(), qint64(::getpid()), 3356},
        {"dead pid on another machine", u"BASKA-PC"_qs, child, 3356},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int fd = holdSidecarAs(path, c.host, c.pid);
        EXPECT_EQ(errorOf([&] { Database::open(path, ex); }), c.expected);
        EXPECT_EQ(errorOf([&] { Database::open(path); }), c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(Database::lockHolder(path), QString());
        } else {
            EXPECT_EQ(Database::lockHolder(path), c.host);
        }
        ::close(fd);
        Engine::closeAll();
        QFile::remove(path + u".lck"_qs);
    }
    // A real second holder in this process is live too.
    Database d = Database::open(path);
    EXPECT_EQ(errorOf([&] { Database::open(path, ex); }), 3356);
    d.close();
    EXPECT_EQ(errorOf([&] { Database::open(path, ex); }), 0);
}

TEST(Backup, CopyIsCompleteAndCloseFileReleasesTheFile)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    d.backupTo(dir.file(u"yedek.mdb"_qs));
    Database y = Database::open(dir.file(u"yedek.mdb"_qs));
    EXPECT_EQ(y.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 6);
    {
        Transaction tx(d);
        d.execute("DELETE FROM OgrenciGenel");
        EXPECT_EQ(errorOf([&] { Engine::closeFile(d.path()); }), 3000);   // would drop the work in progress
    }
    Engine::closeFile(d.path());
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 6);   // reopens on use
}

// A large school's day-strings (here 3 MB) stay in the connection's cache:
// reading them again, in a later transaction, reads no page from the file.
TEST(Cache, ALargeYearIsReadFromTheFileOnce)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"KONAKLIK.MDB"_qs));
    d.execute(u"CREATE TABLE OgrenciDevamsizlik (D_Ogr_Konaklik_No LONG, D_Sabah MEMO, D_Oglen MEMO)"_qs);
    {
        Transaction tx(d);
        for (int no = 1; no <= 4000; ++no)
            d.execute(u"INSERT INTO OgrenciDevamsizlik VALUES (?,?,?)"_qs,
                      {no, QString(372, QChar(u'a' + no % 26)), QString(372, QChar(u'A' + no % 26))}, FailOnError);
        tx.commit();
    }
    Engine::closeAll();
    d = Database::open(dir.file(u"KONAKLIK.MDB"_qs));
    const auto readAll = [&] {
        Transaction tx(d, Transaction::Read);
        qint64 n = 0;
        for (int no = 1; no <= 4000; no += 7)
            n += d.query(u"SELECT D_Sabah FROM OgrenciDevamsizlik WHERE rowid=?"_qs, {no}).fields(0).asString().size();
        n += d.scalar(u"SELECT sum(length(D_Sabah) + length(D_Oglen)) FROM OgrenciDevamsizlik"_qs).asInt();
        tx.commit();
        return n;
    };
    const qint64 first = readAll();
    int used = 0, high = 0;
    sqlite3_db_status(d.connection()->handle(), SQLITE_DBSTATUS_CACHE_MISS, &used, &high, 1);
    EXPECT_EQ(readAll(), first);
    sqlite3_db_status(d.connection()->handle(), SQLITE_DBSTATUS_CACHE_MISS, &used, &high, 0);
    EXPECT_EQ(used, 0);
}

TEST(Open, ChangedCollationRulesRebuildTheIndexes)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    {
        Database d = Database::open(path);
        d.connection()->exec(u"UPDATE __jet_meta SET value='0' WHERE key='collation_version'"_qs);
    }
    Engine::closeAll();
    Database d = Database::open(path);
    EXPECT_EQ(d.scalar(u"SELECT value FROM __jet_meta WHERE key='collation_version'"_qs).asString(),
              QString::number(detail::kCollationVersion));
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel WHERE Ogr_Adi = 'ZEYNEP'"_qs).asInt(), 1);
}

// Dates, the number setting and file names mean the same here as in the
// rest of the program.
TEST(Shared, DatesLocaleAndPathsAgreeWithTheProgram)
{
    // A time before the zero date keeps Jet's "days before, time after" form both ways.
    const QDateTime before(QDate(1899, 12, 29), QTime(6, 0));
    EXPECT_DOUBLE_EQ(toDateSerial(before), -1.25);
    EXPECT_EQ(fromDateSerial(toDateSerial(before)), before);
    EXPECT_EQ(Value(before).asDateTime(), before);
    // Stored dates hold whole seconds.
    EXPECT_EQ(fromDateSerial(toDateSerial(QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0, 700)))),
              QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    EXPECT_EQ(fromDateSerial(45352.0 + 0.4999 / 86400), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));

    // One decimal setting for the whole program, whichever side sets it.
    const text::AppLocale saved = text::AppLocale::current();
    text::AppLocale::setCurrent(text::AppLocale::secondProgram());
    EXPECT_EQ(Engine::locale().decimal, u',');
    EXPECT_EQ(Value(2.5).asString(), u"2,5"_qs);
    Engine::setLocale(Locale{u'.'});
    EXPECT_EQ(text::AppLocale::current().decimalSeparator, u'.');
    text::AppLocale::setCurrent(saved);

    // A name spelled in another case, or the Windows way, is the same file.
    testsupport::ScratchDir dir;
    QDir().mkpath(dir.file(u"Data"_qs));
    Database::create(dir.file(u"Data/KONAKLIK.MDB"_qs)).close();
    Database a = Database::open(dir.file(u"DATA\\konaklik.mdb"_qs));
    Database b = Database::open(dir.file(u"data/Konaklik.Mdb"_qs));
    EXPECT_EQ(a.path(), b.path());
    EXPECT_TRUE(a.path().endsWith(u"/Data/KONAKLIK.MDB"_qs));
}

TEST(Database, ACachedStatementIsLentToOneHolderAndOutlivesTheCache)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"lent.db"_qs));
    detail::Connection& c = *d.connection();

    // Held, bound, not yet stepped: a second user of the same text must not
    // get the same statement and overwrite its binding.
    detail::Stmt held = c.prepare(u"SELECT ?1"_qs);
    sqlite3_bind_int(held, 1, 5);
    {
        detail::Stmt second = c.prepare(u"SELECT ?1"_qs);
        EXPECT_NE(second.get(), held.get());
        sqlite3_bind_int(second, 1, 7);
        ASSERT_EQ(sqlite3_step(second), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(second, 0), 7);
    }

    // Hundreds of other texts empty the cache; the held one stays usable.
    for (int i = 0; i < 450; ++i) {
        detail::Stmt s = c.prepare(QStringLiteral("SELECT %1").arg(i));
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    }
    ASSERT_EQ(sqlite3_step(held), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(held, 0), 5);
    held = detail::Stmt();

    // Given back, the text is served from the cache again.
    detail::Stmt again = c.prepare(u"SELECT ?1"_qs);
    detail::Stmt other = c.prepare(u"SELECT 2"_qs);
    EXPECT_NE(again.get(), nullptr);
    EXPECT_NE(other.get(), again.get());
}

// The students of a file stored again last to first: their row ids point
// at other students than in the file they came from.
static void storeLastToFirst(Database& d)
{
    std::vector<Params> ters;
    for (Recordset r = d.query(u"SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Numarasi "
                               "FROM OgrenciGenel ORDER BY Ogr_Konaklik_No DESC"_qs);
         !r.eof(); r.moveNext()) {
        Params p;
        for (int i = 0; i < r.fieldCount(); ++i) p.push_back(r.fields(i).value());
        ters.push_back(p);
    }
    d.execute(u"DELETE FROM OgrenciGenel"_qs, {}, FailOnError);
    // A file of another history: its row numbers start again from 1 (its
    // count of the numbers given starts again).
    d.execute(u"DELETE FROM sqlite_sequence"_qs, {}, FailOnError);
    Transaction tx(d);
    for (const Params& p : ters)
        d.execute(u"INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Numarasi) "
                  "VALUES (?,?,?,?,?)"_qs, p, FailOnError);
    tx.commit();
}

// Another program restores the year: it renames a new file over the one this
// program has open. Reads then come from the new file; a write through a
// handle opened before is refused with a Turkish word on what happened
// (that handle's screen shows the old data); a handle opened afterwards
// writes into the new file.
TEST(Replaced, AFileRenamedOverTheOpenOneIsSeenAtItsNextUse)
{
    testsupport::ScratchDir dir;
    Database eski = dbtest::studentDb(dir);
    const QString path = eski.path();
    auto ad = [](Database& d) {
        Transaction tx(d, Transaction::Read);
        return d.scalar(u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"_qs).asString();
    };
    EXPECT_EQ(ad(eski), u"Zeynep"_qs);
    {
        Database yeni = dbtest::studentDb(dir, u"GERI.MDB"_qs);
        yeni.execute(u"UPDATE OgrenciGenel SET Ogr_Adi='Geri Yüklenen' WHERE Ogr_Konaklik_No=1"_qs, {}, FailOnError);
        const QString yeniYol = yeni.path();
        yeni.close();
        Engine::closeFile(yeniYol);
        ASSERT_EQ(::rename(QFile::encodeName(yeniYol).constData(), QFile::encodeName(path).constData()), 0);
    }

    EXPECT_EQ(ad(eski), u"Geri Yüklenen"_qs);
    const auto reddedildi = [&](const std::function<void()>& yaz) {
        try {
            yaz();
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 3197);
            EXPECT_TRUE(e.description().contains(u"başka bir program tarafından geri yüklendi"_qs)) << e.what();
            EXPECT_TRUE(e.description().contains(u"yeniden açınız"_qs)) << e.what();
            EXPECT_TRUE(e.description().contains(u"KONAKLIK.MDB"_qs)) << e.what();
            return true;
        }
        return false;
    };
    EXPECT_TRUE(reddedildi([&] {
        Transaction tx(eski);
        eski.execute(u"UPDATE OgrenciGenel SET Ogr_Sinif='12-A' WHERE Ogr_Konaklik_No=1"_qs, {}, FailOnError);
        tx.commit();
    }));
    EXPECT_TRUE(reddedildi([&] {
        eski.execute(u"UPDATE OgrenciGenel SET Ogr_Sinif='12-A' WHERE Ogr_Konaklik_No=1"_qs, {}, FailOnError);
    }));

    Database sonra = Database::open(path);
    {
        Transaction tx(sonra);
        sonra.execute(u"UPDATE OgrenciGenel SET Ogr_Sinif='12-B' WHERE Ogr_Konaklik_No=1"_qs, {}, FailOnError);
        tx.commit();
    }
    sonra.close();
    eski.close();
    Engine::closeAll();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=1", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "12-B");
    sqlite3_finalize(s);
    sqlite3_close(raw);
}

// A restore puts a file under the name whose rows lie in another order, so
// the row ids read from the earlier file point at other students there.
// Every write of a recordset, handle or schema opened before is refused at
// the write itself: whether the connection saw the file go or had been
// closed meanwhile (a backup or an archive move in this program), whether
// the edit began before or after. The new file keeps every row as it came.
TEST(Replaced, WritesOfWhatWasOpenedBeforeNeverReachTheNewFile)
{
    using Yaz = std::function<void(Database&, Recordset&)>;
    struct Case {
        const char* ad;
        RsType tur;
        bool editOnce;   // the edit began before the file was replaced
        Yaz yaz;
    };
    const auto sinif = [](Recordset& rs) { rs.fields(u"Ogr_Sinif"_qs).setValue(Value(u"12-A"_qs)); };
    const Case cases[] = {
        {"edit and update", RsType::Dynaset, false, [&](Database&, Recordset& rs) { rs.edit(); sinif(rs); rs.update(); }},
        {"update of an edit begun before", RsType::Dynaset, true, [&](Database&, Recordset& rs) { sinif(rs); rs.update(); }},
        {"table-type edit", RsType::Table, false, [&](Database&, Recordset& rs) { rs.edit(); sinif(rs); rs.update(); }},
        {"delete", RsType::Dynaset, false, [](Database&, Recordset& rs) { rs.deleteRecord(); }},
        {"add", RsType::Dynaset, false, [](Database&, Recordset& rs) {
             rs.addNew();
             rs.fields(u"Ogr_Konaklik_No"_qs).setValue(Value(7));
             rs.update();
         }},
        {"statement of the handle", RsType::Dynaset, false, [](Database& d, Recordset&) {
             d.execute(u"UPDATE OgrenciGenel SET Ogr_Sinif='12-A' WHERE Ogr_Konaklik_No=1"_qs, {}, FailOnError);
         }},
        {"schema of the handle", RsType::Dynaset, false, [](Database& d, Recordset&) {
             d.schema().addField(u"OgrenciGenel"_qs, FieldDef::text(u"Ogr_Ek"_qs, 10));
         }},
    };
    // Number, name and class of every row, in row id order.
    const auto satirlar = [](const QString& yol) {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(yol).constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, "SELECT rowid, Ogr_Konaklik_No, Ogr_Adi, Ogr_Sinif FROM OgrenciGenel ORDER BY rowid", -1, &s,
                           nullptr);
        QStringList out;
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            QStringList r;
            for (int i = 0; i < 4; ++i) r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
            out << r.join(u'|');
        }
        sqlite3_finalize(s);
        sqlite3_close(raw);
        return out;
    };
    for (const Case& c : cases) {
        for (const bool kapatildi : {false, true}) {
            SCOPED_TRACE(std::string(c.ad) + (kapatildi ? ", connection closed meanwhile" : ", connection open"));
            testsupport::ScratchDir dir;
            Database eski = dbtest::studentDb(dir);
            const QString path = eski.path();
            Recordset rs = c.tur == RsType::Table ? eski.openRecordset(u"OgrenciGenel"_qs, RsType::Table)
                                                  : eski.openRecordset(u"SELECT * FROM OgrenciGenel ORDER BY Ogr_Konaklik_No"_qs);
            if (c.tur == RsType::Table) {
                rs.setIndex(u"PrimaryKey"_qs);
                ASSERT_TRUE(rs.seek(u"="_qs, {Value(1)}));
            }
            ASSERT_EQ(rs.fields(u"Ogr_Konaklik_No"_qs).asInt(), 1);
            if (c.editOnce) rs.edit();

            // The backup's file: the same students, stored last to first.
            QString yeniYol;
            {
                Database yeni = dbtest::studentDb(dir, u"GERI.MDB"_qs);
                storeLastToFirst(yeni);
                yeniYol = yeni.path();
            }
            Engine::closeFile(yeniYol);
            const QStringList geriYuklenen = satirlar(yeniYol);
            ASSERT_TRUE(geriYuklenen.first().startsWith(u"1|6|Can|"_qs)) << geriYuklenen.first().toStdString();
            if (kapatildi) Engine::closeFile(path);
            ASSERT_EQ(::rename(QFile::encodeName(yeniYol).constData(), QFile::encodeName(path).constData()), 0);

            const int hata = errorOf([&] {
                Transaction tx(eski);
                c.yaz(eski, rs);
                tx.commit();
            });
            EXPECT_EQ(hata, 3197);
            // Without a transaction of its own too.
            EXPECT_EQ(errorOf([&] { c.yaz(eski, rs); }), 3197);
            rs.close();
            eski.close();
            Engine::closeAll();
            EXPECT_EQ(satirlar(path), geriYuklenen);
        }
    }
}

// Several programs starting together: one of them opening or closing the
// file's lock sidecar holds it for a moment without its owner line. That is
// waited for, not reported; and a report never shows empty quotes.
TEST(Lock, AHolderBetweenItsLockAndItsLineIsWaitedFor)
{
    // The sidecar may still hold the lines of holders gone before: a holder
    // taking it away locks them too, and they are no live holders for that.
    for (const bool eskiSatirlar : {false, true}) {
        SCOPED_TRACE(eskiSatirlar ? "lines of earlier holders in the sidecar" : "a fresh sidecar");
        testsupport::ScratchDir dir;
        const QString path = dbtest::studentDb(dir).path();
        Engine::closeAll();
        if (eskiSatirlar) {
            QFile lck(path + u".lck"_qs);
            ASSERT_TRUE(lck.open(QIODevice::WriteOnly));
            for (const char* pid : {"1", "2"}) {
                QByteArray line = (QStringList{QSysInfo::machineHostName(), u"os"_qs, u"veli"_qs,
                                               QString::fromLatin1(pid), u"Konaklik"_qs}.join(u'\t') + u'\n').toUtf8();
                lck.write(line.leftJustified(256, ' '));
            }
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Locks the whole sidecar, as a holder does while it takes it away.
            const int fd = ::open(QFile::encodeName(path + u".lck"_qs).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            if (fd < 0 || fcntl(fd, F_OFD_SETLK, &fl) != 0) _exit(1);
            if (::write(ready[1], "x", 1) != 1) _exit(1);
            ::usleep(300 * 1000);
            _exit(0);
        }
        ASSERT_GT(child, 0);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(errorOf([&] { Database::open(path).close(); }), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

// Twenty programs starting at once open and close the same file over and
// over, as a start does with the settings database. Whoever closes it last
// locks the whole sidecar for a moment to take it away, over the owner lines
// of holders gone before: a program opening then waits, and is never told
// that the file is open on a computer.
TEST(Lock, ProgramsStartingTogetherAreNeverToldTheFileIsHeld)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    Engine::closeAll();
    int kapi[2];
    ASSERT_EQ(::pipe(kapi), 0);
    std::vector<pid_t> kopyalar;
    for (int i = 0; i < 20; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(kapi[1]);
            char c;
            while (::read(kapi[0], &c, 1) > 0) {}
            int reddedilen = 0;
            for (int k = 0; k < 150; ++k) {
                const int hata = errorOf([&] {
                    Database d = Database::open(path);
                    d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs);
                    d.close();
                });
                if (hata != 0) {
                    std::fprintf(stderr, "%d\n", hata);
                    ++reddedilen;
                }
            }
            _exit(reddedilen == 0 ? 0 : 1);
        }
        kopyalar.push_back(pid);
    }
    ::close(kapi[0]);
    ::close(kapi[1]);   // all start now
    int reddedilen = 0;
    for (const pid_t pid : kopyalar) {
        int durum = 0;
        ASSERT_EQ(waitpid(pid, &durum, 0), pid);
        reddedilen += WIFEXITED(durum) && WEXITSTATUS(durum) == 0 ? 0 : 1;
    }
    EXPECT_EQ(reddedilen, 0);
}

TEST(Lock, TheHoldersMessageSaysOnlyWhatIsKnown)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    Engine::closeAll();
    struct Case { QString host, user; };
    const Case cases[] = {{u"OKUL-PC"_qs, u"veli"_qs}, {u"OKUL-PC"_qs, QString()}, {QString(), u"veli"_qs}, {QString(), QString()}};
    for (const Case& k : cases) {
        const QByteArray p = QFile::encodeName(path + u".lck"_qs);
        const int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = 0x40000000;
        fl.l_len = 1;
        ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &fl), 0);
        fl.l_start = 0;
        fl.l_len = 256;
        ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &fl), 0);
        const QByteArray line =
            (QStringList{k.host, QString(), k.user, QString::number(::getpid()), u"Konaklik"_qs}.join(u'\t') + u'\n').toUtf8();
        ASSERT_EQ(::pwrite(fd, line.constData(), size_t(line.size()), 0), ssize_t(line.size()));
        for (const bool record : {false, true}) {
            const QString text = detail::FileLock::lockedDescription(path, record);
            EXPECT_FALSE(text.contains(u"''"_qs)) << qPrintable(text);
            EXPECT_FALSE(text.contains(u"'?'"_qs)) << qPrintable(text);
            if (!k.user.isEmpty()) {
                EXPECT_TRUE(text.contains(k.user)) << qPrintable(text);
            }
            if (!k.host.isEmpty()) {
                EXPECT_TRUE(text.contains(k.host)) << qPrintable(text);
            }
        }
        try {
            OpenOptions ex;
            ex.exclusive = true;
            Database::open(path, ex);
            ADD_FAILURE() << "held";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 3356);
            EXPECT_FALSE(e.description().contains(u"''"_qs)) << e.what();
            EXPECT_TRUE(e.description().contains(u"KONAKLIK.MDB"_qs)) << e.what();
        }
        ::close(fd);
        QFile::remove(path + u".lck"_qs);
    }
}

// A file system that gives a file a new inode number whenever the kernel
// drops it from its cache (FAT, exFAT, CIFS without server inode numbers):
// the numbers of every file move by `shift`.
struct WanderingInodes : sys::IdentityCalls {
    WanderingInodes() : seam(sys::setIdentityCalls, *this) {}
    int stat(const char* path, struct stat* st) override
    {
        const int r = ::stat(path, st);
        if (r == 0) st->st_ino += shift;
        return r;
    }
    bool inodesStable(const char*) override { return false; }
    ino_t shift = 0;
    sys::ScopedIdentityCalls seam;
};

// There the same file closed and opened again is still the same file:
// handles opened before write on. A restored copy of the very file (its
// generation renewed, as the restore and the roll-over do) is another file
// all the same: handles opened before are refused it.
TEST(Replaced, AReopenedFileWhoseInodeNumberChangedIsStillTheSameFile)
{
    testsupport::ScratchDir dir;
    WanderingInodes inodes;
    Database eski = dbtest::studentDb(dir);
    const QString path = eski.path();
    Database ikinci = Database::open(path);
    const QString guncelle = u"UPDATE OgrenciGenel SET Ogr_Sinif=? WHERE Ogr_Konaklik_No=1"_qs;
    for (const ino_t shift : {ino_t(1000), ino_t(2000)}) {
        Engine::closeFile(path);   // the program closed it; the kernel forgot it
        inodes.shift = shift;
        EXPECT_EQ(errorOf([&] { eski.execute(guncelle, {u"12-A"_qs}, FailOnError); }), 0);
        EXPECT_EQ(errorOf([&] {
                      Transaction tx(ikinci);
                      ikinci.execute(guncelle, {u"12-B"_qs}, FailOnError);
                      tx.commit();
                  }), 0);
    }

    Engine::closeFile(path);
    const QString geri = dir.file(u"GERI.MDB"_qs);
    ASSERT_TRUE(QFile::copy(path, geri));
    ASSERT_TRUE(giveNewGeneration(geri));
    ASSERT_EQ(::rename(QFile::encodeName(geri).constData(), QFile::encodeName(path).constData()), 0);
    inodes.shift = 3000;
    EXPECT_EQ(errorOf([&] { eski.execute(guncelle, {u"12-C"_qs}, FailOnError); }), 3197);
    EXPECT_EQ(errorOf([&] { ikinci.execute(guncelle, {u"12-C"_qs}, FailOnError); }), 3197);
    Database sonra = Database::open(path);
    EXPECT_EQ(errorOf([&] { sonra.execute(guncelle, {u"12-D"_qs}, FailOnError); }), 0);
    EXPECT_EQ(sonra.scalar(u"SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"_qs).asString(), u"12-D"_qs);
}

// A folder whose file system takes no locks (a network folder without a
// lock service, some user-space file systems) is said to be one, naming
// the folder, at once: not "another program has it open" after a wait.
TEST(Lock, AFolderWithoutFileLocksIsNamedAndNotBlamedOnAnotherProgram)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    Engine::closeAll();
    for (const int err : {ENOLCK, EINVAL}) {
        SCOPED_TRACE(err);
        testsupport::KilitsizKlasor kilitsiz(err);
        QElapsedTimer t;
        t.start();
        try {
            Database::open(path);
            ADD_FAILURE() << "opened";
        } catch (const Error& e) {
            EXPECT_NE(e.number(), 3356);
            EXPECT_TRUE(e.description().contains(u"dosya kilitlerini desteklemiyor"_qs)) << e.what();
            EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(dir.path()))) << e.what();
            EXPECT_FALSE(e.description().contains(u"başka bir program"_qs)) << e.what();
        }
        EXPECT_LT(t.elapsed(), 2000);
    }
    EXPECT_EQ(errorOf([&] { Database::open(path); }), 0);
}

// Two computers cloned from one image share a host name: the line of a
// holder on the other one names this host and a process id not running
// here. Its lock says it lives: the file is refused, its sidecar stays.
TEST(Lock, AHolderOnAComputerOfTheSameNameKeepsItsLock)
{
    testsupport::ScratchDir dir;
    const QString path = dbtest::studentDb(dir).path();
    Engine::closeAll();
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);   // a process id not running here
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t klon = fork();
    ASSERT_GE(klon, 0);
    if (klon == 0) {
        holdSidecarAs(path, QSysInfo::machineHostName(), gone);
        [[maybe_unused]] ssize_t w = ::write(p[1], "y", 1);
        ::pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(p[0], &c, 1), 1);
    struct stat once {};
    ASSERT_EQ(::stat(QFile::encodeName(path + u".lck"_qs).constData(), &once), 0);
    OpenOptions ex;
    ex.exclusive = true;
    EXPECT_EQ(errorOf([&] { Database::open(path, ex); }), 3356);
    EXPECT_EQ(errorOf([&] { Database::open(path); }), 3356);
    EXPECT_EQ(Database::lockHolder(path), QSysInfo::machineHostName());
    struct stat sonra {};
    ASSERT_EQ(::stat(QFile::encodeName(path + u".lck"_qs).constData(), &sonra), 0);
    EXPECT_EQ(sonra.st_ino, once.st_ino) << "the sidecar of a live holder was replaced";
    ::kill(klon, SIGKILL);
    ::waitpid(klon, nullptr, 0);
    EXPECT_EQ(errorOf([&] { Database::open(path, ex); }), 0);
    ::close(p[0]);
    ::close(p[1]);
}

// The busy refusal says its words whole: the holder's name stands where
// the error screen reads it (characters 62–81), and nothing before it is
// cut to make room.
TEST(Lock, TheBusyRefusalIsReadWhole)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    const QString text = detail::FileLock::lockedDescription(d.path(), true);
    EXPECT_TRUE(text.startsWith(errorText(err::RecordLocked) + u" Dosyayı tutan bilgisayar:"_qs)) << text.toStdString();
    EXPECT_EQ(text.mid(61, 20).trimmed(), QSysInfo::machineHostName().left(20));
    EXPECT_TRUE(text.contains(QSysInfo::machineHostName())) << text.toStdString();
}

// On a file system whose inode numbers wander (FAT), the year file is
// copied by hand, the copy is changed elsewhere (its rows in another
// order) and put back under the name, while the program has the file
// open and while it had let it go. The copy carries the file's generation;
// it is another file all the same: a recordset of the file as it was never
// writes into it (its row ids now point at other students), as on a disk
// that keeps inode numbers.
TEST(Replaced, ACopyPutBackByHandIsAnotherFileWhereInodesWander)
{
    for (const bool acik : {true, false}) {
        SCOPED_TRACE(acik ? "put back while the file is open" : "put back while the program had let it go");
        testsupport::ScratchDir dir;
        WanderingInodes inodes;
        Database eski = dbtest::studentDb(dir);
        const QString path = eski.path();
        Engine::closeFile(path);
        Recordset rs = eski.openRecordset(u"SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"_qs);
        ASSERT_FALSE(rs.eof());
        if (!acik) Engine::closeFile(path);

        const QString kopya = dir.file(u"elde/KONAKLIK.MDB"_qs);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(kopya).path()));
        ASSERT_TRUE(QFile::copy(path, kopya));
        {
            // The same students, stored last to first: row id 1 is student 6 there.
            Database baska = Database::open(kopya);
            storeLastToFirst(baska);
        }
        Engine::closeFile(kopya);
        ASSERT_EQ(::rename(QFile::encodeName(kopya).constData(), QFile::encodeName(path).constData()), 0);
        if (!acik) inodes.shift = 1000;   // the kernel forgot the file meanwhile

        EXPECT_EQ(errorOf([&] {
                      rs.edit();
                      rs.fields(u"Ogr_Sinif"_qs).setValue(Value(u"12-Z"_qs));
                      rs.update();
                  }), 3197);
        EXPECT_EQ(errorOf([&] { eski.execute(u"UPDATE OgrenciGenel SET Ogr_Sinif='12-Y'"_qs, {}, FailOnError); }), 3197);
        rs.close();
        eski.close();
        Database sonra = Database::open(path);
        EXPECT_EQ(sonra.scalar(u"SELECT count(*) FROM OgrenciGenel WHERE Ogr_Sinif LIKE '12-*'"_qs).asInt(), 0);
        EXPECT_EQ(sonra.scalar(u"SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=6"_qs).asString(), u"10-B"_qs);
        sonra.close();
        Engine::closeAll();
    }
}

namespace {

// Another copy of the program in a child process: it takes the use lock
// `kilit` alone (the lock file there now; the one this process holds was
// deleted), puts `yeni` under the name `hedef` as a restore does, and
// ends. With `bekle`, it holds the lock alone until `devam` is written to.
struct GeriYukleyen {
    GeriYukleyen(const QString& kilit, const QString& yeni, const QString& hedef, bool bekle)
    {
        if (::pipe(tuttu) != 0 || ::pipe(devam) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            UsageLock l;
            if (!l.holdAlone(kilit)) ::_exit(2);
            char c = 't';
            [[maybe_unused]] ssize_t w = ::write(tuttu[1], &c, 1);
            if (bekle) {
                [[maybe_unused]] ssize_t r = ::read(devam[0], &c, 1);
            }
            ::_exit(::rename(QFile::encodeName(yeni).constData(), QFile::encodeName(hedef).constData()) == 0 ? 0 : 3);
        }
        char c = 0;
        ok = pid > 0 && ::read(tuttu[0], &c, 1) == 1;
    }
    int bitir()
    {
        [[maybe_unused]] ssize_t w = ::write(devam[1], "d", 1);
        int durum = 0;
        ::waitpid(pid, &durum, 0);
        for (int fd : {tuttu[0], tuttu[1], devam[0], devam[1]}) ::close(fd);
        return WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    }
    pid_t pid = -1;
    bool ok = false;
    int tuttu[2] = {-1, -1};
    int devam[2] = {-1, -1};
};

}  // namespace

// The program holds its use lock shared and shows what it read from the
// year file; the lock file is deleted from outside, and another copy takes
// a fresh one alone and restores the file. Whatever this program does
// first afterwards (reads through a handle it had, looks at its lock,
// opens the file anew, or tries its lock while the restore still runs),
// no handle of it writes into the restored file until it has let its locks
// go (its screens closed); then it writes again.
TEST(Replaced, AfterTheUseLockWasDeletedAndTheFileRestoredNothingOpenedMeanwhileWrites)
{
    enum class Once { Okuma, Kilit, YeniTutamak, SurerkenKilit };
    const std::pair<Once, const char*> yollar[] = {
        {Once::Okuma, "a read through a handle it had"},
        {Once::Kilit, "a look at its lock"},
        {Once::YeniTutamak, "a new handle"},
        {Once::SurerkenKilit, "its lock tried while the restore runs"},
    };
    const QString guncelle = u"UPDATE OgrenciGenel SET Ogr_Sinif='12-Z' WHERE Ogr_Konaklik_No=1"_qs;
    for (const auto& [once, ad] : yollar) {
        SCOPED_TRACE(ad);
        testsupport::ScratchDir dir;
        const QString kilit = dir.file(u"KULLANIM.KILIT"_qs);
        UsageLock kullanim;
        ASSERT_TRUE(kullanim.holdShared(kilit));
        Database ekran = dbtest::studentDb(dir);
        const QString path = ekran.path();
        EXPECT_EQ(ekran.scalar(u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"_qs).asString(), u"Zeynep"_qs);
        const QString yeni = dbtest::studentDb(dir, u"GERI.MDB"_qs).path();
        Engine::closeFile(yeni);

        ASSERT_TRUE(QFile::remove(kilit));
        GeriYukleyen baska(kilit, yeni, path, once == Once::SurerkenKilit);
        ASSERT_TRUE(baska.ok);
        if (once == Once::SurerkenKilit) {
            EXPECT_FALSE(kullanim.holdShared(kilit));
        }
        ASSERT_EQ(baska.bitir(), 0);

        switch (once) {
        case Once::Okuma: {
            Transaction tx(ekran, Transaction::Read);
            ekran.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs);
            break;
        }
        case Once::Kilit:
        case Once::SurerkenKilit:
            ASSERT_TRUE(kullanim.holdShared(kilit));
            break;
        case Once::YeniTutamak:
            Database::open(path).close();
            break;
        }
        ASSERT_TRUE(kullanim.holdShared(kilit));
        Database sonra = Database::open(path);
        EXPECT_EQ(errorOf([&] { sonra.execute(guncelle, {}, FailOnError); }), 3197);
        EXPECT_EQ(errorOf([&] { ekran.execute(guncelle, {}, FailOnError); }), 3197);
        sonra.close();
        ekran.close();

        // The screens closed: the locks let go and taken anew.
        kullanim.release();
        ASSERT_TRUE(kullanim.holdShared(kilit));
        Database yeniden = Database::open(path);
        EXPECT_EQ(errorOf([&] { yeniden.execute(guncelle, {}, FailOnError); }), 0);
        yeniden.close();
        kullanim.release();
        Engine::closeAll();
    }
}

// Two clerks with their own logins on one computer: a file the other keeps
// to himself (or a folder on its way he keeps so) is not told as damaged or
// missing, which might lead the clerk to restore a backup over good data,
// but as a want of rights, naming the file and its owner. Opened as a user
// without root's rights, in a child process; as another user the files are
// made unreadable to their own owner instead.
TEST(Open, AFileWithoutRightsIsToldSoNamingItsOwner)
{
    testsupport::ScratchDir dir;
    const bool root = ::geteuid() == 0;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    Database::create(dir.file(u"KONAKLIK.MDB"_qs)).close();
    ASSERT_TRUE(QDir().mkdir(dir.file(u"kilitli"_qs)));
    Database::create(dir.file(u"kilitli/ARSIV.MDB"_qs)).close();
    Engine::closeAll();
    ::chmod(QFile::encodeName(dir.file(u"KONAKLIK.MDB"_qs)).constData(), root ? 0600 : 0);
    ::chmod(QFile::encodeName(dir.file(u"kilitli"_qs)).constData(), root ? 0700 : 0);
    const passwd* me = ::getpwuid(::geteuid());
    const QString owner = me ? QString::fromLocal8Bit(me->pw_name) : QString::number(::geteuid());
    const struct {
        QString file;
        QString inTheWay;   // named in the text with its owner
    } cases[] = {
        {dir.file(u"KONAKLIK.MDB"_qs), dir.file(u"KONAKLIK.MDB"_qs)},
        {dir.file(u"kilitli/ARSIV.MDB"_qs), dir.file(u"kilitli"_qs)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        bool ended = false;
        const QByteArray got = testsupport::asUnprivileged(
            [&]() -> QByteArray {
                try {
                    Database::open(c.file);
                    return "opened";
                } catch (const Error& e) {
                    return QByteArray::number(e.number()) + ' ' + e.description().toUtf8();
                }
            },
            &ended);
        ASSERT_TRUE(ended);
        const QString text = QString::fromUtf8(got);
        EXPECT_TRUE(text.startsWith(u"3051 "_qs)) << got.constData();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.file))) << got.constData();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.inTheWay))) << got.constData();
        EXPECT_TRUE(text.contains(u"sahibi: '"_qs + (root ? u"root"_qs : owner))) << got.constData();
        EXPECT_TRUE(text.contains(u"bozuk değil"_qs)) << got.constData();
        EXPECT_FALSE(text.contains(errorText(err::UnrecognizedFormat))) << got.constData();
    }
    ::chmod(QFile::encodeName(dir.file(u"kilitli"_qs)).constData(), 0700);
}
