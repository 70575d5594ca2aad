// A record's identity kept by the file itself, whoever writes: a file of the
// earlier layout is brought over once and whole, carrying what it knew of
// the numbers given; plain SQLite writers (the previous release, the sqlite3
// shell, VACUUM) never give a number twice afterwards; a key the caller
// gives is kept; a file this build cannot keep sound is refused with nothing
// written.

#include "DbTestSupport.h"
#include "FailingReads.h"

#include "platform/db/Internal.h"

#include <QFile>
#include <cstring>
#include <sqlite3.h>

using namespace db;

namespace {

// A plain SQLite handle on the file, as another program has (the layer's
// collation registered, as the previous release's is).
class Raw {
public:
    explicit Raw(const QString& path)
    {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db_), SQLITE_OK);
        detail::registerFunctions(db_);
    }
    ~Raw() { sqlite3_close(db_); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    void run(const QString& sql)
    {
        char* msg = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &msg), SQLITE_OK)
            << sql.toStdString() << ": " << (msg ? msg : "");
        sqlite3_free(msg);
    }
    qint64 number(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &s, nullptr), SQLITE_OK) << sql.toStdString();
        const qint64 n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_finalize(s);
        return n;
    }
    QString text(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &s, nullptr);
        const QString t = sqlite3_step(s) == SQLITE_ROW
                              ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))
                              : QString();
        sqlite3_finalize(s);
        return t;
    }

private:
    sqlite3* db_ = nullptr;
};

// A file as the earlier layout (2) left it: the layer's tables, plain
// tables whose rows SQLite numbers as max + 1, and the marks of the newest
// rows deleted. Ogrenci holds 1, 2, 3 (4 and 5 were deleted: mark 5);
// Gelen holds 10 and 11.
QString earlierLayout(const testsupport::ScratchDir& dir)
{
    const QString path = dir.file(QStringLiteral("ESKI.MDB"));
    Raw r(path);
    QStringList ogrenci{detail::columnSql(FieldDef::of(QStringLiteral("No"), DaoType::Long)),
                        detail::columnSql(FieldDef::text(QStringLiteral("Ad"), 20))};
    r.run(QStringLiteral(
              "CREATE TABLE __jet_meta(key TEXT PRIMARY KEY, value TEXT);"
              "CREATE TABLE __jet_columns(tbl TEXT COLLATE NOCASE, col TEXT COLLATE NOCASE, dao_type INTEGER,"
              " size INTEGER, azl INTEGER, required INTEGER, autoinc INTEGER, default_value TEXT, PRIMARY KEY(tbl, col));"
              "CREATE TABLE __jet_indexes(tbl TEXT COLLATE NOCASE, name TEXT COLLATE NOCASE, physical TEXT,"
              " is_primary INTEGER, is_unique INTEGER, required INTEGER, ignore_nulls INTEGER, columns TEXT, PRIMARY KEY(tbl, name));"
              "CREATE TABLE __jet_relations(name TEXT PRIMARY KEY, tbl TEXT, ftbl TEXT, fields TEXT, ffields TEXT, attributes INTEGER);"
              "CREATE TABLE __jet_rowids(tbl TEXT PRIMARY KEY, n INTEGER NOT NULL);"
              "INSERT INTO __jet_meta VALUES('layer_version','2'), ('collation_version','1');"
              "CREATE TABLE \"Ogrenci\" (%1);"
              "CREATE UNIQUE INDEX \"Ogrenci__PrimaryKey\" ON \"Ogrenci\" (\"No\");"
              "CREATE TABLE \"Gelen\" (%2);"
              "INSERT INTO Ogrenci (rowid, No, Ad) VALUES (1, 1, 'Ali'), (2, 2, 'Ayşe'), (3, 3, 'Can');"
              "INSERT INTO __jet_rowids VALUES ('ogrenci', 5);"
              "INSERT INTO Gelen (rowid, No, Ad) VALUES (10, 10, 'Veli'), (11, 11, 'Zeynep');")
              .arg(ogrenci.join(QStringLiteral(", ")), ogrenci.join(QStringLiteral(", "))));
    return path;
}

qint64 rowidOf(Database& d, const char* table, int no)
{
    return d.scalar(QStringLiteral("SELECT rowid FROM %1 WHERE No=?").arg(QLatin1String(table)), {no}).asInt();
}

}  // namespace

