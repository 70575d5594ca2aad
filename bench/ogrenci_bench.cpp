// One student saved and shown on a year file of 500 students, each with a
// boarding, general and attendance row and a 640x480 JPEG photo: the save of
// an edited student (one changed check box), the save of a new student with
// a new photo, and the show of a student with his photo. Target: each well
// under 20 ms.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"
#include "students/FormListeleri.h"
#include "students/OgrenciServisi.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;

QImage resim640x480()
{
    QImage resim(640, 480, QImage::Format_RGB32);
    QPainter p(&resim);
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16) p.fillRect(x, y, 16, 16, QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
    return resim;
}

// A fresh data root with a year of 500 students made through the save.
struct Yil {
    QTemporaryDir kok;
    QImage foto = resim640x480();

    Yil()
    {
        benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        db::Database v = core::YilVeritabaniAc(QString());
        core::YilVeritabaniAc(QStringLiteral("A")).close();
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Merkez Lisesi')", {}, db::FailOnError);
        for (int no = 1; no <= kOgrenci; ++no) {
            students::OgrenciKaydi k = kayit(v, no);
            k.fotograf = foto;
            k.fotografYeni = true;
            if (!students::OgrenciKaydet(k).bildirim.kaydedildi) std::abort();
        }
    }
    static students::OgrenciKaydi kayit(db::Database& v, qint64 no)
    {
        students::OgrenciKaydi k;
        students::FormYukle(k, v);
        students::KayitTemizle(k);
        k[QStringLiteral("txtKonaklik_No")].metin = QString::number(no);
        k[QStringLiteral("txtOkul_No")].metin = QString::number(1000 + no);
        k[QStringLiteral("w_ogr_adi")].metin = QStringLiteral("Ali");
        k[QStringLiteral("w_ogr_soyadi")].metin = QStringLiteral("Soyad%1").arg(no);
        k[QStringLiteral("w_ogr_sinif")].metin = QStringLiteral("10-A");
        k[QStringLiteral("txtKonaklik(13)")].metin = QStringLiteral("150");
        return k;
    }
    ~Yil()
    {
        db::Engine::closeAll();
        sys::DataRoot::setPath(QString());
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void BM_OgrenciGoster(benchmark::State& state)
{
    Yil& y = yil();
    db::Database v = core::YilVeritabaniAc(QString());
    students::OgrenciKaydi bos = Yil::kayit(v, 0);
    qint64 no = 1;
    for (auto _ : state) {
        students::OgrenciKaydi k = bos;
        if (!students::OgrenciGoster(k, no)) state.SkipWithError("show failed");
        no = no % kOgrenci + 1;
    }
    (void)y;
}
BENCHMARK(BM_OgrenciGoster)->Unit(benchmark::kMillisecond);

void BM_OgrenciKaydetDegisen(benchmark::State& state)
{
    yil();
    db::Database v = core::YilVeritabaniAc(QString());
    students::OgrenciKaydi k = Yil::kayit(v, 7);
    students::OgrenciGoster(k, 7);
    core::oturum().SecilenKonaklikNo = 7;
    for (auto _ : state) {
        k[QStringLiteral("Chk_Yardim")].isaret = !k.kontrol(QStringLiteral("Chk_Yardim")).isaret;
        if (!students::OgrenciKaydet(k).bildirim.kaydedildi) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_OgrenciKaydetDegisen)->Unit(benchmark::kMillisecond);

// The save of a student shown and saved again with nothing changed.
void BM_OgrenciKaydetDegismeyen(benchmark::State& state)
{
    yil();
    db::Database v = core::YilVeritabaniAc(QString());
    students::OgrenciKaydi k = Yil::kayit(v, 8);
    students::OgrenciGoster(k, 8);
    core::oturum().SecilenKonaklikNo = 8;
    for (auto _ : state)
        if (!students::OgrenciKaydet(k).bildirim.kaydedildi) state.SkipWithError("save failed");
}
BENCHMARK(BM_OgrenciKaydetDegismeyen)->Unit(benchmark::kMillisecond);

// The save of a new student without a photo.
void BM_YeniOgrenci(benchmark::State& state)
{
    yil();
    db::Database v = core::YilVeritabaniAc(QString());
    static qint64 no = 20000;   // the harness runs this more than once
    for (auto _ : state) {
        state.PauseTiming();
        students::OgrenciKaydi k = Yil::kayit(v, ++no);
        state.ResumeTiming();
        if (!students::OgrenciKaydet(k).bildirim.kaydedildi) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_YeniOgrenci)->Unit(benchmark::kMillisecond);

void BM_YeniOgrenciFotografla(benchmark::State& state)
{
    Yil& y = yil();
    db::Database v = core::YilVeritabaniAc(QString());
    static qint64 no = 10000;   // the harness runs this more than once
    for (auto _ : state) {
        state.PauseTiming();
        students::OgrenciKaydi k = Yil::kayit(v, ++no);
        k.fotograf = y.foto;
        k.fotografYeni = true;
        state.ResumeTiming();
        const students::OgrenciKayitSonucu s = students::OgrenciKaydet(k);
        if (!s.bildirim.kaydedildi || !s.bildirim.metin.isEmpty()) {
            state.SkipWithError(qPrintable(s.bildirim.metin));
            break;
        }
    }
}
BENCHMARK(BM_YeniOgrenciFotografla)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
