// The gendarmerie form of 500 boarding students, six a page (84 pages),
// each student with a photo in the year's photo folder: the pages composed
// from the ticked grid, run and written to PDF (target: under 8 s).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/Jandarma.h"
#include "documents/JandarmaRaporu.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/students/OgrenciUretici.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;

struct Yil {
    QTemporaryDir kok;
    grid::Grid ogrenciler;

    Yil()
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.adTablolariniDoldur();
        db::Database v = core::YilVeritabaniAc(QString());
        studenttest::ReferanslariUret(v);
        studenttest::UretimSecenekleri s;
        s.sayi = kOgrenci;
        s.fotografGenislik = 240;  // a passport photo's proportions
        s.fotografYukseklik = 320;
        s.devamsizlik = 0;
        s.zimmet = 0;
        QString hata;
        if (int(studenttest::OgrencileriUret(v, s, &hata).size()) != kOgrenci) {
            qWarning("%s", qPrintable(hata));
            std::abort();
        }
        // Every building's students in one grid, all ticked.
        documents::JandarmaGridiniHazirla(ogrenciler);
        grid::Grid bina;
        documents::JandarmaGridiniHazirla(bina);
        for (const QString& b : documents::JandarmaBinalari(v)) {
            documents::JandarmaOgrencileriniDoldur(v, bina, b);
            for (int r = 1; r <= bina.maxRows(); ++r) {
                const int n = ogrenciler.maxRows() + 1;
                ogrenciler.setMaxRows(n);
                ogrenciler.setText(n, documents::jandarma::Sec, QStringLiteral("1"));
                ogrenciler.setText(n, documents::jandarma::KonaklikNo, bina.text(r, documents::jandarma::KonaklikNo));
            }
        }
        v.close();
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void JandarmaFormuPdf(benchmark::State& state)
{
    Yil& y = yil();
    const QString pdf = y.kok.filePath(QStringLiteral("jandarma.pdf"));
    grid::Grid sayfalar;
    int sayfa = 0;
    qint64 boyut = 0;
    for (auto _ : state) {
        documents::SayfalariHazirla(y.ogrenciler, sayfalar);
        auto r = rpt::make<documents::JandarmaRaporu>(sayfalar, documents::JandarmaGirdisi{{}, 0});
        r->run();
        const QString hata = rpt::writePdf(r->pages(), pdf);
        if (!hata.isEmpty()) state.SkipWithError(qPrintable(hata));
        sayfa = r->pages().count();
        boyut = QFile(pdf).size();
    }
    state.counters["ogrenci"] = y.ogrenciler.maxRows();
    state.counters["sayfa"] = sayfa;
    state.counters["pdf_kb"] = double(boyut) / 1024;
}

}  // namespace

BENCHMARK(JandarmaFormuPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

KONAKLIK_BENCH_MAIN(QGuiApplication)
