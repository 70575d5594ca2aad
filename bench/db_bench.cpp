// Database layer against raw SQLite prepared statements on the same file.
// Each pair (layer / raw) runs in the same process; the *_Pair benchmarks
// run the two alternately and report their ratio. Field access: by name at
// most 50 ns, by ordinal at most 10 ns.

#include "bench/BenchMain.h"
#include "platform/db/Database.h"
#include "platform/db/Internal.h"
#include "platform/db/JetSql.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace {

// Keys run from 0 to kRows - 1, so a lookup key taken modulo kRows finds a row.
constexpr int kRows = 10000;

// The database file, filled once and shared by the layer and raw benchmarks. The members are
// destroyed in reverse order, so db goes before dir, the temporary directory that holds its file.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    db::Database db;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("bench.mdb"));
        db = db::Database::create(path);
        // The order matters: the benchmarks read columns by position, 1 for Ogr_Adi, 2 for
        // Ogr_Soyadi and 4 for Ogr_Numarasi, and the append loop sets positions 0 to 7. A field
        // put in between would shift them all.
        std::vector<db::FieldDef> fields{db::FieldDef::of(QStringLiteral("Ogr_Konaklik_No"), db::DaoType::Long),
                                         db::FieldDef::text(QStringLiteral("Ogr_Adi"), 30),
                                         db::FieldDef::text(QStringLiteral("Ogr_Soyadi"), 30),
                                         db::FieldDef::text(QStringLiteral("Ogr_Sinif"), 10),
                                         db::FieldDef::of(QStringLiteral("Ogr_Numarasi"), db::DaoType::Long),
                                         db::FieldDef::of(QStringLiteral("Ogr_Kayit_Tarihi"), db::DaoType::Date),
                                         db::FieldDef::of(QStringLiteral("Ogr_Yemek"), db::DaoType::Boolean),
                                         db::FieldDef::memo(QStringLiteral("Ogr_Not"))};
        db.schema().createTable(QStringLiteral("OgrenciGenel"), fields,
                                {{QStringLiteral("PrimaryKey"), {QStringLiteral("Ogr_Konaklik_No")}, true},
                                 {QStringLiteral("ogr_key_Ad"), {QStringLiteral("Ogr_Adi")}}});
        // The same fields but no index given, so the append benchmarks do not pay for the upkeep
        // of a name index.
        db.schema().createTable(QStringLiteral("Ekle"), fields);
        db::Transaction tx(db);
        for (int i = 0; i < kRows; ++i) {
            // 7919 shares no factor with 10,000, so the names are a permutation of Ad0 to Ad9999
            // and not in key order: key 1 gets Ad7919, key 2 gets Ad5838. The index on Ogr_Adi is
            // thus filled out of order, without duplicates.
            db.execute("INSERT INTO OgrenciGenel VALUES (?,?,?,?,?,?,?,?)",
                       {i, QStringLiteral("Ad%1").arg(i * 7919 % kRows), QStringLiteral("Soyad%1").arg(i), QStringLiteral("9-A"), i,
                        QDate(2024, 1, 1).addDays(i % 300), i % 2 == 0, QStringLiteral("not")},
                       db::FailOnError);
        }
        tx.commit();
    }
    // The handle of the layer's own connection, not a second one: raw statements share its page
    // cache and its transaction state. A raw BEGIN therefore fails while a layer transaction is
    // open on it. The connection keeps ownership, so callers must not close the handle.
    sqlite3* raw() { return db.connection()->handle(); }
};

Fixture& fx()
{
    // Built on the first call and kept until the program exits. As the benchmarks share it, each
    // must leave the rows as it found them; the append loops roll back for this reason.
    static Fixture f;
    return f;
}

