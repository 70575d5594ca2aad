// The duty list by date range over a whole school year: 40 students, 30
// staff, 30 duty places, 40 slots and 68 duties a day from 1 September to
// 31 August (24,820 Nobet rows). One iteration reads the year's student
// duties (14,600) or staff duties (10,220) of the range with every holder,
// school, slot and place, and fills the screen's grid with them (target
// under 1 s).

#include "bench/BenchMain.h"
#include "core/VeriDosyalari.h"
#include "duty/NobetListesi.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "tests/duty/NobetListesiVerisi.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

struct Yil {
    QTemporaryDir kok;
    int satir = 0;

    Yil()
    {
        benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        db::Database v = core::YilVeritabaniAc(QString());
        dutytest::TemelVeriyiYaz(v);
        satir = dutytest::NobetleriYaz(v, QDate(2026, 9, 1), QDate(2027, 8, 31), 40, 28);
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void Listele(benchmark::State& state, const QString& tur)
{
    Yil& y = yil();
    db::Database v = core::YilVeritabaniAc(QString());
    duty::NobetListesiFiltresi f;
    f.tur = tur;
    f.bas = QDate(2026, 9, 1);
    f.bit = QDate(2027, 8, 31);
    grid::Grid g;
    for (auto _ : state) {
        duty::NobetListesiniYaz(g, duty::NobetListesiOku(v, f), tur);
        benchmark::DoNotOptimize(g.maxRows());
    }
    state.counters["Nobet"] = y.satir;
    state.counters["satir"] = g.maxRows();
}

void BM_NobetListesiOgrenci(benchmark::State& state) { Listele(state, QStringLiteral("O")); }
void BM_NobetListesiGorevli(benchmark::State& state) { Listele(state, QStringLiteral("G")); }

BENCHMARK(BM_NobetListesiOgrenci)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NobetListesiGorevli)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