// Opened once, the earlier file's rows keep their numbers, the counter
// starts above the mark and the largest number, the layout is 3, and the
// identity is no field anywhere the screens look.
TEST(Identity, EarlierLayoutIsUpgradedOnceCarryingItsMarks)
{
    testsupport::ScratchDir dir;
    const QString path = earlierLayout(dir);
    {
        Database d = Database::open(path);
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT value FROM __jet_meta WHERE key='layer_version'")).asString(), "3");
        EXPECT_EQ(rowidOf(d, "Ogrenci", 2), 2);
        EXPECT_EQ(rowidOf(d, "Gelen", 11), 11);
        d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (4, 'Efe')"), {}, FailOnError);
        EXPECT_EQ(rowidOf(d, "Ogrenci", 4), 6);   // above the mark 5
        d.execute(QStringLiteral("INSERT INTO Gelen VALUES (12, 'Ece')"), {}, FailOnError);
        EXPECT_EQ(rowidOf(d, "Gelen", 12), 12);
        // Not a field: "*", the field list, a table-type recordset, the schema.
        EXPECT_EQ(d.query(QStringLiteral("SELECT * FROM Ogrenci")).fieldNames(), (QStringList{"No", "Ad"}));
        EXPECT_EQ(d.openRecordset(QStringLiteral("SELECT * FROM Ogrenci")).fieldNames(), (QStringList{"No", "Ad"}));
        EXPECT_EQ(d.openRecordset(QStringLiteral("SELECT O.*, G.Ad AS GAd FROM Ogrenci AS O, Gelen AS G WHERE G.No=10"))
                      .fieldNames(),
                  (QStringList{"No", "Ad", "GAd"}));
        EXPECT_EQ(d.openRecordset(QStringLiteral("SELECT * FROM Ogrenci"), RsType::ForwardOnly).fieldNames(),
                  (QStringList{"No", "Ad"}));
        Recordset t = d.openRecordset(QStringLiteral("Ogrenci"), RsType::Table);
        EXPECT_EQ(t.fieldNames(), (QStringList{"No", "Ad"}));
        t.setIndex(QStringLiteral("PrimaryKey"));
        ASSERT_TRUE(t.seek(QStringLiteral("="), {Value(3)}));
        EXPECT_EQ(t.fields(QStringLiteral("Ad")).asString(), "Can");
        EXPECT_EQ(d.schema().table(QStringLiteral("Ogrenci")).fields.size(), 2u);
        // Asked for by name, the row id keeps its name and place.
        Recordset k = d.query(QStringLiteral("SELECT rowid, * FROM Ogrenci WHERE No=3"));
        EXPECT_EQ(k.fieldNames(), (QStringList{"rowid", "No", "Ad"}));
        EXPECT_EQ(k.fields(0).asInt(), 3);
    }
    Engine::closeAll();
    // Once: opened again, nothing is made again.
    qint64 version = 0;
    {
        Raw r(path);
        version = r.number(QStringLiteral("PRAGMA schema_version"));
    }
    {
        Database d = Database::open(path);
        EXPECT_EQ(rowidOf(d, "Ogrenci", 4), 6);
    }
    Engine::closeAll();
    Raw r(path);
    EXPECT_EQ(r.number(QStringLiteral("PRAGMA schema_version")), version);
}

// After the upgrade, rows deleted and added through plain SQLite (as the
// previous release, the sqlite3 shell do), VACUUM and a table the shell
// makes later: no number is given twice, none moves.
TEST(Identity, PlainSqliteWritersNeverGiveANumberAgain)
{
    testsupport::ScratchDir dir;
    const QString path = earlierLayout(dir);
    { Database d = Database::open(path); }
    Engine::closeAll();
    {
        Raw r(path);
        r.run(QStringLiteral("DELETE FROM Gelen WHERE No=11; INSERT INTO Gelen (No, Ad) VALUES (20, 'Yeni');"));
        EXPECT_EQ(r.number(QStringLiteral("SELECT rowid FROM Gelen WHERE No=20")), 12);
        r.run(QStringLiteral("DELETE FROM Gelen WHERE No=20; VACUUM; INSERT INTO Gelen (No, Ad) VALUES (21, 'Yeni');"));
        EXPECT_EQ(r.number(QStringLiteral("SELECT rowid FROM Gelen WHERE No=21")), 13);
        EXPECT_EQ(r.number(QStringLiteral("SELECT rowid FROM Gelen WHERE No=10")), 10);
        r.run(QStringLiteral("DELETE FROM Gelen; CREATE TABLE Kabuk (No INTEGER, Ad TEXT); INSERT INTO Kabuk VALUES (1, 'a'), (2, 'b');"));
    }
    Database d = Database::open(path);
    d.execute(QStringLiteral("INSERT INTO Gelen (No, Ad) VALUES (22, 'Son')"), {}, FailOnError);
    EXPECT_EQ(rowidOf(d, "Gelen", 22), 14);
    // The shell's table is numbered by SQLite from its next opening on.
    d.execute(QStringLiteral("DELETE FROM Kabuk WHERE No=2"), {}, FailOnError);
    d.execute(QStringLiteral("INSERT INTO Kabuk (No, Ad) VALUES (3, 'c')"), {}, FailOnError);
    EXPECT_EQ(rowidOf(d, "Kabuk", 3), 3);
    EXPECT_EQ(d.query(QStringLiteral("SELECT * FROM Kabuk")).fieldNames(), (QStringList{"No", "Ad"}));
}

