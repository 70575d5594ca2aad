// The absence message screen's list on a year file of 1,000 boarders, each
// with a whole year's day-strings in half-day mode (morning and noon, codes
// of every kind on about one day in six): the absence totals of all 1,000
// read and counted into the list (target under 100 ms), and the home-leave
// list of one day.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "sms/VodOgrencileri.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 1000;

QString Dizi(int no, int kayma)
{
    static const QString kodlar = QStringLiteral("DdRrİiIıNnCcSsFfMmGgEeYy");
    QString d(374, u' ');
    for (int gun = 1; gun <= 372; ++gun)
        if ((gun + no + kayma) % 6 == 0) d[gun - 1] = kodlar.at((gun * 7 + no) % kodlar.size());
    return d;
}

struct Yil {
    QTemporaryDir kok;
    db::Database v;

    Yil()
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.TamGun = false;
        v = core::YilVeritabaniAc(QString());
        db::Transaction tx(v);
        for (int no = 1; no <= kOgrenci; ++no) {
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                      "Ogr_Veli_CepTelefon) VALUES (?,?,?,?,?,?)",
                      {no, 1000 + no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no),
                       QStringLiteral("%1-%2").arg(9 + no % 4).arg(QChar(u'A' + no % 5)),
                       QStringLiteral("0532 %1").arg(1000000 + no)},
                      db::FailOnError);
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, Dizi(no, 0), Dizi(no, 3)}, db::FailOnError);
        }
        tx.commit();
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void BM_DevamsizlikToplamlari1000(benchmark::State& state)
{
    Yil& y = yil();
    for (auto _ : state) {
        const QVector<sms::VodOgrencisi> l = sms::DevamsizlikOgrencileri(y.v, {}, false, 0, false);
        if (l.size() != kOgrenci) state.SkipWithError("every student should have absences");
        benchmark::DoNotOptimize(l.data());
    }
}
BENCHMARK(BM_DevamsizlikToplamlari1000)->Unit(benchmark::kMillisecond);

void BM_EvciListesi1000(benchmark::State& state)
{
    Yil& y = yil();
    const int sira = core::GunSirasi(11, 20);
    for (auto _ : state) {
        const QVector<sms::VodOgrencisi> l = sms::DevamsizlikOgrencileri(y.v, {}, true, sira, false);
        benchmark::DoNotOptimize(l.data());
    }
}
BENCHMARK(BM_EvciListesi1000)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
