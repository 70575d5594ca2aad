// Across both programs: the transfer tool writes its school-program files
// (the school's settings row, the classes, the students of two classes with
// their photos) into Sadeli/ of a scratch data root, through its own
// writers; the school-program import then reads exactly those files into
// the year file. What arrives is compared field by field: the school, the
// students with Turkish letters and a quote in their names, their classes,
// numbers, dates, families and photos, and their beds.

#include "import/OgrenciAktarim.h"

#include "core/VeriDosyalari.h"
#include "eregister/data/KurumBilgileri.h"
#include "eregister/data/OgrenciKayitYazici.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/data/SinifDersYazici.h"
#include "platform/db/Recordset.h"
#include "platform/sys/PathResolver.h"
#include "tests/students/OgrenciFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// One row of the student screen's grid as its reads leave it: 53 cells,
// column n at index n - 1.
struct GecisOgrencisi {
    const char* sec;
    const char* tc;
    const char* no;
    QString adi, soyadi;
    const char* sinif;
    const char* cinsiyet;
    const char* dogum;       // dd.MM.yyyy
    QString babaAdi;
    QString veliYakinlik;    // "Annesi", "Babası" or another relative
};

QStringList gecisSatiri(const GecisOgrencisi& o)
{
    QStringList h(53);
    h[0] = QLatin1String(o.sec);
    h[2] = QLatin1String(o.tc);
    h[3] = QLatin1String(o.no);
    h[4] = o.adi;
    h[5] = o.soyadi;
    h[6] = QLatin1String(o.sinif);
    h[7] = QStringLiteral("İngilizce");
    h[8] = o.veliYakinlik;
    h[9] = QStringLiteral("T.C.");
    h[10] = o.babaAdi;
    h[11] = QLatin1String(o.cinsiyet);
    h[12] = QStringLiteral("İZMİR");
    h[13] = QStringLiteral("KARŞIYAKA");
    h[18] = QStringLiteral("GÜLŞEN");
    h[19] = QStringLiteral("ÇORUM");
    h[20] = QLatin1String(o.dogum);
    h[26] = QStringLiteral("20000000001");
    h[27] = QStringLiteral("GÜLŞEN");
    h[28] = o.soyadi;
    h[32] = QStringLiteral("0232 111 22 33");
    h[34] = QStringLiteral("0532 000 00 01");
    h[35] = QStringLiteral("20000000001");
    h[36] = QStringLiteral("GÜLŞEN");
    h[37] = o.soyadi;
    h[44] = QStringLiteral("30000000001");
    h[45] = o.babaAdi;
    h[46] = o.soyadi;
    return h;
}

}  // namespace

class KayitgecirDosyalariAktarimi : public studenttest::OgrenciFixture {};

