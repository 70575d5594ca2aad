// The student bulk tools on realistic files:
//  - the search for a student across 10 year folders of 1,000 students each
//    (20 files, the year file and the archive of each): target under 1 s;
//  - the bulk correction of 500 ticked students (meals, school, room):
//    target under 500 ms;
//  - the quick-entry save of 100 new students: target under 500 ms; of
//    one student placed in a bed;
//  - the data test over 1,000 students: target under 300 ms.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "students/BilgiTesti.h"
#include "students/GecmisYilArama.h"
#include "students/HizliKayit.h"
#include "students/TopluDuzeltme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// A year of `sayi` boarding students with their general and boarding rows,
// two schools and the rooms they sleep in.
void yilDoldur(db::Database& v, int sayi)
{
    db::Transaction tx(v);
    v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Atatürk Lisesi'), (2, 'İnönü Lisesi')", {},
              db::FailOnError);
    for (int oda = 0; oda < 200; ++oda)
        v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi, "
                  "ODA_CINSIYET) VALUES (?,?,?,'Y',6,6,0)",
                  {oda % 2 ? QStringLiteral("B") : QStringLiteral("A"), QString::number(1 + oda / 50),
                   QString::number(100 + oda)},
                  db::FailOnError);
    for (int no = 1; no <= sayi; ++no) {
        const int oda = (no - 1) / 6;
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                  "Ogr_Nufus_Cinsiyet, Ogr_Yemek) VALUES (?,?,?,?,?,?,'1')",
                  {no, 1000 + no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no % 97),
                   QStringLiteral("%1-A").arg(9 + no % 4), QStringLiteral("E")},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                  "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No, A_Ogr_Evci) VALUES (?,?,?,?,?,?,?,'0')",
                  {no, 1 + no % 2, oda % 2 ? QStringLiteral("B") : QStringLiteral("A"), QString::number(1 + oda / 50),
                   QString::number(100 + oda), QString::number(1 + (no - 1) % 6), QString::number(1 + (no - 1) % 6)},
                  db::FailOnError);
    }
    tx.commit();
}

struct Kok {
    QTemporaryDir dizin;
    explicit Kok(const QString& yil) { benchOturumu(dizin.path(), yil); }
};

void BM_GecmisYillardaArama(benchmark::State& st)
{
    Kok k(QStringLiteral("2026-2027"));
    {
        db::Database v = core::YilVeritabaniAc(QString());
        db::Database a = core::YilVeritabaniAc(QStringLiteral("A"));
        yilDoldur(v, 1000);
        yilDoldur(a, 1000);
    }
    db::Engine::closeAll();
    // Nine earlier years, copies of this one.
    for (int y = 2017; y <= 2025; ++y)
        for (const QString& bayrak : {QString(), QStringLiteral("A")}) {
            const QFileInfo fi(core::YilDbYolu(bayrak));
            const QString klasor = fi.dir().absolutePath() + QStringLiteral("/../%1-%2").arg(y).arg(y + 1);
            QDir().mkpath(klasor);
            QFile::copy(fi.filePath(), klasor + QLatin1Char('/') + fi.fileName());
        }
    const students::GecmisAramaKriteri kr =
        students::GecmisAramaKriteriOku(QString(), QString(), QStringLiteral("Ad77"), QString(), false);
    students::AramaGozlemcisi g;
    g.suruyor = [] { return true; };
    int bulunan = 0;
    for (auto _ : st) {
        const students::GecmisAramaSonucu s = students::GecmisYillardaAra(kr, g);
        bulunan = s.bulunan;
        benchmark::DoNotOptimize(s.aranamayanlar);
    }
    st.counters["bulunan"] = bulunan;   // 11 a file ("Ad77", "Ad770" … "Ad779"), 20 files
}
BENCHMARK(BM_GecmisYillardaArama)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TopluDuzeltme500(benchmark::State& st)
{
    Kok k(QStringLiteral("2026-2027"));
    db::Database v = core::YilVeritabaniAc(QString());
    yilDoldur(v, 1000);
    QList<qint64> isaretli;
    for (qint64 no = 1; no <= 1000; no += 2)
        isaretli << no;   // the 500 boys of building A
    students::DuzeltmeAlanlari a;
    a.yemek = students::UcDurum::Isaretsiz;
    a.okulAdi = QStringLiteral("inönü lisesi");   // typed, looked up
    int n = 0;
    for (auto _ : st) {
        const students::DuzeltmeSonucu s = students::DuzeltmeKaydet(v, isaretli, a);
        if (!s.tamam()) st.SkipWithError(qPrintable(s.hata));
        n = s.ogrenci;
        // Every pass changes what it writes: meals off, then on again.
        a.yemek = a.yemek == students::UcDurum::Isaretsiz ? students::UcDurum::Isaretli : students::UcDurum::Isaretsiz;
    }
    st.counters["ogrenci"] = n;
}
BENCHMARK(BM_TopluDuzeltme500)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HizliKayit100(benchmark::State& st)
{
    Kok k(QStringLiteral("2026-2027"));
    db::Database v = core::YilVeritabaniAc(QString());
    yilDoldur(v, 500);
    qint64 ilk = 10000;
    int n = 0;
    for (auto _ : st) {
        QVector<students::HizliSatir> satirlar;
        for (int i = 0; i < 100; ++i) {
            students::HizliSatir s;
            s.konaklikNo = QString::number(ilk + i);
            s.okulNo = QString::number(50000 + ilk + i);
            s.adi = QStringLiteral("Yeni%1").arg(i);
            s.soyadi = QStringLiteral("Öğrenci");
            s.sinif = QStringLiteral("9-A");
            s.cinsiyet = QStringLiteral("Erkek");
            s.okul = QStringLiteral("Atatürk Lisesi");
            satirlar << s;
        }
        const students::HizliKayitSonucu s = students::HizliKayitKaydet(satirlar);
        if (!s.tamam()) st.SkipWithError(qPrintable(s.mesaj()));
        n = int(s.kaydedilen.size());
        ilk += 100;
    }
    st.counters["satir"] = n;
}
BENCHMARK(BM_HizliKayit100)->Unit(benchmark::kMillisecond)->Iterations(5);

