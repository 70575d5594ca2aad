// What every statement of a connection passes: a first row waiting on its
// statement, a transaction SQLite rolled back on its own, and result shapes
// remembered from before another program changed a table.

#include "DbTestSupport.h"
#include "FailingReads.h"
#include "platform/db/Internal.h"
#include "tests/support/Bekleme.h"

#include <QProcess>
#include <functional>
#include <optional>
#include <sqlite3.h>

using namespace db;
using dbtest::errorOf;

namespace {

// Rows of about 3 KB: one a page, so reading the next row reads the file.
Database pageRows(const QString& path)
{
    Database d = Database::create(path);
    d.schema().createTable(u"Kayit"_qs,
                           {FieldDef::of(u"No"_qs, DaoType::Long), FieldDef::of(u"Grup"_qs, DaoType::Long),
                            FieldDef::text(u"Ad"_qs, 20), FieldDef::memo(u"Dolgu"_qs)},
                           {{u"PrimaryKey"_qs, {u"No"_qs}, true, true, true, false}});
    Transaction tx(d);
    for (int no = 0; no < 30; ++no)
        d.execute(u"INSERT INTO Kayit (No, Grup, Ad, Dolgu) VALUES (?,?,?,?)"_qs,
                  {no, no % 2, QStringLiteral("ad%1").arg(no), QString(3000, QChar(u'a' + no % 26))}, FailOnError);
    tx.commit();
    return d;
}

qint64 countOf(Database& d, const QString& where)
{
    return d.scalar(u"SELECT count(*) FROM Kayit WHERE "_qs + where).asInt();
}

}  // namespace

// Inside a write transaction a statement fails in a way after which SQLite
// has rolled the whole transaction back on its own: a read of the file
// fails while a waiting first row is finished (made to by the next
// statement) or while a query runs, or a write is interrupted. The
// statement that met the failure refuses, and so does every later one and
// the commit, with the failure itself, until the transaction is rolled
// back: neither the write before nor one after is stored, nothing runs on
// in autocommit. The recordset whose rows could not be finished says so,
// and reads its rows again at a requery.
TEST(ConnectionGate, ATransactionSqliteRolledBackRefusesEverythingUntilItsRollback)
{
    testsupport::ScratchDir dir;
    const QString metin = u"SELECT * FROM Kayit WHERE No>=? ORDER BY No"_qs;
    struct Yol {
        const char* ad;
        int beklenen;   // the number of the failure
        // Makes the failure happen after the transaction's first write; `rs`
        // may keep a recordset. Returns the number its statement raised.
        std::function<int(Database&, sqlite3*, dbtest::FailingReads&, Recordset&)> yap;
    };
    const std::vector<Yol> yollar = {
        {"bekleyen satır bitirilirken okuma hatası", err::DiskOrNetwork,
         [&](Database& d, sqlite3* h, dbtest::FailingReads& dosya, Recordset& rs) {
             rs = d.query(metin, {10});
             EXPECT_NE(d.connection()->pendingRows, nullptr);
             EXPECT_EQ(rs.fields(u"Ad"_qs).asString(), u"ad10"_qs);
             sqlite3_db_release_memory(h);   // the next rows are read from the file again
             dosya.failNext(1);
             // The next statement has the row finish: it refuses.
             return errorOf([&] { d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (101, 1, 'S')"_qs, {}, FailOnError); });
         }},
        {"sorgu okunurken okuma hatası", err::DiskOrNetwork,
         [&](Database& d, sqlite3* h, dbtest::FailingReads& dosya, Recordset&) {
             sqlite3_db_release_memory(h);
             dosya.failNext(1);
             return errorOf([&] { d.query(u"SELECT * FROM Kayit WHERE Grup=? ORDER BY No"_qs, {1}).recordCount(); });
         }},
        {"yarıda kesilen yazma", err::Generic,
         [&](Database& d, sqlite3* h, dbtest::FailingReads&, Recordset&) {
             sqlite3_progress_handler(h, 1, [](void*) { return 1; }, nullptr);
             const int n = errorOf([&] { d.execute(u"UPDATE Kayit SET Ad='kesik' WHERE Grup=0"_qs, {}, FailOnError); });
             sqlite3_progress_handler(h, 0, nullptr, nullptr);
             return n;
         }},
    };
    int dosyaNo = 0;
    for (const Yol& yol : yollar) {
        SCOPED_TRACE(yol.ad);
        const QString path = dir.file(QStringLiteral("KAYIP%1.MDB").arg(dosyaNo++));
        pageRows(path);
        Engine::closeAll();
        dbtest::FailingReads dosya;
        {
            Database d = Database::open(path);
            EXPECT_EQ(d.query(metin, {100}).recordCount(), 0);   // the text's shape is known
            sqlite3* h = d.connection()->handle();
            Recordset rs;
            std::optional<Transaction> tx(std::in_place, d);
            d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (100, 0, 'W1')"_qs, {}, FailOnError);
            EXPECT_EQ(yol.yap(d, h, dosya, rs), yol.beklenen);
            // Everything after it refuses with the same failure, the commit too.
            EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (102, 1, 'S2')"_qs, {}, FailOnError); }),
                      yol.beklenen);
            EXPECT_EQ(errorOf([&] { d.query(metin, {0}); }), yol.beklenen);
            try {
                tx->commit();
                ADD_FAILURE() << "the commit of a lost transaction went through";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), yol.beklenen);
                EXPECT_TRUE(e.description().contains(u"geri alındı"_qs)) << e.description().toStdString();
            }
            if (rs.isOpen()) {
                EXPECT_EQ(errorOf([&] { rs.recordCount(); }), yol.beklenen);
            }
            tx.reset();   // rolled back
            // All or nothing: neither W1 nor anything after it is stored.
            EXPECT_EQ(countOf(d, u"No >= 100"_qs), 0);
            EXPECT_EQ(countOf(d, u"Ad = 'kesik'"_qs), 0);
            // The rows are read again at a requery, without the old failure.
            if (rs.isOpen()) {
                EXPECT_EQ(errorOf([&] { rs.requery(); }), 0);
                EXPECT_EQ(rs.recordCount(), 20);
            }
            // The next transaction is an ordinary one.
            Transaction yeni(d);
            d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (103, 1, 'yeni')"_qs, {}, FailOnError);
            EXPECT_EQ(errorOf([&] { yeni.commit(); }), 0);
            EXPECT_EQ(countOf(d, u"No >= 100"_qs), 1);
        }
        Engine::closeAll();
    }
}