TEST_F(KayitgecirDosyalariAktarimi, WhatTheTransferToolWroteArrivesInTheYearFile)
{
    const QString yil = QStringLiteral("2026-2027");
    // The tool's folder: Sadeli/ of the data root, as the main program passes it.
    const QString arac = dir_.path() + QStringLiteral("/Sadeli");

    // --- The transfer tool's writes.
    {
        std::optional<db::Database> startup = eregister::StartupAc(arac);
        ASSERT_TRUE(startup);
        EXPECT_EQ(eregister::SabitBilgileriYaz(
                      *startup, eregister::KurumEtiketiniAyir(QStringLiteral("İZMİR / KARŞIYAKA / ŞEHİT ÖĞRETMEN "
                                                                             "AYŞE ÇAĞLAR İLKOKULU (765432)")),
                      {{QStringLiteral("2026-2027 I.Dönem"), QStringLiteral("2")}}, QStringLiteral("2026-2027 I.Dönem")),
                  QStringList{yil});
    }
    const eregister::YazmaSonucu siniflar = eregister::SiniflariYaz(
        arac, yil,
        {{QStringLiteral("1. Sınıf / A Şubesi"), QStringLiteral("1-A"), QStringLiteral("ÖZLEM IŞIK"), QString(),
          QStringLiteral("I1")},
         {QStringLiteral("2. Sınıf / B Şubesi"), QStringLiteral("2-B"), QStringLiteral("HÜLYA ÇİFTÇİ"), QString(),
          QStringLiteral("I2")}});
    ASSERT_EQ(siniflar.durum, eregister::YazmaDurumu::Kaydedildi) << qPrintable(siniflar.hata);

    const GecisOgrencisi ogrenciler[] = {
        {"1", "10000000146", "123", QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), "1-A", "E", "14.02.2019",
         QStringLiteral("MEHMET"), QStringLiteral("Annesi")},
        {"1", "10000000228", "7", QStringLiteral("AYŞE NUR"), QStringLiteral("O'NEIL"), "1-A", "K", "03.03.2019",
         QStringLiteral("CAN"), QStringLiteral("Dedesi")},
        {"1", "10000000300", "45", QStringLiteral("ÇAĞRI"), QStringLiteral("ŞÜKRÜOĞLU"), "2-B", "E", "29.02.2016",
         QStringLiteral("İSMAİL"), QStringLiteral("Babası")},
        // Listed on the screen but not ticked: the tool stores nothing of him.
        {"0", "10000000482", "46", QStringLiteral("BERK"), QStringLiteral("TAN"), "2-B", "E", "01.01.2016",
         QStringLiteral("ONUR"), QStringLiteral("Babası")},
    };
    eregister::OgrenciKayitIstegi istek;
    istek.aracKlasoru = arac;
    istek.dersYili = yil;
    istek.kullaniciAdi = QStringLiteral("okul765432");
    istek.bugun = QDate(2026, 12, 14);
    for (const GecisOgrencisi& o : ogrenciler) istek.satirlar << gecisSatiri(o);
    const eregister::OgrenciKayitSonucu yazilan = eregister::OgrencileriYaz(istek);
    ASSERT_EQ(yazilan.durum, eregister::OgrenciKayitDurumu::Kaydedildi) << qPrintable(yazilan.ayrinti);
    EXPECT_EQ(yazilan.yazilan, 3);

    // The photos as the student screen keeps them: bitmaps under the school
    // code's photo folder, named by the school number.
    const QString fotoKlasoru = arac + QStringLiteral("/1/fotograf/N/") + yil;
    ASSERT_TRUE(QDir().mkpath(fotoKlasoru));
    for (const auto& [no, renk] : {std::pair{123, Qt::darkRed}, std::pair{7, Qt::darkGreen}}) {
        QImage resim(24, 32, QImage::Format_RGB32);
        resim.fill(renk);
        ASSERT_TRUE(resim.save(fotoKlasoru + QStringLiteral("/%1.bmp").arg(no, 8, 10, QLatin1Char('0')), "BMP"));
    }
    const QString ogrenciDosyasi = sys::resolvePath(arac + QStringLiteral("/1/") + yil + QStringLiteral("/Ogrenci.Mdb"));
    ASSERT_TRUE(QFileInfo(ogrenciDosyasi).isFile());
    db::Engine::closeFile(ogrenciDosyasi);
    db::Engine::closeFile(sys::resolvePath(arac + QStringLiteral("/Startup.mdb")));

    // --- The import of the main program, on exactly that year folder.
    oda(yil_, "A", "1", "101", "Y", 4, 4, 1);
    oda(yil_, "A", "2", "201", "Y", 4, 4, 2);
    aktarim::ListeIstegi liste;
    liste.klasor = arac + QStringLiteral("/1/") + yil;
    liste.surum = aktarim::SurumTahmini(liste.klasor);
    EXPECT_EQ(liste.surum, aktarim::Surum::Sadeli);
    const aktarim::ListeSonucu l = aktarim::AdaylariListele(yil_, liste);
    ASSERT_EQ(l.durum, aktarim::ListeSonucu::Tamam) << qPrintable(l.mesaj);
    EXPECT_EQ(l.okul.kodu, QStringLiteral("1"));
    EXPECT_EQ(l.okul.adi, QStringLiteral("ŞEHİT ÖĞRETMEN AYŞE ÇAĞLAR İLKOKULU"));
    EXPECT_TRUE(l.cozulemeyenler.isEmpty()) << qPrintable(l.cozulemeyenler.join(u'\n'));
    QStringList adaylar;
    for (const aktarim::AdaySatiri& s : l.satirlar)
        adaylar << QStringList{s.sec, s.ogrNo, s.adi, s.soyadi, s.sinif, s.cinsiyet, s.dogumTarihi}.join(u'|');
    // Boys first, then girls; by class, then number.
    EXPECT_EQ(adaylar, (QStringList{"1|123|ALİ|YILMAZ|1-A|E|14.02.2019", "1|45|ÇAĞRI|ŞÜKRÜOĞLU|2-B|E|29.02.2016",
                                    "1|7|AYŞE NUR|O'NEIL|1-A|K|03.03.2019"}));

    QVector<aktarim::AdaySatiri> satirlar = l.satirlar;
    EXPECT_TRUE(aktarim::OdalaraDagit(yil_, satirlar).isEmpty());
    const aktarim::AktarimSonucu r = aktarim::OgrencileriAktar(yil_, satirlar, {liste.klasor, liste.surum, l.okul}, {});
    EXPECT_TRUE(r.tamam()) << qPrintable(r.mesaj());
    EXPECT_EQ(r.mesaj(), QStringLiteral("Bilgi Aktarımı Tamamlandı.\n3 öğrenci aktarıldı."));

    // --- What arrived.
    QStringList gelen;
    for (db::Recordset g = yil_.query("SELECT * FROM OgrenciGenel ORDER BY Ogr_Numarasi"); !g.eof(); g.moveNext()) {
        QStringList h;
        for (const char* k : {"Ogr_Numarasi", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif", "Ogr_Nufus_Cinsiyet",
                              "Ogr_Nufus_Dogum_Tarih", "Ogr_MernisNo", "Ogr_Nufus_Baba_Adi", "Ogr_Nufus_Ana_Adi",
                              "Ogr_Nufus_Ili", "Ogr_Nufus_Dogum_Yeri", "Ogr_YabanciDil", "Ogr_Anne_MernisNo",
                              "Ogr_Baba_Adi", "Ogr_Veli_Adi", "Ogr_Veli_CepTelefon", "Ogr_Veli_Yakinlik"})
            h << g.fields(QLatin1String(k)).asString();
        gelen << h.join(u'|');
    }
    EXPECT_EQ(gelen,
              (QStringList{"7|AYŞE NUR|O'NEIL|1-A|K|20190303|10000000228|CAN|GÜLŞEN|İZMİR|ÇORUM|İngilizce|20000000001|"
                           "CAN|GÜLŞEN|0532 000 00 01|Dedesi",
                           "45|ÇAĞRI|ŞÜKRÜOĞLU|2-B|E|20160229|10000000300|İSMAİL|GÜLŞEN|İZMİR|ÇORUM|İngilizce|"
                           "20000000001|İSMAİL|GÜLŞEN|0532 000 00 01|Babası",
                           "123|ALİ|YILMAZ|1-A|E|20190214|10000000146|MEHMET|GÜLŞEN|İZMİR|ÇORUM|İngilizce|20000000001|"
                           "MEHMET|GÜLŞEN|0532 000 00 01|Annesi"}));

    // Boys in the boys' room, the girl in the girls' room, under the school
    // the settings row named.
    QStringList yerler;
    for (db::Recordset k = yil_.query("SELECT g.Ogr_Numarasi, k.A_Ogr_Bina_No, k.A_Ogr_Kat_No, k.A_Ogr_Oda_No, "
                                      "k.A_Ogr_Yatak_No, o.Okul_Adi FROM OgrenciGenel g JOIN OgrenciKonaklik k ON "
                                      "k.A_Ogr_Konaklik_No = g.Ogr_Konaklik_No JOIN Okul o ON o.Okul_No = k.A_Ogr_Okul_No "
                                      "ORDER BY g.Ogr_Numarasi");
         !k.eof(); k.moveNext()) {
        QStringList h;
        for (int i = 0; i < 6; ++i) h << k.fields(i).asString();
        yerler << h.join(u'|');
    }
    const QString okul = QStringLiteral("ŞEHİT ÖĞRETMEN AYŞE ÇAĞLAR İLKOKULU");
    EXPECT_EQ(yerler, (QStringList{"7|A|2|201|1|" + okul, "45|A|1|101|2|" + okul, "123|A|1|101|1|" + okul}));

    // The two photos arrive as JPEG data under the boarding numbers, the
    // picture the tool saved.
    for (const auto& [no, renk] : {std::pair{123, Qt::darkRed}, std::pair{7, Qt::darkGreen}}) {
        const qint64 konaklik = sayi(yil_, "SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=?", {no});
        QFile f(core::OgrenciFotografYolu(konaklik));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << no;
        const QByteArray jpeg = f.readAll();
        EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF")) << no;
        const QImage gelenResim = QImage::fromData(jpeg);
        ASSERT_FALSE(gelenResim.isNull()) << no;
        const QColor orta = gelenResim.pixelColor(gelenResim.width() / 2, gelenResim.height() / 2);
        const QColor beklenen(renk);
        EXPECT_LE(std::abs(orta.red() - beklenen.red()) + std::abs(orta.green() - beklenen.green()) +
                      std::abs(orta.blue() - beklenen.blue()),
                  30)
            << no;
    }
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Numarasi=46"), 0);
}
