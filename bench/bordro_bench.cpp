// The aid payroll of 500 students: the rows computed at the rate (each
// amount rounded), the ticked rows numbered in pages of 26, and the layout
// run to pages with its page and running totals (target: under 100 ms).

#include "bench/BenchMain.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/OgrenciBordrosuRaporu.h"
#include "platform/grid/Grid.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;

void YardimBordrosu(benchmark::State& state)
{
    static QTemporaryDir kok;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    int sayfa = 0;
    for (auto _ : state) {
        grid::Grid g;
        payroll::BordroIzgarasiKur(g);
        for (int i = 1; i <= kOgrenci; ++i)
            payroll::SatirEkle(g, {QString::number(1000 + i), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"),
                                   QStringLiteral("Harçlık"), 400 + i * 1.37},
                               QStringLiteral("0.006"));
        payroll::SayfalariNumarala(g);
        auto r = rpt::make<payroll::OgrenciBordrosuRaporu>(g, payroll::BordroEkrani{});
        r->run();
        sayfa = r->pages().count();
    }
    state.counters["sayfa"] = sayfa;
}

}  // namespace

BENCHMARK(YardimBordrosu)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