namespace {

// Changes the file's table T as another program does: through a connection
// of its own, which the layer's connection knows nothing of.
void changeElsewhere(const QString& path, const char* sql)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(h, 5000);
    char* msg = nullptr;
    const int rc = sqlite3_exec(h, sql, nullptr, nullptr, &msg);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(h);
}

Database abcTable(const QString& path)
{
    Database d = Database::create(path);
    d.schema().createTable(u"T"_qs, {FieldDef::of(u"A"_qs, DaoType::Long), FieldDef::text(u"B"_qs, 10), FieldDef::text(u"C"_qs, 10)},
                           {{u"PrimaryKey"_qs, {u"A"_qs}, true, true, true, false}});
    d.execute(u"INSERT INTO T (A, B, C) VALUES (1, 'b1', 'c1')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO T (A, B, C) VALUES (2, 'b2', 'c2')"_qs, {}, FailOnError);
    return d;
}

}  // namespace

// Another program adds, renames or drops a column of a table this one has
// queried (a newer copy running its schema upgrades). Every way of opening
// the same text again, outside a transaction and inside one, gives the
// table as it is now: no field list of before, no value of another column,
// no read past the row (the test is meant to run under AddressSanitizer
// too).
TEST(ConnectionGate, AShapeRememberedBeforeAnotherProgramChangedTheTableIsNotUsed)
{
    testsupport::ScratchDir dir;
    struct Degisim {
        const char* ad;
        const char* sql;
        QStringList alanlar;
        QStringList degerler;   // of row A=1, by the names above
    };
    const std::vector<Degisim> degisimler = {
        {"alan eklendi", "ALTER TABLE T ADD COLUMN D VARCHAR(10); UPDATE T SET D='d'||A",
         {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs}, {u"1"_qs, u"b1"_qs, u"c1"_qs, u"d1"_qs}},
        {"alanların adı değişti", "ALTER TABLE T RENAME COLUMN C TO D; ALTER TABLE T RENAME COLUMN B TO C",
         {u"A"_qs, u"C"_qs, u"D"_qs}, {u"1"_qs, u"b1"_qs, u"c1"_qs}},
        {"alan silindi", "ALTER TABLE T DROP COLUMN B", {u"A"_qs, u"C"_qs}, {u"1"_qs, u"c1"_qs}},
    };
    struct Acilis {
        const char* ad;
        std::function<Recordset(Database&)> ac;
    };
    const QString metin = u"SELECT * FROM T WHERE A=?"_qs;
    const std::vector<Acilis> acilislar = {
        {"anlık görüntü", [&](Database& d) { return d.query(metin, {1}); }},
        {"dinamik küme", [&](Database& d) { return d.openRecordset(metin, RsType::Dynaset, 0, {1}); }},
        {"ileri yönlü", [&](Database& d) { return d.openRecordset(metin, RsType::ForwardOnly, 0, {1}); }},
        {"sıralı tüm tablo", [&](Database& d) { return d.openRecordset(u"SELECT * FROM T ORDER BY A"_qs, RsType::Snapshot); }},
        {"tablo türü",
         [&](Database& d) {
             Recordset t = d.openRecordset(u"T"_qs, RsType::Table);
             t.setIndex(u"PrimaryKey"_qs);
             EXPECT_TRUE(t.seek(u"="_qs, {1}));
             return t;
         }},
    };
    const QString ornek = dir.file(u"ORNEK.MDB"_qs);
    abcTable(ornek);
    Engine::closeAll();
    int dosyaNo = 0;
    for (const Degisim& degisim : degisimler) {
        for (bool islemde : {false, true}) {
            for (const Acilis& acilis : acilislar) {
                SCOPED_TRACE(std::string(degisim.ad) + " / " + acilis.ad + (islemde ? " / işlemde" : ""));
                const QString path = dir.file(QStringLiteral("SEKIL%1.MDB").arg(dosyaNo++));
                ASSERT_TRUE(QFile::copy(ornek, path));
                Database d = Database::open(path);
                for (int tur = 0; tur < 2; ++tur) {   // the shape is known, and in the plan too
                    std::optional<Transaction> tx;
                    if (islemde) tx.emplace(d, Transaction::Read);
                    Recordset rs = acilis.ac(d);
                    EXPECT_EQ(rs.fields(u"B"_qs).asString(), u"b1"_qs);
                }
                changeElsewhere(path, degisim.sql);
                std::optional<Transaction> tx;
                if (islemde) tx.emplace(d, Transaction::Read);
                Recordset rs = acilis.ac(d);
                EXPECT_EQ(rs.fieldNames(), degisim.alanlar);
                for (qsizetype i = 0; i < degisim.alanlar.size(); ++i) {
                    EXPECT_EQ(rs.fields(degisim.alanlar[i]).asString(), degisim.degerler[i]) << degisim.alanlar[i].toStdString();
                    EXPECT_EQ(rs.fields(int(i)).asString(), degisim.degerler[i]);
                }
                if (!degisim.alanlar.contains(u"B"_qs)) {
                    EXPECT_EQ(errorOf([&] { rs.fields(u"B"_qs); }), err::ItemNotFound);
                }
            }
        }
    }
}

