// The study-hall warning letters on 500 boarders: 150 of them with 70 absent
// study periods each (two pages a letter), the others with a few, about
// 11,000 study-hall rows in all. Measured: the scan of all 500 students
// (target well under 300 ms), the 150 letters written and laid out to pages
// (under 1 s) and those pages written to PDF (under 3 s).

#include "bench/BenchMain.h"
#include "letters/EtutDevamsizlikMektubuRaporu.h"
#include "letters/EtutMektubuYazici.h"
#include "letters/EtutTaramasi.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/report/Exporters.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times the three stages of the warning letters one by one: scanning all students against the
// warning bands, writing and laying out the letters of 150 chosen students, and turning the pages
// into a PDF. YilDosyasi makes the shared year file on its first use. Bantlar, Secilenler and
// Girdi supply fixed input, so each pass does the same work. The year text here goes to the
// session, the scan and the letters alike, which keeps them on the same school year.
const QString kYil = QStringLiteral("2026-2027");

db::Database& YilDosyasi()
{
    static QTemporaryDir kok;
    static db::Database v;
    if (v.isOpen()) return v;
    benchOturumu(kok.path(), kYil);
    v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v);
    for (int n = 1; n <= 500; ++n) {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                  "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi) VALUES (?,?,'Ad','Soyad',?,'Veli','Soyad',?)",
                  {n, n + 1000, QStringLiteral("%1-%2").arg(9 + n % 4).arg(QChar(u'A' + n % 5)),
                   QStringLiteral("Cumhuriyet Mahallesi %1. Sokak No:%2 Çankaya ANKARA").arg(n % 40).arg(n)},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {n}, db::FailOnError);
        // The first 150 students give 10,500 rows. The others get n % 6, from none for 156 to five
        // for 155, which adds 873 and makes 11,373 in all.
        const int adet = n <= 150 ? 70 : n % 6;
        QDate d(2026, 9, 15);
        // One row every second day from 15 September 2026, so the 70th falls on 31 January 2027.
        // Every seventh row, starting with the first, is of kind I: 10 of 70, the other 60 being
        // Y.
        for (int i = 0; i < adet; ++i, d = d.addDays(2))
            v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                      "LNGODANO) VALUES (?,?,?,'19:00',?,' ',0)",
                      {n, d.toString(QStringLiteral("yyyyMMdd")), 1 + i % 5, i % 7 ? QStringLiteral("Y") : QStringLiteral("I")},
                      db::FailOnError);
    }
    tx.commit();
    return v;
}

settings::UyariBantlari Bantlar()
{
    // The four bands join without a gap for whole counts. The 70 rows of a heavy student, or the
    // 60 of kind Y alone, lie within 50 to 99, and the few rows of the others within 1 to 9.
    settings::UyariBantlari b{};
    b[0] = {1.0, 9.0};
    b[1] = {10.0, 29.0};
    b[2] = {30.0, 49.0};
    b[3] = {50.0, 99.0};
    return b;
}

void Tarama(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    int listelenen = 0;
    for (auto _ : state)
        listelenen = int(letters::EtutTaramasiYap(v, kYil, Bantlar(), {}).satirlar.size());
    state.counters["ogrenci"] = listelenen;
}

QList<letters::EtutMektupSatiri> Secilenler()
{
    QList<letters::EtutMektupSatiri> s;
    // Must cover the same numbers that YilDosyasi gives 70 rows, or the letters would come out
    // much shorter.
    for (qint64 n = 1; n <= 150; ++n)
        s.append({true, n, 4});
    return s;
}

letters::EtutMektupGirdisi Girdi()
{
    letters::EtutMektupGirdisi g;
    g.ogretimYili = kYil;
    g.okulAdi = QStringLiteral("Atatürk Anadolu Lisesi");
    g.metin = letters::StandartEtutMektupMetni();
    g.sayi = QStringLiteral("510 /");
    g.tarihMetni = QStringLiteral("20.01.2027");
    return g;
}

void Mektuplar(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    int sayfa = 0;
    for (auto _ : state) {
        const letters::EtutMektuplari m = letters::EtutMektuplariniYaz(v, Girdi(), Secilenler());
        auto r = rpt::make<letters::EtutDevamsizlikMektubuRaporu>(m.baslik, m.gunler, false);
        r->run();
        // The report ends with each pass, so its page count is saved here for the counter.
        sayfa = r->pages().count();
    }
    state.counters["sayfa"] = sayfa;
}

void Pdf(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    const letters::EtutMektuplari m = letters::EtutMektuplariniYaz(v, Girdi(), Secilenler());
    auto r = rpt::make<letters::EtutDevamsizlikMektubuRaporu>(m.baslik, m.gunler, false);
    // Letters and layout are finished before the loop, so only the PDF writing is timed.
    r->run();
    qint64 boyut = 0;
    for (auto _ : state) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        // writePdf returns a text that is empty on success; anything else marks the benchmark as
        // failed.
        if (!rpt::writePdf(r->pages(), &b).isEmpty())
            state.SkipWithError("PDF not written");
        boyut = b.size();
    }
    state.counters["sayfa"] = r->pages().count();
    state.counters["KB"] = double(boyut) / 1024;
}

}  // namespace

BENCHMARK(Tarama)->Unit(benchmark::kMillisecond);
BENCHMARK(Mektuplar)->Unit(benchmark::kMillisecond);
BENCHMARK(Pdf)->Unit(benchmark::kMillisecond)->Iterations(2);

KONAKLIK_BENCH_MAIN(QGuiApplication)
