// The leave-tracking form on a year of 500 students made through the student
// save (photos included), 200 of them home-leave students: the fronts of all
// 200 (rules and card with photo, two a page) built to pages and written to
// PDF (target under 5 s), and the backs. With KONAKLIK_BENCH_PDF set the PDFs
// are kept there.

#include "bench/BenchMain.h"
#include "core/VeriDosyalari.h"
#include "leave/EvciSecimi.h"
#include "leave/IzinTakipFormu.h"
#include "leave/IzinTakipFormuRaporu.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/students/OgrenciUretici.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kEvci = 200;

// The screen's grid: the home-leave students of the list query, all ticked.
grid::Grid& Liste()
{
    static QTemporaryDir kok;
    static grid::Grid g;
    if (g.maxRows() > 0)
        return g;
    core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    o.OkulIsmi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
    o.MudurYardimcisi = QStringLiteral("Elif Kara");
    o.OkulMuduru = QStringLiteral("Ahmet Demir");
    db::Database v = core::YilVeritabaniAc(QString());
    studenttest::ReferanslariUret(v);
    QString hata;
    studenttest::UretimSecenekleri s;
    s.devamsizlik = 0;
    s.fotografGenislik = 120;
    s.fotografYukseklik = 150;
    studenttest::OgrencileriUret(v, s, &hata);
    if (!hata.isEmpty())
        qFatal("%s", qPrintable(hata));
    v.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci=CASE WHEN A_Ogr_Konaklik_No % 5 < 2 THEN '1' ELSE '0' END, "
              "A_Ogr_Evci_Adres_1='Cumhuriyet Mah. ' || A_Ogr_Konaklik_No || '. Sok. No 4', "
              "A_Ogr_Evci_Adres_2='Kırıkhan / HATAY'",
              {}, db::FailOnError);
    leave::EvciSorgu q;
    leave::EvciSorgusu(QStringLiteral("SELECT *"), leave::EvciSecimi{}, QString(), q);
    g.setMaxCols(leave::kItKolonSayisi);
    for (db::Recordset rs = v.query(q.sql, q.params); !rs.eof(); rs.moveNext()) {
        QVariantMap kayit;
        for (int i = 0; i < rs.fieldCount(); ++i)
            if (!kayit.contains(rs.fields(i).name()))
                kayit.insert(rs.fields(i).name(), rs.fields(i).toVariant());
        const QStringList satir = leave::IzinTakipSatiri(kayit);
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        for (int c = 0; c < satir.size(); ++c)
            g.setText(r, c + 1, satir[c]);
        g.setText(r, leave::kItSec, QStringLiteral("1"));
    }
    if (g.maxRows() != kEvci)
        qFatal("%d home-leave students, not %d", g.maxRows(), kEvci);
    return g;
}

void pdfYaz(const rpt::Document& d, const QString& ad)
{
    if (qEnvironmentVariableIsSet("KONAKLIK_BENCH_PDF"))
        rpt::writePdf(d, qEnvironmentVariable("KONAKLIK_BENCH_PDF") + u'/' + ad + QStringLiteral(".pdf"));
}

// The whole front run as the print button does it: snapshot, pages, PDF.
void OnyuzlerPdf(benchmark::State& state)
{
    grid::Grid& g = Liste();
    std::unique_ptr<leave::IzinTakipFormuOnyuz> r;
    leave::IzinTakipBaskisi baski;
    qint64 bayt = 0;
    for (auto _ : state) {
        baski.Sifirla();
        r = rpt::make<leave::IzinTakipFormuOnyuz>(baski.Kartlar(g));
        r->run();
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        rpt::writePdf(r->pages(), &b);
        bayt = b.size();
    }
    state.counters["sayfa"] = r->pages().count();
    state.counters["kB"] = double(bayt) / 1024;
    pdfYaz(r->pages(), QStringLiteral("Act_IzinTakipFormuOnyuz_200"));
}
BENCHMARK(OnyuzlerPdf)->Unit(benchmark::kMillisecond);

void ArkaYuzlerPdf(benchmark::State& state)
{
    std::unique_ptr<leave::IzinTakipFormuArkaYuz> r;
    for (auto _ : state) {
        r = rpt::make<leave::IzinTakipFormuArkaYuz>(size_t(kEvci));
        r->run();
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        rpt::writePdf(r->pages(), &b);
    }
    state.counters["sayfa"] = r->pages().count();
    pdfYaz(r->pages(), QStringLiteral("Act_IzinTakipFormuArkaYuz_200"));
}
BENCHMARK(ArkaYuzlerPdf)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
