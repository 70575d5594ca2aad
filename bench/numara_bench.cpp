// Renumbering and renaming one student across ten year folders: each year's
// KONAKLIK.MDB holds 500 students (a study-hall seat, 20 study-hall
// absences, 3 items each), the student stands in every year with a photo,
// and every file is checked, then all are changed together (each write lock
// held until every file is written), or none is.
// Target: one renumbering under 1 s.

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"
#include "students/NumaraDegistirme.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

constexpr int kOgrenci = 500;
constexpr int kYilSayisi = 10;

// Index 0 gives "2017-2018" and index 9 gives "2026-2027", the year the session is opened on.
QString yilAdi(int i) { return QStringLiteral("%1-%2").arg(2017 + i).arg(2018 + i); }

// Fills the first year's file once and copies it to the other nine, so that every year starts with
// the same 500 students. The constructor leaves no database open, and the temporary folder lives
// as long as the object.
struct Kurum {
    QTemporaryDir kok;

    Kurum()
    {
        benchOturumu(kok.path(), yilAdi(kYilSayisi - 1));
        QString ilk;
        {
            // The inner block ends the transaction and the handle before the file is copied below;
            // only the path is kept.
            db::Database v = core::YilVeritabaniAc(QString(), yilAdi(0));
            ilk = v.path();
            // One transaction for all 13,500 rows: 27 for each of the 500 students (4 single rows,
            // 20 absences, 3 items).
            db::Transaction tx(v);
            for (int no = 1; no <= kOgrenci; ++no) {
                v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?, 1)", {no},
                          db::FailOnError);
                v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi) VALUES (?, ?, "
                          "'Ali', ?)",
                          {no, QStringLiteral("Soyad%1").arg(no), 1000 + no}, db::FailOnError);
                v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?, '', '')",
                          {no}, db::FailOnError);
                v.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, "
                          "Etud_Sira, Etud_Sinif_Baskani) VALUES ('E', '0', 'E1', ?, ?, 0)",
                          {no, no}, db::FailOnError);
                // The day is padded to two digits, so the dates run from 20261001 to 20261020.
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
        }
        // The copies below read the file straight from disk, so the engine has to let go of it
        // first.
        db::Engine::closeAll();
        QImage resim(320, 240, QImage::Format_RGB32);
        resim.fill(Qt::darkGreen);
        for (int i = 0; i < kYilSayisi; ++i) {
            const QString klasor = core::KurumVeriKlasoru() + u'/' + yilAdi(i);
            QDir().mkpath(klasor);
            // Year 0 is the source itself and is not copied.
            if (i > 0) QFile::copy(ilk, klasor + QStringLiteral("/KONAKLIK.MDB"));
            const QString foto = core::KurumVeriKlasoru() + QStringLiteral("/Fotograf/") + yilAdi(i);
            QDir().mkpath(foto);
            // The photo's name is the boarding number padded to eight digits: student 250, the one
            // renumbered below.
            resim.save(foto + QStringLiteral("/00000250.JPG"), "JPEG");
        }
        core::YilVeritabaniAc(QString()).close();  // the current year's archive beside it
        db::Engine::closeAll();
    }
    // This body runs before the member kok removes its folder, so the files are closed while they
    // still exist.
    ~Kurum()
    {
        db::Engine::closeAll();
        sys::DataRoot::setPath(QString());
    }
};

void BM_OnYildaNumaraDegistirme(benchmark::State& state)
{
    Kurum kurum;
    qint64 no = 250;
    for (auto _ : state) {
        // The number goes 250, 9250, 250 and so on; 9250 lies outside 1 to 500, so no other
        // student holds it. School number 1250 and the name stay as they were inserted.
        const qint64 yeni = no == 250 ? 9250 : 250;
        const students::DegistirmeSonucu s = students::Ogrenci_TumBilgileri_Degistir(
            no, {QString::number(yeni), QString::number(1000 + 250), QStringLiteral("Ali"), QStringLiteral("Soyad250")});
        // A round counts only if all ten years changed; one left out stops the run.
        if (!s.bildirim.kaydedildi || !s.degismeyenYillar.isEmpty() || s.degisenYillar.size() != kYilSayisi) {
            state.SkipWithError(qPrintable(QStringLiteral("renumbering failed: ") + s.bildirim.metin));
            break;
        }
        // Moved on only after a success, so the next round starts from the number the files now
        // hold.
        no = yeni;
    }
    state.counters["yil"] = kYilSayisi;
}
BENCHMARK(BM_OnYildaNumaraDegistirme)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