// A table-type recordset open while another program changes its table
// reads no column by a place it no longer has: a whole row it reads after
// the change (here for an edit) is refused with a clear error, never filled
// with other columns' values; one opened after it has the table as it is.
TEST(ConnectionGate, ATableTypeRecordsetOpenWhileItsTableChangesReadsNoOtherColumn)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"ACIK.MDB"_qs);
    Database d = abcTable(path);
    Recordset t = d.openRecordset(u"T"_qs, RsType::Table);
    EXPECT_EQ(t.fields(u"C"_qs).asString(), u"c1"_qs);
    changeElsewhere(path, "ALTER TABLE T DROP COLUMN B");
    t.moveNext();
    EXPECT_EQ(errorOf([&] { t.edit(); }), err::ReplacedElsewhere);
    Recordset yeni = d.openRecordset(u"T"_qs, RsType::Table);
    yeni.moveNext();
    EXPECT_EQ(yeni.fields(u"C"_qs).asString(), u"c2"_qs);
}

// The same when this program itself drops the column inside the
// transaction in which the recordset has already read a whole row: a fit
// seen earlier in a transaction does not outlive a change of the schema
// made in it.
TEST(ConnectionGate, ATableTypeRecordsetReadsNoOtherColumnAfterItsOwnProgramChangedTheTableInTheTransaction)
{
    testsupport::ScratchDir dir;
    Database d = abcTable(dir.file(u"KENDI.MDB"_qs));
    Transaction tx(d);
    Recordset t = d.openRecordset(u"T"_qs, RsType::Table);
    t.edit();   // the whole row
    EXPECT_EQ(t.fields(u"B"_qs).asString(), u"b1"_qs);
    t.cancelUpdate();
    d.execute(u"ALTER TABLE T DROP COLUMN B"_qs, {}, FailOnError);
    t.moveNext();
    EXPECT_EQ(errorOf([&] { t.edit(); }), err::ReplacedElsewhere);
    Recordset yeni = d.openRecordset(u"T"_qs, RsType::Table);
    yeni.moveNext();
    yeni.edit();
    EXPECT_EQ(yeni.fields(u"C"_qs).asString(), u"c2"_qs);
    yeni.cancelUpdate();
    tx.rollback();
}

