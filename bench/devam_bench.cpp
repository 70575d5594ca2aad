// Roll-call day-strings of a year of 500 students in morning-and-noon mode,
// each string full of codes: loading the 500 students' strings with their
// totals (target well under 300 ms), and cancelling the whole school year of
// the 500 students in one run (target under 1 s).

#include "bench/BenchMain.h"
#include "attendance/DevamDeposu.h"
#include "attendance/TopluDevamsizlikIptali.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;

QString kodlar(int no)
{
    static const QString harfler = QStringLiteral("dDrRiİeEgG  n ");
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
        for (int no = 1; no <= kOgrenci; ++no)
            numaralar << no;
        db::Transaction tx(v);
        for (int no = 1; no <= kOgrenci; ++no)
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, 'Ali', 'Veli')", {no},
                      db::FailOnError);
        tx.commit();
        doldur();
    }
    void doldur()
    {
        db::Transaction tx(v);
        v.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
        for (int no = 1; no <= kOgrenci; ++no)
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, kodlar(no), kodlar(no + 3)}, db::FailOnError);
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

void BM_YukleVeTopla(benchmark::State& state)
{
    Yil& y = yil();
    for (auto _ : state) {
        attendance::DevamDeposu depo(y.v, QStringLiteral("D3"));
        depo.yukle(y.numaralar, attendance::DevamDeposu::Duzenlenen::Sabah);
        double toplam = 0;
        for (qint64 no : depo.numaralar())
            toplam += depo.toplam(no, false, attendance::kGunSayimi).ToplamDevamsizlik();
        benchmark::DoNotOptimize(toplam);
    }
}
BENCHMARK(BM_YukleVeTopla)->Unit(benchmark::kMillisecond);

void BM_YilBoyuIptal(benchmark::State& state)
{
    Yil& y = yil();
    for (auto _ : state) {
        state.PauseTiming();
        y.doldur();
        state.ResumeTiming();
        const int n = attendance::DevamsizliklariIptalEt(y.v, y.numaralar, QDate(2026, 9, 1), QDate(2027, 8, 31));
        if (n != kOgrenci)
            state.SkipWithError("not every student changed");
    }
}
BENCHMARK(BM_YilBoyuIptal)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
