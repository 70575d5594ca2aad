// The import of 500 students from a school-program year folder, each with a
// 640x480 photo, into an empty year file with dormitory rooms for all of
// them: listing, automatic placement and the writer (three rows, school,
// department and the photo converted to JPEG per student). Target: under 10 s.

#include "bench/BenchMain.h"
#include "core/VeriDosyalari.h"
#include "import/OgrenciAktarim.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"
#include "tests/import/OkulKlasoru.h"

namespace {

constexpr int kOgrenci = 500;

struct Kurulum {
    QTemporaryDir kok;
    std::unique_ptr<importtest::OkulKlasoru> okul;

    Kurulum()
    {
        benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        db::Database v = core::YilVeritabaniAc(QString());
        core::YilVeritabaniAc(QStringLiteral("A")).close();
        // Four buildings of boys' and girls' rooms, 6 beds a room.
        for (int b = 1; b <= 4; ++b)
            for (int o = 1; o <= 24; ++o)
                v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                          "ODA_DolapSayisi, ODA_CINSIYET) VALUES (?,?,?,'Y',6,6,?)",
                          {QString::number(b), QString::number(o / 8 + 1), QString::number(100 + o), b <= 2 ? 1 : 2},
                          db::FailOnError);
        okul = std::make_unique<importtest::OkulKlasoru>(kok.path() + QStringLiteral("/okul"));
        QImage resim(640, 480, QImage::Format_RGB32);
        QPainter p(&resim);
        for (int y = 0; y < 480; y += 16)
            for (int x = 0; x < 640; x += 16) p.fillRect(x, y, 16, 16, QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
        p.end();
        const QStringList bolumler{"Bilişim", "Elektrik", "Makine", "Kimya"};
        for (int i = 1; i <= kOgrenci; ++i) {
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

void BM_OgrenciAktarimi(benchmark::State& state)
{
    static Kurulum k;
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
        if (l.satirlar.size() != kOgrenci) std::abort();
        aktarim::OdalaraDagit(v, l.satirlar);
        const aktarim::AktarimSonucu r =
            aktarim::OgrencileriAktar(v, l.satirlar, {istek.klasor, istek.surum, l.okul}, {});
        if (r.yazilan.size() != kOgrenci || !r.tamam()) std::abort();
    }
}
BENCHMARK(BM_OgrenciAktarimi)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
