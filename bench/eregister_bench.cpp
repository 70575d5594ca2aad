// The student record writer of the e-register tool: one save of 500 /
// 1,000 / 2,000 students, as new rows and as updates of stored rows.

#include "bench/BenchMain.h"
#include "eregister/data/OgrenciKayitYazici.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QList<QStringList> ogrenciler(int n)
{
    QList<QStringList> satirlar;
    for (int i = 1; i <= n; ++i) {
        QStringList s;
        for (int c = 0; c < eregister::ogrenci_sutun::SutunSayisi; ++c) s << QString();
        s[0] = "1";
        s[2] = QString::number(10000000000LL + i);
        s[3] = QString::number(i);
        s[4] = QStringLiteral("Öğrenci%1").arg(i);
        s[5] = QStringLiteral("Soyadı%1").arg(i % 37);
        s[6] = QStringLiteral("%1-A").arg(9 + i % 4);
        s[7] = "İngilizce";
        s[8] = i % 3 == 0 ? "Dayısı" : "Annesi";
        for (int c = 10; c <= 53; ++c) s[c - 1] = QStringLiteral("d%1").arg(c);
        s[11] = i % 2 ? "E" : "K";
        s[16] = "01.09.2010";
        s[20] = "05.03.2011";
        s[17] = "A Rh(+)";
        s[25] = "İslam";
        satirlar << s;
    }
    return satirlar;
}

// One save of the ticked students; `tekrar` saves them once before the
// measured save, so that it updates the stored rows instead of adding them.
void kaydet(benchmark::State& state, bool tekrar)
{
    const int n = int(state.range(0));
    const QList<QStringList> satirlar = ogrenciler(n);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const eregister::OgrenciKayitIstegi istek{dir.path() + "/Sadeli", "2026-2027", "bench", QDate(2026, 3, 5),
                                                 satirlar};
        // The year file and its templates are made outside the measured part.
        eregister::OgrenciKayitIstegi hazirlik = istek;
        if (!tekrar) {
            hazirlik.satirlar = {satirlar.first()};
            hazirlik.satirlar.first()[0] = "0";
        }
        eregister::OgrencileriYaz(hazirlik);
        state.ResumeTiming();
        const eregister::OgrenciKayitSonucu s = eregister::OgrencileriYaz(istek);
        state.PauseTiming();
        if (s.yazilan != n) {
            state.SkipWithError("not every student was stored");
            break;
        }
        db::Engine::closeAll();
        state.ResumeTiming();
    }
}

void BM_OgrenciKayit500Yeni(benchmark::State& state) { kaydet(state, false); }
void BM_OgrenciKayit500Guncelleme(benchmark::State& state) { kaydet(state, true); }
BENCHMARK(BM_OgrenciKayit500Yeni)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(500)->Arg(1000)->Arg(2000);
BENCHMARK(BM_OgrenciKayit500Guncelleme)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(500)->Arg(1000)->Arg(2000);

}  // namespace

KONAKLIK_BENCH_MAIN(QCoreApplication)