// The same with a real second program: the layer's own tool adds a column
// while this process has the file open and the query's shape known.
TEST(ConnectionGate, AColumnAddedByAnotherProcessIsSeen)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"SUREC.MDB"_qs);
    Database d = abcTable(path);
    const QString metin = u"SELECT * FROM T WHERE A=?"_qs;
    EXPECT_EQ(d.query(metin, {2}).fieldCount(), 3);
    QProcess other;
    other.start(QStringLiteral(JETSQL_BIN), {path, u"ALTER TABLE T ADD COLUMN D TEXT(10)"_qs, u"UPDATE T SET D='d2' WHERE A=2"_qs});
    ASSERT_TRUE(other.waitForFinished(testsupport::kBaskaSurecBeklemesiMs));
    const QByteArray said = other.readAll();
    ASSERT_EQ(other.exitCode(), 0) << said.toStdString();
    ASSERT_FALSE(said.contains("HATA")) << said.toStdString();
    for (bool islemde : {false, true}) {
        std::optional<Transaction> tx;
        if (islemde) tx.emplace(d, Transaction::Read);
        Recordset rs = d.query(metin, {2});
        EXPECT_EQ(rs.fieldNames(), (QStringList{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs}));
        EXPECT_EQ(rs.fields(u"D"_qs).asString(), u"d2"_qs);
    }
}

// An error in finishing a waiting first row that leaves the transaction as
// it was (an interrupted read) is the recordset's: the statement that had
// the rows finish runs, the recordset says so at its uses, and a requery
// reads the rows again instead of raising the old error for ever.
TEST(ConnectionGate, ARequeryAfterAnErrorFinishingTheRowsReadsThemAgain)
{
    testsupport::ScratchDir dir;
    Database d = pageRows(dir.file(u"YENIDEN.MDB"_qs));
    const QString metin = u"SELECT * FROM Kayit WHERE No>=? ORDER BY No"_qs;
    EXPECT_EQ(d.query(metin, {100}).recordCount(), 0);
    sqlite3* h = d.connection()->handle();
    Transaction tx(d, Transaction::Read);
    Recordset rs = d.query(metin, {25});
    ASSERT_NE(d.connection()->pendingRows, nullptr);
    int kesilen = 0;
    sqlite3_progress_handler(h, 1, [](void* p) { return (*static_cast<int*>(p))++ == 0 ? 1 : 0; }, &kesilen);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Kayit"_qs).asInt(), 30);
    sqlite3_progress_handler(h, 0, nullptr, nullptr);
    EXPECT_GT(kesilen, 0);
    EXPECT_NE(errorOf([&] { rs.recordCount(); }), 0);
    EXPECT_EQ(errorOf([&] { rs.requery(); }), 0);
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.fields(u"Ad"_qs).asString(), u"ad25"_qs);
    EXPECT_EQ(errorOf([&] { tx.commit(); }), 0);
}

