// The yearly attendance sheets of 500 students on the wide paper (four
// sheets a page, 25 classes of 20: 125 pages), morning-and-noon mode with a
// code in every third morning and every fifth noon slot, run to pages and
// written to PDF. Target: under 5 s per run.

#include "bench/BenchMain.h"
#include "attendance/DevamDefteriRaporu.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/report/Exporters.h"
#include "platform/report/Report.h"
#include "tests/students/OgrenciUretici.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Builds one year of generated students in a temporary folder, overwrites their absence strings
// and classes with fixed patterns, and keeps the open database and the matching student list
// together in a Yil object. The benchmark makes that object once, outside the timed loop, and
// hands its database and list to a new report in each iteration. An iteration is timed in two
// parts: making and running the report, then writing its pages to a PDF in the same folder. The
// reported page count and file size are those of the last iteration.
constexpr int kOgrenci = 500;
constexpr int kSinifMevcudu = 20;

struct Yil {
    // Declared before v, so it is destroyed after it: the folder outlives the database handle that
    // has a file in it.
    QTemporaryDir kok;
    db::Database v;
    std::vector<attendance::DefterOgrencisi> liste;

    Yil()
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.TamGun = false;
        o.OkulIsmi = QStringLiteral("ATATÜRK YATILI BÖLGE ORTAOKULU");
        v = core::YilVeritabaniAc(QString());
        core::YilVeritabaniAc(QStringLiteral("A")).close();
        studenttest::ReferanslariUret(v);
        studenttest::UretimSecenekleri s;
        s.sayi = kOgrenci;
        s.fotografGenislik = 0;
        s.devamsizlik = 0;
        s.zimmet = 0;
        QString hata;
        const auto ogrenciler = studenttest::OgrencileriUret(v, s, &hata);
        // A shorter list would still run but would time a smaller book, so the program stops here.
        if (int(ogrenciler.size()) != kOgrenci) {
            qWarning("%s", qPrintable(hata));
            std::abort();
        }
        const QString kodlar = QStringLiteral("DdİiRrNnCcSsFfMmGgEYy");
        db::Transaction tx(v);
        int i = 0;
        for (const auto& og : ogrenciler) {
            QString sabah(372, u' '), oglen(372, u' ');
            for (int g = i % 3; g < 372; g += 3) sabah[g] = kodlar.at((g + i) % kodlar.size());
            // The code index moves by 35 modulo 21 from slot to slot, so one student's noon codes
            // cycle through three letters: student 0 gets D, M, n, then D again.
            for (int g = i % 5; g < 372; g += 5) oglen[g] = kodlar.at((g * 7 + i) % kodlar.size());
            // Consecutive students share a class, which keeps each class together in liste: i =
            // 137 gives grade 10 and section 6 % 5 = 1, so 10-B.
            const QString sinif = QStringLiteral("%1-%2").arg(9 + i / 100).arg(QChar(u'A' + (i / kSinifMevcudu) % 5));
            // An UPDATE that matches no row is no SQL error, so the student's absence row must
            // already exist here.
            v.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?",
                      {sabah, oglen, og.no}, db::FailOnError);
            v.execute("UPDATE OgrenciGenel SET Ogr_Sinif=?, Ogr_Onceki_Ozursuz=?, Ogr_Tarama_Tarih1=? "
                      "WHERE Ogr_Konaklik_No=?",
                      {sinif, i % 4, i % 7 == 0 ? QStringLiteral("15012027") : QString(), og.no}, db::FailOnError);
            liste.push_back({true, og.no, og.adi, og.soyadi, sinif});
            ++i;
        }
        tx.commit();
    }
};

const QStringList kAylar = {"Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"};

void YillikDefterPdf(benchmark::State& state)
{
    // The library may call this function several times while it settles the iteration count; the
    // static keeps the year from being built again.
    static Yil yil;
    const QString pdf = yil.kok.filePath(QStringLiteral("defter.pdf"));
    int sayfa = 0;
    QElapsedTimer saat;
    double sayfalar = 0, yazma = 0;  // ms: to pages, to PDF
    for (auto _ : state) {
        saat.start();
        auto rapor = rpt::make<attendance::DevamDefteriRaporu>(yil.v, yil.liste, false, kAylar,
                                                               QStringLiteral("14.06.2027"));
        rapor->run();
        // restart() returns the milliseconds so far and starts again from zero, so the PDF time
        // below excludes the layout.
        sayfalar += double(saat.restart());
        sayfa = rapor->pages().count();
        const QString hata = rpt::writePdf(rapor->pages(), pdf);
        yazma += double(saat.elapsed());
        if (!hata.isEmpty()) state.SkipWithError(qPrintable(hata));
    }
    state.counters["sayfa"] = sayfa;
    state.counters["sayfalar_ms"] = benchmark::Counter(sayfalar, benchmark::Counter::kAvgIterations);
    state.counters["pdf_ms"] = benchmark::Counter(yazma, benchmark::Counter::kAvgIterations);
    state.counters["pdf_kB"] = double(QFileInfo(pdf).size()) / 1024;
}

}  // namespace

BENCHMARK(YillikDefterPdf)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QGuiApplication)
