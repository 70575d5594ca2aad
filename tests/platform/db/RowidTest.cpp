// A row's number in its table (the identity a screen loads with a record)
// is never given twice: not after the newest row is deleted, by this
// program or another, not after the file is opened again, and not in a file
// made by an earlier layout. Each way of adding rows is tried against each
// way of deleting them, the deletion made by a second real process.

#include "DbTestSupport.h"
#include "tests/support/BaskaKopya.h"

#include <QFile>
#include <functional>
#include <sqlite3.h>

using namespace db;

namespace {

// A keyed table of three rows: numbers 1, 2, 3 (the newest).
QString threeRows(const testsupport::ScratchDir& dir)
{
    const QString path = dir.file(QStringLiteral("KONAKLIK.MDB"));
    Database d = Database::create(path);
    d.schema().createTable(QStringLiteral("Ogrenci"),
                           {FieldDef::of(QStringLiteral("No"), DaoType::Long), FieldDef::text(QStringLiteral("Ad"), 20)},
                           {{QStringLiteral("PrimaryKey"), {QStringLiteral("No")}, true, true, true, false}});
    d.schema().createTable(QStringLiteral("Gelen"),
                           {FieldDef::of(QStringLiteral("No"), DaoType::Long), FieldDef::text(QStringLiteral("Ad"), 20)});
    for (int no = 1; no <= 3; ++no)
        d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (?, ?)"), {no, QStringLiteral("Ad%1").arg(no)},
                  FailOnError);
    d.execute(QStringLiteral("INSERT INTO Gelen (No, Ad) VALUES (8, 'Veli')"), {}, FailOnError);
    d.execute(QStringLiteral("INSERT INTO Gelen (No, Ad) VALUES (9, 'Ayşe')"), {}, FailOnError);
    return path;
}

qint64 rowidOf(Database& d, int no)
{
    return d.scalar(QStringLiteral("SELECT rowid FROM Ogrenci WHERE No=?"), {no}).asInt();
}

// How a row leaves: a statement, or the recordset's delete.
struct Silme {
    const char* ad;
    std::function<void(Database&, int no)> sil;
};
const Silme kSilmeler[] = {
    {"DELETE", [](Database& d, int no) { d.execute(QStringLiteral("DELETE FROM Ogrenci WHERE No=?"), {no}, FailOnError); }},
    {"Recordset.Delete",
     [](Database& d, int no) {
         Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM Ogrenci WHERE No=?"), {no});
         rs.deleteRecord();
     }},
    {"tablo boşaltma", [](Database& d, int) { d.execute(QStringLiteral("DELETE FROM Ogrenci"), {}, FailOnError); }},
};

// How a row comes: the number it is made under (8), made through a
// statement, a copy of another table's rows, or a recordset's AddNew.
struct Ekleme {
    const char* ad;
    std::function<void(Database&)> ekle;
};
const Ekleme kEklemeler[] = {
    {"INSERT VALUES",
     [](Database& d) { d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (8, 'Veli')"), {}, FailOnError); }},
    {"INSERT SELECT",
     [](Database& d) {
         d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) SELECT No, Ad FROM Gelen ORDER BY No"), {}, FailOnError);
     }},
    {"AddNew dynaset",
     [](Database& d) {
         Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM Ogrenci"));
         rs.addNew();
         rs.fields("No") = 8;
         rs.fields("Ad") = QStringLiteral("Veli");
         rs.update();
         rs.setBookmark(rs.lastModified());
         EXPECT_EQ(rs.fields("Ad").asString(), "Veli");
     }},
    {"AddNew table",
     [](Database& d) {
         Recordset rs = d.openRecordset(QStringLiteral("Ogrenci"), RsType::Table);
         rs.addNew();
         rs.fields("No") = 8;
         rs.fields("Ad") = QStringLiteral("Veli");
         rs.update();
     }},
};

}  // namespace

