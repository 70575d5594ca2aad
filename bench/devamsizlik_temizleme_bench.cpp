// The hidden clearing tool over the whole school year for 500 boarders,
// each with codes in every slot of both day-strings and 20 study-hall
// absence rows. Target: under 2 s per run.

#include "bench/BenchMain.h"
#include "attendance/DevamsizlikTemizleme.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times the clearing of a full year's absences, refilling the data before each pass because a pass
// uses it up. The year file is made once, on the first call here, with the session set up before
// the file is opened; later calls find it open and return it at once. Doldur then writes the codes
// and rows, and Temizle measures the clearing alone.
db::Database& YilDosyasi()
{
    static QTemporaryDir kok;
    static db::Database v;
    if (v.isOpen()) return v;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v);
    for (int n = 1; n <= 500; ++n) {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, 'Ad', 'Soyad')", {n},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No) VALUES (?)", {n}, db::FailOnError);
    }
    tx.commit();
    return v;
}

// Overwrites both day-strings with 374 codes each and adds 500 x 20 = 10,000 rows dated 20261001
// to 20261020, all inside the range that Temizle clears.
void Doldur(db::Database& v)
{
    db::Transaction tx(v);
    v.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=?", {QString(374, u'd'), QString(374, u'R')},
              db::FailOnError);
    for (int n = 1; n <= 500; ++n)
        for (int g = 1; g <= 20; ++g)
            v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO) VALUES (?,?,1)",
                      {n, QStringLiteral("202610%1").arg(g, 2, 10, QLatin1Char('0'))}, db::FailOnError);
    tx.commit();
}

void Temizle(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    attendance::TemizlemeSonucu s;
    for (auto _ : state) {
        // The refill writes thousands of rows, so the clock stands still until it is done.
        state.PauseTiming();
        Doldur(v);
        state.ResumeTiming();
        s = attendance::DevamsizliklariTemizle(v, QDate(2026, 9, 1), QDate(2027, 8, 31), false);
    }
    state.counters["ogrenci"] = s.ogrenci;
    state.counters["etut"] = double(s.etutSatiri);
}

}  // namespace

BENCHMARK(Temizle)->Unit(benchmark::kMillisecond)->Iterations(3);

KONAKLIK_BENCH_MAIN(QGuiApplication)