// A recordset's write that stands on its own (no transaction) is stored the
// moment it runs. A read of the file that fails right after it (reading
// the written row back) does not make it a failure: the update raises
// nothing, the row is in the file, and the recordset shows what was
// written.
TEST(ConnectionGate, AStoredUpdateIsNotReportedAsFailedForAReadAfterIt)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"KAYIT.MDB"_qs);
    pageRows(path);
    Engine::closeAll();
    for (const bool ekle : {false, true}) {
        SCOPED_TRACE(ekle ? "AddNew" : "Edit");
        dbtest::FailingReads dosya;
        Database d = Database::open(path);
        Recordset rs = d.openRecordset(u"SELECT No, Ad FROM Kayit WHERE Grup=? ORDER BY No"_qs, {0});
        if (ekle) {
            rs.addNew();
            rs.fields(u"No"_qs).setValue(Value(200));
        } else {
            rs.edit();
        }
        rs.fields(u"Ad"_qs).setValue(Value(u"yazıldı"_qs));
        dosya.failAfterNextWrite(1);
        EXPECT_EQ(errorOf([&] { rs.update(); }), 0);
        EXPECT_EQ(dosya.failed(), 1) << "no read failed after the write";
        if (ekle) rs.moveLast();
        EXPECT_EQ(rs.fields(u"Ad"_qs).asString(), u"yazıldı"_qs);
        EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Kayit WHERE Ad=?"_qs, {u"yazıldı"_qs}).asInt(), ekle ? 2 : 1);
        rs.close();
        d.close();
        Engine::closeAll();
    }
}

// A read of the file that fails while a dynaset opens fails that opening
// only: what the connection learned of the table is not kept half read,
// and every later dynaset on it can be edited as before.
TEST(ConnectionGate, AReadErrorWhileADynasetOpensLeavesLaterOnesUpdatable)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"KAYIT.MDB"_qs);
    pageRows(path);
    Engine::closeAll();
    const QString metin = u"SELECT No, Ad FROM Kayit WHERE No=?"_qs;
    int hatali = 0;
    for (int gecen = 0; gecen < 12; ++gecen) {
        SCOPED_TRACE(gecen);
        dbtest::FailingReads dosya;
        {
            Database d = Database::open(path);
            sqlite3_db_release_memory(d.connection()->handle());   // the metadata is read from the file again
            dosya.failNext(1, gecen);
            if (errorOf([&] { d.openRecordset(metin, {gecen}); }) != 0) ++hatali;
            dosya.failNext(0);
            Recordset rs = d.openRecordset(metin, {gecen});
            ASSERT_FALSE(rs.eof());
            EXPECT_TRUE(rs.updatable());
            EXPECT_EQ(errorOf([&] {
                          rs.edit();
                          rs.fields(u"Ad"_qs).setValue(Value(QStringLiteral("yeni%1").arg(gecen)));
                          rs.update();
                      }), 0);
            EXPECT_EQ(d.scalar(u"SELECT Ad FROM Kayit WHERE No=?"_qs, {gecen}).asString(), QStringLiteral("yeni%1").arg(gecen));
        }
        Engine::closeAll();
    }
    EXPECT_GT(hatali, 3) << "the fault hardly ever met the opening";
}

