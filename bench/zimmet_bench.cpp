// The items screen's data load (every student with whether he holds items)
// on a year of 500 and one of 2,000 students, each with up to three items
// (1.5 a student on average), measured alternately in one process so that a
// busy machine slows both alike. Target: 2,000 at most 4.4 × 500, and under
// 300 ms.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "students/ZimmetIslemleri.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

#include "bench/BenchOturumu.h"

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

db::Database yil(const QString& ad, int ogrenci)
{
    db::Database v = core::YilVeritabaniAc(QString(), ad);
    db::Transaction tx(v);
    for (int no = 1; no <= ogrenci; ++no) {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi) VALUES (?, ?, 'Ali', ?)",
                  {no, QStringLiteral("Soyad%1").arg(no), 1000 + no}, db::FailOnError);
        for (int z = 1; z <= no % 4; ++z)
            v.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari) VALUES (?, ?, 1)",
                      {no, QStringLiteral("Malzeme %1").arg(z)}, db::FailOnError);
    }
    tx.commit();
    return v;
}

void ZimmetEkrani_500_2000(benchmark::State& state)
{
    static QTemporaryDir kok;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    static db::Database kucuk = yil(QStringLiteral("2025-2026"), 500);
    static db::Database buyuk = yil(QStringLiteral("2026-2027"), 2000);
    double tk = 0, tb = 0;
    qint64 n = 0, satir = 0;
    for (auto _ : state) {
        const auto a = cpuMs();
        satir = students::ZimmetOgrencileriniOku(kucuk, QString(), QString()).size();
        const auto b = cpuMs();
        satir += students::ZimmetOgrencileriniOku(buyuk, QString(), QString()).size();
        const auto c = cpuMs();
        tk += b - a;
        tb += c - b;
        ++n;
    }
    state.counters["ms_500"] = tk / double(n);
    state.counters["ms_2000"] = tb / double(n);
    state.counters["oran"] = tb / tk;
    state.counters["satir"] = double(satir);
}

}  // namespace

BENCHMARK(ZimmetEkrani_500_2000)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
