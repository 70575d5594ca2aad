// The saves of loaded lists, in instructions against earlier versions
// (callgrind, collecting only in the save functions): a study-hall period
// of 100 students, every kind changed; the duty grid of 1,000 listed rows,
// every row's hours changed, and one row changed. The roll-call day has its
// own (devam_gun_bench), and so do the beds of a room (yatak_kaydi_bench).

#include "bench/BenchMain.h"
#include "attendance/EtutDevamsizlikGirisi.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "duty/NobetBilgiGirisi.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

#include "bench/BenchOturumu.h"

#if __has_include("core/KayitPlani.h")
#define LISTE_HAFIZASI 1
#endif

namespace {

constexpr int kEtutOgrenci = 100;
constexpr int kNobet = 1000;

db::Database& YilDosyasi()
{
    static QTemporaryDir kok;
    static db::Database v;
    if (v.isOpen()) return v;
    core::Oturum& o = benchOturumu(kok.path(), QStringLiteral("2026-2027"));
    o.YazmaYetkileri.insert(QStringLiteral("D12"), QStringLiteral("1"));
    v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v);
    for (int n = 1; n <= kEtutOgrenci; ++n) {
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No) VALUES (?,?)",
                  {n, QString::number(100 + n % 40)}, db::FailOnError);
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?, ?, 'Ad', 'Soyad', '9-A')",
                  {n, 1000 + n}, db::FailOnError);
        v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU) "
                  "VALUES (?,'20261116',1,'19:30','Y')",
                  {n}, db::FailOnError);
    }
    v.execute("INSERT INTO GorevYeri (GY_No, GY_Adi) VALUES (1, 'Etüt Salonu')", {}, db::FailOnError);
    for (int z = 1; z <= 10; ++z)
        v.execute("INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (?, '08:00', 1)", {z}, db::FailOnError);
    for (int g = 1; g <= 100; ++g)
        v.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (?, 'Ad', 'Soyad')", {g}, db::FailOnError);
    // 1,000 duties: ten slots a day of 100 days, staff by turns.
    for (int i = 0; i < kNobet; ++i)
        v.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                  "VALUES (?, 'G', ?, ?, 1, 4)",
                  {QDate(2026, 10, 1).addDays(i / 10), 1 + i % 10, 1 + (i * 7) % 100}, db::FailOnError);
    tx.commit();
    return v;
}

QList<attendance::EtutDonemi> Donemler()
{
    return {{1, QStringLiteral("Akşam Etüdü"), QStringLiteral("19:30")}};
}

void BM_EtutDonemiKaydi(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    int tur = 0;
    for (auto _ : state) {
        state.PauseTiming();
        attendance::EtutDevamsizlikGirisi giris(v, QStringLiteral("D12"), Donemler());
        grid::Grid g;
        attendance::OgrenciGridiniHazirla(g);
        giris.OgrenciBazliYukle(g, QStringLiteral("16.11.2026"), 1);
        if (g.maxRows() < kEtutOgrenci) std::abort();
        const QString tur_ = ++tur % 2 ? QStringLiteral("RAPORLU") : QStringLiteral("YOK");
        for (int r = 1; r <= kEtutOgrenci; ++r) g.setText(r, attendance::kEoTur, tur_);
        state.ResumeTiming();
        if (!giris.Kaydet(g, [](const auto&) { return false; }).kaydedildi) std::abort();
    }
}
BENCHMARK(BM_EtutDonemiKaydi)->Unit(benchmark::kMillisecond);

// The duty grid: every listed row kept, its hours changed (or one row's).
void BM_NobetGridiKaydi(benchmark::State& state)
{
    db::Database& v = YilDosyasi();
    const bool hepsi = state.range(0) != 0;
    int tur = 0;
    // Kept across rounds, so that the last round's listing and its loaded
    // values are let go while the clock is stopped: a save is timed, not
    // the freeing of what the screen held before it.
#ifdef LISTE_HAFIZASI
    std::optional<core::YuklenenDegerler> hafiza;
#endif
    QList<duty::NobetListeSatiri> liste;
    QList<duty::NobetGridSatiri> satirlar;
    duty::NobetGridKayitSonucu s;
    for (auto _ : state) {
        state.PauseTiming();
        s = {};
#ifdef LISTE_HAFIZASI
        hafiza.reset();
        hafiza.emplace(duty::NobetHafizasi());
        liste = duty::NobetListesi(v, {}, &*hafiza);
#else
        liste = duty::NobetListesi(v, {});
#endif
        if (liste.size() != kNobet) std::abort();
        ++tur;
        satirlar.clear();
        satirlar.reserve(liste.size());
        for (int i = 0; i < liste.size(); ++i) {
            const duty::NobetListeSatiri& l = liste[i];
            duty::NobetGridSatiri g;
            g.tur = QStringLiteral("Görevli");
            g.tarih = l.anahtar.tarih.toString(QStringLiteral("dd.MM.yyyy"));
            g.no = QString::number(l.anahtar.no);
            g.nobetNo = QString::number(l.anahtar.nobetNo);
            g.gorevliTipi = l.gorevliTuru;
            g.saat = QString::number((hepsi || i == kNobet / 2) ? 4 + tur % 2 : l.saat);
            g.yuklenen = l.anahtar;
            satirlar << g;
        }
        state.ResumeTiming();
#ifdef LISTE_HAFIZASI
        s = duty::NobetSatirlariniKaydet(v, satirlar, QStringLiteral("2026-2027"), &*hafiza);
#else
        s = duty::NobetSatirlariniKaydet(v, satirlar, QStringLiteral("2026-2027"));
#endif
        if (!s.reddedilen.isEmpty()) std::abort();
    }
}
BENCHMARK(BM_NobetGridiKaydi)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(0);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
