// Roll-call day-strings of a year of 500 students in morning-and-noon mode,
// each string full of codes: loading the 500 students' strings with their
// totals (target well under 300 ms), saving ten days of every student's two
// strings after another copy stored other days of half of them, and
// cancelling the whole school year of the 500 students in one run (target
// under 1 s).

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

// The roll-call entry of a whole school: the 500 students loaded in
// morning-and-noon mode, ten days of both strings of each changed, saved
// after another copy stored other days of every other student (merged day
// by day, nothing asked).
void BM_KaydetBirlestir(benchmark::State& state)
{
    Yil& y = yil();
    core::oturum().YazmaYetkileri = {{QStringLiteral("D3"), QStringLiteral("1")}};
    for (auto _ : state) {
        state.PauseTiming();
        y.doldur();
        attendance::DevamDeposu depo(y.v, QStringLiteral("D3"));
        depo.yukle(y.numaralar, attendance::DevamDeposu::Duzenlenen::Ikisi);
        for (qint64 no : depo.numaralar())
            for (int gun = 100; gun < 110; ++gun) {
                depo.dizi(no, attendance::DevamDeposu::Dizi::Sabah)->yaz(gun, QStringLiteral("d"));
                depo.dizi(no, attendance::DevamDeposu::Dizi::Oglen)->yaz(gun, QStringLiteral("r"));
            }
        {
            db::Transaction tx(y.v);
            for (int no = 1; no <= kOgrenci; no += 2) {
                QString baska = kodlar(no);
                baska[200] = u'E';
                y.v.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=?", {baska, no},
                            db::FailOnError);
            }
            tx.commit();
        }
        state.ResumeTiming();
        if (!depo.kaydet({}, [](const auto&) { return false; }).kaydedildi || depo.degisti())
            state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_KaydetBirlestir)->Unit(benchmark::kMillisecond);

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
