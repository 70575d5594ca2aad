// The photo look-up over every student of a year: 500, 1,000 and 2,000
// students, each with a photo in the year's photo folder (names in both
// letter cases of the extension, as cameras and older copies leave them).
//
//  - FotografGecisi: what a run does (Form-4, the gendarmerie report, the
//    cards, the leave form, the photo sheets, the room list): the folder
//    listed once, then every student looked up. Targets: 2,000 students
//    within 4.4x of 500, under 50 us a look-up at 2,000.
//  - TekTekArama: a single look-up for each student, as a screen looks up
//    its one student, over the whole year: never the way of a run.
//  - TekArama: one student's look-up, as the student form and the screens
//    showing one student make it, in a folder of 500 and of 2,000 photos.

#include "bench/BenchMain.h"
#include "core/VeriDosyalari.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/BenchOturumu.h"

namespace {

constexpr qint64 kIlkNo = 1000;

// A data root whose photo folder holds `n` photos; one root per size, made
// once.
void Hazirla(int n)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> kokler;
    auto& kok = kokler[n];
    if (!kok) {
        kok = std::make_unique<QTemporaryDir>();
        benchOturumu(kok->path(), QStringLiteral("2026-2027"));
        core::FotografKlasorleriniHazirla();
        const QString klasor = core::oturum().FotografKlasoru;
        for (int i = 0; i < n; ++i) {
            QFile f(klasor + QStringLiteral("/%1.%2").arg(kIlkNo + i, 8, 10, QLatin1Char('0'))
                                 .arg(i % 3 == 0 ? QStringLiteral("jpg") : QStringLiteral("JPG")));
            if (!f.open(QIODevice::WriteOnly)) qFatal("the photo folder cannot be written");
            f.write("\xFF\xD8\xFF");
        }
    }
    benchOturumu(kok->path(), QStringLiteral("2026-2027"));
}

void Sonuc(benchmark::State& state, int n, int bulunan)
{
    if (bulunan != n) state.SkipWithError("a photo was not found");
    state.counters["ogrenci"] = n;
    state.counters["arama_basina"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FotografGecisi(benchmark::State& state)
{
    const int n = int(state.range(0));
    Hazirla(n);
    int bulunan = 0;
    for (auto _ : state) {
        const core::FotografDizini fotograflar(QStringLiteral("N"));
        bulunan = 0;
        for (int i = 0; i < n; ++i) bulunan += !fotograflar.yol(kIlkNo + i).isEmpty();
    }
    Sonuc(state, n, bulunan);
}
BENCHMARK(FotografGecisi)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void TekTekArama(benchmark::State& state)
{
    const int n = int(state.range(0));
    Hazirla(n);
    int bulunan = 0;
    for (auto _ : state) {
        bulunan = 0;
        for (int i = 0; i < n; ++i) bulunan += !core::OgrenciFotografYolu(kIlkNo + i, true, QStringLiteral("N")).isEmpty();
    }
    Sonuc(state, n, bulunan);
}
BENCHMARK(TekTekArama)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void TekArama(benchmark::State& state)
{
    const int n = int(state.range(0));
    Hazirla(n);
    qint64 i = 0;
    for (auto _ : state) {
        const QString yol = core::OgrenciFotografYolu(kIlkNo + i, true, QStringLiteral("N"));
        if (yol.isEmpty()) state.SkipWithError("a photo was not found");
        i = (i + 7) % n;
    }
    state.counters["fotograf"] = n;
}
BENCHMARK(TekArama)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
