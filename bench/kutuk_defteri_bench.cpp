// The register book and the registration envelope of 500 students, each
// with a photo in the year's photo folder: the envelope screen's fill of
// its grid from the year file, opening the file included (target: under
// 1 s), and the register book of every student, one A4 page each with its
// photo, run and written to PDF (target: under 10 s).
//
// KayitEkranlariAcilis: both screens ("Öğrenci Kütük Defteri", "Öğrenci Kayıt
// Zarfı") opened as the menu opens them (built, listed, shown and painted
// once, closed) on a year of 500 and one of 2,000 students whose every
// column holds a value, alternately in one process so that a busy machine
// slows both alike. Targets: each opening of 2,000 under 150 ms, at most 4.4
// times that of 500. The first opening in the process (fonts, styles and the
// statements made once) is reported apart, as ilk_acilis_ms, and an opening
// on a year without students as bos_ms. Times are the thread's processor time.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/KayitFormu.h"
#include "documents/KutukDefteriRaporu.h"
#include "documents/ui/KayitSecimFormu.h"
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

// The year, its session set again (the screens' openings use their own).
Yil& yil()
{
    static Yil y;
    benchOturumu(y.kok.path(), QStringLiteral("2026-2027"));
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

// ---- the screens' opening on 500 and 2,000 students -------------------------



// Opens the screen on the year as the menu does, shows and paints it, and
// closes it; the processor time of the whole and the rows it listed.
double ac(documents::KayitFormuTuru tur, const QString& ogretimYili, int& satir)
{
    yilSec(ogretimYili);
    const double a = cpuMs();
    {
        documents::KayitSecimFormu f(tur, tur == documents::KayitFormuTuru::KutukDefteri ? QStringLiteral("L25")
                                                                                          : QStringLiteral("L26"));
        f.show();
        QApplication::processEvents();
        satir = f.izgara().maxRows();
        f.close();
    }
    QApplication::processEvents();
    return cpuMs() - a;
}

void KayitEkranlariAcilis(benchmark::State& state)
{
    const auto tur =
        state.range(0) == 0 ? documents::KayitFormuTuru::KutukDefteri : documents::KayitFormuTuru::KayitZarfi;
    int bos = -1, k = 0, b = 0;
    // The first opening in the process (the first of the two screens).
    static bool ilk = true;
    if (ilk) state.counters["ilk_acilis_ms"] = ac(tur, kYil500, k);
    ilk = false;
    double t0 = 0, t500 = 0, t2000 = 0;
    int n = 0;
    for (auto _ : state) {
        t0 += ac(tur, kBosYil, bos);
        t500 += ac(tur, kYil500, k);
        t2000 += ac(tur, kYil2000, b);
        ++n;
    }
    if (bos != 0 || k != 500 || b != 2000) state.SkipWithError("the screen did not list every student");
    state.counters["bos_ms"] = t0 / n;
    state.counters["acilis_500_ms"] = t500 / n;
    state.counters["acilis_2000_ms"] = t2000 / n;
    state.counters["oran"] = t2000 / t500;
}

}  // namespace

BENCHMARK(ZarfListesiDoldurma)->Unit(benchmark::kMillisecond);
BENCHMARK(KutukDefteriPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
// 0: the register book, 1: the registration envelope.
BENCHMARK(KayitEkranlariAcilis)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(5);

KONAKLIK_BENCH_MAIN(QApplication)
