// The study-hall absence list of a school year for 500 students with 10,000
// study-hall rows (twenty a student, mixed kinds and periods, some outside
// the window), with each student's counts, written into the list grid; then
// the yearly sheet built from it. Target: the list under 500 ms.

#include "bench/BenchMain.h"
#include "attendance/EtutDevamListesi.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times two steps that follow each other: the absence list read from the year file into a grid,
// and the yearly sheet built from that grid. The first call here makes the year file with 500
// students and 10,000 rows, and later calls return the open database. EtutListesi times the first
// step; SenelikCizelge does it once untimed and then times the second, which takes the filled grid
// and not the database.
db::Database& YilDosyasi()
{
    static QTemporaryDir kok;
    static db::Database v;
    if (v.isOpen()) return v;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v);
    const QString turler = QStringLiteral("YIRHSGNDY ");
    // June and August are left out. The kind letters are picked with the same index as the months,
    // so each month goes with one fixed kind, and July with the blank one.
    const int aylar[10] = {9, 10, 11, 12, 1, 2, 3, 4, 5, 7};
    for (int n = 1; n <= 500; ++n) {
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No) VALUES (?,?)",
                  {n, QString::number(100 + n % 40)}, db::FailOnError);
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?, ?, 'Ad', 'Soyad', ?)",
                  {n, 1000 + n, QStringLiteral("%1-%2").arg(9 + n % 4).arg(QChar(u'A' + n % 5))}, db::FailOnError);
        for (int k = 0; k < 20; ++k) {
            // Twenty steps over ten months give each student two rows a month, on different days.
            // For n = 1, k = 0 the index is 1: October 2026, day 1 + 7 % 28 = 8, so 20261008 with
            // kind I. Months below 9 fall in 2027.
            const int ay = aylar[(n + k) % 10];
            const int yil = ay >= 9 ? 2026 : 2027;
            v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU) "
                      "VALUES (?,?,?,'19:30',?)",
                      {n, QStringLiteral("%1%2%3").arg(yil).arg(ay, 2, 10, QLatin1Char('0')).arg(1 + (n * 7 + k * 3) % 28, 2, 10, QLatin1Char('0')),
                       1 + k % 5, QString(turler.at((n + k) % turler.size()))},
                      db::FailOnError);
        }
    }
    tx.commit();
    return v;
}

void EtutListesi(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    grid::Grid g;
    attendance::EtutListeGridiniHazirla(g);
    for (auto _ : state)
        attendance::EtutListesiniDoldur(v, {}, QStringLiteral("2026-2027"), g);
    state.counters["satir"] = g.maxRows();
}

void SenelikCizelge(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    grid::Grid g, sp1;
    attendance::EtutListeGridiniHazirla(g);
    // The sheet is built from this list, so the grid must be filled before the loop starts.
    attendance::EtutListesiniDoldur(v, {}, QStringLiteral("2026-2027"), g);
    for (auto _ : state)
        attendance::SenelikCizelgeyiKur(g, sp1);
    state.counters["satir"] = sp1.maxRows();
}

}  // namespace

BENCHMARK(EtutListesi)->Unit(benchmark::kMillisecond);
BENCHMARK(SenelikCizelge)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
