// The save of the beds of a room shown on the placement screen, in
// instructions against earlier versions (callgrind, collecting only in
// OdaYerleri::YerleriKaydet): a hall of 40 beds in a year of 400 placed
// students, the first bed's student taken out so that the 39 below move up
// a bed each (every row changed), or the last bed's taken out (one row).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "rooms/OdaYerleri.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOda = 10;
constexpr int kYatak = 40;

db::Database& YilDosyasi()
{
    static QTemporaryDir kok;
    static db::Database v;
    if (v.isOpen()) return v;
    core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    o.YazmaYetkileri.insert(QStringLiteral("G3"), QStringLiteral("1"));
    v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v);
    for (int i = 1; i <= kOda; ++i)
        v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi) "
                  "VALUES ('1','1',?,'Y',?,?)",
                  {QString::number(100 + i), kYatak, kYatak}, db::FailOnError);
    for (int n = 1; n <= kOda * kYatak; ++n) {
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {n}, db::FailOnError);
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?, ?, 'Ad', 'Soyad', '9-A')",
                  {n, 1000 + n}, db::FailOnError);
    }
    tx.commit();
    return v;
}

// Every student back in his own bed and locker of his room.
void Yerlestir(db::Database& v)
{
    db::Transaction tx(v);
    for (int n = 1; n <= kOda * kYatak; ++n) {
        const QString yatak = QString::number((n - 1) % kYatak + 1);
        v.execute("UPDATE OgrenciKonaklik SET A_Ogr_Bina_No='1', A_Ogr_Kat_No='1', A_Ogr_Oda_No=?, A_Ogr_Yatak_No=?, "
                  "A_Ogr_Dolap_No=? WHERE A_Ogr_Konaklik_No=?",
                  {QString::number(100 + (n - 1) / kYatak + 1), yatak, yatak, n}, db::FailOnError);
    }
    tx.commit();
}

void BM_YatakKaydi(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    const bool hepsi = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Yerlestir(v);
        rooms::OdaYerleri y(v, QStringLiteral("G3"));
        y.KapasiteGoster(rooms::OdaYerleri::Mod::Yeniden);
        y.SpredeGetir(1);
        if (y.yataklar().text(kYatak, rooms::kYsNo).isEmpty()) std::abort();
        y.Sil(hepsi ? 1 : kYatak);
        state.ResumeTiming();
        if (!y.YerleriKaydet()) std::abort();
    }
}
BENCHMARK(BM_YatakKaydi)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(0);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
