// The room list of the placement screen recounted: 60 dormitory rooms and
// 500 placed students. Target: well under 100 ms.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/sys/DataRoot.h"
#include "rooms/OdaYerleri.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Fills a fresh year database in a temporary folder, then times repeated KapasiteGoster calls in
// Say mode on a single OdaYerleri object. The inserts and the one Yeniden call come before the
// timed loop, so neither counts in the result. The row count of the room list is read once after
// the loop and reported beside the time.
void OdaListesiSay(benchmark::State& state)
{
    QTemporaryDir kok;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    db::Database v = core::YilVeritabaniAc(QString());
    {
        db::Transaction tx(v);
        for (int i = 1; i <= 60; ++i)
            v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi) "
                      "VALUES (?,?,?,'Y',8,8)",
                      {QString::number(i / 20), QString::number(i % 3), QString::number(i)}, db::FailOnError);
        for (int n = 1; n <= 500; ++n) {
            // Spreads the students over rooms 1 to 60. Building and floor must use the same i / 20
            // and i % 3 as the room inserts, or the student points at no room: n = 60 gives room
            // 1, building 0, floor 1.
            const int i = n % 60 + 1;
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                      "A_Ogr_Yatak_No) VALUES (?,?,?,?,?)",
                      {n, QString::number(i / 20), QString::number(i % 3), QString::number(i), QString::number(n % 8 + 1)},
                      db::FailOnError);
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, 'Ad', 'Soyad')", {n},
                      db::FailOnError);
        }
        tx.commit();
    }
    rooms::OdaYerleri y(v, QStringLiteral("G3"));
    y.KapasiteGoster(rooms::OdaYerleri::Mod::Yeniden);
    for (auto _ : state) y.KapasiteGoster(rooms::OdaYerleri::Mod::Say);
    state.counters["odalar"] = y.odaListesi().maxRows();
}

}  // namespace

BENCHMARK(OdaListesiSay)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
