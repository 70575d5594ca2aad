// The import of 500 / 1,000 / 2,000 students from a school-program year
// folder, each with a 640x480 photo, into an empty year file with dormitory
// rooms for all of them: listing, automatic placement and the writer (three
// rows, school, department and the photo converted to JPEG per student).
// Target: 500 under 10 s, growing with the students. Then the workbook
// import's save of as many students into the same rooms.

#include "bench/BenchMain.h"
#include "core/VeriDosyalari.h"
#include "import/OgrenciAktarim.h"
#include "import/OgrenciExcelAktarim.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"
#include "tests/import/OkulKlasoru.h"

namespace {

// Rooms of each building, for 6 beds a room: 24 for 500 students.
int odaSayisi(int ogrenci) { return ogrenci * 24 / 500; }

// The year file and archive of the session's data root, with four
// buildings of boys' and girls' rooms, 6 beds a room.
void odalar(int ogrenci)
{
    db::Database v = core::YilVeritabaniAc(QString());
    core::YilVeritabaniAc(QStringLiteral("A")).close();
    for (int b = 1; b <= 4; ++b)
        for (int o = 1; o <= odaSayisi(ogrenci); ++o)
            v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                      "ODA_DolapSayisi, ODA_CINSIYET) VALUES (?,?,?,'Y',6,6,?)",
                      {QString::number(b), QString::number(o / 8 + 1), QString::number(100 + o), b <= 2 ? 1 : 2},
                      db::FailOnError);
}

struct Kurulum {
    QTemporaryDir kok;
    std::unique_ptr<importtest::OkulKlasoru> okul;
    int sayi;

    explicit Kurulum(int ogrenci) : sayi(ogrenci)
    {
        benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        odalar(sayi);
        okul = std::make_unique<importtest::OkulKlasoru>(kok.path() + QStringLiteral("/okul"));
        QImage resim(640, 480, QImage::Format_RGB32);
        QPainter p(&resim);
        for (int y = 0; y < 480; y += 16)
            for (int x = 0; x < 640; x += 16) p.fillRect(x, y, 16, 16, QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
        p.end();
        const QStringList bolumler{"Bilişim", "Elektrik", "Makine", "Kimya"};
        for (int i = 1; i <= sayi; ++i) {
            okul->ogrenci(i, QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
                          QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)), i % 2 ? "E" : "K", "1",
                          {{"ogr_bolumu", bolumler[i % 4]}, {"Ogr_Adres", "Cumhuriyet Mah. No 5"},
                           {"Ogr_Nufus_Dogum_Tarih", "20100101"}});
            resim.save(okul->fotografKlasoru + QStringLiteral("/%1.jpg").arg(i, 8, 10, QLatin1Char('0')), "JPG");
        }
        okul->ogr.close();
    }
    ~Kurulum()
    {
        okul.reset();
        db::Engine::closeAll();
        sys::DataRoot::setPath(QString());
    }
};

// One set-up a size: the photos take long to make.
Kurulum& kurulum(int ogrenci)
{
    static std::unique_ptr<Kurulum> k;
    if (!k || k->sayi != ogrenci) {
        k.reset();
        k = std::make_unique<Kurulum>(ogrenci);
    }
    return *k;
}

void BM_OgrenciAktarimi(benchmark::State& state)
{
    const int ogrenciSayisi = int(state.range(0));
    Kurulum& k = kurulum(ogrenciSayisi);
    for (auto _ : state) {
        state.PauseTiming();
        db::Database v = core::YilVeritabaniAc(QString());
        for (const char* t : {"OgrenciGenel", "OgrenciKonaklik", "OgrenciDevamsizlik", "BOLUMLER", "Okul"})
            v.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)), {}, db::FailOnError);
        state.ResumeTiming();

        aktarim::ListeIstegi istek;
        istek.klasor = k.okul->yilKlasoru;
        istek.surum = aktarim::Surum::Vesma;
        aktarim::ListeSonucu l = aktarim::AdaylariListele(v, istek);
        if (l.satirlar.size() != ogrenciSayisi) std::abort();
        aktarim::OdalaraDagit(v, l.satirlar);
        const aktarim::AktarimSonucu r =
            aktarim::OgrencileriAktar(v, l.satirlar, {istek.klasor, istek.surum, l.okul}, {});
        if (r.yazilan.size() != ogrenciSayisi || !r.tamam()) std::abort();
    }
}
BENCHMARK(BM_OgrenciAktarimi)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(500)->Arg(1000)->Arg(2000);

// The workbook import's save: every student new, each in a bed of his own
// with a locker, half of them boys and half girls.
void BM_ExcelAktarimi(benchmark::State& state)
{
    const int ogrenci = int(state.range(0));
    QTemporaryDir kok;
    benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    odalar(ogrenci);
    QVector<aktarim::ExcelSatiri> satirlar;
    int sira[2] = {0, 0};
    for (int i = 1; i <= ogrenci; ++i) {
        const bool kiz = i % 2 == 0;
        const int yer = sira[kiz]++;  // a bed of his gender's two buildings, in order
        const int oda = yer / 6, b = (kiz ? 3 : 1) + oda / odaSayisi(ogrenci), o = oda % odaSayisi(ogrenci) + 1;
        aktarim::ExcelSatiri s;
        s.konaklikNo = QString::number(i);
        s.okulNo = QString::number(1000 + i);
        s.adi = QStringLiteral("Ad%1").arg(i);
        s.soyadi = QStringLiteral("Soyad%1").arg(i);
        s.sinif = QStringLiteral("10-A");
        s.cinsiyet = kiz ? QStringLiteral("Kız") : QStringLiteral("Erkek");
        s.bina = QString::number(b);
        s.kat = QString::number(o / 8 + 1);
        s.oda = QString::number(100 + o);
        s.yatak = QString::number(yer % 6 + 1);
        s.dolap = QString::number(yer % 6 + 1);
        s.evci = QStringLiteral("0");
        s.okul = QStringLiteral("Merkez Lisesi");
        satirlar << s;
    }
    for (auto _ : state) {
        state.PauseTiming();
        db::Database v = core::YilVeritabaniAc(QString());
        for (const char* t : {"OgrenciGenel", "OgrenciKonaklik", "OgrenciDevamsizlik", "Okul"})
            v.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)), {}, db::FailOnError);
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Merkez Lisesi')", {}, db::FailOnError);
        state.ResumeTiming();
        const aktarim::ExcelKayitSonucu r = aktarim::ExcelOgrencileriniKaydet(satirlar);
        state.PauseTiming();
        if (r.kaydedilen.size() != ogrenci) {
            state.SkipWithError(qPrintable(r.mesaj().left(300)));
            break;
        }
        state.ResumeTiming();
    }
    db::Engine::closeAll();
    sys::DataRoot::setPath(QString());
}
BENCHMARK(BM_ExcelAktarimi)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(500)->Arg(1000)->Arg(2000);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