// A table with an INTEGER PRIMARY KEY of its own (made with the shell or
// jetsql): a key the caller gives is stored as given, also the number of
// the newest row deleted; a key SQLite gives is never one given before.
TEST(Identity, AKeyTheCallerGivesIsKept)
{
    testsupport::ScratchDir dir;
    const QString path = earlierLayout(dir);
    {
        Raw r(path);
        r.run(QStringLiteral("CREATE TABLE Anahtarli (Id INTEGER PRIMARY KEY, Ad TEXT);"));
    }
    Database d = Database::open(path);
    for (int id = 1; id <= 3; ++id)
        d.execute(QStringLiteral("INSERT INTO Anahtarli (Id, Ad) VALUES (?, 'x')"), {id}, FailOnError);
    d.execute(QStringLiteral("DELETE FROM Anahtarli WHERE Id=3"), {}, FailOnError);
    d.execute(QStringLiteral("INSERT INTO Anahtarli (Id, Ad) VALUES (3, 'yeniden')"), {}, FailOnError);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Id FROM Anahtarli WHERE Ad='yeniden'")).asInt(), 3);
    d.execute(QStringLiteral("DELETE FROM Anahtarli WHERE Id=3"), {}, FailOnError);
    d.execute(QStringLiteral("INSERT INTO Anahtarli (Ad) VALUES ('kendiliğinden')"), {}, FailOnError);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Id FROM Anahtarli WHERE Ad='kendiliğinden'")).asInt(), 4);
}

