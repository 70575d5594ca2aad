// The bulk Form-4 identity notification of a year of 500 boarding students
// made through the student save, photos included: the bulk grid filled from
// the year file, the pages built (one form a page, each with its photo), and
// the pages written to PDF. Targets: pages well under 1 s, PDF under 10 s.
// Most of the pages' time is the photos: each page keeps its decoded photo,
// and first touching that much new memory is what costs on a loaded machine.
// With KONAKLIK_BENCH_PDF set the PDF is kept there.

#include "bench/BenchMain.h"
#include "core/VeriDosyalari.h"
#include "documents/KimlikBildirimi.h"
#include "documents/KimlikBildirimiRaporu.h"
#include "platform/report/Exporters.h"
#include "tests/documents/KimlikVerisi.h"
#include "tests/students/OgrenciUretici.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

documentstest::KimlikVerisi& Ekran()
{
    static QTemporaryDir kok;
    static documentstest::KimlikVerisi k;
    static bool hazir = false;
    if (hazir) return k;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    db::Database v = core::YilVeritabaniAc(QString());
    studenttest::ReferanslariUret(v);
    QString hata;
    studenttest::UretimSecenekleri s;
    s.devamsizlik = 0;
    s.zimmet = 0;
    s.fotografGenislik = 240;
    s.fotografYukseklik = 320;
    studenttest::OgrencileriUret(v, s, &hata);
    if (!hata.isEmpty()) qFatal("%s", qPrintable(hata));
    k.ornekBina();
    k.tur = 2;
    documents::TopluListeyiDoldur(v, k.topluG);
    hazir = true;
    return k;
}

void TopluListe(benchmark::State& state)
{
    Ekran();
    db::Database v = core::YilVeritabaniAc(QString());
    grid::Grid g;
    documents::TopluIzgarasiniKur(g);
    for (auto _ : state) documents::TopluListeyiDoldur(v, g);
    state.counters["satir"] = g.maxRows();
}
BENCHMARK(TopluListe)->Unit(benchmark::kMillisecond);

void Form4Sayfalari(benchmark::State& state)
{
    auto r = rpt::make<documents::arbarinan2Toplu>(Ekran());
    for (auto _ : state) r->run();
    state.counters["sayfa"] = r->pages().count();
}
BENCHMARK(Form4Sayfalari)->Unit(benchmark::kMillisecond)->Iterations(3);

void Form4Pdf(benchmark::State& state)
{
    auto r = rpt::make<documents::arbarinan2Toplu>(Ekran());
    const QString yol = qEnvironmentVariableIsSet("KONAKLIK_BENCH_PDF")
                            ? qEnvironmentVariable("KONAKLIK_BENCH_PDF") + QStringLiteral("/arbarinan2Toplu.pdf")
                            : QStringLiteral("/tmp/kimlik_bench_%1.pdf").arg(QCoreApplication::applicationPid());
    for (auto _ : state) {
        r->run();
        rpt::writePdf(r->pages(), yol);
    }
    state.counters["sayfa"] = r->pages().count();
    state.counters["MB"] = QFileInfo(yol).size() / 1e6;
    if (!qEnvironmentVariableIsSet("KONAKLIK_BENCH_PDF")) QFile::remove(yol);
}
BENCHMARK(Form4Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
