// The e-register tool's page element operations against the local https test
// site: reading a box, reading a table cell, and setting a box (which also
// waits for the browser to be idle). Target: under 5 ms each (median).

#include "bench/BenchMain.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/Tarayici.h"
#include "tests/eregister/site/TestSitesi.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

struct Ortam {
    testsupport::TestSitesi site;
    QWidget pencere;
    eregister::Tarayici* tarayici = new eregister::Tarayici(&pencere);
    eregister::ElemanIslemleri elemanlar{*tarayici};
    bool hazir = false;

    Ortam()
    {
        tarayici->setGuvenilenSertifika(site.parmakIzi());
        pencere.resize(800, 600);
        pencere.show();
        const QString adres = site.adres(QStringLiteral("/elemanlar.html"));
        hazir = site.hazir() && tarayici->WebConn(adres) == adres;
    }
};

Ortam& ortam() { return benchOrtami<Ortam>(); }

void ElemanDegeriOku(benchmark::State& state)
{
    Ortam& o = ortam();
    if (!o.hazir) return state.SkipWithError("test sitesi açılamadı");
    for (auto _ : state) benchmark::DoNotOptimize(o.elemanlar.ElemanDegeri(QStringLiteral("txtAd"), 1));
}

void TabloHucresiOku(benchmark::State& state)
{
    Ortam& o = ortam();
    if (!o.hazir) return state.SkipWithError("test sitesi açılamadı");
    for (auto _ : state) benchmark::DoNotOptimize(o.elemanlar.TabloHucresi(QStringLiteral("dgListe"), 3, 2));
}

void DegerYaz(benchmark::State& state)
{
    Ortam& o = ortam();
    if (!o.hazir) return state.SkipWithError("test sitesi açılamadı");
    for (auto _ : state) o.elemanlar.ElemanIslem(QStringLiteral("txtAd"), QStringLiteral("değer"), eregister::mod::Deger);
}

}  // namespace

BENCHMARK(ElemanDegeriOku)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(TabloHucresiOku)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DegerYaz)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

KONAKLIK_BENCH_MAIN(QApplication)
