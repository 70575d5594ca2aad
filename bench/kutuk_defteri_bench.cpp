// The register book and the registration envelope of 500 students, each
// with a photo in the year's photo folder: the envelope screen's fill of
// its grid from the year file, opening the file included (target: under
// 1 s), and the register book of every student, one A4 page each with its
// photo, run and written to PDF (target: under 10 s).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/KayitFormu.h"
#include "documents/KutukDefteriRaporu.h"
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

    Yil()
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.adTablolariniDoldur();
        o.OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
        db::Database v = core::YilVeritabaniAc(QString());
        core::YilVeritabaniAc(QStringLiteral("A")).close();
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
        v.close();
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void ZarfListesiDoldurma(benchmark::State& state)
{
    yil();
    grid::Grid g;
    documents::KayitGridiniHazirla(g, documents::KayitFormuTuru::KayitZarfi);
    for (auto _ : state) {
        db::Database v = core::YilVeritabaniAc(QString());
        documents::KayitListesiniDoldur(v, g, documents::KayitFormuTuru::KayitZarfi);
    }
    state.counters["satir"] = g.maxRows();
}

void KutukDefteriPdf(benchmark::State& state)
{
    yil();
    grid::Grid g;
    documents::KayitGridiniHazirla(g, documents::KayitFormuTuru::KutukDefteri);
    {
        db::Database v = core::YilVeritabaniAc(QString());
        documents::KayitListesiniDoldur(v, g, documents::KayitFormuTuru::KutukDefteri);
    }
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, documents::kKayitTik, QStringLiteral("1"));
    const QString pdf = yil().kok.filePath(QStringLiteral("kutuk.pdf"));
    int sayfa = 0;
    qint64 boyut = 0;
    for (auto _ : state) {
        auto r = rpt::make<documents::KutukDefteri2560Raporu>(g);
        r->run();
        const QString hata = rpt::writePdf(r->pages(), pdf);
        if (!hata.isEmpty()) state.SkipWithError(qPrintable(hata));
        sayfa = r->pages().count();
        boyut = QFile(pdf).size();
    }
    state.counters["sayfa"] = sayfa;
    state.counters["pdf_kb"] = double(boyut) / 1024;
}

}  // namespace

BENCHMARK(ZarfListesiDoldurma)->Unit(benchmark::kMillisecond);
BENCHMARK(KutukDefteriPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

KONAKLIK_BENCH_MAIN(QGuiApplication)
