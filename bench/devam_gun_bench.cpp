// The one-day roll-call entry on a year file of 500 boarders in
// morning-and-noon mode, each with a general, boarding and roll-call row
// whose two day-strings hold a code every few days: the listing of a day
// with every student's code and the year's totals of every listed student
// (target well under 300 ms), and the save of a changed code for all 500 in
// one transaction (target under 200 ms). The listing also runs on a school
// of 4,000: its time per student should stay that of 500.

#include "bench/BenchMain.h"
#include "attendance/GunBazindaGiris.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;
const QDate kGun(2026, 11, 16);

QString dizi(int tohum)
{
    static const QString kodlar = QStringLiteral("dreİgncsfmı");
    QString s(374, u' ');
    for (int k = tohum % 7; k < 372; k += 7) s[k] = kodlar[(k + tohum) % kodlar.size()];
    return s;
}

struct Yil {
    QTemporaryDir kok;
    int ogrenci;

    explicit Yil(int n) : ogrenci(n)
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.TamGun = false;
        o.YazmaYetkileri.insert(QStringLiteral("D3"), QStringLiteral("1"));
        db::Database v = core::YilVeritabaniAc(QString());
        core::YilVeritabaniAc(QStringLiteral("A")).close();
        db::Transaction tx(v);
        for (int no = 1; no <= n; ++no) {
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?,?)",
                      {no, 1000 + no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no)}, db::FailOnError);
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_EvciDonus) VALUES (?,?)",
                      {no, QString::number(no % 3)}, db::FailOnError);
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, dizi(no), dizi(no + 3)}, db::FailOnError);
        }
        tx.commit();
    }
};

// The year of n students (the last one made is kept; a new size replaces it).
Yil& yil(int n = kOgrenci)
{
    static std::unique_ptr<Yil> y;
    if (!y || y->ogrenci != n) {
        y.reset();
        db::Engine::closeAll();
        y = std::make_unique<Yil>(n);
    }
    return *y;
}

void BM_GunListesiVeToplamlar(benchmark::State& state)
{
    const int n = int(state.range(0));
    yil(n);
    for (auto _ : state) {
        attendance::GunBazindaGiris giris(QStringLiteral("D3"));
        if (!giris.listele({}, kGun, false).isEmpty()) std::abort();
        double toplam = 0;
        for (const attendance::GunListeSatiri& s : giris.yuklenen().ogrenciler)
            toplam += giris.toplam(s.konaklikNo).ToplamDevamsizlik();
        if (giris.yuklenen().ogrenciler.size() != n) std::abort();
        benchmark::DoNotOptimize(toplam);
    }
    state.counters["us_ogrenci"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GunListesiVeToplamlar)->Unit(benchmark::kMillisecond)->Arg(kOgrenci)->Arg(1000)->Arg(2000)->Arg(4000);

void BM_GunKaydi500(benchmark::State& state)
{
    yil();
    int tur = 0;
    for (auto _ : state) {
        state.PauseTiming();
        attendance::GunBazindaGiris giris(QStringLiteral("D3"));
        giris.listele({}, kGun, false);
        // Every iteration changes every student's code of the day.
        const QStringList kodlar(kOgrenci, ++tur % 2 ? QStringLiteral("d") : QStringLiteral("r"));
        state.ResumeTiming();
        if (!giris.kaydet(kodlar, [](const auto&) { return false; }).kaydedildi) std::abort();
    }
}
BENCHMARK(BM_GunKaydi500)->Unit(benchmark::kMillisecond);

// The save of a roll-call day of n students, every code changed, and the
// same day with one student's code changed: the list save's cost, counted
// in instructions against earlier versions (callgrind, collecting only in
// GunBazindaGiris::kaydet).
void BM_GunKaydi(benchmark::State& state)
{
    const int n = int(state.range(0));
    const bool hepsi = state.range(1) != 0;
    yil(n);
    int tur = 0;
    for (auto _ : state) {
        state.PauseTiming();
        attendance::GunBazindaGiris giris(QStringLiteral("D3"));
        giris.listele({}, kGun, false);
        QStringList kodlar = giris.yuklenen().kodlar;
        const QString kod = ++tur % 2 ? QStringLiteral("d") : QStringLiteral("r");
        // One changed: the student's code made another than the one listed,
        // so that every measured save has one to write.
        if (hepsi)
            kodlar.fill(kod);
        else
            kodlar[n / 2] = kodlar[n / 2] == QStringLiteral("d") ? QStringLiteral("r") : QStringLiteral("d");
        state.ResumeTiming();
        if (!giris.kaydet(kodlar, [](const auto&) { return false; }).kaydedildi) std::abort();
    }
}
BENCHMARK(BM_GunKaydi)->Unit(benchmark::kMillisecond)->Args({200, 1})->Args({500, 1})->Args({2000, 1})->Args({2000, 0});

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