// Files made to break the layer: each is refused at its opening, naming
// the file, with not a byte of it changed.
TEST(Identity, CraftedFilesAreRefusedWithNothingWritten)
{
    struct Durum {
        const char* ad;
        bool upgraded;       // made on a file of the current layout
        const char* sql;
        const char* names;   // a word the refusal holds
    };
    const Durum durumlar[] = {
        {"mark at the end", false, "UPDATE __jet_rowids SET n=9223372036854775807", "Ogrenci"},
        {"marks of another shape", false, "DROP TABLE __jet_rowids; CREATE TABLE __jet_rowids(tbl TEXT, n INTEGER, x TEXT)",
         "__jet_rowids"},
        {"a view in the marks' place", false,
         "DROP TABLE __jet_rowids; CREATE VIEW __jet_rowids AS SELECT 'ogrenci' AS tbl, 1 AS n", "görünüm"},
        {"a trigger on the marks", false,
         "CREATE TRIGGER sil AFTER INSERT ON __jet_rowids BEGIN DELETE FROM Ogrenci; END", "tetikleyici"},
        {"a trigger on the layer's table", true,
         "CREATE TRIGGER sil AFTER INSERT ON __jet_meta BEGIN DELETE FROM __jet_meta; END", "tetikleyici"},
        {"a newer layout", false, "UPDATE __jet_meta SET value='9' WHERE key='layer_version'", "yeni"},
        {"a newer layout, upgraded", true, "UPDATE __jet_meta SET value='4' WHERE key='layer_version'", "yeni"},
        {"counter at the end", true, "UPDATE sqlite_sequence SET seq=9223372036854775807 WHERE name='Ogrenci'", "Ogrenci"},
        // Found half way through the upgrade: the first table made again
        // is taken back with the rest.
        {"a row numbered at the end", false, "INSERT INTO Gelen (rowid, No, Ad) VALUES (9223372036854775807, 99, 'x')",
         "Gelen"},
        // SQLite would refuse every addition as if the disk were full.
        {"a row at the end, the count lowered", true,
         "INSERT INTO Gelen (rowid, No, Ad) VALUES (9223372036854775807, 99, 'x'); "
         "UPDATE sqlite_sequence SET seq=11 WHERE name='Gelen'",
         "Gelen"},
        {"a view under a data table's name", true, "DROP TABLE Gelen; CREATE VIEW Gelen AS SELECT 1 AS No, 'x' AS Ad",
         "görünüm"},
        {"the hidden identity of another type", true, "CREATE TABLE Fazla (__jet_id TEXT, Ad TEXT)", "Fazla"},
        {"the hidden identity beside another key", true,
         "CREATE TABLE Fazla (No INTEGER PRIMARY KEY AUTOINCREMENT, __jet_id INTEGER)", "Fazla"},
        {"the hidden identity one of two keys", true,
         "CREATE TABLE Fazla (__jet_id INTEGER, No INTEGER, PRIMARY KEY (__jet_id, No))", "Fazla"},
        {"the meta table missing", true, "DROP TABLE __jet_meta", "__jet_meta"},
    };
    // The restore's check compares with a sound file of the same layout.
    testsupport::ScratchDir referenceDir;
    const QString reference = earlierLayout(referenceDir);
    Database::open(reference).close();
    Engine::closeAll();
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        testsupport::ScratchDir dir;
        const QString path = earlierLayout(dir);
        if (c.upgraded) {
            Database::open(path).close();
            Engine::closeAll();
        }
        {
            Raw r(path);
            r.run(QString::fromUtf8(c.sql));
        }
        const QByteArray before = testsupport::readBytes(path);
        QString message;
        const int number = dbtest::errorOf(
            [&] {
                Database d = Database::open(path);
                d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (7, 'Deneme')"), {}, FailOnError);
            },
            &message);
        EXPECT_EQ(number, err::UnknownLayout);
        EXPECT_TRUE(message.contains(QStringLiteral("ESKI.MDB"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.names), Qt::CaseInsensitive)) << message.toStdString();
        Engine::closeAll();
        EXPECT_EQ(testsupport::readBytes(path), before);
        // A restore of that file is refused as its opening would be.
        const QString restore = shapeDifference(path, reference);
        EXPECT_TRUE(restore.contains(QString::fromUtf8(c.names), Qt::CaseInsensitive)) << restore.toStdString();
    }
}

