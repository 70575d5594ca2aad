// Sending students to the archive in one run: a year file of 500 / 1,000 /
// 2,000 students (two day-strings of 374 characters each, 20 study-hall
// absences, 3 items, a study-hall seat and a 640x480 JPEG photo), two in
// five of them (200 of 500) moved to ARSIV.MDB, each move one transaction
// over both files with its photo. Target: the 200 moves well under 3 s,
// growing with the students.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"
#include "students/ArsivTasima.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"
#include <unistd.h>

namespace {

// Names the session's year and the photo folder. The absence dates and the leaving date used below
// fall inside it.
const QString kYil = QStringLiteral("2026-2027");

// Draws 40 by 30 blocks whose colours vary with position, so the encoder has more than a flat area
// to compress. The block at x 48, y 16 gets red 336 % 256 = 80, green 48 and blue 64.
QByteArray jpeg640x480()
{
    QImage resim(640, 480, QImage::Format_RGB32);
    QPainter p(&resim);
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16) p.fillRect(x, y, 16, 16, QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
    // The painter must let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "JPEG", 85);
    return bytes;
}

// A fresh data root with the year of 500 students, rows inserted directly.
struct Yil {
    QTemporaryDir kok;

    Yil(const QByteArray& foto, int ogrenciSayisi)
    {
        // The session comes first, since the opens below are given neither a folder nor a year.
        benchOturumu(kok.path(), kYil);
        db::Database v = core::YilVeritabaniAc(QString());
        // Opens the archive file once and closes it, so that any first-open work falls into the
        // set-up and not into the timed moves.
        core::YilVeritabaniAc(QStringLiteral("A")).close();
        // Three blanks from index 10 are replaced by three codes, so the length stays 374.
        const QString gunler = QString(374, u' ').replace(10, 3, QStringLiteral("dig"));
        // One transaction holds all rows: 27 inserts a student, so 13,500 for 500 students, with a
        // single commit.
        db::Transaction tx(v);
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Merkez Lisesi')", {}, db::FailOnError);
        for (int r = 1; r <= 20; ++r)
            v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi) "
                      "VALUES ('A', '1', ?, 'Y', 25)",
                      {QString::number(100 + r)}, db::FailOnError);
        for (int no = 1; no <= ogrenciSayisi; ++no) {
            // The remainder picks the room and the quotient the bed, so no two students share a
            // place: number 45 gets room 106, bed 3.
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                      "A_Ogr_Yatak_No, A_Ogr_Okul_No, A_Ogr_Ayrilma_Tarihi) VALUES (?, 'A', '1', ?, ?, 1, '__.__.____')",
                      {no, QString::number(101 + no % 20), QString::number(no / 20 + 1)}, db::FailOnError);
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                      "VALUES (?, ?, 'Ali', ?, '10-A')",
                      {no, QStringLiteral("Soyad%1").arg(no), 1000 + no}, db::FailOnError);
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
                v.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari) "
                          "VALUES (?, ?, 1)",
                          {no, QStringLiteral("Malzeme %1").arg(z)}, db::FailOnError);
        }
        tx.commit();
        v.close();
        core::FotografKlasorleriniHazirla();
        const QString klasor = core::KurumVeriKlasoru() + QStringLiteral("/Fotograf/") + kYil + u'/';
        for (int no = 1; no <= ogrenciSayisi; ++no) {
            // The name is the boarding number padded to eight digits, 00000007.JPG for student 7.
            // The folders were prepared just above.
            QFile f(klasor + QStringLiteral("%1.JPG").arg(no, 8, 10, QChar(u'0')));
            f.open(QIODevice::WriteOnly);
            f.write(foto);
        }
    }
    // Runs before the member kok is destroyed, so the database handles are closed before the
    // temporary folder is deleted.
    ~Yil()
    {
        db::Engine::closeAll();
        sys::DataRoot::setPath(QString());
    }
};

void BM_TopluArsiveGonderme(benchmark::State& state)
{
    const QByteArray foto = jpeg640x480();
    const int ogrenciSayisi = int(state.range(0));
    // Gives 200, 400 and 800 moves. The loop below takes odd numbers, which make up half the
    // students and so suffice: for 500 the last one moved is 399.
    const int tasinacak = ogrenciSayisi * 2 / 5;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round needs a new year, because the moves use up its students.
        auto yil = std::make_unique<Yil>(foto, ogrenciSayisi);
        // The set-up's own writes reach the disk before the clock runs, so
        // that the first commits of the run do not pay for them.
        ::sync();
        state.ResumeTiming();
        int tasinan = 0;
        {
            // The inner block ends the run's lifetime while the clock is still running, so its
            // closing work is measured too, and before the year is torn down.
            students::ArsivTasima run(students::ArsivYonu::Arsive);
            for (int no = 1; no <= ogrenciSayisi && tasinan < tasinacak; no += 2)
                tasinan += run.tasi({no, no, QStringLiteral("14.06.2027"), QStringLiteral("Mezun"), true}).tasindi;
        }
        state.PauseTiming();
        // A run with failed moves would look fast, so it is reported as an error and not as a
        // time.
        if (tasinan != tasinacak) state.SkipWithError("not every move completed");
        yil.reset();
        // The clock must be running again when the loop starts its next round.
        state.ResumeTiming();
    }
    // Reports the students moved, not the size of the year.
    state.counters["ogrenci"] = tasinacak;
}
// The fixed count of 3 keeps the library from repeating the costly set-up while it searches for a
// suitable number of rounds.
BENCHMARK(BM_TopluArsiveGonderme)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(500)->Arg(1000)->Arg(2000);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
