// The total attendance list of 500 students over the whole school year, each
// day-string full of codes: reading the 500 students' carried-over absences
// and morning strings and counting them (target under 50 ms in every
// process, whatever its hash seed: BM_ToplamListeHerTohum runs the count in
// several child processes and reports the worst), and the detail rows the
// detailed layout prints from them.

#include "bench/BenchMain.h"
#include "attendance/ToplamDevamsizlik.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchCocuklari.h"
#include "bench/BenchOturumu.h"

#include <algorithm>

namespace {

constexpr int kOgrenci = 500;

QString kodlar(int no)
{
    static const QString harfler = QStringLiteral("dDrRiİeEgG  nYIı ");
    QString s(374, u' ');
    for (int i = 0; i < 372; ++i)
        s[i] = harfler.at((i + no) % harfler.size());
    return s;
}

struct Yil {
    QTemporaryDir kok;
    db::Database v;
    QList<qint64> numaralar;

    Yil()
    {
        benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        v = core::YilVeritabaniAc(QString());
        db::Transaction tx(v);
        for (int no = 1; no <= kOgrenci; ++no) {
            numaralar << no;
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Onceki_Ozursuz) "
                      "VALUES (?, 'Ali', 'Veli', 2)",
                      {no}, db::FailOnError);
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, kodlar(no), kodlar(no + 3)}, db::FailOnError);
        }
        tx.commit();
    }
    ~Yil()
    {
        v.close();
        db::Engine::closeAll();
        sys::DataRoot::setPath(QString());
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void BM_ToplamListeYilBoyu(benchmark::State& state)
{
    Yil& y = yil();
    for (auto _ : state) {
        const QList<attendance::ToplamOgrenci> o =
            attendance::ToplamVerileriniOku(y.v, y.numaralar, attendance::Gun::Sabah);
        const attendance::Sayim s = attendance::DevamsizliklariSay(o, 1, 400, QStringLiteral("2026-2027"));
        if (s.liste.size() != kOgrenci)
            state.SkipWithError("not every student counted");
        benchmark::DoNotOptimize(s.gunler.size());
    }
}
BENCHMARK(BM_ToplamListeYilBoyu)->Unit(benchmark::kMillisecond);

// The count above in eight child processes, each with its own random hash
// seed; the time reported is the worst child's.
void BM_ToplamListeHerTohum(benchmark::State& state)
{
    constexpr int kCocuk = 8;
    for (auto _ : state) {
        const QList<double> ms = cocuklardaOlc(QStringLiteral("BM_ToplamListeYilBoyu"), kCocuk);
        if (ms.size() != kCocuk) {
            state.SkipWithError("a child process did not report");
            break;
        }
        const auto [enIyi, enKotu] = std::minmax_element(ms.begin(), ms.end());
        state.SetIterationTime(*enKotu / 1000);
        state.counters["en_iyi_ms"] = *enIyi;
        state.counters["en_kotu_ms"] = *enKotu;
    }
    state.counters["cocuk"] = kCocuk;
}
BENCHMARK(BM_ToplamListeHerTohum)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The detail rows of the detailed layout from such a count (about 300 day
// rows a student).
void BM_DetayTablosu(benchmark::State& state)
{
    Yil& y = yil();
    const attendance::Sayim s = attendance::DevamsizliklariSay(
        attendance::ToplamVerileriniOku(y.v, y.numaralar, attendance::Gun::Sabah), 1, 400, QStringLiteral("2026-2027"));
    for (auto _ : state)
        benchmark::DoNotOptimize(attendance::DetayTablosunuDoldur(s.liste, s.gunler).size());
}
BENCHMARK(BM_DetayTablosu)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