void BM_SeekEqual_Layer(benchmark::State& state)
{
    db::Recordset t = fx().db.openRecordset("OgrenciGenel", db::RsType::Table);
    t.setIndex("PrimaryKey");
    // One read transaction spans all seeks, so SQLite need not take and release its file lock for
    // each. The raw counterpart does the same with BEGIN and COMMIT.
    db::Transaction read(fx().db, db::Transaction::Read);
    int i = 0;
    for (auto _ : state) {
        // Steps of 31 jump about the table instead of reading neighbouring rows: 0, 31, 62, and at
        // i = 323 the product 10,013 wraps to 13. Since 31 and 10,000 share no factor, a key comes
        // back only after all 10,000 were used.
        t.seek("=", {(i++ * 31) % kRows});
        benchmark::DoNotOptimize(t.fields(1).asString());
        benchmark::DoNotOptimize(t.fields(2).asString());
        benchmark::DoNotOptimize(t.fields(4).asInt());
    }
    read.commit();
}
BENCHMARK(BM_SeekEqual_Layer);

void BM_SeekEqual_Raw(benchmark::State& state)
{
    sqlite3_stmt* s = nullptr;
    // Prepared once outside the loop, so an iteration costs only bind, step, column reads and
    // reset: the floor the layer is compared with.
    sqlite3_prepare_v2(fx().raw(), "SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", -1, &s, nullptr);
    sqlite3_exec(fx().raw(), "BEGIN", nullptr, nullptr, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_bind_int(s, 1, (i++ * 31) % kRows);
        sqlite3_step(s);
        // SQLite's text pointer is valid only until the statement is stepped or reset, so the copy
        // must come first. Building a QString also matches what the layer's asString() yields.
        benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
        benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2))));
        benchmark::DoNotOptimize(sqlite3_column_int64(s, 4));
        // A statement that has been stepped must be reset before the next bind, or SQLite refuses
        // the new value with SQLITE_MISUSE and keeps the old one.
        sqlite3_reset(s);
    }
    sqlite3_exec(fx().raw(), "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(s);
}
BENCHMARK(BM_SeekEqual_Raw);

void BM_KeyedQuery_Layer(benchmark::State& state)
{
    db::Transaction read(fx().db, db::Transaction::Read);
    int i = 0;
    for (auto _ : state) {
        // Unlike the seek benchmark, this passes the SQL text and opens a new recordset for each
        // key, and the fields are found by name, so those costs are part of the result.
        db::Recordset rs = fx().db.query("SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {(i++ * 31) % kRows});
        benchmark::DoNotOptimize(rs.fields("Ogr_Adi").asString());
        benchmark::DoNotOptimize(rs.fields("Ogr_Soyadi").asString());
        benchmark::DoNotOptimize(rs.fields("Ogr_Numarasi").asInt());
    }
    read.commit();
}
BENCHMARK(BM_KeyedQuery_Layer);

void BM_Snapshot10k_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        db::Recordset rs = fx().db.query("SELECT * FROM OgrenciGenel");
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(BM_Snapshot10k_Layer)->Unit(benchmark::kMillisecond);

void BM_Snapshot10k_Raw(benchmark::State& state)
{
    sqlite3_stmt* s = nullptr;
    // Ordering by rowid follows the table's own b-tree, so SQLite needs no sort step.
    sqlite3_prepare_v2(fx().raw(), "SELECT * FROM OgrenciGenel ORDER BY rowid", -1, &s, nullptr);
    for (auto _ : state) {
        // Declared inside the loop so that allocating the 10,000 rows, and freeing them at the
        // end, is part of each iteration.
        std::vector<std::vector<QVariant>> rows;
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<QVariant> r;
            const int n = sqlite3_column_count(s);
            for (int c = 0; c < n; ++c) {
                // SQLite types belong to the value, not the column, so each cell is asked for its
                // own. NULL becomes an empty QVariant, and whatever is not a number or NULL is
                // read as text.
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER: r.emplace_back(qint64(sqlite3_column_int64(s, c))); break;
                case SQLITE_FLOAT: r.emplace_back(sqlite3_column_double(s, c)); break;
                case SQLITE_NULL: r.emplace_back(); break;
                default: r.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)))); break;
                }
            }
            rows.push_back(std::move(r));
        }
        // Puts the finished statement back to its start; the next iteration then reads the whole
        // table again.
        sqlite3_reset(s);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_finalize(s);
}
BENCHMARK(BM_Snapshot10k_Raw)->Unit(benchmark::kMillisecond);

