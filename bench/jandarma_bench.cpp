// The gendarmerie form of 500 boarding students, six a page (84 pages),
// each student with a photo in the year's photo folder: the pages composed
// from the ticked grid, run and written to PDF (target: under 8 s).
//
// JandarmaEkraniAcilis: the screen opened as the menu opens it (built, the
// students of its first building listed, shown and painted once, closed) on
// a year of 500 and one of 2,000 students whose every column holds a value,
// half of them in that building, alternately in one process so that a busy
// machine slows both alike. Targets: the opening of 2,000 under 150 ms, at
// most 4.4 times that of 500. The first opening in the process (fonts,
// styles and the statements made once) is reported apart, as ilk_acilis_ms,
// and an opening on a year without students as bos_ms; doldur_*_ms is the
// list's fill alone (the file opened, the students read into a grid without
// a window). Times are the thread's processor time.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/Jandarma.h"
#include "documents/JandarmaRaporu.h"
#include "documents/ui/frmjandarma.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/students/OgrenciUretici.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

#include "bench/BenchOturumu.h"
#include "bench/DoluOgrenciYili.h"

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

// The year, its session set again (the screens' openings use their own).
Yil& yil()
{
    static Yil y;
    benchOturumu(y.kok.path(), QStringLiteral("2026-2027"));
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

// ---- the screen's opening on 500 and 2,000 students -------------------------



// Opens the screen on the year as the menu does, shows and paints it, and
// closes it; the processor time of the whole and the rows it listed.
double ac(const QString& ogretimYili, int& satir)
{
    yilSec(ogretimYili);
    const double a = cpuMs();
    {
        documents::frmjandarma f;
        f.show();
        QApplication::processEvents();
        satir = f.ogrenciler().maxRows();
        f.close();
    }
    QApplication::processEvents();
    return cpuMs() - a;
}

// The building's students read into a grid without a window.
double doldur(const QString& ogretimYili, int& satir)
{
    yilSec(ogretimYili);
    grid::Grid g;
    documents::JandarmaGridiniHazirla(g);
    const double a = cpuMs();
    db::Database v = core::YilVeritabaniAc(QString());
    documents::JandarmaOgrencileriniDoldur(v, g, QStringLiteral("A"));
    satir = g.maxRows();
    return cpuMs() - a;
}

void JandarmaEkraniAcilis(benchmark::State& state)
{
    int bos = -1, k = 0, b = 0;
    state.counters["ilk_acilis_ms"] = ac(kYil500, k);
    double t0 = 0, t500 = 0, t2000 = 0, d500 = 0, d2000 = 0;
    int n = 0, dk = 0, db = 0;
    for (auto _ : state) {
        t0 += ac(kBosYil, bos);
        t500 += ac(kYil500, k);
        t2000 += ac(kYil2000, b);
        d500 += doldur(kYil500, dk);
        d2000 += doldur(kYil2000, db);
        ++n;
    }
    if (dk != 250 || db != 1000) state.SkipWithError("the fill did not list the building's students");
    state.counters["doldur_500_ms"] = d500 / n;
    state.counters["doldur_2000_ms"] = d2000 / n;
    if (bos != 0 || k != 250 || b != 1000) state.SkipWithError("the screen did not list the building's students");
    state.counters["bos_ms"] = t0 / n;
    state.counters["acilis_500_ms"] = t500 / n;
    state.counters["acilis_2000_ms"] = t2000 / n;
    state.counters["oran"] = t2000 / t500;
}

}  // namespace

BENCHMARK(JandarmaFormuPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(JandarmaEkraniAcilis)->Unit(benchmark::kMillisecond)->Iterations(5);

KONAKLIK_BENCH_MAIN(QApplication)
