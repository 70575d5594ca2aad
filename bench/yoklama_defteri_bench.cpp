// The monthly roll-call book of 500 students (March, morning-and-noon mode,
// a code in every third morning and every fifth noon slot): the screen's
// fill of its grid from the year file, opening the file included, and the
// book run to pages. Target: the fill under 300 ms.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/YoklamaDefteri.h"
#include "documents/YoklamaDefteriRaporu.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "tests/students/OgrenciUretici.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Prepares one generated year on first use and shares it between two benchmarks. The first opens
// the year database, reads the month's students and fills a grid in each iteration; the second
// fills its grid once beforehand and times only the report's run over it. Both set up the grid's
// layout before their loops, so that cost is left out.
constexpr int kOgrenci = 500;
constexpr int kMart = 2;

struct Yil {
    QTemporaryDir kok;

    Yil()
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.TamGun = false;
        o.adTablolariniDoldur();
        db::Database v = core::YilVeritabaniAc(QString());
        core::YilVeritabaniAc(QStringLiteral("A")).close();
        studenttest::ReferanslariUret(v);
        studenttest::UretimSecenekleri s;
        s.sayi = kOgrenci;
        s.fotografGenislik = 0;
        s.devamsizlik = 0;
        s.zimmet = 0;
        QString hata;
        const auto ogrenciler = studenttest::OgrencileriUret(v, s, &hata);
        if (int(ogrenciler.size()) != kOgrenci) {
            qWarning("%s", qPrintable(hata));
            std::abort();
        }
        const QString kodlar = QStringLiteral("DdİiRrNnEeGgFf");
        db::Transaction tx(v);
        int i = 0;
        for (const auto& og : ogrenciler) {
            // The strings are 374 long but the loops below stop at 372, so the last two positions
            // stay blank.
            QString sabah(374, u' '), oglen(374, u' ');
            // The start slot shifts with the student, so the codes do not fall on the same days
            // for everyone: student 4 starts at slot 1 with code index 5, an r.
            for (int g = i % 3; g < 372; g += 3) sabah[g] = kodlar.at((g + i) % kodlar.size());
            // The index moves by 35 modulo 14, so a student's noon codes alternate between two
            // letters: D and n for student 0.
            for (int g = i % 5; g < 372; g += 5) oglen[g] = kodlar.at((g * 7 + i) % kodlar.size());
            v.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?",
                      {sabah, oglen, og.no}, db::FailOnError);
            ++i;
        }
        tx.commit();
        // Yil keeps no open handle; each benchmark opens the file for itself.
        v.close();
    }
};

Yil& yil()
{
    // Built by whichever benchmark runs first. Both call yil() before their loops, so the building
    // is not timed.
    static Yil y;
    return y;
}

void AylikDefterDoldurma(benchmark::State& state)
{
    yil();
    grid::Grid g;
    documents::DefterGridiniHazirla(g);
    for (auto _ : state) {
        db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        documents::DefterGridiniDoldur(g, documents::DefterOgrencileri(v, kMart, core::oturum().TamGun));
    }
    state.counters["satir"] = g.maxRows();
}

void AylikDefterSayfalari(benchmark::State& state)
{
    yil();
    grid::Grid g;
    documents::DefterGridiniHazirla(g);
    {
        // The handle lives only for the fill. The report below takes its rows from the grid, which
        // must therefore be filled before the report runs.
        db::Database v = core::YilVeritabaniAc(QString());
        documents::DefterGridiniDoldur(g, documents::DefterOgrencileri(v, kMart, false));
    }
    // The month given here must be the one the grid was filled for, hence kMart in both places.
    auto r = rpt::make<documents::YoklamaDefteriRaporu>(
        g, documents::DefterSecimi{kMart, QStringLiteral("2027/Mart"), QStringLiteral("Hatice Demir")});
    int sayfa = 0;
    for (auto _ : state) {
        r->run();
        sayfa = r->pages().count();
    }
    state.counters["sayfa"] = sayfa;
}

}  // namespace

BENCHMARK(AylikDefterDoldurma)->Unit(benchmark::kMillisecond);
BENCHMARK(AylikDefterSayfalari)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
