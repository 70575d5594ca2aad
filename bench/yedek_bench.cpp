// Backup and restore of a year folder of 1,000 students (generated with
// their item rows and study-hall absences): the backup packs KONAKLIK.MDB,
// ARSIV.MDB and the settings copy into the slot's archive; the restore
// checks the name, unpacks the expected entries into the work folder and
// puts them in place under temporary names. Target: each under 3 s.

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "bench/BenchOturumu.h"
#include "core/VeriDosyalari.h"
#include "maintenance/Yedekleme.h"
#include "platform/db/Database.h"
#include "tests/students/OgrenciUretici.h"

namespace {

QTemporaryDir& Kok()
{
    static QTemporaryDir kok;
    static bool hazir = false;
    if (hazir) return kok;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    db::Database v = core::YilVeritabaniAc(QString());
    core::YilVeritabaniAc(QStringLiteral("A")).close();
    core::SabitVeritabaniAc().close();
    studenttest::ReferanslariUret(v);
    studenttest::UretimSecenekleri s;
    s.sayi = 1000;
    s.fotografGenislik = 0;
    QString hata;
    studenttest::OgrencileriUret(v, s, &hata);
    if (!hata.isEmpty()) qFatal("%s", qPrintable(hata));
    v.close();
    db::Engine::closeAll();
    hazir = true;
    return kok;
}

maintenance::YedekIstegi Istek()
{
    maintenance::YedekIstegi i;
    i.slot = 1;
    i.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    return i;
}

void BM_YedekAl(benchmark::State& state)
{
    Kok();
    for (auto _ : state)
        if (!maintenance::YedekAl(Istek()).ok) state.SkipWithError("backup failed");
    state.counters["MB"] = QFileInfo(core::YilDbYolu()).size() / 1e6;
}
BENCHMARK(BM_YedekAl)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GeriYukle(benchmark::State& state)
{
    Kok();
    if (!maintenance::YedekAl(Istek()).ok) state.SkipWithError("backup failed");
    const QString arsiv = Istek().hedefKlasor + QStringLiteral("/KON12026-2027.ZIP");
    for (auto _ : state) {
        const auto plan = maintenance::GeriYuklemeHazirla(arsiv, nullptr);
        const maintenance::Sonuc ac = plan ? maintenance::GeriYuklemeAc(*plan) : maintenance::Sonuc{};
        if (!ac.ok || !maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar).ok)
            state.SkipWithError("restore failed");
        // The kept copies would pile up over the iterations.
        state.PauseTiming();
        for (const QString& k : {core::YilKlasoru(), core::oturum().ProgramKlasoru})
            for (const QString& ad : QDir(k).entryList({QStringLiteral("*.ONCEKI")}, QDir::Files)) QFile::remove(k + u'/' + ad);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GeriYukle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
