// The monthly attendance list of 500 boarders (March, morning-and-noon mode,
// second half; codes in every fourth cell) run to pages, running totals.
// Target: under 1 s per run.

#include "bench/BenchMain.h"
#include "attendance/DevamsizlikDefteriRaporu.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/report/Report.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;

db::Database& YilDosyasi()
{
    static QTemporaryDir kok;
    static db::Database v;
    // The first call fills the file and later calls return the open database, so the rows are
    // inserted once. kok is declared before v and thus destroyed after it, when the database
    // object is gone.
    if (v.isOpen()) return v;
    core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    o.TamGun = false;
    v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v);
    const QString kodlar = QStringLiteral("DdİiEeRrNnFfGgCSMYı");
    for (int n = 1; n <= kOgrenci; ++n) {
        QString sabah(374, u' '), oglen(374, u' ');
        // s runs 1, 5, ... 369, which gives 93 codes in each string. Morning codes sit at index s
        // - 1 and noon codes at s, one cell later, so the two never fall on the same index. The
        // student number shifts the choice: for n = 1 and s = 1, sabah[0] is İ and oglen[1] is E.
        for (int s = 1; s <= 372; s += 4) {
            sabah[s - 1] = kodlar.at((n + s) % kodlar.size());
            oglen[s] = kodlar.at((n * 3 + s) % kodlar.size());
        }
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {n, sabah, oglen}, db::FailOnError);
    }
    tx.commit();
    return v;
}

void AylikListe(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    grid::Grid g;
    g.setMaxCols(9);
    g.setMaxRows(kOgrenci);
    for (int r = 1; r <= kOgrenci; ++r) {
        g.setText(r, 1, QStringLiteral("1"));
        // The numbers 1 to 500 are those stored as D_Ogr_Konaklik_No in the year file.
        g.setText(r, 2, QString::number(r));
        g.setText(r, 4, QStringLiteral("Ad"));
        g.setText(r, 5, QStringLiteral("Soyad"));
    }
    auto rapor = rpt::make<attendance::DevamsizlikDefteriRaporu>(
        g, attendance::DefterSecimi{6, QStringLiteral("MART"), false, false, false}, v);
    int sayfa = 0;
    for (auto _ : state) {
        // Only the run is timed; the file, the grid and the report object are made once before the
        // loop.
        rapor->run();
        sayfa = rapor->pages().count();
    }
    state.counters["sayfa"] = sayfa;
}

}  // namespace

BENCHMARK(AylikListe)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
