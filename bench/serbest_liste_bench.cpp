// A free list of 20 fields over 1,000 boarding students run into the result
// grid: the query with a class range, the coded fields turned into their
// words, the department of each row's school, the dates shown (target:
// under 300 ms).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "freelist/AlanKatalogu.h"
#include "freelist/ListeSorgusu.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "tests/students/OgrenciUretici.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// Times one free-list query against a year database that is built once and then shared. The first
// call to yil() opens a year file in a temporary folder, generates half of the students, doubles
// them by copying rows inside the database, and assembles the list design from the field
// catalogue. The benchmark then passes that database and design to ListeAl repeatedly. Setup
// aborts the process when a count is off, so no time is reported for a smaller list.
constexpr int kOgrenci = 1000;
constexpr int kUretilen = 500;  // the generator fills the rooms with 500; the rest are copies

// Every row of the table once more, the boarding number (and the school
// number) moved past the generated ones.
void kopyala(db::Database& v, const QString& tablo, const QStringList& kaydirilan)
{
    QStringList kolonlar, secim;
    for (const db::FieldInfo& f : v.schema().table(tablo).fields) {
        kolonlar << f.name;
        // With kUretilen at 500, a row numbered 7 gets a copy numbered 507; columns not named in
        // kaydirilan are copied unchanged.
        secim << (kaydirilan.contains(f.name, Qt::CaseInsensitive) ? f.name + QStringLiteral("+%1").arg(kUretilen) : f.name);
    }
    v.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1").arg(tablo, kolonlar.join(u','), secim.join(u',')), {},
              db::FailOnError);
}

struct Yil {
    QTemporaryDir kok;
    db::Database v;
    QList<freelist::SecilenAlan> tasarim;

    Yil()
    {
        core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        o.adTablolariniDoldur();
        v = core::YilVeritabaniAc(QString());
        studenttest::ReferanslariUret(v);
        studenttest::UretimSecenekleri s;
        s.sayi = kUretilen;
        s.fotografGenislik = 0;
        s.devamsizlik = 0;
        s.zimmet = 0;
        QString hata;
        if (int(studenttest::OgrencileriUret(v, s, &hata).size()) != kUretilen) {
            qWarning("%s", qPrintable(hata));
            std::abort();
        }
        db::Transaction tx(v);
        // The boarding number must move by the same amount in both tables, or a copied student's
        // two rows would no longer match.
        kopyala(v, QStringLiteral("OgrenciKonaklik"), {QStringLiteral("A_Ogr_Konaklik_No")});
        kopyala(v, QStringLiteral("OgrenciGenel"), {QStringLiteral("Ogr_Konaklik_No"), QStringLiteral("Ogr_Numarasi")});
        tx.commit();
        if (v.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciKonaklik")).asInt() != kOgrenci) std::abort();

        const QStringList alanlar = {"A_Ogr_Konaklik_No", "Ogr_BolumNo",  "Ogr_Soyadi",       "Ogr_Adi",
                                     "Ogr_Numarasi",      "Ogr_Sinif",    "Okul_Adi",         "Ogr_Turu",
                                     "Ogr_Nufus_Cinsiyet", "Ogr_Kayit_Tarih", "A_Ogr_Bina_No", "A_Ogr_Kat_No",
                                     "A_Ogr_Oda_No",      "A_Ogr_Yatak_No", "A_Ogr_Dolap_No", "A_Ogr_Evci",
                                     "A_Ogr_Yardim_Miktari", "Ogr_Veli_CepTelefon", "ogr_nakildurumu", "Ogr_Nufus_Dini"};
        const QList<freelist::AlanTanimi> katalog = freelist::AlanKatalogu(v);
        // The outer loop runs over alanlar, so tasarim keeps that order whatever the catalogue's
        // own order; the fixed indexes below rely on it.
        for (const QString& a : alanlar)
            for (const freelist::AlanTanimi& k : katalog)
                if (k.alan.compare(a, Qt::CaseInsensitive) == 0) {
                    freelist::SecilenAlan s;
                    s.adi = k.baslik;
                    s.tipi = freelist::TurKelimesi(k.tur);
                    s.tur = k.tur;
                    s.genislik = k.boyut;
                    s.alan = k.alan;
                    s.baslik = k.baslik;
                    tasarim << s;
                }
        // A name absent from the catalogue adds nothing and one listed twice adds two entries, so
        // either alone changes the size.
        if (tasarim.size() != 20) std::abort();
        // Index 5 is Ogr_Sinif and index 2 is Ogr_Soyadi; reordering alanlar means changing both.
        tasarim[5].ilk = QStringLiteral("09");  // every class from 9 on
        tasarim[2].isaretli = true;             // ordered by surname
    }
    ~Yil()
    {
        // The database is closed before the members are destroyed; kok is declared first, so its
        // folder goes last.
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

void BM_SerbestListeAl(benchmark::State& state)
{
    Yil& y = yil();
    // One grid serves all iterations, so each pass after the first refills a grid that already
    // holds rows.
    grid::Grid sonuc;
    for (auto _ : state) {
        if (!freelist::ListeAl(y.v, y.tasarim, sonuc).isEmpty()) std::abort();
        benchmark::DoNotOptimize(sonuc.maxRows());
    }
    // The class range has to let every student through for this count to hold.
    if (sonuc.maxRows() != kOgrenci) {
        qWarning("%d rows", sonuc.maxRows());
        std::abort();
    }
}
BENCHMARK(BM_SerbestListeAl)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
