// The year roll-over of a year of 500 or 2,000 students (two day-strings
// each, 20 study-hall absences, 3 items, a study-hall seat and a 640x480
// JPEG photo): the list loaded as the screen loads it, then the whole
// roll-over into the next year, the photos included. Targets: 2,000
// students under 3 s on a quiet disk, and at most 4.4 times the time of
// 500 (BM_YilAktarimiOrani runs the two sizes alternately and reports the
// ratio).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "maintenance/YilAktarimi.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>

#include "bench/BenchOturumu.h"
#include <unistd.h>

namespace {

const QString kYil = QStringLiteral("2026-2027");

QByteArray jpeg640x480()
{
    QImage resim(640, 480, QImage::Format_RGB32);
    QPainter p(&resim);
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16) p.fillRect(x, y, 16, 16, QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "JPEG", 85);
    return bytes;
}

struct Yil {
    QTemporaryDir kok;

    Yil(const QByteArray& foto, int kOgrenci)
    {
        benchOturumu(kok.path(), kYil);
        db::Database v = core::YilVeritabaniAc(QString());
        const QString gunler = QString(372, u' ').replace(10, 3, QStringLiteral("DIG"));
        db::Transaction tx(v);
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Merkez Lisesi')", {}, db::FailOnError);
        for (int r = 1; r <= 40; ++r)
            v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi) "
                      "VALUES ('A', '1', ?, 'Y', 25)",
                      {QString::number(100 + r)}, db::FailOnError);
        for (int no = 1; no <= kOgrenci; ++no) {
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                      "A_Ogr_Yatak_No, A_Ogr_Okul_No, A_Ogr_Kaldigi_Yil, A_Ogr_Ayrilma_Tarihi) "
                      "VALUES (?, 'A', '1', ?, ?, 1, ?, '__.__.____')",
                      {no, QString::number(101 + no % 40), QString::number(no / 40 + 1), no % 4}, db::FailOnError);
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                      "VALUES (?, ?, 'Ali', ?, ?)",
                      {no, QStringLiteral("Soyad%1").arg(no), 1000 + no, QStringLiteral("%1-A").arg(9 + no % 4)},
                      db::FailOnError);
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?, ?, ?)",
                      {no, gunler, gunler}, db::FailOnError);
            v.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, "
                      "Etud_Sira, Etud_Sinif_Baskani) VALUES ('E', '0', 'E1', ?, ?, 0)",
                      {no, no}, db::FailOnError);
            for (int g = 1; g <= 20; ++g)
                v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, "
                          "TXTACIKLAMA, LNGODANO) VALUES (?, ?, 1, '19:00', 'D', 'Gelmedi', 0)",
                          {no, QStringLiteral("202610%1").arg(g, 2, 10, QChar(u'0'))}, db::FailOnError);
            for (int z = 1; z <= 3; ++z)
                v.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                          "Z_Ogr_Teslim_Tarih) VALUES (?, ?, 1, ?)",
                          {no, QStringLiteral("Malzeme %1").arg(z), z == 1 ? db::Value(QDate(2027, 6, 1)) : db::Value()},
                          db::FailOnError);
        }
        tx.commit();
        v.close();
        db::Database a = core::SabitVeritabaniAc();
        a.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES (?, 'Merkez Lisesi', 4)",
                  {kYil}, db::FailOnError);
        a.close();
        core::FotografKlasorleriniHazirla();
        const QString klasor = core::KurumVeriKlasoru() + QStringLiteral("/Fotograf/") + kYil + u'/';
        for (int no = 1; no <= kOgrenci; ++no) {
            QFile f(klasor + QStringLiteral("%1.JPG").arg(no, 8, 10, QChar(u'0')));
            f.open(QIODevice::WriteOnly);
            f.write(foto);
        }
        db::Engine::closeAll();
    }
    ~Yil()
    {
        db::Engine::closeAll();
        sys::DataRoot::setPath(QString());
    }
};

using Saat = std::chrono::steady_clock;

// Seconds of each step of the last roll-over ("liste", "kopya", "temizlik",
// "ayarlar" with the rename and the archive, "fotograf").
std::map<QString, double>& adimSureleri()
{
    static std::map<QString, double> m;
    return m;
}

// The years made so far: removed only when the benchmark ends. On a file
// system without a journal, ext4 passes over recently deleted inodes when it
// makes a file, so removing thousands of photos just before a roll-over
// would slow its photo step in a way no school sees.
std::vector<std::unique_ptr<Yil>>& yillar()
{
    static std::vector<std::unique_ptr<Yil>> y;
    return y;
}

// One roll-over of a fresh year of n students; its seconds (the building of
// the year and the sync before it not counted).
double aktar(const QByteArray& foto, int n, int& aktarilan, benchmark::State& state)
{
    yillar().push_back(std::make_unique<Yil>(foto, n));
    ::sync();
    adimSureleri().clear();
    QString adim = QStringLiteral("liste");
    Saat::time_point adimBasi = Saat::now();
    maintenance::YilAktarimiKancasi([&](const QString& yeni) {
        if (yeni == u"ad") return;   // the rename counts with the settings
        const Saat::time_point simdi = Saat::now();
        adimSureleri()[adim] += std::chrono::duration<double>(simdi - adimBasi).count();
        adim = yeni;
        adimBasi = simdi;
    });
    const auto bas = Saat::now();
    const std::vector<maintenance::YilAktarimSatiri> l = maintenance::YilAktarimListesi(4);
    const maintenance::YilAktarimSonucu s = maintenance::YilAktarimiYap(l, QStringLiteral("2027-2028"), 4, false);
    const double sure = std::chrono::duration<double>(Saat::now() - bas).count();
    adimSureleri()[adim] += std::chrono::duration<double>(Saat::now() - adimBasi).count();
    maintenance::YilAktarimiKancasi({});
    if (s.durum != maintenance::YilAktarimDurumu::Tamamlandi || s.mesaj != maintenance::AktarimTamamMesaji())
        state.SkipWithError("the roll-over did not complete");
    aktarilan = s.aktarilan;
    return sure;
}

void BM_YilAktarimi(benchmark::State& state)
{
    const QByteArray foto = jpeg640x480();
    const int n = int(state.range(0));
    int aktarilan = 0;
    std::map<QString, double> adimlar;
    for (auto _ : state) {
        state.SetIterationTime(aktar(foto, n, aktarilan, state));
        for (const auto& [ad, sn] : adimSureleri()) adimlar[ad] += sn;
    }
    for (const auto& [ad, sn] : adimlar)
        state.counters[("ms_" + ad).toStdString()] = sn * 1000 / double(state.iterations());
    state.counters["ogrenci"] = n;
    state.counters["aktarilan"] = aktarilan;
    yillar().clear();
}
BENCHMARK(BM_YilAktarimi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Arg(500)->Arg(2000);

// 500 and 2,000 students one after the other, three times; the time reported
// is that of 2,000, the counters give both means and their ratio.
void BM_YilAktarimiOrani(benchmark::State& state)
{
    const QByteArray foto = jpeg640x480();
    double t500 = 0, t2000 = 0;
    int aktarilan = 0, tur = 0;
    for (auto _ : state) {
        t500 += aktar(foto, 500, aktarilan, state);
        const double t = aktar(foto, 2000, aktarilan, state);
        t2000 += t;
        state.SetIterationTime(t);
        ++tur;
    }
    state.counters["ms_500"] = t500 * 1000 / tur;
    state.counters["ms_2000"] = t2000 * 1000 / tur;
    state.counters["oran"] = t2000 / t500;
    yillar().clear();
}
BENCHMARK(BM_YilAktarimiOrani)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