// An I/O error while an inner level of a transaction is rolled back may
// leave that level's changes in the transaction: the whole transaction is
// lost; the rollback that met the error raises it, and every later
// statement and the commit say why (the read error), not that the
// transaction ended unexpectedly. Nothing of it is stored.
TEST(ConnectionGate, AFailedInnerRollbackLosesTheTransactionWithItsCause)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"KAYIT.MDB"_qs);
    pageRows(path);
    Engine::closeAll();
    dbtest::FailingReads dosya;
    {
        Database d = Database::open(path);
        std::optional<Transaction> dis(std::in_place, d);
        d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (100, 0, 'W1')"_qs, {}, FailOnError);
        {
            Transaction ic(d);
            d.execute(u"UPDATE Kayit SET Ad='iç' WHERE Grup=1"_qs, {}, FailOnError);
            dosya.failJournal(1);
            EXPECT_EQ(errorOf([&] { ic.rollback(); }), err::DiskOrNetwork);
        }
        ASSERT_GE(dosya.failed(), 1) << "the inner rollback read no journal";
        EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (101, 0, 'W2')"_qs, {}, FailOnError); }),
                  err::DiskOrNetwork);
        EXPECT_EQ(errorOf([&] { dis->commit(); }), err::DiskOrNetwork);
        dis.reset();
        EXPECT_EQ(countOf(d, u"No >= 100 OR Ad = 'iç'"_qs), 0);
    }
    Engine::closeAll();
}

// Reads failing while a rollback runs (the Nth read of the file or of its
// journal, a level inside a transaction or the whole of it): the error is
// raised by the rollback that met it, never by some later statement. With
// the faults over, the statements after a rollback that raised nothing all
// run; and nothing of a rolled-back level is ever stored.
TEST(ConnectionGate, AReadErrorInARollbackIsRaisedByThatRollback)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"KAYIT.MDB"_qs);
    pageRows(path);
    Engine::closeAll();
    int hatali = 0, sonraHatali = 0;
    for (const bool ic : {true, false})
    for (const bool gunluk : {true, false})
    for (int gecen = 0; gecen < 12; ++gecen) {
        SCOPED_TRACE(std::string(ic ? "inner" : "outer") + (gunluk ? " journal " : " file ") + std::to_string(gecen));
        dbtest::FailingReads dosya;
        {
            Database d = Database::open(path);
            std::optional<Transaction> dis(std::in_place, d);
            d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (100, 0, 'dis')"_qs, {}, FailOnError);
            std::optional<Transaction> icteki;
            if (ic) icteki.emplace(d);
            d.execute(u"UPDATE Kayit SET Ad='geri' WHERE Grup=1"_qs, {}, FailOnError);
            d.execute(u"DELETE FROM Kayit WHERE No BETWEEN 20 AND 25"_qs, {}, FailOnError);
            sqlite3_db_release_memory(d.connection()->handle());   // the rollback reads pages again
            if (gunluk) dosya.failJournal(1, gecen);
            else dosya.failNext(1, gecen);
            const int geriAlma = errorOf([&] { ic ? icteki->rollback() : dis->rollback(); });
            dosya.failNext(0);
            dosya.failJournal(0);
            if (geriAlma != 0) {
                ++hatali;
                EXPECT_EQ(geriAlma, err::DiskOrNetwork);
            }
            // Three later statements, none of them with a fault of its own.
            int sonra = 0;
            for (const auto& adim : std::initializer_list<std::function<void()>>{
                     [&] { d.scalar(u"SELECT count(*) FROM Kayit"_qs); },
                     [&] { d.execute(u"UPDATE Kayit SET Ad='sonra' WHERE No=1"_qs, {}, FailOnError); },
                     [&] { d.scalar(u"SELECT Ad FROM Kayit WHERE No=2"_qs); }})
                if (const int e = errorOf(adim); e != 0 && sonra == 0) sonra = e;
            if (sonra != 0) {
                ++sonraHatali;
                EXPECT_NE(geriAlma, 0) << "a later statement raised " << sonra << " for the rollback's failure";
            }
            if (ic) errorOf([&] { dis->commit(); });
            dis.reset();
            EXPECT_EQ(countOf(d, u"Ad = 'geri'"_qs), 0) << "a rolled-back change was stored";
            d.execute(u"DELETE FROM Kayit WHERE No >= 100"_qs, {}, FailOnError);
            d.execute(u"UPDATE Kayit SET Ad='ad1' WHERE No=1"_qs, {}, FailOnError);
            d.close();
        }
        Engine::closeAll();
        // The deleted rows are back whatever happened.
        Database d = Database::open(path);
        EXPECT_EQ(countOf(d, u"No BETWEEN 20 AND 25"_qs), 6);
        d.close();
        Engine::closeAll();
    }
    EXPECT_GT(hatali, 0) << "no rollback ever met a failed read";
}