// The quick-entry save of one new student placed in a bed and locker, in a
// year of 500: it reads the room it places him in, not every student's
// place (callgrind, collecting only in students::HizliKayitKaydet).
void BM_HizliKayitYerli(benchmark::State& st)
{
    Kok k(QStringLiteral("2026-2027"));
    db::Database v = core::YilVeritabaniAc(QString());
    yilDoldur(v, 500);
    int i = 0;
    for (auto _ : st) {
        students::HizliSatir s;
        s.konaklikNo = QString::number(10000 + i);
        s.okulNo = QString::number(60000 + i);
        s.adi = QStringLiteral("Yeni%1").arg(i);
        s.soyadi = QStringLiteral("Öğrenci");
        s.sinif = QStringLiteral("9-A");
        s.cinsiyet = QStringLiteral("Erkek");
        s.okul = QStringLiteral("Atatürk Lisesi");
        // Room 184 onwards is empty (500 students fill 84 rooms of six).
        const int oda = 184 + i / 6;
        s.bina = oda % 2 ? QStringLiteral("B") : QStringLiteral("A");
        s.kat = QString::number(1 + oda / 50);
        s.oda = QString::number(100 + oda);
        s.yatak = s.dolap = QString::number(1 + i % 6);
        const students::HizliKayitSonucu r = students::HizliKayitKaydet({s});
        if (!r.tamam() || r.kaydedilen.size() != 1)
            st.SkipWithError(qPrintable(r.mesaj() + (r.reddedilen.empty() ? QString() : r.reddedilen.front().mesaj)));
        ++i;
    }
}
BENCHMARK(BM_HizliKayitYerli)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BilgiTesti1000(benchmark::State& st)
{
    Kok k(QStringLiteral("2026-2027"));
    db::Database v = core::YilVeritabaniAc(QString());
    yilDoldur(v, 1000);
    const QVector<bool> hepsi(int(students::BilgiTestAlanlari().size()), true);
    students::TestAraligi aralik;
    aralik.anahtar = students::TestAnahtari::Soyadi;   // the walk follows another key
    int satir = 0;
    for (auto _ : st) {
        const students::TestSatirlari s = students::BilgiKontrolTara(v, hepsi, aralik);
        satir = int(s.size());
    }
    st.counters["satir"] = satir;
}
BENCHMARK(BM_BilgiTesti1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
