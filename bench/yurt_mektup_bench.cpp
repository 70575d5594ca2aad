// The dormitory absence letters on a year of 500 boarders: the warning scan
// of all 500 (target well under 300 ms), 150 letters of 61-100 day lines
// (about 300 pages) written into the work tables and laid out (target under
// 1 s), and those pages written to PDF (target under 3 s).

#include "bench/BenchMain.h"
#include "letters/DevamsizlikMektubuRaporu.h"
#include "letters/YurtMektubu.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/report/Exporters.h"
#include "platform/sys/DataRoot.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times three stages of the letter work on one shared year: the scan for students to warn, the
// writing and layout of the letters, and the PDF output. The year is built on the first call of
// yil() and stays open for all three. The absence strings decide the load: the students up to
// kMektup get long ones and are the ones satirlar() picks for letters, while the scan reads the
// whole year. The PDF stage prepares its pages before the loop, so it measures the output alone.
constexpr int kOgrenci = 500;
constexpr int kMektup = 150;

// Students 1..150 have 61..100 entries of mixed codes; the others a few
// absences each (about 40 of them between 5 and 30 days).
QString kodlar(int no)
{
    static const QString harfler = QStringLiteral("DdRİGYNSFM");
    QString s(374, u' ');
    // Student 150 gets 61 + 30 = 91 entries. After that every twelfth student gets 5 to 30, such
    // as 27 for student 204, and the rest 0 to 3.
    const int adet = no <= kMektup ? 61 + no % 40 : (no % 12 == 0 ? 5 + no % 26 : no % 4);
    // Steps of three wrap at 300, so up to 100 entries land on different slots. A 101st would
    // overwrite slot 0 and the string would hold fewer codes than adet.
    for (int i = 0; i < adet; ++i) s[(i * 3) % 300] = harfler.at((i + no) % harfler.size());
    return s;
}

struct Yil {
    QTemporaryDir kok;
    db::Database v;

    Yil()
    {
        // Full-day mode is also set in the scan and letter requests below; the three must agree.
        // Only the morning string carries codes, the noon string stays blank.
        benchOturumu(kok.path(), QStringLiteral("2026-2027")).TamGun = true;
        v = core::YilVeritabaniAc(QString());
        db::Transaction tx(v);
        for (int no = 1; no <= kOgrenci; ++no) {
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                      "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi) VALUES (?, ?, 'Ali', 'Yılmaz', '10-A', "
                      "'Ayşe', 'Yılmaz', 'Atatürk Mahallesi Cumhuriyet Caddesi No 12 Çankaya ANKARA')",
                      {no, 1000 + no}, db::FailOnError);
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, kodlar(no), QString(374, u' ')}, db::FailOnError);
        }
        tx.commit();
    }
    // The body runs before the members are destroyed, so the database is closed and the data root
    // reset before the temporary folder is removed.
    ~Yil()
    {
        v.close();
        db::Engine::closeAll();
        sys::DataRoot::setPath(QString());
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

letters::MektupIstegi istek()
{
    letters::MektupIstegi i;
    i.tarih = QStringLiteral("15.03.2027");
    i.sayi = QStringLiteral("510 / 4");
    i.metin = letters::StandartMektupMetni();
    i.okulAdi = QStringLiteral("Atatürk Anadolu Lisesi");
    i.tamGun = true;
    i.ogretimYili = QStringLiteral("2026-2027");
    return i;
}

std::vector<letters::MektupSatiri> satirlar()
{
    std::vector<letters::MektupSatiri> s;
    for (int no = 1; no <= kMektup; ++no) s.push_back({true, no, 1 + no % 4});
    return s;
}

void BM_Tarama500(benchmark::State& state)
{
    Yil& y = yil();
    letters::TaramaIstegi i;
    i.tarih = QStringLiteral("15.03.2027");
    // The bands join without gaps or overlap from 5 to 30, the same range kodlar() gives to every
    // twelfth student after 150.
    i.bantlar = {{{5, 9}, {10, 14}, {15, 19}, {20, 30}}};
    i.tamGun = true;
    for (auto _ : state) {
        const letters::TaramaSonucu s = letters::YurtTaramasi(y.v, i);
        // An empty list is treated as an error too, since a scan that finds nobody would give a
        // meaninglessly good time.
        if (!s.hata.isEmpty() || s.satirlar.empty()) state.SkipWithError("the scan listed nobody");
        benchmark::DoNotOptimize(s.satirlar.size());
    }
}
BENCHMARK(BM_Tarama500)->Unit(benchmark::kMillisecond);

void BM_150MektupSayfalari(benchmark::State& state)
{
    Yil& y = yil();
    letters::MektupTablosu b(letters::kBaslikSutunlari), g(letters::kGunSutunlari);
    int sayfa = 0;
    for (auto _ : state) {
        // The request and the student rows are built anew in each iteration, so their small cost
        // is part of the measured time.
        letters::YurtMektuplariniYaz(y.v, istek(), satirlar(), b, g);
        auto r = rpt::make<letters::DevamsizlikMektubuRaporu>(b, g, false);
        r->run();
        sayfa = r->pages().count();
    }
    state.counters["sayfa"] = sayfa;
}
BENCHMARK(BM_150MektupSayfalari)->Unit(benchmark::kMillisecond);

void BM_150MektupPdf(benchmark::State& state)
{
    Yil& y = yil();
    letters::MektupTablosu b(letters::kBaslikSutunlari), g(letters::kGunSutunlari);
    letters::YurtMektuplariniYaz(y.v, istek(), satirlar(), b, g);
    auto r = rpt::make<letters::DevamsizlikMektubuRaporu>(b, g, false);
    r->run();
    qint64 boyut = 0;
    for (auto _ : state) {
        // Writing to memory keeps the disk out of the time. The buffer is new in each iteration,
        // so its size is that of one PDF.
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        if (!rpt::writePdf(r->pages(), &buf).isEmpty()) state.SkipWithError("PDF not written");
        boyut = buf.size();
    }
    state.counters["sayfa"] = r->pages().count();
    state.counters["KB"] = double(boyut) / 1024;
}
// The fixed count stops the library from searching for an iteration count by running this slow
// step more often.
BENCHMARK(BM_150MektupPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
