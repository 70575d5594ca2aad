// Home leave on a year file of 500 boarders of whom 200 are home-leave
// students, each with a departure every weekend of the year (7,000
// EvciIzinleri rows): the attendance run of the tracking screen for the 200
// over a three-day weekend, marking and clearing in turn so that every
// iteration writes (target well under 300 ms), and the tracking screen's list
// of the week filled into its grid (target under 300 ms).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "leave/EvciIsaretleri.h"
#include "leave/EvciIzinTakibi.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times two jobs of the home-leave screen on one shared year file: writing the attendance marks of
// 200 students for a weekend, and listing the same students for that week in a grid. The Yil
// constructor makes the file with all students and their leave rows, and yil() runs it once,
// before the first timed loop. The rule no % 5 < 2 decides who is a home-leave student, both in
// the data and in evciler(). Either benchmark aborts the program when its result is not the
// expected one.
constexpr int kOgrenci = 500;
// Follows from no % 5 < 2: two of every five numbers, so 500 / 5 * 2. A change to the rule or to
// kOgrenci needs this changed too, because BM_TakipListesi compares its rows with it.
constexpr int kEvci = 200;
constexpr int kHafta = 35;
// Twelve weeks after the first Friday of the leave rows, so each home-leave student already has a
// departure on this day.
const QDate kCuma(2026, 12, 11);

struct Yil {
    QTemporaryDir kok;

    Yil()
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.TamGun = true;
        // The same key that BM_DevamsizlikIsle200 passes to EvciIsle.
        o.YazmaYetkileri.insert(QStringLiteral("P10"), QStringLiteral("1"));
        db::Database v = core::YilVeritabaniAc(QString());
        // Opened and closed once here, so that the work of a first opening stays out of the timed
        // loops.
        core::YilVeritabaniAc(QStringLiteral("A")).close();
        db::Transaction tx(v);
        const QDate ilkCuma(2026, 9, 18);
        for (int no = 1; no <= kOgrenci; ++no) {
            const bool evci = no % 5 < 2;  // 200 of 500
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Evci_TelNo) "
                      "VALUES (?,?,?,?,?)",
                      {no, 1000 + no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no),
                       QStringLiteral("0326 111 22 33")},
                      db::FailOnError);
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                      "A_Ogr_Yatak_No, A_Ogr_Evci, A_Ogr_EvciCikis, A_Ogr_EvciDonus, A_Ogr_Evci_Adres_1) "
                      "VALUES (?,?,?,?,?,?,?,?,?)",
                      {no, QStringLiteral("A"), QString::number(no % 4 + 1), QString::number(100 + no % 40),
                       QString::number(no % 6 + 1), evci ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(no % 2 + 1), QString::number(no % 3 == 0 ? 2 : 1),
                       QStringLiteral("Cumhuriyet Mah. No %1").arg(no)},
                      db::FailOnError);
            if (!evci)
                continue;
            // Fridays from 18 September 2026 to 14 May 2027, each with a return on the Sunday two
            // days later: 200 x 35 = 7,000 rows.
            for (int h = 0; h < kHafta; ++h) {
                const QDate c = ilkCuma.addDays(7 * h);
                v.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi, CikisSaati, Dondu, "
                          "DonulecekTarih, DonusTarihi, DonusSaati) VALUES (?, '1', ?, '17:00', '1', ?, ?, '17:30')",
                          {no, c, c.addDays(2), c.addDays(2)}, db::FailOnError);
            }
        }
        tx.commit();
    }
};

Yil& yil()
{
    // Built on the first call and kept until the program ends, so the temporary folder outlives
    // both benchmarks.
    static Yil y;
    return y;
}

QList<qint64> evciler()
{
    QList<qint64> out;
    for (int no = 1; no <= kOgrenci; ++no)
        if (no % 5 < 2)
            out << no;
    return out;
}

void BM_DevamsizlikIsle200(benchmark::State& state)
{
    yil();
    const QList<qint64> numaralar = evciler();
    const core::Oturum& o = core::oturum();
    bool cikti = true;
    for (auto _ : state) {
        QList<leave::EvciIslemi> islemler;
        for (const qint64 no : numaralar)
            islemler << leave::EvciIslemi{no, kCuma, kCuma.addDays(2), cikti};
        const leave::EvciIsleSonucu s =
            leave::EvciIsle(core::YilVeritabaniAc(QString()), QStringLiteral("P10"), islemler, o.TamGun,
                            o.OgretimYili, [](const auto&) { return false; });
        if (!s.kaydedildi)
            std::abort();
        // The next pass does the opposite, marking and clearing in turn; repeating the same
        // request could leave nothing to write.
        cikti = !cikti;
    }
}
BENCHMARK(BM_DevamsizlikIsle200)->Unit(benchmark::kMillisecond);

void BM_TakipListesi(benchmark::State& state)
{
    yil();
    grid::Grid g;
    leave::EvciIzgarasiniHazirla(g);
    for (auto _ : state) {
        db::Database v = core::YilVeritabaniAc(QString());
        // The week from 8 to 14 December holds exactly one departure per home-leave student, the
        // one on kCuma, which is why 200 rows are expected.
        const QList<leave::EvciSatiri> satirlar =
            leave::EvciOgrencileri(v, {}, QStringLiteral("08.12.2026"), QStringLiteral("14.12.2026"),
                                   leave::EvciDurumu::Hepsi);
        leave::EvciSatirlariniYaz(g, satirlar);
        if (g.maxRows() != kEvci)
            std::abort();
    }
}
BENCHMARK(BM_TakipListesi)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
