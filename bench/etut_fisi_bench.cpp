// The study-hall seating lists and the roll-call slip on a year of 500
// students made through the student save (photos included), seated in five
// halls of 100: the students of the ticked halls into the grid, the photo
// list built to pages (one hall a page run) and written to PDF, and the slip
// of a day with 60 rows. With KONAKLIK_BENCH_PDF set the PDFs are kept there.

#include "bench/BenchMain.h"
#include "attendance/EtutListesi.h"
#include "attendance/EtutListesiRaporu.h"
#include "attendance/EtutYoklamaFisi.h"
#include "attendance/EtutYoklamaFisiRaporu.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/students/OgrenciUretici.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times the study-hall screens and reports on one shared year file: filling the student grid,
// laying out the photo list, writing it to PDF, and building the roll-call slip. The first call
// here makes the file in a temporary folder, and later calls return the open database. Each
// benchmark takes that database, does its preparation outside the loop and times only its own
// step. The list benchmarks need the halls grid loaded first, since the students are read through
// it.
db::Database& YilDosyasi()
{
    // Declared before the database so that it is destroyed after it; the folder goes only once the
    // database object is gone.
    static QTemporaryDir kok;
    static db::Database v;
    if (v.isOpen()) return v;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    core::oturum().OkulIsmi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
    v = core::YilVeritabaniAc(QString());
    studenttest::ReferanslariUret(v);
    QString hata;
    studenttest::UretimSecenekleri s;
    s.devamsizlik = 0;
    s.fotografGenislik = 120;
    s.fotografYukseklik = 150;
    studenttest::OgrencileriUret(v, s, &hata);
    // Stops the whole program, so no benchmark can measure a half-made year.
    if (!hata.isEmpty()) qFatal("%s", qPrintable(hata));
    db::Transaction tx(v);
    // The room names S1 to S5 have to match those the seat update below builds. Old seat 250 gives
    // (250 - 1) / 100 + 1 = 3, so room S3, and (250 - 1) % 100 + 1 = 50 as its new seat.
    for (int h = 1; h <= 5; ++h)
        v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_Aciklama) "
                  "VALUES ('E', '0', ?, 'E', 100, ?)",
                  {QStringLiteral("S%1").arg(h), QStringLiteral("%1. Etüt Salonu").arg(h)}, db::FailOnError);
    // Seats 1..500 of the one hall become seats 1..100 of five halls.
    v.execute("UPDATE EtutOgrencileri SET Etud_Bina_No='E', Etud_Oda_No='S' || ((Etud_Sira - 1) / 100 + 1), "
              "Etud_Sira=(Etud_Sira - 1) % 100 + 1, Etud_Sinif_Baskani=CASE WHEN Etud_Sira % 100 = 7 THEN 1 ELSE 0 END",
              {}, db::FailOnError);
    // Sixty rows on one date for sixty different students, numbers 1, 8, 15 up to 414. Periods
    // cycle through 1 to 5 and kinds through the eight letters: i = 59 gives student 414, period
    // 5, kind H. The date must stay the one YoklamaFisi asks for.
    for (int i = 0; i < 60; ++i)
        v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                  "LNGODANO) VALUES (?, '20261005', ?, '19:00', ?, ?, 0)",
                  {1 + i * 7, 1 + i % 5, QString(QStringLiteral("YIRHSGND").at(i % 8)), QStringLiteral(" not %1").arg(i)},
                  db::FailOnError);
    tx.commit();
    return v;
}

// Does nothing unless KONAKLIK_BENCH_PDF is set. Its callers use it after their timed loop, so
// keeping the PDFs does not change the figures.
void pdfYaz(const rpt::Document& d, const QString& ad)
{
    if (qEnvironmentVariableIsSet("KONAKLIK_BENCH_PDF"))
        rpt::writePdf(d, qEnvironmentVariable("KONAKLIK_BENCH_PDF") + u'/' + ad + QStringLiteral(".pdf"));
}

void OgrencileriGoster(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    grid::Grid salonlar, liste;
    attendance::EtutSalonGridiniHazirla(salonlar);
    attendance::EtutOgrenciGridiniHazirla(liste);
    attendance::EtutSalonlariniYukle(v, salonlar);
    // The same grid is filled again on each pass, so the row counter below shows the result of the
    // last fill.
    for (auto _ : state) attendance::EtutOgrencileriniYukle(v, salonlar, liste);
    state.counters["satir"] = liste.maxRows();
}
BENCHMARK(OgrencileriGoster)->Unit(benchmark::kMillisecond);

void ResimliListe(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    grid::Grid salonlar, liste;
    attendance::EtutSalonGridiniHazirla(salonlar);
    attendance::EtutOgrenciGridiniHazirla(liste);
    attendance::EtutSalonlariniYukle(v, salonlar);
    attendance::EtutOgrencileriniYukle(v, salonlar, liste);
    auto r = rpt::make<attendance::EtutListesiRaporu>(liste, true, v, QStringLiteral("05.10.2026"));
    // One report object is run again and again; the page count and the kept PDF come from its last
    // run.
    for (auto _ : state) r->run();
    state.counters["sayfa"] = r->pages().count();
    pdfYaz(r->pages(), QStringLiteral("Act_EtutListesi_Resimli_500"));
}
BENCHMARK(ResimliListe)->Unit(benchmark::kMillisecond);

void ResimliListePdf(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    grid::Grid salonlar, liste;
    attendance::EtutSalonGridiniHazirla(salonlar);
    attendance::EtutOgrenciGridiniHazirla(liste);
    attendance::EtutSalonlariniYukle(v, salonlar);
    attendance::EtutOgrencileriniYukle(v, salonlar, liste);
    auto r = rpt::make<attendance::EtutListesiRaporu>(liste, true, v, QStringLiteral("05.10.2026"));
    // Laid out once before the loop, which leaves only the PDF writing in the measured time.
    r->run();
    for (auto _ : state) {
        // A new memory buffer for each pass keeps disk speed out of the result and starts every
        // PDF from empty.
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        rpt::writePdf(r->pages(), &b);
    }
}
BENCHMARK(ResimliListePdf)->Unit(benchmark::kMillisecond);

void YoklamaFisi(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    attendance::EtutFisiBilgisi bilgi{QStringLiteral("05.10.2026"), QStringLiteral("Hasan Yılmaz"),
                                      QStringLiteral("Olağan."), attendance::EtutFisBasliklari()};
    // Lives outside the loop because the page count and the PDF still need the last report after
    // it. The database read of the slip rows is inside the loop and is part of the time.
    std::unique_ptr<attendance::EtutYoklamaFisiRaporu> r;
    for (auto _ : state) {
        r = rpt::make<attendance::EtutYoklamaFisiRaporu>(attendance::EtutFisSatirlari(v, "20261005"), bilgi);
        r->run();
    }
    state.counters["sayfa"] = r->pages().count();
    pdfYaz(r->pages(), QStringLiteral("Act_YoklamaFisi_60"));
}
BENCHMARK(YoklamaFisi)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
