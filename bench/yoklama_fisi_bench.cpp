// The daily roll-call slip counted for 500 boarders in 20 classes and 60
// rooms, with a code at the day's slot for every third student, written
// into the slip's grid. Target: under 100 ms per count.

#include "bench/BenchMain.h"
#include "attendance/YoklamaFisi.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times the roll-call count twice over the same data, once by class and once by room. YilDosyasi
// builds the database on its first call and afterwards returns the open handle, so whichever
// variant runs first pays for the setup, before its timed loop. Each iteration prepares the grid
// again, counts, and writes the rows into it.
constexpr int kSira = 36;

db::Database& YilDosyasi()
{
    static QTemporaryDir kok;
    static db::Database v;
    // An open handle means the data is already there; without this return a second call would
    // insert the same rooms and students again.
    if (v.isOpen()) return v;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v);
    for (int i = 1; i <= 60; ++i)
        v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi) "
                  "VALUES (?,?,?,'Y',8,8)",
                  {QString::number(i / 20), QString::number(i % 3), QString::number(i)}, db::FailOnError);
    const QString kodlar = QStringLiteral("DdİiEeRrNnFfGCSMY");
    for (int n = 1; n <= 500; ++n) {
        const int i = n % 60 + 1;
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No) "
                  "VALUES (?,?,?,?)",
                  {n, QString::number(i / 20), QString::number(i % 3), QString::number(i)}, db::FailOnError);
        // As 4 and 5 share no factor, the two remainders combine into 20 classes of 25 students
        // each: n = 7 gives 12-C.
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES (?, 'Ad', 'Soyad', ?)",
                  {n, QStringLiteral("%1-%2").arg(9 + n % 4).arg(QChar(u'A' + n % 5))}, db::FailOnError);
        QString sabah(374, u' '), oglen(374, u' ');
        // kSira counts from 1 and the string from 0, hence the minus one; YoklamaSay below is
        // given kSira itself. Student 12 gets a code in both strings: index 12 is G, written as g
        // at noon.
        if (n % 3 == 0) sabah[kSira - 1] = kodlar.at(n % kodlar.size());
        if (n % 4 == 0) oglen[kSira - 1] = kodlar.at(n % kodlar.size()).toLower();
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {n, sabah, oglen}, db::FailOnError);
    }
    tx.commit();
    return v;
}

void FisSay(benchmark::State& state, bool sinifaGore)
{
    db::Database& v = YilDosyasi();
    grid::Grid g;
    int satir = 0;
    for (auto _ : state) {
        attendance::FisGridiniHazirla(g, sinifaGore);
        attendance::FisSatirlariniYaz(g, attendance::YoklamaSay(v, {sinifaGore, false, 2, kSira}));
        satir = g.maxRows();
    }
    state.counters["satir"] = satir;
}

}  // namespace

// The two variants differ only in the value bound to sinifaGore.
BENCHMARK_CAPTURE(FisSay, siniflar, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FisSay, odalar, false)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
