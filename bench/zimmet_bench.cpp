// The items screen on a year of 500 and one of 2,000 students, each student
// with up to three items (1.5 a student on average), measured alternately in
// one process so that a busy machine slows both alike:
//  - acilis: the screen opened as the menu opens it (built, its student and
//    item lists loaded into the grids, shown and painted once), then closed;
//  - liste: the student list loaded again on the open screen ("Öğrenci
//    Listele": the year file opened, the students read with whether each
//    holds items, the grid filled), without the repaint of the rows in sight;
//    also on a year without students, whose time is the fixed part (the
//    file's opening, the statements), about half the list of 500;
//  - oku: the students read with whether each holds items, from an open
//    year file, without the grid: the growth without the fixed costs that
//    would hide it.
// Target: oku_oran and liste_oran at most 4.4 (linear); the opening of
// 2,000 under 300 ms. Times are the thread's processor time.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "students/ZimmetIslemleri.h"
#include "students/ui/Frm_Zimmet_Islemleri.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

#include "bench/BenchOturumu.h"

namespace {

const QString kBos = QStringLiteral("2024-2025");
const QString kKucuk = QStringLiteral("2025-2026");
const QString kBuyuk = QStringLiteral("2026-2027");


void yilDoldur(const QString& yil, int ogrenci)
{
    db::Database v = core::YilVeritabaniAc(QString(), yil);
    db::Transaction tx(v);
    for (int no = 1; no <= ogrenci; ++no) {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi) VALUES (?, ?, 'Ali', ?)",
                  {no, QStringLiteral("Soyad%1").arg(no), 1000 + no}, db::FailOnError);
        for (int z = 1; z <= no % 4; ++z)
            v.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari) VALUES (?, ?, 1)",
                      {no, QStringLiteral("Malzeme %1").arg(z)}, db::FailOnError);
    }
    tx.commit();
}

struct Okul {
    QTemporaryDir kok;
    Okul()
    {
        benchOturumu(kok.path(), kBuyuk);
        yilDoldur(kBos, 0);
        yilDoldur(kKucuk, 500);
        yilDoldur(kBuyuk, 2000);
    }
};

core::Oturum& oturum(const QString& yil)
{
    static Okul okul;
    core::Oturum& o = core::oturum();
    o.OgretimYili = yil;
    return o;
}

// Opens the screen of the year as the menu does, shows and paints it, and
// closes it; the processor time of the whole and the rows it listed.
double ac(const QString& yil, qint64& satir)
{
    oturum(yil);
    const double a = cpuMs();
    {
        students::Frm_Zimmet_Islemleri f;
        f.show();
        QApplication::processEvents();
        satir = f.Spr_Zimmet->grid()->maxRows();
        f.close();
    }
    QApplication::processEvents();
    return cpuMs() - a;
}

double listele(students::Frm_Zimmet_Islemleri& f, const QString& yil, qint64& satir)
{
    oturum(yil);
    const double a = cpuMs();
    f.SpreadYukle();
    const double b = cpuMs();
    satir = f.Spr_Zimmet->grid()->maxRows();
    QApplication::processEvents();  // the repaint of the rows in sight: the same at either size
    return b - a;
}

double oku(db::Database& v, qint64& satir)
{
    const double a = cpuMs();
    satir = students::ZimmetOgrencileriniOku(v, QString(), QString()).size();
    return cpuMs() - a;
}

void ZimmetEkrani_500_2000(benchmark::State& state)
{
    oturum(kBuyuk);
    // Each year's open screen for the list, shown like the user's.
    const QString yillar[3] = {kBos, kKucuk, kBuyuk};
    std::unique_ptr<students::Frm_Zimmet_Islemleri> ekran[3];
    db::Database dosya[3];
    for (int i = 0; i < 3; ++i) {
        oturum(yillar[i]);
        ekran[i] = std::make_unique<students::Frm_Zimmet_Islemleri>();
        ekran[i]->show();
        dosya[i] = core::YilVeritabaniAc(QString(), yillar[i]);
    }
    QApplication::processEvents();
    double acK = 0, acB = 0, li0 = 0, liK = 0, liB = 0, okK = 0, okB = 0;
    qint64 n = 0, s0 = -1, k = 0, b = 0, ok = 0, ob = 0;
    for (auto _ : state) {
        acK += ac(kKucuk, k);
        acB += ac(kBuyuk, b);
        li0 += listele(*ekran[0], kBos, s0);
        liK += listele(*ekran[1], kKucuk, k);
        liB += listele(*ekran[2], kBuyuk, b);
        okK += oku(dosya[1], ok);
        okB += oku(dosya[2], ob);
        ++n;
    }
    if (s0 != 0 || k != 500 || b != 2000 || ok != 500 || ob != 2000)
        state.SkipWithError("the screens did not list every student");
    const auto ms = [n](double t) { return t / double(n); };
    state.counters["acilis_500_ms"] = ms(acK);
    state.counters["acilis_2000_ms"] = ms(acB);
    state.counters["liste_0_ms"] = ms(li0);
    state.counters["liste_500_ms"] = ms(liK);
    state.counters["liste_2000_ms"] = ms(liB);
    state.counters["liste_oran"] = liB / liK;
    state.counters["oku_500_ms"] = ms(okK);
    state.counters["oku_2000_ms"] = ms(okB);
    state.counters["oku_oran"] = okB / okK;
}

}  // namespace

BENCHMARK(ZimmetEkrani_500_2000)->Unit(benchmark::kMillisecond);

KONAKLIK_BENCH_MAIN(QApplication)