// The newest row deleted by another process, then a row made by this one,
// in a transaction of its own or in the caller's: the new row gets a number
// above every number given, and the layer's last insert id is that number.
TEST(RowId, NewestDeletedByAnotherCopyIsNeverGivenAgain)
{
    for (const Silme& s : kSilmeler) {
        for (const Ekleme& e : kEklemeler) {
            for (const bool islem : {false, true}) {
                SCOPED_TRACE(std::string(s.ad) + " / " + e.ad + (islem ? " / işlem içinde" : ""));
                testsupport::ScratchDir dir;
                const QString yol = threeRows(dir);
                Database d = Database::open(yol);
                const qint64 eski = rowidOf(d, 3);
                ASSERT_EQ(eski, 3);
                d.close();
                Engine::closeAll();
                ASSERT_TRUE(testsupport::BaskaKopya([&] {
                    Database b = Database::open(yol);
                    s.sil(b, 3);
                    return b.scalar(QStringLiteral("SELECT count(*) FROM Ogrenci WHERE No=3")).asInt() == 0;
                }));
                d = Database::open(yol);
                std::optional<Transaction> tx;
                if (islem) tx.emplace(d);
                e.ekle(d);
                const qint64 yeni = rowidOf(d, 8);
                EXPECT_GT(yeni, eski);
                EXPECT_EQ(d.lastInsertId(), rowidOf(d, e.ad == std::string("INSERT SELECT") ? 9 : 8));
                if (tx) tx->commit();
                // Every number distinct, and the rows as written.
                EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(DISTINCT rowid) FROM Ogrenci")).asInt(),
                          d.scalar(QStringLiteral("SELECT count(*) FROM Ogrenci")).asInt());
                EXPECT_EQ(d.scalar(QStringLiteral("SELECT Ad FROM Ogrenci WHERE No=8")).asString(), "Veli");
            }
        }
    }
}

// The same within one program and across an opening of the file: deleted
// and made again, the newest number stays given, also once the file is
// closed and opened anew; a row deleted that was not the newest changes
// nothing, and a rolled-back deletion leaves no mark that hurts.
TEST(RowId, MarksOutliveTheOpeningAndOnlyTheNewestCounts)
{
    testsupport::ScratchDir dir;
    const QString yol = threeRows(dir);
    {
        Database d = Database::open(yol);
        d.execute(QStringLiteral("DELETE FROM Ogrenci WHERE No=2"), {}, FailOnError);   // not the newest
        d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (4, 'x')"), {}, FailOnError);
        EXPECT_EQ(rowidOf(d, 4), 4);
        {
            Transaction tx(d);
            d.execute(QStringLiteral("DELETE FROM Ogrenci WHERE No=4"), {}, FailOnError);
            tx.rollback();
        }
        EXPECT_EQ(rowidOf(d, 4), 4);
        d.execute(QStringLiteral("DELETE FROM Ogrenci WHERE No=4"), {}, FailOnError);
    }
    Engine::closeAll();
    Database d = Database::open(yol);
    d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (5, 'y')"), {}, FailOnError);
    EXPECT_EQ(rowidOf(d, 5), 5);
    // Deleted and made again in one transaction.
    Transaction tx(d);
    d.execute(QStringLiteral("DELETE FROM Ogrenci WHERE No=5"), {}, FailOnError);
    d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (5, 'z')"), {}, FailOnError);
    EXPECT_EQ(rowidOf(d, 5), 6);
    EXPECT_EQ(d.lastInsertId(), 6);
    tx.commit();
}

// A file of the earlier layout (no table of marks) is brought up to date
// when it is opened, and its newest number is not given again after that.
TEST(RowId, FileOfTheEarlierLayoutIsUpgradedOnOpening)
{
    testsupport::ScratchDir dir;
    const QString yol = threeRows(dir);
    Engine::closeAll();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "DROP TABLE __jet_rowids; UPDATE __jet_meta SET value='1' WHERE key='layer_version';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    Database d = Database::open(yol);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='__jet_rowids'")).asInt(), 1);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT value FROM __jet_meta WHERE key='layer_version'")).asString(), "3");
    EXPECT_FALSE(d.schema().tables().contains(QStringLiteral("__jet_rowids")));
    d.close();
    Engine::closeAll();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        Database b = Database::open(yol);
        b.execute(QStringLiteral("DELETE FROM Ogrenci WHERE No=3"), {}, FailOnError);
        return true;
    }));
    d = Database::open(yol);
    d.execute(QStringLiteral("INSERT INTO Ogrenci (No, Ad) VALUES (8, 'Veli')"), {}, FailOnError);
    EXPECT_GT(rowidOf(d, 8), 3);
}
