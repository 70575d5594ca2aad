// Photo sheets of 500 students at 64 a page (8 pages): the layout run over
// the page grid, photos read from the photo folder, and the pages written as
// a PDF (target: under 3 s in all).

#include "bench/BenchMain.h"
#include "core/VeriDosyalari.h"
#include "photos/FotografBasimi.h"
#include "photos/FotografBasimiRaporu.h"
#include "photos/FotografTarama.h"
#include "platform/report/Exporters.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;

// A year of 500 students, each with a webcam-sized photo (640 x 480) of its
// own: shaded, with detail, as JPEG compresses it.
void YilHazirla(const QString& kok)
{
    benchOturumu(kok, QStringLiteral("2026-2027"));
    core::FotografKlasorleriniHazirla();
    db::Database v = core::YilVeritabaniAc();
    db::Transaction t(v);
    for (int i = 1; i <= kOgrenci; ++i)
        v.execute(u"INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?)",
                  {qint64(1000 + i), QStringLiteral("Öğrenci%1").arg(i), QStringLiteral("Yıldırımoğlu")},
                  db::FailOnError);
    t.commit();
    for (int i = 1; i <= kOgrenci; ++i) {
        QImage r(640, 480, QImage::Format_RGB32);
        QPainter p(&r);
        QLinearGradient g(0, 0, 640, 480);
        g.setColorAt(0, QColor::fromHsv((i * 37) % 360, 120, 230));
        g.setColorAt(1, QColor::fromHsv((i * 53) % 360, 200, 90));
        p.fillRect(r.rect(), g);
        p.setBrush(QColor(240, 200, 170));
        p.drawEllipse(QRect(220, 60, 200, 280));
        p.drawText(QRect(0, 380, 640, 80), Qt::AlignCenter, QString::number(1000 + i));
        p.end();
        r.save(core::oturum().FotografKlasoru + QLatin1Char('/') + photos::SekizHane(1000 + i) +
                   QStringLiteral(".JPG"),
               "JPG", 90);
    }
}

void FotografSayfalari(benchmark::State& state)
{
    static QTemporaryDir kok;
    static const bool hazir = (YilHazirla(kok.path()), true);
    (void)hazir;
    QStringList liste;
    for (int i = 1; i <= kOgrenci; ++i) liste << QString::number(1000 + i);
    int sayfa = 0;
    qint64 bayt = 0;
    for (auto _ : state) {
        photos::FotografBasimiRaporu r(photos::SayfaIzgarasi(liste, 8), photos::SayfaTuru::AltmisDort);
        r.callInitialize();
        r.run();
        QByteArray pdf;
        QBuffer b(&pdf);
        b.open(QIODevice::WriteOnly);
        rpt::writePdf(r.pages(), &b, {});
        sayfa = r.pages().count();
        bayt = pdf.size();
    }
    state.counters["sayfa"] = sayfa;
    state.counters["pdf_kB"] = double(bayt) / 1024;
}

}  // namespace

BENCHMARK(FotografSayfalari)->Unit(benchmark::kMillisecond)->Iterations(3);

KONAKLIK_BENCH_MAIN(QGuiApplication)