void BM_AddNewLoop_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        // Each iteration appends its 1,000 rows in a transaction that is rolled back, so Ekle is
        // empty again and later iterations do not write to a growing table. Beginning and rolling
        // back are timed too, as in the raw version.
        db::Transaction tx(fx().db);
        db::Recordset rs = fx().db.openRecordset("Ekle", db::RsType::Dynaset, db::AppendOnly);
        for (int i = 0; i < 1000; ++i) {
            rs.addNew();
            rs.fields(0) = i;
            rs.fields(1) = QStringLiteral("Ad");
            rs.fields(2) = QStringLiteral("Soyad");
            rs.fields(3) = QStringLiteral("9-A");
            rs.fields(4) = i;
            rs.fields(5) = QDate(2024, 3, 1);
            rs.fields(6) = true;
            rs.fields(7) = QStringLiteral("not");
            rs.update();
        }
        tx.rollback();
    }
}
BENCHMARK(BM_AddNewLoop_Layer)->Unit(benchmark::kMillisecond);

void BM_AddNewLoop_Raw(benchmark::State& state)
{
    sqlite3_stmt* s = nullptr;
    // The columns named: the table's rows are numbered by a column of the
    // layer's own, which a value list without names would have to fill.
    sqlite3_prepare_v2(fx().raw(),
                       "INSERT INTO Ekle (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Numarasi, Ogr_Kayit_Tarihi, "
                       "Ogr_Yemek, Ogr_Not) VALUES (?,?,?,?,?,?,?,?)",
                       -1, &s, nullptr);
    for (auto _ : state) {
        sqlite3_exec(fx().raw(), "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < 1000; ++i) {
            // The strings are made anew for each row, as in the layer's loop, so both sides bear
            // that cost.
            const QString a = QStringLiteral("Ad"), b = QStringLiteral("Soyad"), c = QStringLiteral("9-A"), n = QStringLiteral("not");
            sqlite3_bind_int(s, 1, i);
            // The length is in bytes, and a UTF-16 unit takes two: "Ad" has size 2 and is passed
            // as 4. SQLITE_TRANSIENT makes SQLite take its own copy during the call.
            sqlite3_bind_text16(s, 2, a.utf16(), int(a.size() * 2), SQLITE_TRANSIENT);
            sqlite3_bind_text16(s, 3, b.utf16(), int(b.size() * 2), SQLITE_TRANSIENT);
            sqlite3_bind_text16(s, 4, c.utf16(), int(c.size() * 2), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 5, i);
            sqlite3_bind_double(s, 6, 45352);
            sqlite3_bind_int(s, 7, -1);
            sqlite3_bind_text16(s, 8, n.utf16(), int(n.size() * 2), SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_exec(fx().raw(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(s);
}
BENCHMARK(BM_AddNewLoop_Raw)->Unit(benchmark::kMillisecond);

void BM_ShimRewrite_Cached(benchmark::State& state)
{
    const QString sql = QStringLiteral(
        "SELECT G.Ogr_Adi & ' ' & G.Ogr_Soyadi AS AdSoyad, Count(*) AS N FROM OgrenciGenel G WHERE Left(G.Ogr_Adi,1)='Ç' "
        "AND ISNULL(G.Ogr_Not) AND G.Ogr_Sinif IN ('9-A','10-B') GROUP BY G.Ogr_Adi, G.Ogr_Soyadi;");
    // The text is the same in every iteration, so this measures a rewrite whose input has been
    // seen before; the benchmark below changes the text each time.
    for (auto _ : state) benchmark::DoNotOptimize(db::rewriteJetSql(sql).sql.size());
}
BENCHMARK(BM_ShimRewrite_Cached);

void BM_ShimRewrite_FirstTime(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        // arg() replaces both %1 marks with the same number, so i = 7 adds "7=7": always true, yet
        // the text differs from all earlier ones in the run and a result kept by text cannot be
        // reused.
        const QString sql = QStringLiteral(
            "SELECT G.Ogr_Adi & ' ' & G.Ogr_Soyadi AS AdSoyad, Count(*) AS N FROM OgrenciGenel G WHERE Left(G.Ogr_Adi,1)='Ç' "
            "AND ISNULL(G.Ogr_Not) AND G.Ogr_Sinif IN ('9-A','10-B') AND %1=%1 GROUP BY G.Ogr_Adi, G.Ogr_Soyadi;").arg(i++);
        benchmark::DoNotOptimize(db::rewriteJetSql(sql).sql.size());
    }
}
BENCHMARK(BM_ShimRewrite_FirstTime);

void BM_FieldByName(benchmark::State& state)
{
    db::Recordset rs = fx().db.query("SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No < 10");
    // The name is written in lower case while the table has Ogr_Soyadi, so the lookup has to match
    // without regard to case. The recordset is never moved; only field access is measured.
    for (auto _ : state) benchmark::DoNotOptimize(rs.fields("ogr_soyadi").value());
}
BENCHMARK(BM_FieldByName);

void BM_FieldByOrdinal(benchmark::State& state)
{
    db::Recordset rs = fx().db.query("SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No < 10");
    // Position 2 is Ogr_Soyadi, the field the benchmark above reads by name, so the difference
    // between the two is the cost of the name lookup.
    for (auto _ : state) benchmark::DoNotOptimize(rs.fields(2).value());
}
BENCHMARK(BM_FieldByOrdinal);

void BM_OpenQueryClose(benchmark::State& state)
{
    const QString path = fx().path;
    int i = 0;
    for (auto _ : state) {
        db::Database d = db::Database::open(path);
        benchmark::DoNotOptimize(d.scalar("SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {i++ % kRows}).asString());
        d.close();
    }
}
BENCHMARK(BM_OpenQueryClose);

void BM_OpenQueryClose_Raw(benchmark::State& state)
{
    // Converted once before the loop, because sqlite3_open_v2 expects a UTF-8 path and the
    // conversion is not part of opening.
    const QByteArray path = fx().path.toUtf8();
    int i = 0;
    for (auto _ : state) {
        sqlite3* h = nullptr;
        sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", -1, &s, nullptr);
        sqlite3_bind_int(s, 1, i++ % kRows);
        sqlite3_step(s);
        benchmark::DoNotOptimize(sqlite3_column_text(s, 0));
        // The order matters: sqlite3_close refuses with SQLITE_BUSY while a statement is
        // unfinalized, and the handle would stay open. The column text also ends with the
        // statement, so it is used before this.
        sqlite3_finalize(s);
        sqlite3_close(h);
    }
}
BENCHMARK(BM_OpenQueryClose_Raw);

// ---- Pairs: the layer and its raw floor measured alternately, in blocks,
// in one process, so a busy machine slows both alike. Each reports the
// nanoseconds of one operation of either and their ratio (the goal is at
// most 1.5 for the keyed query, 1.2 for open → query → close).

using Saat = std::chrono::steady_clock;

// Each iteration runs one block of katman and then one of ham, with the middle clock reading
// ending the first and starting the second. The clock is read once per block, so its cost is
// spread over 200 calls. The library's own time covers both sides together; the counters tell them
// apart. With 400,000 ns against 200,000 ns after one iteration, they show 2,000, 1,000 and a
// ratio of 2.
template <class Katman, class Ham>
void cift(benchmark::State& state, Katman katman, Ham ham)
{
    constexpr int kBlok = 200;
    double tk = 0, th = 0;
    qint64 n = 0;
    for (auto _ : state) {
        const auto a = Saat::now();
        for (int i = 0; i < kBlok; ++i) katman();
        const auto b = Saat::now();
        for (int i = 0; i < kBlok; ++i) ham();
        const auto c = Saat::now();
        tk += std::chrono::duration<double, std::nano>(b - a).count();
        th += std::chrono::duration<double, std::nano>(c - b).count();
        n += kBlok;
    }
    state.counters["katman_ns"] = tk / double(n);
    state.counters["ham_ns"] = th / double(n);
    state.counters["oran"] = tk / th;
}

// Open a recordset on "WHERE key = ?" and read three fields by name, against
// a prepared statement bound, stepped and reset.
void BM_KeyedQuery_Pair(benchmark::State& state)
{
    db::Transaction read(fx().db, db::Transaction::Read);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(fx().raw(), "SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", -1, &s, nullptr);
    // Each side has its own counter, so both go through the same sequence of keys, whichever block
    // runs first.
    int i = 0, j = 0;
    cift(
        state,
        [&] {
            db::Recordset rs = fx().db.query("SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {(i++ * 31) % kRows});
            benchmark::DoNotOptimize(rs.fields("Ogr_Adi").asString());
            benchmark::DoNotOptimize(rs.fields("Ogr_Soyadi").asString());
            benchmark::DoNotOptimize(rs.fields("Ogr_Numarasi").asInt());
        },
        [&] {
            // No BEGIN here: the statement runs on the layer's connection and so inside the read
            // transaction opened above, which covers both sides.
            sqlite3_bind_int(s, 1, (j++ * 31) % kRows);
            sqlite3_step(s);
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2))));
            benchmark::DoNotOptimize(sqlite3_column_int64(s, 4));
            sqlite3_reset(s);
        });
    // Finalized before the commit, so no raw statement is left on the connection when the
    // transaction ends.
    sqlite3_finalize(s);
    read.commit();
}
// At least two seconds of running, so that the ratio rests on many alternating blocks.
BENCHMARK(BM_KeyedQuery_Pair)->MinTime(2);

// Open the file, read one value by key, close it, against the same with a
// raw handle opened and closed each time.
void BM_OpenQueryClose_Pair(benchmark::State& state)
{
    const QString path = fx().path;
    const QByteArray rawPath = path.toUtf8();
    int i = 0, j = 0;
    cift(
        state,
        [&] {
            // The fixture keeps its own database object on this file open throughout, so neither
            // side here is the first to open it.
            db::Database d = db::Database::open(path);
            benchmark::DoNotOptimize(
                d.scalar("SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {i++ % kRows}).asString());
            d.close();
        },
        [&] {
            sqlite3* h = nullptr;
            sqlite3_open_v2(rawPath.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(h, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", -1, &s, nullptr);
            sqlite3_bind_int(s, 1, j++ % kRows);
            sqlite3_step(s);
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))));
            sqlite3_finalize(s);
            sqlite3_close(h);
        });
}
BENCHMARK(BM_OpenQueryClose_Pair)->MinTime(2);

}  // namespace


// The year upgrade: about sixty new nullable/defaulted columns in one
// transaction on a file with a few tables that already have metadata.
void BM_AddField60InTransaction(benchmark::State& state)
{
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new file for each iteration, since the added columns are committed and adding them
        // again would meet existing names. Creating it and its six tables of 40 columns happens
        // while the timer is paused.
        const QString path = dir.filePath(QStringLiteral("yil%1.mdb").arg(n++));
        db::Database d = db::Database::create(path);
        std::vector<db::FieldDef> base;
        for (int k = 0; k < 40; ++k) base.push_back(db::FieldDef::text(QStringLiteral("Alan%1").arg(k), 30));
        for (int t = 0; t < 6; ++t) d.schema().createTable(QStringLiteral("Tablo%1").arg(t), base);
        state.ResumeTiming();
        db::Transaction tx(d);
        db::Schema s = d.schema();
        for (int k = 0; k < 60; ++k) {
            db::FieldDef f = k % 3 == 0 ? db::FieldDef::of(QStringLiteral("Yeni%1").arg(k), db::DaoType::Double)
                           : k % 3 == 1 ? db::FieldDef::text(QStringLiteral("Yeni%1").arg(k), 50)
                                        : db::FieldDef::of(QStringLiteral("Yeni%1").arg(k), db::DaoType::Boolean);
            // The columns go round the six tables, ten to each. As 3 divides 6, a table gets a
            // single type: k = 7 adds the text column Yeni7 to Tablo1, and Tablo0 and Tablo3 get
            // only Double.
            s.addField(QStringLiteral("Tablo%1").arg(k % 6), f);
        }
        // Still within the measured time, so the cost of writing the changes to the file counts.
        tx.commit();
        state.PauseTiming();
        d.close();
        // Closing is left out of the timing, and doing it in each iteration keeps connections to
        // the finished files from piling up.
        db::Engine::closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddField60InTransaction)->Unit(benchmark::kMillisecond);

// A QCoreApplication is enough, as nothing here lays out text or pages.
KONAKLIK_BENCH_MAIN(QCoreApplication)
