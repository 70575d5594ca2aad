// The month view of the duty roster entry on a year file with 60 staff, 500
// students, 30 duty places, 40 slots and 2,000 staff duties in December (and
// as many student duties in the same month, which the view skips by kind):
// the duties read with their slot captions and names and filled into the
// roster grid (target under 200 ms).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "duty/NobetVerme.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kGorevli = 60;
constexpr int kOgrenci = 500;
constexpr int kNobet = 2000;

struct Yil {
    QTemporaryDir kok;

    Yil()
    {
        benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        db::Database v = core::YilVeritabaniAc(QString());
        db::Transaction tx(v);
        for (int i = 1; i <= kGorevli; ++i)
            v.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (?,?,?)",
                      {1000 + i, QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i)}, db::FailOnError);
        for (int i = 1; i <= kOgrenci; ++i)
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?)",
                      {i, QStringLiteral("Öğr%1").arg(i), QStringLiteral("Soy%1").arg(i)}, db::FailOnError);
        for (int i = 1; i <= 30; ++i)
            v.execute("INSERT INTO GorevYeri (GY_No, GY_Adi) VALUES (?,?)", {i, QStringLiteral("Yer %1").arg(i)},
                      db::FailOnError);
        for (int i = 1; i <= 40; ++i)
            v.execute("INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (?,?,?)",
                      {i, QStringLiteral("08-16"), 1 + i % 30}, db::FailOnError);
        // 2,000 duties: 31 days x 40 slots x up to 2 holders, staff and students.
        int n = 0;
        for (int gun = 1; gun <= 31 && n < kNobet; ++gun)
            for (int slot = 1; slot <= 40 && n < kNobet; ++slot)
                for (int k = 0; k < 2 && n < kNobet; ++k, ++n) {
                    const QDate t(2026, 12, gun);
                    v.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, "
                              "GR_NobetSaati) VALUES (?,?,?,?,?,?)",
                              {t, QStringLiteral("G"), slot, 1001 + (n * 7) % kGorevli, 1 + k, 8}, db::FailOnError);
                    v.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, "
                              "GR_NobetSaati) VALUES (?,?,?,?,?,?)",
                              {t, QStringLiteral("O"), slot, 1 + (n * 13) % kOgrenci, 0, 2}, db::FailOnError);
                }
        tx.commit();
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void BM_AyGorunumu2000(benchmark::State& state)
{
    yil();
    grid::Grid g;
    duty::NobetIzgarasiniHazirla(g);
    for (auto _ : state) {
        db::Database v = core::YilVeritabaniAc(QString());
        duty::NobetIzgarasiniDoldur(g, duty::AyNobetleri(v, QStringLiteral("14.12.2026"), QStringLiteral("Görevli")));
        if (g.maxRows() != kNobet)
            std::abort();
    }
}
BENCHMARK(BM_AyGorunumu2000)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