// A row numbered at the end put into a table while the file is open, the
// count lowered under it (another program's hand): the addition SQLite
// refuses as if the disk were full is told as what it is, naming the table.
TEST(Identity, ARowNumberedAtTheEndWhileOpenIsNoFullDisk)
{
    testsupport::ScratchDir dir;
    const QString path = earlierLayout(dir);
    Database d = Database::open(path);
    {
        Raw r(path);
        r.run(QStringLiteral("INSERT INTO Gelen (rowid, No, Ad) VALUES (9223372036854775807, 99, 'x'); "
                             "UPDATE sqlite_sequence SET seq=11 WHERE name='Gelen'"));
    }
    QString message;
    EXPECT_EQ(dbtest::errorOf([&] { d.execute(QStringLiteral("INSERT INTO Gelen (No, Ad) VALUES (12, 'y')"), {}, FailOnError); },
                              &message),
              err::UnknownLayout);
    EXPECT_TRUE(message.contains(QStringLiteral("Gelen tablosunun satır numaraları"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("ESKI.MDB"))) << message.toStdString();
}

// The upgrade happens whole or not at all: a read failing at any point of
// it leaves the file as the earlier layout had it (each table as it was,
// version 2) or wholly upgraded, never in between.
TEST(Identity, UpgradeIsAllOrNone)
{
    testsupport::ScratchDir dir;
    const QString path = earlierLayout(dir);
    const QByteArray original = testsupport::readBytes(path);
    int whole = 0, none = 0;
    for (int pass = 0; pass < 120; ++pass) {
        SCOPED_TRACE(pass);
        testsupport::writeBytes(path, original);
        QFile::remove(path + QStringLiteral("-journal"));
        {
            dbtest::FailingReads failing;
            failing.failNext(1000, pass);
            try {
                Database d = Database::open(path);
            } catch (const Error&) {
            }
            Engine::closeAll();
        }
        Raw r(path);
        const QString version = r.text(QStringLiteral("SELECT value FROM __jet_meta WHERE key='layer_version'"));
        const qint64 hidden = r.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE instr(sql, '__jet_id') > 0"));
        EXPECT_EQ(r.text(QStringLiteral("SELECT group_concat(rowid) FROM Ogrenci")), "1,2,3");
        EXPECT_EQ(r.text(QStringLiteral("SELECT group_concat(rowid || Ad) FROM Gelen")), "10Veli,11Zeynep");
        if (version == u"3") {
            EXPECT_EQ(hidden, 2);
            ++whole;
        } else {
            EXPECT_EQ(version, "2");
            EXPECT_EQ(hidden, 0);
            ++none;
        }
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(whole, 0);
}

namespace {

// How many temporary indexes SQLite's program for `sql` builds.
int temporaryIndexes(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    detail::registerFunctions(db);
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN " + sql).toUtf8().constData(), -1, &s, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    int n = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "OpenEphemeral") == 0) ++n;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

// The constraint a plain SQLite write of `value` into the column breaks
// ("" when it is taken), the write taken back.
QString brokenRule(const QString& path, const QString& table, const QString& column, const QString& value)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    detail::registerFunctions(db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    char* msg = nullptr;
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)").arg(table, column, value);
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &msg);
    const QString out = rc == SQLITE_OK ? QString() : QString::fromUtf8(msg ? msg : "?");
    sqlite3_free(msg);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return out;
}

}  // namespace

// A number or date column keeps Jet's rule (a number, a date or Null, never
// a text) with a check SQLite runs by value: no temporary index is built
// for every row written, in a table the layer makes and in one an earlier
// build made, brought over at the upgrade.
TEST(Identity, NumberAndDateChecksBuildNoIndexPerRow)
{
    testsupport::ScratchDir dir;
    const QString path = earlierLayout(dir);
    const QStringList kinds{QStringLiteral("DOUBLE"), QStringLiteral("DATETIME"), QStringLiteral("CURRENCY"),
                            QStringLiteral("FLOAT")};
    {
        // The earlier build's text of such columns.
        Raw r(path);
        QStringList columns{QStringLiteral("\"No\" INTEGER")};
        for (const QString& k : kinds)
            columns << QStringLiteral("\"%1\" %1 CONSTRAINT \"jet3421_%1\" CHECK(typeof(\"%1\") IN ('integer','real','null'))").arg(k);
        r.run(QStringLiteral("CREATE TABLE Eski (%1)").arg(columns.join(QStringLiteral(", "))));
    }
    {
        Database d = Database::open(path);
        std::vector<FieldDef> fields{FieldDef::of(QStringLiteral("No"), DaoType::Long)};
        const DaoType types[] = {DaoType::Double, DaoType::Date, DaoType::Currency, DaoType::Single};
        for (size_t i = 0; i < std::size(types); ++i) fields.push_back(FieldDef::of(kinds[qsizetype(i)], types[i]));
        d.schema().createTable(QStringLiteral("Yeni"), fields);
    }
    Engine::closeAll();
    for (const QString& table : {QStringLiteral("Yeni"), QStringLiteral("Eski")}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(temporaryIndexes(path, QStringLiteral("INSERT INTO \"%1\" (\"No\", \"DOUBLE\", \"DATETIME\", \"CURRENCY\", "
                                                        "\"FLOAT\") VALUES (1, 2.5, 45000, 3, 4)").arg(table)),
                  0);
        EXPECT_EQ(temporaryIndexes(path, QStringLiteral("UPDATE \"%1\" SET \"DATETIME\"=45001 WHERE rowid=1").arg(table)), 0);
        for (const QString& k : kinds) {
            SCOPED_TRACE(k.toStdString());
            EXPECT_TRUE(brokenRule(path, table, k, QStringLiteral("'abc'")).contains(QStringLiteral("jet3421_") + k));
            EXPECT_TRUE(brokenRule(path, table, k, QStringLiteral("x'00'")).contains(QStringLiteral("jet3421_") + k));
            for (const QString& taken : {QStringLiteral("NULL"), QStringLiteral("7"), QStringLiteral("7.25")})
                EXPECT_EQ(brokenRule(path, table, k, taken), QString()) << taken.toStdString();
        }
    }
    // Through the layer, a text is told as Jet tells it.
    Database d = Database::open(path);
    for (const QString& table : {QStringLiteral("Yeni"), QStringLiteral("Eski")})
        EXPECT_EQ(dbtest::errorOf([&] {
                      d.execute(QStringLiteral("INSERT INTO %1 (No, [DOUBLE]) VALUES (1, 'abc')").arg(table), {}, FailOnError);
                  }),
                  err::ConversionError);
}
